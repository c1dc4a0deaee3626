#include "features/trade/common/widgets/mini_kline_feed.h"

#include <QtGlobal>

namespace {
std::unique_ptr<MiniKlineFeed>& miniKlineFeedSlot()
{
    static std::unique_ptr<MiniKlineFeed> feed;
    return feed;
}
} // namespace

bool MiniKlineFeed::install(std::unique_ptr<MiniKlineFeed> feed)
{
    miniKlineFeedSlot() = std::move(feed);
    return true;
}

const MiniKlineFeed& MiniKlineFeed::instance()
{
    const auto& feed = miniKlineFeedSlot();
    if (!feed)
        qFatal("The mini chart's feed is not installed");
    return *feed;
}
