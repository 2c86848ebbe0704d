// Tidy through its C API: parse, clean and diagnose as its command line does, with every
// message caught by a callback instead of going to an error stream.
#include "pagecheck/TidyCheck.h"

#include "pagecheck/TextLines.h"

#include <tidy.h>
#include <tidybuffio.h>

#include <climits>
#include <memory>

namespace {

struct Collected {
    PageFindings findings;
    const TextLines* lines = nullptr;
};

Bool TIDY_CALL collect(TidyMessage message) {
    auto* into = static_cast<Collected*>(tidyGetAppData(tidyGetMessageDoc(message)));
    const TidyReportLevel level = tidyGetMessageLevel(message);
    const int line = tidyGetMessageLine(message);
    PageFinding f;
    switch (level) {
    case TidyError:
    case TidyBadDocument:
    case TidyFatal:
        f.severity = PageFinding::Severity::Error;
        break;
    case TidyWarning:
        f.severity = PageFinding::Severity::Warning;
        break;
    case TidyInfo:
    case TidyAccess:
        // "Document content looks like HTML5" and the like say nothing about a place.
        if (line <= 0) return no;
        f.severity = PageFinding::Severity::Info;
        break;
    default: // the summary and the dialogue around it, configuration notes
        return no;
    }
    f.message = QString::fromUtf8(tidyGetMessage(message)).trimmed();
    f.positioned = line > 0;
    if (f.positioned) {
        f.offset = into->lines->offset(line, tidyGetMessageColumn(message));
        f.length = into->lines->tokenLength(f.offset);
    }
    into->findings.append(f);
    return no; // nothing goes to Tidy's own output
}

struct TidyDocument {
    TidyDoc doc = tidyCreate();
    ~TidyDocument() { tidyRelease(doc); }
};

} // namespace

PageFindings tidyFindings(QByteArrayView utf8) {
    const TextLines lines(utf8);
    Collected collected;
    collected.lines = &lines;
    const TidyDocument tidy;
    tidySetAppData(tidy.doc, &collected);
    tidySetMessageCallback(tidy.doc, collect);
    tidyOptSetBool(tidy.doc, TidyQuiet, yes);
    tidyOptSetBool(tidy.doc, TidyShowWarnings, yes);
    tidyOptSetBool(tidy.doc, TidyShowInfo, yes);
    // Every error, not the first six; columns in characters, a tab counting one.
    tidyOptSetInt(tidy.doc, TidyShowErrors, INT_MAX);
    tidyOptSetInt(tidy.doc, TidyTabSize, 1);
    tidySetInCharEncoding(tidy.doc, "utf8");
    // Tidy reads the bytes where they are; the buffer never owns or frees them.
    TidyBuffer input;
    tidyBufInit(&input);
    tidyBufAttach(&input, reinterpret_cast<byte*>(const_cast<char*>(utf8.data())),
                  uint(utf8.size()));
    if (tidyParseBuffer(tidy.doc, &input) >= 0 && tidyCleanAndRepair(tidy.doc) >= 0)
        tidyRunDiagnostics(tidy.doc);
    tidyBufDetach(&input);
    return collected.findings;
}
