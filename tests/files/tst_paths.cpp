// Folder items, their path text and the data folder, on real files in
// temporary folders (the data folder under temporary XDG folders).

#include "TestMain.h"
#include "core/files/PathText.h"
#include "files/DataFolder.h"
#include "files/RemoveFileOrFolder.h"
#include "util/Fncts.h"

#include <QTemporaryDir>

using namespace brixolan;
using brixolan::test::FakePlatform;

namespace {

// Exercises the conversion between native paths and path text, plus alias handling, extension
// queries, recursive removal and data-folder setup, all on real files. Tests create items with
// touch and build the expected path text with pathText, then compare the Fncts results against it.
// init resets the fake platform before every test function and data row, and m_tmp is one
// temporary folder shared by all of them, so each test uses its own names inside it. The
// data-folder tests instead point XDG_DATA_HOME and XDG_CONFIG_HOME at a fresh temporary home for
// each row.
void touch(const QString& path, const QByteArray& content = "x") {
    QFile f(path);
    // If the open fails, QVERIFY records the failure and returns from this helper only, so the
    // calling test keeps running.
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(content);
}

// The path text a plain absolute path should give.
QString pathText(const QString& path) {
    QString t = path;
    // For example, "/tmp/x" becomes "\tmp\x" and then, with the leading slash, "/\tmp\x".
    t.replace(QLatin1Char('/'), QLatin1Char('\\'));
    return QStringLiteral("/") + t;
}

} // namespace

class TestPaths : public QObject {
    Q_OBJECT
private slots:
    // The reset matters because dataFolder checks that the beeper count is zero and that no
    // message boxes were shown, and these are counted since the last reset.
    void init() {
        FakePlatform::instance().reset();
        QVERIFY(m_tmp.isValid());
    }

    void pathTextRoundTrip();
    void namesThatCannotBeWritten();
    void oddPathTexts_data();
    void oddPathTexts();
    void aliases();
    void extensions_data();
    void extensions();
    void removal();

    void dataFolder_data();
    void dataFolder();
    void dataFolderThroughAlias();

private:
    // Made once with the test object, so its files live on across test functions and rows.
    QTemporaryDir m_tmp;
};

void TestPaths::pathTextRoundTrip() {
    const QString folder = m_tmp.filePath(QStringLiteral("Jeux é"));
    QVERIFY(QDir().mkpath(folder));
    const QString file = folder + QStringLiteral("/Partie.brixolan");
    touch(file);

    // The true flag makes no difference for a file: no trailing backslash is added, and the text
    // reads back to the very same path.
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
    // The folder still exists, so the text still maps to the file's place even though nothing is
    // there any more.
    QCOMPARE(Fncts::GetFitemAbsPath(pathText(file), true), file);
    QVERIFY(!Fncts::PasNil_Existe_Alias(file, false));
    // An empty path does not pass either.
    QVERIFY(!Fncts::PasNil_Existe_Alias(QString(), false));
}

void TestPaths::namesThatCannotBeWritten() {
    // A backslash would read back as two names; a line end would shift the file's lines.
    const QString slashed = m_tmp.filePath(QStringLiteral("a\\b"));
    QVERIFY(QDir().mkpath(slashed));
    touch(slashed + QStringLiteral("/Partie.brixolan"));
    // Conversion refuses such a name outright and gives an empty string, rather than text that
    // would read back wrong.
    QCOMPARE(Fncts::AbsPath_f(slashed + QStringLiteral("/Partie.brixolan"), true), QString());
    const QString newline = m_tmp.filePath(QStringLiteral("Partie\n.brixolan"));
    touch(newline);
    QCOMPARE(Fncts::AbsPath_f(newline, true), QString());
    const QString cr = m_tmp.filePath(QStringLiteral("Partie\r.brixolan"));
    touch(cr);
    QCOMPARE(Fncts::AbsPath_f(cr, true), QString());
}

void TestPaths::oddPathTexts_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("item"); // relative to the temporary folder; "-" = none
    // The temporary folder's own path text, such as "/\tmp\qt-XXXXXX"; most rows append a bad tail
    // to it.
    const QString base = pathText(m_tmp.path());
    QTest::newRow("empty") << QString() << "-";
    QTest::newRow("no drive name") << "\\tmp\\x" << "-";
    QTest::newRow("two backslashes") << base + "\\\\x" << "-";
    QTest::newRow("unknown drive") << "C:\\Users\\x" << "-";
    QTest::newRow("missing folder") << base + "\\nowhere\\x.brixolan" << "-";
    // A ".." name is refused rather than climbing to the parent folder.
    QTest::newRow("parent name") << base + "\\..\\x" << "-";
    // Only the file is missing here, not its folder, so the text still yields the place where the
    // file would be.
    QTest::newRow("missing file: its place") << base + "\\gone.brixolan" << "gone.brixolan";
}

