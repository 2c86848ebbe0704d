// The list helpers every list dialog shares on its QListWidget: the list operations with their
// messages, the list context menu, the selection status rule and the common mouse and keys.
#pragma once

#include <QObject>
#include <QPoint>
#include <functional>

class QAction;
class QKeyEvent;
class QListWidget;
class QMenu;
class Shell;

namespace ListBox {
void copyItems(Shell& shell, QListWidget* list);
void removeItems(Shell& shell, QListWidget* list);
void moveUp(QListWidget* list);
void moveDown(QListWidget* list);
void swapAround(QListWidget* list);
void selectAll(Shell& shell, QListWidget* list);
void invertSelection(Shell& shell, QListWidget* list);
// "Ready", "1 item selected" or the count and " items selected", in the message panel.
void showSelectionStatus(Shell& shell, const QListWidget& list);
} // namespace ListBox

// The list context menu "ListBox Context Menu" with its items "mnuListAction(0..8)". Showing it
// on a list sets the enabling and the Select/Deselect caption and makes that list the target.
class ListContextMenu : public QObject {
  public:
    ListContextMenu(Shell& shell, QWidget* parent);

    void showFor(QListWidget* list, const QPoint& globalPosition);
    // Prepares the items for a list without showing the menu.
    void prepare(QListWidget* list);
    QMenu* menu() const { return m_menu; }
    QAction* item(int index) const;
    // Runs after each menu choice: the dialog's refresh.
    std::function<void()> afterChoice;

  private:
    Shell& m_shell;
    QMenu* m_menu;
    QListWidget* m_target = nullptr;
};

// The keys every list dialog handles alike (the Application key, Ctrl+A, Ctrl+Shift+A,
// Ctrl+C); true when the key was one of them. Any key with Shift, Ctrl or Alt sets the
// swallow flag, and its typed character is eaten, so a combination never types into the list.
bool handleListKey(Shell& shell, ListContextMenu& menu, QListWidget* list, QKeyEvent* event,
                   const std::function<void()>& refresh);
// Keeps a list dialog's buttons, captions and status line following its list: any change of
// the selection, the current item or the rows, by key, mouse or code alike, asks for one
// refresh, which runs when control is back in the event loop. A burst of changes (Select All,
// removing many rows, a search filling the list) is thus refreshed once, after it. The dialog
// calls settle() when it refreshes by itself, which stands for what was asked until then.
class ListRefresh : public QObject {
  public:
    ListRefresh(QListWidget* list, std::function<void()> refresh);

    void settle();
    // While this says so, rows coming and going wait for the dialog's own refresh; changes
    // of the selection still refresh at once.
    std::function<bool()> rowsWait;

  private:
    void request(bool selection);
    void run();

    std::function<void()> m_refresh;
    bool m_pending = false;
    bool m_selectionChanged = false;
};

// A click refreshes the dialog while the list is enabled and visible; releasing the right
// button shows the context menu.
void installListMouse(ListContextMenu& menu, QListWidget* list, std::function<void()> refresh);
