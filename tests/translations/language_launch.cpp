// The launches of the language-choice test, each a process of its own, as
// the environment's language is read once per process:
//   language_launch --choose-language folder
// installs the translators from that folder, then says which language it
// chose and Qt's word for "Cancel";
//   language_launch --program [--stay]
// runs the program's start-up as main() runs it. Once its window shows, it
// says the menu bar's titles and ends there, unless asked to stay; a message
// box it shows first is said instead.

#include "app/App.h"
#include "app/Menubar.h"
#include "mainwindow/WinMain.h"
#include "util/Localisation.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenuBar>
#include <QMessageBox>
#include <QTextStream>

#include <cstdlib>

using namespace brixolan;

namespace {

int chooseLanguage(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QString language = Localisation::installTranslators(QString::fromLocal8Bit(argv[2]));
    QTextStream(stdout) << language << '\n'
                        << QCoreApplication::translate("QPlatformTheme", "Cancel") << '\n';
    return 0;
}

class SayWhatShows : public QObject {
public:
    bool stay = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Show) return false;
        if (qobject_cast<WinMain*>(watched)) {
            QStringList titles;
            for (QAction* menu : Menubar1()->actions())
                titles << menu->text();
            QTextStream(stdout) << titles.join(QLatin1Char('|')) << Qt::endl;
            if (!stay) std::_Exit(0);
        } else if (auto* box = qobject_cast<QMessageBox*>(watched)) {
            QTextStream(stdout) << QStringLiteral("box|") << box->text() << Qt::endl;
            std::_Exit(0);
        }
        return false;
    }
};

int runProgram(int argc, char** argv) {
    App::DeclareDisplaySupport();
    App app(argc, argv);
    SayWhatShows say;
    say.stay = argc > 2 && qstrcmp(argv[2], "--stay") == 0;
    app.installEventFilter(&say);
    return app.Run();
}

} // namespace

int main(int argc, char** argv) {
    if (argc > 2 && qstrcmp(argv[1], "--choose-language") == 0) return chooseLanguage(argc, argv);
    if (argc > 1 && qstrcmp(argv[1], "--program") == 0) return runProgram(argc, argv);
    return 2;
}
