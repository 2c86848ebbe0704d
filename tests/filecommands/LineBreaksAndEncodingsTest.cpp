// Each document's line-break style and encoding, from the bytes read to the bytes written, with
// the menus and status-bar panels that show and change them.
#include "filecommands/FileCommands.h"
#include "mainwindow/StatusPanel.h"
#include "support/FileCommandsHelpers.h"

#include <QHash>
#include <QMdiArea>
#include <QMenu>
#include <QStatusBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

DocumentBox* ActiveBox(TestWorkspace& ws) {
    return Active(ws)->box();
}

// Passes the document straight to saveDocuments, because the Save command is disabled while a
// document has no changes and could not be clicked for the untouched files below.
void SaveActive(TestWorkspace& ws) {
    FileCommands::saveDocuments(ws.window(), {Active(ws)});
}

QMenu* MenuOf(MainWindow& w, const char* id) {
    return w.commands().action(QLatin1String(id))->menu();
}

// The text of the checked item of a menu of radio items.
QString CheckedItem(MainWindow& w, const char* id) {
    // The text keeps its "&" mnemonic, so callers compare with "&Unix (LF)". An empty string means
    // that no item is checked.
    for (QAction* a : MenuOf(w, id)->actions())
        if (a->isChecked()) return a->text();
    return QString();
}

TEST(LineBreaksAndEncodings, UnchangedFilesComeBackByteForByte) {
    const struct {
        const char* picture;
        // Data with NUL bytes is built with an explicit length, since a plain literal would end at
        // the first NUL.
        QByteArray bytes;
        // A byte-order mark decides only if the rest is valid in that encoding. Five bytes are no
        // whole number of UTF-16 units, and D83D followed by 000A is half a surrogate pair, so
        // both files are read as Windows-1252, mark included.
        const char* encoding;
        // The first break in the text sets the style, whatever follows: "a\nb\r\nc\rd" is LF. A
        // text without any break is LF as well.
        const char* lineBreak;
    } cases[] = {
        {"LF", "a\nb\n", "UTF-8", "LF"},
        {"CR", "a\rb\r", "UTF-8", "CR"},
        {"CR LF", "a\r\nb\r\n", "UTF-8", "CR LF"},
        {"mixed, LF first", "a\nb\r\nc\rd", "UTF-8", "LF"},
        {"mixed, CR LF first", "a\r\nb\nc\r", "UTF-8", "CR LF"},
        {"no break", "abc", "UTF-8", "LF"},
        {"lone CR at the end", "abc\r", "UTF-8", "CR"},
        {"NUL bytes", QByteArray("a\0b\r\n\0", 6), "UTF-8", "CR LF"},
        {"UTF-8 BOM", "\xEF\xBB\xBFhi\n", "UTF-8 with BOM", "LF"},
        {"UTF-8 BOM and invalid bytes", "\xEF\xBB\xBF\xE9\r\n", "Windows-1252", "CR LF"},
        {"UTF-16 LE BOM", QByteArray("\xFF\xFEh\0\r\0\n\0i\0", 10), "UTF-16 LE", "CR LF"},
        {"UTF-16 BE BOM", QByteArray("\xFE\xFF\0h\0\r\x21\x92", 8), "UTF-16 BE", "CR"},
        {"UTF-16 LE, odd size", QByteArray("\xFF\xFEh\0\n", 5), "Windows-1252", "LF"},
        {"UTF-16 BE, unpaired surrogate", QByteArray("\xFE\xFF\xD8\x3D\0\n", 6), "Windows-1252",
         "LF"},
    };
    TestWorkspace ws;
    MainWindow& w = ws.start();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picture);
        const QString path = ws.writeFile("file.txt", c.bytes);
        ASSERT_EQ(FileCommands::openFiles(w, QStringList{path}), 1);
        EXPECT_EQ(w.encodingPanelText(), c.encoding);
        EXPECT_EQ(w.lineBreakPanelText(), c.lineBreak);
        // Mixed breaks must survive this save: the style shown in the panel applies to breaks
        // added later, not to those already in the text.
        SaveActive(ws);
        EXPECT_EQ(Bytes(path), c.bytes);
        // The next round writes other bytes to the same file.txt, so this document has to be gone
        // before it is opened again.
        FileCommands::close(w);
    }
}

