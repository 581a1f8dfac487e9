// The removal of folder items and the data folder, on real files in
// temporary folders (the data folder under temporary XDG folders). Their
// path text: tests/core/storage.

#include "TestMain.h"
#include "documents/DataFolder.h"
#include "documents/RemoveFileOrFolder.h"
#include "util/Fncts.h"

#include <QTemporaryDir>

using namespace brixolan;
using brixolan::test::FakePlatform;

namespace {

void touch(const QString& path, const QByteArray& content = "x") {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(content);
}

} // namespace

class TestPaths : public QObject {
    Q_OBJECT
private slots:
    void init() {
        FakePlatform::instance().reset();
        QVERIFY(m_tmp.isValid());
    }

    void removal();

    void dataFolder_data();
    void dataFolder();
    void dataFolderThroughAlias();

private:
    QTemporaryDir m_tmp;
};

void TestPaths::removal() {
    const QString root = m_tmp.filePath(QStringLiteral("tree"));
    QVERIFY(QDir().mkpath(root + QStringLiteral("/a/b")));
    touch(root + QStringLiteral("/f1"));
    touch(root + QStringLiteral("/a/.hidden"));
    touch(root + QStringLiteral("/a/b/f2"));
    const QString outside = m_tmp.filePath(QStringLiteral("kept"));
    touch(outside);
    QVERIFY(QFile::link(outside, root + QStringLiteral("/a/alias")));
    QVERIFY(QFile::link(m_tmp.path(), root + QStringLiteral("/a/folderAlias")));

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
    QTemporaryDir home;
    const QString dataHome = home.filePath(QStringLiteral("share"));
    const QString configHome = home.filePath(QStringLiteral("config"));
    if (dataHomeExists) QVERIFY(QDir().mkpath(dataHome));
    QVERIFY(QDir().mkpath(configHome));
    qputenv("XDG_DATA_HOME", dataHome.toUtf8());
    qputenv("XDG_CONFIG_HOME", configHome.toUtf8());
    const QString data = dataHome + QStringLiteral("/org.brixolan.Brixolan Datas");
    const QString olderFolder = configHome + QStringLiteral("/Brixolan");
    if (dataFolderExists) QVERIFY(QDir().mkpath(data));
    if (!older.isEmpty()) {
        QVERIFY(QDir().mkpath(olderFolder));
        if (older == "prefs") touch(olderFolder + QStringLiteral("/Brixolan Prefs.txt"), "Nb Trous :@: 6\r\n");
    }

    Fncts::DossierPref.clear();
    QVERIFY(Fncts::DefDossAppDataPref());
    QCOMPARE(Fncts::DossierPref, data);
    QVERIFY(QFileInfo(data).isDir());
    QCOMPARE(Fncts::PrefsFilePath(), data + QStringLiteral("/Brixolan Prefs.txt"));
    QCOMPARE(QFileInfo::exists(olderFolder), olderKept);
    QCOMPARE(QFileInfo::exists(Fncts::PrefsFilePath()), prefsInDataFolder);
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
    QVERIFY(QFile::link(elsewhere, dataHome + QStringLiteral("/org.brixolan.Brixolan Datas")));
    qputenv("XDG_DATA_HOME", dataHome.toUtf8());
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toUtf8());
    QVERIFY(Fncts::DefDossAppDataPref());
    QCOMPARE(Fncts::DossierPref, elsewhere);
    // A link that leads nowhere is no data folder.
    QVERIFY(QDir(elsewhere).removeRecursively());
    QVERIFY(!Fncts::DefDossAppDataPref());
    // A file of the data folder's name is no folder either: refused at
    // start-up rather than failing at every quit.
    QVERIFY(QFile::remove(dataHome + QStringLiteral("/org.brixolan.Brixolan Datas")));
    touch(dataHome + QStringLiteral("/org.brixolan.Brixolan Datas"));
    QVERIFY(!Fncts::DefDossAppDataPref());
    brixolan::test::isolateUserFolders();
}

BRIXOLAN_TEST_MAIN(TestPaths)
#include "tst_paths.moc"
