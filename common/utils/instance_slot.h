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

/// T's instance in its slot, made by make() on first use. make is a lambda of T's own instance(), so
/// it reaches a private constructor.
template <typename T, typename Make>
T& slotInstance(Make make)
{
    auto& slot = instanceSlot<T>();
    if (!slot)
        slot.reset(make());
    return *slot;
}

/// The same for a lasting slot.
template <typename T, typename Make>
T& lastingSlotInstance(Make make)
{
    T*& slot = lastingInstanceSlot<T>();
    if (!slot)
        slot = make();
    return *slot;
}
