#include "app/App.h"

int main(int argc, char** argv) {
    brixolan::App::DeclareDisplaySupport();
    brixolan::App app(argc, argv);
    return app.Run();
}
