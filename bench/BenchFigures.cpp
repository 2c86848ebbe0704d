// The figures: each runs Inkwright's own path or the bare toolkit baseline on the same data.
#include "BenchSupport.h"

#include "app/CommandTable.h"
#include "app/ShownDialog.h"
#include "dialogs/DialogCommands.h"
#include "dialogs/OpenManyDialog.h"
#include "documents/Document.h"
#include "filecommands/FileCommands.h"
#include "filecommands/LineEndingCommands.h"
#include "find/FindPanel.h"
#include "find/FindReplace.h"
#include "mainwindow/MainWindow.h"
#include "pagecheck/CheckResults.h"
#include "pagecheck/PageCheckCommands.h"
#include "platform/DocumentBox.h"
#include "platform/FileSystem.h"
#include "recovery/RecoveryJournal.h"
#include "support/ScriptedPrompts.h"
#include "windows/DocumentWindow.h"

#include "platform/QsciHeaders.h"
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProcess>
#include <QPushButton>
#include <QSaveFile>
#include <QStatusBar>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QToolBar>
#include <ctime>
#include <memory>

namespace {

// Inkwright's main window after its start-up sequence, in a program folder of its own.
struct Editor {
    QTemporaryDir folder;
    ScriptedPrompts prompts;
    std::unique_ptr<MainWindow> window;
    // The figures about many documents run with the files sidebar shown, which lists them all.
    // The recovery journal goes to the program folder too, never to the user's state folder.
    explicit Editor(bool sidebar = false)
        : window((qputenv("XDG_STATE_HOME", QFile::encodeName(folder.filePath("state"))),
                  std::make_unique<MainWindow>(folder.path(), prompts))) {
        window->start({});
        if (sidebar) window->commands().action(QStringLiteral("mnuViewSidebarFiles"))->trigger();
        Bench::settle();
    }
};

// A plain main window with a document area, toolbar and status bar.
struct BareFrame {
    QMainWindow window;
    QMdiArea* area = new QMdiArea;
    BareFrame() {
        window.setCentralWidget(area);
        // The same nine buttons with the style's pictures as Inkwright's toolbar.
        QToolBar* toolbar = window.addToolBar(QStringLiteral("Toolbar"));
        for (QStyle::StandardPixmap icon :
             {QStyle::SP_FileIcon, QStyle::SP_DialogOpenButton, QStyle::SP_DialogSaveButton,
              QStyle::SP_DriveHDIcon, QStyle::SP_DialogDiscardButton,
              QStyle::SP_FileDialogDetailedView, QStyle::SP_DialogApplyButton, QStyle::SP_TrashIcon,
              QStyle::SP_FileDialogContentsView})
            toolbar->addAction(window.style()->standardIcon(icon), QStringLiteral("Button"));
        window.statusBar()->showMessage(QStringLiteral("Ready"));
        window.resize(800, 600);
        window.show();
    }
    void open(const QString& path) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) return;
        auto* box = new QsciScintilla;
        box->setText(QString::fromUtf8(f.readAll()));
        area->addSubWindow(box)->showMaximized();
    }
};

template <typename F> Measurement Measure(F&& work) {
    Bench::settle();
    const qint64 rss = Bench::residentKb();
    const double start = Bench::nowMs();
    work();
    Bench::settle();
    return {Bench::nowMs() - start, Bench::residentKb() - rss};
}

// The file open in a window that a 1 KB document fills, so both sides of a typing figure paint
// the same amount of text and what differs is only the document's size; its box has the focus.
TextBox* OpenForTyping(Editor& editor, const QString& path) {
    editor.window->resize(640, 260);
    FileCommands::openFiles(*editor.window, QStringList{path});
    Bench::settle();
    TextBox* box = editor.window->activeTextBox();
    if (box) box->setFocus();
    return box;
}

// Milliseconds per press of the key, each handled before the next.
Measurement PerKey(TextBox& box, Qt::Key key, int keys) {
    Measurement m = Measure([&] {
        for (int i = 0; i < keys; ++i) {
            QTest::keyClick(box.widget(), key);
            QCoreApplication::processEvents();
        }
    });
    m.ms /= keys;
    return m;
}