TEST(LineBreaksAndEncodings, OneKeyAtTheStartChangesOnlyThatInTheFile) {
    // All 256 values in order are not valid UTF-8, so this case takes the Windows-1252 path, where
    // even the bytes that encoding leaves undefined must come back.
    QByteArray everyByte;
    for (int b = 0; b < 256; ++b)
        everyByte += char(b);
    const struct {
        const char* picture;
        QByteArray bytes;
    } cases[] = {
        {"empty", QByteArray()},
        {"LF", "a\nb\n"},
        {"CR", "a\rb\r"},
        {"CR LF", "a\r\nb\r\n"},
        {"mixed, LF first", "a\nb\r\nc\rd"},
        {"mixed, CR LF first", "a\r\nb\nc\r"},
        {"mixed, CR first", "a\rb\nc\r\nd\n\r"},
        {"no break", "abc"},
        {"lone CR at the end", "abc\r"},
        {"NUL bytes", QByteArray("a\0b\r\n\0", 6)},
        {"UTF-8 BOM", "\xEF\xBB\xBFhi\n"},
        {"UTF-8 BOM alone", "\xEF\xBB\xBF"},
        {"UTF-8 BOM twice", "\xEF\xBB\xBF\xEF\xBB\xBFx"},
        {"UTF-8 BOM and invalid bytes", "\xEF\xBB\xBF\xE9\r\n"},
        {"UTF-8 outside the BMP", "\xF0\x9F\x98\x80"},
        {"invalid UTF-8", "caf\xE9 \xC3"},
        {"overlong UTF-8", "\xC0\xAF"},
        {"encoded surrogate", "\xED\xA0\x80"},
        {"past U+10FFFF", "\xF4\x90\x80\x80"},
        {"undefined 1252 bytes", "\x81\x8D\x8F\x90\x9D"},
        {"all 256 byte values", everyByte},
        {"UTF-16 LE BOM", QByteArray("\xFF\xFEh\0\r\0\n\0i\0", 10)},
        {"UTF-16 LE BOM alone", QByteArray("\xFF\xFE", 2)},
        {"UTF-16 LE with NUL and lone CR", QByteArray("\xFF\xFE\0\0\r\0", 6)},
        {"UTF-16 BE BOM", QByteArray("\xFE\xFF\0h\0\r\x21\x92", 8)},
        {"UTF-16 BE outside the BMP", QByteArray("\xFE\xFF\0h\x21\x92\xD8\x3D\xDE\x00", 10)},
        {"UTF-32 LE BOM, read as UTF-16 LE", QByteArray("\xFF\xFE\0\0h\0\0\0", 8)},
        {"UTF-16 LE, odd size", QByteArray("\xFF\xFEh\0\n", 5)},
        {"UTF-16 BE, unpaired surrogate", QByteArray("\xFE\xFF\xD8\x3D\0\n", 6)},
        {"UTF-16 BE with a lone low surrogate", QByteArray("\xFE\xFF\xDE\x00", 4)},
        {"UTF-16 BE ending in a high surrogate", QByteArray("\xFE\xFF\0h\xD8\x3D", 6)},
        {"UTF-16 without a BOM", QByteArray("h\0i\0\xE9\0", 6)},
    };
    // Where the key's character goes and how it is written, by the encoding the panel shows.
    const QHash<QString, QPair<int, QByteArray>> typed = {
        {"UTF-8", {0, "Q"}},
        {"Windows-1252", {0, "Q"}},
        {"UTF-8 with BOM", {3, "Q"}},
        {"UTF-16 LE", {2, QByteArray("Q\0", 2)}},
        {"UTF-16 BE", {2, QByteArray("\0Q", 2)}},
    };
    TestWorkspace ws;
    MainWindow& w = ws.start();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picture);
        const QString path = ws.writeFile("file.txt", c.bytes);
        ASSERT_EQ(FileCommands::openFiles(w, QStringList{path}), 1);
        const QString encoding = w.encodingPanelText();
        // Looking up a missing key in the const hash gives position 0 and an empty key, which
        // would blame the saved bytes for an encoding the table does not list.
        ASSERT_TRUE(typed.contains(encoding)) << encoding.toStdString();
        // Saved once untouched, so that a difference after the key press can come from the key
        // alone.
        SaveActive(ws);
        EXPECT_EQ(Bytes(path), c.bytes);
        // Going to the end and back leaves the caret at the start of the text, wherever it was
        // after opening.
        QTest::keyClick(ActiveBox(ws)->widget(), Qt::Key_End, Qt::ControlModifier);
        QTest::keyClick(ActiveBox(ws)->widget(), Qt::Key_Home, Qt::ControlModifier);
        Type(ActiveBox(ws), "Q");
        SaveActive(ws);
        const auto& [at, key] = typed[encoding];
        // The expected file is the original with the key's bytes put in after the mark. For the
        // UTF-16 LE case that is FF FE, then Q and NUL, then the old text. With the UTF-8 mark
        // twice, Q lands between them, as the second one is text.
        EXPECT_EQ(Bytes(path), c.bytes.left(at) + key + c.bytes.mid(at));
        EXPECT_EQ(w.encodingPanelText(), encoding);
        FileCommands::close(w);
        // Opened again, because the added character must not tip the detection towards another
        // encoding.
        ASSERT_EQ(FileCommands::openFiles(w, QStringList{path}), 1);
        EXPECT_EQ(w.encodingPanelText(), encoding);
        FileCommands::close(w);
    }
}

