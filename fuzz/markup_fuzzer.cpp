// Any document text, split anywhere into the text before and after a caret, must give the
// typing aids an answer without a crash, and the answers must have their shapes: an end tag
// "</name>", a completion "name>", a prefix that ends the text before the caret.
#include "editing/Completion.h"
#include "html/MarkupContext.h"
#include "html/TagCloser.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const bool html = data[0] & 1;
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    const qsizetype caret = text.isEmpty() ? 0 : qsizetype(data[0] >> 1) % (text.size() + 1);
    const QStringView before = QStringView(text).first(caret);
    const QStringView after = QStringView(text).sliced(caret);

    const MarkupContext context = markupContextAt(before, html);
    if (context.contentStart < 0 || context.contentStart > before.size()) std::abort();
    if (context.lastStartTagEnd > before.size()) std::abort();

    const QString endTag = TagCloser::endTagFor(before, after, html);
    if (!endTag.isEmpty() && (!endTag.startsWith(u"</") || !endTag.endsWith(u'>'))) std::abort();
    const QString rest = TagCloser::endTagCompletion(before, after, html);
    if (!rest.isEmpty() && !rest.endsWith(u'>')) std::abort();

    for (const auto vocabulary : {Completion::Vocabulary::Markup, Completion::Vocabulary::Css,
                                  Completion::Vocabulary::WordsOnly}) {
        for (const QChar typed : {QChar(), before.isEmpty() ? QChar(u' ') : before.back()}) {
            const Completion::Request r = Completion::requestAt(before, vocabulary, typed);
            if (!before.endsWith(r.prefix)) std::abort();
        }
    }
    const QStringList words = Completion::wordsOf(text, caret, u"");
    for (const QString& word : words)
        if (word.isEmpty() || !text.contains(word)) std::abort();
    return 0;
}
