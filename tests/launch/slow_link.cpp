// Preloaded into a launch, makes each link() that succeeds take 200 ms
// longer: the moment a launch gives its socket the name is drawn out, so
// that launches at the same moment meet each other's claims half done.

#include <dlfcn.h>
#include <unistd.h>

extern "C" int link(const char* from, const char* to) {
    using Link = int (*)(const char*, const char*);
    static const Link real = reinterpret_cast<Link>(::dlsym(RTLD_NEXT, "link"));
    const int result = real(from, to);
    if (result == 0) ::usleep(200 * 1000);
    return result;
}
