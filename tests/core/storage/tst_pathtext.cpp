// Folder items and their path text, on real files in a temporary folder.

#include "CoreTestMain.h"
#include "FileItems.h"
#include "core/storage/PathText.h"
#include "core/storage/RawPaths.h"

#include <QScopeGuard>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using namespace brixolan;
using namespace brixolan::test;

namespace {

// The path text a plain absolute path should give.
QString pathText(const QString& path) {
    QString t = path;
    t.replace(QLatin1Char('/'), QLatin1Char('\\'));
    return QStringLiteral("/") + t;
}

} // namespace

class TestPathText : public QObject {
    Q_OBJECT
private slots:
    void init() { QVERIFY(m_tmp.isValid()); }

    void pathTextRoundTrip();
    void namesThatCannotBeWritten();
    void oddPathTexts_data();
    void oddPathTexts();
    void aliases();
    void linksByTheirBytes_data();
    void linksByTheirBytes();
    void linkDeeperThanTheSystemTakes();
    void extensions_data();
    void extensions();

private:
    QTemporaryDir m_tmp;
};

void TestPathText::pathTextRoundTrip() {
    const QString folder = m_tmp.filePath(QStringLiteral("Jeux é"));
    QVERIFY(QDir().mkpath(folder));
    const QString file = folder + QStringLiteral("/Partie.brixolan");
    writeAll(file, "x");

    QCOMPARE(Fncts::AbsPath_f(file, true), pathText(file));
    QCOMPARE(Fncts::GetFitemAbsPath(pathText(file), true), file);
    // A folder ends with a backslash when asked, and reads back either way.
    QCOMPARE(Fncts::AbsPath_f(folder, true), pathText(folder) + QLatin1Char('\\'));
    QCOMPARE(Fncts::AbsPath_f(folder, false), pathText(folder));
    QCOMPARE(Fncts::GetFitemAbsPath(pathText(folder) + QLatin1Char('\\'), true), folder);
    // The drive itself.
    QCOMPARE(Fncts::AbsPath_f(QStringLiteral("/"), true), QStringLiteral("/\\"));
    QCOMPARE(Fncts::GetFitemAbsPath(QStringLiteral("/\\"), true), QStringLiteral("/"));
    // A file deleted since: a missing item in its folder, which no longer passes.
    QFile::remove(file);
    QCOMPARE(Fncts::GetFitemAbsPath(pathText(file), true), file);
    QVERIFY(!Fncts::PasNil_Existe_Alias(file, false));
    QVERIFY(!Fncts::PasNil_Existe_Alias(QString(), false));

    // A folder whose name is not UTF-8 (Latin-1 "café"), by its bytes.
    const QByteArray latin1 = QFile::encodeName(m_tmp.path()) + "/caf\xe9";
    QVERIFY(::mkdir(latin1.constData(), 0700) == 0);
    const auto removed = qScopeGuard([&latin1] { removeTreeByBytes(latin1); });
    const QString game = RawPaths::text(latin1 + "/Partie.brixolan");
    QCOMPARE(Fncts::GetFitemAbsPath(pathText(game), true), game);
}

void TestPathText::namesThatCannotBeWritten() {
    // A backslash would read back as two names; a line end would shift the file's lines.
    const QString slashed = m_tmp.filePath(QStringLiteral("a\\b"));
    QVERIFY(QDir().mkpath(slashed));
    writeAll(slashed + QStringLiteral("/Partie.brixolan"), "x");
    QCOMPARE(Fncts::AbsPath_f(slashed + QStringLiteral("/Partie.brixolan"), true), QString());
    const QString newline = m_tmp.filePath(QStringLiteral("Partie\n.brixolan"));
    writeAll(newline, "x");
    QCOMPARE(Fncts::AbsPath_f(newline, true), QString());
    const QString cr = m_tmp.filePath(QStringLiteral("Partie\r.brixolan"));
    writeAll(cr, "x");
    QCOMPARE(Fncts::AbsPath_f(cr, true), QString());
}

