// IniFile: the ten INI operations with their buffer sizes.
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

void IniFile::ic_UseINI(const QString& strFilename) {
    strFilename_ = strFilename;
}

void IniFile::ic_WriteString(const QString& Sec, const QString& Key, const QString& Value) {
    ProfileFile::WriteString(Sec, Key, Value, strFilename_);
}

QString IniFile::ic_GetString(const QString& Sec, const QString& Key) {
    QString buffer;
    const int n = ProfileFile::GetString(Sec, Key, QString(), buffer, kStringBuffer, strFilename_);
    return buffer.left(n);
}

void IniFile::ic_DeleteString(const QString& Sec, const QString& Key) {
    ProfileFile::WriteString(Sec, Key, std::nullopt, strFilename_);
}

QStringList IniFile::ic_GetSections() {
    QString buffer;
    const int n = asInt16(ProfileFile::GetSectionNames(buffer, kSectionsBuffer, strFilename_));
    if (n <= 0) return {};
    return buffer.left(n).split(QChar(0));
}

QStringList IniFile::ic_GetSectionStrings(const QString& strSectionName) {
    QString buffer;
    const int n =
        ProfileFile::GetSection(strSectionName, buffer, kSectionStringsBuffer, strFilename_);
    if (n <= 0) return {};
    return buffer.left(n - 1).split(QChar(0));
}

void IniFile::ic_DeleteSection(const QString& strSectionName) {
    ProfileFile::WriteString(strSectionName, std::nullopt, std::nullopt, strFilename_);
}

void IniFile::ic_MakeSection(const QString& strSectionName) {
    ProfileFile::WriteSection(strSectionName, QString(), strFilename_);
}

// Copies as many lines as the copy buffer holds; true when the whole section was copied.
bool IniFile::copySection(const QString& strSectionName, const QString& strNewSectionName) {
    QString buffer;
    const int n =
        asInt16(ProfileFile::GetSection(strSectionName, buffer, kCopyBuffer, strFilename_));
    if (!ProfileFile::WriteSection(strNewSectionName, buffer.left(qMax(0, n)), strFilename_))
        return false;
    QString whole;
    return ProfileFile::GetSection(strSectionName, whole, INT_MAX, strFilename_) == n;
}

QString IniFile::ic_CopySection(const QString& strSectionName, const QString& strNewSectionName) {
    copySection(strSectionName, strNewSectionName);
    return QString();
}

QString IniFile::ic_CutSection(const QString& strSectionName, const QString& strNewSectionName) {
    // The original goes only when its lines are safe in another section: not after a failed or
    // cut-short copy, and not when both names are the same section.
    const bool sameSection =
        strSectionName.trimmed().compare(strNewSectionName.trimmed(), Qt::CaseInsensitive) == 0;
    if (copySection(strSectionName, strNewSectionName) && !sameSection)
        ic_DeleteSection(strSectionName);
    return QString();
}
