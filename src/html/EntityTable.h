// The entity table: the text that replaces each Windows-1252 character 128-255.
#pragma once

#include <QString>
#include <QStringList>

// 128 texts, built once and never changed; entry i is the text for code 128 + i.
const QStringList& entityTable();
// The table's text for a code 128-255.
const QString& entityText(int code);
