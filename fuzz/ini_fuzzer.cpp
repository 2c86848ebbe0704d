// Any INI file must load, answer lookups and take an edit without a crash; the edit must read
// back and leave the other sections' lines alone.
#include "platform/ProfileLines.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("fuzz.ini"));
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly)) return 0;
        f.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    ProfileLines ini;
    if (ini.load(path) != ProfileLines::LoadResult::Loaded) return 0;
    const QStringList names = ini.sectionNames();
    for (const QString& name : names)
        (void)ini.sectionLines(name);
    (void)ini.value(QStringLiteral("Expansions"), QStringLiteral("abbr"));

    const auto before = ini.sectionLines(QStringLiteral("Other"));
    if (!ini.setValue(QStringLiteral("Expansions"), QStringLiteral("fuzzkey"),
                      QStringLiteral("a value")))
        std::abort();
    if (ini.value(QStringLiteral("Expansions"), QStringLiteral("FUZZKEY")) !=
        QStringLiteral("a value"))
        std::abort();
    if (ini.sectionLines(QStringLiteral("Other")) != before) std::abort();
    return 0;
}
