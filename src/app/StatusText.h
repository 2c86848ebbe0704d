// The texts the document commands show in the message panel and ask in their questions.
#pragma once

#include <QString>

namespace StatusText {
QString opened(int count);                        // "No files opened." ... "All 3 files opened."
QString saved(int count);                         // "No files saved." ... "All 3 files saved."
QString closedAll(int before, int after);         // result of Close All
QString progress(const char* verb, int k, int n); // "Opening file 1 of 3"
QString closingProgress(int k, int n);            // "Closing file: 1 of 3"
QString selection(int length);                    // "1 byte selected", "0 bytes selected"
QString saveStopped(int saved, int total, const QString& fileName, const QString& error);
QString couldNotSave(const QString& fileName, const QString& error);
// "1 of 2 files opened. " and why the first file that failed did.
QString openedWithFailure(int opened, int total, const QString& failure);
QString couldNotOpen(const QString& fileName, const QString& error);
// A path as the message panel shows it: one too long to leave room for the reason loses its
// middle to "…".
QString shownPath(const QString& path);
QString notEnoughMemoryToOpen(const QString& fileName);
QString largeFileQuestion(const QString& fileName, qint64 size);
QString untitledName(int number); // "Untitled(1).txt"

QString saveChangesQuestion(const QString& fileName);
QString unsavedFilesQuestion(int count);
} // namespace StatusText
