#include "app/App.h"

namespace brixolan {

namespace {
App* g_app = nullptr;
}

App::App(int& argc, char** argv) : QApplication(argc, argv) { g_app = this; }

App::~App() {
    if (g_app == this) g_app = nullptr;
}

App& App::get() {
    Q_ASSERT(g_app);
    return *g_app;
}

App* App::current() { return g_app; }

QString App::LongVersion() { return QStringLiteral("Brixolan 1.6.9 © 2026 The Brixolan developers"); }

} // namespace brixolan
