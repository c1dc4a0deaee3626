/*
 * Checks the market models that hold their figures as optional texts, along with the sort helpers,
 * small market records and spot orders. The tests fill records from JSON or by setting fields,
 * then compare parsed values, display texts, list orders and the JSON written back. Much of the
 * ground covered is how odd input is treated: depending on the record and field it is converted,
 * left absent or rejected with RecordParseError. The tests share no state, only the spot() helper,
 * so they can run in any order.
 */
#include "common/market/depth_models.h"
#include "common/market/future_market_symbol.h"
#include "common/market/market_symbol_sort_type.h"
#include "features/trade/common/models/spot_order_info.h"
#include "l10n/lt.h"

#include <QJsonArray>
#include <functional>

#include <QJsonDocument>
#include <gtest/gtest.h>

namespace {

// Sets the symbol and its ticker texts and leaves the rest at the defaults. With no price
// precision set, a price shows eight decimals.
SpotSymbol spot(const char* name, std::optional<QString> close, std::optional<QString> rate = std::nullopt,
                std::optional<QString> volume = std::nullopt)
{
    SpotSymbol s;
    s.symbol = QString::fromLatin1(name);
    s.close = close;
    s.changeRate = rate;
    s.volume = volume;
    return s;
}

TEST(SpotSymbolModel, DisplayTexts)
{
    // Without figures only the price becomes a dash; change and volume are shown as zero. The icon
    // is then "dropDown", so that icon alone does not mean a falling price.
    const SpotSymbol none = spot("btc_usdt", std::nullopt);
    EXPECT_EQ(none.closePrice(), QStringLiteral("-"));
    EXPECT_EQ(none.displayChangePercent(), QStringLiteral("0.00%"));
    EXPECT_EQ(none.displayChangePercentColor(), QStringLiteral("textTertiary"));
    EXPECT_EQ(none.displayChangeIcon(), QStringLiteral("dropDown"));
    EXPECT_EQ(none.displayVolume(), QStringLiteral("0.00"));

    // The price has six decimals and no precision is set, so it is padded to eight,
    // "27,123.45678900".
    SpotSymbol s = spot("btc_usdt", QStringLiteral("27123.456789"), QStringLiteral("0.01234"), QStringLiteral("1234567"));
    EXPECT_EQ(s.closePrice(), QStringLiteral("27,123.45678900"));
    // At two decimals .456789 is cut to .45; rounding would give .46.
    s.pricePrecision = 2;
    EXPECT_EQ(s.closePrice(), QStringLiteral("27,123.45"));
    EXPECT_EQ(s.displayChangePercent(), QStringLiteral("+1.23%"));
    EXPECT_EQ(s.displayChangePercentColor(), QStringLiteral("positive"));
    EXPECT_EQ(s.displayChangeIcon(), QStringLiteral("dropUp"));
    EXPECT_EQ(s.displayVolume(), QStringLiteral("1.23M"));
    // The rate is a fraction, not a percentage, so -0.5 shows as -50.00%. The volume 999 is below
    // a thousand and takes no suffix, only its two decimals.
    s.changeRate = QStringLiteral("-0.5");
    s.volume = QStringLiteral("999");
    EXPECT_EQ(s.displayChangePercent(), QStringLiteral("-50.00%"));
    EXPECT_EQ(s.displayVolume(), QStringLiteral("999.00"));

    // Two records that differ only in ticker time are equal, while a new close makes them differ.
    SpotSymbol later = s;
    later.time = 99;
    EXPECT_EQ(later, s);
    later.close = QStringLiteral("1");
    EXPECT_NE(later, s);
}

TEST(SpotSymbolModel, ParsesGuardedAndRoundTrips)
{
    // Odd values that are dropped quietly: a precision sent as text and a state in lower case read
    // as absent, and the unknown order type STOP is left out while its neighbours stay. An empty
    // filters array also counts as absent.
    const QJsonObject json{{QStringLiteral("id"), 1},
                           {QStringLiteral("symbol"), QStringLiteral("btc_usdt")},
                           {QStringLiteral("pricePrecision"), QStringLiteral("2")},
                           {QStringLiteral("state"), QStringLiteral("online")},
                           {QStringLiteral("orderTypes"), QJsonArray{QStringLiteral("LIMIT"), QStringLiteral("STOP"), QStringLiteral("MARKET")}},
                           {QStringLiteral("filters"), QJsonArray()}};
    const SpotSymbol s = SpotSymbol::fromJson(json);
    EXPECT_FALSE(s.pricePrecision.has_value());
    EXPECT_FALSE(s.state.has_value());
    EXPECT_EQ(s.orderTypes, (QList<SpotOrderType>{SpotOrderType::limit, SpotOrderType::market}));
    EXPECT_FALSE(s.filters.has_value());
    // Absent filters leave no key at all, unlike an absent displayName, which is still among the
    // written keys below.
    EXPECT_FALSE(s.toJson().contains("filters"));
    // The comparison is made on the written JSON because == on the records passes over
    // configuration such as the precision or the display level.
    EXPECT_EQ(SpotSymbol::fromJson(toQJsonValue(s.toJson()).toObject()).toJson(), s.toJson());
    // Written in the order of the configuration, the list members last.
    const SpotSymbol full = SpotSymbol::fromJson(QJsonObject{
        {QStringLiteral("symbol"), QStringLiteral("btc_usdt")}, {QStringLiteral("id"), 1},
        {QStringLiteral("filters"), QJsonArray{QJsonObject{{QStringLiteral("tickSize"), QStringLiteral("0.1")}}}},
        {QStringLiteral("plates"), QJsonArray{3}}, {QStringLiteral("displayLevel"), QStringLiteral("FULL")}});
    QStringList keys;
    // Held in a variable because items() only refers to the object; called on a temporary in the
    // loop header, it could be left pointing at a destroyed one.
    const OrderedJson written = full.toJson();
    for (const auto& [k, v] : written.items())
        keys << QString::fromStdString(k);
    // The input above names symbol before id, so this order comes from the writer and not from the
    // input.
    EXPECT_EQ(keys.mid(0, 3), (QStringList{QStringLiteral("id"), QStringLiteral("symbol"), QStringLiteral("displayName")}));
    EXPECT_EQ(keys.mid(keys.size() - 4), (QStringList{QStringLiteral("displayWeight"), QStringLiteral("displayLevel"),
                                                      QStringLiteral("plates"), QStringLiteral("filters")}));
    // A filter given only a tickSize is written with its other members as null.
    EXPECT_EQ(written["filters"][0].dump(), R"({"filter":null,"min":null,"tickSize":"0.1"})");
    // A plate sent as text is rejected here, not skipped.
    EXPECT_THROW(SpotSymbol::fromJson(QJsonObject{{QStringLiteral("plates"), QJsonArray{QStringLiteral("1")}}}), RecordParseError);

    const SpotMarketSymbolList list({spot("btc_usdt", std::nullopt), spot("eth_usdt", std::nullopt)});
    // The lookup ignores case and gives a null pointer when nothing matches; the assertion stops
    // the test before the next line would dereference one.
    ASSERT_NE(list.find(QStringLiteral("BTC_USDT")), nullptr);
    EXPECT_EQ(list.find(QStringLiteral("BTC_USDT"))->symbol, QStringLiteral("btc_usdt"));
    EXPECT_EQ(list.find(QStringLiteral("x")), nullptr);
}

TEST(SpotSymbolModel, EqualityFollowsTheStateAndTheTickerNotTheConfiguration)
{
    SpotSymbol base = spot("btc_usdt", QStringLiteral("100"), QStringLiteral("0.01"), QStringLiteral("5"));
    base.id = 1;
    base.state = SpotSymbolState::online;
    // Each case changes one field in a new copy of base, so a failure points at a single field.
    // Code that uses == to notice changes will see a new close, volume, state, next state time or
    // id, but not a new display name, currency, precision or display level.
    const struct
    {
        const char* change;
        std::function<void(SpotSymbol&)> apply;
        bool equal;
    } cases[] = {
        {"ticker time", [](SpotSymbol& s) { s.time = 99; }, true},
        {"display name", [](SpotSymbol& s) { s.displayName = QStringLiteral("Bitcoin"); }, true},
        {"currencies", [](SpotSymbol& s) { s.baseCurrency = QStringLiteral("btc"); }, true},
        {"price precision", [](SpotSymbol& s) { s.pricePrecision = 4; }, true},
        {"display level", [](SpotSymbol& s) { s.displayLevel = SpotSymbolDisplayLevel::search; }, true},
        {"close", [](SpotSymbol& s) { s.close = QStringLiteral("101"); }, false},
        {"volume", [](SpotSymbol& s) { s.volume = QStringLiteral("6"); }, false},
        {"state", [](SpotSymbol& s) { s.state = SpotSymbolState::offline; }, false},
        {"next state time", [](SpotSymbol& s) { s.nextStateTime = 7; }, false},
        {"id", [](SpotSymbol& s) { s.id = 2; }, false},
    };
    for (const auto& c : cases) {
        SpotSymbol changed = base;
        c.apply(changed);
        EXPECT_EQ(changed == base, c.equal) << c.change;
    }
}

TEST(FutureSymbolModel, ParsesAndShows)
{
    // The contract type is compared with its case: "perpetual" is not taken as perpetual and gets
    // the delivery name, while "PERPETUAL" below gets the perpetual one.
    const FutureSymbol f = FutureSymbol::fromJson(QJsonObject{{QStringLiteral("symbol"), QStringLiteral("btc_usdt")},
                                                              {QStringLiteral("contractType"), QStringLiteral("perpetual")},
                                                              {QStringLiteral("pricePrecision"), QStringLiteral("1")}});
    EXPECT_FALSE(f.isPerpetual());
    EXPECT_EQ(f.getDisplayContractTypeName(), Lt::of().futures_delivery());
    EXPECT_EQ(FutureSymbol::fromJson(QJsonObject{{QStringLiteral("contractType"), QStringLiteral("PERPETUAL")}})
                  .getDisplayContractTypeName(),
              Lt::of().futures_perpetual());
    EXPECT_EQ(f.closePrice(), QStringLiteral("-"));
    // Without a change rate a futures symbol is coloured "emptyGrey", where a spot symbol gives
    // "textTertiary".
    EXPECT_EQ(f.displayChangePercentColor(), QStringLiteral("emptyGrey"));
    // The minimum price has to be text; a number is rejected.
    EXPECT_THROW(FutureSymbol::fromJson(QJsonObject{{QStringLiteral("minPrice"), 1}}), RecordParseError);
    const QList<FutureSymbol> list{f};
    EXPECT_NE(FutureSymbolListExt::find(list, QStringLiteral("BTC_USDT")), nullptr);
    EXPECT_EQ(FutureSymbolListExt::find(list, QStringLiteral("eth_usdt")), nullptr);
}

TEST(FutureSymbolModel, KeepsEveryConfigurationKeyInWireOrder)
{
    // The keys stand in the order they are written back, except plates, which comes first here and
    // last in the output. This shows that the writer follows its own order. The text for
    // deliveryDate and the null values test what becomes of fields without a usable value.
    const QByteArray text = R"({"plates":[3,7],"id":12,"symbol":"btc_usdt","symbolGroupId":2,"pair":"btc_usdt",
        "contractType":"PERPETUAL","productType":"perpetual","predictEventType":null,"predictEventParam":"p",
        "predictEventSort":null,"underlyingType":"U_BASED","contractSize":"0.0001","tradeSwitch":true,
        "openSwitch":false,"isDisplay":true,"isOpenApi":true,"state":0,"initLeverage":20,"initPositionType":"CROSSED",
        "baseCoin":"btc","quoteCoin":"usdt","baseCoinPrecision":8,"baseCoinDisplayPrecision":4,"quoteCoinPrecision":8,
        "quoteCoinDisplayPrecision":4,"quantityPrecision":0,"pricePrecision":1,"supportOrderType":"LIMIT,MARKET",
        "supportTimeInForce":"GTC,IOC","supportEntrustType":"TAKE_PROFIT","supportPositionType":"CROSSED",
        "minQty":"1","minNotional":"5","maxNotional":"1000000","multiplierDown":"0.1","multiplierUp":"0.1",
        "maxOpenOrders":200,"maxEntrusts":120,"makerFee":"0.0002","takerFee":"0.0006","liquidationFee":"0.01",
        "marketTakeBound":"0.05","depthPrecisionMerge":5,"labels":["HOT"],"onboardDate":1700000000000,
        "enName":"BTCUSDT Perp","cnName":"BTC","minStepPrice":"0.1","minPrice":null,"maxPrice":"1000000",
        "deliveryDate":"soon","deliveryPrice":null,"deliveryCompletion":false,"cnDesc":"c","enDesc":"e",
        "cnRemark":null,"enRemark":"r"})";
    const FutureSymbol f = FutureSymbol::fromJson(parseJsonDocument(text).object());
    EXPECT_EQ(f.symbolGroupId, 2);
    EXPECT_EQ(f.underlyingType, QStringLiteral("U_BASED"));
    EXPECT_EQ(f.openSwitch, false);
    EXPECT_EQ(f.initLeverage, 20);
    EXPECT_EQ(f.takerFee, QStringLiteral("0.0006"));
    EXPECT_EQ(f.predictEventParam, QStringLiteral("p"));
    EXPECT_FALSE(f.predictEventType.has_value());
    EXPECT_FALSE(f.deliveryDate.has_value()); // a text where a time stamp belongs stays absent
    EXPECT_EQ(f.labels, QList<QString>{QStringLiteral("HOT")});
    EXPECT_EQ(f.plates, (QList<qint64>{3, 7}));

    const OrderedJson out = f.toJson();
    std::vector<std::string> keys;
    for (auto it = out.begin(); it != out.end(); ++it)
        keys.push_back(it.key());
    // 55 keys that are written in any case, plus labels and plates, which appear only when the
    // record has them.
    ASSERT_EQ(keys.size(), 57u);
    EXPECT_EQ(keys.front(), "id");
    // Positions count from 0, so labels is the 43rd key and comes right after depthPrecisionMerge.
    EXPECT_EQ(keys[42], "labels");
    EXPECT_EQ(keys[41], "depthPrecisionMerge");
    EXPECT_EQ(keys.back(), "plates");
    // The unreadable delivery date comes back as null, so its key is kept but the text "soon" is
    // lost.
    EXPECT_TRUE(out["deliveryDate"].is_null());
    EXPECT_EQ(out["contractSize"], "0.0001");
    // Read back, the record writes the same text.
    const FutureSymbol again = FutureSymbol::fromJson(toQJsonValue(out).toObject());
    // Comparing the dumped texts also checks that the keys keep their order.
    EXPECT_EQ(dumpCompact(again.toJson()), dumpCompact(out));

    // Without labels and plates neither key is written.
    const OrderedJson bare = FutureSymbol::fromJson(QJsonObject{{QStringLiteral("id"), 1}}).toJson();
    EXPECT_EQ(bare.size(), 55u);
    EXPECT_FALSE(bare.contains("labels"));
    EXPECT_FALSE(bare.contains("plates"));
    // A remark of the wrong type is rejected, whereas the wrong type for deliveryDate above only
    // left the field absent.
    EXPECT_THROW(FutureSymbol::fromJson(QJsonObject{{QStringLiteral("enRemark"), true}}), RecordParseError);
}

