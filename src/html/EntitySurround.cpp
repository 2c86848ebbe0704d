// Surround builds on the inline wrap, whose ">" after the opening text it takes out again.
#include "html/EntitySurround.h"

#include "html/EntityEscape.h"
#include "html/TagWrapping.h"

QString surroundSelection(int item, const QString& selection) {
    const SurroundTexts texts = surroundTextsFor(item, selection.size());
    QString text = selection;
    stripQuotes(text);
    QString result = wrapInline(texts.opening, texts.closing, text, 0, QString());
    // Only a space can come before it, so the first ">" is the one the wrap added.
    const qsizetype added = result.indexOf(u'>');
    if (added >= 0) result.remove(added, 1);
    return result;
}
