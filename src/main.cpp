#include "app/App.h"
#include "app/CommandLine.h"
#include "app/DisplayLoss.h"
#include "app/QuitRoad.h"
#include "app/QuitSignals.h"
#include "app/WindowActivation.h"

int main(int argc, char** argv) {
    if (const auto code = brixolan::CommandLine::answerInformationRequest(argc, argv)) return *code;
    brixolan::QuitSignals::catchFileSizeLimit();
    brixolan::App::DeclareDisplaySupport();
    // Before Qt's X11 plugin takes the startup id away.
    brixolan::WindowActivation::takeLaunchToken();
    brixolan::App app(argc, argv);
    // The display connections are open now: a broken one writes the game.
    brixolan::DisplayLoss::install();
    const int code = app.Run();
    // A game that the quit could not write ends the program with status 1.
    return code != 0 ? code : brixolan::QuitRoad::exitStatus();
}
