// The program's name, version and the credit lines of the About box and the settings footer.
#pragma once

#include "app/Version.h"

#include <QString>

namespace ProductInfo {
inline const QString kTitle = QStringLiteral("Inkwright");
constexpr int kMajor = ProductVersion::kMajor;
constexpr int kMinor = ProductVersion::kMinor;
constexpr int kRevision = ProductVersion::kRevision;
inline const QString kComments =
    QStringLiteral("A flexible editor for working with many text files at once.");
inline const QString kCredit = QStringLiteral("Inkwright is written by its developers and users.");
inline const QString kWebAddress = QStringLiteral("https://example.org/inkwright");
inline QString versionText() {
    return QString::number(kMajor) + '.' + QString::number(kMinor) + '.' +
           QString::number(kRevision);
}
} // namespace ProductInfo
