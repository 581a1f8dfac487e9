#pragma once

// The application's values that the preferences text carries, taken from
// the application object and given back to it.

#include "core/storage/PrefsText.h"

namespace brixolan {

class App;

PrefsAppValues PrefsValuesOf(const App& app);
void ApplyPrefsValues(const PrefsAppValues& values, App& app);

} // namespace brixolan
