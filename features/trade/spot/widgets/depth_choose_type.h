#pragma once
// The order book's display modes: both sides, asks only, bids only (codes 0, 1, 2).
#include <QString>
#include <optional>

enum class DepthChooseType { defaultText = 0, onlySeeSellOrder = 1, onlySeeBuyorder = 2 };

inline std::optional<DepthChooseType> depthChooseTypeFromInt(int code)
{
    if (code < 0 || code > 2)
        return std::nullopt;
    return DepthChooseType(code);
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