void TestPathText::oddPathTexts_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("item"); // relative to the temporary folder; "-" = none
    const QString base = pathText(m_tmp.path());
    QTest::newRow("empty") << QString() << "-";
    QTest::newRow("no drive name") << "\\tmp\\x" << "-";
    QTest::newRow("two backslashes") << base + "\\\\x" << "-";
    QTest::newRow("unknown drive") << "C:\\Users\\x" << "-";
    QTest::newRow("missing folder") << base + "\\nowhere\\x.brixolan" << "-";
    QTest::newRow("parent name") << base + "\\..\\x" << "-";
    QTest::newRow("missing file: its place") << base + "\\gone.brixolan" << "gone.brixolan";
}

void TestPathText::oddPathTexts() {
    QFETCH(QString, text);
    QFETCH(QString, item);
    const QString expected = item == "-" ? QString() : m_tmp.filePath(item);
    QCOMPARE(Fncts::GetFitemAbsPath(text, true), expected);
}

void TestPathText::aliases() {
    const QString target = m_tmp.filePath(QStringLiteral("target.brixolan"));
    const QString link = m_tmp.filePath(QStringLiteral("link.brixolan"));
    writeAll(target, "x");
    QVERIFY(QFile::link(target, link));
    QCOMPARE(Fncts::GetFitemAbsPath(pathText(link), true), target);
    QCOMPARE(Fncts::GetFitemAbsPath(pathText(link), false), link);
    QVERIFY(Fncts::PasNil_Existe_Alias(link, true));
    QFile::remove(target);
    // A link whose target is gone exists itself, but does not resolve.
    QVERIFY(Fncts::PasNil_Existe_Alias(link, false));
    QVERIFY(!Fncts::PasNil_Existe_Alias(link, true));
    QCOMPARE(Fncts::GetItemMoT_f(link, true), QString());
    QCOMPARE(Fncts::GetItemMoT_f(link, false), link);
}

// A link is read by its bytes: its own name, and its target's, need not be
// UTF-8; a relative target is taken from the link's folder.
void TestPathText::linksByTheirBytes_data() {
    QTest::addColumn<QByteArray>("link");   // under the temporary folder
    QTest::addColumn<QByteArray>("target"); // as the link holds it; @: the temporary folder
    QTest::addColumn<QByteArray>("item");   // under the temporary folder
    QTest::newRow("target not UTF-8") << QByteArray("l1.brixolan") << QByteArray("@/caf\xe9.brixolan")
                                      << QByteArray("caf\xe9.brixolan");
    QTest::newRow("link not UTF-8") << QByteArray("lien\xe9.brixolan") << QByteArray("@/Partie.brixolan")
                                    << QByteArray("Partie.brixolan");
    QTest::newRow("relative target not UTF-8") << QByteArray("l2.brixolan") << QByteArray("caf\xe9.brixolan")
                                               << QByteArray("caf\xe9.brixolan");
    QTest::newRow("relative, through the parent") << QByteArray("sous\xe9/l3.brixolan")
                                                  << QByteArray("../caf\xe9.brixolan") << QByteArray("caf\xe9.brixolan");
}

