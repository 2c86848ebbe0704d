// Reading a file into a document's text in one pass, decoding each block on its way into the
// text component's buffer.
#include "platform/TextLoad.h"

#include "platform/DocumentBox.h"
#include "platform/DocumentText.h"

#include <cstring>
#include <limits>
#include <new>

namespace {
constexpr qint64 kLargestStyledText = DocumentBox::kLargestStyledText;
// A text of this many bytes or more needs positions of 64 bits.
constexpr qint64 kLargeText = std::numeric_limits<int>::max();
} // namespace

TextLoad::TextLoad(std::function<DocumentText&()> target) : m_target(std::move(target)) {}

TextLoad::~TextLoad() {
    if (m_loading) m_text->abandonLoad();
}

void TextLoad::expect(qint64 size) {
    m_size = qMax<qint64>(size, 0);
    if (!m_text) m_text = &m_target();
    m_styled = m_size <= kLargestStyledText + 3; // a UTF-8 byte-order mark is no text
    m_large = m_size >= kLargeText;
    begin(Mode::Undecided);
}

void TextLoad::begin(Mode mode) {
    m_mode = mode;
    m_pending = 0;
    m_length = 0;
    m_breakFound = false;
    m_crAtEnd = false;
    m_lineBreak = LineBreak::Lf;
    // Room for typing up front: otherwise the first keys after loading a large file copy the
    // whole text to grow the buffer. Small files grow cheaply on their own.
    const qint64 capacity = m_size >= 1024 * 1024 ? m_size + m_size / 64 : m_size;
    m_loading = m_text->beginLoad(capacity, m_styled, m_large);
    if (!m_loading) throw std::bad_alloc();
}

ByteSink::Next TextLoad::startOver(Mode mode) {
    if (mode == Mode::SingleByte) {
        m_encoding = TextEncoding::Windows1252;
        m_styled = !m_tooLargeToStyle && m_size <= kLargestStyledText;
        m_large = 3 * m_size >= kLargeText; // a byte may take three
    }
    begin(mode);
    return Next::FromStart;
}

char* TextLoad::room(qsizetype size) {
    if (m_mode == Mode::Undecided || m_mode == Mode::Utf8) {
        // Straight into the component's buffer, after the bytes still waiting there.
        char* at = m_text->loadRoom(m_pending + size);
        if (!at) throw std::bad_alloc();
        return at + m_pending;
    }
    if (m_block.size() < size) m_block.resize(size);
    return m_block.data();
}

ByteSink::Next TextLoad::take(qsizetype size) {
    const bool atEnd = size == 0;
    const QByteArrayView block(m_block.constData(), size);
    switch (m_mode) {
    case Mode::Undecided:
        m_pending += size;
        // The byte-order marks are at most three bytes.
        if (m_pending < 3 && !atEnd) return Next::More;
        return decide(atEnd);
    case Mode::Utf8:
        m_pending += size;
        return takeUtf8(atEnd);
    case Mode::Utf16: {
        if (atEnd) return m_utf16.isComplete() ? Next::More : startOver(Mode::SingleByte);
        char* out = m_text->loadRoom(2 * size + 4);
        if (!out) throw std::bad_alloc();
        const char* end = m_utf16.convert(block, out);
        if (!end) return startOver(Mode::SingleByte);
        return append(out, end - out);
    }
    case Mode::SingleByte: {
        if (atEnd) return Next::More;
        char* out = m_text->loadRoom(3 * size);
        if (!out) throw std::bad_alloc();
        return append(out, singleByteToUtf8(block, m_encoding, out) - out);
    }
    }
    return Next::More;
}

