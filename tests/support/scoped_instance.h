#pragma once
// Installs a test's stand-in for a swappable singleton (T::setInstance) for a scope and puts back
// what was there, so a test that stops at a failed assertion leaves nothing of it installed:
//   FakeAssets fake;
//   ScopedInstance<AssetRepository> use(fake);
// A fixture keeps a std::optional of it, emplaced in SetUp and reset in TearDown where the install
// and the restore stood.
#include <type_traits>

template <typename T>
class ScopedInstance
{
public:
    explicit ScopedInstance(T& impl)
    {
        // The clock tells nothing of what it replaces: what instance() gave is put back instead.
        if constexpr (std::is_void_v<decltype(T::setInstance(&impl))>) {
            _previous = &T::instance();
            T::setInstance(&impl);
        } else {
            _previous = T::setInstance(&impl);
        }
    }
    ~ScopedInstance() { T::setInstance(_previous); }
    ScopedInstance(const ScopedInstance&) = delete;
    ScopedInstance& operator=(const ScopedInstance&) = delete;

private:
    T* _previous = nullptr;
};
