// Documents handed over by the system. Opening them is not built yet: the
// entry point exists so that the application and the main window can call it.

#include "app/App.h"

namespace brixolan {

void App::EvOpDoc(const QString& item) { Q_UNUSED(item); }

} // namespace brixolan
