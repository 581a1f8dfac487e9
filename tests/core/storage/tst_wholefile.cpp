// The writer and the careful open in front of an item that is no regular
// file: refused, with a reason of its own rather than a folder's.

#include "CoreTestMain.h"
#include "core/storage/FileOpen.h"
#include "core/storage/WholeFileWriter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace brixolan;

class TestWholeFile : public QObject {
    Q_OBJECT
private slots:
    void notARegularFile_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("atALink");
        const int replaceIt = int(WholeFile::AtALink::ReplaceIt);
        const int writeItsTarget = int(WholeFile::AtALink::WriteItsTarget);
        QTest::newRow("folder, a saved game") << QStringLiteral("folder") << replaceIt;
        QTest::newRow("folder, the preferences") << QStringLiteral("folder") << writeItsTarget;
        QTest::newRow("pipe, a saved game") << QStringLiteral("pipe") << replaceIt;
        QTest::newRow("pipe, the preferences") << QStringLiteral("pipe") << writeItsTarget;
        QTest::newRow("link to a folder, the preferences") << QStringLiteral("link") << writeItsTarget;
    }
    void notARegularFile() {
        QFETCH(QString, kind);
        QFETCH(int, atALink);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("game.txt"));
        const QByteArray path = QFile::encodeName(file);
        if (kind == QLatin1String("folder")) {
            QVERIFY(QDir().mkdir(file));
        } else if (kind == QLatin1String("pipe")) {
            QCOMPARE(::mkfifo(path.constData(), 0600), 0);
        } else {
            QVERIFY(QDir().mkdir(dir.filePath(QStringLiteral("a folder"))));
            QCOMPARE(::symlink("a folder", path.constData()), 0);
        }

        int error = 0;
        QCOMPARE(WholeFile::Write(file, "the game", WholeFile::AtALink(atALink), &error),
                 WholeFile::WriteResult::NotReplaceable);
        QCOMPARE(error, FileOpen::kNotRegularFile);
        QCOMPARE(FileOpen::errorText(error), QByteArrayLiteral("Not a regular file"));

        errno = 0;
        QCOMPARE(FileOpen::regular(path, O_RDONLY), -1);
        const int openError = errno;
        // A link at the name itself is never followed: the system's own reason.
        QCOMPARE(openError, kind == QLatin1String("link") ? ELOOP : FileOpen::kNotRegularFile);
        // Whatever stood there stays as it was.
        struct stat item = {};
        QCOMPARE(::lstat(path.constData(), &item), 0);
        QVERIFY(!S_ISREG(item.st_mode));
    }

    // Every other error keeps the system's text.
    void systemErrorsKeepTheirText() {
        QCOMPARE(FileOpen::errorText(ENOSPC), QByteArray(std::strerror(ENOSPC)));
        QCOMPARE(FileOpen::errorText(EISDIR), QByteArray(std::strerror(EISDIR)));
    }
};

BRIXOLAN_CORE_TEST_MAIN(TestWholeFile)
#include "tst_wholefile.moc"
