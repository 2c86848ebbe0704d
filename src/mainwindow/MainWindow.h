// The main window: owner of the program-wide state, the documents and the commands, host of
// the document windows, and the start-up and shutdown sequences.
#pragma once

#include "app/CommandTable.h"
#include "app/EditTarget.h"
#include "app/ProgramState.h"
#include "app/Shell.h"
#include "documents/DocumentManager.h"
#include "platform/EditorFont.h"
#include "platform/FileSystem.h"
#include "platform/LineBreaks.h"

#include <QMainWindow>
#include <QRect>
#include <QStringList>
#include <memory>
#include <optional>

class Clipboard;
class DocumentTabBar;
class FilesSidebar;
class GoToBar;
class KeyDispatcher;
class Document;
class FindPanel;
class FindReplace;
class QLabel;
class QMdiSubWindow;
class StatusPanel;
class QMenu;
class MainToolBar;
class PageCheckCommands;
class QToolBar;
class DiskWatch;
class TypingAidCommands;
class ViewOptionCommands;
class ViewRefresh;
class RecoveryJournal;
class WindowPresenter;

class MainWindow : public QMainWindow, public Shell {
    Q_OBJECT
  public:
    // programFolder holds (or would hold) the settings file; prompts outlives the window.
    MainWindow(const QString& programFolder, Prompts& prompts,
               std::unique_ptr<FileSystem> fileSystem = nullptr);
    ~MainWindow() override;

    // The start-up sequence, with the paths named on the command line.
    void start(const QStringList& arguments);

    void exit();
    // The program is being ended from outside (a logout, a closed terminal): every unsaved
    // document goes to the journal now, not after its delay, for the next start to offer.
    void keepUnsavedWork();
    void showAbout();
    void toggleToolbar();
    void toggleStatusBar();
    void customiseToolbar();

    QString settingsPath() const { return m_settingsPath; }
    // What keeps the unsaved documents through a crash.
    RecoveryJournal* journal() const { return m_journal.get(); }
    QString sizePanelText() const;
    // The active document's encoding and line-break style; empty without documents.
    QString encodingPanelText() const;
    QString lineBreakPanelText() const;
    QString caretPanelText() const;
    bool isSizePanelEnabled() const;
    QToolBar* toolBar() const;
    FilesSidebar* sidebar() const { return m_sidebar; }
    GoToBar* goToBar() const { return m_goTo; }
    KeyDispatcher& keys() { return *m_keys; }
    // The toolbar's button of a key ("save all"); null when the toolbar does not show it.
    QAction* toolButton(const QString& key) const;
    FindPanel* findPanel() const { return m_findPanel; }
    FindReplace& findEngine() const { return *m_findEngine; }
    PageCheckCommands& pageCheck() const { return *m_pageCheck; }
    // Where the font dialog starts.
    EditorFont fontDialogFont() const { return m_fontDialogFont; }

    // Shell
    ProgramState& state() override { return m_state; }
    Prompts& prompts() override { return m_prompts; }
    FileSystem& fileSystem() override { return *m_files; }
    CommandTable& commands() override { return m_commands; }
    DocumentManager& documents() override { return m_documents; }
    BusyState& busy() override { return m_documents.busyState(); }
    QWidget* mainWidget() override { return this; }
    QMdiArea* documentArea() override { return m_area; }
    void setStatusText(const QString& text) override;
    QString statusText() const override;
    TextBox* activeTextBox() override;
    TextBox* editTarget() override;
    EditTarget& editFocus() override { return m_editFocus; }
    std::vector<TextBox*> documentTextBoxes() override;
    bool isSidebarShown() const override;
    bool isFindPanelShown() const override;
    bool isStatusBarShown() const override;
    bool isTabbedMode() const override { return m_tabbed; }
    // Shows the documents as tabs, or in windows again.
    void setTabbedMode(bool tabbed);
    DocumentTabBar* documentTabs() const { return m_tabs; }
    void installKeyFilter(QWidget* control, TextBox* documentBox = nullptr) override;
    QString programFolder() const override { return m_programFolder; }

  protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void buildMenus();
    void buildToolBar();
    void buildStatusBar();
    void subscribeToDocuments();
    // The views that follow the documents, the Edit target and the clipboard.
    void showViews(unsigned parts);
    void updateDocumentCommands();
    void updateSizePanel();
    void updateCaretPanel();
    void updateEditCommands();
    void updateSaveCommands();
    void applyCaptionRule();
    void updateFormatPanels();
    void onSubWindowActivated(QMdiSubWindow* frame);
    void takeCtrlTabFromTheDocumentArea();
    void layoutDocumentWindows();

    // Start-up and shutdown
    void tellOfLeftBackups();
    void startJournal();
    void takeFirstRunValues(bool onlyEmpty);
    void applySettings();
    // The stored placement when it fits the screens, else where a first run opens.
    QRect intendedPlacement() const;
    void restoreWindowPlacement();
    void rememberNormalGeometry();
    void rememberNormalGeometrySoon();
    bool queryUnload();
    void unload();
    void saveSettings();

    ProgramState m_state;
    Prompts& m_prompts;
    std::unique_ptr<FileSystem> m_files;
    std::unique_ptr<Clipboard> m_clipboard; // whether it holds text, for Paste
    CommandTable m_commands;
    DocumentManager m_documents;
    std::unique_ptr<WindowPresenter> m_presenter; // the windows that show the documents
    EditTarget m_editFocus;
    ViewRefresh* m_views = nullptr;
    QString m_programFolder;
    QString m_settingsPath;
    EditorFont m_fontDialogFont;
    bool m_started = false;  // the start-up sequence has shown the window
    bool m_unloaded = false; // the final sequence has run
    bool m_restorePlacement = false;
    bool m_applyingCaption = false; // the caption rule's own title change
    QRect m_placement;              // stored outer rectangle, pixels
    int m_storedState = 0;
    bool m_normalGeometryPending = false;

    std::unique_ptr<FindReplace> m_findEngine;
    QMdiArea* m_area = nullptr;
    FindPanel* m_findPanel = nullptr;
    MainToolBar* m_toolBar = nullptr;
    QLabel* m_messagePanel = nullptr;
    QLabel* m_sizePanel = nullptr;
    QLabel* m_caretPanel = nullptr;
    StatusPanel* m_encodingPanel = nullptr;
    StatusPanel* m_lineBreakPanel = nullptr;
    // What the encoding and line-break panels and menus last showed.
    struct ShownFormat {
        const Document* document;
        TextEncoding encoding;
        LineBreak lineBreak;
        bool operator==(const ShownFormat&) const = default;
    };
    std::optional<ShownFormat> m_shownFormat;
    QMenu* m_fileMenu = nullptr;
    QMenu* m_editMenu = nullptr;
    QMenu* m_viewMenu = nullptr;
    QMenu* m_formatMenu = nullptr;
    QMenu* m_windowMenu = nullptr;
    QMenu* m_helpMenu = nullptr;
    FilesSidebar* m_sidebar = nullptr;
    DocumentTabBar* m_tabs = nullptr;
    bool m_tabbed = false;
    KeyDispatcher* m_keys = nullptr;
    GoToBar* m_goTo = nullptr;
    ViewOptionCommands* m_viewOptions = nullptr; // colouring, line numbers, word wrap
    TypingAidCommands* m_typingAids = nullptr;   // tags that close themselves, completion
    PageCheckCommands* m_pageCheck = nullptr;    // Check Page, its panel and underlines
    std::unique_ptr<RecoveryJournal> m_journal;
    DiskWatch* m_diskWatch = nullptr; // files changed by other programs
};
