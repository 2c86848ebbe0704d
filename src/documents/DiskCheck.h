// Whether a document's file on disk is still what the program last read or wrote.
#pragma once

class Document;
class FileSystem;

// Looks at the document's file and keeps what it found as the document's disk status. The
// file is read again only when its status on disk says it may have changed since the last
// look; a document without a file, or whose file cannot be read just now, keeps its status.
void checkDiskStatus(const FileSystem& fs, Document& document);
