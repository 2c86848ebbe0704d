// Runs a test's file access as an ordinary user when the suite runs as root, who could
// otherwise write read-only files and folders. Unless told to keep HOME, the user has a home
// of their own for the time, so that their cache folder is theirs.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include <sys/types.h>
#include <unistd.h>

class OrdinaryUser {
  public:
    static constexpr uid_t kNobody = 65534;
    enum class Home { Own, Kept };

    explicit OrdinaryUser(Home home = Home::Own) : m_wasRoot(geteuid() == 0) {
        if (!m_wasRoot) return;
        if (home == Home::Own) m_home = std::make_unique<QTemporaryDir>();
        if (m_home && m_home->isValid() &&
            ::chown(QFile::encodeName(m_home->path()).constData(), kNobody, gid_t(-1)) == 0) {
            m_oldHome = qgetenv("HOME");
            qputenv("HOME", QFile::encodeName(m_home->path()));
        }
        // Real and effective ids both: access() checks the real one. The saved id stays root.
        if (setresuid(kNobody, kNobody, 0) != 0) {
            m_wasRoot = false;
        }
    }
    ~OrdinaryUser() {
        if (m_wasRoot) {
            [[maybe_unused]] const int ignored = setresuid(0, 0, 0);
        }
        if (!m_oldHome.isNull()) qputenv("HOME", m_oldHome);
    }
    OrdinaryUser(const OrdinaryUser&) = delete;
    OrdinaryUser& operator=(const OrdinaryUser&) = delete;

  private:
    bool m_wasRoot;
    std::unique_ptr<QTemporaryDir> m_home;
    QByteArray m_oldHome;
};
