// Checkable items of a menu, each kept in a settings key, whose options every document's box
// takes when it is shown, when its language changes and whenever an item flips.
#pragma once

#include "app/SettingsTable.h"

#include <QObject>
#include <QString>
#include <vector>

class Document;
class QMenu;
class Shell;

class OptionItems : public QObject {
    Q_OBJECT
  public:
    struct Item {
        const char* id;  // the command's id
        QString caption; // translated
        SettingKey key;
    };

    // Adds the items to the end of the menu, after a separator.
    OptionItems(Shell& shell, QMenu& menu, std::vector<Item> items, QObject* parent);

    // The items' checks from the settings, once the settings are read; every box takes them.
    void takeSettings();

  protected:
    Shell& shell() const { return m_shell; }
    // Whether the item's setting is on now.
    virtual bool isOn(SettingKey key) const = 0;
    // The setting's text for an item that flipped.
    virtual QString settingText(SettingKey key, bool on) const;
    virtual void applyTo(Document& document) = 0;

  private:
    void applyToAll();

    Shell& m_shell;
    std::vector<Item> m_items;
};
