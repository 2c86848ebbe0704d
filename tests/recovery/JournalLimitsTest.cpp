// The journal at the edges: thousands of unsaved documents, a gigabyte of text, a state
// folder on another file system and a full disk under a running main window.
#include "recovery/RecoveryJournal.h"

#include "app/CommandTable.h"
#include "documents/Document.h"
#include "documents/DocumentManager.h"
#include "platform/DocumentText.h"
#include "support/SmallDisk.h"
#include "support/TestWorkspace.h"

#include <QAction>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {

// Points the state folder elsewhere for one test, and back after it.
class StateFolder {
  public:
    explicit StateFolder(const QString& folder) : m_old(qgetenv("XDG_STATE_HOME")) {
        qputenv("XDG_STATE_HOME", QFile::encodeName(folder));
    }
    ~StateFolder() { qputenv("XDG_STATE_HOME", m_old); }
    StateFolder(const StateFolder&) = delete;
    StateFolder& operator=(const StateFolder&) = delete;

  private:
    QByteArray m_old;
};

qint64 availableMemoryKb() {
    QFile meminfo(QStringLiteral("/proc/meminfo"));
    if (!meminfo.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : meminfo.readAll().split('\n'))
        if (line.startsWith("MemAvailable:"))
            return line.mid(13).trimmed().split(' ').value(0).toLongLong();
    return 0;
}

qint64 freeBytes(const QString& folder) {
    struct statvfs st {};
    if (::statvfs(QFile::encodeName(folder).constData(), &st) != 0) return 0;
    return qint64(st.f_bavail) * qint64(st.f_frsize);
}

dev_t deviceOf(const QString& path) {
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_dev : 0;
}

// The unsaved documents of a session that ends without a clean exit.
void leaveUnsaved(int count, const std::function<QByteArray(int)>& text) {
    DocumentManager documents;
    RecoveryJournal journal(documents, std::make_unique<JournalStore>());
    ASSERT_TRUE(journal.start());
    for (int i = 0; i < count; ++i) {
        Document* document = documents.add();
        ASSERT_TRUE(document->text()->loadUtf8(text(i)));
        document->setName(QStringLiteral("Untitled(%1).txt").arg(i + 1));
        document->markUnsaved();
    }
    ASSERT_TRUE(journal.flush());
    ASSERT_EQ(journal.store().entries().size(), count);
}

void recoverAtStart(TestWorkspace& ws, int* listed) {
    ws.prompts.modals.push_back([listed](QDialog& dialog) {
        *listed = dialog.findChild<QTreeView*>(QStringLiteral("RecoveryList"))->model()->rowCount();
        dialog.findChild<QPushButton*>(QStringLiteral("recover"))->click();
    });
    ws.start();
}

} // namespace

// Every one of 2,000 unsaved documents comes back after a kill; a state folder on another file
// system than the documents' and the program's changes nothing.
TEST(JournalLimits, TwoThousandUnsavedDocumentsComeBackFromAStateFolderOnAnotherFileSystem) {
    QTemporaryDir state(QStringLiteral("/dev/shm/inkwright-state-XXXXXX"));
    TestWorkspace ws;
    if (!state.isValid() || deviceOf(state.path()) == deviceOf(ws.path(QStringLiteral("."))))
        GTEST_SKIP() << "no second file system for the state folder";
    const StateFolder folder(state.path());
    constexpr int kCount = 2000;
    const auto text = [](int i) {
        return "<p>document " + QByteArray::number(i) + "</p>\n" + QByteArray(i % 97, 'x');
    };
    leaveUnsaved(kCount, text);
    int listed = 0;
    recoverAtStart(ws, &listed);
    EXPECT_EQ(listed, kCount);
    ASSERT_EQ(ws.documents().count(), kCount);
    for (Document* document : ws.documents().all()) {
        const int i =
            document->name().section(QLatin1Char('('), 1).section(QLatin1Char(')'), 0, 0).toInt() -
            1;
        ASSERT_TRUE(document->text()->utf8() == text(i)) << i;
        EXPECT_FALSE(document->isSaved());
    }
    // They are this session's entries now, on the state folder's own file system.
    EXPECT_EQ(ws.window().journal()->store().entries().size(), kCount);
    EXPECT_TRUE(ws.window().journal()->store().folder().startsWith(state.path()));
    ws.prompts.answers.push_back(Answer::No);
    ws.exit();
    EXPECT_TRUE(ws.window().journal()->store().entries().isEmpty());
}

