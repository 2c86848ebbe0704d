// A document's language from its name and the start of its text.
#include "documents/DocumentLanguage.h"

#include "documents/Document.h"
#include "platform/TextBox.h"
#include "syntax/Language.h"

void chooseDocumentLanguage(Document& document) {
    const TextBox* text = document.textBox();
    const QString head = text ? text->textRange(0, kLanguageHeadLength) : QString();
    document.setLanguage(chooseLanguage(document.name(), head));
}
