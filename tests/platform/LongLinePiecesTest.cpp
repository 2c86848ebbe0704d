// Long lines kept as pieces in the text component's line index: after every edit, undo and redo
// the text is byte for byte what a plain string model says, the hard lines start where its line
// breaks say, and no piece starts inside a line break or a UTF-8 sequence.
#include "platform/QsciHeaders.h"

#include <QByteArray>
#include <QString>
#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace {

using Base = QsciScintillaBase;

struct Pieces {
    long piece;
    long threshold;
};

class LongLinePiecesTest : public ::testing::TestWithParam<Pieces> {
  protected:
    void SetUp() override {
        sci(Base::SCI_SETLONGLINEPIECES, static_cast<unsigned long>(GetParam().threshold),
            GetParam().piece);
        sci(Base::SCI_SETCODEPAGE, Base::SC_CP_UTF8);
        sci(Base::SCI_ALLOCATELINECHARACTERINDEX, Base::SC_LINECHARACTERINDEX_UTF16);
    }
    long sci(unsigned int message, unsigned long w = 0, long l = 0) {
        return box.SendScintilla(message, w, l);
    }
    QByteArray text() {
        const long length = sci(Base::SCI_GETLENGTH);
        QByteArray bytes(int(length) + 1, '\0');
        box.SendScintilla(Base::SCI_GETTEXT, static_cast<unsigned long>(length + 1), bytes.data());
        bytes.chop(1);
        return bytes;
    }
    void setText(const QByteArray& bytes) {
        sci(Base::SCI_CLEARALL);
        insert(0, bytes);
        model = bytes;
    }
    void insert(long at, const QByteArray& bytes) {
        sci(Base::SCI_BEGINUNDOACTION);
        box.SendScintilla(Base::SCI_INSERTTEXT, static_cast<unsigned long>(at), bytes.constData());
        // SCI_INSERTTEXT stops at a NUL: the rest goes in by target.
        const long in = long(qstrnlen(bytes.constData(), uint(bytes.size())));
        if (in < bytes.size()) {
            sci(Base::SCI_SETTARGETRANGE, static_cast<unsigned long>(at + in), at + in);
            box.SendScintilla(Base::SCI_REPLACETARGET,
                              static_cast<unsigned long>(bytes.size() - in),
                              bytes.constData() + in);
        }
        sci(Base::SCI_ENDUNDOACTION);
    }
    void replace(long from, long to, const QByteArray& bytes) {
        sci(Base::SCI_SETTARGETRANGE, static_cast<unsigned long>(from), to);
        box.SendScintilla(Base::SCI_REPLACETARGET, static_cast<unsigned long>(bytes.size()),
                          bytes.constData());
    }

    // The hard line starts a plain string has: after a CR not before an LF, after an LF.
    static std::vector<long> hardStarts(const QByteArray& bytes) {
        std::vector<long> starts{0};
        for (long i = 0; i < bytes.size(); ++i) {
            const char c = bytes[int(i)];
            if (c == '\n' || (c == '\r' && (i + 1 >= bytes.size() || bytes[int(i) + 1] != '\n'))) {
                starts.push_back(i + 1);
            }
        }
        return starts;
    }

    // The characters of UTF-8 text as the line index counts them, each with its first byte:
    // a byte of invalid UTF-8 is a character of its own.
    static std::vector<std::pair<long, long>> characters(const QByteArray& bytes) {
        std::vector<std::pair<long, long>> found;
        const auto at = [&](long i) {
            return i < bytes.size() ? static_cast<unsigned char>(bytes[int(i)]) : 0;
        };
        const auto trail = [](unsigned char c, unsigned char low, unsigned char high) {
            return c >= low && c <= high;
        };
        for (long i = 0; i < bytes.size();) {
            const unsigned char c = at(i);
            long width = 1;
            if (c >= 0xC2 && c <= 0xDF && trail(at(i + 1), 0x80, 0xBF)) {
                width = 2;
            } else if (c >= 0xE0 && c <= 0xEF &&
                       trail(at(i + 1), c == 0xE0 ? 0xA0 : 0x80, c == 0xED ? 0x9F : 0xBF) &&
                       trail(at(i + 2), 0x80, 0xBF)) {
                width = 3;
            } else if (c >= 0xF0 && c <= 0xF4 &&
                       trail(at(i + 1), c == 0xF0 ? 0x90 : 0x80, c == 0xF4 ? 0x8F : 0xBF) &&
                       trail(at(i + 2), 0x80, 0xBF) && trail(at(i + 3), 0x80, 0xBF)) {
                width = 4;
            }
            found.emplace_back(i, width);
            i += width;
        }
        return found;
    }

