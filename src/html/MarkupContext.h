// Where a position stands in HTML or XML, told by reading the text before it: in a tag, an
// attribute value, a comment, a script, and which elements are open around it.
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

enum class MarkupPlace {
    Text,
    TagName,        // after "<" or "</", in the element's name (perhaps still empty)
    InTag,          // in a start tag after its name, outside any value
    AttributeValue, // in a start tag's attribute value, quoted or not
    EndTag,         // in an end tag after its name
    Comment,        // <!-- ... -->
    RawText,        // the content of a script or style element
    Processing,     // <? ... ?>, PHP among them
    Cdata,          // <![CDATA[ ... ]]>
    Declaration,    // <!DOCTYPE ...> and the like
};

struct MarkupContext {
    MarkupPlace place = MarkupPlace::Text;
    // TagName, InTag, AttributeValue, EndTag: the tag's element as far as it is written;
    // RawText: script or style.
    QString element;
    bool endTag = false; // TagName: the name is an end tag's
    // InTag: the attribute name being written before the end (empty after a blank).
    // AttributeValue: the attribute whose value it is.
    QString attribute;
    // InTag, AttributeValue: the attributes the tag already has, the one being written left out.
    QStringList tagAttributes;
    // Where the attribute value or the raw text begins.
    qsizetype contentStart = 0;
    // The elements open at the end, outermost first, as far as the text shows them.
    QStringList open;
    // The last start tag read whole: where its ">" ends, its element, and whether it opened
    // the element (not a void element nor an empty-element tag like "<br/>").
    qsizetype lastStartTagEnd = -1;
    QString lastStartTag;
    bool lastStartTagOpens = false;
};

// The context at the end of text. html: names compare without case, void elements (br, img...)
// and the contents of script and style need no end tag.
MarkupContext markupContextAt(QStringView text, bool html);

// Elements that never have an end tag in HTML.
bool isVoidElement(QStringView name);

// A character that may continue an element or attribute name.
bool isNameCharacter(QChar c);
