// Open Many on the real window: its controls and stored values, folder validation and history,
// the search with its results and messages, stopping it, opening the results, its keys and
// its placement.
#include "dialogs/OpenManyDialog.h"
#include "DialogHelpers.h"
#include "dialogs/ListBox.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// Drives the Open Many dialog in a real main window, over files written to a temporary tree. A
// test first writes its files and any stored settings, then calls show(), which opens the dialog
// by its menu command and looks up its controls. The control pointers stay null until then. After
// that search() fills in the three inputs, runs a search to its end, and found() reads the rows
// back as paths inside the tree.
struct OpenMany : Shown {
    QTemporaryDir tree;
    OpenManyDialog* dialog = nullptr;
    QComboBox* folder = nullptr;
    QLineEdit* patterns = nullptr;
    QCheckBox* subfolders = nullptr;
    QListWidget* results = nullptr;

    // With no argument this is the root itself without a trailing slash. found() counts on that
    // form when it cuts the root off a result.
    QString path(const QString& relative = {}) const {
        return relative.isEmpty() ? tree.path() : tree.path() + "/" + relative;
    }
    void file(const QString& relative) const {
        // QFile::open creates a file but not its parent folders, so these are made first. Without
        // them "web/a/x.htm" would silently not be written.
        QDir().mkpath(QFileInfo(path(relative)).path());
        QFile f(path(relative));
        f.open(QIODevice::WriteOnly);
        f.write("text of " + relative.toUtf8());
    }
    // May be called again after the dialog was closed: each call looks up the controls afresh, so
    // pointers into an earlier dialog are not used. The ASSERT returns from show() only; the
    // calling test goes on.
    void show() {
        dialog = open<OpenManyDialog>("mnuFileOpenMany");
        ASSERT_NE(dialog, nullptr);
        folder = Control<QComboBox>(dialog, "folderBox");
        patterns = Control<QLineEdit>(dialog, "patternsBox");
        subfolders = Control<QCheckBox>(dialog, "subfoldersBox");
        results = dialog->list();
    }
    QPushButton* button(const char* name) { return Control<QPushButton>(dialog, name); }
    QString label() { return Control<QLabel>(dialog, "resultsLabel")->text(); }
    // Searches the folder with the patterns and waits for the end.
    void search(const QString& where, const QString& what, bool deep) {
        // The three inputs are set on each call, so nothing typed or ticked by an earlier search
        // carries over.
        folder->setEditText(where);
        patterns->setText(what);
        subfolders->setChecked(deep);
        // The same button stops a search that is running, so search() must be called only while
        // none is; otherwise this click would end the old search instead of starting a new one.
        button("searchButton")->click();
        // The click only starts the search. Rows and labels are final once isSearching() is false.
        ASSERT_TRUE(WaitFor([&] { return !dialog->isSearching(); }));
    }
    // The results relative to the tree.
    QStringList found() {
        QStringList all;
        // Cuts the root and the slash after it: with a root "/tmp/t" of 6 characters,
        // "/tmp/t/web/a/x.htm" is taken from position 7 and gives "web/a/x.htm". The rows must
        // therefore spell the root just as path() does. The order of the rows is kept, so tests
        // can compare it.
        for (int i = 0; i < results->count(); ++i)
            all << results->item(i)->text().mid(path().size() + 1);
        return all;
    }
};

} // namespace

