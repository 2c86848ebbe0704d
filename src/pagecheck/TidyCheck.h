// HTML Tidy's findings about a page, from its library in memory: the text is only read, and
// what Tidy says is collected, never printed or written anywhere.
#pragma once

#include "pagecheck/PageFinding.h"

#include <QByteArrayView>
#include <memory>

// Tidy's errors, warnings and notes about the UTF-8 text, in Tidy's order, placed on the text's
// bytes. Tidy's own summary lines are left out.
PageFindings tidyFindings(QByteArrayView utf8);

// The same, with Tidy's document kept until the run goes: freeing its tree takes a few
// milliseconds that need not delay the findings.
class TidyRun {
  public:
    explicit TidyRun(QByteArrayView utf8);
    ~TidyRun();
    TidyRun(const TidyRun&) = delete;
    TidyRun& operator=(const TidyRun&) = delete;

    PageFindings findings;

  private:
    struct TidyDocument;
    std::unique_ptr<TidyDocument> m_document;
};
