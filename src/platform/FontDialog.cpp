// The editor font dialog: Qt's font chooser with a colour button beside it.
#include "platform/FontDialog.h"

#include "platform/EditorFontQt.h"
#include "platform/SystemColor.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

FontDialog::FontDialog(const EditorFont& start, QWidget* parent)
    : QDialog(parent), m_color(start.color) {
    setWindowTitle(tr("Font"));
    m_fonts = new QFontDialog(toQFont(start), this);
    m_fonts->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
    m_fonts->setWindowFlags(Qt::Widget);
    m_colorButton = new QPushButton(tr("&Colour..."), this);
    connect(m_colorButton, &QPushButton::clicked, this, [this] {
        const QColor picked =
            QColorDialog::getColor(colorFromNumber(m_color, palette()), this, tr("Text Colour"));
        if (picked.isValid()) setChosenColor(picked);
    });
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* row = new QHBoxLayout;
    row->addWidget(m_colorButton);
    row->addStretch();
    row->addWidget(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_fonts);
    layout->addLayout(row);
    showSwatch();
}

EditorFont FontDialog::chosenFont() const {
    return fromQFont(m_fonts->currentFont(), m_color);
}

void FontDialog::setChosenColor(const QColor& color) {
    m_color = numberFromColor(color);
    showSwatch();
}

void FontDialog::showSwatch() {
    QPixmap swatch(16, 16);
    swatch.fill(colorFromNumber(m_color, palette()));
    m_colorButton->setIcon(QIcon(swatch));
}
