// Where the lines of a UTF-8 text start, for turning a checker's line and column into bytes.
// Lines end at LF, CR LF or a lone CR, as the text box counts them.
#pragma once

#include <QByteArrayView>
#include <vector>

class TextLines {
  public:
    explicit TextLines(QByteArrayView text);

    // The byte of line (from 1) and column (from 1, in characters); a column past the line's
    // end gives the end of the line, a line past the text the end of the text.
    qsizetype offset(int line, int column) const;
    // The bytes worth underlining at offset: a whole tag when one starts there, else the word;
    // never past the line's end.
    qsizetype tokenLength(qsizetype offset) const;

  private:
    qsizetype lineEnd(qsizetype lineIndex) const;

    QByteArrayView m_text;
    std::vector<qsizetype> m_starts;
};
