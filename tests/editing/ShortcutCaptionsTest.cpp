// The menu shortcuts on their items and the shortcut texts in the captions.
#include "EditingHelpers.h"

#include "editing/KeyBindings.h"
#include "editing/ShortcutCaptions.h"

#include <QLibraryInfo>
#include <QTranslator>

// Checks the caption and key binding tables against the actions of a real main window: a caption
// text must follow a tab in its action's text, while a key shown as a shortcut must be the
// action's own shortcut. The fixture's window serves the first three tests. The last one needs no
// window and reads the caption table again as a translator comes and goes.
TEST_F(EditingTest, EveryCaptionOfTheTableShowsItsShortcutText) {
    int written = 0;
    for (const ShortcutCaption& c : shortcutCaptions()) {
        SCOPED_TRACE(c.command.toStdString());
        const QString& id = c.command;
        // These rows have no action in the main window, so they are left out of the count below.
        // Declaring one there makes this check fail.
        if (id.startsWith("mnuListAction")) {
            EXPECT_FALSE(w->commands().contains(id)) << "the list dialogs now declare it";
            continue;
        }
        ASSERT_TRUE(w->commands().contains(id));
        const QString text = w->commands().action(id)->text();
        // A text appended twice would still pass the endsWith check, so the tabs are counted too.
        EXPECT_EQ(text.count('\t'), 1) << "written once";
        EXPECT_TRUE(text.endsWith("\t" + c.text)) << text.toStdString();
        ++written;
    }
    // Without the total, an empty table would pass the loop. Adding or removing a row with an
    // action changes this number.
    EXPECT_EQ(written, 40);
    EXPECT_EQ(w->commands().action("mnuFormatHtmlEntitiesSurround(2)")->text().section('\t', 1),
              "Shift+Alt\"");
}

TEST_F(EditingTest, MenuShortcutsOnTheirItems) {
    const struct {
        const char* id;
        const char* keys;
    } items[] = {
        {"mnuFileNew", "Ctrl+N"},        {"mnuFileOpen", "Ctrl+O"},
        {"mnuFileReload", "Ctrl+R"},     {"mnuFileDuplicate", "Ctrl+D"},
        {"mnuFileClose", "Ctrl+W"},      {"mnuFileCloseAll", "Shift+F4"},
        {"mnuFileSave", "Ctrl+S"},       {"mnuEditUndo", "Ctrl+Z"},
        {"mnuEditRedo", "Ctrl+Shift+Z"}, {"mnuEditCut", "Ctrl+X"},
        {"mnuEditCopy", "Ctrl+C"},       {"mnuEditPaste", "Ctrl+V"},
        {"mnuEditDelete", "Del"},        {"mnuEditDeleteLine", "Ctrl+Y"},
        {"mnuEditGoTo", "Ctrl+G"},       {"mnuEditSelectAll", "Ctrl+A"},
        {"mnuViewToolbar", "Ctrl+T"},    {"mnuViewStatusBar", "Ctrl+B"},
        {"mnuHelpAbout", "F1"},          {"mnuFileOpenMany", "Ctrl+M"},
        {"mnuEditFind", "Ctrl+F"},       {"mnuFileSaveAs", ""},
        {"mnuFileSaveAll", ""},          {"mnuFileExit", ""},
    };
    // An empty string gives an empty QKeySequence, so the rows with "" assert that the item has no
    // shortcut.
    for (const auto& item : items)
        EXPECT_EQ(w->commands().action(QLatin1String(item.id))->shortcut(),
                  QKeySequence(QLatin1String(item.keys)))
            << item.id;
    // The Window menu's keys, by caption.
    QStringList window;
    for (QAction* a : w->commands().action("mnuWindow")->menu()->actions())
        if (!a->shortcut().isEmpty()) window << a->shortcut().toString();
    for (const char* keys :
         {"Shift+F5", "Shift+F7", "Shift+F8", "Shift+F9", "Ctrl+F5", "Ctrl+F7", "Ctrl+F8"})
        EXPECT_TRUE(window.contains(keys)) << keys;
}

// Each key row shown as a shortcut gives its item exactly that key, and only those rows do.
TEST_F(EditingTest, KeysShownAsShortcutsAreTheirItemsShortcuts) {
    int shown = 0;
    for (const KeyBinding& b : keyBindings()) {
        if (b.shown != KeyShown::Shortcut) continue;
        // A row covers its key range with both ends included, and each code in it has its own
        // command id.
        for (int code = b.firstKey; code <= b.lastKey; ++code) {
            const QString id = commandId(b, code);
            SCOPED_TRACE(id.toStdString());
            ASSERT_TRUE(w->commands().contains(id));
            EXPECT_EQ(
                w->commands().action(id)->shortcut(),
                QKeySequence(QKeyCombination(ModifiersFor(b.shift), QtKeyFor(code, b.shift))));
            ++shown;
        }
    }
    // This counts keys, not rows: a row whose codes run from 49 to 51 would add 3.
    EXPECT_EQ(shown, 19);
    // No item has a key that the dispatcher shows as a caption text instead.
    for (const ShortcutCaption& c : shortcutCaptions()) {
        if (!w->commands().contains(c.command)) continue;
        EXPECT_TRUE(w->commands().action(c.command)->shortcut().isEmpty())
            << c.command.toStdString();
    }
}

// Under another language the caption texts name their keys as the toolkit's own shortcuts do
// there; without a translation they are the English texts above.
TEST(ShortcutCaptions, NameTheirKeysInTheUsersLanguage) {
    QTranslator qtGerman;
    // The skip comes before the translator is installed, so nothing has to be undone.
    if (!qtGerman.load(QStringLiteral("qtbase_de"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        GTEST_SKIP() << "Qt's German catalogue is not installed";
    // Reads the table anew on each call, so the result follows the translator installed at that
    // moment. An unknown id gives an empty string, which fails the comparisons below.
    const auto captionOf = [](const char* id) {
        for (const ShortcutCaption& c : shortcutCaptions())
            if (c.command == QLatin1String(id)) return c.text;
        return QString();
    };
    const QString english = captionOf("mnuListAction(7)");
    EXPECT_EQ(english, "Ctrl+Shift+A");
    QCoreApplication::installTranslator(&qtGerman);
    EXPECT_EQ(captionOf("mnuListAction(7)"), "Strg+Umschalt+A");
    EXPECT_EQ(captionOf("mnuListAction(1)"), "Entf");
    // The translator is removed before the last check, which shows that the German texts do not
    // linger.
    QCoreApplication::removeTranslator(&qtGerman);
    EXPECT_EQ(captionOf("mnuListAction(7)"), english);
}
