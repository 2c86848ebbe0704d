// The folder walk over the system's directory calls, with a set of the folders entered.
#include "dialogs/FolderSearch.h"

#include "platform/Wildcard.h"

#include <QElapsedTimer>
#include <QFile>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <set>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

// Walks a folder tree depth first on a worker thread and hands the results over in batches. Walk
// keeps the open folders on an explicit stack, gathers matches in its own pending report and
// passes that on in send(). The callback given by start() merges each piece into the search's
// pending report under the mutex, and take() empties that report for the caller. Only the first
// piece after a take() causes a notification, so a slow reader gets one larger report and not a
// queue of calls.
constexpr int kReportEvery = 2048; // results
constexpr int kReportMs = 40;

// One folder on the way down: its subfolders still to enter and its matching files, which are
// reported once its subtrees are done.
struct Level {
    // Kept as raw bytes beside the shown text, because a name that does not decode cleanly could
    // not be opened again from its QString.
    QByteArray path; // as the system takes it
    QString shown;   // as the results show it
    std::vector<QByteArray> subfolders;
    size_t next = 0;
    std::vector<QStringList> files; // per pattern
};

QString joined(const QString& folder, const QString& name) {
    return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

QByteArray joined(const QByteArray& folder, const QByteArray& name) {
    return folder.endsWith('/') ? folder + name : folder + '/' + name;
}

class Walk {
  public:
    Walk(const QStringList& patterns, bool recursive, const std::atomic<bool>& stop,
         const std::function<void(FolderSearch::Report&&)>& report)
        : m_recursive(recursive), m_stop(stop), m_report(report) {
        for (const QString& p : patterns)
            m_patterns.emplace_back(p);
        m_pending.found.resize(m_patterns.size());
        m_sinceReport.start();
    }

    void run(const QString& root) {
        std::vector<Level> stack;
        // A root that cannot be read leaves the stack empty, so the loop is passed over and the
        // finished report carries the error; it does not count as skipped.
        if (!enter(QFile::encodeName(root), root, stack)) m_pending.rootError = m_lastError;
        while (!stack.empty() && !m_stop) {
            Level& top = stack.back();
            if (top.next < top.subfolders.size()) {
                // enter() may push onto the stack and so move its levels in memory. Name, path and
                // shown text are therefore built before the call, and top is not used after it.
                const QByteArray name = top.subfolders[top.next++];
                const QByteArray path = joined(top.path, name);
                const QString shown = joined(top.shown, QFile::decodeName(name));
                if (!enter(path, shown, stack)) ++m_pending.skipped;
                continue;
            }
            for (size_t k = 0; k < top.files.size(); ++k) {
                m_pending.found[k] += top.files[k];
                m_count += int(top.files[k].size());
            }
            stack.pop_back();
            // Checked only as a folder is completed, so a report can hold more than 2048 results
            // when one folder has many.
            if (m_count >= kReportEvery || m_sinceReport.elapsed() >= kReportMs) send();
        }
        // Also sent after a stop, so the receiver always gets an end; files of folders still on
        // the stack are not in it.
        m_pending.finished = true;
        send();
    }

  private:
    // Reads a folder onto the stack; false when it cannot be read. A folder entered before
    // (through a link) is passed over without a word.
    bool enter(const QByteArray& path, const QString& shown, std::vector<Level>& stack) {
        const int fd = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) {
            m_lastError = QString::fromLocal8Bit(std::strerror(errno));
            return false;
        }
        struct stat st {};
        // Device and inode identify the folder whatever path led to it. They are read from the
        // open descriptor, so the folder checked is the one then listed. A repeated one returns
        // true and is not counted as skipped.
        if (::fstat(fd, &st) != 0 || !m_entered.insert({st.st_dev, st.st_ino}).second) {
            ::close(fd);
            return true;
        }
        // On success the descriptor belongs to dir and closedir() closes it; only the failure
        // branch has to close it directly.
        DIR* dir = ::fdopendir(fd);
        if (!dir) {
            // The message is taken before close(), which may change errno.
            m_lastError = QString::fromLocal8Bit(std::strerror(errno));
            ::close(fd);
            return false;
        }
        m_pending.folder = shown;
        Level level;
        level.path = path;
        level.shown = shown;
        level.files.resize(m_patterns.size());
        while (const dirent* entry = ::readdir(dir)) {
            if (m_stop) break;
            const char* name = entry->d_name;
            // Hidden names (and "." and "..") are not listed.
            if (name[0] == '.') continue;
            bool folder = entry->d_type == DT_DIR;
            bool file = entry->d_type == DT_REG;
            // The entry type usually spares a system call per name. Links, and file systems that
            // give no type, need fstatat(), whose flags of 0 follow a link to its target.
            if (entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN) {
                struct stat target {};
                if (::fstatat(fd, name, &target, 0) != 0) continue; // a broken link
                folder = S_ISDIR(target.st_mode);
                file = S_ISREG(target.st_mode);
            }
            if (folder && m_recursive) {
                level.subfolders.emplace_back(name);
            } else if (file) {
                const QString decoded = QFile::decodeName(name);
                // A name that matches two patterns is listed under both.
                for (size_t k = 0; k < m_patterns.size(); ++k)
                    if (m_patterns[k].matches(decoded))
                        level.files[k].append(joined(shown, decoded));
            }
        }
        ::closedir(dir);
        stack.push_back(std::move(level));
        return true;
    }

    void send() {
        FolderSearch::Report report = std::exchange(m_pending, {});
        // The exchange leaves found empty, while run() indexes it by pattern, so its size is
        // restored at once.
        m_pending.found.resize(m_patterns.size());
        m_count = 0;
        m_sinceReport.restart();
        m_report(std::move(report));
    }

    std::vector<Wildcard> m_patterns;
    bool m_recursive;
    const std::atomic<bool>& m_stop;
    const std::function<void(FolderSearch::Report&&)>& m_report;
    std::set<std::pair<dev_t, ino_t>> m_entered;
    FolderSearch::Report m_pending;
    int m_count = 0;
    QElapsedTimer m_sinceReport;
    QString m_lastError;
};

} // namespace

