// The start-up sequence: shared tables, settings, first-run values and the window put back.
#include "app/mdiMain.h"

#include "app/state/DataFileLocation.h"
#include "app/state/SettingsFile.h"
#include "app/state/SettingsSchema.h"
#include "documents/EditorFontSettings.h"
#include "documents/modFile.h"
#include "html/EntityTable.h"
#include "html/FormatOptionCommands.h"
#include "html/modDic.h"
#include "platform/FileSystem.h"
#include "platform/Twips.h"
#include "platform/WaitCursor.h"

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>

namespace {

constexpr int kDesignLeft = 225, kDesignTop = 870, kDesignWidth = 7950, kDesignHeight = 5490;

} // namespace

void mdiMain::FillTables() {
    ProgramState& s = programState;
    s.udtDocuments.assign(1, DocumentRecord{});
    s.frmDocuments.assign(1, nullptr);
    s.strFilters = QStringList{QString()};
    InitDictionary(s, strProgramFolder);
    s.strDateFormats = {QString(),           QString(),        QStringLiteral("dddddd"),
                        QStringLiteral("ddddd"), QStringLiteral("mm/dd/yy"),
                        QStringLiteral("dd/mm/yy"), QStringLiteral("yyyy-mm-dd"),
                        QStringLiteral("yy/dd/mm"), QStringLiteral("dddd, mmmm dd, yyyy")};
    s.strTimeFormats = {QString(),
                        QString(),
                        QStringLiteral("h:mmam/pm"),
                        QStringLiteral("h:mmAM/PM"),
                        QStringLiteral("h:mm:ssam/pm"),
                        QStringLiteral("h:mm:ssAM/PM"),
                        QStringLiteral("HH:mm"),
                        QStringLiteral("HH:mm:ss")};
    s.strIsoFormat = QStringLiteral("yyyy-mm-dd") + "T" + QStringLiteral("HH:mm:ss");
    FillEntityTable(s);
    s.settings.fillKeys();
}

void mdiMain::Load(const QStringList& arguments) {
    {
        WaitCursor wait;
        hide();
        FillTables();
        strSettingsPath = dataFilePath(strProgramFolder, QStringLiteral("inkwright.ini"));
        if (loadSettings(programState.settings, strSettingsPath, *files)) {
            TakeFirstRunValues(true);
            ApplySettings();
        } else {
            TakeFirstRunValues(false);
            ApplyFormatOptions(*this);
        }

        show();
        QCoreApplication::processEvents();
        RestoreWindowPlacement();
        blnStarted = true;
        RememberNormalGeometry();

        // Each argument names one file; OpenFiles writes its own result.
        if (arguments.isEmpty()) setStatusText(QStringLiteral("Ready"));
        else modFile::OpenFiles(*this, arguments);
        UpdateEditCommands();
    }
}

// The values a first run starts with; a loaded file that lacks one of them, or holds a value
// its owner cannot read, gets it too, so that no key at all starts exactly like a first run.
void mdiMain::TakeFirstRunValues(bool onlyEmpty) {
    applyFirstRunValues(programState.settings, onlyEmpty);
    if (onlyEmpty) return;
    fontDialogFont = EditorFont{};
    rctPlacement = QRect(Twips::toPixels(kDesignLeft), Twips::toPixels(kDesignTop),
                         Twips::toPixels(kDesignWidth), Twips::toPixels(kDesignHeight));
    intStoredState = 0;
    blnRestorePlacement = true;
}

void mdiMain::ApplySettings() {
    SettingsTable& t = programState.settings;
    if (!SettingText::toBool(t[main_toolbar], true)) action(QStringLiteral("mnuViewToolbar"))->trigger();
    bool ok = false;
    if (!SettingText::toBool(t[main_statusbar], true, &ok) && ok)
        action(QStringLiteral("mnuViewStatusBar"))->trigger();
    fontDialogFont = EditorFontFromSettings(t);
    programState.FindPanel_HasFocus = false;
    programState.strFindText = t[find_text];
    programState.strReplaceText = t[replace_text];
    // Find panel, go-to bar and sidebar: applied by their subsystems.
    ApplyFormatOptions(*this);

    auto number = [&](SettingKey k, int fallback) {
        return static_cast<int>(SettingText::toNumber(t[k], fallback));
    };
    rctPlacement = QRect(Twips::toPixels(number(main_left, kDesignLeft)),
                         Twips::toPixels(number(main_top, kDesignTop)),
                         Twips::toPixels(number(main_width, kDesignWidth)),
                         Twips::toPixels(number(main_height, kDesignHeight)));
    intStoredState = number(main_state, 0);
    blnRestorePlacement = true;
}

// Puts the outer rectangle back so that the same numbers are saved again; a rectangle that no
// screen shows falls back to the design placement.
void mdiMain::RestoreWindowPlacement() {
    if (!blnRestorePlacement) return;
    QRect r = rctPlacement;
    QRect screens;
    for (QScreen* screen : QGuiApplication::screens()) screens |= screen->availableGeometry();
    const QRect design(Twips::toPixels(kDesignLeft), Twips::toPixels(kDesignTop),
                       Twips::toPixels(kDesignWidth), Twips::toPixels(kDesignHeight));
    const bool sane = r.width() >= 100 && r.height() >= 80 &&
                      (screens.isEmpty() || (r.width() <= 4 * screens.width() &&
                                             r.height() <= 4 * screens.height() &&
                                             screens.intersects(r)));
    if (!sane) r = design;
    const QSize frameExtra = frameGeometry().size() - size();
    move(r.topLeft());
    resize(r.size() - frameExtra);
    if (intStoredState == 2) showMaximized();
    else if (intStoredState == 1) showMinimized();
}
