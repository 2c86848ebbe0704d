// The toolbar: its designed buttons, the customise dialog for this session, the right-click menu.
#include "mainwindow/MainToolBar.h"
#include "mainwindow/ToolbarCustomiseDialog.h"
#include "support/FileCommandsHelpers.h"

#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <gtest/gtest.h>

namespace {

QStringList Buttons(MainWindow& w) {
    QStringList shown;
    for (QAction* a : w.toolBar()->actions())
        shown << (a->isSeparator() ? "-" : a->objectName());
    return shown;
}

} // namespace

TEST(Toolbar, CustomisingChangesThisSessionOnly) {
    TestWorkspace ws;
    MainWindow& w = ws.start();
    const QStringList designed = Buttons(w);
    ASSERT_TRUE(Click(w, "mnuToolbarCustomise"));
    auto* dialog = w.findChild<ToolbarCustomiseDialog*>();
    ASSERT_NE(dialog, nullptr);
    QListWidget* shown = dialog->shown();
    ASSERT_EQ(shown->count(),
              11); // New, Open, Save, Save All, -, Cut, Copy, Paste, Delete, -, Find
    EXPECT_EQ(shown->item(0)->text(), "New");

    // Remove Open, move Save All to the front, add a separator after it.
    shown->setCurrentRow(1);
    dialog->removeSelected();
    shown->setCurrentRow(2);
    dialog->moveSelected(-1);
    dialog->moveSelected(-1);
    dialog->available()->setCurrentRow(0); // the separator is always available
    dialog->addSelected();
    EXPECT_EQ(Buttons(w),
              (QStringList{"mnuFileSaveAll", "-", "mnuFileNew", "mnuFileSave", "-", "mnuEditCut",
                           "mnuEditCopy", "mnuEditPaste", "mnuEditDelete", "-", "mnuEditFind"}));
    EXPECT_EQ(w.toolButton("open"), nullptr);
    dialog->resetToDesign();
    EXPECT_EQ(Buttons(w), designed);

    shown->setCurrentRow(0);
    dialog->removeSelected();
    dialog->close();
    ASSERT_TRUE(ws.exit());
    TestWorkspace again;
    QFile::copy(ws.settingsPath(), again.settingsPath());
    EXPECT_EQ(Buttons(again.start()), designed) << "the next start shows the designed toolbar";
}

// The dialog's labels show their access keys underlined, never a literal "&": each label
// is as wide as its text without the "&" and leads to its list.
TEST(Toolbar, TheCustomiseDialogsLabelsShowNoAmpersand) {
    TestWorkspace ws;
    MainWindow& w = ws.start();
    ASSERT_TRUE(Click(w, "mnuToolbarCustomise"));
    auto* dialog = w.findChild<ToolbarCustomiseDialog*>();
    ASSERT_NE(dialog, nullptr);
    const QList<QLabel*> labels = dialog->findChildren<QLabel*>();
    ASSERT_EQ(labels.size(), 2);
    for (QLabel* label : labels) {
        QLabel plain(QString(label->text()).remove(QLatin1Char('&')));
        plain.setFont(label->font());
        EXPECT_EQ(label->sizeHint().width(), plain.sizeHint().width())
            << label->text().toStdString();
        EXPECT_TRUE(label->buddy() == dialog->available() || label->buddy() == dialog->shown())
            << label->text().toStdString();
    }
    dialog->close();
}

TEST(Toolbar, TheRightClickMenuIsTheViewMenu) {
    TestWorkspace ws;
    MainWindow& w = ws.start();
    QStringList entries;
    for (QAction* a : w.commands().action("mnuView")->menu()->actions())
        if (!a->isSeparator()) entries << a->objectName();
    EXPECT_EQ(entries,
              (QStringList{"mnuViewToolbar", "mnuToolbarCustomise", "mnuViewStatusBar",
                           "mnuViewSidebarFiles", "mnuViewSidebarFit", "mnuViewSyntaxColouring",
                           "mnuViewLineNumbers", "mnuViewWordWrap", "mnuViewCloseTags",
                           "mnuViewCompleteWhileTyping", "mnuViewTabbedDocuments",
                           "mnuViewCheckResults", "mnuViewCheckUnderlines"}));
    EXPECT_EQ(w.toolBar()->contextMenuPolicy(), Qt::CustomContextMenu);
}

