// Test entry point: one offscreen QApplication for every test of the program, and a home of its
// own, so that test programs running side by side never share a cache or config folder.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <utility>

namespace {

// Each test finds the state folder empty, as it would in a program of its own: what one test
// journalled is never offered to the next when a test program runs them all.
class FreshStateFolder : public ::testing::EmptyTestEventListener {
  public:
    explicit FreshStateFolder(QString folder) : m_folder(std::move(folder)) {}
    void OnTestStart(const ::testing::TestInfo&) override { QDir(m_folder).removeRecursively(); }

  private:
    QString m_folder;
};

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    if (home.isValid()) {
        qputenv("HOME", QFile::encodeName(home.path()));
        // The recovery journal too, whatever the environment that runs the tests says.
        qputenv("XDG_STATE_HOME", QFile::encodeName(home.path() + QStringLiteral("/state")));
    }
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    if (home.isValid())
        ::testing::UnitTest::GetInstance()->listeners().Append(
            new FreshStateFolder(home.path() + QStringLiteral("/state")));
    return RUN_ALL_TESTS();
}
