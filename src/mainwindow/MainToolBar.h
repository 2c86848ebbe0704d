// The main toolbar: its buttons by key, each showing its command's own action, in the designed
// order; and the arrangement the customise dialog changes for this session.
#pragma once

#include <QStringList>
#include <QToolBar>

class CommandTable;

class MainToolBar : public QToolBar {
    Q_OBJECT
  public:
    MainToolBar(CommandTable& commands, QWidget* parent);

    // The button of a key ("save all"), or null when the toolbar has no such button now.
    QAction* button(const QString& key) const;

    // The descriptions of the designed buttons that exist ("New", "Separator", ...), in order.
    QStringList availableDescriptions() const;
    // The descriptions of the buttons shown now, in order.
    QStringList shownDescriptions() const;
    // Shows exactly these buttons in this order; unknown descriptions are left out.
    void arrange(const QStringList& descriptions);
    // Back to the designed buttons.
    void reset();

  Q_SIGNALS:
    // The buttons were laid out again (their widgets are new).
    void arranged();

  private:
    QAction* actionFor(const QString& description) const;

    CommandTable& m_commands;
};
