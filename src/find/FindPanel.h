// The find panel docked at the bottom of the main window: the Find and Replace boxes, the six
// buttons, showing and hiding, the focus it takes from the documents and the enabling rule.
#pragma once

#include "find/ApplyToList.h"
#include "find/FindRequest.h"
#include "platform/EditorFont.h"

#include <QPointer>
#include <QWidget>
#include <array>
#include <functional>

class FindReplace;
class PlainTextBox;
class QAction;
class QKeyEvent;
class QLabel;
class QMenu;
class QPushButton;
class Shell;
class TextBox;

class FindPanel : public QWidget {
    Q_OBJECT
  public:
    enum Button { FindNext, FindPrevious, Replace, ReplaceAll, ApplyTo, Options };

    FindPanel(Shell& shell, FindReplace& engine, QWidget* parent = nullptr);
    ~FindPanel() override;

    bool isShown() const { return !isHidden(); }
    // Shows or hides the panel with its texts, height and focus; the Edit item and the
    // toolbar button follow.
    void showPanel(bool visible);
    // Edit > Find/Replace...: shows or hides the panel, or moves the focus into it from a
    // document while it is shown.
    void runFindCommand();
    // While the toolbar's "find" button is pressed, the command follows its pressed state.
    void setToolbarPress(bool down) { m_toolbarPress = down; }
    // Gives a box the focus (the Find box when none), with the document's selection.
    void focusBox(TextBox* box = nullptr);
    void updateButtons();
    void toggleApplyTo();
    // What a button does, with its enabling check; for the buttons and the keyboard commands.
    void runButton(int index);
    void setEditorFont(const EditorFont& font);
    // The find and replace texts, kept while the panel is hidden too.
    QString findText() const { return m_findText; }
    QString replaceText() const { return m_replaceText; }
    void setTexts(const QString& findText, const QString& replaceText);
    // What the buttons and keys search for: the texts with the options of find_mode.
    FindRequest request() const;
    // The panel's height in twips.
    int heightTwips() const;
    void setHeightTwips(int twips);

    PlainTextBox* findBox() { return buildControls(), m_boxes[0]; }
    PlainTextBox* replaceBox() { return buildControls(), m_boxes[1]; }
    QPushButton* button(int index) { return buildControls(), m_buttons[size_t(index)]; }
    QMenu* optionsMenu() { return buildControls(), m_options; }
    ApplyToList* applyToList() const { return m_applyTo; }

    // The keyboard dispatcher sees every key-down of the panel's controls first; true when
    // it consumed the key. Unset, the controls keep their own keys.
    std::function<bool(QKeyEvent* event)> keyDown;
    // Runs whenever the panel is shown or hidden, with the new state.
    std::function<void(bool shown)> shownChanged;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void buildControls();
    void gotFocus(QWidget* control);
    void showSelection(QWidget* control);
    void textChanged(int index);
    void layoutControls();
    void buildOptionsMenu();
    void documentsChanged();
    TextBox* boxOf(QWidget* control) const;

    Shell& m_shell;
    FindReplace& m_engine;
    QWidget* m_splitter = nullptr;
    std::array<QLabel*, 2> m_labels{};
    std::array<PlainTextBox*, 2> m_boxes{};
    std::array<QPushButton*, 6> m_buttons{};
    QMenu* m_options = nullptr;
    QPointer<QWidget> m_lastFocus;
    QPointer<ApplyToList> m_applyTo;
    bool m_toolbarPress = false;
    EditorFont m_font;
    QString m_findText;
    QString m_replaceText;
};
