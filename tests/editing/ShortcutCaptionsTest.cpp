// The menu shortcuts on their items and the shortcut texts in the captions.
#include "EditingHelpers.h"

#include "editing/ShortcutCaptions.h"

TEST_F(EditingTest, EveryCaptionOfTheTableShowsItsShortcutText) {
    int written = 0;
    for (const ShortcutCaption& c : shortcutCaptions()) {
        SCOPED_TRACE(c.command);
        const QString id = QString::fromLatin1(c.command);
        if (id.startsWith("mnuListAction")) {
            EXPECT_FALSE(w->commands().contains(id)) << "the list dialogs now declare it";
            continue;
        }
        ASSERT_TRUE(w->commands().contains(id));
        const QString text = w->commands().action(id)->text();
        EXPECT_EQ(text.count('\t'), 1) << "written once";
        EXPECT_TRUE(text.endsWith("\t" + QString::fromUtf8(c.text))) << text.toStdString();
        ++written;
    }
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
        {"mnuHelpAbout", "F1"},
    };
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