// Each tip is the button's description and the key its menu item shows, whether that key is
// the item's own shortcut or only the dispatcher's.
TEST(Toolbar, EachTipNamesTheButtonAndItsKey) {
    TestWorkspace ws;
    MainWindow& w = ws.start();
    const struct {
        const char* key;
        const char* tip;
    } buttons[] = {
        {"new", "New (Ctrl+N)"},           {"open", "Open (Ctrl+O)"},
        {"save", "Save (Ctrl+S)"},         {"save all", "Save All (Shift+Alt+S)"},
        {"cut", "Cut (Ctrl+X)"},           {"copy", "Copy (Ctrl+C)"},
        {"paste", "Paste (Ctrl+V)"},       {"delete", "Delete (Del)"},
        {"find", "Find/Replace (Ctrl+F)"},
    };
    for (const auto& b : buttons) {
        QAction* button = w.toolButton(b.key);
        ASSERT_NE(button, nullptr) << b.key;
        EXPECT_EQ(button->toolTip(), b.tip) << b.key;
    }
    // Customising lays the buttons out again; the tips stay.
    ASSERT_TRUE(Click(w, "mnuToolbarCustomise"));
    auto* dialog = w.findChild<ToolbarCustomiseDialog*>();
    ASSERT_NE(dialog, nullptr);
    dialog->shown()->setCurrentRow(0);
    dialog->moveSelected(1);
    EXPECT_EQ(w.toolButton("new")->toolTip(), "New (Ctrl+N)");
    dialog->close();
}

namespace {

// How much ink a button's picture has: the summed darkness of its pixels against the
// button's own background, alpha weighted.
double Ink(QWidget* button) {
    const QImage image = button->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    const QRgb background = image.pixel(1, 1);
    double ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ink += std::abs(qGray(image.pixel(x, y)) - qGray(background));
    return ink;
}

} // namespace

// A button whose command cannot run looks so, whatever picture it has: every button's
// disabled picture has clearly less contrast than its enabled one.
TEST(Toolbar, DisabledButtonsLookDisabled) {
    TestWorkspace ws;
    MainWindow& w = ws.start();
    w.show();
    QCoreApplication::processEvents();
    for (QAction* a : w.toolBar()->actions()) {
        if (a->isSeparator()) continue;
        SCOPED_TRACE(a->objectName().toStdString());
        QWidget* button = w.toolBar()->widgetForAction(a);
        ASSERT_NE(button, nullptr);
        const bool was = a->isEnabled();
        a->setEnabled(true);
        const double enabled = Ink(button);
        a->setEnabled(false);
        const double disabled = Ink(button);
        a->setEnabled(was);
        EXPECT_LT(disabled, enabled * 0.7);
    }
}

namespace {

QImage Picture(const QIcon& icon, int size) {
    return icon.pixmap(QSize(size, size)).toImage().convertToFormat(QImage::Format_ARGB32);
}

// The number of pixels that differ clearly between two pictures of one size.
int Differing(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return a.width() * a.height() + 1;
    int differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            if (std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                    std::abs(qBlue(p) - qBlue(q)) + std::abs(qAlpha(p) - qAlpha(q)) >
                24)
                ++differing;
        }
    return differing;
}

} // namespace

// Without an icon theme that names them, the buttons show the program's own pictures (Cut as
// scissors, not the style's bin): each button its own picture, at every toolbar size.
TEST(Toolbar, ButtonsShowTheProgramsOwnPicturesWhereTheThemeHasNone) {
    ASSERT_TRUE(QIcon::themeName().isEmpty() || !QIcon::hasThemeIcon(QStringLiteral("edit-cut")))
        << "the test runs without an icon theme";
    TestWorkspace ws;
    MainWindow& w = ws.start();
    const std::pair<const char*, const char*> buttons[] = {
        {"new", "document-new"},           {"open", "document-open"}, {"save", "document-save"},
        {"save all", "document-save-all"}, {"cut", "edit-cut"},       {"copy", "edit-copy"},
        {"paste", "edit-paste"},           {"delete", "edit-delete"}, {"find", "edit-find"},
    };
    QList<QImage> seen;
    for (const auto& [key, name] : buttons) {
        QAction* button = w.toolButton(QString::fromLatin1(key));
        ASSERT_NE(button, nullptr) << key;
        for (int size : {16, 24, 32}) {
            const QString file = QStringLiteral(":/toolbar/%1x%1/%2.png").arg(size).arg(name);
            const QImage own = QImage(file).convertToFormat(QImage::Format_ARGB32);
            EXPECT_EQ(Differing(Picture(button->icon(), size), own), 0) << key << " at " << size;
        }
        const QImage picture = Picture(button->icon(), 24);
        for (const QImage& other : seen)
            EXPECT_GT(Differing(picture, other), 40) << key << " looks like another button";
        seen << picture;
    }
}
