#pragma once
// The depth producer as the depth benches drive it: on the calling thread, with formatted levels.
#include "features/trade/common/apis/depth_producer.h"

#include <optional>

namespace depth_bench {

inline DepthProducer::Options synchronousFormatted(int pricePrecision, int amountPrecision)
{
    DepthProducer::Options o;
    o.synchronous = true;
    o.needFormatted = true;
    o.getPricePrecision = [pricePrecision] { return std::optional<int>(pricePrecision); };
    o.getAmountPrecision = [amountPrecision] { return std::optional<int>(amountPrecision); };
    return o;
}

} // namespace depth_bench
