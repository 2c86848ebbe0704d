// The shared dialog pieces.
#include "dialogs/DialogParts.h"

#include "platform/Twips.h"

#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>

// Makes the widgets of the list dialogs and places them by hand, with distances given in twips and
// turned into pixels. The makers name each widget and give it its parent, which then owns it.
// layOutListDialog() measures everything first through buttonWidth() and buttonHeight(), and moves
// widgets only once it knows that they fit.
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

QListWidget* DialogParts::labelledList(QWidget* dialog, QLabel* label, const char* listName) {
    auto* list = new QListWidget(dialog);
    list->setObjectName(QLatin1String(listName));
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // The view may then measure one item and use its size for the whole list, which keeps long
    // lists quick; items must not differ in height.
    list->setUniformItemSizes(true);
    list->installEventFilter(dialog);
    label->setBuddy(list);
    return list;
}

void DialogParts::watchControlKeys(QWidget* dialog) {
    // The list already has this filter from labelledList(); installing it again moves it to the
    // front and does not make it run twice.
    for (QWidget* control : dialog->findChildren<QWidget*>())
        if (control->focusPolicy() != Qt::NoFocus) control->installEventFilter(dialog);
}

int DialogParts::buttonWidth(const QPushButton* button) {
    return std::max(Twips::toPixels(1125), button->sizeHint().width());
}

int DialogParts::buttonHeight(const QPushButton* button) {
    return std::max(Twips::toPixels(375), button->sizeHint().height());
}

// Neither side nor bottom may be empty, since the last side button and the first bottom one are
// read unconditionally.
bool DialogParts::layOutListDialog(const QSize& inner, QLabel* label, QListWidget* list,
                                   std::initializer_list<SideButton> side,
                                   std::initializer_list<QPushButton*> bottom, QFrame* separator) {
    const int gap = Twips::toPixels(120);
    const int w = inner.width();
    const int h = inner.height();
    int width = 0;
    for (const SideButton& b : side)
        width = std::max(width, buttonWidth(b.button));
    const int height = buttonHeight(*bottom.begin());
    const SideButton& last = *(side.end() - 1);
    // Only the last side button is checked against the bottom row, so side must be ordered from
    // top to bottom.
    const int lastBottom =
        Twips::toPixels(last.top) + std::max(Twips::toPixels(last.height), height);
    if (label->sizeHint().width() + gap + gap + width + gap > w ||
        lastBottom + Twips::toPixels(240) + height + gap > h)
        return false;
    int x = w - gap - width;
    // Goes from the last button to the first, since the right edge is the fixed one. With w 400,
    // gap 8 and width 75, the last button starts at 317 and the one before it at 234.
    for (auto it = bottom.end(); it != bottom.begin();) {
        (*--it)->setGeometry(x, h - gap - height, width, height);
        x -= gap + width;
    }
    const int line = h - gap - height - gap;
    separator->setGeometry(0, line - 1, w, 2);
    const int left = w - gap - width;
    for (const SideButton& b : side)
        b.button->setGeometry(left, Twips::toPixels(b.top), width,
                              std::max(Twips::toPixels(b.height), height));
    label->move(gap, gap);
    const int listTop = Twips::toPixels(360);
    list->setGeometry(gap, listTop, std::max(left - 2 * gap, 0), std::max(line - gap - listTop, 0));
    return true;
}
