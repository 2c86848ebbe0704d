// The expansion dictionary: abbreviations and their full forms in "dictionary.ini", asked for
// once and remembered, for the title of the Abbreviation and Acronym elements.
#pragma once

#include "app/IniFile.h"
#include "platform/Result.h"

#include <QHash>
#include <QString>
#include <QStringList>

class Shell;

class ExpansionDictionary {
  public:
    // Full forms keyed by the case-folded abbreviation.
    using Expansions = QHash<QString, QString>;

    // Where the dictionary lives: beside the program when that is writable (or the file there
    // is), otherwise in the per-user config folder.
    static QString locate(const QString& programFolder);

    explicit ExpansionDictionary(const QString& fileName);

    // The dictionary as the file holds it now; empty when the file or its section is missing.
    // Read afresh each time, so edits made outside the editor apply to the next lookup.
    Expansions loadExpansions() const;
    // Adds key=value lines in order; a later line for the same abbreviation wins.
    static void fillExpansions(Expansions& expansions, const QStringList& lines);
    // Fails with the system's words when the file could not be written.
    Result<> saveExpansion(const QString& abbreviation, const QString& expansion) const;

    // The full form of an abbreviation; asks for it (and stores the answer) when it is not
    // known. Empty when the user gives none.
    QString lookupExpansion(Shell& shell, const QString& abbreviation) const;

  private:
    IniFile m_file;
};
