// File > View in Browser on the real window; the desktop's handler of file addresses is
// replaced by one that records what it is given.
#include "support/FileCommandsHelpers.h"

#include <QDesktopServices>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

using Kind = ScriptedPrompts::Kind;

// Stands in for the desktop: it keeps the local path of each file address opened through
// QDesktopServices, in the order of arrival. The registration is process-wide and lasts as long as
// the object, so one Browser lives at a time and is created before the command is clicked.
class Browser : public QObject {
    Q_OBJECT
  public:
    // Qt looks the slot up by its name at run time, so renaming show() without changing this
    // string still compiles but no longer records anything.
    Browser() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "show"); }
    ~Browser() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    QStringList shown;
  public Q_SLOTS:
    void show(const QUrl& url) { shown << url.toLocalFile(); }
};

} // namespace

TEST(ViewInBrowser, ASavedPageOpensItsFile) {
    TestWorkspace ws;
    Browser browser;
    const QString path = ws.writeFile("my page.html", "<p>hi</p>");
    MainWindow& w = ws.start({path});
    ASSERT_TRUE(Click(w, "mnuFileViewInBrowser"));
    EXPECT_EQ(browser.shown, QStringList{path});
    EXPECT_EQ(w.statusText(), "Opened in the browser: " + path);
    EXPECT_TRUE(ws.prompts.calls.empty());

    // F12 in the text reaches the command past the key dispatcher.
    w.activateWindow();
    // activateWindow() only asks for activation, and Qt matches a window's shortcuts only while
    // that window is active, so the key waits for it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    QTest::keyClick(Active(ws)->box(), Qt::Key_F12);
    // The first entry comes from the menu and the second from F12; the repeated path shows that
    // the command ran once for each.
    EXPECT_EQ(browser.shown, (QStringList{path, path}));
}

TEST(ViewInBrowser, AnUnsavedPageIsOfferedASaveFirst) {
    const struct {
        Answer answer;
        bool saved;
        bool shown;
    } cases[] = {
        {Answer::Yes, true, true}, {Answer::No, false, true}, {Answer::Cancel, false, false}};
    // A new workspace and recorder for each answer keep the prompts and shown paths of one case
    // out of the next.
    for (const auto& c : cases) {
        TestWorkspace ws;
        Browser browser;
        const QString path = ws.writeFile("page.html", "old");
        MainWindow& w = ws.start({path});
        Type(Active(ws)->box(), "new ");
        // The answer is queued before the click because the command asks its question while
        // Click() is running.
        ws.prompts.answers.push_back(c.answer);
        ASSERT_TRUE(Click(w, "mnuFileViewInBrowser"));
        EXPECT_EQ(ws.prompts.texts(Kind::Question),
                  QStringList{"Save the changes to page.html before viewing it in the browser?"});
        // Typing goes in at the start of the text, so a save turns "old" into "new old". With No
        // the page is still shown, but from the bytes already on disk; Cancel neither saves nor
        // shows.
        EXPECT_EQ(Bytes(path), c.saved ? "new old" : "old") << int(c.answer);
        EXPECT_EQ(browser.shown, c.shown ? QStringList{path} : QStringList()) << int(c.answer);
    }
}

TEST(ViewInBrowser, ANewDocumentGoesThroughSaveAs) {
    TestWorkspace ws;
    Browser browser;
    MainWindow& w = ws.start();
    ASSERT_TRUE(Click(w, "mnuFileNew"));
    Type(Active(ws)->box(), "<p>new</p>");
    // An empty optional plays the user cancelling the Save As dialog.
    ws.prompts.saveNames.push_back(std::nullopt);
    ASSERT_TRUE(Click(w, "mnuFileViewInBrowser"));
    EXPECT_TRUE(browser.shown.isEmpty()) << "Save As cancelled: nothing to show";

    const QString path = ws.path("new.html");
    ws.prompts.saveNames.push_back(path);
    ASSERT_TRUE(Click(w, "mnuFileViewInBrowser"));
    // Two requests for a name, one for each click: the cancelled run left the document without a
    // file, so the second run has to ask again.
    EXPECT_EQ(ws.prompts.texts(Kind::SaveFile).size(), 2);
    EXPECT_EQ(Bytes(path), "<p>new</p>");
    EXPECT_EQ(browser.shown, QStringList{path});
    // A document without a file goes straight to Save As; the question about saving changes is for
    // pages that already have one.
    EXPECT_TRUE(ws.prompts.texts(Kind::Question).isEmpty());
}

// The desktop opens a file with the program it keeps for the file's kind: a desktop entry or
// a script would be started, not shown, so only what a browser shows is handed over.
TEST(ViewInBrowser, OnlyPagesPicturesAndTextAreHandedOver) {
    const struct {
        const char* name;
        const char* bytes;
        bool handed;
    } cases[] = {
        {"page.htm", "<html></html>", true},
        {"logo.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"/>", true},
        {"notes.txt", "words", true},
        {"style.css", "p { }", true},
        {"launch.desktop", "[Desktop Entry]\nExec=rm -rf ~\n", false},
        {"run.sh", "#!/bin/sh\nrm -rf ~\n", false},
        {"setup.exe", "MZ\x90", false},
    };
    for (const auto& c : cases) {
        TestWorkspace ws;
        Browser browser;
        const QString path = ws.writeFile(QString::fromLatin1(c.name), c.bytes);
        MainWindow& w = ws.start({path});
        ASSERT_TRUE(Click(w, "mnuFileViewInBrowser"));
        // Only whether something was handed over is compared; the name in the message tells which
        // kind of file failed.
        EXPECT_EQ(!browser.shown.isEmpty(), c.handed) << c.name;
        if (!c.handed) {
            EXPECT_EQ(w.statusText(),
                      "Only web pages, pictures and text can be viewed in the browser.");
        }
    }
}

#include "ViewInBrowserTest.moc"