TEST(LineBreaksAndEncodings, EveryBreakTheProgramWritesIsTheDocumentsOwn) {
    // The same steps for each style. The saved text holds breaks from two sources, the blank lines
    // made by the paragraph command and the Return key, and both must match the style of the file.
    const struct {
        QByteArray bytes;
        QByteArray saved;
    } cases[] = {
        {"one\ntwo\n", "<p>one</p>\n\n<p>two</p>\n\nx\ny"},
        {"one\r\ntwo\r\n", "<p>one</p>\r\n\r\n<p>two</p>\r\n\r\nx\r\ny"},
        {"one\rtwo\r", "<p>one</p>\r\r<p>two</p>\r\rx\ry"},
    };
    TestWorkspace ws;
    MainWindow& w = ws.start();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes.constData());
        const QString path = ws.writeFile("edit.txt", c.bytes);
        FileCommands::openFiles(w, QStringList{path});
        DocumentBox* box = ActiveBox(ws);
        box->selectAll();
        ASSERT_TRUE(Click(w, "mnuFormatHtmlBlock(4)")); // Paragraph
        // The command leaves the caret behind the last paragraph with nothing selected; otherwise
        // the x would replace text instead of following it.
        Type(box, "x");
        QTest::keyClick(box, Qt::Key_Return);
        Type(box, "y");
        ASSERT_TRUE(Click(w, "mnuFileSave"));
        EXPECT_EQ(Bytes(path), c.saved);
        FileCommands::close(w);
    }
}

TEST(LineBreaksAndEncodings, Utf16DocumentsAreEditedAndSavedAsUtf16) {
    TestWorkspace ws;
    const QString le = ws.writeFile("le.txt", QByteArray("\xFF\xFEh\0\n\0", 6));
    const QString be = ws.writeFile("be.txt", QByteArray("\xFE\xFF\0h\0\n", 6));
    MainWindow& w = ws.start();
    FileCommands::openFiles(w, QStringList{le, be});
    for (int slot : {1, 2}) {
        DocumentText* box = ws.document(slot)->text();
        // Six bytes on disk are the mark, h and a line feed, two bytes each.
        EXPECT_EQ(box->length(), 2); // the mark is no character of the text
        box->setSelStart(2);
        box->setSelText(u"→"_qs);
    }
    ASSERT_TRUE(Click(w, "mnuFileSaveAll"));
    // The arrow is U+2192, so its bytes are 92 21 in little endian and 21 92 in big endian.
    EXPECT_EQ(Bytes(le), QByteArray("\xFF\xFEh\0\n\0\x92\x21", 8));
    EXPECT_EQ(Bytes(be), QByteArray("\xFE\xFF\0h\0\n\x21\x92", 8));
    // UTF-16 can hold the arrow, so the message is the usual one, without a note about a changed
    // encoding.
    EXPECT_EQ(w.statusText(), "Both files saved.");
}

