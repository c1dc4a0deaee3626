#pragma once
// What the asset tests ask of the snack bar.
#include "common/widgets/common_snack_bar.h"

#include <QString>
#include <algorithm>

namespace asset_test {

/// Whether the snack bar was asked to say text (toasts in a row are debounced into the last).
inline bool said(const QString& text)
{
    const auto& calls = SnackBarState::instance().calls();
    return std::any_of(calls.begin(), calls.end(), [&](const SnackBarMessage& m) { return m.text == text; });
}

} // namespace asset_test
