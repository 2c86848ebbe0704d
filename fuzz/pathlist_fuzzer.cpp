// Any path list must split without a crash, and a list joined from paths must split back into
// the same paths.
#include "filecommands/PathList.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), int(size));
    const QStringList tokens = PathList::split(text);

    // Paths without quotes or line breaks survive a join and a split unchanged.
    QStringList paths;
    for (const QString& part : text.split(QLatin1Char('|'))) {
        const QString p = part.trimmed();
        if (!p.isEmpty() && !p.contains(QLatin1Char('"')) && !p.contains(QLatin1Char('\0')) &&
            !PathList::isDelimiter(p.front()) && !PathList::isDelimiter(p.back()))
            paths << p;
    }
    if (PathList::split(PathList::join(paths)) != paths) std::abort();
    return 0;
}