    void check(const char* step) {
        SCOPED_TRACE(step);
        const QByteArray shown = text();
        ASSERT_EQ(shown, model);
        std::vector<long> hard = hardStarts(model);
        // UTF-16 code units before each byte, and where characters start.
        std::vector<long> unitsBefore(size_t(model.size()) + 1, 0);
        std::vector<bool> characterStart(size_t(model.size()) + 1, false);
        characterStart.back() = true;
        long units = 0;
        for (const auto& [first, width] : characters(model)) {
            characterStart[size_t(first)] = true;
            for (long i = 0; i < width; ++i)
                unitsBefore[size_t(first + i)] = units;
            units += width == 4 ? 2 : 1;
        }
        unitsBefore.back() = units;
        ASSERT_EQ(sci(Base::SCI_GETHARDLINECOUNT), long(hard.size()));
        const long lines = sci(Base::SCI_GETLINECOUNT);
        std::vector<long> starts;
        for (long line = 0; line < lines; ++line) {
            starts.push_back(sci(Base::SCI_POSITIONFROMLINE, static_cast<unsigned long>(line)));
        }
        starts.push_back(long(model.size()));
        size_t nextHard = 0;
        for (long line = 0; line < lines; ++line) {
            const long start = starts[size_t(line)];
            ASSERT_LT(start, starts[size_t(line) + 1] + (line + 1 == lines ? 1 : 0)) << line;
            const bool soft = sci(Base::SCI_ISSOFTLINESTART, static_cast<unsigned long>(line));
            if (!soft) {
                ASSERT_LT(nextHard, hard.size());
                ASSERT_EQ(start, hard[nextHard]) << "hard line " << nextHard;
                EXPECT_EQ(sci(Base::SCI_LINEFROMHARDLINE, nextHard), line);
                ++nextHard;
            } else {
                EXPECT_TRUE(characterStart[size_t(start)])
                    << "a piece starts inside a UTF-8 sequence at " << start;
                EXPECT_NE(model[int(start) - 1], '\r') << start;
                EXPECT_NE(model[int(start) - 1], '\n') << start;
                EXPECT_NE(model[int(start)], '\r') << start;
                EXPECT_NE(model[int(start)], '\n') << start;
            }
            EXPECT_EQ(sci(Base::SCI_HARDLINEFROMLINE, static_cast<unsigned long>(line)),
                      long(nextHard) - 1);
            // The UTF-16 index agrees with the text before each line.
            EXPECT_EQ(sci(Base::SCI_INDEXPOSITIONFROMLINE, static_cast<unsigned long>(line),
                          Base::SC_LINECHARACTERINDEX_UTF16),
                      unitsBefore[size_t(start)])
                << "line " << line;
        }
        ASSERT_EQ(nextHard, hard.size());
        // Long lines are in pieces, short ones whole; no piece is much longer than asked for.
        hard.push_back(long(model.size()));
        for (size_t h = 0; h + 1 < hard.size(); ++h) {
            const long length = hard[h + 1] - hard[h];
            const long first = sci(Base::SCI_LINEFROMHARDLINE, h);
            const long end = h + 2 < hard.size() ? sci(Base::SCI_LINEFROMHARDLINE, h + 1) : lines;
            if (length <= GetParam().threshold) {
                EXPECT_EQ(end - first, 1) << "hard line " << h << " of " << length;
            } else {
                EXPECT_GE(end - first, 2) << "hard line " << h << " of " << length;
                for (long line = first; line < end; ++line) {
                    EXPECT_LE(starts[size_t(line) + 1] - starts[size_t(line)],
                              2 * GetParam().piece + 6);
                }
                // The last piece, where End puts the caret, is no longer than the others
                // right after loading: a piece, a character and the line break.
                EXPECT_LE(starts[size_t(end)] - starts[size_t(end) - 1], GetParam().piece + 5)
                    << "last piece of hard line " << h;
            }
        }
    }

