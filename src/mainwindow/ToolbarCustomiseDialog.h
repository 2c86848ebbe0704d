// View > Customise Toolbar: add, remove and reorder the toolbar's buttons by their descriptions,
// for this session only.
#pragma once

#include <QDialog>

class MainToolBar;
class QListWidget;

class ToolbarCustomiseDialog : public QDialog {
    Q_OBJECT
  public:
    ToolbarCustomiseDialog(MainToolBar& toolBar, QWidget* parent);

    QListWidget* available() const { return m_available; }
    QListWidget* shown() const { return m_shown; }

    void addSelected();
    void removeSelected();
    void moveSelected(int step);
    void resetToDesign();

  private:
    void fill();
    void apply();

    MainToolBar& m_toolBar;
    QListWidget* m_available = nullptr;
    QListWidget* m_shown = nullptr;
};