void FolderSearch::walk(const QString& root, const QStringList& patterns, bool recursive,
                        const std::atomic<bool>& stop,
                        const std::function<void(Report&&)>& report) {
    Walk(patterns, recursive, stop, report).run(root);
}

FolderSearch::FolderSearch(std::function<void()> notify) : m_notify(std::move(notify)) {}

FolderSearch::~FolderSearch() {
    // The thread uses this object, and destroying a std::thread that is still joinable ends the
    // program.
    stop();
}

void FolderSearch::start(const QString& root, const QStringList& patterns, bool recursive) {
    // The old walk must be over before the report is cleared, or its last piece would land in the
    // new search's results. The join also leaves m_thread free to be assigned.
    stop();
    {
        std::lock_guard lock(m_mutex);
        m_pending = {};
        m_notified = false;
    }
    m_stop = false;
    m_running = true;
    m_thread = std::thread([this, root, patterns, recursive] {
        walk(root, patterns, recursive, m_stop, [this](Report&& piece) {
            bool notify = false;
            {
                std::lock_guard lock(m_mutex);
                // take() leaves found empty, so the first piece after it sets the size again.
                m_pending.found.resize(std::max(m_pending.found.size(), piece.found.size()));
                for (size_t k = 0; k < piece.found.size(); ++k)
                    m_pending.found[k] += piece.found[k];
                if (!piece.folder.isEmpty()) m_pending.folder = piece.folder;
                if (!piece.rootError.isEmpty()) m_pending.rootError = piece.rootError;
                m_pending.skipped += piece.skipped;
                m_pending.finished = piece.finished;
                notify = !std::exchange(m_notified, true);
            }
            // Called with the mutex released, so that notify may call take() without a deadlock.
            if (notify && m_notify) m_notify();
        });
    });
}

void FolderSearch::stop() {
    m_stop = true;
    // Must not be reached from notify, which runs on the very thread being joined.
    if (m_thread.joinable()) m_thread.join();
}

FolderSearch::Report FolderSearch::take() {
    std::lock_guard lock(m_mutex);
    m_notified = false;
    Report report = std::exchange(m_pending, {});
    // isRunning() stays true until the finished report is taken, even after stop(). The flag is a
    // plain bool, so start(), take() and isRunning() belong on one thread.
    if (report.finished) m_running = false;
    return report;
}