    QsciScintillaBase box;
    QByteArray model;
};

// The bytes edits are made of: line breaks of every kind, 2- and 4-byte characters, a NUL,
// invalid UTF-8.
const QByteArray kParts[] = {
    "a",
    "bc",
    "defghij",
    "\r",
    "\n",
    "\r\n",
    "\xC3\xA9",
    "\xF0\x9F\x98\x80",
    "\xE2\x82\xAC",
    QByteArray("\0", 1),
    "\xFF",
    "\x80\x80",
    "x\ry",
    "p\nq",
    "       ",
};

QByteArray randomBytes(std::mt19937& random, long atLeast) {
    QByteArray bytes;
    while (bytes.size() < atLeast) {
        const auto& part = kParts[random() % std::size(kParts)];
        // Mostly plain text, so that lines grow long.
        bytes += (random() % 4 == 0) ? part : QByteArray(int(random() % 9) + 1, 'w');
    }
    return bytes;
}

TEST_P(LongLinePiecesTest, EditsUndoAndRedoMatchAStringModel) {
    const long piece = GetParam().piece;
    const long longLine = GetParam().threshold + 5 * piece;
    std::mt19937 random(unsigned(piece) * 7919u);
    // One long line, a long line of 4-byte characters, then short lines.
    QByteArray start(int(longLine), 'L');
    start += "\r\n";
    for (long i = 0; i * 4 < longLine; ++i)
        start += "\xF0\x9F\x98\x80";
    start += "\nshort\rlines\r\n";
    setText(start);
    check("loaded");

    std::vector<QByteArray> undone{model};
    const int steps = piece >= 1024 ? 150 : 400;
    for (int step = 0; step < steps; ++step) {
        const long length = long(model.size());
        const int kind = int(random() % 10);
        if (kind < 4) {
            const long at = length ? long(random() % (length + 1)) : 0;
            const QByteArray bytes = randomBytes(random, 1 + long(random() % (piece * 3)));
            insert(at, bytes);
            model.insert(int(at), bytes);
        } else if (kind < 7 && length > 0) {
            const long at = long(random() % length);
            const long count = std::min<long>(length - at, 1 + long(random() % (piece * 3)));
            sci(Base::SCI_DELETERANGE, static_cast<unsigned long>(at), count);
            model.remove(int(at), int(count));
        } else if (kind < 8 && length > 2) {
            // A break put in or taken out where a piece begins or ends.
            const long line = long(random() % sci(Base::SCI_GETLINECOUNT));
            const long at = sci(Base::SCI_POSITIONFROMLINE, static_cast<unsigned long>(line));
            const QByteArray bytes = (random() % 2) ? QByteArray("\r") : QByteArray("\n");
            insert(at, bytes);
            model.insert(int(at), bytes);
        } else if (kind < 9 && undone.size() > 1) {
            const QByteArray redone = undone.back();
            sci(Base::SCI_UNDO);
            undone.pop_back();
            model = undone.back();
            check("undo");
            if (random() % 2) continue;
            sci(Base::SCI_REDO);
            model = redone;
        } else {
            continue;
        }
        undone.push_back(model);
        check(("step " + std::to_string(step)).c_str());
        if (HasFatalFailure()) return;
    }
    // Everything undone brings the loaded text back, everything redone the last.
    // An edit drops what an undo left to redo.
    insert(0, "z");
    model.prepend('z');
    check("last edit");
    const QByteArray last = model;
    while (sci(Base::SCI_CANUNDO))
        sci(Base::SCI_UNDO);
    model = QByteArray();
    check("all undone");
    while (sci(Base::SCI_CANREDO))
        sci(Base::SCI_REDO);
    model = last;
    check("all redone");
}