TEST(MarketSorting, OrdersByTheChosenKey)
{
    using T = MarketSymbolSortType;
    EXPECT_EQ(market_sort::fromValue(QStringLiteral("vol_descending")), T::volDescending);
    // The stored text must match in case too; the same word in capitals means unsorted.
    EXPECT_EQ(market_sort::fromValue(QStringLiteral("VOL_DESCENDING")), T::none);
    EXPECT_EQ(market_sort::fromValue(std::nullopt), T::none);
    // The figures include gaps on purpose: the second symbol has no close and the third no change
    // rate. The third's volume is written with a grouping comma.
    const QList<SpotSymbol> list{spot("eth_usdt", QStringLiteral("3000"), QStringLiteral("0.1"), QStringLiteral("5")),
                                 spot("", std::nullopt, QStringLiteral("-0.2"), QStringLiteral("50")),
                                 spot("btc_usdt", QStringLiteral("65000"), std::nullopt, QStringLiteral("1,000"))};
    auto names = [](const QList<SpotSymbol>& l) {
        QStringList out;
        for (const auto& s : l)
            out << s.symbol;
        return out;
    };
    EXPECT_EQ(names(market_sort::sortSpotSymbolList(T::nameAscending, list)),
              (QStringList{QString(), QStringLiteral("btc_usdt"), QStringLiteral("eth_usdt")}));
    EXPECT_EQ(names(market_sort::sortSpotSymbolList(T::priceAscending, list)).first(), QString()) << "no price sorts as 0";
    // "1,000" has to read as 1000 to come before 50 and 5.
    EXPECT_EQ(names(market_sort::sortSpotSymbolList(T::volDescending, list)).first(), QStringLiteral("btc_usdt"));
    EXPECT_EQ(names(market_sort::sortSpotSymbolList(T::chgDescending, list)).first(), QStringLiteral("eth_usdt"));
    // Home's lists and the futures lists go by the same table.
    const SpotMarketSymbolList home(list);
    EXPECT_EQ(names(market_sort::sortSpotSymbolListHome(home, T::none)), names(list));
    // The missing rate of btc_usdt counts as 0, which puts it between -0.2 and 0.1.
    EXPECT_EQ(names(market_sort::sortSpotSymbolListHome(home, T::chgAscending)),
              (QStringList{QString(), QStringLiteral("btc_usdt"), QStringLiteral("eth_usdt")}));
    EXPECT_EQ(names(market_sort::sortSpotSymbolListHome(home, T::volDescending)).first(), QStringLiteral("btc_usdt"));
    const auto future = [](const char* name, const char* close, const char* rate, const char* volume) {
        FutureSymbol f;
        f.symbol = QString::fromLatin1(name);
        f.close = QString::fromLatin1(close);
        f.changeRate = QString::fromLatin1(rate);
        f.volume = QString::fromLatin1(volume);
        return f;
    };
    const QList<FutureSymbol> futures{future("eth_usdt", "3000", "0.1", "5"), future("btc_usdt", "65000", "-0.3", "900"),
                                      future("sol_usdt", "150", "0.2", "20")};
    struct Case
    {
        T type;
        QStringList order;
    };
    // The volumes 5, 20 and 900 give eth, sol, btc in ascending order. Compared as texts, "20"
    // would come before "5" and sol would lead, so this case shows that figures are compared as
    // numbers.
    const Case cases[] = {
        {T::none, {"eth_usdt", "btc_usdt", "sol_usdt"}},
        {T::nameAscending, {"btc_usdt", "eth_usdt", "sol_usdt"}},
        {T::nameDescending, {"sol_usdt", "eth_usdt", "btc_usdt"}},
        {T::volAscending, {"eth_usdt", "sol_usdt", "btc_usdt"}},
        {T::priceDescending, {"btc_usdt", "eth_usdt", "sol_usdt"}},
        {T::priceAscending, {"sol_usdt", "eth_usdt", "btc_usdt"}},
        {T::chgDescending, {"sol_usdt", "eth_usdt", "btc_usdt"}},
    };
    for (const Case& c : cases) {
        QStringList got;
        for (const FutureSymbol& f : market_sort::sortFutureSymbolList(c.type, futures))
            got << f.symbol.value_or(QString());
        EXPECT_EQ(got, c.order) << market_sort::value(c.type).toStdString();
    }
    // The first row costs 3000 and the second has no price, so descending price leaves the rows as
    // they are. Ascending change puts the second first, with -0.2 against 0.1.
    const QList<SpotMarketUiItem> rows{SpotMarketUiItem{list[0]}, SpotMarketUiItem{list[1]}};
    EXPECT_EQ(market_sort::sortBySpotMarketData(T::priceDescending, rows), rows);
    EXPECT_EQ(market_sort::sortBySpotMarketData(T::chgAscending, rows).first().symbol.symbol, QString());
}

