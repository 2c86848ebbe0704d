// Path lists: one text naming any number of files, split at delimiters, with double quotes
// around paths that hold delimiters.
#pragma once

#include <QString>
#include <QStringList>

class FileSystem;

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

// Splits the list, resolves each path against the current directory and keeps the existing
// files, in order; returns how many were kept.
int parsePathList(const QString& text, QStringList& paths, const FileSystem& fs);
// The same for a list that is already split (paths that cannot be written in a path list).
int parsePathList(const QStringList& list, QStringList& paths, const FileSystem& fs);
