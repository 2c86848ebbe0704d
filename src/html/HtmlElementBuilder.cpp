// One builder for every HTML element item: the item's row says which wrap operation runs.
#include "html/HtmlElementBuilder.h"

#include "html/HtmlElementTables.h"
#include "html/TagWrapping.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

// Turns a selection and a table row into the HTML that replaces it. buildElement expands the row's
// templates for the current options, prepares the text and lets the row's build kind choose the
// wrap operation; buildAutomaticTable needs no row and makes a table from tab-separated lines. No
// result is kept between calls. An empty optional tells runFormatCommand to leave the document
// alone, and the CR LF breaks written here are converted there.
const QString kCrLf = QStringLiteral("\r\n");

void prepareSelection(QString& text, Prepare prepare) {
    // Stripping comes before escaping, so stripQuotes sees the characters as they were selected.
    if (prepare == Prepare::StripQuotes || prepare == Prepare::StripQuotesThenEscape) {
        stripQuotes(text);
    }
    if (prepare == Prepare::Escape || prepare == Prepare::StripQuotesThenEscape) {
        escapeHtmlTokens(text);
    }
}

// A selection holding "://" and no space is a list of addresses, one link per line.
bool isAddressList(const QString& selection) {
    return !selection.isEmpty() && selection.contains(QLatin1String("://")) &&
           !selection.contains(u' ');
}

QString addressLinks(const QString& selection, const QString& mark) {
    QString result;
    const QStringList pieces = selection.split(u'\n');
    for (int i = 0; i < pieces.size(); ++i) {
        QString piece = pieces[i];
        piece.remove(u'\r');
        // Blank lines make no link, and a line break at the end of the selection adds nothing.
        if (piece.isEmpty()) continue;
        if (i > 0) result += kCrLf;
        result += QStringLiteral("<a href=") + mark + piece + mark + QStringLiteral("></a>");
    }
    return result;
}

// The code element of a selection that spans lines becomes a code sample: a line break of any
// style with at least two characters after it.
bool spansLines(const QString& selection) {
    // The two-character break comes first in the pattern. Otherwise CR LF would match as a lone CR
    // and its LF would count as text after the break.
    static const QRegularExpression lineBreak(QStringLiteral("\\r\\n|\\r|\\n"));
    const QRegularExpressionMatch found = lineBreak.match(selection);
    // "a", CR LF, "bc" has size 5 and the break ends at 3, which leaves 2, so it spans lines. With
    // "b" alone 1 is left and the code stays inline.
    return found.hasMatch() && selection.size() - found.capturedEnd() >= 2;
}

QString abbreviationTitle(QString& text, const FormatOptions& options,
                          const ExpansionLookup& lookup) {
    // Returning first means that no prompt appears and the quotes in the text stay.
    if (!options.commonAttributes) return QString();
    // Changes the caller's text, so the element is wrapped around the stripped form too.
    stripQuotes(text);
    if (text.isEmpty() || !lookup) return QString();
    // Line breaks too: a key holding one would break the dictionary file.
    const QString expansion = lookup(text.trimmed());
    if (expansion.isEmpty()) return QString();
    return QStringLiteral(" title=") + options.mark() + expansion + options.mark();
}

} // namespace

// Braces enclose what belongs to end tags, and a double quote stands for the chosen mark. "x{y}z"
// gives "xyz" with end tags on and "xz" with them off. The braces themselves are dropped, and they
// do not nest: the first closing brace ends the skipping.
QString expandTemplate(const char* text, const FormatOptions& options) {
    const QString source = QString::fromUtf8(text);
    const QString mark = options.mark();
    QString result;
    bool skipping = false;
    for (const QChar c : source) {
        if (c == u'{') {
            skipping = !options.endTags;
        } else if (c == u'}') {
            skipping = false;
        } else if (!skipping) {
            // With marks set to None the mark is empty, so the quote disappears.
            if (c == u'"')
                result += mark;
            else
                result += c;
        }
    }
    return result;
}

