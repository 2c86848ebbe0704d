// Files whose long lines the text component keeps in pieces come back from the disk byte for
// byte: opened, edited where the pieces meet (line breaks, invalid UTF-8, NUL, 4-byte
// characters there), undone, redone, replaced in full and saved.
#include "filecommands/FileCommands.h"
#include "find/FindReplace.h"
#include "platform/TextEncoding.h"
#include "support/FileCommandsHelpers.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {
using Base = QsciScintillaBase;

constexpr int kPiece = int(DocumentBox::kLongLinePiece);
// Long enough to be kept in pieces.
constexpr int kLong = int(DocumentBox::kLongLineThreshold) + 40 * kPiece;

// Plain bytes of a long line with the given bytes put at multiples of a piece from its start,
// where the line's pieces would otherwise begin.
QByteArray lineWith(const QByteArray& atBoundaries, int length = kLong) {
    QByteArray line(length, 'a');
    for (int at = kPiece - 2; at + atBoundaries.size() < length; at += 7 * kPiece)
        line.replace(at, atBoundaries.size(), atBoundaries);
    return line;
}

struct Fixture {
    const char* name;
    QByteArray bytes;
};

std::vector<Fixture> fixtures() {
    return {
        // Each line exactly so many pieces long: its break falls where a piece would begin.
        {"cr-only", lineWith("b", 300 * kPiece) + "\r" + lineWith("c", 301 * kPiece) + "\r" +
                        lineWith("d") + "\rend"},
        {"cr-lf", lineWith("b", 300 * kPiece) + "\r\n" + lineWith("\r\n") + "\r\n" +
                      lineWith("c", 300 * kPiece - 1) + "\r\nend\r\n"},
        {"lf", lineWith("\n") + "\n" + lineWith("x") + "\n"},
        {"invalid-utf8-and-nul", lineWith(QByteArray("\xFF\x00\x81\xFE", 4)) + "\r\n" +
                                     lineWith(QByteArray("\x00", 1)) + "\r\nend"},
        {"four-byte-utf8", lineWith("\xF0\x9F\x98\x80\xF0\x9F\x98\x81") + "\n" +
                               lineWith("\xC3\xA9\xF0\x9F\x98\x80") + "\n"},
    };
}

class LongLineRoundTrip : public ::testing::TestWithParam<size_t> {
  protected:
    void SetUp() override {
        fixture = fixtures()[GetParam()];
        path = ws.writeFile(QString::fromLatin1(fixture.name) + ".txt", fixture.bytes);
        ws.start({path});
        document = ws.active();
        ASSERT_NE(document, nullptr);
        box = document->box();
        ASSERT_NE(box, nullptr);
        ASSERT_GT(box->SendScintilla(Base::SCI_GETLINECOUNT),
                  box->SendScintilla(Base::SCI_GETHARDLINECOUNT))
            << "the long lines are in pieces";
    }
    // Saves whether or not the document changed, and reads what was written.
    QByteArray saved() {
        const QDateTime before = QFileInfo(path).lastModified();
        QTest::qWait(5);
        FileCommands::save(ws.window());
        QCoreApplication::processEvents();
        EXPECT_NE(QFileInfo(path).lastModified(), before) << "written";
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }
    // The character indexes where pieces begin, a few of them.
    std::vector<int> pieceStarts() const {
        std::vector<int> starts;
        const long lines = box->SendScintilla(Base::SCI_GETLINECOUNT);
        for (long line = 1; line < lines; line += 37)
            if (box->SendScintilla(Base::SCI_ISSOFTLINESTART, static_cast<unsigned long>(line)))
                starts.push_back(box->indexFromPosition(box->SendScintilla(
                    Base::SCI_POSITIONFROMLINE, static_cast<unsigned long>(line))));
        return starts;
    }

    TestWorkspace ws;
    Fixture fixture;
    QString path;
    Document* document = nullptr;
    DocumentBox* box = nullptr;
};

TEST_P(LongLineRoundTrip, OpenedAndSavedItIsTheSameFile) {
    EXPECT_TRUE(saved() == fixture.bytes);
}

// Typing where pieces begin, and the line breaks taken out and put back, then all undone:
// the file is what it was; all redone: what the edits made of it.
TEST_P(LongLineRoundTrip, EditsWherePiecesMeetUndoAndRedo) {
    const QString original = box->text();
    QString model = original;
    std::vector<int> at = pieceStarts();
    ASSERT_FALSE(at.empty());
    std::sort(at.begin(), at.end(), std::greater<>());
    for (int index : at) {
        box->setSelStart(index);
        Type(box, QStringLiteral("Q"));
        model.insert(index, QLatin1Char('Q'));
    }
    // The first line break goes, which joins two long lines, and comes back as another one.
    const int lineBreak = int(model.indexOf(QRegularExpression(QStringLiteral("[\r\n]"))));
    box->setSelStart(lineBreak);
    QTest::keyClick(box, Qt::Key_Delete);
    QCoreApplication::processEvents();
    const bool crlf = model.mid(lineBreak, 2) == QLatin1String("\r\n");
    model.remove(lineBreak, crlf ? 2 : 1);
    QTest::keyClick(box, Qt::Key_Return);
    QCoreApplication::processEvents();
    model.insert(lineBreak, lineBreakText(box->lineBreak()));
    ASSERT_TRUE(box->text() == model);
    const QString edited = model;

    while (box->canUndo())
        box->undo();
    EXPECT_TRUE(box->text() == original);
    EXPECT_TRUE(saved() == fixture.bytes) << "all undone";
    while (box->canRedo())
        box->redo();
    EXPECT_TRUE(box->text() == edited);
    const QByteArray redone = saved();
    EXPECT_FALSE(redone == fixture.bytes);
    EXPECT_TRUE(redone == encodeText(edited, document->encoding()).bytes) << "all redone";
}

// Replace All joining every line and splitting them again where they were: the same file.
TEST_P(LongLineRoundTrip, ReplaceAllThatJoinsAndSplitsLines) {
    FindReplace engine(ws.window());
    const QString original = box->text();
    const auto replaceAll = [&](const char* find, const char* with) {
        engine.replaceAll({QString::fromUtf8(find), QString::fromUtf8(with),
                           SearchOptions::fromMode(QStringLiteral("0"))});
        QCoreApplication::processEvents();
    };
    // Every break of whatever kind becomes a mark, which then becomes a break again.
    QString joined = original;
    joined.replace(QRegularExpression(QStringLiteral("\r\n|\r|\n")), QStringLiteral("\u00a7"));
    replaceAll("\r\n", "\u00a7");
    ASSERT_TRUE(box->text() == joined);
    EXPECT_EQ(box->SendScintilla(Base::SCI_GETHARDLINECOUNT), 1);
    // The breaks come back in the document's own style, which is the only one in each file.
    replaceAll("\u00a7", "\r\n");
    EXPECT_TRUE(box->text() == original);
    EXPECT_TRUE(saved() == fixture.bytes);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, LongLineRoundTrip, ::testing::Range(size_t(0), size_t(5)),
                         [](const auto& info) {
                             QString name = QString::fromLatin1(fixtures()[info.param].name);
                             return name.replace(QLatin1Char('-'), QLatin1Char('_')).toStdString();
                         });

} // namespace
