#pragma once

// The program's own modules: parts that need a large library (the sound
// output, the network) live in small modules loaded at their first use, so
// that a run that never uses them never loads those libraries. A module is
// opened only from an absolute path, in the program's own folders: beside the
// executable (the build tree), then the installed module folder found from
// the executable's folder; never from the working folder or the library
// search path.
//
// Each module exports two C functions: `brixolan_module_interface`, the
// interface version it was built for, and a factory whose result is an object
// of an abstract class declared in the program's header for that module.

#include <QFunctionPointer>
#include <QString>
#include <QStringList>

namespace brixolan::ModuleLoader {

// The version number every module answers with `brixolan_module_interface`.
using InterfaceFunction = int (*)();
inline constexpr char kInterfaceSymbol[] = "brixolan_module_interface";

// The folders a module is looked for in, in order, for a program in `exeDir`.
QStringList foldersFor(const QString& exeDir);
// The folders this program looks in (the tests' own, when they set them).
// Interface thread: a module loaded in another thread is given them.
QStringList folders();

// Loads the module `fileName` from the first of the folders `in` that holds
// it and returns its function `factorySymbol`, once the module says it was
// built for `interfaceVersion`; nullptr with `error` set when no folder holds
// it, it cannot be loaded, or it is of another version. A module, once
// loaded, stays for the run. Callable from any thread when given `in`.
QFunctionPointer factory(const QString& fileName, int interfaceVersion, const char* factorySymbol,
                         QString* error, const QStringList& in = folders());

// Tests: look in these folders instead (an empty list puts the program's own back).
void setFoldersForTests(const QStringList& folders);

} // namespace brixolan::ModuleLoader
