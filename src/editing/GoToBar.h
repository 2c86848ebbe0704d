// The go-to bar docked at the bottom of the main window: Line and Column boxes and the
// Go To Line button, with Edit > Go to line... showing, entering and hiding it.
#pragma once

#include <QDockWidget>

class QLineEdit;
class QMenu;
class QPushButton;
class Shell;

class GoToBar : public QDockWidget {
    Q_OBJECT
  public:
    // Declares Edit > "&Go to line..." and the bar's own commands, and puts the menu item
    // into edit.
    GoToBar(Shell& shell, QMenu& edit, QWidget* parent);

    // Resets invalid boxes to "1"; the button needs an open document.
    void validate();
    // Moves the active document's caret to the boxes' line and column, and focuses it.
    void goToLine();
    // Edit > Go to line...
    void toggle();
    // Shown at start-up from the settings; the setting follows the bar.
    void setShown(bool shown);

    // The controls, made on first use.
    QLineEdit* lineBox() {
        build();
        return m_line;
    }
    QLineEdit* columnBox() {
        build();
        return m_column;
    }
    QPushButton* button() {
        build();
        return m_button;
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void build();
    void documentsChanged();

    Shell& m_shell;
    QLineEdit* m_line = nullptr;
    QLineEdit* m_column = nullptr;
    QPushButton* m_button = nullptr;
    QAction* m_menuItem = nullptr;
};
