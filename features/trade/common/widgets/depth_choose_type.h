#pragma once
// The order book's display modes: both sides, asks only, bids only (codes 0, 1, 2).
#include "l10n/lt_text.h"

#include <QString>
#include <optional>

enum class DepthChooseType { defaultText = 0, onlySeeSellOrder = 1, onlySeeBuyorder = 2 };

// An enum class has no static members: the mode's lookups and texts live beside it.
namespace DepthChooseTypeEx {
/// The mode stored under code; none for any other code (callers then show defaultText).
inline std::optional<DepthChooseType> fromInt(int code)
{
    for (DepthChooseType t : {DepthChooseType::defaultText, DepthChooseType::onlySeeSellOrder, DepthChooseType::onlySeeBuyorder}) {
        if (int(t) == code)
            return t;
    }
    return std::nullopt;
}

/// "Default", "Sell Orders Only", "Buy Orders Only" in the current language.
inline QString title(DepthChooseType type)
{
    switch (type) {
    case DepthChooseType::onlySeeSellOrder: return lt("only_see_sell_order");
    case DepthChooseType::onlySeeBuyorder: return lt("only_see_buy_order");
    case DepthChooseType::defaultText: break;
    }
    return lt("default_text");
}

/// The mode's icon, as an asset path.
inline QString bookStyleIcon(DepthChooseType type)
{
    switch (type) {
    case DepthChooseType::onlySeeSellOrder: return QStringLiteral("assets/image/svg/ic_view_sell.svg");
    case DepthChooseType::onlySeeBuyorder: return QStringLiteral("assets/image/svg/ic_view_buy.svg");
    case DepthChooseType::defaultText: break;
    }
    return QStringLiteral("assets/image/svg/ic_view_def.svg");
}
} // namespace DepthChooseTypeEx
