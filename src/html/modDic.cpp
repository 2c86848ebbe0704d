// Expansion dictionary: file location, loading, storing and the lookup with its prompt.
#include "html/modDic.h"

#include "app/state/DataFileLocation.h"
#include "app/state/ProgramState.h"
#include "app/state/Shell.h"
#include "app/state/classINI.h"
#include "platform/Prompts.h"
#include "platform/TextBox.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString kFileName = QStringLiteral("dictionary.ini");
const QString kSection = QStringLiteral("Expansions");

// Built anew for each load and save, so both work on the path that state holds at that moment.
classINI iniFor(const ProgramState& state) {
    classINI ini;
    ini.ic_UseINI(state.dictionaryFile);
    return ini;
}

// Only the space character is cut; tabs stay. Text made of spaces alone comes back empty, which
// LookupExpansion tests for.
QString trimSpaces(const QString& text) {
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first) == u' ')
        ++first;
    while (last > first && text.at(last - 1) == u' ')
        --last;
    return text.mid(first, last - first);
}

} // namespace

// Sets the two fields that loading and saving read, so it has to run before either of them.
void InitDictionary(ProgramState& state, const QString& programFolder) {
    state.dictionaryFile = dataFilePath(programFolder, kFileName);
    state.dictionarySection = kSection;
}

// When the path names no regular file, the map comes back empty without the INI reader being
// asked.
ExpansionMap LoadExpansions(const ProgramState& state) {
    ExpansionMap dicExpansions;
    if (!QFileInfo(state.dictionaryFile).isFile()) return dicExpansions;
    classINI ini = iniFor(state);
    FillExpansions(dicExpansions, ini.ic_GetSectionStrings(state.dictionarySection));
    return dicExpansions;
}

// Splits at the first "=", so "eq=a=b" maps "eq" to "a=b". Keys are case-folded here, and lookups
// must fold theirs in the same way to match.
void FillExpansions(ExpansionMap& dicExpansions, const QStringList& lines) {
    for (const QString& line : lines) {
        const qsizetype eq = line.indexOf(u'=');
        // A line without "=" names no expansion.
        if (eq < 0) continue;
        dicExpansions.insert(line.left(eq).toCaseFolded(), line.mid(eq + 1));
    }
}

// The abbreviation is written in the case it was given; folding happens only when the file is
// loaded.
void SaveExpansion(const ProgramState& state, const QString& abbreviation,
                   const QString& expansion) {
    // The per-user folder may not exist before the first answer.
    QDir().mkpath(QFileInfo(state.dictionaryFile).absolutePath());
    classINI ini = iniFor(state);
    ini.ic_WriteString(state.dictionarySection, abbreviation, expansion);
}

// Reads the file again on each call with a non-empty key, so an answer saved by an earlier lookup
// is found without any cache. An empty result means that there is nothing to insert.
QString LookupExpansion(Shell& shell, const QString& abbreviation) {
    const QString key = trimSpaces(abbreviation);
    if (key.isEmpty()) return QString();
    ExpansionMap dicExpansions = LoadExpansions(shell.state());
    const auto known = dicExpansions.constFind(key.toCaseFolded());
    if (known != dicExpansions.constEnd()) return *known;

    const auto answer = shell.prompts().input(QStringLiteral("Enter full version of '") + key +
                                                  QStringLiteral("':"),
                                              QStringLiteral("Expansion"), QString());
    // Comes before the answer is tested, so the caret's box gets the focus back after a cancelled
    // prompt as well.
    if (TextBox* box = shell.activeTextBox()) box->setFocus();
    // A cancelled or empty answer is not stored, so the same abbreviation prompts again next time.
    if (!answer || answer->isEmpty()) return QString();
    dicExpansions.insert(key.toCaseFolded(), *answer);
    SaveExpansion(shell.state(), key, *answer);
    return *answer;
}
