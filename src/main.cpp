#include "app/App.h"
#include "app/SessionEnd.h"

int main(int argc, char** argv) {
    brixolan::SessionEnd::catchFileSizeLimit();
    brixolan::App::DeclareDisplaySupport();
    brixolan::App app(argc, argv);
    return app.Run();
}
