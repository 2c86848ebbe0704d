// The file-system service over QFile, QSaveFile and QDir.
#include "platform/FileSystem.h"

#include "platform/PathNames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

#include <cerrno>
#include <cstring>

namespace {
QString systemError(int code) {
    return QString::fromLocal8Bit(std::strerror(code));
}

// "*" and "?" only; every other character stands for itself, in any case.
QRegularExpression wildcardPattern(const QString& pattern) {
    QString expression;
    for (const QChar c : pattern) {
        if (c == QLatin1Char('*')) {
            expression += QStringLiteral(".*");
        } else if (c == QLatin1Char('?')) {
            expression += QLatin1Char('.');
        } else {
            expression += QRegularExpression::escape(QString(c));
        }
    }
    return QRegularExpression(QRegularExpression::anchoredPattern(expression),
                              QRegularExpression::CaseInsensitiveOption);
}
} // namespace

bool FileSystem::fileExists(const QString& path) const {
    return QFileInfo(path).isFile();
}

bool FileSystem::folderExists(const QString& path) const {
    return QFileInfo(path).isDir();
}

QString FileSystem::absolutePath(const QString& path) const {
    return QDir::cleanPath(QDir::current().absoluteFilePath(path));
}

QString FileSystem::fileName(const QString& path) const {
    return fileNameOf(path);
}

QString FileSystem::parentFolder(const QString& path) const {
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    if (slash < 0) {
        return QString();
    }
    QString parent = path.left(slash);
    while (parent.endsWith(QLatin1Char('/'))) {
        parent.chop(1);
    }
    return parent;
}

QString FileSystem::extension(const QString& path) const {
    const QString name = fileName(path);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : name.mid(dot + 1);
}

qint64 FileSystem::fileSize(const QString& path) const {
    const QFileInfo info(path);
    return info.isFile() ? info.size() : -1;
}

QDateTime FileSystem::lastModified(const QString& path) const {
    const QFileInfo info(path);
    return info.exists() ? info.lastModified() : QDateTime();
}

bool FileSystem::readFile(const QString& path, FileContents& out, QString& error) const {
    QByteArray bytes;
    if (!readBytes(path, bytes, error)) return false;
    out.text = decodeBytes(bytes, out.encoding);
    return true;
}

bool FileSystem::readBytes(const QString& path, QByteArray& out, QString& error) const {
    if (QFileInfo(path).isDir()) {
        error = systemError(EISDIR);
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
        return false;
    }
    out = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        error = file.errorString();
        return false;
    }
    return true;
}

bool FileSystem::writeFile(const QString& path, const QString& text, TextEncoding encoding,
                           QString& error) const {
    return writeBytes(path, encodeText(text, encoding), error);
}

bool FileSystem::writeBytes(const QString& path, const QByteArray& bytes, QString& error) const {
    const QFileInfo info(path);
    if (info.isDir()) {
        error = systemError(EISDIR);
        return false;
    }
    if (info.exists() && !info.isWritable()) {
        // Replacing the file through a rename would get round its read-only mode.
        error = systemError(EACCES);
        return false;
    }
    // A link stays a link: the file it names is the one replaced.
    QSaveFile file(info.isSymLink() ? info.symLinkTarget() : path);
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly)) {
        error = file.errorString();
        return false;
    }
    if (file.write(bytes) != bytes.size()) {
        error = file.errorString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        error = file.errorString();
        return false;
    }
    return true;
}

QStringList FileSystem::subfolders(const QString& folder) const {
    QStringList paths;
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Unsorted)) {
        paths += dir.filePath(name);
    }
    return paths;
}

QStringList FileSystem::filesMatching(const QString& folder, const QString& pattern) const {
    const QRegularExpression matcher = wildcardPattern(pattern);
    QStringList paths;
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files, QDir::Unsorted)) {
        if (matcher.match(name).hasMatch()) {
            paths += dir.filePath(name);
        }
    }
    return paths;
}