TEST(MarketRows, SpansPlatesStateAndSmallRecords)
{
    SpotSymbol s = spot("btc_usdt", std::nullopt);
    s.baseCurrency = QStringLiteral("btc");
    s.quoteCurrency = QStringLiteral("usdt");
    // The coins are stored in lower case and shown in upper case. The pair comes as two spans: the
    // base, then a dimmer one that holds the quote as its last child.
    const auto spans = SpotMarketUiItem{s}.getPairHighlightSpans();
    ASSERT_EQ(spans.size(), 2);
    EXPECT_EQ(spans[0].text, QStringLiteral("BTC"));
    EXPECT_EQ(spans[1].colorRole, QStringLiteral("textTertiary"));
    EXPECT_EQ(spans[1].children.last().text, QStringLiteral("USDT"));
    FutureMarketUiItem f;
    f.symbol.baseCoin = QStringLiteral("eth");
    f.symbol.quoteCoin = QStringLiteral("usdt");
    // The list is set but empty, which differs from absent. The first span then holds the whole
    // pair as one text, with no slash between the coins.
    f.pairSpans = QList<PairSpan>();
    EXPECT_EQ(f.getPairHighlightSpans().first().text, QStringLiteral("ETHUSDT"));

    // This record keeps its id as text, so the number 12 becomes "12"; a fractional id is rejected
    // and not cut.
    EXPECT_EQ(PlateConfig::fromJson(QJsonObject{{QStringLiteral("id"), 12}}).id, QStringLiteral("12"));
    EXPECT_THROW(PlateConfig::fromJson(QJsonObject{{QStringLiteral("id"), 1.5}}), RecordParseError);
    // Ids past 2^53 keep their last digit; a plate sent as a number reads as its own digits.
    const QJsonObject longIds = QJsonDocument::fromJson(R"({"id":9007199254740993})").object();
    EXPECT_EQ(PlateConfig::fromJson(longIds).id, QStringLiteral("9007199254740993"));
    EXPECT_EQ(SpotMarketPlate::fromJson(longIds).id, 9007199254740993LL);
    // Numbers and booleans are turned into their text, while an array or null gives an empty plate
    // and no error.
    const struct
    {
        const char* json;
        const char* plate;
    } plates[] = {
        {R"({"plate":"Layer 2"})", "Layer 2"}, {R"({"plate":1234567})", "1234567"}, {R"({"plate":0.1})", "0.1"},
        {R"({"plate":true})", "true"},         {R"({"plate":[1]})", ""},            {R"({"plate":null})", ""},
    };
    for (const auto& c : plates)
        EXPECT_EQ(SpotMarketPlate::fromJson(QJsonDocument::fromJson(c.json).object()).plate, QString::fromLatin1(c.plate))
            << c.json;
    // An id sent as text is converted to a number here, and a missing plate reads as empty.
    const auto plate = SpotMarketPlate::fromJson(QJsonObject{{QStringLiteral("id"), QStringLiteral("7")}});
    EXPECT_EQ(plate.id, 7);
    EXPECT_TRUE(plate.plate.isEmpty());

    MarketState state;
    state.spotStarList = {QStringLiteral("btc_usdt")};
    // A nullopt argument keeps the present value, so only the list given in fifth place,
    // uStarList, is replaced.
    const MarketState next = state.copyWith(std::nullopt, std::nullopt, std::nullopt, std::nullopt, QStringList{QStringLiteral("x")});
    EXPECT_EQ(next.spotStarList, state.spotStarList);
    EXPECT_EQ(next.uStarList, QStringList{QStringLiteral("x")});

    // Neither value is rejected: the fractional id is cut from 12.9 to 12, and the amount, a
    // number where a text belongs, is left absent and written as null.
    const auto asset = SpotAsset::fromJson(QJsonObject{{QStringLiteral("currencyId"), 12.9}, {QStringLiteral("totalAmount"), 5}});
    EXPECT_EQ(asset.currencyId, 12);
    EXPECT_FALSE(asset.totalAmount.has_value());
    EXPECT_EQ(asset.toJson().dump(), R"({"currency":null,"currencyId":12,"frozenAmount":null,"availableAmount":null,)"
                                     R"("totalAmount":null,"convertBtcAmount":null,"convertUsdtAmount":null})");
    // A record with nothing set writes its keys as null, and reading those nulls back must give an
    // equal record.
    EXPECT_EQ(TopSymbolModel::fromJson(toQJsonValue(TopSymbolModel().toJson()).toObject()), TopSymbolModel());
    EXPECT_EQ(TopSymbolModel().toJson().dump(),
              R"({"id":null,"marketTopId":null,"symbolId":null,"symbol":null,"sort":null,"startTime":null,"endTime":null})");
    // A number under data is left absent instead of causing an error.
    EXPECT_FALSE(MarketTopSymbol::fromJson(QJsonObject{{QStringLiteral("data"), 1}}).data.has_value());
}

