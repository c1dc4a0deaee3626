#pragma once
// The loading overlay for as long as a scope lives: shown on entry, dismissed on every way out
// (return, co_return, an exception), so a failed request never leaves the overlay up.
#include "common/widgets/loading.h"

#include <optional>

class LoadingScope
{
public:
    /// Shows the overlay when on; a scope that is off does nothing.
    explicit LoadingScope(bool on = true, std::optional<LoadingMaskType> mask = std::nullopt) : _on(on)
    {
        if (_on)
            Loading::show(mask);
    }
    explicit LoadingScope(std::optional<LoadingMaskType> mask) : LoadingScope(true, mask) {}
    ~LoadingScope()
    {
        if (_on)
            Loading::dismiss();
    }
    LoadingScope(const LoadingScope&) = delete;
    LoadingScope& operator=(const LoadingScope&) = delete;

private:
    bool _on;
};
