// The find/replace engine: Find Next, Find Previous, Replace and Replace All over the active
// document and the other documents of the find set, and the undo of a Replace All across
// documents. Each command gets what to look for as a value, so it works with the find panel
// hidden too.
#pragma once

#include "find/FindRequest.h"
#include "find/TextSearch.h"

#include <QDateTime>
#include <QPointer>
#include <QString>
#include <functional>
#include <vector>

class Document;
class DocumentManager;
class Shell;
class TextBox;

class FindReplace {
  public:
    explicit FindReplace(Shell& shell);

    bool findNext(const FindRequest& request);
    bool findPrevious(const FindRequest& request);
    bool replace(const FindRequest& request);
    // The number of documents changed.
    int replaceAll(const FindRequest& request);

    // Undo Replace All: possible while every document the last Replace All changed (two or
    // more) is open and untouched since.
    bool canUndoReplaceAll() const;
    // The number of documents restored.
    int undoReplaceAll();
    // Runs when a Replace All or its undo changed what Undo Replace All can do.
    std::function<void()> undoStateChanged;
    // Gives the focus back to the find panel control that last had it, after a match was
    // selected in a document while the panel had the focus.
    std::function<void()> returnFocusToPanel;

    // The find set's documents other than the one in slot, in search order: the slots above
    // it ascending, then from 1 up to the one below it. An empty set is the single slot -1.
    static std::vector<int> otherTargets(const DocumentManager& documents, int slot);

    // The match in a box: start and stop 1-based as the panel's steps give them, stop -1
    // for none, start 0 or less for the caret; forward may turn false.
    static TextSearch::Match search(const TextSearch& search, const TextBox& box, int start,
                                    int stop, bool& forward);

  private:
    // The find text compiled with the current options; false (with the message) when the
    // pattern does not compile.
    bool prepare(const FindRequest& request);
    void selectMatch(Document& document, TextSearch::Match match);
    void notFound();
    // Rewrites every match in one undoable step; false when there is none.
    bool replaceAllIn(TextBox& box);
    QString replaceTextFor(const TextBox& box) const;

    Shell& m_shell;
    TextSearch m_search;
    QString m_replaceText;

    struct Changed {
        QPointer<Document> document;
        quint64 revision = 0;
        QDateTime lastAction;
    };
    std::vector<Changed> m_lastReplaceAll;
};
