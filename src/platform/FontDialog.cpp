// The editor font dialog: Qt's font chooser with a colour button beside it.
#include "platform/FontDialog.h"

#include "platform/EditorFontQt.h"
#include "platform/SystemColor.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include <climits>
#include <cmath>

namespace {

// The family's own name for the font's weight and slant. Without one the chooser looks for
// "Normal" and settles on a neighbour ("Oblique" beside "Book"), which OK would then keep.
// Of equal matches the shortest name wins: "Book" before "Condensed".
QString styleNameFor(const QFont& font) {
    const QString family = font.family();
    QString best;
    int bestScore = INT_MAX;
    for (const QString& style : QFontDatabase::styles(family)) {
        // The face itself, so that an oblique style counts as slanted as an italic one does.
        const QFont face = QFontDatabase::font(family, style, 10);
        const int score =
            std::abs(face.weight() - font.weight()) + (face.italic() != font.italic() ? 10000 : 0);
        if (score < bestScore || (score == bestScore && style.size() < best.size())) {
            best = style;
            bestScore = score;
        }
    }
    return best;
}

} // namespace

FontDialog::FontDialog(const EditorFont& start, QWidget* parent)
    : QDialog(parent), m_color(start.color), m_startSize(shownEditorFont(start).size) {
    setWindowTitle(tr("Font"));
    QFont shown = toQFont(start);
    shown.setStyleName(styleNameFor(shown));
    m_fonts = new QFontDialog(this);
    m_fonts->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
    m_fonts->setWindowFlags(Qt::Widget);
    m_fonts->setCurrentFont(shown);
    // The chooser is a dialog of its own: Escape in it cancels this one instead of hiding it.
    connect(m_fonts, &QDialog::rejected, this, &QDialog::reject);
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
    EditorFont chosen = fromQFont(m_fonts->currentFont(), m_color);
    // The chooser's sizes are whole points: an untouched 8.25 stays 8.25.
    if (chosen.size == std::round(m_startSize)) chosen.size = m_startSize;
    return chosen;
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
