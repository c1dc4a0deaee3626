#include "features/trade/futures/pages/home/home_futures_page_state.h"

#include <QQuickItem>
#include <gtest/gtest.h>

// Components find the market kind of the nearest scope above them; none above means uType, and
// asking never places a scope.
TEST(HomeFuturesPageStateTest, TheNearestScopeAboveDecides)
{
    QQuickItem outer, inner, leaf, loose;
    inner.setParentItem(&outer);
    leaf.setParentItem(&inner);
    auto* outerScope = qobject_cast<HomeFuturesPageState*>(qmlAttachedPropertiesObject<HomeFuturesPageState>(&outer, true));
    ASSERT_TRUE(outerScope);
    outerScope->setMarketTypeInt(int(KlineMarketType::simUType));
    EXPECT_EQ(HomeFuturesPageState::of(&leaf), KlineMarketType::simUType);

    auto* innerScope = qobject_cast<HomeFuturesPageState*>(qmlAttachedPropertiesObject<HomeFuturesPageState>(&inner, true));
    innerScope->setMarketTypeInt(int(KlineMarketType::cType));
    EXPECT_EQ(HomeFuturesPageState::of(&leaf), KlineMarketType::cType);
    EXPECT_EQ(HomeFuturesPageState::of(&outer), KlineMarketType::simUType);

    EXPECT_EQ(HomeFuturesPageState::of(&loose), KlineMarketType::uType);
    EXPECT_EQ(HomeFuturesPageState::find(&loose), nullptr);
    EXPECT_EQ(qmlAttachedPropertiesObject<HomeFuturesPageState>(&loose, false), nullptr);

    // An out-of-range kind is ignored rather than stored.
    innerScope->setMarketTypeInt(42);
    EXPECT_EQ(innerScope->marketType(), KlineMarketType::cType);
}
