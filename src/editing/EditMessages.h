// The byte-count messages of the clipboard and line commands.
#pragma once

#include <QString>

namespace EditMessages {
enum class Verb { Cut, Copied, Pasted, Deleted };
// "Ready" for 0, "1 byte cut", "3 bytes copied"...
QString moved(Verb verb, qint64 count);
} // namespace EditMessages
