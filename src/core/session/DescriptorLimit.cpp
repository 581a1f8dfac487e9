// The run's descriptor limit, raised and checked before anything opens one.

#include "core/session/DescriptorLimit.h"

#include "core/storage/FileOpen.h"

#include <QByteArray>

#include <algorithm>
#include <sys/select.h>

namespace brixolan::DescriptorLimit {

// Not past FD_SETSIZE: libX11 waits with select() on an input method's own
// connections (at every event read through Xlib, where the GTK theme's
// dialogs use XIM), and select() cannot watch a descriptor numbered
// FD_SETSIZE or more (the fortified FD_SET aborts). libasyncns (libpulse's
// look-up of a server by name), GLib, libgcrypt and libmpg123 import it
// too. A limit set higher before the start is left as it is.
rlim_t raise() {
    struct rlimit now = {};
    if (::getrlimit(RLIMIT_NOFILE, &now) != 0) return 0;
    const rlim_t wanted = std::min<rlim_t>(now.rlim_max, FD_SETSIZE);
    if (now.rlim_cur >= wanted) return now.rlim_cur;
    const struct rlimit raised = {wanted, now.rlim_max};
    return ::setrlimit(RLIMIT_NOFILE, &raised) == 0 ? wanted : now.rlim_cur;
}

bool takeAtTheStart() {
    const rlim_t limit = raise();
    // Unknown, the limit is left to the libraries to meet.
    if (limit != 0 && limit < kNeeded) {
        FileOpen::say("brixolan: the limit of open files (RLIMIT_NOFILE) is " +
                      QByteArray::number(qulonglong(limit)) + ", and Brixolan needs " +
                      QByteArray::number(qulonglong(kNeeded)) + ": it does not start\n");
        return false;
    }
    // The quit's descriptors, now, at the lowest numbers: the kernel gives
    // a new descriptor the lowest number free, so those the quit frees for
    // its write stay usable under a limit lowered later below what the
    // libraries hold.
    FileOpen::keepReserve();
    return true;
}

} // namespace brixolan::DescriptorLimit
