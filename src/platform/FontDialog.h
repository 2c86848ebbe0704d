// The editor font dialog: family, style, size, underline and strikethrough, and a text colour.
#pragma once

#include "platform/EditorFont.h"

#include <QDialog>

class QFontDialog;
class QPushButton;

class FontDialog : public QDialog {
    Q_OBJECT
  public:
    FontDialog(const EditorFont& start, QWidget* parent = nullptr);

    EditorFont chosenFont() const;
    // The colour as the settings keep it: the start's own number until another is chosen.
    std::int32_t chosenColor() const { return m_color; }
    void setChosenColor(const QColor& color);

  private:
    void showSwatch();

    QFontDialog* m_fonts = nullptr;
    QPushButton* m_colorButton = nullptr;
    std::int32_t m_color;
    double m_startSize;
};
