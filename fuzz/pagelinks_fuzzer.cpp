// Any page must scan for links without a crash, each link where the page spells it, and every
// line and column placed inside the text.
#include "pagecheck/LinkCheck.h"
#include "pagecheck/TextLines.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArrayView page(reinterpret_cast<const char*>(data), qsizetype(size));
    const LinkFolders folders{QStringLiteral("/nonexistent/page"), QStringLiteral("/nonexistent")};
    for (const PageLink& link : pageLinks(page)) {
        if (link.offset < 0 || page.sliced(link.offset).first(link.text.size()) != link.text)
            std::abort();
        const LinkTarget target = linkTarget(link.text, folders);
        if (target.base == LinkBase::Page && !target.path.startsWith(QLatin1Char('/')))
            std::abort();
    }
    const TextLines lines(page);
    for (size_t i = 0; i + 1 < size && i < 64; i += 2) {
        const qsizetype at = lines.offset(data[i], data[i + 1]);
        if (at < 0 || at > page.size()) std::abort();
        if (at + lines.tokenLength(at) > page.size()) std::abort();
    }
    return 0;
}
