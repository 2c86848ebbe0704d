// The command ids: the object names of the actions and menus, which the code, the tests and
// the toolbar look them up by. Each is written here once; the code names it by its constant.
// An array of items ("mnuWindowList(3)") has one constant, its items come from item().
#pragma once

#include <QString>

namespace CommandId {

// The File menu
inline constexpr char File[] = "mnuFile";
inline constexpr char FileClose[] = "mnuFileClose";
inline constexpr char FileCloseAll[] = "mnuFileCloseAll";
inline constexpr char FileDuplicate[] = "mnuFileDuplicate";
inline constexpr char FileExit[] = "mnuFileExit";
inline constexpr char FileNew[] = "mnuFileNew";
inline constexpr char FileOpen[] = "mnuFileOpen";
inline constexpr char FileOpenMany[] = "mnuFileOpenMany";
inline constexpr char FileRecent[] = "mnuFileRecent";
inline constexpr char FileRecentItem[] = "mnuFileRecentItem";
inline constexpr char FileRecentListAll[] = "mnuFileRecentListAll";
inline constexpr char FileRecentListAllSep[] = "mnuFileRecentListAllSep";
inline constexpr char FileRecentReopenSession[] = "mnuFileRecentReopenSession";
inline constexpr char FileRecentReopenAtStartup[] = "mnuFileRecentReopenAtStartup";
inline constexpr char FileReload[] = "mnuFileReload";
inline constexpr char FileReopenEncoding[] = "mnuFileReopenEncoding";
inline constexpr char FileSave[] = "mnuFileSave";
inline constexpr char FileSaveAll[] = "mnuFileSaveAll";
inline constexpr char FileSaveAs[] = "mnuFileSaveAs";
inline constexpr char FileSaveEncoding[] = "mnuFileSaveEncoding";
inline constexpr char FileViewInBrowser[] = "mnuFileViewInBrowser";
inline constexpr char FileCheckPage[] = "mnuFileCheckPage";

// The Edit menu
inline constexpr char Edit[] = "mnuEdit";
inline constexpr char EditCopy[] = "mnuEditCopy";
inline constexpr char EditCut[] = "mnuEditCut";
inline constexpr char EditDate[] = "mnuEditDate";
inline constexpr char EditDelete[] = "mnuEditDelete";
inline constexpr char EditDeleteLine[] = "mnuEditDeleteLine";
inline constexpr char EditFind[] = "mnuEditFind";
inline constexpr char EditGoTo[] = "mnuEditGoTo";
inline constexpr char EditPaste[] = "mnuEditPaste";
inline constexpr char EditRedo[] = "mnuEditRedo";
inline constexpr char EditSelectAll[] = "mnuEditSelectAll";
inline constexpr char EditUndo[] = "mnuEditUndo";
inline constexpr char EditUndoReplaceAll[] = "mnuEditUndoReplaceAll";
inline constexpr char EditNextCheckResult[] = "mnuEditNextCheckResult";
inline constexpr char EditPreviousCheckResult[] = "mnuEditPreviousCheckResult";

// The View menu
inline constexpr char View[] = "mnuView";
inline constexpr char ViewCloseTags[] = "mnuViewCloseTags";
inline constexpr char ViewCompleteWhileTyping[] = "mnuViewCompleteWhileTyping";
inline constexpr char ViewLineNumbers[] = "mnuViewLineNumbers";
inline constexpr char ViewSidebarFiles[] = "mnuViewSidebarFiles";
inline constexpr char ViewSidebarFit[] = "mnuViewSidebarFit";
inline constexpr char ViewStatusBar[] = "mnuViewStatusBar";
inline constexpr char ViewSyntaxColouring[] = "mnuViewSyntaxColouring";
inline constexpr char ViewTabbedDocuments[] = "mnuViewTabbedDocuments";
inline constexpr char ViewToolbar[] = "mnuViewToolbar";
inline constexpr char ViewWordWrap[] = "mnuViewWordWrap";
inline constexpr char ViewCheckResults[] = "mnuViewCheckResults";
inline constexpr char ViewCheckUnderlines[] = "mnuViewCheckUnderlines";

// The toolbar's own items
inline constexpr char ToolbarCustomise[] = "mnuToolbarCustomise";

// The Format menu
inline constexpr char Format[] = "mnuFormat";
inline constexpr char FormatAttributeMarks[] = "mnuFormatAttributeMarks";
inline constexpr char FormatAttributeMarksMenu[] = "mnuFormatAttributeMarksMenu";
inline constexpr char FormatCaseTo[] = "mnuFormatCaseTo";
inline constexpr char FormatCommonAttributes[] = "mnuFormatCommonAttributes";
inline constexpr char FormatDateandTime[] = "mnuFormatDateandTime";
inline constexpr char FormatEndTags[] = "mnuFormatEndTags";
inline constexpr char FormatFont[] = "mnuFormatFont";
inline constexpr char FormatHTML[] = "mnuFormatHTML";
inline constexpr char FormatHtmlBlock[] = "mnuFormatHtmlBlock";
inline constexpr char FormatHtmlCustom[] = "mnuFormatHtmlCustom";
inline constexpr char FormatHtmlEntities[] = "mnuFormatHtmlEntities";
inline constexpr char FormatHtmlEntitiesEscape[] = "mnuFormatHtmlEntitiesEscape";
inline constexpr char FormatHtmlEntitiesSurround[] = "mnuFormatHtmlEntitiesSurround";
inline constexpr char FormatHtmlForm[] = "mnuFormatHtmlForm";
inline constexpr char FormatHtmlHeading[] = "mnuFormatHtmlHeading";
inline constexpr char FormatHtmlInline[] = "mnuFormatHtmlInline";
inline constexpr char FormatHtmlInput[] = "mnuFormatHtmlInput";
inline constexpr char FormatHtmlLabel[] = "mnuFormatHtmlLabel";
inline constexpr char FormatHtmlList[] = "mnuFormatHtmlList";
inline constexpr char FormatHtmlSelect[] = "mnuFormatHtmlSelect";
inline constexpr char FormatHtmlTable[] = "mnuFormatHtmlTable";
inline constexpr char FormatHtmlTableAutomatic[] = "mnuFormatHtmlTableAutomatic";
inline constexpr char FormatHtmlTableSection[] = "mnuFormatHtmlTableSection";
inline constexpr char FormatLineEndings[] = "mnuFormatLineEndings";

// The Window menu
inline constexpr char Window[] = "mnuWindow";
inline constexpr char WindowArrange[] = "mnuWindowArrange";
inline constexpr char WindowList[] = "mnuWindowList";
inline constexpr char WindowListAll[] = "mnuWindowListAll";
inline constexpr char WindowListAllSep[] = "mnuWindowListAllSep";
inline constexpr char WindowListSep[] = "mnuWindowListSep";
inline constexpr char WindowState[] = "mnuWindowState";

// The Help menu
inline constexpr char Help[] = "mnuHelp";
inline constexpr char HelpAbout[] = "mnuHelpAbout";

// The find panel's options menu
inline constexpr char FindMatchCase[] = "mnuFindMatchCase";
inline constexpr char FindOptions[] = "mnuFindOptions";
inline constexpr char FindRegularExpression[] = "mnuFindRegularExpression";
inline constexpr char FindWholeWord[] = "mnuFindWholeWord";

// The files sidebar's context menu
inline constexpr char SidebarFile[] = "mnuSidebarFile";

// The list dialogs' context menu
inline constexpr char List[] = "mnuList";
inline constexpr char ListAction[] = "mnuListAction";

// The find panel's and the go-to bar's buttons and labels, for their keys
inline constexpr char FindButton[] = "cmdFind";
inline constexpr char GoToButton[] = "cmdGoTo";
inline constexpr char FindLabel[] = "lblFind";
inline constexpr char GoToLabel[] = "lblGoTo";

// The id of an array's item: item(WindowList, 3) is "mnuWindowList(3)".
inline QString item(const char* array, int index) {
    return QStringLiteral("%1(%2)").arg(QLatin1String(array)).arg(index);
}

} // namespace CommandId

// A command named in a data table: one command, or an item of an array of them.
struct CommandRef {
    const char* name = nullptr;
    int item = -1; // -1: name is the command itself

    // The id; step counts on from the item, for a table row that stands for several items.
    QString id(int step = 0) const {
        return item < 0 ? QString::fromLatin1(name) : CommandId::item(name, item + step);
    }
    explicit operator bool() const { return name != nullptr; }
};
