#pragma once

// How many threads the generator draws with. Left alone it uses the machine:
// one picture per core (at most 16), and a textured picture's rows shared
// among half the cores (at most 8). When the build is given a number of jobs
// (CMAKE_BUILD_PARALLEL_LEVEL), the generator runs no more threads than that
// number in all. Qt's shared pool, where QImage's conversions wait for
// helpers, is kept to one picture's share: its threads work only while the
// picture that asked waits.

#include <algorithm>
#include <charconv>
#include <string_view>

namespace gen {

struct ThreadBudget {
    unsigned pictures = 1;   // pictures drawn at once, each on a thread (the main one is one of them)
    unsigned perPicture = 1; // threads filling one textured picture (its own thread is one of them)
    unsigned qtPool = 0;     // most threads of Qt's shared pool; 0 leaves Qt's own choice
};

// `cores`: what the machine reports (0 when it cannot tell); `buildLevel`:
// CMAKE_BUILD_PARALLEL_LEVEL as set, empty when it is not. A value that is
// not a whole number above 0 sets no limit, as for CMake.
inline ThreadBudget threadBudget(unsigned cores, std::string_view buildLevel) {
    const unsigned known = std::max(cores, 1u);
    ThreadBudget budget{std::min(known, 16u), std::clamp(known / 2, 1u, 8u)};
    unsigned limit = 0;
    const char* end = buildLevel.data() + buildLevel.size();
    const auto [stop, error] = std::from_chars(buildLevel.data(), end, limit);
    if (buildLevel.empty() || error != std::errc() || stop != end || limit == 0) return budget;
    budget.pictures = std::min(budget.pictures, limit);
    budget.perPicture = std::clamp(limit / budget.pictures, 1u, budget.perPicture);
    budget.qtPool = budget.perPicture;
    return budget;
}

} // namespace gen