TEST(OpenManyDialog, OpensFromTheFileMenuAndCtrlMWithItsDesignedValues) {
    OpenMany m;
    m.show();
    EXPECT_EQ(m.dialog->windowTitle(), "Open Many");
    EXPECT_EQ(m.patterns->text(), "*.*") << "the settings file was incomplete";
    EXPECT_FALSE(m.subfolders->isChecked());
    EXPECT_EQ(m.folder->currentText(), "");
    // With no folder there is nothing to search, and with no results nothing to open or select, so
    // the three buttons start disabled.
    EXPECT_FALSE(m.button("searchButton")->isEnabled());
    EXPECT_FALSE(m.button("openButton")->isEnabled());
    EXPECT_FALSE(m.button("selectAllButton")->isEnabled());
    EXPECT_EQ(m.button("searchButton")->text(), "&Search");
    EXPECT_TRUE(m.button("searchButton")->isDefault());
    EXPECT_EQ(m.label(), "&Results of search: 0");
    EXPECT_EQ(m.w.commands().action("mnuFileOpenMany")->shortcut(), QKeySequence("Ctrl+M"));

    // Ctrl+M in a document brings the same dialog forward.
    Document* doc = m.ws.newDocument();
    // The key goes to the document's own text widget, so the shortcut has to win over the editor
    // there. Ctrl+M is also the control code of a carriage return, which is why the text is
    // checked to be still empty.
    QTest::keyClick(doc->textBox()->widget(), Qt::Key_M, Qt::ControlModifier);
    // findChildren also counts hidden dialogs, so a size of 1 shows that the key made no second
    // one.
    EXPECT_EQ(m.w.findChildren<OpenManyDialog*>().size(), 1);
    EXPECT_EQ(doc->textBox()->text(), "") << "the key types nothing";
}

TEST(OpenManyDialog, TakesItsStoredValuesAndCleansTheFolderHistory) {
    OpenMany m;
    m.file("web/index.htm");
    SettingsTable& s = m.ws.state().settings.rawTable();
    // Marks the settings as complete before the dialog opens. With an incomplete file the dialog
    // shows its designed values, as "*.*" does in the test above.
    s.incomplete = false;
    s[filters_selected] = "*.htm";
    s[multiopen_subfolders] = "1";
    // Five pieces around the semicolons: web, the root, an empty one, web again and an empty one
    // at the end. Cleaning drops the empty and repeated ones and leaves two folders in their first
    // order.
    s[multiopen_sourcepath] = m.path("web") + ";" + m.path() + ";;" + m.path("web") + ";";
    m.show();
    EXPECT_EQ(m.patterns->text(), "*.htm");
    EXPECT_TRUE(m.subfolders->isChecked());
    EXPECT_EQ(m.folder->count(), 2);
    EXPECT_EQ(m.folder->currentText(), m.path("web")) << "the latest folder";
    // Opening the dialog already writes the cleaned list back. Its stored form starts with a
    // semicolon before the first folder.
    EXPECT_EQ(s[multiopen_sourcepath], ";" + m.path("web") + ";" + m.path());
    EXPECT_TRUE(m.button("searchButton")->isEnabled());

    m.subfolders->setChecked(false);
    // Changes of the check box and the patterns reach the settings at once, without a search or a
    // close.
    EXPECT_EQ(s[multiopen_subfolders], "0");
    m.patterns->clear();
    EXPECT_EQ(s[filters_selected], "");
    // Closing and showing again makes the dialog read the settings anew, now with an empty pattern
    // text stored.
    m.button("closeButton")->click();
    m.show();
    EXPECT_EQ(m.patterns->text(), "*.*") << "an empty stored text keeps the designed one";
    m.patterns->setText("*.css");
    EXPECT_EQ(s[filters_selected], "*.css");
}

