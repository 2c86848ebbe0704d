// Expansion dictionary: file location, loading, storing and the lookup with its prompt.
#include "html/ExpansionDictionary.h"

#include "app/DataFileLocation.h"
#include "app/Shell.h"
#include "platform/ProfileFile.h"
#include "platform/Prompts.h"
#include "platform/TextBox.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

// Finds the full form of an abbreviation in an ini section and asks the user when it is not there.
// A lookup trims the key, reads the whole section, compares case-folded keys and, on a miss,
// prompts, stores the answer and returns it. No expansions are kept between calls, so the file is
// the only shared state.
const QString kFileName = QStringLiteral("dictionary.ini");
const QString kSection = QStringLiteral("Expansions");

// Cuts spaces only; tabs and line breaks stay. Two spaces, "ab" and one space give first 2 and
// last 4, so "ab". In a text of spaces first runs up to last and the result is empty.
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

QString ExpansionDictionary::locate(const QString& programFolder) {
    return dataFilePath(programFolder, kFileName);
}

ExpansionDictionary::ExpansionDictionary(const QString& fileName) : m_file(fileName) {}

ExpansionDictionary::Expansions ExpansionDictionary::loadExpansions() const {
    Expansions expansions;
    // A file that does not exist yet is no error: the lookup finds nothing and goes on to the
    // prompt.
    if (!QFileInfo(m_file.fileName()).isFile()) return expansions;
    fillExpansions(expansions, m_file.getSectionStrings(kSection));
    return expansions;
}

void ExpansionDictionary::fillExpansions(Expansions& expansions, const QStringList& lines) {
    for (const QString& line : lines) {
        // The first "=" divides the line, so "a=b=c" gives key "a" and value "b=c".
        const qsizetype eq = line.indexOf(u'=');
        // A line without "=" names no expansion.
        if (eq < 0) continue;
        // Folding must match the one in lookupExpansion. "HTML=x" followed by "html=y" leaves one
        // entry, "y".
        expansions.insert(line.left(eq).toCaseFolded(), line.mid(eq + 1));
    }
}

Result<> ExpansionDictionary::saveExpansion(const QString& abbreviation,
                                            const QString& expansion) const {
    // The per-user folder may not exist before the first answer.
    QDir().mkpath(QFileInfo(m_file.fileName()).absolutePath());
    // The abbreviation is written with the case it was given; folding happens only on loading.
    const Result<bool> stored =
        ProfileFile::storeString(kSection, abbreviation, expansion, m_file.fileName());
    if (!stored) return ResultError(stored.error());
    return {};
}

QString ExpansionDictionary::lookupExpansion(Shell& shell, const QString& abbreviation) const {
    const QString key = trimSpaces(abbreviation);
    // A blank key ends here, before any prompt.
    if (key.isEmpty()) return QString();
    const Expansions expansions = loadExpansions();
    const auto known = expansions.constFind(key.toCaseFolded());
    if (known != expansions.constEnd()) return *known;

    const auto answer = shell.prompts().input(
        QCoreApplication::translate("ExpansionDictionary", "Enter full version of '%1':").arg(key),
        QCoreApplication::translate("ExpansionDictionary", "Expansion"), QString());
    // Done before the answer is examined, so the focus returns to the document after a cancelled
    // prompt too.
    if (TextBox* box = shell.activeTextBox()) box->setFocus();
    // Cancelling and an empty answer count alike. Nothing is stored, so the next lookup asks
    // again.
    if (!answer || answer->isEmpty()) return QString();
    // The answer serves this time; the user learns that it will be asked for again.
    if (const Result<> saved = saveExpansion(key, *answer); !saved)
        shell.setStatusText(
            QCoreApplication::translate("ExpansionDictionary", "Could not store '%1' in '%2': %3")
                .arg(key, m_file.fileName(), saved.error()));
    return *answer;
}