TEST(LineBreaksAndEncodings, AWindows1252FileGainingAnArrowSaysItBecameUtf8) {
    TestWorkspace ws;
    // E9 announces a longer UTF-8 sequence, but CR follows, so the file is not valid UTF-8 and
    // opens as Windows-1252.
    const QString path = ws.writeFile("latin.txt", "caf\xE9\r\n");
    MainWindow& w = ws.start();
    FileCommands::openFiles(w, QStringList{path});
    EXPECT_EQ(w.encodingPanelText(), "Windows-1252");
    // Position 4 is behind "café" and before the CR LF, which must stay as it is.
    ActiveBox(ws)->setSelStart(4);
    ActiveBox(ws)->setSelText(u"→"_qs);
    ASSERT_TRUE(Click(w, "mnuFileSave"));
    EXPECT_EQ(w.statusText(),
              "Saved as UTF-8: latin.txt has characters that Windows-1252 cannot hold");
    // The whole file changes encoding, not just the arrow: é grows from E9 to C3 A9, and the arrow
    // takes E2 86 92.
    EXPECT_EQ(Bytes(path), "caf\xC3\xA9\xE2\x86\x92\r\n");
    EXPECT_EQ(w.encodingPanelText(), "UTF-8");
    // From now on it is a UTF-8 document, saved without a word.
    Type(ActiveBox(ws), "!");
    ASSERT_TRUE(Click(w, "mnuFileSave"));
    EXPECT_EQ(w.statusText(), "File saved.");
}

TEST(LineBreaksAndEncodings, LineEndingsConvertsInOneUndoableStep) {
    TestWorkspace ws;
    // The breaks are mixed on purpose. The first is LF, so the menu shows Unix although the second
    // is CR LF.
    const QString path = ws.writeFile("unix.sh", "echo a\necho b\r\n");
    MainWindow& w = ws.start();
    FileCommands::openFiles(w, QStringList{path});
    EXPECT_EQ(CheckedItem(w, "mnuFormatLineEndings"), "&Unix (LF)");
    EXPECT_FALSE(Enabled(w, "mnuFileSave"));

    ASSERT_TRUE(Click(w, "mnuFormatLineEndings(1)"));
    // The lone LF gains a CR, while the existing CR LF is kept and not doubled.
    EXPECT_EQ(ActiveBox(ws)->text(), "echo a\r\necho b\r\n");
    EXPECT_EQ(CheckedItem(w, "mnuFormatLineEndings"), "&Windows (CR LF)");
    EXPECT_EQ(w.lineBreakPanelText(), "CR LF");
    EXPECT_TRUE(Enabled(w, "mnuFileSave"));
    EXPECT_EQ(Bytes(path), "echo a\necho b\r\n"); // nothing is written until saved

    // A single undo must bring back the mixed breaks, the LF style and the saved state together,
    // which is why Save is disabled again below.
    ActiveBox(ws)->undo();
    QCoreApplication::processEvents();
    EXPECT_EQ(ActiveBox(ws)->text(), "echo a\necho b\r\n");
    EXPECT_EQ(w.lineBreakPanelText(), "LF");
    EXPECT_FALSE(Enabled(w, "mnuFileSave"));

    // Item 2 is CR. The Return typed afterwards follows the new style, giving the leading CR, and
    // the old CR LF shrinks to one CR.
    ASSERT_TRUE(Click(w, "mnuFormatLineEndings(2)"));
    ActiveBox(ws)->setSelStart(0);
    QTest::keyClick(ActiveBox(ws), Qt::Key_Return);
    ASSERT_TRUE(Click(w, "mnuFileSave"));
    EXPECT_EQ(Bytes(path), "\recho a\recho b\r");
    EXPECT_EQ(CheckedItem(w, "mnuFormatLineEndings"), "Classic &Mac (CR)");
}

