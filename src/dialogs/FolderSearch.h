// Open Many's search: the files under a folder whose names match any of some patterns, walked
// on a thread of its own so the window stays live. Each folder's subfolders come before its own
// files; all of the first pattern's results come before the second's. Every real folder is
// entered once, so links that loop end; folders that cannot be read are passed over.
#pragma once

#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

class FolderSearch {
  public:
    // What the walk found since the last take().
    struct Report {
        std::vector<QStringList> found; // per pattern, in walk order
        QString folder;                 // the folder entered last
        bool finished = false;          // the walk has ended (or was stopped)
        QString rootError;              // why the folder itself could not be read
        int skipped = 0;                // folders below it that could not be read
    };

    // The walk itself, on the calling thread: report receives the results in pieces, the
    // last with finished set; it ends early once stop is set.
    static void walk(const QString& root, const QStringList& patterns, bool recursive,
                     const std::atomic<bool>& stop, const std::function<void(Report&&)>& report);

    // notify runs on the search's thread whenever a report waits to be taken.
    explicit FolderSearch(std::function<void()> notify);
    ~FolderSearch();
    FolderSearch(const FolderSearch&) = delete;
    FolderSearch& operator=(const FolderSearch&) = delete;

    void start(const QString& root, const QStringList& patterns, bool recursive);
    // Asks the walk to end and waits until it has; what it found so far stays to be taken.
    void stop();
    bool isRunning() const { return m_running; }
    // Everything reported since the last call; finished once the walk has ended.
    Report take();

  private:
    std::function<void()> m_notify;
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    bool m_running = false;
    std::mutex m_mutex;
    Report m_pending;
    bool m_notified = false;
};
