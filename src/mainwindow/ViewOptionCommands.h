// View > Syntax Colouring, Line Numbers and Word Wrap: kept in the settings and shown by every
// document's box.
#pragma once

#include "app/SettingsTable.h"
#include "syntax/ViewOptions.h"

#include <QObject>

class Document;
class QMenu;
class Shell;

class ViewOptionCommands : public QObject {
    Q_OBJECT
  public:
    // Adds the three items to the end of the View menu.
    ViewOptionCommands(Shell& shell, QMenu& viewMenu, QObject* parent);

    // The items' checks from the settings, once the settings are read.
    void takeSettings();
    ViewOptions options() const { return viewOptionsFromSettings(m_settings); }

  private:
    void toggled(SettingKey key, bool on);
    void applyTo(Document& document);
    void applyToAll();

    Shell& m_shell;
    const SettingsTable& m_settings;
};
