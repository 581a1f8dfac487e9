// The update check: the menu command, the request and the reader of its answer.

#include "app/App.h"
#include "mainwindow/WinMain.h"

namespace brixolan {

bool App::_AppleVMaJ_Action() { return true; }
void WinMain::SendUpdateRequest() {}

} // namespace brixolan