ByteSink::Next TextLoad::decide(bool atEnd) {
    char* head = m_text->loadRoom(m_pending);
    if (!head) throw std::bad_alloc();
    const QByteArrayView bytes(head, m_pending);
    Mode mode = Mode::Utf8;
    m_encoding = TextEncoding::Utf8;
    for (const TextEncoding marked :
         {TextEncoding::Utf8Bom, TextEncoding::Utf16Le, TextEncoding::Utf16Be}) {
        if (!bytes.startsWith(byteOrderMark(marked))) continue;
        m_encoding = marked;
        mode = marked == TextEncoding::Utf8Bom ? Mode::Utf8 : Mode::Utf16;
        break;
    }
    const qsizetype mark = byteOrderMark(m_encoding).size();
    // Style bytes when the text will fit under the limit, as far as the encoding tells.
    const qint64 least = mode == Mode::Utf16 ? (m_size - mark) / 2 : m_size - mark;
    // Positions of 64 bits when it may not fit in fewer: UTF-16 takes up to three bytes for two.
    const qint64 most = mode == Mode::Utf16 ? (m_size - mark) / 2 * 3 : m_size - mark;
    const bool styled = !m_tooLargeToStyle && least <= kLargestStyledText;
    const bool large = most >= kLargeText;
    if (styled != m_styled || large != m_large) {
        m_styled = styled;
        m_large = large;
        return startOver(Mode::Undecided);
    }
    if (mode == Mode::Utf16) {
        // Out of the way first: the room is written over.
        const QByteArray rest(head + mark, m_pending - mark);
        m_pending = 0;
        m_mode = Mode::Utf16;
        m_utf16 = Utf16ToUtf8(m_encoding == TextEncoding::Utf16Be);
        if (!rest.isEmpty()) {
            char* out = m_text->loadRoom(2 * rest.size() + 4);
            if (!out) throw std::bad_alloc();
            const char* end = m_utf16.convert(rest, out);
            if (!end) return startOver(Mode::SingleByte);
            if (append(out, end - out) == Next::FromStart) return Next::FromStart;
        }
        if (atEnd && !m_utf16.isComplete()) return startOver(Mode::SingleByte);
        return Next::More;
    }
    if (mark > 0) {
        std::memmove(head, head + mark, size_t(m_pending - mark));
        m_pending -= mark;
    }
    m_mode = Mode::Utf8;
    return takeUtf8(atEnd);
}

ByteSink::Next TextLoad::takeUtf8(bool atEnd) {
    char* head = m_text->loadRoom(m_pending);
    if (!head) throw std::bad_alloc();
    // A sequence cut by the block's end waits for the next block where it is.
    const qsizetype whole = exactUtf8Length(QByteArrayView(head, m_pending));
    if (whole < 0 || (atEnd && whole < m_pending)) return startOver(Mode::SingleByte);
    if (whole == 0) return Next::More;
    if (append(head, whole) == Next::FromStart) return Next::FromStart;
    m_pending -= whole;
    return Next::More;
}

ByteSink::Next TextLoad::append(const char* text, qsizetype size) {
    if (m_styled && m_length + size > kLargestStyledText) {
        m_tooLargeToStyle = true;
        m_styled = false;
        return startOver(m_mode == Mode::SingleByte ? Mode::SingleByte : Mode::Undecided);
    }
    noteLineBreak(text, size);
    m_text->loadAppend(size);
    m_length += size;
    return Next::More;
}

void TextLoad::noteLineBreak(const char* text, qsizetype size) {
    if (m_breakFound || size == 0) return;
    if (m_crAtEnd) {
        m_lineBreak = text[0] == '\n' ? LineBreak::CrLf : LineBreak::Cr;
        m_breakFound = true;
        return;
    }
    // As firstLineBreak: the LF with memchr, a CR only before it.
    const auto* lf = static_cast<const char*>(std::memchr(text, '\n', size_t(size)));
    const qsizetype end = lf ? lf - text + 1 : size;
    if (const auto* cr = static_cast<const char*>(std::memchr(text, '\r', size_t(end)))) {
        if (cr + 1 == text + size) {
            m_crAtEnd = true;
            return;
        }
        m_lineBreak = cr[1] == '\n' ? LineBreak::CrLf : LineBreak::Cr;
        m_breakFound = true;
    } else if (lf) {
        m_lineBreak = LineBreak::Lf;
        m_breakFound = true;
    }
}

LineBreak TextLoad::lineBreak() const {
    return !m_breakFound && m_crAtEnd ? LineBreak::Cr : m_lineBreak;
}

bool TextLoad::finish() {
    if (!m_loading) return false;
    m_loading = false;
    m_text->endLoad();
    return true;
}

void TextLoad::feed(ByteSink& sink, QByteArrayView bytes, qsizetype blockSize) {
    sink.expect(bytes.size());
    qsizetype at = 0;
    for (;;) {
        const qsizetype n = qMin(blockSize, bytes.size() - at);
        char* room = sink.room(qMax<qsizetype>(n, 1));
        if (n > 0) std::memcpy(room, bytes.data() + at, size_t(n));
        if (sink.take(n) == Next::FromStart) {
            at = 0;
        } else if (n == 0) {
            return;
        } else {
            at += n;
        }
    }
}
