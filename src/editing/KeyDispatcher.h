// The key-down dispatcher: runs the key bindings for the keys of document boxes and panel
// controls, and eats the keys it consumes before any menu shortcut or widget binding sees them.
#pragma once

#include "editing/KeyMapping.h"

#include <QHash>
#include <QObject>

struct KeyBinding;
class QKeyEvent;
class QWidget;
class Shell;
class TextBox;

class KeyDispatcher : public QObject {
  public:
    explicit KeyDispatcher(Shell& shell, QObject* parent = nullptr);

    // One key-down. documentBox is the document box the key was pressed in, or null for a
    // panel control. A consumed key comes back as code 0 and shift 0.
    void keyDown(VirtualKey& key, TextBox* documentBox);

    // Feeds control's keys to the dispatcher; documentBox when control is a document's box.
    void install(QWidget* control, TextBox* documentBox);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool act(const KeyBinding& binding, int code, TextBox* documentBox);
    bool activate(int slot);
    bool popUpEditMenu();

    // The key press that a shortcut override already dispatched, so it runs only once.
    struct Seen {
        bool valid = false;
        quint64 timestamp = 0;
        int key = 0;
        Qt::KeyboardModifiers modifiers;
        bool consumed = false;
    };

    Shell& m_shell;
    QHash<QObject*, TextBox*> m_controls;
    Seen m_seen;
};
