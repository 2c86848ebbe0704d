// The INI operations with the buffer sizes their callers rely on.
#include "app/IniFile.h"

#include "platform/ProfileFile.h"

#include <climits>
#include <cstdint>

namespace {

constexpr int kStringBuffer = 4096;
constexpr int kSectionsBuffer = 4096;
constexpr int kSectionStringsBuffer = 65535;
constexpr int kCopyBuffer = 4096;

// The counts of the small buffers always fit a 16-bit number; the 65535-character section
// buffer is read with its full count so a large dictionary stays readable.
int asInt16(int n) {
    return int(std::int16_t(n));
}

} // namespace

void IniFile::writeString(const QString& section, const QString& key, const QString& value) const {
    ProfileFile::writeString(section, key, value, m_fileName);
}

QString IniFile::getString(const QString& section, const QString& key) const {
    QString buffer;
    const int n =
        ProfileFile::getString(section, key, QString(), buffer, kStringBuffer, m_fileName);
    return buffer.left(n);
}

void IniFile::deleteString(const QString& section, const QString& key) const {
    ProfileFile::writeString(section, key, std::nullopt, m_fileName);
}

QStringList IniFile::getSections() const {
    QString buffer;
    const int n = asInt16(ProfileFile::getSectionNames(buffer, kSectionsBuffer, m_fileName));
    if (n <= 0) return {};
    return buffer.left(n).split(QChar(0));
}

QStringList IniFile::getSectionStrings(const QString& section) const {
    QString buffer;
    const int n = ProfileFile::getSection(section, buffer, kSectionStringsBuffer, m_fileName);
    if (n <= 0) return {};
    return buffer.left(n - 1).split(QChar(0));
}

void IniFile::deleteSection(const QString& section) const {
    ProfileFile::writeString(section, std::nullopt, std::nullopt, m_fileName);
}

void IniFile::makeSection(const QString& section) const {
    ProfileFile::writeSection(section, QString(), m_fileName);
}

// Copies as many lines as the copy buffer holds; true when the whole section was copied.
bool IniFile::copyWholeSection(const QString& section, const QString& newSection) const {
    QString buffer;
    const int n = asInt16(ProfileFile::getSection(section, buffer, kCopyBuffer, m_fileName));
    if (!ProfileFile::writeSection(newSection, buffer.left(qMax(0, n)), m_fileName)) return false;
    QString whole;
    return ProfileFile::getSection(section, whole, INT_MAX, m_fileName) == n;
}

void IniFile::copySection(const QString& section, const QString& newSection) const {
    copyWholeSection(section, newSection);
}

void IniFile::cutSection(const QString& section, const QString& newSection) const {
    // The original goes only when its lines are safe in another section: not after a failed or
    // cut-short copy, and not when both names are the same section.
    const bool sameSection =
        section.trimmed().compare(newSection.trimmed(), Qt::CaseInsensitive) == 0;
    if (copyWholeSection(section, newSection) && !sameSection) deleteSection(section);
}
