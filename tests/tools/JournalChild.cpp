// A program with the kill test's unsaved documents journalled, for the test to kill:
// inkwright_journal_child FOLDER. It prints "journalled" once every entry is on the disk and
// then waits to be killed.
#include "tools/JournalFixture.h"

#include "documents/Document.h"
#include "documents/DocumentManager.h"
#include "platform/DocumentText.h"
#include "platform/FileSystem.h"
#include "recovery/RecoveryJournal.h"

#include <QApplication>
#include <cstdio>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 2) return 2;
    const QString folder = QString::fromLocal8Bit(argv[1]);
    DocumentManager documents;
    RecoveryJournal journal(documents, std::make_unique<JournalStore>());
    if (!journal.start()) return 3;
    const FileSystem fs;
    for (int k = 0; k < kFixtureCount; ++k) {
        const FixtureDocument d = fixtureDocument(folder, k);
        Document* document = documents.add();
        if (!document->text()->loadUtf8(d.text)) return 4;
        document->setEncoding(d.encoding);
        document->setLineBreak(d.lineBreak);
        document->setName(d.name);
        if (d.bound) {
            const Result<FileIdentity> written = fs.writeBytes(d.name, "the saved text\n");
            if (!written) return 5;
            document->setFileIdentity(*written);
            document->setLastAction(QDateTime::currentDateTime());
        }
        document->markUnsaved();
    }
    if (!journal.flush()) return 6;
    std::puts("journalled");
    std::fflush(stdout);
    return app.exec();
}
