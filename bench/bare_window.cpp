// The baseline for start-up time and memory: a plain Qt window with a menu
// bar and a content area of the game window's size (266 x 456), and nothing
// else. bench/measure-startup.sh starts it side by side with the game.

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("bare_window"));
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    // Four menus of a few items, about what the game's menu bar holds.
    const char* const menus[] = {"File", "Edit", "Options", "Help"};
    for (const char* title : menus) {
        QMenu* menu = window.menuBar()->addMenu(QString::fromLatin1(title));
        for (int i = 1; i <= 5; ++i) menu->addAction(QStringLiteral("Item %1").arg(i));
    }
    auto* content = new QWidget;
    content->setFixedSize(266, 456);
    content->setAutoFillBackground(true);
    window.setCentralWidget(content);
    window.show();
    return app.exec();
}
