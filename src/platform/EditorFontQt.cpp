// The editor font as a QFont and back; the colour is not part of a QFont and travels apart.
#include "platform/EditorFontQt.h"

QFont toQFont(const EditorFont& font) {
    QFont qfont(font.name);
    if (font.size > 0) {
        qfont.setPointSizeF(font.size);
    }
    qfont.setBold(font.bold);
    qfont.setItalic(font.italic);
    qfont.setUnderline(font.underline);
    qfont.setStrikeOut(font.strikethru);
    return qfont;
}

EditorFont fromQFont(const QFont& qfont, std::int32_t color) {
    EditorFont font;
    font.name = qfont.family();
    font.size = qfont.pointSizeF();
    font.bold = qfont.bold();
    font.italic = qfont.italic();
    font.underline = qfont.underline();
    font.strikethru = qfont.strikeOut();
    font.color = color;
    return font;
}
