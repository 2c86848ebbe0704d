// The lists are read once, on first use; a section whose comment says "obsolete" is left out.
#include "syntax/CompletionWords.h"

#include <QFile>
#include <QHash>

namespace {

struct Section {
    QString comment; // the comment line that opens it, without "#"
    QStringList words;
};

QList<Section> sectionsOf(const char* name) {
    // The unnamed first section takes words that stand before any "#" line and keeps last() valid
    // below. A list that cannot be opened gives just this empty section, so no words.
    QList<Section> sections{Section{}};
    QFile file(QStringLiteral(":/keywords/") + QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly)) return sections;
    for (const QByteArray& raw : file.readAll().split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.startsWith(QLatin1Char('#'))) {
            // Every "#" line opens a section, so after several in a row the words belong to the
            // last of them alone.
            sections.append(Section{line.mid(1).trimmed(), {}});
            continue;
        }
        sections.last().words += line.toLower().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    }
    return sections;
}

bool isObsolete(const Section& s) {
    return s.comment.contains(QLatin1String("obsolete"), Qt::CaseInsensitive);
}

QStringList sorted(QStringList words) {
    words.sort();
    words.removeDuplicates();
    return words;
}

QStringList currentWords(const char* name) {
    QStringList words;
    // A word in an obsolete section is still offered when a current section lists it too.
    for (const Section& s : sectionsOf(name))
        if (!isObsolete(s)) words += s.words;
    return sorted(words);
}

// Global, event handler and ARIA attributes: every section but the element attributes, whose
// owners html-element-attributes.txt names.
const QStringList& commonAttributes() {
    static const QStringList words = [] {
        QStringList all;
        for (const Section& s : sectionsOf("html-attributes.txt"))
            if (!isObsolete(s) && !s.comment.startsWith(QLatin1String("Element attributes")))
                all += s.words;
        return sorted(all);
    }();
    return words;
}

// A word ending in ":" names the owner of the words after it: "a: href target" files href and
// target under "a". The owner holds across lines but not across sections, and words before the
// first owner are dropped.
const QHash<QString, QStringList>& elementAttributes() {
    static const QHash<QString, QStringList> table = [] {
        QHash<QString, QStringList> byElement;
        for (const Section& s : sectionsOf("html-element-attributes.txt")) {
            QString element;
            for (const QString& word : s.words) {
                if (word.endsWith(QLatin1Char(':')))
                    element = word.chopped(1);
                else if (!element.isEmpty())
                    byElement[element].append(word);
            }
        }
        return byElement;
    }();
    return table;
}

} // namespace

namespace CompletionWords {

const QStringList& elementNames() {
    static const QStringList words = currentWords("html-elements.txt");
    return words;
}

QStringList attributesOf(QStringView element) {
    // The keys were put in lower case by sectionsOf, so the name has to be as well. An attribute
    // that is both the element's own and a common one appears once, as sorted() drops repeats.
    return sorted(elementAttributes().value(element.toString().toLower()) + commonAttributes());
}

const QStringList& cssProperties() {
    static const QStringList words = currentWords("css-properties.txt");
    return words;
}

} // namespace CompletionWords
