// The install layout: the program, its data and translations in
// share/brixolan, the desktop entry, the saved-game type, the icons, the
// AppStream file and the manual page, as the desktop tools and man read them.

#include "../translations/Translations.h"
#include "TestMain.h"
#include "app/Menubar.h"
#include "app/Startup.h"
#include "util/WebSite.h"
#include "audio/SoundModule.h"
#include "core/storage/DataFolderNames.h"
#include "core/storage/PrefsFileRead.h"
#include "core/storage/RedoJournal.h"
#include "documents/SavedGames.h"
#include "launch/LaunchFailureBox.h"
#include "launch/SingleInstance.h"
#include "mainwindow/FetchModule.h"
#include "util/Fncts.h"
#include "util/Localisation.h"
#include "util/ModuleLoader.h"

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

#include <fcntl.h>
#include <unistd.h>

using namespace brixolan;

namespace {

// The names a section of the manual page gives its items (the lines after
// each .TP), groff's escapes read back.
QStringList pageItems(const QString& page, const QString& section) {
    const qsizetype start = page.indexOf("\n.SH " + section + '\n');
    if (start < 0) return {};
    const qsizetype end = page.indexOf("\n.SH ", start + 1);
    const QStringList lines = page.mid(start, end < 0 ? -1 : end - start).split('\n');
    QStringList items;
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        if (!lines[i].startsWith(".TP")) continue;
        QString line = lines[i + 1].section(' ', 1);
        line.remove("\\%").replace("\\-", "-").remove('"');
        if (section == QLatin1String("ENVIRONMENT")) {
            static const QRegularExpression name("\\b[A-Z_][A-Z0-9_]+\\b");
            for (auto it = name.globalMatch(line); it.hasNext();)
                items << it.next().captured();
        } else {
            items << line.trimmed();
        }
    }
    return items;
}

