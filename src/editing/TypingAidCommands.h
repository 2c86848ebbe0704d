// View > Close Tags Automatically and Complete While Typing, kept in the settings; the typing
// aids of every document's box, and Ctrl+Space.
#pragma once

#include "app/SettingsTable.h"
#include "editing/TypingAids.h"

#include <QObject>

class Document;
class QMenu;
class Shell;

class TypingAidCommands : public QObject {
    Q_OBJECT
  public:
    // Adds the two items to the end of the View menu.
    TypingAidCommands(Shell& shell, QMenu& viewMenu, QObject* parent);

    // The items' checks from the settings, once the settings are read.
    void takeSettings();
    TypingAidOptions options() const;

  private:
    void toggled(SettingKey key, bool on);
    void applyTo(Document& document);
    void applyToAll();

    Shell& m_shell;
};