TEST(OpenManyDialog, FolderTextsWalkBackToAFolderThatExists) {
    OpenMany m;
    m.file("web/page.html");
    m.show();
    const QString home = QDir::homePath();
    // Each row pairs a typed text with the folder that must be left in the box. A missing last
    // part falls back to its parent: "web/oldstuf" becomes "web". The name of 4000 characters is
    // longer than common file systems allow and must fall back in the same way, and "web/../web/"
    // is reduced to its plain form.
    const struct {
        QString typed;
        QString folder;
    } cases[] = {
        {m.path("web/oldstuf"), m.path("web")},
        {m.path("web/page.html"), m.path("web")}, // a file: its folder
        {m.path("web/") + QString(4000, 'x'), m.path("web")},
        {m.path("web/../web/"), m.path("web")},
        {"~", home},
        {"", ""},
    };
    for (const auto& c : cases) {
        m.folder->setEditText(c.typed);
        // Called directly because setEditText moves no focus, and it is leaving the box that
        // starts the check.
        m.dialog->validateFolder();
        // The failure message is cut to 80 characters, or the long case would print its 4000.
        EXPECT_EQ(m.folder->currentText(), c.folder) << c.typed.left(80).toStdString();
        // Search follows the box: enabled for a folder, disabled when the checked text is empty.
        EXPECT_EQ(m.button("searchButton")->isEnabled(), !c.folder.isEmpty());
    }
    // A relative text is taken from the home folder.
    const QByteArray oldHome = qgetenv("HOME");
    // On Unix QDir::homePath() reads HOME, so the tree becomes the home folder for this step.
    // "web/nothing" then means a missing entry in the tree's web folder and walks back to web.
    qputenv("HOME", m.path().toUtf8());
    m.folder->setEditText("web/nothing");
    m.dialog->validateFolder();
    EXPECT_EQ(m.folder->currentText(), m.path("web"));
    // The environment belongs to the whole process, so HOME is put back for the tests that run
    // later.
    qputenv("HOME", oldHome);

    // Leaving the box for another control checks it; leaving it for Close does not.
    QApplication::setActiveWindow(m.dialog);
    // Focus events reach a control only in the active window, so the dialog was activated first.
    // The box must hold the focus before it can lose it.
    m.folder->setFocus();
    m.folder->setEditText(m.path("web/nowhere"));
    m.patterns->setFocus();
    EXPECT_EQ(m.folder->currentText(), m.path("web"));
    m.folder->setFocus();
    m.folder->setEditText(m.path("web/nowhere"));
    // The unfinished text stays as typed here, while the same text was corrected when the focus
    // went to the patterns box.
    m.button("closeButton")->setFocus();
    EXPECT_EQ(m.folder->currentText(), m.path("web/nowhere"));

    // An empty box: Enter does nothing.
    m.folder->setEditText("");
    m.dialog->validateFolder();
    QTest::keyClick(m.folder, Qt::Key_Return);
    EXPECT_FALSE(m.dialog->isSearching());
    // No search has run in this test, and checking a folder alone puts nothing in the history.
    EXPECT_EQ(m.ws.state().settings[multiopen_sourcepath], "");
}

TEST(OpenManyDialog, SearchesEachPatternInTurnWithSubtreesFirst) {
    OpenMany m;
    m.file("web/a/x.htm");
    m.file("web/index.htm");
    m.file("web/site.css");
    m.file("web/page[1].html");
    m.show();
    // The first pattern is taken through the whole tree before the second. Within "*.htm" the
    // subfolder's a/x.htm comes before index.htm, and site.css follows only with "*.css".
    // page[1].html is not found, as a pattern must match up to the end of the name.
    m.search(m.path("web"), "*.htm;*.css", true);
    EXPECT_EQ(m.found(), QStringList({"web/a/x.htm", "web/index.htm", "web/site.css"}));
    EXPECT_EQ(m.label(), "&Results of search: 3");
    EXPECT_EQ(Picture(m.results).substr(0, 1), "[") << "the first result is selected";
    EXPECT_EQ(m.results->currentRow(), 0);
    EXPECT_EQ(m.status(), "Ready");
    EXPECT_EQ(m.folder->itemText(0), m.path("web"));
    // A finished search puts its folder at the head of the history, both in the box and in the
    // settings.
    EXPECT_EQ(m.ws.state().settings[multiopen_sourcepath], ";" + m.path("web"));

    // The same folder again keeps one history entry; a pattern with a blank keeps its blank.
    m.search(m.path("web"), "*.htm; *.css", false);
    // " *.css" with its blank asks for names that begin with a blank, so site.css is not found.
    // a/x.htm is missing because the subfolders are off this time.
    EXPECT_EQ(m.found(), QStringList({"web/index.htm"}));
    EXPECT_EQ(m.folder->count(), 1);
    // Brackets are themselves; no patterns or only separators find nothing.
    m.search(m.path("web"), "*[1].html", false);
    // Read as a character class, "[1]" would ask for a name ending in "1.html" and miss this file,
    // whose name ends in "].html".
    EXPECT_EQ(m.found(), QStringList({"web/page[1].html"}));
    // An empty text, a few separators and a very long run of them must each end as a normal search
    // with no rows.
    for (const QString& nothing : {QString(), QString(";;;;;;;;"), QString(4000, ';')}) {
        m.search(m.path("web"), nothing, true);
        EXPECT_EQ(m.results->count(), 0);
        EXPECT_FALSE(m.button("openButton")->isEnabled());
        EXPECT_EQ(m.label(), "&Results of search: 0");
    }
    // A folder that a link makes a loop of is searched to its end.
    QFile::link(m.path("web"), m.path("web/a/loop"));
    // The link web/a/loop leads back to web. Following it without end would never finish, and
    // following it even once would list both files again under web/a/loop, so the two plain rows
    // show that neither happens.
    m.search(m.path("web"), "*.htm", true);
    EXPECT_EQ(m.found(), QStringList({"web/a/x.htm", "web/index.htm"}));
}

