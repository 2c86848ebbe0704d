// The Apply To list: a popup rising from the find panel's "Apply To..." button that lists the
// open documents; the selected ones are the find set. Leaving it, Enter and Alt+T store the
// selection; Escape leaves without storing.
#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>

class ListContextMenu;
class ListRefresh;
class QListWidget;
class QPushButton;
class Shell;

class ApplyToList : public QWidget {
    Q_OBJECT
  public:
    ApplyToList(Shell& shell, QPushButton* button);
    ~ApplyToList() override;

    // Fills, measures and places the list, then shows it.
    void open();
    // Stores the selection in the documents and closes.
    void saveChanges();
    void closeWithoutSaving();
    void updateControls();

    QListWidget* list() const { return m_list; }
    ListContextMenu* contextMenu() const { return m_menu; }
    // Runs once when the list has closed by any road.
    std::function<void()> onClosed;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void updateWindow();
    bool handleKey(QKeyEvent* event);
    void finish(bool save);

    Shell& m_shell;
    QPointer<QPushButton> m_button;
    QListWidget* m_list;
    ListContextMenu* m_menu;
    ListRefresh* m_refresh;
    bool m_finished = false;
};
