// The case conversion items on a real document in a real main window.
#include "support/TestWorkspace.h"

#include "documents/Document.h"
#include "platform/DocumentBox.h"
#include "windows/DocumentWindow.h"

#include <QAction>
#include <gtest/gtest.h>

TEST(CaseMenu, ItemsWriteOverTheSelection) {
    TestWorkspace ws;
    ws.start();
    // Without a document there is nothing to convert, so the three items exist but are disabled.
    for (int i = 0; i < 3; ++i) {
        QAction* item = ws.window().commands().action(QStringLiteral("mnuFormatCaseTo(%1)").arg(i));
        ASSERT_NE(item, nullptr);
        EXPECT_FALSE(item->isEnabled());
    }
    const int slot = ws.newDocument()->slot();
    DocumentBox* box = ws.document(slot)->box();
    const struct {
        int item;
        QString selected;
        QString result;
    } cases[] = {
        {0, u"ÀB\r\nÇd"_qs, u"àb\r\nçd"_qs},
        {1, u"straße\r\nab"_qs, u"STRASSE\r\nAB"_qs},
        {2, "the lord of the rings", "The Lord of the Rings"},
        {2, "first name\tlast name", "First Name\tLast Name"},
    };
    for (const auto& c : cases) {
        // The text logic sees CR LF; the document gets its own style back.
        box->setLineBreak(LineBreak::CrLf);
        // The angle brackets lie outside the selection and show that the text around it is not
        // rewritten.
        box->setText("<" + c.selected + ">");
        box->setSelStart(1);
        box->setSelLength(int(c.selected.size()));
        ws.window().commands().action(QStringLiteral("mnuFormatCaseTo(%1)").arg(c.item))->trigger();
        EXPECT_EQ(box->text(), "<" + c.result + ">");
        // The caret ends up after the new text, whose length can differ from the old one. "straße"
        // becomes "STRASSE", so ten selected characters turn into eleven and the caret stands at
        // 12.
        EXPECT_EQ(box->selStart(), 1 + c.result.size());
        EXPECT_EQ(box->selLength(), 0);
        // The same conversion in a document with LF breaks: the result must come back with LF, not
        // with the CR LF the conversion worked on.
        box->setLineBreak(LineBreak::Lf);
        box->setText("<" + QString(c.selected).replace(u"\r\n"_qs, u"\n"_qs) + ">");
        box->setSelStart(1);
        box->setSelLength(int(c.selected.size()));
        ws.window().commands().action(QStringLiteral("mnuFormatCaseTo(%1)").arg(c.item))->trigger();
        EXPECT_EQ(box->text(), "<" + QString(c.result).replace(u"\r\n"_qs, u"\n"_qs) + ">");
    }
    // A caret without a selection leaves the text alone for each of the items, and the user is
    // told why.
    for (int i = 0; i < 3; ++i) {
        box->setText("abc");
        box->setSelStart(1);
        ws.window().commands().action(QStringLiteral("mnuFormatCaseTo(%1)").arg(i))->trigger();
        EXPECT_EQ(box->text(), "abc");
        EXPECT_EQ(ws.window().statusText(), "No text selected");
    }
}