TEST(OpenManyDialog, ASecondSearchOrCloseStopsARunningOne) {
    OpenMany m;
    // Makes 40 folders of 200 files, 8000 in all, so that the search is still running when the
    // next click comes.
    for (int f = 0; f < 40; ++f)
        for (int i = 0; i < 200; ++i)
            m.file(QString("big/f%1/%2.html").arg(f).arg(i));
    m.show();
    m.folder->setEditText(m.path("big"));
    m.subfolders->setChecked(true);
    m.patterns->setText("*.html");
    m.button("searchButton")->click();
    EXPECT_TRUE(m.dialog->isSearching());
    EXPECT_EQ(m.button("searchButton")->text(), "&Stop");
    EXPECT_TRUE(m.label().contains("Searching: ")) << m.label().toStdString();
    // The second click on the same button, now captioned Stop, ends the search before click()
    // returns; the checks that follow wait for nothing.
    m.button("searchButton")->click();
    EXPECT_FALSE(m.dialog->isSearching());
    EXPECT_EQ(m.status(), "Search stopped");
    EXPECT_EQ(m.button("searchButton")->text(), "&Search");
    // How many rows were found before the stop depends on timing, so only the upper limit is
    // fixed. The label must still agree with the rows that are there.
    EXPECT_LE(m.results->count(), 8000);
    EXPECT_EQ(m.label(), "&Results of search: " + QString::number(m.results->count()));

    // A whole search shows every result, and the window answers while it runs.
    m.search(m.path("big"), "*.html", true);
    // Finding all 8000 also shows that the stopped search left nothing behind that hinders or
    // shortens the next one.
    EXPECT_EQ(m.results->count(), 8000);

    // The inputs are still those of the last search, so a click is enough to start it again.
    m.button("searchButton")->click();
    ASSERT_TRUE(m.dialog->isSearching());
    // Close is pressed with the search running. One round of events must be enough for the dialog
    // to go, without waiting for the search to end.
    m.button("closeButton")->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(shownDialog<OpenManyDialog>(&m.w), nullptr) << "closed at once";
}

