// Check Page on the real window: F7 for pages only, the panel's rows, going to a result, the
// steps, the places after edits, a change during the check, save, underlines, root folder.
#include "pagecheck/CheckPanel.h"
#include "filecommands/FileCommands.h"
#include "pagecheck/CheckResults.h"
#include "pagecheck/CheckUnderlines.h"
#include "pagecheck/PageCheckCommands.h"
#include "platform/DocumentText.h"
#include "support/FileCommandsHelpers.h"

#include <QApplication>
#include <QHelpEvent>
#include <QPushButton>
#include <QTableView>
#include <QToolTip>
#include <gtest/gtest.h>

namespace {

const QByteArray kPage = "<!DOCTYPE html>\n"
                         "<html><head><title>t</title></head><body>\n"
                         "<p>x <foo>y</foo></p>\n"
                         "<p><img src=\"img/gone.png\" alt=\"\"></p>\n"
                         "</body></html>\n";

// The wait runs the event loop, which lets the worker's answer arrive. It returns at once when no
// check is running, so a caller must have started the check already; otherwise it would read the
// old rows. It gives up after 20 seconds with false.
bool WaitForCheck(MainWindow& w) {
    return QTest::qWaitFor([&] { return !w.pageCheck().isChecking(); }, 20000);
}

// The panel's rows as the user reads them: "Severity|line:column|message".
QStringList Rows(MainWindow& w) {
    // The cells are read through the table's model, not from the screen, so rows scrolled out of
    // view count as well.
    const QAbstractItemModel* model = w.pageCheck().panel()->table()->model();
    QStringList rows;
    for (int row = 0; row < model->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < model->columnCount(); ++column)
            cells << model->index(row, column).data().toString();
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

// The place column of the first row whose message starts so.
QString PlaceOf(MainWindow& w, const QString& message) {
    for (const QString& row : Rows(w))
        if (row.section(QLatin1Char('|'), 2).startsWith(message))
            return row.section(QLatin1Char('|'), 1, 1);
    return QStringLiteral("<none>");
}

// The page open and checked with F7, the panel filled.
MainWindow& CheckedPage(TestWorkspace& ws, const QByteArray& page = kPage) {
    const QString path = ws.writeFile("index.html", page);
    MainWindow& w = ws.start({path});
    w.activateWindow();
    // The key below reaches its command through a shortcut, and those fire only in the active
    // window. The checks here are EXPECT because gtest's ASSERT returns without a value and cannot
    // stand in a function that returns a reference.
    EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
    QTest::keyClick(ws.active()->box(), Qt::Key_F7);
    EXPECT_TRUE(WaitForCheck(w));
    return w;
}

int Caret(TestWorkspace& ws) {
    return ws.active()->textBox()->selStart();
}

} // namespace

// One document of each kind is open at the same time, and the command must change with the active
// one, not with what was opened first or last.
TEST(CheckPanel, CheckPageIsForHtmlXhtmlAndPhpOnly) {
    TestWorkspace ws;
    const QStringList paths{ws.writeFile("page.html", "<p>x</p>"),
                            ws.writeFile("page.xhtml", "<p>x</p>"),
                            ws.writeFile("page.php", "<?php echo 1; ?>"),
                            ws.writeFile("site.css", "p {}"), ws.writeFile("notes.txt", "x")};
    MainWindow& w = ws.start(paths);
    const bool expected[] = {true, true, true, false, false};
    for (int slot = 1; slot <= 5; ++slot) {
        // Slots count from 1 and the array from 0, hence slot - 1. The events are let through so
        // that the command's state has caught up with the newly active document.
        ws.document(slot)->activate();
        QCoreApplication::processEvents();
        EXPECT_EQ(Enabled(w, "mnuFileCheckPage"), expected[slot - 1]) << slot;
    }
    // With no document left there is no page to check, so the command must not keep the state of
    // the last one.
    FileCommands::closeAll(w);
    QCoreApplication::processEvents();
    EXPECT_FALSE(Enabled(w, "mnuFileCheckPage"));
}

TEST(CheckPanel, F7FillsThePanelWithTidysFindingsAndTheMissingLinks) {
    TestWorkspace ws;
    // The folder exists and only the file in it is missing, which is the case the broken link
    // message below describes.
    QDir().mkpath(ws.path("img"));
    MainWindow& w = CheckedPage(ws);
    EXPECT_TRUE(w.pageCheck().panel()->isVisible());
    // The list is compared whole, so the order counts too: by place, and at 3:6 the error comes
    // before the warning. The last row comes from the link check, not from Tidy, yet it sits in
    // the same list and is counted in the summary as the second error.
    EXPECT_EQ(Rows(w),
              (QStringList{
                  "Error|3:6|<foo> is not recognized!",
                  "Warning|3:6|discarding unexpected <foo>",
                  "Warning|3:12|discarding unexpected </foo>",
                  "Error|4:14|Broken link \"img/gone.png\": no file " + ws.path("img/gone.png"),
              }));
    EXPECT_EQ(w.pageCheck().panel()->summary(), "index.html: errors 2, warnings 2, notes 0");
    // Tidy never touched the document or its file.
    EXPECT_TRUE(ws.active()->isSaved());
    EXPECT_EQ(ws.readFile("index.html"), kPage);
}

TEST(CheckPanel, EnterAndDoubleClickGoToTheResultAndF8Steps) {
    TestWorkspace ws;
    MainWindow& w = CheckedPage(ws);
    const int foo = kPage.indexOf("<foo>");
    const int endFoo = kPage.indexOf("</foo>");
    const int img = kPage.indexOf("img/gone.png");
    QTableView* table = w.pageCheck().panel()->table();
    table->setFocus();
    // Row 2 is the warning about </foo>. Return must both move the caret there and hand the focus
    // to the document, so that the user can type at once.
    table->setCurrentIndex(table->model()->index(2, 0));
    QTest::keyClick(table, Qt::Key_Return);
    EXPECT_EQ(Caret(ws), endFoo);
    EXPECT_TRUE(ws.active()->box()->hasFocus());
    // A mouse event needs a point inside the viewport. Row 3 may lie below the visible part of a
    // low panel, so it is scrolled in first, and the assertion shows the numbers if the cell still
    // does not fit.
    table->scrollTo(table->model()->index(3, 2));
    const QRect cell = table->visualRect(table->model()->index(3, 2));
    ASSERT_TRUE(table->viewport()->rect().contains(cell.center()))
        << cell.y() << " in " << table->viewport()->height();
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(Caret(ws), img);

    // F8 from the last row wraps to the first; the previous key goes back.
    QTest::keyClick(ws.active()->box(), Qt::Key_F8);
    EXPECT_EQ(Caret(ws), foo);
    // The step moves the table's current row along with the caret. The next step counts from that
    // row: back from row 0 wraps to row 3, the broken link.
    EXPECT_EQ(w.pageCheck().panel()->currentRow(), 0);
    QTest::keyClick(ws.active()->box(), Qt::Key_F8, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Caret(ws), img);
    EXPECT_EQ(w.statusText(), "Broken link \"img/gone.png\": no file " + ws.path("img/gone.png"));
    // Shift+F8 still tiles the windows.
    EXPECT_EQ(w.commands().action("mnuWindowArrange(2)")->shortcut(), QKeySequence("Shift+F8"));
}

// Once a row is current, the steps count from it and not from the caret. Each case therefore
// starts with a fresh workspace, where the check has just filled the panel and no row was chosen.
TEST(CheckPanel, WithoutAChosenRowTheStepsStartAtTheCaret) {
    const int line4 = kPage.indexOf("<p><img");
    const struct {
        const char* name;
        int caret;
        bool next;
        int expected;
    } cases[] = {
        {"next from line 4", line4, true, int(kPage.indexOf("img/gone.png"))},
        {"previous from line 4", line4, false, int(kPage.indexOf("</foo>"))},
        {"next after the last wraps", int(kPage.size()), true, int(kPage.indexOf("<foo>"))},
        {"previous before the first wraps", 0, false, int(kPage.indexOf("img/gone.png"))},
    };
    for (const auto& c : cases) {
        TestWorkspace ws;
        CheckedPage(ws);
        ws.active()->textBox()->setSelStart(c.caret);
        QTest::keyClick(ws.active()->box(), Qt::Key_F8,
                        c.next ? Qt::NoModifier : Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(Caret(ws), c.expected) << c.name;
    }
}

// Each case makes one edit as a selection replaced by text, then looks at the first finding in two
// ways: the line and column in the panel, and the text its offset and length now cover. The second
// catches a finding that starts in the right place but has grown or shrunk wrongly.
TEST(CheckPanel, ThePlacesFollowEditsAboveAndWithinAResult) {
    const int foo = kPage.indexOf("<foo>");
    const int line3 = kPage.indexOf("<p>x");
    const int line2 = kPage.indexOf("<html>");
    const struct {
        const char* name;
        int at;        // where the edit starts
        int removed;   // characters removed there
        QString typed; // then typed there
        QString place; // of "<foo> is not recognized!"
        QByteArray underlined;
        bool undone = true; // undo puts the place back
    } cases[] = {
        {"a line typed above", line2, 0, "<!-- new -->\n", "4:6", "<foo>"},
        {"typed before it on its line", line3, 0, "ab", "3:8", "<foo>"},
        {"typed just before it", foo, 0, "ab", "3:8", "<foo>"},
        {"typed within it", foo + 3, 0, "x", "3:6", "<foxo>"},
        {"the line above deleted", line2, line3 - line2, "", "2:6", "<foo>"},
        {"the lines above merged", line3 - 1, 1, "", "2:47", "<foo>"},
        // Its text is gone: it stays where that was, and undo brings the text after it.
        {"deleted with what is around it", foo - 2, 9, "", "3:4", "", false},
        {"its start replaced", foo, 2, "<b", "3:6", "<boo>"},
        {"deleted and typed again", foo, 5, "<bar>", "3:6", "<bar>"},
    };
    for (const auto& c : cases) {
        TestWorkspace ws;
        MainWindow& w = CheckedPage(ws);
        // The starting place is asserted first, so a wrong place after the edit can only come from
        // the edit.
        ASSERT_EQ(PlaceOf(w, "<foo> is not"), "3:6") << c.name;
        TextBox* box = ws.active()->textBox();
        box->setSelStart(c.at);
        box->setSelLength(c.removed);
        box->setSelText(c.typed);
        QCoreApplication::processEvents();
        EXPECT_EQ(PlaceOf(w, "<foo> is not"), c.place) << c.name;
        const CheckResults& results = w.pageCheck().results();
        const PageFinding& f = results.finding(0);
        // The offset and length count bytes of the UTF-8 text, so the piece is cut from the bytes
        // and not from a QString.
        EXPECT_EQ(ws.active()->text()->utf8().mid(f.offset, f.length), c.underlined) << c.name;
        // Undo puts the text and the place back.
        box->undoEdit();
        QCoreApplication::processEvents();
        if (c.undone) {
            EXPECT_EQ(PlaceOf(w, "<foo> is not"), "3:6") << c.name;
        }
    }
}

TEST(CheckPanel, TypedKeysMoveThePlacesToo) {
    TestWorkspace ws;
    MainWindow& w = CheckedPage(ws);
    ws.active()->textBox()->setSelStart(kPage.indexOf("<p>x"));
    Type(ws.active()->box(), "abc");
    EXPECT_EQ(PlaceOf(w, "<foo> is not"), "3:9");
    EXPECT_EQ(PlaceOf(w, "Broken link"), "4:14");
}

TEST(CheckPanel, AChangeDuringTheCheckDropsItsResultsAndChecksAgain) {
    TestWorkspace ws;
    const QString path = ws.writeFile("index.html", kPage);
    MainWindow& w = ws.start({path});
    w.commands().action("mnuFileCheckPage")->trigger();
    // Before the worker's answer can arrive (no event runs between): the line with <foo> goes.
    TextBox* box = ws.active()->textBox();
    const int line3 = kPage.indexOf("<p>x");
    box->setSelStart(line3);
    box->setSelLength(kPage.indexOf("\n", line3) + 1 - line3);
    box->setSelText({});
    ASSERT_TRUE(WaitForCheck(w));
    // The answer belongs to a text that no longer exists, and its places would point at the wrong
    // characters. The panel therefore stays empty and the summary tells the user why.
    EXPECT_EQ(Rows(w), QStringList());
    EXPECT_EQ(w.pageCheck().panel()->summary(),
              "index.html changed during the check: it is checked again when left alone");
    // Left alone, the page is checked as it is now.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Rows(w).isEmpty(); }, 20000));
    ASSERT_TRUE(WaitForCheck(w));
    EXPECT_EQ(Rows(w), QStringList{"Error|3:14|Broken link \"img/gone.png\": no file " +
                                   ws.path("img/gone.png")});
}

TEST(CheckPanel, SavingThePageChecksItAgain) {
    TestWorkspace ws;
    MainWindow& w = CheckedPage(ws);
    TextBox* box = ws.active()->textBox();
    const int foo = kPage.indexOf("<foo>y</foo>");
    box->setSelStart(foo);
    box->setSelLength(12);
    box->setSelText("y");
    QCoreApplication::processEvents();
    // The edit alone leaves all four rows, though three of them are about text that is gone. Only
    // the save brings them up to date, leaving the broken link.
    ASSERT_EQ(Rows(w).size(), 4);
    ASSERT_TRUE(Click(w, "mnuFileSave"));
    ASSERT_TRUE(WaitForCheck(w));
    EXPECT_EQ(Rows(w).size(), 1);
    // Undoing back to the saved text is no save: nothing is checked.
    Type(ws.active()->box(), "z");
    box->undoEdit();
    QCoreApplication::processEvents();
    EXPECT_FALSE(w.pageCheck().isChecking());
}

TEST(CheckPanel, ReloadingThePageChecksItAgain) {
    TestWorkspace ws;
    MainWindow& w = CheckedPage(ws);
    ASSERT_EQ(Rows(w).size(), 4);
    // Another program fixed the page; the user reloads it.
    ws.writeFile("index.html", QByteArray(kPage).replace("<foo>y</foo>", "y"));
    TouchFile(ws.path("index.html"), 5);
    ASSERT_TRUE(Click(w, "mnuFileReload"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return Rows(w).size() == 1; }, 20000));
    EXPECT_TRUE(Rows(w).value(0).startsWith("Error|4:14|Broken link"))
        << Rows(w).value(0).toStdString();
    EXPECT_FALSE(ws.prompts.anyUnexpected());
}

// The command is a switch, triggered three times: on, off, and on again so that the exit has True
// to store. The underlines come and go on results already there, without another check.
TEST(CheckPanel, UnderlinesCarryTheMessageAndFollowTheSetting) {
    TestWorkspace ws;
    MainWindow& w = CheckedPage(ws);
    DocumentText& text = *ws.active()->text();
    const int foo = kPage.indexOf("<foo>");
    constexpr int kUnderline = CheckUnderlines::kIndicator;
    EXPECT_EQ(text.indicatorAt(kUnderline, foo), 0) << "off until asked for";
    w.commands().action("mnuViewCheckUnderlines")->trigger();
    EXPECT_NE(text.indicatorAt(kUnderline, foo), 0);
    EXPECT_NE(text.indicatorAt(kUnderline, foo + 4), 0);
    // The five characters of <foo> are offsets foo to foo + 4. The end is exclusive, so the y
    // after it must stay without an underline.
    EXPECT_EQ(text.indicatorAt(kUnderline, foo + 5), 0);
    EXPECT_EQ(text.indicatorAt(kUnderline, 0), 0);

    // The tooltip over the underline is the message of each finding there.
    DocumentBox* box = ws.active()->box();
    box->viewport()->repaint();
    using Base = QsciScintillaBase;
    // The editor gives the pixel position of a character's top left corner. The second character
    // is used, and three pixels are added downwards, so that the point falls within the text and
    // not on its edge. Two findings share this place, hence two lines in the tooltip.
    const QPoint at(int(box->SendScintilla(Base::SCI_POINTXFROMPOSITION, 0, long(foo + 1))),
                    int(box->SendScintilla(Base::SCI_POINTYFROMPOSITION, 0, long(foo + 1))) + 3);
    QHelpEvent help(QEvent::ToolTip, at, box->viewport()->mapToGlobal(at));
    QApplication::sendEvent(box->viewport(), &help);
    EXPECT_EQ(QToolTip::text(), "<foo> is not recognized!\ndiscarding unexpected <foo>");
    QToolTip::hideText();

    w.commands().action("mnuViewCheckUnderlines")->trigger();
    EXPECT_EQ(text.indicatorAt(kUnderline, foo), 0);
    w.commands().action("mnuViewCheckUnderlines")->trigger();
    ASSERT_TRUE(ws.exit());
    EXPECT_TRUE(
        QString::fromUtf8(ws.readFile("inkwright.ini")).contains("\r\ncheck_underlines=True\r\n"));
}

// The link starts with a slash, so its folder cannot be told from the page's own place in
// site/sub. Without a root folder it is only a note; with the root at site it leads to
// site/css/site.css, which exists.
TEST(CheckPanel, ALinkCorrectOnlyFromTheRootFolderIsFoundOnceTheRootIsSet) {
    TestWorkspace ws;
    QDir().mkpath(ws.path("site/css"));
    QDir().mkpath(ws.path("site/sub"));
    ws.writeFile("site/css/site.css", "p {}");
    const QString page =
        ws.writeFile("site/sub/page.html", "<!DOCTYPE html>\n<html><head><title>t</title>"
                                           "<link rel=\"stylesheet\" href=\"/css/site.css\">"
                                           "</head><body><p>x</p></body></html>\n");
    MainWindow& w = ws.start({page});
    Click(w, "mnuFileCheckPage");
    ASSERT_TRUE(WaitForCheck(w));
    ASSERT_EQ(Rows(w).size(), 1);
    EXPECT_TRUE(Rows(w)[0].startsWith("Note|2:"));
    // The answer to the folder dialog is queued before the click that asks for it. Choosing the
    // root starts a new check by itself; no F7 follows.
    ws.prompts.folders.push_back(ws.path("site"));
    w.pageCheck().panel()->findChild<QPushButton*>("checkChooseRoot")->click();
    ASSERT_TRUE(WaitForCheck(w));
    EXPECT_EQ(Rows(w), QStringList());
    EXPECT_EQ(w.pageCheck().panel()->summary(), "page.html: no problems found");
    ASSERT_TRUE(ws.exit());
    EXPECT_TRUE(QString::fromUtf8(ws.readFile("inkwright.ini"))
                    .contains("\r\ncheck_root_folder=" + ws.path("site") + "\r\n"));
    EXPECT_FALSE(ws.prompts.anyUnexpected());
}

TEST(CheckPanel, ThousandsOfFindingsAreRowsOfOneTable) {
    TestWorkspace ws;
    QByteArray page = "<!DOCTYPE html>\n<html><head><title>t</title></head><body>\n";
    for (int i = 0; i < 2500; ++i)
        page += "<foo>x\n";
    page += "</body></html>\n";
    MainWindow& w = CheckedPage(ws, page);
    QTableView* table = w.pageCheck().panel()->table();
    EXPECT_EQ(table->model()->rowCount(), 5000);
    EXPECT_LT(w.pageCheck().panel()->findChildren<QWidget*>().size(), 40);
    EXPECT_EQ(Rows(w).last(), "Warning|2502:1|discarding unexpected <foo>");
}

TEST(CheckPanel, ClosingTheCheckedPageEmptiesThePanel) {
    TestWorkspace ws;
    MainWindow& w = CheckedPage(ws);
    ASSERT_FALSE(Rows(w).isEmpty());
    ASSERT_TRUE(Click(w, "mnuFileClose"));
    EXPECT_EQ(Rows(w), QStringList());
    // With the page closed there is no document box to receive the key, so it goes to the window.
    // The step must cope with an empty list and say so in the status bar.
    QTest::keyClick(&w, Qt::Key_F8);
    EXPECT_EQ(w.statusText(), "No check results");
}

// The check is still running when its document goes away. It has to come to an end all the same,
// and its answer must not fill the panel with rows that lead nowhere.
TEST(CheckPanel, AClosedPageWhoseCheckRunsIsForgotten) {
    TestWorkspace ws;
    const QString path = ws.writeFile("index.html", kPage);
    MainWindow& w = ws.start({path});
    w.commands().action("mnuFileCheckPage")->trigger();
    FileCommands::closeAll(w);
    ASSERT_TRUE(WaitForCheck(w));
    EXPECT_EQ(Rows(w), QStringList());
}

// Through start-up and its idle time the panel stays hidden and the documents keep their room;
// F7 brings it up below them across the window.
TEST(CheckPanel, ThePanelStaysHiddenUntilTheFirstCheckAndThenSpansTheWindow) {
    TestWorkspace ws;
    const QString path = ws.writeFile("index.html", kPage);
    MainWindow& w = ws.start({path});
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    // The room is measured before the idle rounds and compared after them, which catches a panel
    // that is shown late or that takes space while hidden.
    const QRect documents = w.centralWidget()->geometry();
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    CheckPanel* panel = w.pageCheck().panel();
    EXPECT_FALSE(panel->isVisible());
    EXPECT_FALSE(w.commands().action("mnuViewCheckResults")->isChecked());
    EXPECT_EQ(w.centralWidget()->geometry(), documents);

    QTest::keyClick(ws.active()->box(), Qt::Key_F7);
    ASSERT_TRUE(WaitForCheck(w));
    QCoreApplication::processEvents();
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(w.dockWidgetArea(panel), Qt::BottomDockWidgetArea);
    EXPECT_FALSE(panel->isFloating());
    EXPECT_EQ(panel->width(), w.centralWidget()->width());
    EXPECT_GT(panel->geometry().top(), w.centralWidget()->geometry().top());
    EXPECT_LT(w.centralWidget()->height(), documents.height()) << "the documents made room";
    // A visible panel can still be too low to show a row, so the height left for the rows is
    // checked as well.
    EXPECT_GT(panel->table()->viewport()->height(), 0);
    EXPECT_EQ(Rows(w).size(), 4);
}

// The panel comes back as the last session left it: shown or hidden, below or above the
// documents; a first run keeps it hidden below them.
TEST(CheckPanel, TheNextSessionShowsThePanelWhereTheLastLeftIt) {
    TestWorkspace ws;
    const QString path = ws.writeFile("index.html", kPage);
    const auto panelOf = [](MainWindow& w) { return w.pageCheck().panel(); };
    {
        MainWindow& w = ws.start({path});
        EXPECT_FALSE(panelOf(w)->isVisible());
        EXPECT_EQ(w.dockWidgetArea(panelOf(w)), Qt::BottomDockWidgetArea);
        Click(w, "mnuFileCheckPage");
        ASSERT_TRUE(WaitForCheck(w));
        // As a drag to the top edge leaves it.
        w.addDockWidget(Qt::TopDockWidgetArea, panelOf(w));
        ASSERT_TRUE(ws.exit());
    }
    const QString ini = QString::fromUtf8(ws.readFile("inkwright.ini"));
    // The line breaks at both ends make the keys match as whole lines, and the two must stand next
    // to each other in this order.
    EXPECT_TRUE(ini.contains("\r\ncheck_panel_visible=True\r\ncheck_panel_area=Top\r\n"))
        << ini.toStdString();
    {
        MainWindow& w = ws.start({path});
        QCoreApplication::processEvents();
        EXPECT_TRUE(panelOf(w)->isVisible());
        EXPECT_TRUE(w.commands().action("mnuViewCheckResults")->isChecked());
        EXPECT_EQ(w.dockWidgetArea(panelOf(w)), Qt::TopDockWidgetArea);
        EXPECT_LT(panelOf(w)->geometry().bottom(), w.centralWidget()->geometry().top());
        // Hidden from the View menu and moved back down.
        Click(w, "mnuViewCheckResults");
        EXPECT_FALSE(panelOf(w)->isVisible());
        w.addDockWidget(Qt::BottomDockWidgetArea, panelOf(w));
        ASSERT_TRUE(ws.exit());
    }
    {
        MainWindow& w = ws.start({path});
        QCoreApplication::processEvents();
        EXPECT_FALSE(panelOf(w)->isVisible());
        EXPECT_EQ(w.dockWidgetArea(panelOf(w)), Qt::BottomDockWidgetArea);
        // This time the panel is shown from the menu with no check run, so the visible state
        // stored at the end comes from the panel itself and not from a check having taken place.
        Click(w, "mnuViewCheckResults");
        EXPECT_TRUE(panelOf(w)->isVisible());
        EXPECT_GT(panelOf(w)->geometry().top(), w.centralWidget()->geometry().bottom());
        ASSERT_TRUE(ws.exit());
    }
    EXPECT_TRUE(QString::fromUtf8(ws.readFile("inkwright.ini"))
                    .contains("\r\ncheck_panel_visible=True\r\ncheck_panel_area=Bottom\r\n"));
    EXPECT_FALSE(ws.prompts.anyUnexpected());
}