Measurement OpenMany(const QString& side, const QStringList& paths) {
    if (side == "bare") {
        BareFrame frame;
        return Measure([&] {
            for (const QString& p : paths)
                frame.open(p);
        });
    }
    Editor editor(true);
    return Measure([&] { FileCommands::openFiles(*editor.window, paths); });
}

// Milliseconds per Ctrl+Tab through the documents, with the given number open.
Measurement SwitchDocuments(const QStringList& paths) {
    Editor editor(true);
    editor.window->resize(800, 600);
    FileCommands::openFiles(*editor.window, paths);
    Bench::settle();
    constexpr int kKeys = 200;
    Measurement m = Measure([&] {
        for (int i = 0; i < kKeys; ++i) {
            TextBox* box = editor.window->activeTextBox();
            if (!box || !box->widget()) return;
            QTest::keyClick(box->widget(), Qt::Key_Tab, Qt::ControlModifier);
            QCoreApplication::processEvents();
        }
    });
    m.ms /= kKeys;
    return m;
}

// Close All of the saved documents; the baseline is opening them.
Measurement CloseAll(const QString& side, const QStringList& paths) {
    if (side == "bare") return OpenMany("inkwright", paths);
    Editor editor(true);
    FileCommands::openFiles(*editor.window, paths);
    return Measure([&] { FileCommands::closeAll(*editor.window); });
}

// What the typing aids figure types, over and over: a tag that closes itself, lists of
// elements, attributes and the document's words; "|" is End, past the end tag.
constexpr char kMarkupTyped[] = "<b class=\"x\">lorem ipsum dolor| ";

// Milliseconds per typed character through the whole key path; with the aids, View > Close
// Tags Automatically and Complete While Typing are on and the keys type kMarkupTyped. With
// journalled, the typing starts as the recovery journal starts writing the changed document,
// as it does two seconds after a change, so the keys come while the journal copies and
// writes it.
Measurement Keystrokes(const QString& path, int keys = 1000, bool atEnd = false,
                       bool coloured = false, bool aids = false, bool journalled = false) {
    Editor editor;
    // Colouring on whatever the first-run default is.
    if (coloured) editor.window->state().settings.set(syntax_colouring, QStringLiteral("True"));
    if (aids) {
        for (const char* id : {"mnuViewCloseTags", "mnuViewCompleteWhileTyping"})
            editor.window->commands().action(QLatin1String(id))->setChecked(true);
    }
    TextBox* box = OpenForTyping(editor, path);
    if (!box) return {};
    box->setSelStart(atEnd ? box->length() : box->length() / 2);
    Document* document = editor.window->documents().active();
    RecoveryJournal* journal = editor.window->journal();
    if (journalled) {
        if (!document || !journal) qFatal("no journal");
        QTest::keyClick(box->widget(), Qt::Key_A);
        Bench::settle();
    }
    Measurement m = Measure([&] {
        if (journalled) journal->journalNow(document);
        for (int i = 0; i < keys; ++i) {
            const char typed = kMarkupTyped[i % (sizeof kMarkupTyped - 1)];
            if (aids && typed == '|')
                QTest::keyClick(box->widget(), Qt::Key_End);
            else if (aids)
                QTest::keyClick(box->widget(), typed);
            else
                QTest::keyClick(box->widget(), Qt::Key_A);
            QCoreApplication::processEvents();
        }
    });
    // The entry reaches the disk on the journal's thread, maybe after the last key.
    if (journalled && (!journal->flush() || journal->store().entries().size() != 1))
        qFatal("nothing was journalled");
    m.ms /= keys;
    return m;
}

// Milliseconds per character typed just before an end tag whose start tag the page lacks, in a
// coloured page of the given size: the caret stays at the tag, whose partner is never found.
Measurement KeystrokesBeforeUnmatchedEndTag(const QString& path, qint64 bytes) {
    if (!QFile::exists(path)) {
        QFile f(path);
        if (f.open(QIODevice::WriteOnly)) f.write(Bench::htmlText(bytes, 0) + "\r\n</section>\r\n");
    }
    Editor editor;
    editor.window->state().settings.set(syntax_colouring, QStringLiteral("True"));
    TextBox* box = OpenForTyping(editor, path);
    if (!box) return {};
    box->setSelStart(box->length() - int(sizeof "</section>\r\n" - 1));
    return PerKey(*box, Qt::Key_A, 1000);
}

