#include "platform/core/lazy_library.h"

#include "platform/core/logging.h"

#include <dlfcn.h>

void* LazyLibrary::symbol(const char* name)
{
    if (!_tried) {
        _tried = true;
        // Never closed: the functions taken from it are kept for the life of the process.
        _handle = ::dlopen(_soname, RTLD_NOW | RTLD_LOCAL);
        if (!_handle) {
            const char* why = ::dlerror();
            _error = QStringLiteral("cannot load %1: %2").arg(QLatin1String(_soname), QString::fromLocal8Bit(why ? why : "unknown error"));
            qCWarning(lcPlatform).noquote() << _error;
        }
    }
    if (!_handle)
        return nullptr;
    ::dlerror();
    void* found = ::dlsym(_handle, name);
    if (!found && _error.isEmpty()) {
        // Report the first missing name only: one line per library is enough to act on.
        _error = QStringLiteral("%1 has no %2").arg(QLatin1String(_soname), QLatin1String(name));
        qCWarning(lcPlatform).noquote() << _error;
    }
    return found;
}
