// The editor font as a QFont and back; the colour is not part of a QFont and travels apart.
#include "platform/EditorFontQt.h"

#include <QFontDatabase>
#include <QFontInfo>

EditorFont shownEditorFont(const EditorFont& font) {
    if (QFontDatabase::hasFamily(font.name)) return font;
    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    EditorFont shown = font;
    shown.name = QFontInfo(fixed).family(); // the family itself, not an alias such as "monospace"
    if (fixed.pointSizeF() > 0) shown.size = fixed.pointSizeF();
    return shown;
}

QFont toQFont(const EditorFont& stored) {
    const EditorFont font = shownEditorFont(stored);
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