void TestPaths::oddPathTexts() {
    QFETCH(QString, text);
    QFETCH(QString, item);
    // A "-" row expects the empty string, which is what an unresolvable text gives.
    const QString expected = item == "-" ? QString() : m_tmp.filePath(item);
    QCOMPARE(Fncts::GetFitemAbsPath(text, true), expected);
}

void TestPaths::aliases() {
    const QString target = m_tmp.filePath(QStringLiteral("target.brixolan"));
    const QString link = m_tmp.filePath(QStringLiteral("link.brixolan"));
    touch(target);
    QVERIFY(QFile::link(target, link));
    // With true the link is followed to its target; with false the link's own path is kept.
    QCOMPARE(Fncts::GetFitemAbsPath(pathText(link), true), target);
    QCOMPARE(Fncts::GetFitemAbsPath(pathText(link), false), link);
    QVERIFY(Fncts::PasNil_Existe_Alias(link, true));
    QFile::remove(target);
    // A link whose target is gone exists itself, but does not resolve.
    QVERIFY(Fncts::PasNil_Existe_Alias(link, false));
    QVERIFY(!Fncts::PasNil_Existe_Alias(link, true));
    // With true, a dangling link gives no item at all; with false it still gives the link itself.
    QCOMPARE(Fncts::GetItemMoT_f(link, true), QString());
    QCOMPARE(Fncts::GetItemMoT_f(link, false), link);
}

void TestPaths::extensions_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("folder");
    QTest::addColumn<bool>("folderHasNone");
    QTest::addColumn<QString>("extension");
    // The extension keeps its case, comes from the last dot, and is empty both without a dot and
    // for a name that is only a dot part.
    QTest::newRow("file") << "Partie.BRIXOLAN" << false << true << ".BRIXOLAN";
    QTest::newRow("last dot counts") << "a.b.brixolan" << false << true << ".brixolan";
    QTest::newRow("no dot") << "Partie" << false << true << "";
    QTest::newRow("only an extension") << ".brixolan" << false << true << "";
    // For a folder, folderHasNone true gives no extension; with false, a folder is treated like a
    // file name.
    QTest::newRow("folder with True") << "Dossier.brixolan" << true << true << "";
    QTest::newRow("folder with False") << "Dossier.brixolan" << true << false << ".brixolan";
}

void TestPaths::extensions() {
    QFETCH(QString, name);
    QFETCH(bool, folder);
    QFETCH(bool, folderHasNone);
    QFETCH(QString, extension);
    const QString path = m_tmp.filePath(name);
    if (folder) QVERIFY(QDir().mkpath(path));
    else touch(path);
    QCOMPARE(Fncts::Extension_f(path, folderHasNone), extension);
    // Every row that builds a folder must report true here, and every file row false.
    QCOMPARE(Fncts::DossPasPack_f(path), folder);
}

void TestPaths::removal() {
    const QString root = m_tmp.filePath(QStringLiteral("tree"));
    QVERIFY(QDir().mkpath(root + QStringLiteral("/a/b")));
    touch(root + QStringLiteral("/f1"));
    touch(root + QStringLiteral("/a/.hidden"));
    touch(root + QStringLiteral("/a/b/f2"));
    const QString outside = m_tmp.filePath(QStringLiteral("kept"));
    touch(outside);
    QVERIFY(QFile::link(outside, root + QStringLiteral("/a/alias")));
    // This link points at the temporary folder that holds the tree, so if removal followed it, it
    // would delete the test's own files, including outside.
    QVERIFY(QFile::link(m_tmp.path(), root + QStringLiteral("/a/folderAlias")));

    // A complete removal comes with the result false here, hidden files and nested folders
    // included.
    QCOMPARE(Fncts::RemoveFileOrFolder(root, false), false);
    QVERIFY(!QFileInfo::exists(root));
    // Aliases go themselves; what they point at stays.
    QVERIFY(QFileInfo::exists(outside));
    QCOMPARE(Fncts::RemoveFileOrFolder(outside, false), false);
    QVERIFY(!QFileInfo::exists(outside));
}

