// The shared dialog pieces.
#include "dialogs/DialogParts.h"

#include "platform/Twips.h"

#include <QFrame>
#include <QPushButton>
#include <algorithm>

QFrame* DialogParts::etchedLine(QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setObjectName(QStringLiteral("separator"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setLineWidth(1);
    return line;
}

QPushButton* DialogParts::button(QWidget* parent, const char* name, const QString& caption) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    b->setAutoDefault(false);
    return b;
}

int DialogParts::buttonWidth(const QPushButton* button) {
    return std::max(Twips::toPixels(1125), button->sizeHint().width());
}

int DialogParts::buttonHeight(const QPushButton* button) {
    return std::max(Twips::toPixels(375), button->sizeHint().height());
}
