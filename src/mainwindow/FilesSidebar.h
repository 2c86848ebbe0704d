// The files sidebar: the open documents in slot order under their shortened names, docked at the
// left of the document area, beside it in a splitter whose handle sets its width; a click brings a
// document forward, a right click offers its commands.
#pragma once

#include <QWidget>

class QMenu;
class QTreeWidget;
class Shell;

class FilesSidebar : public QWidget {
    Q_OBJECT
  public:
    FilesSidebar(Shell& shell, QWidget* parent);

    // View > Files Sidebar and View > Fit Sidebar to Item Width.
    void toggleShown();
    void toggleFit();
    bool isShownSetting() const;
    bool isFitMode() const;

    // Rebuilds the list from the open documents (while the sidebar is on).
    void refresh();
    // Selects the n-th item (the last when n is past the end) and scrolls it into view.
    void selectItem(int n);
    // Sizes the column and, in fit mode, the panel to the longest name.
    void fitWidth();

    QTreeWidget* list();

  protected:
    void resizeEvent(QResizeEvent* event) override;
    // The one-pixel lines above, right of and below the list, in the button-shadow colour.
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void bringForward();
    void showContextMenu(const QPoint& at);
    void applyWidth(int twips);
    void placeInSplitter(int pixels);
    // The list's place inside the lines; the bottom line only while a bar is below.
    void placeList();
    void fillColumn();
    bool hasBottomLine() const;

    Shell& m_shell;
    QTreeWidget* m_list = nullptr;
    QMenu* m_contextMenu = nullptr;
    class QVBoxLayout* m_layout = nullptr;
    bool m_fitting = false;
    int m_namesWidth = 0; // pixels the longest name needs
};
