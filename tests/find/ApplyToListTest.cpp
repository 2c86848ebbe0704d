// The Apply To list on the real find panel: filled from the documents, stored by Enter, Alt+T
// and leaving, not by Escape; its size and place; documents closing while it is open.
#include "find/ApplyToList.h"
#include "../dialogs/DialogHelpers.h"
#include "dialogs/ListBox.h"
#include "find/FindPanel.h"
#include "platform/PlainTextBox.h"
#include "platform/Twips.h"
#include "support/FileCommandsHelpers.h"

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// The members are initialised in the order of declaration: ws has to come before w, which start()
// returns, and w before panel, which is taken from it.
struct Fixture {
    TestWorkspace ws;
    MainWindow& w;
    FindPanel& panel;
    explicit Fixture(int documents) : w(ws.start()), panel(*w.findPanel()) {
        w.show();
        for (int i = 0; i < documents; ++i)
            ws.newDocument();
        panel.showPanel(true);
        panel.findBox()->setText("x");
    }
    // Works as a toggle, so it opens the list only when none is open; a second call would close
    // it. Events are processed so that the popup is laid out before a test reads its rows or
    // geometry.
    ApplyToList* open() {
        panel.toggleApplyTo();
        QCoreApplication::processEvents();
        return panel.applyToList();
    }
    // Gives one digit for each open document in the order of the collection: with three documents,
    // "010" means that only the second is in the find set. A closed document shortens the string.
    std::string flags() {
        std::string s;
        for (Document* d : ws.documents().all())
            s += d->inFindSet() ? '1' : '0';
        return s;
    }
    // A key that closes the list leaves its deletion posted, and processEvents() does not carry
    // out deferred deletes, so they are sent explicitly. After such a key the list pointer must
    // not be used again.
    void key(ApplyToList* list, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::keyClick(list->list(), key, mods);
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

TEST(ApplyToList, ListsTheDocumentsWithTheFindSetSelected) {
    Fixture f(3);
    f.ws.document(2)->setInFindSet(true);
    // The active document differs from the one in the find set, so that the current row and the
    // selected row can be told apart below.
    f.ws.document(3)->activate();
    ApplyToList* list = f.open();
    ASSERT_NE(list, nullptr);
    QListWidget* box = list->list();
    ASSERT_EQ(box->count(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(box->item(i)->text(), f.ws.document(i + 1)->name());
        // Rows count from 0 but document slots from 1; the item carries the slot, so row 0 holds
        // 1.
        EXPECT_EQ(box->item(i)->data(Qt::UserRole).toInt(), i + 1);
        EXPECT_EQ(box->item(i)->isSelected(), i == 1);
    }
    // Row 2 is slot 3, the active document: it gets the current row without being selected.
    EXPECT_EQ(box->currentRow(), 2);
    EXPECT_TRUE(f.panel.button(FindPanel::ApplyTo)->isDown());
    EXPECT_EQ(f.w.statusText(), "1 item selected");
}

TEST(ApplyToList, EnterAndAltTStoreTheSelectionEscapeDoesNot) {
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        const char* flags;
    } cases[] = {
        {Qt::Key_Return, Qt::NoModifier, "101"},
        {Qt::Key_Enter, Qt::NoModifier, "101"},
        {Qt::Key_T, Qt::AltModifier, "101"},
        {Qt::Key_Escape, Qt::NoModifier, "010"},
    };
    for (const Case& c : cases) {
        Fixture f(3);
        // The find set starts as "010" and the list is then changed to "101", so every digit
        // differs between a stored and a dropped selection.
        f.ws.document(2)->setInFindSet(true);
        ApplyToList* list = f.open();
        list->list()->item(0)->setSelected(true);
        list->list()->item(1)->setSelected(false);
        list->list()->item(2)->setSelected(true);
        f.key(list, c.key, c.mods);
        EXPECT_EQ(f.flags(), c.flags) << c.key;
        EXPECT_EQ(f.panel.applyToList(), nullptr) << c.key;
        EXPECT_FALSE(f.panel.button(FindPanel::ApplyTo)->isDown()) << c.key;
    }
}

TEST(ApplyToList, ClickingElsewhereStoresTheToggleDoesNot) {
    Fixture f(2);
    ApplyToList* list = f.open();
    list->list()->item(0)->setSelected(true);
    list->hide(); // what a click outside the popup does
    // hide() stores the selection at once or on the way to deletion; sending the deferred delete
    // finishes the closing before the flags are read.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(f.flags(), "10");

    list = f.open();
    // The new list starts from the stored "10", so selecting the second row as well would give
    // "11" if the toggle stored it; the flags staying "10" show that it was dropped.
    list->list()->item(1)->setSelected(true);
    f.panel.toggleApplyTo();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(f.flags(), "10");
    EXPECT_EQ(f.panel.applyToList(), nullptr);
    EXPECT_FALSE(f.panel.button(FindPanel::ApplyTo)->isDown());
}

TEST(ApplyToList, KeysOfTheList) {
    Fixture f(3);
    ApplyToList* list = f.open();
    // Ctrl+A selects all when nothing is selected and clears when all three are. An empty
    // selection reads "Ready" rather than a count of zero.
    f.key(list, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(f.w.statusText(), "3 items selected");
    f.key(list, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(f.w.statusText(), "Ready");
    f.key(list, Qt::Key_A, Qt::AltModifier);
    EXPECT_EQ(f.w.statusText(), "3 items selected");
    f.key(list, Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(f.w.statusText(), "Ready");
    ASSERT_EQ(f.panel.applyToList(), list); // still open
}

// The keys that move the selection refresh the status line as a click does.
TEST(ApplyToList, KeyboardNavigationRefreshesTheStatusLine) {
    // Each case starts on row 0 with nothing selected. In "Down, Shift+Down" the first key selects
    // row 1 alone and the second extends from there to row 2, giving "0110"; in "Shift+End, Home"
    // the plain Home drops the range and leaves row 0.
    const struct {
        const char* keys;
        const char* selected;
        const char* status;
    } cases[] = {
        {"", "0000", "Ready"},
        {"Down", "0100", "1 item selected"},
        {"Shift+Down", "1100", "2 items selected"},
        {"Down, Shift+Down", "0110", "2 items selected"},
        {"End", "0001", "1 item selected"},
        {"Shift+End", "1111", "4 items selected"},
        {"Shift+End, Home", "1000", "1 item selected"},
        {"Ctrl+A", "1111", "4 items selected"},
        {"Ctrl+A, Ctrl+A", "0000", "Ready"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        Fixture f(4);
        // The current row follows the active document, so the first one is activated to make the
        // keys count from the top.
        f.ws.document(1)->activate();
        ApplyToList* list = f.open();
        ASSERT_NE(list, nullptr);
        Press(list->list(), c.keys);
        std::string selected;
        for (int i = 0; i < list->list()->count(); ++i)
            selected += list->list()->item(i)->isSelected() ? '1' : '0';
        EXPECT_EQ(selected, c.selected);
        EXPECT_EQ(f.w.statusText(), c.status);
        // Escape closes the list without storing, so no popup is left open when the fixture is
        // destroyed.
        f.key(list, Qt::Key_Escape);
    }
}

TEST(ApplyToList, ADocumentClosedWhileTheListIsOpenLeavesIt) {
    Fixture f(3);
    ApplyToList* list = f.open();
    list->list()->selectAll();
    Click(f.w, "mnuFileClose"); // the active document, slot 3
    // The row goes at once, while the list stays open; the other two keep their selection, which
    // Enter then stores as "11".
    ASSERT_EQ(list->list()->count(), 2);
    f.key(list, Qt::Key_Return);
    EXPECT_EQ(f.flags(), "11");
}

TEST(ApplyToList, SizeAndPlace) {
    Fixture f(1);
    ApplyToList* list = f.open();
    const QRect g = list->geometry();
    // Short captions: 720 + 240 twips wide; one item and 60 twips high, at least 240.
    EXPECT_EQ(g.width(), Twips::toPixels(960));
    // The row height depends on the font, so it is measured. At 15 twips to the pixel, a row of 17
    // pixels gives max(17 + 4, 16) = 21 pixels.
    const int item = list->list()->visualItemRect(list->list()->item(0)).height();
    EXPECT_NEAR(g.height(), std::max(item + Twips::toPixels(60), Twips::toPixels(240)), 2);
    QPushButton* button = f.panel.button(FindPanel::ApplyTo);
    const QPoint buttonTop = button->mapToGlobal(QPoint(0, 0));
    // QRect::bottom() and right() are the last pixel inside, hence the + 1 for the edge. The list
    // ends 45 twips above the button and 45 twips to the right of its right edge; the 2 pixels
    // allow for rounding.
    EXPECT_NEAR(g.bottom() + 1, buttonTop.y() - Twips::toPixels(45), 2);
    EXPECT_NEAR(g.right() + 1, buttonTop.x() + button->width() + Twips::toPixels(45), 2);
    f.panel.toggleApplyTo();

    // A long caption widens it; the main window at the screen's left edge keeps it on screen.
    f.ws.active()->setName(QString(200, 'w') + ".txt");
    f.w.move(0, f.w.y());
    QCoreApplication::processEvents();
    // The list is placed by its right edge, so extra width grows to the left; with the window at
    // the left edge it would run off the screen if it were not held at 0.
    list = f.open();
    EXPECT_GT(list->geometry().width(), Twips::toPixels(960));
    EXPECT_GE(list->geometry().left(), 0);
}

} // namespace