// Each row builds the folders before the call. older: the older folder
// "Brixolan" in the config folder; "prefs" when it holds a preferences file.
void TestPaths::dataFolder_data() {
    QTest::addColumn<bool>("dataHomeExists");
    QTest::addColumn<bool>("dataFolderExists");
    QTest::addColumn<QString>("older");
    QTest::addColumn<bool>("olderKept");        // the older folder is still there after
    QTest::addColumn<bool>("prefsInDataFolder"); // its preferences came along
    QTest::newRow("first launch") << true << false << "" << false << false;
    QTest::newRow("fresh account without a data home") << false << false << "" << false << false;
    QTest::newRow("data folder used as it is") << true << true << "prefs" << true << false;
    QTest::newRow("older folder with preferences moved") << true << false << "prefs" << false << true;
    QTest::newRow("someone else's folder left alone") << true << false << "empty" << true << false;
}

void TestPaths::dataFolder() {
    QFETCH(bool, dataHomeExists);
    QFETCH(bool, dataFolderExists);
    QFETCH(QString, older);
    QFETCH(bool, olderKept);
    QFETCH(bool, prefsInDataFolder);
    // Each row gets its own home, so folders made by one row cannot affect the next.
    QTemporaryDir home;
    const QString dataHome = home.filePath(QStringLiteral("share"));
    const QString configHome = home.filePath(QStringLiteral("config"));
    if (dataHomeExists) QVERIFY(QDir().mkpath(dataHome));
    QVERIFY(QDir().mkpath(configHome));
    // Both variables are set before DefDossAppDataPref, which is expected to find its folders
    // under them.
    qputenv("XDG_DATA_HOME", dataHome.toUtf8());
    qputenv("XDG_CONFIG_HOME", configHome.toUtf8());
    const QString data = dataHome + QStringLiteral("/org.brixolan.Brixolan Datas");
    const QString olderFolder = configHome + QStringLiteral("/Brixolan");
    if (dataFolderExists) QVERIFY(QDir().mkpath(data));
    if (!older.isEmpty()) {
        QVERIFY(QDir().mkpath(olderFolder));
        // A preferences file with a single CRLF-ended line, enough to mark the older folder as one
        // with preferences.
        if (older == "prefs") touch(olderFolder + QStringLiteral("/Brixolan Prefs.txt"), "Nb Trous :@: 6\r\n");
    }

    // Cleared so the check on the next line shows that the call itself set the folder.
    Fncts::DossierPref.clear();
    QVERIFY(Fncts::DefDossAppDataPref());
    QCOMPARE(Fncts::DossierPref, data);
    // The data folder exists after the call even in rows where it or the data home did not exist
    // before.
    QVERIFY(QFileInfo(data).isDir());
    QCOMPARE(Fncts::PrefsFilePath(), data + QStringLiteral("/Brixolan Prefs.txt"));
    QCOMPARE(QFileInfo::exists(olderFolder), olderKept);
    // True only when the older folder's preferences file was moved; the older folder is gone in
    // that row.
    QCOMPARE(QFileInfo::exists(Fncts::PrefsFilePath()), prefsInDataFolder);
    // Setup must not beep or show a message box in any of these cases.
    QCOMPARE(FakePlatform::instance().beeper.count, 0);
    QVERIFY(FakePlatform::instance().boxes.plainTexts.isEmpty());
    brixolan::test::isolateUserFolders();
}

void TestPaths::dataFolderThroughAlias() {
    QTemporaryDir home;
    const QString dataHome = home.filePath(QStringLiteral("share"));
    const QString elsewhere = home.filePath(QStringLiteral("elsewhere"));
    QVERIFY(QDir().mkpath(dataHome));
    QVERIFY(QDir().mkpath(elsewhere));
    // The data folder is a link here, and DossierPref is expected to hold its target rather than
    // the link.
    QVERIFY(QFile::link(elsewhere, dataHome + QStringLiteral("/org.brixolan.Brixolan Datas")));
    qputenv("XDG_DATA_HOME", dataHome.toUtf8());
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toUtf8());
    QVERIFY(Fncts::DefDossAppDataPref());
    QCOMPARE(Fncts::DossierPref, elsewhere);
    // A link that leads nowhere is no data folder.
    QVERIFY(QDir(elsewhere).removeRecursively());
    // Once the target is deleted, the link is dangling and setup fails instead of creating
    // anything.
    QVERIFY(!Fncts::DefDossAppDataPref());
    // A file of the data folder's name is no folder either: refused at
    // start-up rather than failing at every quit.
    QVERIFY(QFile::remove(dataHome + QStringLiteral("/org.brixolan.Brixolan Datas")));
    touch(dataHome + QStringLiteral("/org.brixolan.Brixolan Datas"));
    // The link is replaced by a plain file of the same name, and setup fails on that as well.
    QVERIFY(!Fncts::DefDossAppDataPref());
    brixolan::test::isolateUserFolders();
}

BRIXOLAN_TEST_MAIN(TestPaths)
#include "tst_paths.moc"