// A gigabyte of unsaved text is journalled in pieces and reads back whole.
TEST(JournalLimits, AGigabyteDocumentIsJournalledWhole) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "a gigabyte through AddressSanitizer's checks takes minutes";
#endif
    constexpr qsizetype kSize = qsizetype(1) << 30;
    QTemporaryDir state(QStringLiteral("/dev/shm/inkwright-state-XXXXXX"));
    if (!state.isValid() || freeBytes(state.path()) < 2 * kSize ||
        availableMemoryKb() < 8 * (kSize / 1024))
        GTEST_SKIP() << "not memory enough for a gigabyte document beside its entry";
    DocumentManager documents;
    RecoveryJournal journal(documents,
                            std::make_unique<JournalStore>(state.filePath(QStringLiteral("r"))));
    ASSERT_TRUE(journal.start());
    Document* document = documents.add();
    {
        QByteArray text = QByteArray("<p>a line of a large page</p>\n").repeated(kSize / 30);
        ASSERT_TRUE(document->text()->loadUtf8(text));
    }
    document->markSaved();
    // Typed into at its start, its middle and its end.
    DocumentText* text = document->text();
    for (const int at : {0, text->length() / 2, text->length()}) {
        text->setSelStart(at);
        text->setSelText(QStringLiteral("typed \u00e9"));
    }
    journal.journalNow(document);
    ASSERT_TRUE(journal.flush());
    const QStringList names = journal.store().entries();
    ASSERT_EQ(names.size(), 1);
    const EntryRead read = journal.store().read(names.front());
    ASSERT_TRUE(read.entry);
    const auto [first, second] = text->utf8Parts();
    ASSERT_EQ(read.entry->text.size(), first.size() + second.size());
    EXPECT_TRUE(QByteArrayView(read.entry->text).first(first.size()) == first);
    EXPECT_TRUE(QByteArrayView(read.entry->text).sliced(first.size()) == second);
}

// A full disk under the state folder: the program works on and says once, with the reason,
// that recovery is off; no half-written entry is left behind.
TEST(JournalLimits, AFullDiskTurnsRecoveryOffWithOneMessageAndTheProgramWorksOn) {
    QTemporaryDir base;
    SmallDisk disk(base.filePath(QStringLiteral("state")), 64);
    if (!disk.isMounted()) GTEST_SKIP() << "mounting a small disk needs root";
    const StateFolder folder(disk.path(QString()));
    TestWorkspace ws;
    ws.start();
    ASSERT_TRUE(ws.window().journal() && ws.window().journal()->isOn());
    disk.fill();
    ws.window().commands().action(QStringLiteral("mnuFileNew"))->trigger();
    Document* document = ws.documents().active();
    ASSERT_NE(document, nullptr);
    document->text()->setSelText(QString(200000, QLatin1Char('w')));
    ws.window().journal()->journalNow(document);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !ws.prompts.calls.empty(); }, 5000));
    ASSERT_EQ(ws.prompts.calls.size(), 1u);
    const QString said = ws.prompts.calls.front().text;
    EXPECT_TRUE(said.startsWith(QStringLiteral("Unsaved changes cannot be kept for recovery")))
        << said.toStdString();
    EXPECT_TRUE(said.contains(QString::fromLocal8Bit(std::strerror(ENOSPC)))) << said.toStdString();
    EXPECT_FALSE(ws.window().journal()->isOn());
    // Typing goes on, and nothing more is said.
    document->text()->setSelText(QStringLiteral("more"));
    QTest::qWait(RecoveryJournal::kDelayMs + 300);
    EXPECT_EQ(ws.prompts.calls.size(), 1u);
    EXPECT_TRUE(document->text()->text().endsWith(QStringLiteral("more")));
    const QStringList left =
        QDir(ws.window().journal()->store().folder()).entryList(QDir::Files | QDir::Hidden);
    for (const QString& file : left)
        EXPECT_TRUE(file.endsWith(QStringLiteral(".lock"))) << file.toStdString();
    // Saving to a disk with room still works.
    ws.prompts.saveNames.push_back(ws.path(QStringLiteral("kept.txt")));
    ws.window().commands().action(QStringLiteral("mnuFileSave"))->trigger();
    EXPECT_TRUE(document->isSaved());
    EXPECT_EQ(QFileInfo(ws.path(QStringLiteral("kept.txt"))).size(), 200004);
    ws.exit();
}
