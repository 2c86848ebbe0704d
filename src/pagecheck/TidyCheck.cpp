// Tidy through its C API: parse, clean and diagnose as its command line does, with every
// message caught by a callback instead of going to an error stream.
#include "pagecheck/TidyCheck.h"

#include "pagecheck/TextLines.h"

#include <tidy.h>

#include <climits>
#include <memory>

namespace {

struct Collected {
    PageFindings findings;
    const TextLines* lines = nullptr;
};

Bool TIDY_CALL collect(TidyMessage message) {
    auto* into = static_cast<Collected*>(tidyGetAppData(tidyGetMessageDoc(message)));
    if (!into) return no; // the run is over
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

// Tidy reads the bytes where they lie, one at a time through these.
struct Bytes {
    const unsigned char* at;
    const unsigned char* end;
};

int TIDY_CALL nextByte(void* data) {
    auto* bytes = static_cast<Bytes*>(data);
    return bytes->at < bytes->end ? *bytes->at++ : EndOfStream;
}

void TIDY_CALL backByte(void* data, byte) {
    --static_cast<Bytes*>(data)->at;
}

Bool TIDY_CALL atEnd(void* data) {
    const auto* bytes = static_cast<Bytes*>(data);
    return bytes->at >= bytes->end ? yes : no;
}

} // namespace

struct TidyRun::TidyDocument {
    TidyDoc doc = tidyCreate();
    ~TidyDocument() { tidyRelease(doc); }
};

TidyRun::TidyRun(QByteArrayView utf8) : m_document(std::make_unique<TidyDocument>()) {
    const TextLines lines(utf8);
    Collected collected;
    collected.lines = &lines;
    const TidyDoc doc = m_document->doc;
    tidySetAppData(doc, &collected);
    tidySetMessageCallback(doc, collect);
    tidyOptSetBool(doc, TidyQuiet, yes);
    tidyOptSetBool(doc, TidyShowWarnings, yes);
    tidyOptSetBool(doc, TidyShowInfo, yes);
    // Every error, not the first six; columns in characters, a tab counting one.
    tidyOptSetInt(doc, TidyShowErrors, INT_MAX);
    tidyOptSetInt(doc, TidyTabSize, 1);
    tidySetInCharEncoding(doc, "utf8");
    Bytes bytes{reinterpret_cast<const unsigned char*>(utf8.data()),
                reinterpret_cast<const unsigned char*>(utf8.data()) + utf8.size()};
    TidyInputSource source;
    tidyInitSource(&source, &bytes, nextByte, backByte, atEnd);
    if (tidyParseSource(doc, &source) >= 0 && tidyCleanAndRepair(doc) >= 0) tidyRunDiagnostics(doc);
    tidySetAppData(doc, nullptr);
    findings = std::move(collected.findings);
}

TidyRun::~TidyRun() = default;

PageFindings tidyFindings(QByteArrayView utf8) {
    return TidyRun(utf8).findings;
}
