#pragma once
// Where a class keeps its one instance for the process, made on first use. The class is the key:
// instanceSlot<ApiClient>() is ApiClient's own and no one else's.
#include <memory>

/// Destroyed at exit with the other statics.
template <typename T>
std::unique_ptr<T>& instanceSlot()
{
    static std::unique_ptr<T> instance;
    return instance;
}

/// Never destroyed at exit: for an instance that holds timers or a network manager, which must not
/// outlive the application and the app clock. Tests delete it themselves.
template <typename T>
T*& lastingInstanceSlot()
{
    static T* instance = nullptr;
    return instance;
}