// The longest time the UI thread is held up while a changed 50 MB document, typed into in its
// middle, is journalled: the journalling call itself, then every turn of the event loop until
// the entry is written. The bare side is one frame of 16 ms.
Measurement JournalStall(const QString& side, const QString& path) {
    if (side == "bare") return {16.0, 0};
    Editor editor;
    FileCommands::openFiles(*editor.window, QStringList{path});
    Bench::settle();
    Document* document = editor.window->documents().active();
    RecoveryJournal* journal = editor.window->journal();
    if (!document || !journal) return {};
    double longest = 0;
    for (int i = 0; i < 5; ++i) {
        TextBox* box = document->textBox();
        box->setSelStart(box->length() / 2 + i);
        box->setSelText(QStringLiteral("a"));
        Bench::settle();
        double start = Bench::nowMs();
        journal->journalNow(document);
        longest = std::max(longest, Bench::nowMs() - start);
        while (!journal->isIdle()) {
            start = Bench::nowMs();
            QCoreApplication::processEvents();
            longest = std::max(longest, Bench::nowMs() - start);
        }
    }
    if (journal->store().entries().size() != 1) qFatal("the document was not journalled");
    return {longest, 0};
}

// Peak memory of opening one file and then, changed, journalling it (or, without journalled,
// of opening it alone, to idle); the bare side is the file's own size, so the ratio says how
// many times its size the program needed at most.
Measurement OpenPeak(const QString& side, const QString& path, bool journalled = true) {
    if (side == "bare") return {0, QFileInfo(path).size() / 1024};
    Editor editor;
    Bench::settle();
    const qint64 before = Bench::residentKb();
    Bench::resetPeak();
    const double start = Bench::nowMs();
    FileCommands::openFiles(*editor.window, QStringList{path});
    Bench::settle();
    const double opened = Bench::nowMs() - start;
    if (!journalled) return {opened, Bench::peakResidentKb() - before};
    Document* document = editor.window->documents().active();
    RecoveryJournal* journal = editor.window->journal();
    if (!document || !journal) qFatal("nothing opened");
    TextBox* box = document->textBox();
    box->setSelStart(box->length() / 2);
    box->setSelText(QStringLiteral("a"));
    journal->journalNow(document);
    while (!journal->isIdle())
        QCoreApplication::processEvents();
    if (journal->store().entries().size() != 1) qFatal("the document was not journalled");
    return {opened, Bench::peakResidentKb() - before};
}

// Peak memory of saving a changed 100 MB document as UTF-16 LE, above what the program held
// before the save; the bare side is the file's own size, so the ratio says how many times its
// size the save needed on top of the open document.
Measurement SavePeakUtf16(const QString& side, const QString& folder) {
    constexpr qint64 kSize = 100 * 1024 * 1024;
    if (side == "bare") return {0, kSize / 1024};
    // Made again each run: the save rewrites it as UTF-16.
    QFile::remove(QDir(folder).filePath(QStringLiteral("page0000.html")));
    const QString path = Bench::writeFiles(folder, 1, kSize)[0];
    // Older than a clock tick when read, so that the check for changes before the save need
    // not read it again: the figure is the save's own.
    QThread::msleep(1100);
    Editor editor;
    FileCommands::openFiles(*editor.window, QStringList{path});
    Bench::settle();
    Document* document = editor.window->documents().active();
    if (!document) qFatal("nothing opened");
    document->setEncoding(TextEncoding::Utf16Le);
    TextBox* box = document->textBox();
    box->setSelStart(box->length() / 2);
    box->setSelText(QStringLiteral("a"));
    Bench::settle();
    const qint64 before = Bench::residentKb();
    Bench::resetPeak();
    const double start = Bench::nowMs();
    FileCommands::saveDocuments(*editor.window, {document});
    const double saved = Bench::nowMs() - start;
    if (!document->isSaved()) qFatal("the document was not saved");
    return {saved, Bench::peakResidentKb() - before};
}

// A file of one line of the given size, without a line break.
QString writeOneLine(const QString& folder, qint64 bytes) {
    QDir().mkpath(folder);
    const QString path = folder + QStringLiteral("/line.html");
    if (QFileInfo(path).size() == bytes) return path;
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return path;
    const QByteArray chunk = QByteArray("<span class=\"w\">word</span> ").repeated(4096);
    for (qint64 left = bytes; left > 0; left -= chunk.size())
        f.write(chunk.constData(), qMin<qint64>(left, chunk.size()));
    return path;
}

