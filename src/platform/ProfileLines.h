// An INI file held as its lines, with the lookups and edits of the private-profile functions.
// Section and key names match without regard to case; lines the edit does not touch are kept
// byte for byte, so a file with garbage in it loses nothing when one key is written.
#pragma once

#include "platform/Result.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class ProfileLines {
  public:
    enum class LoadResult { Loaded, Missing, Failed };

    // Larger files are refused rather than read: a dictionary or profile is never that big.
    static constexpr qint64 kMaxFileBytes = 32 * 1024 * 1024;

    LoadResult load(const QString& path);
    // Atomic replace; on failure the old file is whole.
    Result<> save(const QString& path) const;

    std::optional<QString> value(const QString& section, const QString& key) const;
    // The section's non-blank lines as they stand; nullopt when there is no such section.
    std::optional<QStringList> sectionLines(const QString& section) const;
    QStringList sectionNames() const;

    // Each edit returns false, changing nothing, when a name or value cannot be written as a
    // line that reads back the same (line breaks, NUL, "=" in a key, "]" in a section).
    bool setValue(const QString& section, const QString& key, const QString& value);
    bool removeKey(const QString& section, const QString& key);
    bool removeSection(const QString& section);
    bool replaceSection(const QString& section, const QStringList& lines);

    static bool isWritableSectionName(const QString& section);
    static bool isWritableKey(const QString& key);
    static bool isWritableValue(const QString& value);

  private:
    struct Line {
        QByteArray bytes; // as read, with its line break
        QString text;     // decoded, without the line break
    };

    int findSection(const QString& section) const; // header line index or -1
    int sectionEnd(int header) const;              // index of the next header or the end
    int lastContentLine(int header) const;         // last non-blank line of the section
    int findKey(int header, const QString& key) const;
    void insertLine(int at, const QString& text);
    Line makeLine(const QString& text) const;

    QList<Line> m_lines;
    QByteArray m_eol = "\r\n";
};
