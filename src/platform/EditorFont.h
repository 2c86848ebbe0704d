// The seven-value editor font kept in the settings and applied to a whole document.
#pragma once

#include <QString>
#include <cstdint>

struct EditorFont {
    bool bold = false;
    std::int32_t color = -2147483640; // 0x800000nn = palette role nn, else 0x00BBGGRR
    QString name = QStringLiteral("Microsoft Sans Serif");
    double size = 8.25; // points
    bool italic = false;
    bool strikethru = false;
    bool underline = false;

    bool operator==(const EditorFont&) const = default;
};