// A plate id as the market lists match it against the symbols' plate lists.
TEST(MarketRows, SpotPlateIdsFromOddValues)
{
    // Fractions are cut toward zero, so -3.5 gives -3 and not -4. Texts are trimmed and may hold a
    // fraction or an exponent: "1e3" gives 1000. Values too large for 64 bits, such as 1e300, and
    // anything that is no number give 0, except true, which gives 1. An id of 0 can therefore also
    // mean that no usable id was sent.
    const struct
    {
        const char* json;
        qint64 id;
    } cases[] = {
        {R"({"id": 12})", 12},
        {R"({"id": 12.9})", 12},
        {R"({"id": -3.5})", -3},
        {R"({"id": 9007199254740993})", 9007199254740993},
        {R"({"id": 1e300})", 0},
        {R"({"id": "7"})", 7},
        {R"({"id": " 7 "})", 7},
        {R"({"id": "12.9"})", 12},
        {R"({"id": "-3.5"})", -3},
        {R"({"id": "1e3"})", 1000},
        {R"({"id": "1e300"})", 0},
        {R"({"id": "9007199254740993"})", 9007199254740993},
        {R"({"id": "abc"})", 0},
        {R"({"id": ""})", 0},
        {R"({"id": true})", 1},
        {R"({"id": false})", 0},
        {R"({"id": null})", 0},
        {R"({"id": [5]})", 0},
        {R"({"id": {"id": 5}})", 0},
        {"{}", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SpotMarketPlate::fromJson(QJsonDocument::fromJson(c.json).object()).id, c.id) << c.json;
}

TEST(SpotOrderInfoModel, ReadsRestAndSocketKeys)
{
    // The socket uses short keys: s, i, st and t fill the symbol, order id, state and updated
    // time. The value under t does not go to the time field, which is still null in the output
    // below. The bt sent here does not reach the record's bt either.
    const auto ws = SpotOrderInfo::fromWsJson(QJsonObject{{QStringLiteral("s"), QStringLiteral("btc_usdt")},
                                                          {QStringLiteral("i"), QStringLiteral("1")},
                                                          {QStringLiteral("st"), QStringLiteral("NEW")},
                                                          {QStringLiteral("t"), 5},
                                                          {QStringLiteral("bt"), QStringLiteral("spot")}});
    EXPECT_EQ(ws.symbol, QStringLiteral("btc_usdt"));
    EXPECT_EQ(ws.updatedTime, 5);
    EXPECT_FALSE(ws.timeInForce.has_value());
    EXPECT_FALSE(ws.bt.has_value());
    // With the REST keys, a time sent as text is an error and is not converted.
    EXPECT_THROW(SpotOrderInfo::fromJson(QJsonObject{{QStringLiteral("time"), QStringLiteral("1")}}), RecordParseError);
    // Written with the REST keys in their order, "bt" left out.
    EXPECT_EQ(ws.toJson().dump(),
              R"({"symbol":"btc_usdt","orderId":"1","clientOrderId":null,"side":null,"type":null,"timeInForce":null,)"
              R"("price":null,"origQty":null,"origQuoteQty":null,"executedQty":null,"leavingQty":null,"tradeBase":null,)"
              R"("tradeQuote":null,"avgPrice":null,"fee":null,"feeCurrency":null,"state":"NEW","time":null,)"
              R"("updatedTime":5,"deductFeeAmount":null,"realFeeAmount":null})");
}

} // namespace
