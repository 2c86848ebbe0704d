// The program-wide state: the document table, the flags that silence event handlers during
// bulk work, the settings table and the shared tables. The main window owns the one instance.
#pragma once

#include "app/state/SettingsTable.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <vector>

class frmFile;
class TextBox;

struct DocumentRecord {
    bool blnApplyTo = false;  // part of the find/replace set
    bool blnSaved = true;     // no changes since loaded or saved
    bool blnFree = true;      // the slot holds no open document
    QDateTime dtmLastAction;  // last read or write of the file; invalid means never
};

struct ProgramState {
    // Indexed by slot; slot 0 exists, is free and never used. Both only grow.
    std::vector<DocumentRecord> udtDocuments{1};
    std::vector<frmFile*> frmDocuments{1, nullptr};

    bool blnBusy = false;          // bulk operation: windows ignore their events
    bool blnChangingText = false;  // the program rewrites texts or fonts
    bool blnDeletePending = false;
    bool blnSwallowKeyPress = false;
    bool blnReloadCancelled = false;

    bool FindPanel_HasFocus = false;
    TextBox* ctlFindFocus = nullptr;
    QString strFindText;
    QString strReplaceText;

    int intUntitledCount = 0;

    SettingsTable settings;

    QStringList strFilters{QString()};  // Open Many filter list
    QStringList strDateFormats;         // entries 1..8, entry 0 unused
    QStringList strTimeFormats;         // entries 1..7, entry 0 unused
    QString strIsoFormat;
    QStringList strEntity;              // entity table

    QString dictionaryFile;             // expansion dictionary and its section
    QString dictionarySection;
};
