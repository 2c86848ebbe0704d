// Line-break styles: finding a text's own and converting between them.
#include "platform/LineBreaks.h"

#include <gtest/gtest.h>

namespace {

TEST(LineBreaks, TheFirstBreakDecidesTheStyle) {
    // The break that comes first wins: "a\nb\r\n" is Lf although a CR LF follows. Text with no
    // break, or none at all, gives Lf. A CR counts as CrLf only with an LF right after it, so
    // "\n\r" is Lf and a CR with nothing after it is Cr.
    const struct {
        const char* picture;
        QByteArray bytes;
        LineBreak style;
    } cases[] = {
        {"no break", "abc", LineBreak::Lf},
        {"empty", "", LineBreak::Lf},
        {"LF", "a\nb\r\n", LineBreak::Lf},
        {"CR LF", "a\r\nb\n", LineBreak::CrLf},
        {"CR", "a\rb\r\n", LineBreak::Cr},
        {"CR at the very end", "abc\r", LineBreak::Cr},
        {"LF CR is LF", "\n\r", LineBreak::Lf},
        {"NUL before the break", QByteArray("a\0\r\n", 4), LineBreak::CrLf},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picture);
        // The byte and the UTF-16 overload must agree. The NUL case passes its length of 4, as a
        // plain literal would end at the NUL.
        EXPECT_EQ(firstLineBreak(QByteArrayView(c.bytes)), c.style);
        EXPECT_EQ(firstLineBreak(QStringView(QString::fromLatin1(c.bytes))), c.style);
    }
}

TEST(LineBreaks, EveryStyleBecomesTheChosenOne) {
    // Seven breaks: "\n\r" is two, an LF and then a CR, and "\r\r\n" is also two, a CR and then a
    // CR LF. Each result therefore has seven breaks, with an empty line after d and another after
    // e.
    const QString mixed = QStringLiteral("a\r\nb\nc\rd\n\re\r\r\n");
    const struct {
        LineBreak style;
        QString result;
    } cases[] = {
        {LineBreak::CrLf, QStringLiteral("a\r\nb\r\nc\r\nd\r\n\r\ne\r\n\r\n")},
        {LineBreak::Lf, QStringLiteral("a\nb\nc\nd\n\ne\n\n")},
        {LineBreak::Cr, QStringLiteral("a\rb\rc\rd\r\re\r\r")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(lineBreakName(c.style).toStdString());
        EXPECT_EQ(withLineBreaks(mixed, c.style), c.result);
        EXPECT_EQ(utf8WithLineBreaks(mixed.toUtf8(), c.style), c.result.toUtf8());
        EXPECT_EQ(withLineBreaks(QStringLiteral("no break"), c.style), QStringLiteral("no break"));
        // QString compares null and empty as equal, so this asks only for no text.
        EXPECT_EQ(withLineBreaks(QString(), c.style), QString());
    }
    EXPECT_EQ(toCrLf(u"é\n😀\r"_qs), u"é\r\n😀\r\n"_qs);
    // A lone CR last, after the other styles: nothing is read past the end.
    for (const char* bytes : {"a\r\nb\nc\r", "\r", "\n", "\r\n", "x\n\r"}) {
        EXPECT_EQ(utf8WithLineBreaks(QByteArray(bytes), LineBreak::Lf),
                  withLineBreaks(QString::fromLatin1(bytes), LineBreak::Lf).toLatin1())
            << bytes;
    }
    // The length of 5 counts two bytes for é, the LF, the NUL and the x; conversion must go on
    // past the NUL.
    EXPECT_EQ(utf8WithLineBreaks(QByteArray("\xC3\xA9\n\0x", 5), LineBreak::Cr),
              QByteArray("\xC3\xA9\r\0x", 5));
}

TEST(LineBreaks, Names) {
    EXPECT_EQ(lineBreakName(LineBreak::CrLf), "CR LF");
    EXPECT_EQ(lineBreakName(LineBreak::Lf), "LF");
    EXPECT_EQ(lineBreakName(LineBreak::Cr), "CR");
    EXPECT_EQ(lineBreakText(LineBreak::Cr), "\r");
}

} // namespace
