// The Apply To list: filled from the document table, placed above its button, kept on the
// screen; its keys and the road by which it closes.
#include "find/ApplyToList.h"

#include "app/ProgramState.h"
#include "app/Shell.h"
#include "dialogs/ListBox.h"
#include "documents/Document.h"
#include "documents/DocumentManager.h"
#include "platform/Twips.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace {
// Lists the open documents in a popup, with those of the find set selected, and writes the
// selection back when it closes. open() rebuilds the rows and places the window in twips before
// showing it; each row keeps its document's slot, by which finish() finds the document again.
// Enter, Alt+T, Escape and a click elsewhere all lead to finish(), which does its work once,
// reports through onClosed and schedules the popup's deletion, so each opening needs a new object.
int twips(double pixels) {
    return int(std::lround(Twips::fromPixels(int(std::lround(pixels)))));
}
} // namespace

ApplyToList::ApplyToList(Shell& shell, QPushButton* button)
    : QWidget(button ? button->window() : nullptr, Qt::Popup | Qt::FramelessWindowHint),
      m_shell(shell), m_button(button) {
    setObjectName(QStringLiteral("applyToList"));
    setWindowTitle(tr("Apply To"));
    // A click elsewhere only closes the list; it does not also press what it lands on.
    setAttribute(Qt::WA_NoMouseReplay);
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("applyToItems"));
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_list->setUniformItemSizes(true);
    m_list->installEventFilter(this);
    m_menu = new ListContextMenu(shell, this);
    m_menu->afterChoice = [this] { updateControls(); };
    installListMouse(*m_menu, m_list, [this] { updateControls(); });
    m_refresh = new ListRefresh(m_list, [this] { updateControls(); });
    // A document that closes while the list is open leaves it.
    connect(&shell.documents(), &DocumentManager::removed, this, [this](int slot) {
        // Runs from the last row to the first, because taking a row out moves the later ones up.
        // takeItem() hands the row to the caller, hence the delete.
        for (int i = m_list->count() - 1; i >= 0; --i)
            if (m_list->item(i)->data(Qt::UserRole).toInt() == slot) delete m_list->takeItem(i);
    });
}

ApplyToList::~ApplyToList() = default;

void ApplyToList::open() {
    updateWindow();
    show();
    m_list->setFocus();
}

void ApplyToList::updateWindow() {
    m_list->clear();
    m_list->hide();
    const Document* active = m_shell.documents().active();
    int widest = 0;
    const QFontMetrics metrics(m_list->font());
    for (const Document* d : m_shell.documents().all()) {
        auto* item = new QListWidgetItem(d->name(), m_list);
        item->setData(Qt::UserRole, d->slot());
        item->setSelected(d->inFindSet());
        // NoUpdate makes the active document's row current without selecting it; a plain
        // setCurrentItem() would select it and so put it into the find set on closing.
        if (d == active) m_list->setCurrentItem(item, QItemSelectionModel::NoUpdate);
        widest = std::max(widest, twips(metrics.horizontalAdvance(d->name())));
    }
    m_list->show();

    // The first row's height stands for every row, which holds because the list has uniform item
    // sizes.
    const int itemHeight =
        m_list->count() > 0 ? twips(m_list->visualItemRect(m_list->item(0)).height()) : 0;
    // Three rows of 255 twips give 765 + 60 = 825; an empty list still gets 240.
    int height = std::max(m_list->count() * itemHeight + 30 + 30, 240);
    const int width = std::max(widest, 720) + 240;
    QRect screen;
    if (const QScreen* s = m_button ? m_button->screen() : QGuiApplication::primaryScreen())
        screen = s->availableGeometry();
    // In twips from the screen's top left: the bottom just above the button's top edge, the
    // right edge at the button's right edge.
    int bottom = 0;
    int right = width;
    if (m_button) {
        const QPoint topLeft = m_button->mapToGlobal(QPoint(0, 0)) - screen.topLeft();
        bottom = twips(topLeft.y()) - 45;
        right = twips(topLeft.x() + m_button->width()) + 45;
    }
    int top = bottom - height;
    int left = right - width;
    left = std::max(left, 0);
    top = std::max(top, 0);
    // A list taller than the room above the button is cut to that room: with bottom at 2955 and a
    // height of 5000, top was raised from -2045 to 0 and the height becomes 2955.
    if (height > bottom) height = std::max(bottom, 240);
    setGeometry(QRect(screen.topLeft() + QPoint(Twips::toPixels(left), Twips::toPixels(top)),
                      QSize(Twips::toPixels(width), Twips::toPixels(height))));
    updateControls();
}

void ApplyToList::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (width() >= Twips::toPixels(960) && height() >= Twips::toPixels(240))
        m_list->setGeometry(rect());
    else
        m_list->setGeometry(QRect(QPoint(0, 0), size()));
}

void ApplyToList::updateControls() {
    m_refresh->settle();
    if (m_list->count() > 0) ListBox::showSelectionStatus(m_shell, *m_list);
}

void ApplyToList::saveChanges() {
    finish(true);
}

void ApplyToList::closeWithoutSaving() {
    finish(false);
}

void ApplyToList::finish(bool save) {
    if (m_finished) return;
    // Set before hide(), whose hideEvent() would otherwise call finish(true) and store the
    // selection that Escape is meant to drop.
    m_finished = true;
    if (save) {
        for (int i = 0; i < m_list->count(); ++i) {
            const QListWidgetItem* item = m_list->item(i);
            if (Document* d = m_shell.documents().bySlot(item->data(Qt::UserRole).toInt()))
                d->setInFindSet(item->isSelected());
        }
    }
    hide();
    // The member is emptied before the callback runs, so the callback cannot be called a second
    // time.
    if (onClosed) std::exchange(onClosed, nullptr)();
    // Deletion waits for the event loop, since this can run inside the list's own key handling or
    // the popup's hide event.
    deleteLater();
}

// Leaving the popup by a click elsewhere stores the selection.
void ApplyToList::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (!m_finished) finish(true);
}

bool ApplyToList::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_list && event->type() == QEvent::KeyPress)
        return handleKey(static_cast<QKeyEvent*>(event));
    return QWidget::eventFilter(watched, event);
}

bool ApplyToList::handleKey(QKeyEvent* event) {
    // Only these four modifiers are compared, so the keypad flag that comes with the keypad's
    // Enter does not keep it from matching NoModifier.
    const auto mods = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier |
                                            Qt::AltModifier | Qt::MetaModifier);
    const int key = event->key();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && mods == Qt::NoModifier) {
        saveChanges();
        return true;
    }
    if (key == Qt::Key_Escape && mods == Qt::NoModifier) {
        closeWithoutSaving();
        return true;
    }
    if (key == Qt::Key_A && mods == Qt::AltModifier) {
        ListBox::selectAll(m_shell, m_list);
        updateControls();
        m_shell.state().swallowKeyPress = true;
        return true;
    }
    if (key == Qt::Key_T && mods == Qt::AltModifier) {
        m_shell.state().swallowKeyPress = true;
        saveChanges();
        return true;
    }
    return handleListKey(m_shell, *m_menu, m_list, event, [this] { updateControls(); });
}
