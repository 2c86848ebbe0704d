// Every command of the program, declared once with its id, caption, shortcut, icon, handler
// and enabling rule. Menus and the toolbar show the same QAction, whose objectName is the id.
#pragma once

#include <QHash>
#include <QKeySequence>
#include <QString>
#include <QStringList>
#include <QStyle>
#include <functional>
#include <initializer_list>

class QAction;
class QMenu;
class QWidget;

// When a command can act.
enum class Availability {
    Always,
    Never,         // shown, never enabled (an item with no command behind it yet)
    Document,      // a document is open
    ActiveUnsaved, // the active document has unsaved changes
    AnyUnsaved,    // some open document has unsaved changes
    Selection,     // the Edit target has a selection
    Text,          // the Edit target holds text
    Paste,         // there is an Edit target and the clipboard holds text
    EditTarget,    // there is an Edit target
    Undo,          // the Edit target can undo
    Redo,          // the Edit target can redo
    Page,          // the active document is an HTML, XHTML or PHP page
};

// What the enabling rules look at, gathered by the caller.
struct CommandFacts {
    bool documentOpen = false;
    bool activeUnsaved = false;
    bool anyUnsaved = false;
    bool editTarget = false;
    bool selection = false;
    bool text = false;
    bool clipboardText = false;
    bool undo = false;
    bool redo = false;
    bool page = false;
};

struct Command {
    QString id;      // the control name: "mnuFileSave", "mnuFormatHtmlBlock(3)"
    QString caption; // translated, with its access key
    QKeySequence shortcut;
    Availability availability = Availability::Always;
    std::function<void()> run;
    QString icon; // freedesktop icon name, for the toolbar
    QStyle::StandardPixmap fallbackIcon = QStyle::SP_CustomBase;
    bool checkable = false;
};

class CommandTable {
  public:
    // The actions belong to window, so their shortcuts work wherever its focus is.
    explicit CommandTable(QWidget* window);

    QAction* add(const Command& command);
    // A submenu that is enabled like a command of its own.
    QAction* addSubmenu(const QString& id, QMenu* menu, Availability availability);
    // An action made elsewhere (a menu's own item), enabled by its rule from now on.
    QAction* addAction(const QString& id, QAction* action, Availability availability);

    // The command's action; an id that names no command stops the program with its name.
    QAction* action(const QString& id) const;
    bool contains(const QString& id) const;
    QStringList ids() const;
    Availability availability(const QString& id) const;

    // Re-evaluates the commands whose rule is one of rules.
    void update(const CommandFacts& facts, std::initializer_list<Availability> rules);
    static bool isAvailable(Availability availability, const CommandFacts& facts);

  private:
    struct Entry {
        QAction* action;
        Availability availability;
    };
    QWidget* m_window;
    QHash<QString, Entry> m_entries;
    QStringList m_order;
    // What each rule said when last evaluated: a command declared later starts from it.
    QHash<int, bool> m_lastAnswer;
};

// Puts item into menu just after the item after (at the end when after is not in it).
void insertActionAfter(QMenu& menu, QAction* after, QAction* item);