std::optional<QString> buildElement(const HtmlElementItem& item, const QString& selection,
                                    const FormatOptions& options, const ExpansionLookup& lookup) {
    const QString start = expandTemplate(item.start, options);
    const QString end = expandTemplate(item.end, options);
    QString attributes =
        options.commonAttributes ? expandTemplate(item.attributes, options) : QString();
    // A negative value means that the row has no separate flags for this case, and its normal ones
    // apply.
    const bool useOffFlags = !options.endTags && item.flagsWithoutEndTags.selected >= 0;
    const ElementFlags& flags = useOffFlags ? item.flagsWithoutEndTags : item.flags;
    // Judged by the selection as it was made: if preparing empties the text, the flags for a
    // selection still apply.
    const int inlineFlags = selection.isEmpty() ? flags.empty : flags.selected;

    // Work on a copy, because the address, line-span and emptiness tests below need the unprepared
    // selection.
    QString text = selection;
    prepareSelection(text, item.prepare);

    switch (item.build) {
    case ElementBuild::Separator:
    case ElementBuild::Inactive:
        return std::nullopt;
    case ElementBuild::Inline:
        return wrapInline(start, end, text, inlineFlags, attributes);
    case ElementBuild::LinesOrInline:
        if (selection.isEmpty()) return wrapInline(start, end, text, 0, attributes);
        return wrapLines(text, start, end, item.linesFlags, attributes);
    case ElementBuild::List:
        if (selection.isEmpty())
            return wrapInline(start, end, QString(), BreakBeforeEnd, QString());
        // The start template has no closing bracket, since wrapInline adds one itself. Here
        // nothing does, so it is added by hand.
        return start + u'>' + kCrLf +
               wrapLines(text, expandTemplate(item.innerStart, options),
                         expandTemplate(item.innerEnd, options), 0, QString()) +
               end + kCrLf;
    case ElementBuild::DefinitionList: {
        const QString termStart = expandTemplate(item.innerStart, options);
        const QString descriptionStart = expandTemplate(item.innerStart2, options);
        // wrapInline puts its bracket after the whole opening text, which closes the term's tag;
        // the list's and the description's tags need theirs written out.
        if (selection.isEmpty()) {
            // A skeleton: the term and description never get end tags here.
            return wrapInline(start + u'>' + kCrLf + termStart,
                              descriptionStart + u'>' + kCrLf + end, QString(), BreakBeforeEnd,
                              QString());
        }
        return start + u'>' + kCrLf +
               wrapLinesAlternating(text, termStart, expandTemplate(item.innerEnd, options) + kCrLf,
                                    descriptionStart,
                                    expandTemplate(item.innerEnd2, options) + kCrLf) +
               end + kCrLf;
    }
    case ElementBuild::Hyperlink:
        // Builds its links from the raw selection and does not use the row's templates, attributes
        // or flags.
        if (isAddressList(selection)) return addressLinks(selection, options.mark());
        return wrapInline(start, end, text, inlineFlags, attributes);
    case ElementBuild::Abbreviation:
        // Must come before the wrap, as it also strips the quotes from text. The title replaces
        // the attributes of the row.
        attributes = abbreviationTitle(text, options, lookup);
        return wrapInline(start, end, text, 0, attributes);
    case ElementBuild::InlineCode:
        if (spansLines(selection)) {
            // Passes the raw selection on, because the code sample's row does its own preparing
            // and a prepared text would be treated twice. That row must not have the InlineCode
            // kind itself, or the call would never end.
            return buildElement(
                HtmlElementTables::blockItems()[HtmlElementTables::kBlockCodeSample], selection,
                options, lookup);
        }
        return wrapInline(start, end, text, inlineFlags, attributes);
    }
    return std::nullopt;
}

std::optional<QString> buildAutomaticTable(const QString& selection, const FormatOptions& options) {
    if (selection.isEmpty()) return std::nullopt;
    const QString rowStart = QStringLiteral("<tr>") + kCrLf;
    const QString rowEnd = options.endTags ? QStringLiteral("</tr>") + kCrLf : QString();
    const QString cellStart = QStringLiteral(" <td>");
    // The line break stays without end tags, so each cell keeps its own line.
    const QString cellEnd = options.endTags ? QStringLiteral("</td>") + kCrLf : kCrLf;

    QString text = selection;
    // Needed before the split, which looks for LF only.
    crLfToLf(text);
    QString result = QStringLiteral("<table>") + kCrLf;
    for (QString row : text.split(u'\n')) {
        QString unused;
        // The whitespace cut off goes to a throwaway string, so a line of nothing but whitespace
        // is empty afterwards and makes no row.
        trimOuterWhitespace(row, unused, unused);
        if (row.isEmpty()) continue;
        result += rowStart;
        // Empty cells are left out, so later values move one column left.
        for (QString cell : row.split(u'\t')) {
            // "a", tab, tab, "b" splits into three cells; the middle one is empty, so the row gets
            // two.
            trimOuterWhitespace(cell, unused, unused);
            if (cell.isEmpty()) continue;
            result += cellStart + cell + cellEnd;
        }
        result += rowEnd;
    }
    // Written whatever the end tag option says, because HTML does not let a table's end tag be
    // left out.
    result += QStringLiteral("</table>") + kCrLf;
    return result;
}
