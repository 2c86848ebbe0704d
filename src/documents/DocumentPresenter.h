// How documents come on screen and leave it. The model asks; the document windows, which
// implement this, do it. A model without a presenter (a test of the model alone) shows nothing.
#pragma once

class Document;

class DocumentPresenter {
  public:
    virtual ~DocumentPresenter() = default;
    // Shows the document and makes it the active one; maximised asks for a maximised window
    // when the document needs a window of its own.
    virtual void show(Document* document, bool maximised) = 0;
    // Takes the document off the screen and out of the model: the document used before it
    // goes on in its place.
    virtual void retire(Document* document) = 0;
};
