#include "TestMain.h"

using namespace brixolan;

class TestVersion : public QObject {
    Q_OBJECT
private slots:
    void versionData() {
        QCOMPARE(&App::get(), App::current());
        QCOMPARE(App::ShortVersion(), QStringLiteral("1.6.9"));
        QCOMPARE(App::StageCode, 3);
        QCOMPARE(App::PackageInfo(), QStringLiteral("Brixolan"));
    }
};

BRIXOLAN_TEST_MAIN(TestVersion)
#include "tst_version.moc"