TEST(LineBreaksAndEncodings, NewDocumentsAreLfAndDuplicatesKeepTheirStyle) {
    TestWorkspace ws;
    const QString path = ws.writeFile("dos.bat", "@echo off\r\n");
    MainWindow& w = ws.start();
    ASSERT_TRUE(Click(w, "mnuFileNew"));
    EXPECT_EQ(Active(ws)->lineBreak(), LineBreak::Lf);
    EXPECT_EQ(w.lineBreakPanelText(), "LF");
    FileCommands::openFiles(w, QStringList{path});
    ASSERT_TRUE(Click(w, "mnuFileDuplicate"));
    EXPECT_EQ(w.lineBreakPanelText(), "CR LF");
    DocumentBox* copy = ActiveBox(ws);
    // Return at the end shows the copied style at work: the new break is CR LF and not the LF of a
    // new document.
    copy->setSelStart(copy->length());
    QTest::keyClick(copy, Qt::Key_Return);
    EXPECT_EQ(copy->text(), "@echo off\r\n\r\n");
}

TEST(LineBreaksAndEncodings, ReopenWithEncodingAsksFirstWhenUnsaved) {
    TestWorkspace ws;
    const QString path = ws.writeFile("bare16.txt", QByteArray("\xE9\0h\0\n\0", 6));
    MainWindow& w = ws.start();
    FileCommands::openFiles(w, QStringList{path});
    EXPECT_EQ(w.encodingPanelText(), "Windows-1252");
    // Read as Windows-1252 each of the six bytes is a character, NULs included. As UTF-16 LE the
    // same bytes are three: é, h and the line feed.
    EXPECT_EQ(ActiveBox(ws)->length(), 6);

    ASSERT_TRUE(Click(w, "mnuFileReopenEncoding(3)")); // UTF-16 LE
    EXPECT_EQ(ActiveBox(ws)->text(), u"éh\n"_qs);
    EXPECT_EQ(w.encodingPanelText(), "UTF-16 LE");
    EXPECT_EQ(CheckedItem(w, "mnuFileReopenEncoding"), "UTF-16 LE");
    EXPECT_TRUE(Active(ws)->isSaved());
    EXPECT_TRUE(ws.prompts.calls.empty());

    // Unsaved: Cancel keeps everything, No throws the changes away.
    Type(ActiveBox(ws), "x");
    // Answered Cancel, the menu must show UTF-16 LE as checked again, although the click was on
    // another item.
    ws.prompts.answers.push_back(Answer::Cancel);
    ASSERT_TRUE(Click(w, "mnuFileReopenEncoding(1)"));
    EXPECT_EQ(ActiveBox(ws)->text(), u"xéh\n"_qs);
    EXPECT_EQ(CheckedItem(w, "mnuFileReopenEncoding"), "UTF-16 LE");
    ws.prompts.answers.push_back(Answer::No);
    ASSERT_TRUE(Click(w, "mnuFileReopenEncoding(1)"));
    // Read afresh from the disk, so the typed x is gone. Latin-1 gives the same characters as
    // Windows-1252 for these bytes.
    EXPECT_EQ(ActiveBox(ws)->text(), QString::fromLatin1("\xE9\0h\0\n\0", 6));
    EXPECT_EQ(w.encodingPanelText(), "Windows-1252");
    // One question for each attempt with unsaved changes; the first reopen had none to lose.
    EXPECT_EQ(ws.prompts.texts(ScriptedPrompts::Kind::Question).size(), 2);

    // Bytes that are not valid in the encoding leave the document alone.
    const QString odd = ws.writeFile("odd.txt", "caf\xE9");
    // The file ends in E9 with nothing after it, an incomplete sequence in UTF-8. The failed
    // reopen must leave both the text and the checked item as they were.
    FileCommands::openFiles(w, QStringList{odd});
    ASSERT_TRUE(Click(w, "mnuFileReopenEncoding(0)"));
    EXPECT_EQ(w.statusText(), "Could not reopen as UTF-8: the file is not valid UTF-8");
    EXPECT_EQ(ActiveBox(ws)->text(), u"café"_qs);
    EXPECT_EQ(CheckedItem(w, "mnuFileReopenEncoding"), "Windows-1252");
    ASSERT_TRUE(Click(w, "mnuFileReopenEncoding(2)")); // ISO-8859-15
    EXPECT_EQ(w.encodingPanelText(), "ISO-8859-15");
    EXPECT_FALSE(ws.prompts.anyUnexpected());
}

