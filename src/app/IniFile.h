// Reads and writes one sectioned INI file through the profile functions; the expansion
// dictionary keeps its abbreviations in one. Failed calls report nothing and change nothing.
#pragma once

#include <QString>
#include <QStringList>

class IniFile {
  public:
    void ic_UseINI(const QString& strFilename);

    void ic_WriteString(const QString& Sec, const QString& Key, const QString& Value);
    QString ic_GetString(const QString& Sec, const QString& Key);
    void ic_DeleteString(const QString& Sec, const QString& Key);

    // The section names followed by one empty element; empty when the file has no section.
    QStringList ic_GetSections();
    // The section's key=value lines in file order; empty for a missing or empty section.
    QStringList ic_GetSectionStrings(const QString& strSectionName);

    void ic_DeleteSection(const QString& strSectionName);
    // An existing section keeps its name and loses its keys.
    void ic_MakeSection(const QString& strSectionName);
    // The new section gets the first one's lines (as many as a 4096-character buffer holds).
    QString ic_CopySection(const QString& strSectionName, const QString& strNewSectionName);
    QString ic_CutSection(const QString& strSectionName, const QString& strNewSectionName);

  private:
    bool copySection(const QString& strSectionName, const QString& strNewSectionName);

    QString strFilename_;
};
