// Reads and writes one sectioned INI file through the profile functions; the expansion
// dictionary keeps its abbreviations in one. Failed calls report nothing and change nothing.
#pragma once

#include <QString>
#include <QStringList>

class IniFile {
  public:
    IniFile() = default;
    explicit IniFile(const QString& fileName) : m_fileName(fileName) {}

    // Every other call works on this file; until it is named they read empty and write nothing.
    void useIni(const QString& fileName) { m_fileName = fileName; }
    const QString& fileName() const { return m_fileName; }

    void writeString(const QString& section, const QString& key, const QString& value) const;
    // At most 4095 characters of the value; empty when the file, section or key is missing.
    QString getString(const QString& section, const QString& key) const;
    void deleteString(const QString& section, const QString& key) const;

    // The section names followed by one empty element; empty when the file has no section.
    QStringList getSections() const;
    // The section's key=value lines in file order; empty for a missing or empty section.
    QStringList getSectionStrings(const QString& section) const;

    void deleteSection(const QString& section) const;
    // An existing section keeps its name and loses its keys.
    void makeSection(const QString& section) const;
    // The new section gets the first one's lines (as many as a 4096-character buffer holds).
    void copySection(const QString& section, const QString& newSection) const;
    // Copies, then removes the first section only when all its lines are safe in the new one.
    void cutSection(const QString& section, const QString& newSection) const;

  private:
    bool copyWholeSection(const QString& section, const QString& newSection) const;

    QString m_fileName;
};