// Replacing every match in one go, as Replace All does: line breaks joined and split across
// piece boundaries, the whole in one undo step.
TEST_P(LongLinePiecesTest, ReplaceAllThatJoinsAndSplitsLines) {
    const long piece = GetParam().piece;
    QByteArray start;
    for (int i = 0; i < 6; ++i) {
        start += QByteArray(int(GetParam().threshold / 3), 'a');
        start += (i % 2) ? "\r\n" : "\r";
        start += QByteArray(int(piece / 2 + i), 'b');
        start += "\n";
    }
    setText(start);
    check("loaded");
    struct Replacement {
        QByteArray find, with;
    };
    const Replacement replacements[] = {{"\r\n", "--"}, {"\r", ""},
                                        {"\n", "\r\n"}, {"b", "\xF0\x9F\x98\x80"},
                                        {"aaa", "\n"},  {"\xF0\x9F\x98\x80", "\r"},
                                        {"\n", ""},     {"\r", ""}};
    for (const auto& [find, with] : replacements) {
        const QByteArray before = model;
        sci(Base::SCI_BEGINUNDOACTION);
        long from = 0;
        for (;;) {
            const int at = model.indexOf(find, int(from));
            if (at < 0) break;
            replace(at, at + find.size(), with);
            model.replace(at, int(find.size()), with);
            from = at + with.size();
        }
        sci(Base::SCI_ENDUNDOACTION);
        check(("replaced " + find.toHex().toStdString()).c_str());
        if (HasFatalFailure()) return;
        sci(Base::SCI_UNDO);
        const QByteArray after = model;
        model = before;
        check("undone");
        sci(Base::SCI_REDO);
        model = after;
        check("redone");
        if (HasFatalFailure()) return;
    }
}

// A new encoding of a document that has text builds its lines again: the pieces come back
// the same and the UTF-16 index is counted again, so no view's positions go off.
TEST_P(LongLinePiecesTest, ChangingTheEncodingOfAFilledDocumentKeepsItsLines) {
    QByteArray start;
    for (long i = 0; i * 7 < GetParam().threshold * 2; ++i)
        start += "\xC3\xA9x\xF0\x9F\x98\x80";
    start += "\r\nshort\r";
    start += QByteArray(int(GetParam().threshold) + 3, 'w');
    setText(start);
    check("loaded");
    sci(Base::SCI_SETCODEPAGE, 0);
    EXPECT_EQ(sci(Base::SCI_GETHARDLINECOUNT), 3);
    sci(Base::SCI_SETCODEPAGE, Base::SC_CP_UTF8);
    check("encoding changed and back");
    insert(3, "\xF0\x9F\x98\x80\r");
    model.insert(3, "\xF0\x9F\x98\x80\r");
    check("edited after");
}

// Pieces begin with the first line that grows past the threshold, also by two short lines
// joined, and by an undo that brings a long line back.
TEST_P(LongLinePiecesTest, ALineJoinedPastTheThresholdIsPutInPieces) {
    const QByteArray half(int(GetParam().threshold * 2 / 3), 'h');
    setText(half + "\r\n" + half + "\n\xF0\x9F\x98\x80" + half);
    check("short lines");
    EXPECT_EQ(sci(Base::SCI_GETLINECOUNT), 3) << "no pieces yet";
    sci(Base::SCI_DELETERANGE, static_cast<unsigned long>(half.size()), 2);
    model.remove(int(half.size()), 2);
    check("joined");
    EXPECT_GT(sci(Base::SCI_GETLINECOUNT), sci(Base::SCI_GETHARDLINECOUNT));
    sci(Base::SCI_UNDO);
    model = half + "\r\n" + half + "\n\xF0\x9F\x98\x80" + half;
    check("undone");
    const long lf = long(model.indexOf('\n', int(half.size()) + 2));
    sci(Base::SCI_DELETERANGE, static_cast<unsigned long>(lf), 1);
    model.remove(int(lf), 1);
    check("joined before a 4-byte character");
    sci(Base::SCI_UNDO);
    sci(Base::SCI_REDO);
    check("redone");
}

INSTANTIATE_TEST_SUITE_P(PieceSizes, LongLinePiecesTest,
                         ::testing::Values(Pieces{7, 28}, Pieces{16, 64}, Pieces{1024, 4096}),
                         [](const auto& info) {
                             return "Piece" + std::to_string(info.param.piece);
                         });

} // namespace
