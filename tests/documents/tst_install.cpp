// The install layout: the program, its data and translations in
// share/brixolan, the desktop entry, the saved-game type, the icons, the
// AppStream file and the manual page, as the desktop tools and man read them.

#include "../translations/Translations.h"
#include "TestMain.h"
#include "app/Menubar.h"
#include "app/WebSite.h"

#include <QDirIterator>
#include <QAction>
#include <QImageReader>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTranslator>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>

using namespace brixolan;

namespace {

// Runs a tool to its end; its exit code, -1 when it could not run.
int run(const QString& program, const QStringList& args, QString* output = nullptr) {
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    if (!p.waitForFinished(120000)) return -1;
    if (output) *output = QString::fromUtf8(p.readAll());
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

QString tool(const char* name) {
    const QString path = QStandardPaths::findExecutable(QLatin1String(name));
    if (path.isEmpty()) qWarning("%s is missing: run scripts/setup.sh", name);
    return path;
}

} // namespace

class TestInstall : public QObject {
    Q_OBJECT
    QTemporaryDir prefix;
    QString file(const QString& relative) const { return prefix.filePath(relative); }
    QString text(const QString& relative) const {
        QFile f(file(relative));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

private slots:
    void initTestCase() {
        // The tests run from the build tree's bin folder.
        const QString buildDir = QDir::cleanPath(QCoreApplication::applicationDirPath() + "/..");
        QString out;
        QCOMPARE(run(tool("cmake"), {"--install", buildDir, "--prefix", prefix.path()}, &out), 0);
    }

    void programAndData() {
        QVERIFY(QFileInfo(file("bin/brixolan")).isExecutable());
        // The program finds its data at ../share/brixolan from its own folder.
        int pictures = 0, sounds = 0;
        for (QDirIterator it(file("share/brixolan/resources")); it.hasNext();) {
            const QString name = it.next();
            pictures += name.endsWith(".png");
            sounds += name.endsWith(".wav");
        }
        QVERIFY(pictures > 100);
        QVERIFY(sounds >= 19);
        QVERIFY(!QFileInfo::exists(file("bin/resources")));
    }

    void desktopEntry() {
        const QString entry = file("share/applications/org.brixolan.Brixolan.desktop");
        QString out;
        QCOMPARE(run(tool("desktop-file-validate"), {entry}, &out), 0);
        QVERIFY2(out.trimmed().isEmpty(), qPrintable(out));
        QFile f(entry);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(f.readAll());
        const QStringList lines = text.split('\n');
        for (const char* line : {"Exec=brixolan %f", "MimeType=application/x-brixolan;", "Icon=org.brixolan.Brixolan"})
            QVERIFY2(lines.contains(QLatin1String(line)), line);
        // On X11 the desktop matches the window to this entry by its WM_CLASS
        // class, which Qt takes from the application name.
        QVERIFY(!QCoreApplication::applicationName().isEmpty());
        QVERIFY2(lines.contains("StartupWMClass=" + QCoreApplication::applicationName()), qPrintable(text));
    }

    // Every listed language, and no other.
    void translations() {
        QStringList installed = QDir(file("share/brixolan/translations")).entryList(QDir::Files);
        QStringList expected;
        for (const QString& language : test::listedLanguages()) {
            expected << QStringLiteral("brixolan_%1.qm").arg(language);
            QTranslator t;
            QVERIFY2(t.load(file("share/brixolan/translations/" + expected.last())), qPrintable(expected.last()));
        }
        installed.sort();
        expected.sort();
        QCOMPARE(installed, expected);
    }

    void icons() {
        for (int size : {32, 48, 64, 128, 256}) {
            const QString icon =
                file(QStringLiteral("share/icons/hicolor/%1x%1/apps/org.brixolan.Brixolan.png").arg(size));
            QImageReader reader(icon);
            QCOMPARE(reader.format(), QByteArray("png"));
            QCOMPARE(reader.size(), QSize(size, size));
            QVERIFY2(!reader.read().isNull(), qPrintable(icon));
        }
    }

    // The desktop shows the game's name, kind and description in each of its
    // languages (English is the text with no language).
    void desktopFilesInEveryLanguage() {
        const QString desktop = text("share/applications/org.brixolan.Brixolan.desktop");
        const QString metainfo = text("share/metainfo/org.brixolan.Brixolan.metainfo.xml");
        QVERIFY(!desktop.isEmpty() && !metainfo.isEmpty());
        QHash<QString, int> elements; // "summary/de", "p/" (English)...
        for (QXmlStreamReader xml(metainfo); !xml.atEnd();) {
            if (xml.readNext() != QXmlStreamReader::StartElement) continue;
            const QString name = xml.name().toString();
            if (name == QLatin1String("summary") || name == QLatin1String("p") || name == QLatin1String("li"))
                ++elements[name + QLatin1Char('/') + xml.attributes().value(QLatin1String("xml:lang")).toString()];
        }
        QStringList missing;
        for (const QString& language : test::listedLanguages()) {
            if (language == QLatin1String("en")) continue;
            for (const char* key : {"GenericName", "Comment", "Keywords"})
                if (!desktop.contains(QStringLiteral("\n%1[%2]=").arg(QLatin1String(key), language)))
                    missing << QStringLiteral("%1: %2[%1] in the desktop entry").arg(language, QLatin1String(key));
            for (const char* name : {"summary", "p", "li"})
                if (elements.value(QLatin1String(name) + QLatin1Char('/') + language) !=
                    elements.value(QLatin1String(name) + QLatin1Char('/')))
                    missing << QStringLiteral("%1: %2 <%3 xml:lang=\"%1\"> in the AppStream file, %4 there")
                                   .arg(language)
                                   .arg(elements.value(QLatin1String(name) + QLatin1Char('/')))
                                   .arg(QLatin1String(name))
                                   .arg(elements.value(QLatin1String(name) + QLatin1Char('/') + language));
        }
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char('\n'))));
    }

    // What a software centre shows: a valid AppStream file, its links on the
    // maker's site, and the desktop entry's kind of game.
    void appStreamFile() {
        const QString metainfo = file("share/metainfo/org.brixolan.Brixolan.metainfo.xml");
        QString out;
        QVERIFY2(run(tool("appstreamcli"), {"validate", "--no-net", metainfo}, &out) == 0, qPrintable(out));
        QString homepage;
        QStringList images, categories;
        QXmlStreamReader xml(text("share/metainfo/org.brixolan.Brixolan.metainfo.xml"));
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement) continue;
            if (xml.name() == u"url" && xml.attributes().value("type") == u"homepage") homepage = xml.readElementText();
            else if (xml.name() == u"image") images.append(xml.readElementText());
            else if (xml.name() == u"category") categories.append(xml.readElementText());
        }
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QCOMPARE(homepage, WebSite::Origin() + "/");
        QVERIFY(!images.isEmpty());
        for (const QString& image : images) QVERIFY2(image.startsWith(WebSite::Origin() + "/"), qPrintable(image));
        QStringList entryCategories;
        for (const QString& line : text("share/applications/org.brixolan.Brixolan.desktop").split('\n'))
            if (line.startsWith("Categories=")) entryCategories = line.mid(11).split(';', Qt::SkipEmptyParts);
        QCOMPARE(categories, entryCategories);
    }

    void documentType() {
        QVERIFY(QFileInfo::exists(file("share/mime/packages/org.brixolan.Brixolan.xml")));
        QString out;
        QCOMPARE(run(tool("update-mime-database"), {file("share/mime")}, &out), 0);
        QFile globs(file("share/mime/globs2"));
        QVERIFY(globs.open(QIODevice::ReadOnly));
        QVERIFY(QString::fromUtf8(globs.readAll()).contains("application/x-brixolan:*.brixolan"));
        QFile subclasses(file("share/mime/subclasses"));
        QVERIFY(subclasses.open(QIODevice::ReadOnly));
        QVERIFY(QString::fromUtf8(subclasses.readAll()).contains("application/x-brixolan text/plain"));
    }

    // man reads the page without a warning; it names this version, the
    // options, Qt's settings, and every key of the menus.
    void manualPage() {
        const QString page = file("share/man/man6/brixolan.6");
        QVERIFY(QFileInfo::exists(page));
        QString out;
        QCOMPARE(run(tool("groff"), {"-man", "-Tutf8", "-ww", "-z", page}, &out), 0);
        QVERIFY2(out.isEmpty(), qPrintable(out));
        const QString source = text("share/man/man6/brixolan.6");
        QVERIFY2(source.startsWith(".TH BRIXOLAN 6 ") &&
                     source.section('\n', 0, 0).contains("\"Brixolan " + App::ShortVersion() + '"'),
                 qPrintable(source.section('\n', 0, 0)));
        QVERIFY(source.contains("\n.SH NAME\nbrixolan \\- "));
        for (const char* item : {"\n.SH SYNOPSIS\n", "\n.SH OPTIONS\n", "\n.SH FILES\n", "\n.SH ENVIRONMENT\n",
                                 "\n.BR \\-h \", \" \\-\\-help\n", "\n.B \\-\\-version\n", "\n.B \\-\\-\n",
                                 "\n.BR LANGUAGE ", "\n.B QT_QPA_PLATFORM\n", "\n.B QT_STYLE_OVERRIDE\n",
                                 "\n.B XDG_DATA_HOME\n", "\n.B XDG_RUNTIME_DIR\n", "org.brixolan.Brixolan Datas/"})
            QVERIFY2(source.contains(QLatin1String(item)), item);
        QStringList missing;
        for (QAction* action : Menubar1()->findChildren<QAction*>())
            for (const QKeySequence& key : action->shortcuts()) {
                const QString line = "\n.B " + key.toString(QKeySequence::PortableText) + '\n';
                if (!source.contains(line)) missing << action->objectName() + ": " + line.trimmed();
            }
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join('\n')));
    }
};

BRIXOLAN_TEST_MAIN(TestInstall)
#include "tst_install.moc"
