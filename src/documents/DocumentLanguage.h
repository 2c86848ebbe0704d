// Choosing a document's language when it gets its text or its name.
#pragma once

class Document;

// The language its name and first characters say; called when a file is read into the
// document and when the document is saved or duplicated under a new name.
void chooseDocumentLanguage(Document& document);