TEST(LineBreaksAndEncodings, SaveWithEncodingWritesTheChosenEncoding) {
    TestWorkspace ws;
    const QString path = ws.writeFile("notes.txt", "a\xC3\xA9\n");
    MainWindow& w = ws.start();
    FileCommands::openFiles(w, QStringList{path});

    // An empty answer stands for a cancelled choice, after which neither the file nor the encoding
    // may change.
    ws.prompts.items.push_back(std::nullopt); // cancelled
    ASSERT_TRUE(Click(w, "mnuFileSaveEncoding"));
    EXPECT_EQ(Bytes(path), "a\xC3\xA9\n");
    EXPECT_EQ(w.encodingPanelText(), "UTF-8");

    ws.prompts.items.push_back(3); // UTF-16 LE, which gets its byte-order mark
    ASSERT_TRUE(Click(w, "mnuFileSaveEncoding"));
    // The literal is split because a hex escape takes every hex digit that follows, and the letter
    // a is one.
    EXPECT_EQ(Bytes(path), QByteArray("\xFF\xFE"
                                      "a\0\xE9\0\n\0",
                                      8));
    EXPECT_EQ(w.encodingPanelText(), "UTF-16 LE");
    EXPECT_TRUE(Active(ws)->isSaved());
    // Read before the next prompt, so this is still the request that led to UTF-16 LE. Its order
    // of names is what the numbers pushed into items refer to.
    const auto& asked = ws.prompts.calls.back();
    EXPECT_EQ(asked.request.filters, (QStringList{"UTF-8", "Windows-1252", "ISO-8859-15",
                                                  "UTF-16 LE", "UTF-16 BE", "UTF-8 with BOM"}));
    EXPECT_EQ(asked.request.filterIndex, 0); // the encoding it had

    // The mark goes with the encoding that had it, and comes with the one that has it.
    ws.prompts.items.push_back(1); // Windows-1252
    ASSERT_TRUE(Click(w, "mnuFileSaveEncoding"));
    // FF FE is gone and é is back to the single byte E9. The text fits this encoding, so the
    // message is the usual one.
    EXPECT_EQ(Bytes(path), "a\xE9\n");
    EXPECT_EQ(w.statusText(), "File saved.");
    ws.prompts.items.push_back(5);
    ASSERT_TRUE(Click(w, "mnuFileSaveEncoding"));
    EXPECT_EQ(Bytes(path), "\xEF\xBB\xBF"
                           "a\xC3\xA9\n");
    EXPECT_EQ(w.encodingPanelText(), "UTF-8 with BOM");
    // The characters are a, é and the line feed; the three mark bytes now in the file are not
    // counted.
    EXPECT_EQ(ActiveBox(ws)->length(), 3);
    ws.prompts.items.push_back(0);
    ASSERT_TRUE(Click(w, "mnuFileSaveEncoding"));
    EXPECT_EQ(Bytes(path), "a\xC3\xA9\n");
    EXPECT_EQ(w.encodingPanelText(), "UTF-8");
    EXPECT_FALSE(ws.prompts.anyUnexpected());
}

