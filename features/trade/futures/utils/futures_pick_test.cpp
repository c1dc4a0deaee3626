#include "common/widgets/widgets_fixture_test.h"
#include "features/trade/common/trade_screens_fixture_test.h"
#include "features/trade/futures/utils/futures_pick.h"
#include "platform/router/router.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

class FuturesPickScreen : public TradeScreensTest
{
protected:
    void SetUp() override
    {
        TradeScreensTest::SetUp();
        openBlankStack();
    }

    /// Opens the chooser for owner, runs whileOpen, then taps row and waits for the chooser to close.
    void pickRow(const QObject* owner, int row, const std::function<void()>& whileOpen = {})
    {
        futures_pick::chooseThen(owner, {QStringLiteral("Cross"), QStringLiteral("Isolated")}, {},
                                 [this](int index) { picked.push_back(index); });
        const QString name = QStringLiteral("itemChooseRow%1").arg(row);
        ASSERT_TRUE(page().waitFor([&] { return page().exists(name); }));
        page().waitForStackIdle();
        if (whileOpen)
            whileOpen();
        page().tap(name);
        ASSERT_TRUE(page().waitFor([&] { return !page().exists(name); }));
    }

    std::vector<int> picked;
};

TEST_P(FuturesPickScreen, APickLandsOnlyWhileItsScreenIsThere)
{
    auto closing = std::make_unique<QObject>();
    pickRow(closing.get(), 1, [&] { closing.reset(); });
    // The pick for the screen still there lands; the one before it has resumed by then.
    QObject staying;
    pickRow(&staying, 0);
    ASSERT_TRUE(page().waitFor([&] { return !picked.empty(); }));
    EXPECT_EQ(picked, std::vector<int>{0}) << "the closed screen's pick applied nothing";
}

INSTANTIATE_PAGE_THEMES(FuturesPickScreen);
} // namespace
