#pragma once
// A direct reader for the one frame that arrives many times a second: the order-book update.
// It walks the frame's bytes once and reads prices and quantities straight into decimals, with
// no JSON document in between. Anything it does not expect (escapes, other member types,
// coupon-bound levels) makes it give up, and the frame takes the general path instead.
#include "features/trade/common/models/depth_models.h"

#include <QByteArray>
#include <optional>
#include <string_view>

namespace web_socket {

struct ScannedDepthFrame
{
    /// The "event" text, e.g. "depth_update@btc_usdt".
    std::string_view event;
    std::optional<SpotDepth> spot;            ///< read with the spot keys (t, i, fi)
    std::optional<FuturesDepthUpdate> futures; ///< read with the futures keys (t, u, fu as texts)
};

/// Reads {"event": "depth_update@...", "data": {...}}; nothing when the frame is of another kind
/// or shape. futures selects the member names of the data.
std::optional<ScannedDepthFrame> scanDepthFrame(const QByteArray& bytes, bool futures);

} // namespace web_socket
