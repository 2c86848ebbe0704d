// Path lists: one text naming any number of files, split at delimiters, with double quotes
// around paths that hold delimiters.
#pragma once

#include <QString>
#include <QStringList>

namespace PathList {
// Whether the character separates paths in a path list.
bool isDelimiter(QChar c);
// The raw tokens of a path list in order, neither resolved nor checked.
QStringList split(const QString& text);
// One path as a list entry: quoted when it holds a delimiter, followed by ";".
QString entry(const QString& path);
// The path list of several paths, each written by entry().
QString join(const QStringList& paths);
} // namespace PathList
