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
    // Without a trailing "/": "" for "/name" and for a bare name.
    virtual QString parentFolder(const QString& path) const;
    virtual QString extension(const QString& path) const;      // after the last "." of the name
    virtual qint64 fileSize(const QString& path) const;        // -1 when no file is there
    virtual QDateTime lastModified(const QString& path) const; // invalid when missing

    // Reads the whole file; every byte sequence decodes and encodes back to the same bytes.
    virtual bool readFile(const QString& path, FileContents& out, QString& error) const;
    // The whole file's bytes, undecoded.
    virtual bool readBytes(const QString& path, QByteArray& out, QString& error) const;
    // Replaces the file atomically and keeps its permissions; on failure the old file is whole.
    // A read-only file is refused; a link's target is replaced; where only the file (not its
    // folder) is writable it is written in place. Errors are the system's texts.
    virtual bool writeFile(const QString& path, const QString& text, TextEncoding encoding,
                           QString& error) const;
    // The same for bytes already encoded.
    virtual bool writeBytes(const QString& path, const QByteArray& bytes, QString& error) const;

    // Paths of the non-hidden subfolders, in directory order.
    virtual QStringList subfolders(const QString& folder) const;
    // Paths of the ordinary, non-hidden files whose names match a "*"/"?" pattern in any
    // case, in directory order.
    virtual QStringList filesMatching(const QString& folder, const QString& pattern) const;
};
