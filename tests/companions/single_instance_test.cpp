// One running copy per name: the second copy raises the first, and a lock outlives only its holder.
#include "platform/single_instance.h"

#include "tests/companions/qtest_cases.h"
#include "tests/companions/test_folders.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <optional>

namespace tessel {

// All copies are objects within this one process, so the event loop that QTRY_COMPARE runs serves
// the first copy while the test waits. ProgramsTest covers the same rules across real processes.
class SingleInstanceTest : public QObject {
    Q_OBJECT

private slots:
    void init() { folders.emplace(); }
    void cleanup() { folders.reset(); }

    void SecondCopyRaisesTheFirstAndEnds() {
        CSingleInstance first(QStringLiteral("MODELPICKER_MUTEX"));
        QCOMPARE(first.Claim(), CSingleInstance::kFirstCopy);
        QSignalSpy raised(&first, &CSingleInstance::raiseRequested);

        // Two starts in a row show that the first copy goes on listening after it was raised once.
        // Each second copy is destroyed at the end of its round, which must not free the name.
        for (int start = 1; start <= 2; ++start) {
            CSingleInstance second(QStringLiteral("MODELPICKER_MUTEX"));
            QCOMPARE(second.Claim(), CSingleInstance::kAnotherCopy);
            QTRY_COMPARE(raised.count(), start);
        }
    }

    void SecondCopyHandsOverItsFiles() {
        CSingleInstance first(QStringLiteral("TESSELTOOLS_MUTEX"));
        QCOMPARE(first.Claim(), CSingleInstance::kFirstCopy);
        QSignalSpy raised(&first, &CSingleInstance::raiseRequested);
        // The space and the non-ASCII letter would show a hand-over that splits or re-encodes the
        // path.
        const QStringList files{QStringLiteral("/home/quilter/Börder quilt.tly")};
        CSingleInstance second(QStringLiteral("TESSELTOOLS_MUTEX"));
        QCOMPARE(second.Claim(files), CSingleInstance::kAnotherCopy);
        QTRY_COMPARE(raised.count(), 1);
        // The first index picks the signal, the second its first argument, the list of files.
        QCOMPARE(raised.at(0).at(0).toStringList(), files);
    }

    void NamesAreIndependent() {
        CSingleInstance picker(QStringLiteral("MODELPICKER_MUTEX"));
        CSingleInstance application(QStringLiteral("TESSELTOOLS_MUTEX"));
        QCOMPARE(picker.Claim(), CSingleInstance::kFirstCopy);
        QCOMPARE(application.Claim(), CSingleInstance::kFirstCopy);
    }

    void EndOfTheFirstCopyFreesTheName() {
        {
            // The inner block ends the first copy through its destructor, the orderly way, in
            // contrast to the killed program in ProgramsTest.
            CSingleInstance first(QStringLiteral("MODELPICKER_MUTEX"));
            QCOMPARE(first.Claim(), CSingleInstance::kFirstCopy);
        }
        CSingleInstance next(QStringLiteral("MODELPICKER_MUTEX"));
        QCOMPARE(next.Claim(), CSingleInstance::kFirstCopy);
        // Getting the name is not enough: the new holder must also hear a later start.
        QSignalSpy raised(&next, &CSingleInstance::raiseRequested);
        CSingleInstance second(QStringLiteral("MODELPICKER_MUTEX"));
        QCOMPARE(second.Claim(), CSingleInstance::kAnotherCopy);
        QTRY_COMPARE(raised.count(), 1);
    }

    void LongRunningCopyKeepsItsLock() {
        CSingleInstance first(QStringLiteral("MODELPICKER_MUTEX"));
        QCOMPARE(first.Claim(), CSingleInstance::kFirstCopy);
        // The test relies on the lock being a file named after the claimed name plus .lock in the
        // runtime folder. ReadWrite opens it without truncating, so the holder's entry stays as it
        // is.
        QFile lockFile(QDir(folders->Runtime()).filePath(QStringLiteral("MODELPICKER_MUTEX.lock")));
        QVERIFY(lockFile.open(QIODevice::ReadWrite));
        // Makes the lock look an hour old. If age alone made a lock stale, the second Claim would
        // take it over and return kFirstCopy although the holder is alive.
        QVERIFY(lockFile.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                                     QFileDevice::FileModificationTime));
        lockFile.close();

        CSingleInstance second(QStringLiteral("MODELPICKER_MUTEX"));
        QCOMPARE(second.Claim(), CSingleInstance::kAnotherCopy);
    }

private:
    std::optional<test::CTestFolders> folders;
};

TESSEL_QTEST_CASE(SingleInstanceTest);

}  // namespace tessel

#include "single_instance_test.moc"
