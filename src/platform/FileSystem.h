// File-system service: every file operation of the program goes through one of these, so a test
// can make a read or a write fail.
#pragma once

#include "platform/TextEncoding.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

struct FileContents {
    QString text;
    TextEncoding encoding = TextEncoding::Utf8;
};

class FileSystem {
public:
    virtual ~FileSystem() = default;

    virtual bool fileExists(const QString& path) const;
    virtual bool folderExists(const QString& path) const;
    virtual QString absolutePath(const QString& path) const; // against the current directory
    virtual QString fileName(const QString& path) const;     // last component
    virtual QString parentFolder(const QString& path) const; // without a trailing "/"
    virtual QString extension(const QString& path) const;    // after the last "." of the name
    virtual qint64 fileSize(const QString& path) const;
    virtual QDateTime lastModified(const QString& path) const; // invalid when missing

    // Reads the whole file; every byte sequence decodes and encodes back to the same bytes.
    virtual bool readFile(const QString& path, FileContents& out, QString& error) const;
    // Replaces the file atomically and keeps its permissions; on failure the old file is whole.
    virtual bool writeFile(const QString& path, const QString& text, TextEncoding encoding,
                           QString& error) const;

    virtual QStringList subfolders(const QString& folder) const;
    // Ordinary, non-hidden files matching a "*"/"?" pattern, in directory order.
    virtual QStringList filesMatching(const QString& folder, const QString& pattern) const;
};
