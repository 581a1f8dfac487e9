// The X connection made without the server's shared memory, for this
// process alone.

#include "app/DisplayDescriptors.h"

#include <QCoreApplication>
#include <QtGlobal>

namespace brixolan::DisplayDescriptors {

namespace {

constexpr char kNoSharedMemory[] = "QT_XCB_NO_MITSHM";
// Set here, not by whoever started the game: taken away again once read.
bool g_setHere = false;

// Run by the application object's constructor, once its platform, and so
// its X connection, is made: the programs the game starts get the
// environment it was given.
void forgetIt() {
    if (g_setHere) qunsetenv(kNoSharedMemory);
    g_setHere = false;
}
Q_COREAPP_STARTUP_FUNCTION(forgetIt)

} // namespace

void declinePassedOnes() {
    if (qEnvironmentVariableIsSet(kNoSharedMemory)) return;
    g_setHere = qputenv(kNoSharedMemory, "1");
}

} // namespace brixolan::DisplayDescriptors
