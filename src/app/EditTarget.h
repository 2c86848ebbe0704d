// Where the Edit commands act: follows the keyboard focus through the whole program. A find
// panel control with the focus makes the panel the target (its box, or none while one of its
// buttons has the focus) until a document box takes the focus; the focus going anywhere else
// (a menu, a dialog, the go-to bar) leaves the target as it was.
#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <vector>

class TextBox;
class QWidget;

class EditTarget : public QObject {
    Q_OBJECT
  public:
    EditTarget();

    // The find panel and how to tell which of its boxes a control is (null for a button).
    void setFindPanel(QWidget* panel, std::function<TextBox*(QWidget*)> boxOf);

    // A find panel control has the focus, no document box took it since.
    bool inFindPanel() const { return m_inPanel; }
    // The panel's box that has the focus; null while a panel button has it or outside the panel.
    TextBox* findPanelBox() const { return m_inPanel ? m_panelBox : nullptr; }
    // The program itself moved the focus into the panel or out of it (the focus follows later,
    // or not at all while the window is in the background).
    void enterFindPanel(TextBox* box);
    void leaveFindPanel();

  Q_SIGNALS:
    // The target moved, or the panel box that is the target changed its text, selection or
    // undo state.
    void changed();

  private:
    void focusMoved(QWidget* now);
    void set(bool inPanel, TextBox* box);

    QPointer<QWidget> m_panel;
    std::function<TextBox*(QWidget*)> m_boxOf;
    bool m_inPanel = false;
    TextBox* m_panelBox = nullptr;
    std::vector<QMetaObject::Connection> m_boxConnections;
};