// A file of the given size in lines of lineBytes bytes with LF ends.
QString writeLines(const QString& folder, qint64 bytes, int lineBytes) {
    QDir().mkpath(folder);
    const QString path = folder + QStringLiteral("/lines.html");
    if (QFileInfo(path).size() == bytes) return path;
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return path;
    QByteArray line = QByteArray("<span class=\"w\">word</span> ").repeated(lineBytes / 28 + 1);
    line.truncate(lineBytes - 1);
    line += '\n';
    const QByteArray chunk = line.repeated(4096);
    for (qint64 left = bytes; left > 0; left -= chunk.size())
        f.write(chunk.constData(), qMin<qint64>(left, chunk.size()));
    return path;
}

// Opening a file into a shown window until the window has painted it and nothing is left to do.
Measurement OpenShown(const QString& path) {
    Editor editor;
    editor.window->resize(800, 600);
    editor.window->show();
    Bench::settle();
    return Measure([&] {
        FileCommands::openFiles(*editor.window, QStringList{path});
        Bench::settle();
        editor.window->repaint();
        if (TextBox* box = editor.window->activeTextBox())
            if (QWidget* widget = box->widget()) widget->repaint();
        Bench::settle();
    });
}

// CPU time of the whole process over five seconds in which nobody types, the caret blinking
// in the document's window.
Measurement IdleCpu(const QString& path) {
    Editor editor;
    editor.window->resize(800, 600);
    editor.window->show();
    FileCommands::openFiles(*editor.window, QStringList{path});
    QApplication::setActiveWindow(editor.window.get());
    TextBox* box = editor.window->activeTextBox();
    if (!box) return {};
    box->setFocus();
    // Past the work of opening: the lexer's first colouring and the first paints.
    QTest::qWait(1000);
    const auto cpuMs = [] {
        timespec t{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
        return double(t.tv_sec) * 1000.0 + double(t.tv_nsec) / 1e6;
    };
    const double start = cpuMs();
    QTest::qWait(5000);
    return {cpuMs() - start, 0};
}

// Milliseconds of Ctrl+End with word wrap on, until the end is shown.
Measurement WrappedEnd(const QString& path) {
    Editor editor;
    editor.window->state().settings.set(file_wordwrap, QStringLiteral("1"));
    editor.window->resize(800, 600);
    editor.window->show();
    FileCommands::openFiles(*editor.window, QStringList{path});
    Bench::settle();
    TextBox* box = editor.window->activeTextBox();
    if (!box || !box->widget()) return {};
    box->setFocus();
    return Measure([&] {
        QTest::keyClick(box->widget(), Qt::Key_End, Qt::ControlModifier);
        box->widget()->repaint();
    });
}

// A page of about the given size with an indented line in its middle; the caret's offset at
// that line's end comes back in caret.
QString writeIndentedPage(const QString& folder, qint64 bytes, int* caret) {
    QDir().mkpath(folder);
    const QByteArray half = Bench::htmlText(bytes / 2, 7);
    const QByteArray indented = "\r\n    \t<li>an indented line</li>";
    *caret = int(half.size() + indented.size());
    const QString path = QDir(folder).filePath(QStringLiteral("indented.html"));
    if (!QFile::exists(path)) {
        QFile f(path);
        if (f.open(QIODevice::WriteOnly)) f.write(half + indented + "\r\n" + half);
    }
    return path;
}

// Milliseconds per Enter at the end of an indented line, through the dispatcher.
Measurement EnterWithIndent(const QString& folder, qint64 bytes) {
    int caret = 0;
    const QString path = writeIndentedPage(folder, bytes, &caret);
    Editor editor;
    TextBox* box = OpenForTyping(editor, path);
    if (!box) return {};
    box->setSelStart(caret);
    return PerKey(*box, Qt::Key_Return, 500);
}

Measurement SaveAll(const QString& side, const QStringList& paths) {
    if (side == "bare") {
        QList<QByteArray> texts;
        for (const QString& p : paths) {
            QFile f(p);
            if (f.open(QIODevice::ReadOnly)) texts << "x" + f.readAll();
        }
        return Measure([&] {
            for (int i = 0; i < paths.size(); ++i) {
                QSaveFile out(paths[i]);
                if (out.open(QIODevice::WriteOnly)) {
                    out.write(texts[i]);
                    out.commit();
                }
            }
        });
    }
    Editor editor;
    FileCommands::openFiles(*editor.window, paths);
    for (Document* document : editor.window->documents().all()) {
        TextBox* box = document->textBox();
        box->setSelStart(0);
        box->setSelText(QStringLiteral("x"));
    }
    return Measure([&] { FileCommands::saveAllDocuments(*editor.window); });
}

// A 100 MB file with LF breaks, converted to CR LF: the editor's Line Endings command against
// sed over the same file.
Measurement ConvertLineEndings(const QString& side, const QString& folder) {
    QDir().mkpath(folder);
    const QString path = QDir(folder).filePath(QStringLiteral("unix.html"));
    if (!QFile::exists(path)) {
        QFile f(path);
        if (f.open(QIODevice::WriteOnly))
            f.write(Bench::htmlText(100 * 1024 * 1024, 0).replace("\r\n", "\n"));
    }
    if (side == "bare") {
        return Measure([&] {
            QProcess sed;
            sed.setStandardOutputFile(path + QStringLiteral(".crlf"));
            sed.start(QStringLiteral("sed"), {QStringLiteral("s/$/\r/"), path});
            sed.waitForFinished(-1);
        });
    }
    Editor editor;
    FileCommands::openFiles(*editor.window, QStringList{path});
    return Measure([&] { LineEndingCommands::convertLineEndings(*editor.window, 1); });
}

Measurement Startup(const QString& side) {
    if (side == "bare") {
        return Measure([] {
            BareFrame frame;
            Bench::settle();
        });
    }
    QTemporaryDir folder;
    ScriptedPrompts prompts;
    return Measure([&] {
        MainWindow window(folder.path(), prompts);
        window.start({});
        Bench::settle();
    });
}

// A start-up that finds the journal of an ended session holding every file changed and
// unsaved, recovers them all and has them open, against a start-up that opens the same files.
Measurement RecoverMany(const QString& side, const QStringList& paths) {
    QTemporaryDir folder;
    qputenv("XDG_STATE_HOME", QFile::encodeName(folder.filePath(QStringLiteral("state"))));
    ScriptedPrompts prompts;
    std::unique_ptr<MainWindow> window;
    if (side == "bare") {
        return Measure([&] {
            window = std::make_unique<MainWindow>(folder.path(), prompts);
            window->start(paths);
            Bench::settle();
        });
    }
    // What the ended session left: one entry a file, without a lock, as after a kill.
    const JournalStore store;
    if (!store.prepare()) qFatal("no journal folder");
    const FileSystem files;
    for (int i = 0; i < paths.size(); ++i) {
        const Result<BytesRead> read = files.readBytes(paths[i]);
        if (!read) qFatal("cannot read %s", qPrintable(paths[i]));
        JournalEntry entry;
        entry.name = paths[i];
        entry.boundToFile = true;
        entry.identity = read->identity;
        entry.changed = entry.lastAction = QDateTime::currentDateTimeUtc();
        entry.text = "<!-- changed -->" + read->bytes;
        QFile f(store.folder() + QStringLiteral("/1-ended-%1.entry").arg(i + 1));
        if (!f.open(QIODevice::WriteOnly) ||
            !f.write(entryHeader(entry) + entry.text + entryTrailer(entry)))
            qFatal("cannot write an entry");
    }
    prompts.modals.push_back([](QDialog& dialog) {
        dialog.findChild<QPushButton*>(QStringLiteral("recover"))->click();
    });
    const Measurement m = Measure([&] {
        window = std::make_unique<MainWindow>(folder.path(), prompts);
        window->start({});
        Bench::settle();
    });
    if (window->documents().count() != paths.size()) qFatal("not every document was recovered");
    return m;
}

// A command-line tool over the files: the baseline of the find figures.
Measurement RunTool(const QString& program, const QStringList& arguments) {
    return Measure([&] {
        QProcess tool;
        tool.setStandardOutputFile(QProcess::nullDevice());
        tool.start(program, arguments);
        tool.waitForFinished(-1);
    });
}

// The editor with the files open, the first active with its caret at the start and every
// other in the find set.
void OpenFindSet(Editor& editor, const QStringList& paths, const QString& find,
                 const QString& replace) {
    FileCommands::openFiles(*editor.window, paths);
    DocumentManager& documents = editor.window->documents();
    for (Document* d : documents.all())
        d->setInFindSet(d->slot() != 1);
    documents.bySlot(1)->activate();
    documents.bySlot(1)->textBox()->setSelStart(0);
    editor.window->findPanel()->setTexts(find, replace);
    Bench::settle();
}

// Replace All of a common word over 100 documents of 1 MB, against sed over copies.
Measurement ReplaceAll(const QString& side, const QDir& data) {
    const QStringList pristine = Bench::writeFiles(data.filePath("replace"), 100, 1024 * 1024);
    if (side == "bare") {
        QTemporaryDir copies(data.filePath("sed-XXXXXX"));
        QStringList arguments{"-i", "s/editor/EDITOR-X/gI"};
        for (const QString& p : pristine) {
            const QString copy = QDir(copies.path()).filePath(QFileInfo(p).fileName());
            QFile::copy(p, copy);
            arguments << copy;
        }
        return RunTool("sed", arguments);
    }
    Editor editor;
    OpenFindSet(editor, pristine, "editor", "EDITOR-X");
    return Measure(
        [&] { editor.window->findEngine().replaceAll(editor.window->findPanel()->request()); });
}

// Find Next whose only match is at the end of the last of 100 documents of 1 MB, against grep.
Measurement FindNextLast(const QString& side, const QDir& data) {
    const QStringList paths = Bench::writeFiles(data.filePath("findlast"), 100, 1024 * 1024);
    const QByteArray needle = "zyzzyva";
    QFile last(paths.back());
    if (last.open(QIODevice::ReadWrite) && !last.readAll().contains(needle)) {
        last.seek(last.size() - needle.size() - 2);
        last.write(needle);
    }
    last.close();
    if (side == "bare") return RunTool("grep", QStringList{"-i", "-m1", needle} + paths);
    Editor editor;
    OpenFindSet(editor, paths, needle, {});
    return Measure(
        [&] { editor.window->findEngine().findNext(editor.window->findPanel()->request()); });
}

// 100,000 files in 1,000 folders (100 folders of nine subfolders each), half of them pages.
QString writeTree(const QString& folder) {
    const QString done = QDir(folder).filePath(QStringLiteral("complete"));
    if (QFile::exists(done)) return folder;
    for (int top = 0; top < 100; ++top) {
        for (int sub = 0; sub < 10; ++sub) {
            const QString dir = sub == 0
                                    ? QStringLiteral("%1/d%2").arg(folder).arg(top)
                                    : QStringLiteral("%1/d%2/s%3").arg(folder).arg(top).arg(sub);
            QDir().mkpath(dir);
            for (int i = 0; i < 100; ++i) {
                QFile f(QStringLiteral("%1/page%2.%3").arg(dir).arg(i).arg(i % 2 ? "css" : "html"));
                if (f.open(QIODevice::WriteOnly)) f.write("<p>x</p>\n");
            }
        }
    }
    QFile(done).open(QIODevice::WriteOnly);
    return folder;
}

// Open Many's search for "*.html" with subfolders, until its results are in the list, against
// find over the same tree.
Measurement OpenManySearch(const QString& side, const QString& folder) {
    const QString tree = writeTree(folder);
    if (side == "bare") return RunTool("find", {tree, "-name", "*.html"});
    Editor editor;
    DialogCommands::showOpenMany(*editor.window);
    auto* dialog = shownDialog<OpenManyDialog>(editor.window.get());
    if (!dialog) return {};
    dialog->findChild<QComboBox*>(QStringLiteral("folderBox"))->setEditText(tree);
    dialog->findChild<QLineEdit*>(QStringLiteral("patternsBox"))->setText(QStringLiteral("*.html"));
    dialog->findChild<QCheckBox*>(QStringLiteral("subfoldersBox"))->setChecked(true);
    Bench::settle();
    auto* search = dialog->findChild<QPushButton*>(QStringLiteral("searchButton"));
    Measurement m = Measure([&] {
        search->click();
        while (dialog->isSearching())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    });
    if (dialog->list()->count() != 50000)
        qFatal("Open Many found %d pages", dialog->list()->count());
    return m;
}

// Check Page on a 1 MB page until its results fill the panel, against Tidy's own command line
// on the same file; stall: the longest the UI thread went without handling its events
// meanwhile, against a frame of 16 ms. The page's links all name a missing file, so the panel
// gets thousands of rows.
Measurement CheckPage(const QString& side, const QString& path, bool stall) {
    if (side == "bare") {
        if (stall) return {16.0, 0};
        return Measure([&] {
            QProcess tidy;
            tidy.setStandardOutputFile(QProcess::nullDevice());
            tidy.setStandardErrorFile(QProcess::nullDevice());
            tidy.start("tidy", {"-q", "-e", path});
            if (!tidy.waitForFinished(-1) || tidy.exitStatus() != QProcess::NormalExit)
                qFatal("tidy did not run");
        });
    }
    Editor editor;
    editor.window->resize(1000, 800);
    FileCommands::openFiles(*editor.window, QStringList{path});
    Bench::settle();
    PageCheckCommands& check = editor.window->pageCheck();
    QAction* command = editor.window->commands().action(QStringLiteral("mnuFileCheckPage"));
    double longest = 0;
    Measurement m = Measure([&] {
        QTimer tick; // wakes the loop, so a wait shows as a gap only when the thread is busy
        tick.start(1);
        double last = Bench::nowMs();
        command->trigger();
        while (check.isChecking()) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            const double now = Bench::nowMs();
            longest = std::max(longest, now - last);
            last = now;
        }
    });
    if (check.results().count() == 0) qFatal("the check found nothing");
    return stall ? Measurement{longest, 0} : m;
}

} // namespace

