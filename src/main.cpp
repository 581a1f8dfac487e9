#include "app/App.h"
#include "app/CommandLine.h"
#include "app/SessionEnd.h"

int main(int argc, char** argv) {
    if (const auto code = brixolan::CommandLine::answerInformationRequest(argc, argv)) return *code;
    brixolan::SessionEnd::catchFileSizeLimit();
    brixolan::App::DeclareDisplaySupport();
    brixolan::App app(argc, argv);
    return app.Run();
}