TEST(LineBreaksAndEncodings, PanelsFollowTheActiveDocumentAndOpenTheirMenus) {
    TestWorkspace ws;
    const QString cr = ws.writeFile("cr.txt", "x\r");
    const QString latin = ws.writeFile("latin.txt", "\xE9\r\n");
    MainWindow& w = ws.start();
    auto* encoding = w.statusBar()->findChild<StatusPanel*>("encodingPanel");
    auto* lineBreak = w.statusBar()->findChild<StatusPanel*>("lineBreakPanel");
    // findChild gives null for a name it does not find, so both panels are checked before they are
    // used.
    ASSERT_TRUE(encoding && lineBreak);
    EXPECT_FALSE(encoding->isVisible());
    EXPECT_FALSE(lineBreak->isVisible());

    FileCommands::openFiles(w, QStringList{cr, latin});
    EXPECT_TRUE(encoding->isVisible());
    // The file opened last is the active one, so the panels describe latin.txt.
    EXPECT_EQ(encoding->text(), "Windows-1252");
    EXPECT_EQ(lineBreak->text(), "CR LF");
    // Right of the size panel, in that order.
    QWidget* size = nullptr;
    // The size panel is found by its text. The other panels are labels too, so StatusPanel is
    // ruled out by type.
    for (QLabel* label : w.statusBar()->findChildren<QLabel*>())
        if (label->text() == w.sizePanelText() && !qobject_cast<StatusPanel*>(label)) size = label;
    ASSERT_NE(size, nullptr);
    EXPECT_LT(size->geometry().right(), encoding->geometry().left());
    EXPECT_LT(encoding->geometry().right(), lineBreak->geometry().left());

    for (Document* d : ws.documents().all())
        if (d->name() == cr) d->activate();
    QCoreApplication::processEvents();
    EXPECT_EQ(Active(ws)->name(), cr);
    EXPECT_EQ(encoding->text(), "UTF-8");
    EXPECT_EQ(lineBreak->text(), "CR");

    for (StatusPanel* panel : {encoding, lineBreak}) {
        // The click returns while the menu is still open, so it can be checked and then closed,
        // before an open popup takes the next panel's click.
        QTest::mouseClick(panel, Qt::LeftButton);
        QMenu* menu = panel->menu();
        ASSERT_NE(menu, nullptr);
        EXPECT_TRUE(menu->isVisible());
        menu->close();
    }
    // The panels share the menu bar's own menus instead of having copies, so the checked items
    // cannot differ between the two.
    EXPECT_EQ(encoding->menu(), MenuOf(w, "mnuFileReopenEncoding"));
    EXPECT_EQ(lineBreak->menu(), MenuOf(w, "mnuFormatLineEndings"));

    FileCommands::closeAll(w);
    EXPECT_FALSE(encoding->isVisible());
    EXPECT_FALSE(Enabled(w, "mnuFormatLineEndings"));
    EXPECT_FALSE(Enabled(w, "mnuFileReopenEncoding"));
}

TEST(LineBreaksAndEncodings, ALargeMixedFileConvertsAndUndoesWithoutLosingAByte) {
    QByteArray bytes;
    for (int i = 0; bytes.size() < 8 * 1024 * 1024; ++i)
        bytes += QByteArray("line ") + QByteArray::number(i) + (i % 7 == 3 ? "\r\n" : "\n") +
                 (i % 101 == 0 ? QByteArray("\xC3\xA9\0\r", 4) : QByteArray());
    TestWorkspace ws;
    const QString path = ws.writeFile("big.txt", bytes);
    MainWindow& w = ws.start();
    FileCommands::openFiles(w, QStringList{path});
    const int length = ActiveBox(ws)->length();
    ASSERT_TRUE(Click(w, "mnuFormatLineEndings(1)"));
    EXPECT_EQ(ActiveBox(ws)->utf8(), utf8WithLineBreaks(bytes, LineBreak::CrLf));
    // The length counts characters and not bytes: é is two bytes in UTF-8 but one character. The
    // two counts would drift apart if the conversion mixed them up.
    EXPECT_EQ(ActiveBox(ws)->length(), ActiveBox(ws)->text().size());
    ActiveBox(ws)->undo();
    EXPECT_EQ(ActiveBox(ws)->length(), length);
    // Starts from the undone text, so the CR result is compared with the original mixed bytes and
    // not with the CR LF version.
    ASSERT_TRUE(Click(w, "mnuFormatLineEndings(2)"));
    ASSERT_TRUE(Click(w, "mnuFileSave"));
    EXPECT_EQ(Bytes(path), utf8WithLineBreaks(bytes, LineBreak::Cr));
    // Undo reaches back past the save, which makes the document changed again and Save available.
    // The last save must then restore the original bytes.
    ActiveBox(ws)->undo();
    ASSERT_TRUE(Click(w, "mnuFileSave"));
    EXPECT_EQ(Bytes(path), bytes);
}

} // namespace
