// Launches one program and reads, the moment the X server maps its first
// top-level window, the wall time since the launch and the CPU time the
// process has used (its CPU clock, to the nanosecond); then, after a settle
// time, its CPU time, resident memory, peak memory and the shared libraries
// it has mapped. bench/measure-startup.sh
// runs it for the game and for the bare window in turn.
//
// Usage: map_probe [--settle SECONDS] [--timeout SECONDS] [--click WxH:X,Y]...
//                  -- PROGRAM [ARGS...]
// --click: once the window has mapped, a click of the first button at X,Y in
// the process's top-level window of W x H pixels (waited for), one second
// after the map or the click before; the settle time runs from the last.
// The clicks are sent events (XSendEvent), which Qt takes as the user's.
// Prints one line: wall-ms cpu-ms cpu-settled-ms rss-kB peak-kB libraries
// The window is the process's when its _NET_WM_PID says so. Exit status 1 when
// no window of the process maps before the time-out.

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <poll.h>
#include <set>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

double msOf(const timespec& t) {
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

double nowMs(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return msOf(t);
}

long windowPid(Display* display, Window window) {
    static const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    long pid = -1;
    if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after,
                           &data) == Success &&
        data && format == 32 && count == 1)
        pid = long(*reinterpret_cast<unsigned long*>(data));
    if (data) XFree(data);
    return pid;
}

// A "Name:   value kB" line of /proc/<pid>/status, in kB; -1 when absent.
long statusKb(pid_t pid, const char* name) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    const size_t length = strlen(name);
    while (std::getline(in, line))
        if (line.compare(0, length, name) == 0 && line.size() > length && line[length] == ':')
            return std::strtol(line.c_str() + length + 1, nullptr, 10);
    return -1;
}

// How many shared objects (files named *.so or *.so.N) the process has mapped.
size_t mappedLibraries(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/maps");
    std::set<std::string> files;
    std::string line;
    while (std::getline(in, line)) {
        const size_t slash = line.find('/');
        if (slash == std::string::npos) continue;
        const std::string path = line.substr(slash);
        const size_t so = path.rfind(".so");
        if (so != std::string::npos && (so + 3 == path.size() || path[so + 3] == '.')) files.insert(path);
    }
    return files.size();
}

struct Click {
    int width = 0, height = 0, x = 0, y = 0;
};

// The process's viewable top-level window of that size, or None.
Window windowOfSize(Display* display, pid_t pid, int width, int height) {
    Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    Window found = None;
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) return None;
    for (unsigned i = 0; i < count && found == None; ++i) {
        XWindowAttributes a;
        if (!XGetWindowAttributes(display, children[i], &a) || a.map_state != IsViewable) continue;
        if (a.width == width && a.height == height && windowPid(display, children[i]) == pid)
            found = children[i];
    }
    if (children) XFree(children);
    return found;
}

// Waits for the click's window, up to `untilMs` on the monotonic clock, and
// presses and releases the first button in it. False when it never showed.
bool click(Display* display, pid_t pid, const Click& c, double untilMs) {
    Window window = None;
    while ((window = windowOfSize(display, pid, c.width, c.height)) == None) {
        if (nowMs(CLOCK_MONOTONIC) > untilMs) return false;
        usleep(20'000);
    }
    XWindowAttributes a;
    XGetWindowAttributes(display, window, &a);
    for (const int type : {ButtonPress, ButtonRelease}) {
        XEvent event{};
        XButtonEvent& b = event.xbutton;
        b.type = type;
        b.display = display;
        b.window = window;
        b.root = DefaultRootWindow(display);
        b.x = c.x;
        b.y = c.y;
        b.x_root = a.x + c.x;
        b.y_root = a.y + c.y;
        b.button = Button1;
        b.state = type == ButtonRelease ? Button1Mask : 0;
        b.same_screen = True;
        b.time = CurrentTime;
        // No mask: to the client that made the window, whatever input it selects.
        XSendEvent(display, window, False, 0, &event);
    }
    XFlush(display);
    return true;
}

void endChild(pid_t pid) {
    kill(pid, SIGTERM);
    for (int i = 0; i < 40; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid) return;
        usleep(50'000);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

} // namespace

int main(int argc, char** argv) {
    double settle = 3, timeout = 30;
    std::vector<Click> clicks;
    int first = 1;
    for (; first < argc; ++first) {
        if (!strcmp(argv[first], "--settle") && first + 1 < argc)
            settle = atof(argv[++first]);
        else if (!strcmp(argv[first], "--click") && first + 1 < argc) {
            Click c;
            if (sscanf(argv[++first], "%dx%d:%d,%d", &c.width, &c.height, &c.x, &c.y) != 4) {
                fprintf(stderr, "map_probe: --click WxH:X,Y, not %s\n", argv[first]);
                return 2;
            }
            clicks.push_back(c);
        } else if (!strcmp(argv[first], "--timeout") && first + 1 < argc)
            timeout = atof(argv[++first]);
        else if (!strcmp(argv[first], "--")) {
            ++first;
            break;
        } else
            break;
    }
    if (first >= argc) {
        fprintf(stderr,
                "usage: map_probe [--settle S] [--timeout S] [--click WxH:X,Y]... -- PROGRAM [ARGS...]\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        fprintf(stderr, "map_probe: cannot open the display\n");
        return 2;
    }
    // Every top-level window the server maps, from before the launch on.
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const double start = nowMs(CLOCK_MONOTONIC);
    const pid_t pid = fork();
    if (pid < 0) return 2;
    if (pid == 0) {
        close(ConnectionNumber(display));
        execvp(argv[first], argv + first);
        _exit(127);
    }
    clockid_t cpuClock;
    if (clock_getcpuclockid(pid, &cpuClock) != 0) {
        endChild(pid);
        return 2;
    }

    double wall = -1, cpu = -1;
    pollfd fd{ConnectionNumber(display), POLLIN, 0};
    while (wall < 0) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type != MapNotify || event.xmap.override_redirect) continue;
            // Read first: asking whose window it is takes a round trip.
            const double cpuAtMap = nowMs(cpuClock);
            const double wallAtMap = nowMs(CLOCK_MONOTONIC) - start;
            if (windowPid(display, event.xmap.window) == pid) {
                cpu = cpuAtMap;
                wall = wallAtMap;
                break;
            }
        }
        if (wall >= 0) break;
        const double left = timeout * 1e3 - (nowMs(CLOCK_MONOTONIC) - start);
        if (left <= 0 || waitpid(pid, nullptr, WNOHANG) == pid) {
            fprintf(stderr, "map_probe: no window from %s\n", argv[first]);
            endChild(pid);
            return 1;
        }
        poll(&fd, 1, int(left < 100 ? left + 1 : 100));
    }
    for (const Click& c : clicks) {
        usleep(1'000'000);
        if (!click(display, pid, c, nowMs(CLOCK_MONOTONIC) + timeout * 1e3)) {
            fprintf(stderr, "map_probe: no %dx%d window from %s to click\n", c.width, c.height, argv[first]);
            endChild(pid);
            return 1;
        }
    }
    XCloseDisplay(display);

    usleep(useconds_t(settle * 1e6));
    const double cpuSettled = nowMs(cpuClock);
    const long rss = statusKb(pid, "VmRSS");
    const long peak = statusKb(pid, "VmHWM");
    const size_t libraries = mappedLibraries(pid);
    endChild(pid);
    printf("%.2f %.2f %.2f %ld %ld %zu\n", wall, cpu, cpuSettled, rss, peak, libraries);
    return 0;
}
