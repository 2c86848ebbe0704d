// The dockable panel below the documents that lists a page check's results; double click or
// Enter on a row goes to its place.
#pragma once

#include <QDockWidget>
#include <functional>

class CheckResults;
class QAction;
class QLabel;
class QPushButton;
class QTableView;

class CheckPanel : public QDockWidget {
    Q_OBJECT
  public:
    // The buttons run the actions given; the panel shows the results model.
    CheckPanel(CheckResults& results, const QList<QAction*>& buttons, QWidget* parent);

    QTableView* table() const { return m_table; }
    // The row the panel points at, -1 for none.
    int currentRow() const;
    void setCurrentRow(int row);

    // "Checking page.html...", "page.html: 2 errors, 1 warning".
    void setSummary(const QString& text);
    QString summary() const;
    // The root folder the links from "/" start at; empty when none is set.
    void setRootFolder(const QString& folder);

    // A row was chosen with a double click or Enter.
    std::function<void(int row)> onChosen;
    // The root folder buttons.
    std::function<void()> onChooseRoot;
    std::function<void()> onClearRoot;

  private:
    CheckResults& m_results;
    QTableView* m_table = nullptr;
    QLabel* m_summary = nullptr;
    QLabel* m_root = nullptr;
    QPushButton* m_clearRoot = nullptr;
};
