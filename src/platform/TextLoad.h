// Reading a file into a document's text in one pass: each block is decoded straight into the
// text component's own buffer as it is read, and the line index grows with it.
#pragma once

#include "platform/FileSystem.h"
#include "platform/LineBreaks.h"
#include "platform/TextEncoding.h"

#include <QByteArray>
#include <functional>

class DocumentText;

// The encoding is found as decodeBytes finds it: UTF-8 (with or without its byte-order mark)
// while every block is valid UTF-8, UTF-16 after its byte-order mark while every surrogate is
// paired, Windows-1252 otherwise, which asks for the bytes again from the start. Until finish()
// the text keeps what it held.
class TextLoad : public ByteSink {
  public:
    // target: the text to load into, asked for once the file is open, so that a file that
    // cannot be read makes no document.
    explicit TextLoad(std::function<DocumentText&()> target);
    ~TextLoad() override;
    TextLoad(const TextLoad&) = delete;
    TextLoad& operator=(const TextLoad&) = delete;

    void expect(qint64 size) override;
    char* room(qsizetype size) override;
    Next take(qsizetype size) override;

    // Puts the text read in place of the old one. Nothing was read: false, the text untouched.
    bool finish();
    TextEncoding encoding() const { return m_encoding; }
    // The style of the first line break; LF without one.
    LineBreak lineBreak() const;

    // Hands bytes held in memory to a sink as a read of a file would, block by block.
    static void feed(ByteSink& sink, QByteArrayView bytes, qsizetype blockSize);

  private:
    enum class Mode { Undecided, Utf8, Utf16, SingleByte };
    void begin(Mode mode);
    Next startOver(Mode mode);
    Next decide(bool atEnd);
    Next takeUtf8(bool atEnd);
    Next append(const char* text, qsizetype size);
    void noteLineBreak(const char* text, qsizetype size);

    std::function<DocumentText&()> m_target;
    DocumentText* m_text = nullptr;
    qint64 m_size = 0;
    bool m_styled = true;
    bool m_tooLargeToStyle = false; // the text outgrew the styled limit: no style bytes
    bool m_large = false;           // positions of 64 bits
    bool m_loading = false;
    Mode m_mode = Mode::Undecided;
    TextEncoding m_encoding = TextEncoding::Utf8;
    qsizetype m_pending = 0; // raw bytes in the component's room not yet taken in
    qint64 m_length = 0;     // UTF-8 bytes taken in
    QByteArray m_block;      // a block of raw bytes that are decoded on the way in
    Utf16ToUtf8 m_utf16{false};
    bool m_breakFound = false;
    bool m_crAtEnd = false; // the text so far ends in a CR with no line break before it
    LineBreak m_lineBreak = LineBreak::Lf;
};
