// The program's settings: the table in its fixed order, with a signal for every value that
// changes, so that what shows a setting follows it.
#pragma once

#include "app/SettingsTable.h"

#include <QObject>

class Settings : public QObject {
    Q_OBJECT
  public:
    const QString& operator[](SettingKey key) const { return m_table[key]; }
    // Stores the value; changed follows when it differs from the one held.
    void set(SettingKey key, const QString& value);
    // Stores every value of the table that differs.
    void setAll(const SettingsTable& table);

    // The whole table, for what reads several values at once.
    const SettingsTable& table() const { return m_table; }
    operator const SettingsTable&() const { return m_table; }
    // The table for the start-up and shutdown sequences (filled in bulk, completed before it
    // is written) and the main window's own placement; changes made through it are not
    // announced.
    SettingsTable& rawTable() { return m_table; }

  Q_SIGNALS:
    void changed(SettingKey key);

  private:
    SettingsTable m_table;
};
