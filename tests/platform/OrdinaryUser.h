// Runs a test's file access as an ordinary user when the suite runs as root, who could
// otherwise write read-only files and folders.
#pragma once

#include <sys/types.h>
#include <unistd.h>

class OrdinaryUser {
  public:
    static constexpr uid_t kNobody = 65534;

    OrdinaryUser() : m_wasRoot(geteuid() == 0) {
        // Real and effective ids both: access() checks the real one. The saved id stays root.
        if (m_wasRoot && setresuid(kNobody, kNobody, 0) != 0) {
            m_wasRoot = false;
        }
    }
    ~OrdinaryUser() {
        if (m_wasRoot) {
            [[maybe_unused]] const int ignored = setresuid(0, 0, 0);
        }
    }
    OrdinaryUser(const OrdinaryUser&) = delete;
    OrdinaryUser& operator=(const OrdinaryUser&) = delete;

  private:
    bool m_wasRoot;
};