TEST(OpenManyDialog, OpensTheSelectedResults) {
    OpenMany m;
    m.file("a.txt");
    m.file("b.txt");
    m.file("c.txt");
    m.show();
    m.search(m.path(), "*.txt", false);
    ASSERT_EQ(m.results->count(), 3);
    EXPECT_EQ(m.button("openButton")->text(), "&Open File");
    // The search has already selected row 0, so adding row 1 makes two and turns the caption into
    // its plural.
    m.results->item(1)->setSelected(true);
    // The selection was changed by code and not by a key or a click, so the test asks for the
    // refresh itself before it reads the captions.
    m.dialog->updateControls();
    EXPECT_EQ(m.button("openButton")->text(), "&Open Files");
    EXPECT_EQ(m.button("selectAllButton")->text(), "Select &All");
    EXPECT_EQ(m.status(), "2 items selected");
    // The button is a switch: with all three rows selected it offers to deselect, and the next
    // click clears the selection, which disables Open.
    m.button("selectAllButton")->click();
    EXPECT_EQ(m.button("selectAllButton")->text(), "Deselect &All");
    m.button("selectAllButton")->click();
    EXPECT_FALSE(m.button("openButton")->isEnabled());
    // Rows 0 and 2 leave a gap, which shows that only selected rows are opened, and in list order.
    m.results->item(0)->setSelected(true);
    m.results->item(2)->setSelected(true);
    // The texts are copied now because opening closes the dialog, and its rows must not be read
    // after that.
    const QString first = m.results->item(0)->text();
    const QString last = m.results->item(2)->text();
    m.dialog->updateControls();
    m.button("openButton")->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(shownDialog<OpenManyDialog>(&m.w), nullptr);
    ASSERT_EQ(m.ws.documents().count(), 2);
    EXPECT_EQ(m.ws.document(1)->name(), first);
    EXPECT_EQ(m.ws.document(2)->name(), last);
    // The file opened last stands first in the recent list, so the list begins with the lower of
    // the two rows.
    EXPECT_TRUE(m.ws.state().settings[recent_filelist].startsWith(last + ";"));

    // A double click opens the selection too.
    m.file("d.txt");
    m.show();
    m.search(m.path(), "d.txt", false);
    // visualItemRect gives viewport coordinates, so the mouse events below go to the viewport and
    // not to the list widget itself.
    const QRect item = m.results->visualItemRect(m.results->item(0));
    QTest::mouseClick(m.results->viewport(), Qt::LeftButton, {}, item.center());
    QTest::mouseDClick(m.results->viewport(), Qt::LeftButton, {}, item.center());
    QCoreApplication::processEvents();
    ASSERT_EQ(m.ws.documents().count(), 3);
    // The first two documents are still open in slots 1 and 2, so this one gets slot 3.
    EXPECT_EQ(m.ws.document(3)->name(), m.path("d.txt"));
}