void TestPathText::linksByTheirBytes() {
    QFETCH(QByteArray, link);
    QFETCH(QByteArray, target);
    QFETCH(QByteArray, item);
    QTemporaryDir dir;
    const QByteArray base = QFile::encodeName(dir.path());
    const auto removed = qScopeGuard([&base] { removeTreeByBytes(base); });
    for (const char* name : {"caf\xe9.brixolan", "Partie.brixolan"}) {
        const int made = ::creat((base + '/' + name).constData(), 0600);
        QVERIFY(made >= 0);
        ::close(made);
    }
    QVERIFY(::mkdir((base + "/sous\xe9").constData(), 0700) == 0);
    target.replace('@', base);
    QCOMPARE(::symlink(target.constData(), (base + '/' + link).constData()), 0);

    const QString linkText = RawPaths::text(base + '/' + link);
    const QString itemText = RawPaths::text(base + '/' + item);
    QCOMPARE(Fncts::GetFitemAbsPath(pathText(linkText), true), itemText);
    QCOMPARE(Fncts::GetFitemAbsPath(pathText(linkText), false), linkText);
    QCOMPARE(Fncts::GetItemMoT_f(linkText, true), itemText);
    QVERIFY(Fncts::PasNil_Existe_Alias(linkText, true));
    // Its target gone: the link is still there, and leads nowhere.
    QCOMPARE(::unlink((base + '/' + item).constData()), 0);
    QVERIFY(Fncts::PasNil_Existe_Alias(linkText, false));
    QVERIFY(!Fncts::PasNil_Existe_Alias(linkText, true));
    QCOMPARE(Fncts::GetItemMoT_f(linkText, true), QString());
}

// A link whose name is longer than the system takes at once (a folder deeper
// than 4,096 bytes) is followed all the same.
void TestPathText::linkDeeperThanTheSystemTakes() {
    const QByteArray step(200, 'd');
    std::vector<int> levels{::open(QFile::encodeName(m_tmp.path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    // Made and removed one level at a time: no path to it fits a system call.
    const auto removeLevels = qScopeGuard([&] {
        ::unlinkat(levels.back(), "l.brixolan", 0);
        ::unlinkat(levels.back(), "caf\xe9.brixolan", 0);
        for (size_t i = levels.size() - 1; i > 0; --i) {
            ::close(levels[i]);
            ::unlinkat(levels[i - 1], step.constData(), AT_REMOVEDIR);
        }
        ::close(levels.front());
    });
    QByteArray folder = QFile::encodeName(m_tmp.path());
    for (int depth = 0; depth < 24; ++depth) {
        QCOMPARE(::mkdirat(levels.back(), step.constData(), 0700), 0);
        levels.push_back(::openat(levels.back(), step.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        QVERIFY(levels.back() >= 0);
        folder += '/' + step;
    }
    QVERIFY(folder.size() > 4096);
    const int made = ::openat(levels.back(), "caf\xe9.brixolan", O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    QVERIFY(made >= 0);
    ::close(made);
    QCOMPARE(::symlinkat("caf\xe9.brixolan", levels.back(), "l.brixolan"), 0);
    const QString link = RawPaths::text(folder + "/l.brixolan");
    QCOMPARE(Fncts::GetFitemAbsPath(pathText(link), true), RawPaths::text(folder + "/caf\xe9.brixolan"));
}

void TestPathText::extensions_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("folder");
    QTest::addColumn<bool>("folderHasNone");
    QTest::addColumn<QString>("extension");
    QTest::newRow("file") << "Partie.BRIXOLAN" << false << true << ".BRIXOLAN";
    QTest::newRow("last dot counts") << "a.b.brixolan" << false << true << ".brixolan";
    QTest::newRow("no dot") << "Partie" << false << true << "";
    QTest::newRow("only an extension") << ".brixolan" << false << true << "";
    QTest::newRow("folder with True") << "Dossier.brixolan" << true << true << "";
    QTest::newRow("folder with False") << "Dossier.brixolan" << true << false << ".brixolan";
}

void TestPathText::extensions() {
    QFETCH(QString, name);
    QFETCH(bool, folder);
    QFETCH(bool, folderHasNone);
    QFETCH(QString, extension);
    const QString path = m_tmp.filePath(name);
    if (folder) QVERIFY(QDir().mkpath(path));
    else writeAll(path, "x");
    QCOMPARE(Fncts::Extension_f(path, folderHasNone), extension);
    QCOMPARE(Fncts::DossPasPack_f(path), folder);
}

BRIXOLAN_CORE_TEST_MAIN(TestPathText)
#include "tst_pathtext.moc"
