// The walk that follows only trusted links, as root over one folder's
// items: which links it follows, where it ends and why it stops; and the
// open of what it found, which refuses an item swapped in since.

#include "CoreTestMain.h"
#include "LinkTree.h"

#include <QTemporaryDir>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

using namespace brixolan;
using namespace brixolan::test;

class TestWalk : public QObject {
    Q_OBJECT
private slots:
    // The walk over one folder's items, as root: which links it follows,
    // where it ends and why it stops.
    void walk_data() {
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("found"); // where it ends, for Found, Missing and LinkToNothing
        QTest::addColumn<int>("error");     // for Unusable
        using I = TrustedLinkWalk::Item;
        QTest::newRow("nobody's link to root's file")
            << QStringList{"file secret", "link l -> secret @nobody"} << "l" << int(I::Unusable) << "" << EACCES;
        QTest::newRow("nobody's link to nobody's file")
            << QStringList{"file f @nobody", "link l -> f @nobody"} << "l" << int(I::Found) << "f" << 0;
        QTest::newRow("root's own link to nobody's file")
            << QStringList{"file f @nobody", "link l -> f"} << "l" << int(I::Found) << "f" << 0;
        QTest::newRow("nobody's link to root's link to root's file")
            << QStringList{"file secret", "link r -> secret", "link l -> r @nobody"} << "l" << int(I::Unusable) << ""
            << EACCES;
        QTest::newRow("root's link to nobody's link to root's file")
            << QStringList{"file secret", "link n -> secret @nobody", "link l -> n"} << "l" << int(I::Unusable) << ""
            << EACCES;
        QTest::newRow("nobody's link to root's folder on the way")
            << QStringList{"dir secret", "file secret/f", "link l -> secret @nobody"} << "l/f" << int(I::Unusable) << ""
            << EACCES;
        QTest::newRow("a link's text from the link's real folder")
            << QStringList{"dir real", "dir real/a", "file real/f", "link a -> real/a", "link real/a/up -> ../f"}
            << "a/up" << int(I::Found) << "real/f" << 0;
        QTest::newRow(".. after a link is the real parent")
            << QStringList{"dir real", "dir real/a", "file real/f", "link a -> real/a"} << "a/../f" << int(I::Found)
            << "real/f" << 0;
        QTest::newRow("a loop") << QStringList{"link x -> y", "link y -> x"} << "x" << int(I::Unusable) << "" << ELOOP;
        QTest::newRow("a link to nothing") << QStringList{"link l -> gone"} << "l" << int(I::LinkToNothing) << "l" << 0;
        QTest::newRow("a link into a missing folder")
            << QStringList{"link l -> gone/f"} << "l" << int(I::LinkToNothing) << "l" << 0;
        QTest::newRow("a link to nothing on the way")
            << QStringList{"link l -> gone"} << "l/f" << int(I::Unusable) << "" << ENOENT;
        QTest::newRow("a missing name") << QStringList{"dir d"} << "d/new" << int(I::Missing) << "d/new" << 0;
        QTest::newRow("a file on the way") << QStringList{"file f"} << "f/x" << int(I::Unusable) << "" << ENOTDIR;
        // The kernel's own bound, and one past it.
        QTest::newRow("40 links") << chainOfLinks(40) << "l40" << int(I::Found) << "f" << 0;
        QTest::newRow("41 links") << chainOfLinks(41) << "l41" << int(I::Unusable) << "" << ELOOP;
    }
    void walk() {
        QFETCH(QStringList, items);
        QFETCH(QString, path);
        QFETCH(int, state);
        QFETCH(QString, found);
        QFETCH(int, error);
        if (::geteuid() != 0 && !items.filter(QStringLiteral(" @")).isEmpty())
            QSKIP("only root can give links to another user; the run as root covers it");
        QTemporaryDir base;
        build(base.path(), items);
        checkWalk(base.path(), path, state, found, error);
    }

    // The careful open reaches the item the walk found or nothing: another
    // item swapped in at its name since (a rename over it) is refused.
    void openRefusesAnItemSwappedInSinceTheWalk_data() {
        QTest::addColumn<bool>("folder");
        QTest::newRow("a file") << false;
        QTest::newRow("a folder") << true;
    }
    void openRefusesAnItemSwappedInSinceTheWalk() {
        QFETCH(bool, folder);
        QTemporaryDir base;
        const QString found = base.filePath(QStringLiteral("found"));
        const QString other = base.filePath(QStringLiteral("other"));
        for (const QString& path : {found, other}) {
            if (folder)
                QVERIFY(QDir().mkdir(path));
            else
                writeAll(path, path.toUtf8());
        }
        const TrustedLinkWalk::Item item = TrustedLinkWalk::find(found);
        QCOMPARE(int(item.state), int(TrustedLinkWalk::Item::Found));
        QCOMPARE(::rename(QFile::encodeName(other).constData(), QFile::encodeName(found).constData()), 0);
        errno = 0;
        const int fd = TrustedLinkWalk::open(item, O_RDONLY | O_NONBLOCK);
        if (fd >= 0) ::close(fd);
        QCOMPARE(fd, -1);
        QCOMPARE(errno, ESTALE);
    }
};

BRIXOLAN_CORE_TEST_MAIN(TestWalk)
#include "tst_walk.moc"