TEST(OpenManyDialog, KeysActOnTheListOrOnTheFocusedBox) {
    OpenMany m;
    m.file("a.txt");
    m.file("b.txt");
    m.show();
    QApplication::setActiveWindow(m.dialog);
    m.search(m.path(), "*.txt", false);
    m.results->setFocus();
    QTest::keyClick(m.results, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(m.results->selectedItems().size(), 2);
    // Built before the cut, because Ctrl+X removes the rows whose texts it copies. The clipboard
    // holds one path per line, parted by CR LF with none at the end.
    const QString both = m.results->item(0)->text() + "\r\n" + m.results->item(1)->text();
    QTest::keyClick(m.results, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(m.results->count(), 0);
    EXPECT_EQ(QApplication::clipboard()->text(), both);

    // The cut took rows out of the list only; the files are still on disk, so the same search
    // finds them again and selects the first.
    m.search(m.path(), "*.txt", false);
    m.patterns->setFocus();
    m.patterns->setText("*.txt;*.htm");
    QTest::keyClick(m.patterns, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(m.patterns->selectedText(), "*.txt;*.htm");
    EXPECT_EQ(m.results->selectedItems().size(), 1) << "the list's selection is untouched";
    // Selects the five characters "*.txt". Cutting them leaves the separator and the second
    // pattern, and the rows in the list are not touched.
    m.patterns->setSelection(0, 5);
    QTest::keyClick(m.patterns, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "*.txt");
    EXPECT_EQ(m.patterns->text(), ";*.htm");
    QTest::keyClick(m.patterns, Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(m.results->selectedItems().size(), 1) << "Ctrl+Shift+A inverts the list";
    // One of two rows is selected both before and after the inversion, so the count alone proves
    // nothing; row 0 being off shows that the selection moved.
    EXPECT_FALSE(m.results->item(0)->isSelected());
}

// The keys that move the selection refresh the buttons, their captions and the status line as
// a click does; a search that fills the list keeps its messages until it ends.
TEST(OpenManyDialog, KeyboardNavigationRefreshesTheButtons) {
    // Each row starts from a new search of four files with row 0 selected. "Down, Shift+Down,
    // Shift+Down" moves to row 1 and extends to row 3: three rows, so the button still says
    // Select. "Shift+End" covers rows 0 to 3, all four, and the caption changes to Deselect. With
    // no keys the status stays "Ready", the search's own last message, although one row is
    // selected.
    const struct {
        const char* keys;
        bool open;
        const char* openCaption;
        const char* selectAll;
        const char* status;
    } cases[] = {
        {"", true, "&Open File", "Select &All", "Ready"},
        {"Down", true, "&Open File", "Select &All", "1 item selected"},
        {"Shift+Down", true, "&Open Files", "Select &All", "2 items selected"},
        {"Down, Shift+Down, Shift+Down", true, "&Open Files", "Select &All", "3 items selected"},
        {"End", true, "&Open File", "Select &All", "1 item selected"},
        {"Shift+End", true, "&Open Files", "Deselect &All", "4 items selected"},
        {"Shift+End, Home", true, "&Open File", "Select &All", "1 item selected"},
        {"Ctrl+A", true, "&Open Files", "Deselect &All", "4 items selected"},
        {"Ctrl+A, Ctrl+A", false, "&Open File", "Select &All", "Ready"},
    };
    OpenMany m;
    for (const char* name : {"a.txt", "b.txt", "c.txt", "d.txt"})
        m.file(name);
    m.show();
    QApplication::setActiveWindow(m.dialog);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        // Searching again for every case resets the selection and the current row, so no case
        // depends on the one before.
        m.search(m.path(), "*.txt", false);
        ASSERT_EQ(m.results->count(), 4);
        Press(m.results, c.keys);
        EXPECT_EQ(m.button("openButton")->isEnabled(), c.open);
        EXPECT_EQ(m.button("openButton")->text(), c.openCaption);
        EXPECT_TRUE(m.button("selectAllButton")->isEnabled());
        EXPECT_EQ(m.button("selectAllButton")->text(), c.selectAll);
        EXPECT_EQ(m.status(), c.status);
        EXPECT_EQ(m.label(), "&Results of search: 4");
    }

    // Adds 400 folders of 10 files. The 4000 rows are meant to arrive over many rounds of events,
    // so that the status line can be read in between.
    for (int f = 0; f < 400; ++f)
        for (int i = 0; i < 10; ++i)
            m.file(QString("big/f%1/%2.html").arg(f).arg(i));
    m.folder->setEditText(m.path("big"));
    m.subfolders->setChecked(true);
    m.patterns->setText("*.html");
    m.button("searchButton")->click();
    // What the status line says while rows come in.
    QStringList meanwhile;
    while (m.dialog->isSearching()) {
        // Sleeps until an event comes, so the loop does not spin while the search works.
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        // The search may have ended within the events just handled, so it is asked again;
        // otherwise the final "Ready" would be taken for a message from the middle.
        if (m.dialog->isSearching() && m.results->count() > 0) meanwhile << m.status();
    }
    for (const QString& status : meanwhile)
        EXPECT_EQ(status, QString("Searching folders...")) << "the rows found refresh nothing";
    ASSERT_TRUE(WaitFor([&] { return !m.dialog->isSearching(); }));
    // Lets a refresh that is still queued run first, so that it would show up here if it replaced
    // the search's final message.
    QCoreApplication::processEvents();
    EXPECT_EQ(m.status(), "Ready");
    EXPECT_EQ(m.button("selectAllButton")->text(), "Select &All");
    Press(m.results, "Shift+End");
    // Row 0 is selected after the search, so Shift+End extends from there over all 4000 rows.
    EXPECT_EQ(m.status(), "4000 items selected");
    EXPECT_EQ(m.button("selectAllButton")->text(), "Deselect &All");
}

TEST(OpenManyDialog, BrowseTakesTheChosenFolder) {
    OpenMany m;
    m.file("sub/x.txt");
    m.show();
    // The picker's answer is queued before the click that asks for it. A folder stands for a
    // choice and nullopt for Cancel.
    m.ws.prompts.folders.push_back(m.path("sub"));
    m.button("browseButton")->click();
    EXPECT_EQ(m.folder->currentText(), m.path("sub"));
    EXPECT_TRUE(m.button("searchButton")->isEnabled());
    m.ws.prompts.folders.push_back(std::nullopt);
    m.button("browseButton")->click();
    EXPECT_EQ(m.folder->currentText(), m.path("sub")) << "a cancelled picker changes nothing";
    // Two calls show that the cancelled picker really was asked, so the unchanged folder is not
    // due to a click that did nothing.
    ASSERT_EQ(m.ws.prompts.calls.size(), 2u);
    EXPECT_EQ(m.ws.prompts.calls[0].text, "Select the folder you would like to search:");
}

TEST(OpenManyDialog, KeepsItsPlacement) {
    OpenMany m;
    SettingsTable& s = m.ws.state().settings.rawTable();
    s.incomplete = false;
    // Positions and sizes are stored in twips, while the window is measured in pixels, so each
    // value is converted before it is compared.
    s[multiopen_left] = "900";
    s[multiopen_top] = "600";
    s[multiopen_width] = "9000";
    s[multiopen_height] = "6000";
    s[multiopen_state] = "0";
    m.show();
    EXPECT_EQ(m.dialog->frameGeometry(), QRect(Twips::toPixels(900), Twips::toPixels(600),
                                               Twips::toPixels(9000), Twips::toPixels(6000)));
    // The list fills the room between the frame and the separator; the buttons stand right.
    const QRect list = m.results->geometry();
    // QRect::right() is x + width - 1, the last pixel inside, hence the -1 on the dialog's side
    // too. The button keeps 120 twips from the right edge.
    EXPECT_EQ(m.button("closeButton")->geometry().right(),
              m.dialog->width() - 1 - Twips::toPixels(120));
    EXPECT_LT(list.right(), m.button("openButton")->x());
    EXPECT_EQ(list.top(), m.button("openButton")->y());
    EXPECT_LT(list.bottom(), m.dialog->findChild<QFrame*>("separator")->y());
    m.dialog->resize(m.dialog->width() + 45, m.dialog->height());
    // A resize is stored at once, at 15 twips a pixel: 45 pixels more add 675, so 9000 becomes
    // 9675.
    EXPECT_EQ(s[multiopen_width], QString::number(9000 + 45 * 15));
    m.button("closeButton")->click();
    EXPECT_EQ(s[multiopen_state], "0");
}

// A settings file that lacked the folder history gets the folder box's text at exit.
TEST(OpenManyDialog, AnIncompleteSettingsFileTakesTheFolderBoxText) {
    OpenMany m;
    m.show();
    // No search is run, so the history gets no entry of its own and the typed text is all there is
    // to store.
    m.folder->setEditText(m.path());
    m.dialog->close();
    ASSERT_TRUE(m.ws.exit());
    const QString stored = QString::fromUtf8(m.ws.readFile("inkwright.ini"));
    // The line breaks on both sides make this match a whole line. The text is stored as it stands,
    // without the leading semicolon that a search puts before the folders.
    EXPECT_TRUE(stored.contains("\r\nmultiopen_sourcepath=" + m.path() + "\r\n"))
        << stored.toStdString();
}

// Ctrl+Shift+A reaches the list from any control; Ctrl+A from a control that is no text box
// leaves the list alone.
TEST(OpenManyDialog, CtrlShiftAInvertsTheListFromTheCheckBox) {
    OpenMany m;
    m.file("a.txt");
    m.file("b.txt");
    m.show();
    QApplication::setActiveWindow(m.dialog);
    m.search(m.path(), "*.txt", false);
    // Sets a known start with only row 0 selected, so that inverting must give exactly row 1.
    m.results->clearSelection();
    m.results->item(0)->setSelected(true);
    m.subfolders->setFocus();
    QTest::keyClick(m.subfolders, Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_FALSE(m.results->item(0)->isSelected());
    EXPECT_TRUE(m.results->item(1)->isSelected());
    QTest::keyClick(m.subfolders, Qt::Key_A, Qt::ControlModifier);
    // Had Ctrl+A reached the list from the check box, both rows would be selected.
    EXPECT_EQ(m.results->selectedItems().size(), 1) << "Ctrl+A acts on the list only there";
}
