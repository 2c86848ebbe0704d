// The longest line of a text that comes in pieces, without copying it.
#pragma once

#include <QByteArrayView>

class LineLengthScan {
  public:
    // The next piece of the text; a line may run on from the last piece into this one.
    void feed(QByteArrayView bytes);
    // Bytes of the longest line so far, line breaks (CR, LF or both) not counted.
    qsizetype longest() const { return m_longest; }

  private:
    qsizetype m_current = 0; // the line that the last piece ended in
    qsizetype m_longest = 0;
};