Measurement RunFigure(const QString& figure, const QString& side, const QString& folder) {
    const QDir data(folder);
    if (figure == "open_1000_files")
        return OpenMany(side, Bench::writeFiles(data.filePath("many"), 1000, 10 * 1024));
    if (figure == "open_scaling") {
        // Twice the files against the thousand: Inkwright on both sides.
        const bool big = side != "bare";
        return OpenMany("inkwright", Bench::writeFiles(data.filePath(big ? "many2000" : "many"),
                                                       big ? 2000 : 1000, 10 * 1024));
    }
    if (figure == "open_10000_files") {
        // Ten times the files against ten times the thousand: Inkwright on both sides.
        if (side == "bare") {
            Measurement m =
                OpenMany("inkwright", Bench::writeFiles(data.filePath("many"), 1000, 10 * 1024));
            return {m.ms * 10, m.rssKb * 10};
        }
        return OpenMany("inkwright",
                        Bench::writeFiles(data.filePath("many10000"), 10000, 10 * 1024));
    }
    if (figure == "open_10000_files_rss") {
        // The whole program's resident memory with them open, against 300 MB.
        if (side == "bare") return {0, 300 * 1024};
        Editor editor(true);
        FileCommands::openFiles(*editor.window,
                                Bench::writeFiles(data.filePath("many10000"), 10000, 10 * 1024));
        Bench::settle();
        return {0, Bench::residentKb()};
    }
    if (figure == "activate_next_of_1000") {
        const bool big = side != "bare";
        return SwitchDocuments(
            Bench::writeFiles(data.filePath(big ? "many" : "two"), big ? 1000 : 2, 10 * 1024));
    }
    if (figure == "close_all_1000")
        return CloseAll(side, Bench::writeFiles(data.filePath("many"), 1000, 10 * 1024));
    if (figure == "open_100mb")
        return OpenMany(side, Bench::writeFiles(data.filePath("huge"), 1, 100 * 1024 * 1024));
    if (figure == "keystroke_50mb") {
        const bool big = side != "bare";
        return Keystrokes(Bench::writeFiles(data.filePath(big ? "key50mb" : "key1kb"), 1,
                                            big ? 50 * 1024 * 1024 : 1024)[0],
                          1000, false, false, false, big);
    }
    if (figure == "keystroke_50mb_html_coloured") {
        // Typing at the end of the page, which a lexer that coloured everything before what is
        // shown would first have to lex whole.
        const bool big = side != "bare";
        return Keystrokes(Bench::writeFiles(data.filePath(big ? "key50mb" : "key1kb"), 1,
                                            big ? 50 * 1024 * 1024 : 1024)[0],
                          1000, true, true, false, big);
    }
    if (figure == "keystroke_50mb_html_typing_aids") {
        // The same with the tag closing and completion on, typing markup.
        const bool big = side != "bare";
        return Keystrokes(Bench::writeFiles(data.filePath(big ? "key50mb" : "key1kb"), 1,
                                            big ? 50 * 1024 * 1024 : 1024)[0],
                          1000, true, true, true);
    }
    if (figure == "keystroke_50mb_unmatched_end_tag") {
        const bool big = side != "bare";
        return KeystrokesBeforeUnmatchedEndTag(
            data.filePath(big ? "unmatched50mb.html" : "unmatched1kb.html"),
            big ? 50 * 1024 * 1024 : 1024);
    }
    if (figure == "journal_50mb_stall")
        return JournalStall(side,
                            Bench::writeFiles(data.filePath("key50mb"), 1, 50 * 1024 * 1024)[0]);
    if (figure == "enter_with_indent_50mb") {
        const bool big = side != "bare";
        return EnterWithIndent(data.filePath(big ? "enter50mb" : "enter1kb"),
                               big ? 50 * 1024 * 1024 : 1024);
    }
    if (figure == "save_all_100") {
        // Each side saves its own copy, so one side's writes never warm the other's files.
        return SaveAll(side, Bench::writeFiles(data.filePath("save-" + side), 100, 1024 * 1024));
    }
    if (figure == "startup") return Startup(side);
    if (figure == "recover_1000_documents")
        return RecoverMany(side, Bench::writeFiles(data.filePath("many"), 1000, 10 * 1024));
    if (figure == "replace_all_100") return ReplaceAll(side, data);
    if (figure == "find_next_last_of_100") return FindNextLast(side, data);
    if (figure == "convert_eol_100mb") return ConvertLineEndings(side, data.filePath("eol"));
    if (figure == "open_100mb_peak")
        return OpenPeak(side, Bench::writeFiles(data.filePath("huge"), 1, 100 * 1024 * 1024)[0],
                        false);
    if (figure == "save_100mb_utf16_peak") return SavePeakUtf16(side, data.filePath("saveutf16"));
    if (figure == "open_1gb_peak")
        return OpenPeak(side,
                        Bench::writeFiles(data.filePath("gigabyte"), 1, 1024 * 1024 * 1024)[0]);
    if (figure == "open_many_search_100k") return OpenManySearch(side, data.filePath("tree100k"));
    if (figure == "check_page_1mb" || figure == "check_page_1mb_ui_stall")
        return CheckPage(side, Bench::writeFiles(data.filePath("check1mb"), 1, 1024 * 1024)[0],
                         figure.endsWith("stall"));
    if (figure == "open_20mb_line") {
        return OpenShown(side != "bare"
                             ? writeOneLine(data.filePath("line20mb"), 20 * 1024 * 1024)
                             : writeLines(data.filePath("lines20mb"), 20 * 1024 * 1024, 80));
    }
    if (figure == "idle_cpu_20mb_line") {
        return IdleCpu(side != "bare" ? writeOneLine(data.filePath("line20mb"), 20 * 1024 * 1024)
                                      : Bench::writeFiles(data.filePath("key1kb"), 1, 1024)[0]);
    }
    if (figure == "wrapped_end_20mb_line") {
        return WrappedEnd(side != "bare" ? writeOneLine(data.filePath("line20mb"), 20 * 1024 * 1024)
                                         : Bench::writeFiles(data.filePath("key1kb"), 1, 1024)[0]);
    }
    if (figure == "keystroke_20mb_line") {
        const bool big = side != "bare";
        const QString path = big ? writeOneLine(data.filePath("line20mb"), 20 * 1024 * 1024)
                                 : Bench::writeFiles(data.filePath("key1kb"), 1, 1024)[0];
        // Keys in the middle of the line and at its end, on both sides alike; the first key
        // in the middle moves the buffer's gap there once.
        const Measurement middle = Keystrokes(path, 200, false);
        const Measurement end = Keystrokes(path, 200, true);
        return {(middle.ms + end.ms) / 2, std::max(middle.rssKb, end.rssKb)};
    }
    return {};
}
