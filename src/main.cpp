#include "app/App.h"
#include "app/CommandLine.h"
#include "app/DisplayDescriptors.h"
#include "app/DisplayLoss.h"
#include "app/QuitRoad.h"
#include "app/QuitSignals.h"
#include "core/session/DescriptorLimit.h"
#include "launch/DisplayProbe.h"

int main(int argc, char** argv) {
    // Before any library opens a descriptor or starts a thread.
    if (!brixolan::DescriptorLimit::takeAtTheStart()) return 1;
    brixolan::DisplayDescriptors::declinePassedOnes();
    const brixolan::CommandLine::Request request = brixolan::CommandLine::read(argc, argv);
    if (request.exitStatus) return *request.exitStatus;
    brixolan::QuitSignals::catchFileSizeLimit();
    brixolan::App::DeclareDisplaySupport();
    // Qt gets the program's name alone: the arguments are the game's.
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    brixolan::App app(qtArgc, qtArgv);
    brixolan::DisplayProbe::letGo();
    // The display connections are open now: a broken one writes the game.
    brixolan::DisplayLoss::install();
    const int code = app.Run(request.chosen, request.launchWaitMs);
    // A game that the quit could not write ends the program with status 1.
    // A compositor lost from here on ends it at once with that status.
    return brixolan::QuitRoad::endOfTheLoop(code);
}
