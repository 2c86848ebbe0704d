// Tags that close themselves: the end tag a start tag just typed wants, and the rest of an end
// tag whose "</" was just typed. Text in, text out; the box's side is in TypingAids.
#pragma once

#include <QString>
#include <QStringView>

namespace TagCloser {

// before: the text up to the caret, ending with the ">" just typed; after: the text from the
// caret on. The end tag to put after the caret, or empty: none for a void element, an empty-
// element tag ("<br/>"), a ">" in a comment, script, style, attribute value or processing
// instruction, or when the element's end tag already follows.
QString endTagFor(QStringView before, QStringView after, bool html);

// before ends with the "</" just typed: the name of the innermost open element and ">", or
// empty when no element is open, the "</" is in a comment, script or the like, or a name
// already follows the caret.
QString endTagCompletion(QStringView before, QStringView after, bool html);

} // namespace TagCloser
