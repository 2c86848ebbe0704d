// The toolbar: its designed buttons, the customise dialog for this session, the right-click menu.
#include "mainwindow/MainToolBar.h"
#include "mainwindow/ToolbarCustomiseDialog.h"
#include "support/FileCommandsHelpers.h"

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

TEST(Toolbar, TheRightClickMenuIsTheViewMenu) {
    TestWorkspace ws;
    MainWindow& w = ws.start();
    QStringList entries;
    for (QAction* a : w.commands().action("mnuView")->menu()->actions())
        if (!a->isSeparator()) entries << a->objectName();
    EXPECT_EQ(entries,
              (QStringList{"mnuViewToolbar", "mnuToolbarCustomise", "mnuViewStatusBar",
                           "mnuViewSidebarFiles", "mnuViewSidebarFit", "mnuViewSyntaxColouring",
                           "mnuViewLineNumbers", "mnuViewWordWrap", "mnuViewTabbedDocuments"}));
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
