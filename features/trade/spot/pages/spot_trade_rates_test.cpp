#include "common/network/network_fixture_test.h"
#include "common/service/currency_service.h"
#include "features/trade/spot/pages/spot_trade_asset_state.h"
#include "features/trade/spot/widgets/spot_trade_left_widget_state.h"
#include "features/trade/spot/widgets/spot_trade_right_widget_state.h"

#include <QJsonObject>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

class SpotRatesTest : public NetworkTest
{
};

SpotHttpBalance balance(const QString& coin)
{
    return SpotHttpBalance{QJsonObject{{"currency", coin}, {"availableAmount", "1"}}};
}

ConvertMap moved(ConvertMap table, const QString& coin)
{
    table[coin]["usd"] = table[coin]["usd"] + Decimal::fromString("1");
    return table;
}

} // namespace

// The rates poll answers every few seconds with some coins moved: a figure of the pair is redone
// only when its own coin's rate moved.
TEST_F(SpotRatesTest, AMovedRateRedoesOnlyTheFiguresOfItsCoin)
{
    CurrencyService* currency = Get::put(new CurrencyService(), {}, true);
    ASSERT_TRUE(waitFor([&] { return !currency->convertMap().isEmpty() && !currency->isRefreshing(); }));
    const SpotMarketConfig config = SpotMarketConfig::fromJson(
        QJsonObject{{"symbol", "btc_usdt"}, {"baseCurrency", "btc"}, {"quoteCurrency", "usdt"}, {"pricePrecision", 2},
                    {"quantityPrecision", 4}, {"tradingEnabled", true}});
    SpotTradeLeftWidgetState form;
    form.setMarketConfig(config);
    SpotTradeRightWidgetState book;
    book.setMarketConfig(config);
    SpotTradeAssetState assets;
    assets.setInputs(QList<SpotHttpBalance>{balance("BTC"), balance("USDT"), balance("ETH")}, config);
    QSignalSpy formSpy(&form, &SpotTradeLeftWidgetState::changed);
    QSignalSpy bookSpy(&book, &SpotTradeRightWidgetState::tickerChanged);
    QSignalSpy assetSpy(&assets, &SpotTradeAssetState::changed);
    struct Case
    {
        const char* coin;
        bool form, book, assets;
    };
    const Case cases[] = {
        {"doge", false, false, false}, // nobody here shows it
        {"eth", false, false, true},   // only an other asset's value
        {"btc", false, false, true},   // the pair's base: its balance row
        {"usdt", true, true, true},    // the quote: every fiat figure of a price
    };
    for (const Case& c : cases) {
        formSpy.clear();
        bookSpy.clear();
        assetSpy.clear();
        currency->setConvertMap(moved(currency->convertMap(), QString::fromLatin1(c.coin)));
        EXPECT_EQ(!formSpy.isEmpty(), c.form) << c.coin;
        EXPECT_EQ(!bookSpy.isEmpty(), c.book) << c.coin;
        EXPECT_EQ(!assetSpy.isEmpty(), c.assets) << c.coin;
    }
}
