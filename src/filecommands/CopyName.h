// Names for duplicated documents: "Copy of x", "Copy (n) of x", numbered past every copy that
// is already open or already in the folder.
#pragma once

#include <QRegularExpression>
#include <QString>
#include <QStringList>

// 1 for "Copy of ...", n for "Copy (n) of ...", otherwise 0 (also for a number that is not one).
int copyNumber(const QString& name);
// The name without its leading "Copy of " or "Copy (n) of ".
QString stripCopyPrefix(const QString& name);
// Backslash before the characters that would change the meaning of a pattern; the full stop
// is left alone and matches any character.
QString escapePattern(const QString& text);

// Case-insensitive patterns for copies of baseName: among open captions (folder ends with "/"
// or is empty) and among the names of the files in that folder. Neither is anchored at its end.
QRegularExpression openCopiesPattern(const QString& folder, const QString& baseName);
QRegularExpression folderCopiesPattern(const QString& baseName);

// The caption for a duplicate of the document with that caption. openCaptions are the
// captions of the open documents in slot order; folderFiles the names of the files in the
// caption's folder (unused when the caption has no folder).
QString copyName(const QString& caption, const QStringList& openCaptions,
                 const QStringList& folderFiles);
