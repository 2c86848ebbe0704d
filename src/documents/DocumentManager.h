// The owner of the open documents: hands out slot numbers (lowest free first), walks the
// documents in slot order and tells the views what happened to them.
#pragma once

#include "app/BusyState.h"
#include "platform/TextEngine.h"

#include <QObject>
#include <functional>
#include <memory>
#include <vector>

class Document;
class DocumentPresenter;

class DocumentManager : public QObject {
    Q_OBJECT
  public:
    DocumentManager();
    ~DocumentManager() override;

    // A new, empty document in the lowest free slot, not shown yet.
    Document* add();
    // Destroys the document with its text; a window that showed it shows none.
    void remove(Document* document);
    void removeAll();

    // The document of a slot, or null.
    Document* bySlot(int slot) const;
    // The open documents in slot order.
    std::vector<Document*> all() const;

    Document* active() const { return m_active; }
    void setActive(Document* document);
    // The document that was active most recently, leaving out one; null when there is none.
    Document* lastUsed(const Document* except = nullptr) const;
    // The documents from the most recently active to the least.
    std::vector<Document*> byLastUse() const;

    // The windows that show the documents; set once by the main window.
    void setPresenter(DocumentPresenter* presenter) { m_presenter = presenter; }
    // Shows the document and makes it the active one.
    void show(Document* document, bool maximised = false);
    // Shows the active document, or the one used last when none is, maximised: the end of
    // bulk work.
    void showActive();
    // Takes the document off the screen and destroys it, without a question.
    void close(Document* document);

    int count() const { return m_count; }
    bool any() const { return m_count > 0; }
    int countUnsaved() const { return m_unsaved; }
    // Lowest free slot from 1 up, or one past the highest slot when none is free.
    int freeSlot() const;
    // 1-based position of the slot among the open slots in ascending order.
    int position(int slot) const;
    // -1: highest open slot; beyond the table: the same; else the n-th open slot, or -1.
    // All three walkers answer -1 while fewer than two documents are open.
    int nth(int n) const;
    int next(int slot) const;
    int previous(int slot) const;

    // Bulk work and the program's own text changes quiet the views; batchFinished tells them
    // to catch up once.
    BusyState& busyState() { return m_busy; }
    bool isBusy() const { return m_busy.isBusy(); }
    bool isQuiet() const { return m_busy.isQuiet(); }

    // The number of the next "Untitled(n).txt"; counts up for the whole session.
    int takeUntitledNumber() { return ++m_untitled; }

  Q_SIGNALS:
    void added(Document* document);
    void removed(int slot);
    void activeChanged(Document* document); // null when none is left
    void renamed(Document* document);
    void savedChanged(Document* document);
    // Any document's text or selection changed, or its encoding; the views look at the
    // active one.
    void textChanged(Document* document);
    void selectionChanged(Document* document);
    void encodingChanged(Document* document);
    // The outermost busy or changing-text guard ended: what changed meanwhile was announced
    // while the views were quiet.
    void batchFinished();

  private:
    int highestSlot() const { return int(m_slots.size()) - 1; }
    void onSavedChanged(Document* document);

    BusyState m_busy;
    DocumentPresenter* m_presenter = nullptr;
    // The hidden box for texts no window shows; goes after the documents.
    TextEngine m_engine;
    // Indexed by slot; slot 0 is never used. Null entries are free slots. The table only
    // grows, since the walkers' answers for numbers past its end depend on its size.
    std::vector<std::unique_ptr<Document>> m_slots;
    Document* m_active = nullptr;
    // Activation order, most recent last; every open document is in it once.
    std::vector<Document*> m_history;
    int m_lowestFree = 1; // no free slot below it
    int m_count = 0;
    int m_unsaved = 0;
    int m_untitled = 0;
};