// What two names of one kind share, the part that differs as "*".
QStringList entriesOf(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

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

// The environment variables the sources read: the names given to a reader
// (getenv, qgetenv, qEnvironmentVariable...), to a function that hands its
// parameter to one, or held by a constant that is given to one.
QSet<QString> readVariables(const QStringList& folders) {
    QString code;
    for (const QString& folder : folders)
        for (QDirIterator it(folder, {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
             it.hasNext();) {
            QFile source(it.next());
            if (source.open(QIODevice::ReadOnly)) code += QString::fromUtf8(source.readAll()) + '\n';
        }
    static const QRegularExpression header(
        "\\b(\\w+)\\s*\\(([^(){};]*)\\)\\s*(?:const\\s*)?(?:noexcept\\s*)?\\{");
    const QString literal = "(?:(?:QByteArrayLiteral|QStringLiteral|QLatin1String|QByteArray)\\(\\s*)?"
                            "\"([A-Z_][A-Z0-9_]*)\"";
    QStringList readers{"getenv", "secure_getenv", "qgetenv", "qEnvironmentVariable\\w*"};
    QSet<QString> names;
    for (qsizetype known = -1; known != readers.size();) {
        known = readers.size();
        const QString reader = "\\b(?:" + readers.join('|') + ")\\(\\s*";
        // A name given straight to a reader.
        const QRegularExpression direct(reader + literal + "\\s*\\)?\\s*[,)]");
        for (auto m = direct.globalMatch(code); m.hasNext();)
            names << m.next().captured(1);
        // A name held elsewhere: the enclosing function's parameter makes
        // that function a reader; anything else is a constant.
        const QRegularExpression indirect(reader +
                                          "([A-Za-z_]\\w*)(?:\\.constData\\(\\)|\\.data\\(\\))?\\s*[,)]");
        for (auto m = indirect.globalMatch(code); m.hasNext();) {
            const QRegularExpressionMatch call = m.next();
            const QString held = call.captured(1);
            QRegularExpressionMatch enclosing;
            static const QStringList statements{"if", "for", "while", "switch", "catch"};
            for (auto h = header.globalMatch(code.left(call.capturedStart())); h.hasNext();)
                if (const auto found = h.next(); !statements.contains(found.captured(1))) enclosing = found;
            if (enclosing.hasMatch() &&
                QRegularExpression("\\b" + held + "\\b").match(enclosing.captured(2)).hasMatch()) {
                if (!readers.contains(enclosing.captured(1))) readers << enclosing.captured(1);
                continue;
            }
            const QRegularExpression constant("\\b" + held + "\\s*(?:\\[\\s*\\])?\\s*[=({]\\s*" + literal);
            for (auto c = constant.globalMatch(code); c.hasNext();)
                names << c.next().captured(1);
        }
    }
    return names;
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

    // The installed program finds its modules from its own folder, and they
    // are of the program's interface.
    void modules() {
        const QStringList folders = ModuleLoader::foldersFor(file("bin"));
        QString holding;
        for (const QString& folder : folders)
            if (QFileInfo::exists(QDir(folder).filePath(SoundModule::kFileName))) holding = folder;
        QVERIFY2(!holding.isEmpty(), qPrintable(folders.join(' ')));
        QVERIFY2(holding.startsWith(prefix.path() + "/lib"), qPrintable(holding));
        QCOMPARE(QDir(holding).entryList(QDir::Files, QDir::Name),
                 QStringList({FetchModule::kFileName, SoundModule::kFileName}));
        // Each names the C library, as Debian's checks want of a shared library.
        for (const char* module : {FetchModule::kFileName, SoundModule::kFileName}) {
            QString dynamic;
            QCOMPARE(run(tool("readelf"), {"-d", QDir(holding).filePath(module)}, &dynamic), 0);
            QVERIFY2(dynamic.contains("Shared library: [libc.so.6]"), qPrintable(module + ("\n" + dynamic)));
        }
        ModuleLoader::setFoldersForTests(folders);
        const auto restore = qScopeGuard([] { ModuleLoader::setFoldersForTests({}); });
        QString error;
        QVERIFY2(ModuleLoader::factory(SoundModule::kFileName, SoundModule::kInterface,
                                       SoundModule::kFactorySymbol, &error),
                 qPrintable(error));
        QVERIFY2(ModuleLoader::factory(FetchModule::kFileName, FetchModule::kInterface,
                                       FetchModule::kFactorySymbol, &error),
                 qPrintable(error));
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

    // Every listed language, and no other; and the game's own files of Qt's texts.
    void translations() {
        QStringList installed = QDir(file("share/brixolan/translations")).entryList(QDir::Files);
        QStringList expected;
        for (QString extra : QDir(QStringLiteral(BRIXOLAN_TRANSLATIONS_SOURCE_DIR))
                                 .entryList({QStringLiteral("qtbase_extra_*.ts")}, QDir::Files)) {
            extra.chop(3);
            expected << extra + QStringLiteral(".qm");
        }
        QVERIFY(expected.contains(QStringLiteral("qtbase_extra_sv.qm")));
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
            if (name == QLatin1String("summary") || name == QLatin1String("p") ||
                name == QLatin1String("li") || name == QLatin1String("caption"))
                ++elements[name + QLatin1Char('/') + xml.attributes().value(QLatin1String("xml:lang")).toString()];
        }
        QStringList missing;
        for (const QString& language : test::listedLanguages()) {
            if (language == QLatin1String("en")) continue;
            for (const char* key : {"GenericName", "Comment", "Keywords"})
                if (!desktop.contains(QStringLiteral("\n%1[%2]=").arg(QLatin1String(key), language)))
                    missing << QStringLiteral("%1: %2[%1] in the desktop entry").arg(language, QLatin1String(key));
            for (const char* name : {"summary", "p", "li", "caption"})
                if (elements.value(QLatin1String(name) + QLatin1Char('/') + language) !=
                    elements.value(QLatin1String(name) + QLatin1Char('/')))
                    missing << QStringLiteral("%1: %2 <%3 xml:lang=\"%1\"> in the AppStream file, %4 there")
                                   .arg(language)
                                   .arg(elements.value(QLatin1String(name) + QLatin1Char('/')))
                                   .arg(QLatin1String(name))
                                   .arg(elements.value(QLatin1String(name) + QLatin1Char('/') + language));
        }
        // The screenshot's caption is no text of the game's: French has its own too.
        if (elements.value(QStringLiteral("caption/fr")) != 1)
            missing << QStringLiteral("fr: <caption xml:lang=\"fr\">");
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

    // The software centre names the makers as the about box's copyright
    // line does, in French and in every language.
    void developerNameAsTheAboutBox() {
        QHash<QString, QString> names;
        for (QXmlStreamReader xml(text("share/metainfo/org.brixolan.Brixolan.metainfo.xml")); !xml.atEnd();)
            if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"developer_name") {
                const QString language = xml.attributes().value("xml:lang").toString();
                names.insert(language, xml.readElementText());
            }
        const auto holder = [](const QString& line) { return line.section(QStringLiteral("¿% "), 1); };
        QCOMPARE(names.value("fr"), holder(Localisation::frenchDefault("Infos_DroitsAuteur")));
        for (const QString& language : test::listedLanguages()) {
            QTranslator t;
            QVERIFY(t.load(file("share/brixolan/translations/brixolan_" + language + ".qm")));
            const QString holderThere =
                holder(t.translate("Localisation", "Localisation.Infos_DroitsAuteur"));
            QVERIFY2(!holderThere.isEmpty(), qPrintable(language));
            QCOMPARE(names.value(language == u"en" ? QString() : language), holderThere);
        }
    }

    // The saved-game type: its pattern, its parent, its name in every
    // language (the game's own, "Doc Brixolan", where the desktop has no
    // translation, as in French), its icon, and the software centre's word
    // that the game opens it.
    void documentType() {
        QVERIFY(QFileInfo::exists(file("share/mime/packages/org.brixolan.Brixolan.xml")));
        QHash<QString, QString> comments;
        QString icon;
        for (QXmlStreamReader xml(text("share/mime/packages/org.brixolan.Brixolan.xml")); !xml.atEnd();) {
            if (xml.readNext() != QXmlStreamReader::StartElement) continue;
            if (xml.name() == u"icon") icon = xml.attributes().value("name").toString();
            if (xml.name() == u"comment") {
                const QString language = xml.attributes().value("xml:lang").toString();
                comments.insert(language, xml.readElementText());
            }
        }
        QCOMPARE(comments.value(QString()), FileTypes::Name());
        QVERIFY(!comments.contains("fr"));
        for (const QString& language : test::listedLanguages())
            QVERIFY2(!comments.value(language).isEmpty() && comments.value(language) != FileTypes::Name(),
                     qPrintable(language + ": " + comments.value(language)));
        QVERIFY(!icon.isEmpty());
        for (int size : {32, 48, 64, 128, 256}) {
            const QString picture =
                file(QStringLiteral("share/icons/hicolor/%1x%1/mimetypes/%2.png").arg(size).arg(icon));
            QImageReader reader(picture);
            QVERIFY2(reader.size() == QSize(size, size), qPrintable(picture));
        }
        QStringList mediaTypes;
        for (QXmlStreamReader xml(text("share/metainfo/org.brixolan.Brixolan.metainfo.xml")); !xml.atEnd();)
            if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"mediatype")
                mediaTypes << xml.readElementText();
        QCOMPARE(mediaTypes, QStringList{"application/x-brixolan"});
        QString out;
        QCOMPARE(run(tool("update-mime-database"), {file("share/mime")}, &out), 0);
        QFile globs(file("share/mime/globs2"));
        QVERIFY(globs.open(QIODevice::ReadOnly));
        QVERIFY(QString::fromUtf8(globs.readAll()).contains("application/x-brixolan:*.brixolan"));
        QFile subclasses(file("share/mime/subclasses"));
        QVERIFY(subclasses.open(QIODevice::ReadOnly));
        QVERIFY(QString::fromUtf8(subclasses.readAll()).contains("application/x-brixolan text/plain"));
        QFile icons(file("share/mime/icons"));
        QVERIFY(icons.open(QIODevice::ReadOnly));
        QVERIFY(QString::fromUtf8(icons.readAll()).contains("application/x-brixolan:" + icon));
    }

    // One version and one release date, in --version, the about box, the
    // manual page's header and the AppStream release.
    void oneVersionEverywhere() {
        const QString version = App::ShortVersion(), date = App::ReleaseDate();
        QVERIFY(QDate::fromString(date, Qt::ISODate).isValid());
        QString out;
        QCOMPARE(run(file("bin/brixolan"), {"--version"}, &out), 0);
        QCOMPARE(out.section('\n', 0, 0), "Brixolan " + version);
        QVERIFY2(out.contains("© " + date.left(4) + ' '), qPrintable(out));
        QVERIFY2(App::LongVersion().startsWith("Brixolan " + version + " © " + date.left(4) + ' '),
                 qPrintable(App::LongVersion()));
        QCOMPARE(text("share/man/man6/brixolan.6").section('\n', 0, 0),
                 QStringLiteral(".TH BRIXOLAN 6 %1 \"Brixolan %2\" \"Games\"").arg(date, version));
        QStringList releases;
        for (QXmlStreamReader xml(text("share/metainfo/org.brixolan.Brixolan.metainfo.xml")); !xml.atEnd();)
            if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"release")
                releases << xml.attributes().value("version").toString() + ' ' +
                                xml.attributes().value("date").toString();
        QCOMPARE(releases, QStringList{version + ' ' + date});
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

    // The page's FILES are what the game makes, as it makes them now: a
    // launch that settles, a write of the preferences over the old file and
    // the sweep of a crash's leftovers, in folders of the test's own. Its
    // ENVIRONMENT is what the code reads, and what Qt reads for it.
    void manualPageNamesWhatTheGameUses() {
        const QString page = text("share/man/man6/brixolan.6");
        QVERIFY(!page.isEmpty());
        QTemporaryDir home;
        const QDir h(home.path());
        for (const char* folder : {"data", "state", "runtime"})
            QVERIFY(h.mkpath(folder));
        QVERIFY(QFile::setPermissions(h.filePath("runtime"),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        qputenv("XDG_DATA_HOME", h.filePath("data").toUtf8());
        qputenv("XDG_STATE_HOME", h.filePath("state").toUtf8());
        qputenv("XDG_RUNTIME_DIR", h.filePath("runtime").toUtf8());
        const auto restore = qScopeGuard([] {
            test::isolateUserFolders();
            qunsetenv("XDG_RUNTIME_DIR");
        });

        QStringList made;
        {
            SingleInstance launch(LaunchDataFolder());
            QCOMPARE(launch.settle({}, 1000), SingleInstance::Outcome::Primary);
            made << "$XDG_DATA_HOME/" + DataFolderName() + '/';
            for (const QString& name : entriesOf(Fncts::DossierPref))
                made << name;
            // The socket's name holds a digest drawn from the data folder; the
            // page writes it as a star.
            const QString socket = QFileInfo(launch.serverPath()).fileName();
            static const QRegularExpression digest("-[0-9a-f]{16}\\.socket$");
            QVERIFY2(digest.match(socket).hasMatch(), qPrintable(socket));
            const QString general = QString(socket).replace(digest, "-*.socket");
            for (const QString& name : entriesOf(h.filePath("runtime")))
                made << "$XDG_RUNTIME_DIR/" + QString(name).replace(socket, general);
        }
        made << QLatin1String(kPrefsFileName);
        // The modules' folder, as the page writes it for the prefix /usr.
        for (const QString& folder : ModuleLoader::foldersFor(file("bin")))
            if (QFileInfo::exists(QDir(folder).filePath(SoundModule::kFileName)))
                made << "/usr/" + QDir(prefix.path()).relativeFilePath(folder) + '/';
        // Preferences a start could not read (grown past the reader's limit), set aside.
        {
            QFile big(QDir(Fncts::DossierPref).filePath(QLatin1String(kPrefsFileName)));
            QVERIFY(big.open(QIODevice::WriteOnly) && big.resize(kMaxPrefsFileBytes + 1));
            big.close();
            const QByteArray aside = Prefs::SetAsideUnreadable(Prefs::ReadPreferences(big.fileName()));
            QVERIFY(!aside.isEmpty());
            made << QString::fromUtf8(aside);
        }
        // A launch whose copy does not answer holds this lock while its box is up.
        made << QLatin1String(LaunchFailureBox::kLockFileName);
        // The journal's folder, left after a write over the file.
        const QString prefs = h.filePath("prefs.txt");
        const int fd = ::open(QFile::encodeName(prefs).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        QVERIFY(fd >= 0);
        int error = 0;
        QCOMPARE(WholeFile::WriteInPlace(fd, QFile::encodeName(prefs), -1, "new", &error),
                 WholeFile::WriteResult::Written);
        ::close(fd);
        for (QDirIterator it(h.filePath("state"), QDir::Dirs | QDir::NoDotAndDotDot,
                             QDirIterator::Subdirectories);
             it.hasNext();) {
            const QString folder = it.next();
            if (entriesOf(folder).isEmpty())
                made << "$XDG_STATE_HOME/" + QDir(h.filePath("state")).relativeFilePath(folder) + '/';
        }
        // The leftovers of a write cut short: the page's pattern is what the sweep removes.
        const QStringList listed = pageItems(page, "FILES");
        for (const QString& item : listed) {
            if (!item.endsWith(".tmp")) continue;
            const QString leftover = QString(item).replace('*', "0123abcd");
            QFile file(QDir(Fncts::DossierPref).filePath(leftover));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.close();
            WholeFile::RemoveLeftoverTemporaries(Fncts::DossierPref);
            if (!QFileInfo::exists(file.fileName())) made << item;
        }

        // Every item the game makes is on the page, and the page names nothing
        // else, but the installed data.
        QStringList problems;
        for (const QString& item : made)
            if (!listed.contains(item)) problems << "FILES does not name " + item;
        for (const QString& item : listed)
            if (!made.contains(item) && !item.startsWith("/usr/share/brixolan"))
                problems << "FILES names " + item + ", which the game does not make";

        // The environment: what the code of the program and of its modules
        // reads, and what Qt reads for it (the language, the data and runtime
        // folders). Qt's own settings (QT_*) may be named too.
        const QString sources = QStringLiteral(BRIXOLAN_SOURCE_DIR);
        QSet<QString> read = readVariables({sources + "/src", sources + "/modules"});
        read +=
            QSet<QString>{"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"};
        const QStringList environment = pageItems(page, "ENVIRONMENT");
        for (const QString& name : read)
            if (!environment.contains(name)) problems << "ENVIRONMENT does not name " + name;
        for (const QString& name : environment)
            if (!read.contains(name) && !name.startsWith("QT_"))
                problems << "ENVIRONMENT names " + name + ", which neither the game nor Qt reads for it";
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    }
};

BRIXOLAN_TEST_MAIN(TestInstall)
#include "tst_install.moc"
