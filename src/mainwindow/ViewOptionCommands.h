// View > Syntax Colouring, Line Numbers and Word Wrap: kept in the settings and shown by every
// document's box.
#pragma once

#include "documents/OptionItems.h"
#include "syntax/ViewOptions.h"

class ViewOptionCommands : public OptionItems {
    Q_OBJECT
  public:
    // Adds the three items to the end of the View menu.
    ViewOptionCommands(Shell& shell, QMenu& viewMenu, QObject* parent);

    ViewOptions options() const { return viewOptionsFromSettings(m_settings); }

  protected:
    bool isOn(SettingKey key) const override;
    QString settingText(SettingKey key, bool on) const override;
    void applyTo(Document& document) override;

  private:
    const SettingsTable& m_settings;
};
