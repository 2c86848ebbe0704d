// The expansion dictionary: abbreviations and their full forms in "dictionary.ini", asked for
// once and remembered, for the title of the Abbreviation and Acronym elements.
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

class Shell;
class ProgramState;

// Full forms keyed by the case-folded abbreviation.
using ExpansionMap = QHash<QString, QString>;

// Names the dictionary file: beside the program when that is writable (or the file there is),
// otherwise in the per-user config folder.
void InitDictionary(ProgramState& state, const QString& programFolder);

// The dictionary as the file holds it now; empty when the file or its section is missing.
ExpansionMap LoadExpansions(const ProgramState& state);
// Adds key=value lines in order; a later line for the same abbreviation wins.
void FillExpansions(ExpansionMap& dicExpansions, const QStringList& lines);
void SaveExpansion(const ProgramState& state, const QString& abbreviation,
                   const QString& expansion);

// The full form of an abbreviation; asks for it (and stores the answer) when it is not known.
// Empty when the user gives none.
QString LookupExpansion(Shell& shell, const QString& abbreviation);
