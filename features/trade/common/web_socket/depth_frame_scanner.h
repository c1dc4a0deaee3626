#pragma once
// A direct reader for the one frame that arrives many times a second: the order-book update.
// It reads the frame with the on-demand parser and takes prices and quantities from their texts
// straight into decimals, with no JSON document in between. Anything it does not expect (other
// member types, coupon-bound levels) makes it give up, and the frame takes the general path.
#include "common/market/depth_models.h"

#include <QByteArray>
#include <optional>
#include <string>

namespace web_socket {

struct ScannedDepthFrame
{
    /// The "event" text, e.g. "depth_update@btc_usdt".
    std::string event;
    std::optional<SpotDepth> spot;            ///< read with the spot keys (t, i, fi)
    std::optional<FuturesDepthUpdate> futures; ///< read with the futures keys (t, u, fu as texts)
};

/// Reads {"event": "depth_update@...", "data": {...}}; nothing when the frame is of another kind
/// or shape. futures selects the member names of the data.
std::optional<ScannedDepthFrame> scanDepthFrame(const QByteArray& bytes, bool futures);

} // namespace web_socket
