// Line-break styles: finding a text's style, and converting between the styles. The text logic
// works on CR LF; a document's own style is what goes back into it.
#pragma once

#include <QByteArray>
#include <QString>

enum class LineBreak { CrLf, Lf, Cr };

// The style of the first line break in the bytes (or text); LF when there is none.
LineBreak firstLineBreak(QByteArrayView bytes);
LineBreak firstLineBreak(QStringView text);

// "\r\n", "\n" or "\r".
QString lineBreakText(LineBreak style);
// What the status bar shows: "CR LF", "LF", "CR".
QString lineBreakName(LineBreak style);

// Every line break of any style (CR LF, lone LF, lone CR) becomes one of the given style.
QString withLineBreaks(const QString& text, LineBreak style);
// The same over UTF-8 bytes; the line count stays the same.
QByteArray utf8WithLineBreaks(QByteArrayView bytes, LineBreak style);
// withLineBreaks(text, CrLf): the form the text operations take their input in.
inline QString toCrLf(const QString& text) {
    return withLineBreaks(text, LineBreak::CrLf);
}
