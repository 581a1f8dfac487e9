#include "app/App.h"

#include <QLabel>

int main(int argc, char** argv) {
    brixolan::App app(argc, argv);
    QLabel window(QStringLiteral("Brixolan"));
    window.setWindowTitle(QStringLiteral("Brixolan"));
    window.resize(266, 456);
    window.show();
    return app.exec();
}
