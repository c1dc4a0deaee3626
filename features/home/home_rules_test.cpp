// The home page's pure rules: VIP names and rates, badge caps, the AI order, dominance shares,
// hot-coin picking, official senders, the trend chart's labels and change texts, the records, the
// cache entries and their fallbacks, deep links, the top-advert rules and the open-screen entries.
#include "common/repository/banner_repository.h"
#include "features/home/home_test_support.h"

// Level 6 is the last plain VIP name. From 7 on the number starts again, so 7 gives SVIP1 and 9
// gives SVIP3. A rate is shown only when it is above zero: 0.2 reads "20%", while a zero, negative
// or absent rate and a level without a config all read "--".
TEST(HomeRules, VipNamesAndRates)
{
    EXPECT_EQ(HomeController::getVipName(0), "VIP0");
    EXPECT_EQ(HomeController::getVipName(6), "VIP6");
    EXPECT_EQ(HomeController::getVipName(7), "SVIP1");
    EXPECT_EQ(HomeController::getVipName(9), "SVIP3");
    // Level 2 appears twice on purpose. The first entry decides, so the answer is 20% and not 90%.
    const QList<TeamVipConfigEntity> configs{{1, 0.0}, {2, 0.2}, {3, -0.5}, {4, std::nullopt}, {2, 0.9}};
    EXPECT_EQ(HomeController::vipRateFor(configs, 1), "--") << "a zero rate";
    EXPECT_EQ(HomeController::vipRateFor(configs, 2), "20%") << "the first config of the level";
    EXPECT_EQ(HomeController::vipRateFor(configs, 3), "--");
    EXPECT_EQ(HomeController::vipRateFor(configs, 4), "--");
    EXPECT_EQ(HomeController::vipRateFor(configs, 5), "--") << "no config";
}

// The cap starts above 99, so 99 itself is still written out and 100 is the first total that turns
// into "99+".
TEST(HomeRules, UnreadBadgeCapsAtNinetyNine)
{
    EXPECT_EQ(HomeController::badgeText(1), "1");
    EXPECT_EQ(HomeController::badgeText(99), "99");
    EXPECT_EQ(HomeController::badgeText(100), "99+");
}

// The 360-day product leads, then the flexible one, then the other terms from long to short. A
// name without a term, such as "Grid", goes last.
TEST(HomeRules, AiProductsLongTermAndFlexibleFirst)
{
    const QStringList with360{"AI 30D", "AI Daily", "AI 90D", "AI 360D", "AI 180D"};
    QStringList shown;
    // The sort returns positions in the list it was given, not names, so they must be looked up in
    // that same, unchanged list.
    for (int i : HomeController::_sortProductList(with360))
        shown << with360.at(i);
    EXPECT_EQ(shown, (QStringList{"AI 360D", "AI Daily", "AI 180D", "AI 90D", "AI 30D"}));
    // Here no 360-day product exists, so the flexible one moves to the front. It is recognised by
    // its Chinese name just as it was by "Daily" above.
    const QStringList without{"AI 30D", "Grid", "AI 90D", "AI 180D", QStringLiteral("AI 活期")};
    shown.clear();
    for (int i : HomeController::_sortProductList(without))
        shown << without.at(i);
    EXPECT_EQ(shown, (QStringList{QStringLiteral("AI 活期"), "AI 180D", "AI 90D", "AI 30D", "Grid"}));
    EXPECT_FALSE(HomeController::_isDailyProduct(QString()));
    // The yield is the daily figure times 365: 0.3 × 365 = 109.50. Text that is not a number
    // counts as zero.
    EXPECT_EQ(HomeController::aiYieldText("0.3"), "109.50");
    EXPECT_EQ(HomeController::aiYieldText("abc"), "0.00");
}

TEST(HomeRules, DominanceSharesAndLegendTexts)
{
    // The share is in tenths of a percent and is cut, not rounded: 56.35 gives 563 and 30.45 gives
    // 304. Unreadable text gives 0, so a bad entry takes no room.
    EXPECT_EQ(HomeMarketOverview::dominanceShare("56.35"), 563);
    EXPECT_EQ(HomeMarketOverview::dominanceShare("13.2"), 132);
    EXPECT_EQ(HomeMarketOverview::dominanceShare("30.45"), 304);
    EXPECT_EQ(HomeMarketOverview::dominanceShare("x"), 0);
    // The text has at least two decimals and is cut, not rounded. A value too small for two
    // decimals keeps more of them, up to the eighth here, so that it does not read as zero.
    EXPECT_EQ(HomeMarketOverview::dominancePercentText("13.2"), "13.20");
    EXPECT_EQ(HomeMarketOverview::dominancePercentText("56.359"), "56.35") << "rounded down";
    EXPECT_EQ(HomeMarketOverview::dominancePercentText("0.001234567891"), "0.00123456");
    EXPECT_EQ(HomeMarketOverview::dominancePercentText("1234.5"), "1,234.50");
    EXPECT_EQ(HomeMarketOverview::dominancePercentText("nope"), "0.00");
    // The placeholder "--" passes through as it is, while other unreadable text becomes "0.00".
    EXPECT_EQ(HomeMarketOverview::dominancePercentText("--"), "--");
}

// The sign comes from the rate and not from the shortened text. 0.00004 is 0.004%, which prints as
// 0.00, yet it keeps its plus and sign 1. Only a true zero or an absent rate gets sign 0 and no
// plus.
TEST(HomeRules, HotCoinChangeGoesByTheRateItself)
{
    struct Case { std::optional<QString> rate; QString text; int sign; };
    const Case cases[] = {{QString("0.00004"), "+0.00%", 1}, {QString("0"), "0.00%", 0},
                          {QString("-0.0123"), "-1.23%", -1}, {std::nullopt, "0.00%", 0}};
    for (const Case& c : cases) {
        const QVariantMap m = HomeMarketOverview::hotCoinChange(c.rate);
        EXPECT_EQ(m.value("changeText").toString(), c.text) << c.rate.value_or("absent").toStdString();
        EXPECT_EQ(m.value("sign").toInt(), c.sign) << c.rate.value_or("absent").toStdString();
    }
}

TEST(HomeRules, HotCoinsKeepOneUsdtPairPerBase)
{
    // pickHotCoins looks the symbols up in allSymbols, so that is the list to fill here.
    SpotMarketData market;
    market.allSymbols = SpotMarketEntryList({spotEntry("btc_eth", "btc", "eth"), spotEntry("btc_usdt", "btc", "usdt"),
                                             spotEntry("eth_btc", "eth", "btc"), spotEntry("sol_usdt", "sol", "usdt")});
    // The symbols are matched without regard to case: "BTC_ETH" finds btc_eth. It opens the place
    // for btc, which is then filled by btc_usdt, and the later btc_usdt adds no second row.
    const auto picked = HomeMarketOverview::pickHotCoins({top("BTC_ETH"), top("btc_usdt"), top("eth_btc"), top("nope_usdt"),
                                                      top("sol_usdt")},
                                                     market);
    QStringList names;
    for (const auto& e : picked)
        names << e->name;
    EXPECT_EQ(names, (QStringList{"btc_usdt", "sol_usdt"})) << "eth has no USDT pair; unknown symbols are dropped";

    // A base keeps the place of its first appearance, whatever pair it came with; the market
    // card's hot list picks the same way.
    SpotMarketData ordered;
    // Both lists are filled because the two pickers read different ones: pickHotCoins takes
    // allSymbols and the market card's rowsFor takes displaySymbols.
    ordered.allSymbols = ordered.displaySymbols = SpotMarketEntryList(
        {spotEntry("eth_btc", "eth", "btc"), spotEntry("btc_usdt", "btc", "usdt"), spotEntry("eth_usdt", "eth", "usdt")});
    // eth comes first through eth_btc, so eth_usdt stands before btc_usdt in the result although
    // it is last in this list.
    const QList<TopSymbolModel> tops{top("eth_btc"), top("btc_usdt"), top("eth_usdt")};
    names.clear();
    for (const auto& e : HomeMarketOverview::pickHotCoins(tops, ordered))
        names << e->name;
    EXPECT_EQ(names, (QStringList{"eth_usdt", "btc_usdt"}));
    names.clear();
    // Tab 1 is the hot list. Without a sort it keeps the server's order, so it must agree with
    // pickHotCoins.
    for (const MarketListRow& r : HomeMarketController::rowsFor(1, 0, ordered, {}, {}, {}, tops, {}, MarketSymbolSortType::none))
        names << r.symbol;
    EXPECT_EQ(names, (QStringList{"eth_usdt", "btc_usdt"}));
}

// Eight coins go in and six come out, so each order below also shows whether the sort ran before
// the cut. The rates, volumes and listing time are chosen so that each tab picks a different six
// or a different order.
TEST(HomeRules, HotAndNewCardsSortTheWholeListThenShowSixWithLogosAndDates)
{
    auto* currency = Get::put(new CurrencyService(), {}, true);
    TokenModel btc;
    btc.currency = "btc";
    btc.logo = "https://img.example/btc.png";
    // Only btc has a token with a logo, so the other rows show what happens when none is found.
    currency->setTokenList({btc});
    SpotMarketData market;
    QList<SpotMarketEntryPtr> entries;
    QList<TopSymbolModel> tops;
    // Eight hot coins in server order; the two with the largest rises come last.
    const QStringList bases{"btc", "eth", "sol", "xrp", "ada", "dot", "ltc", "trx"};
    const QStringList rates{"0.01", "0.02", "0.03", "0.04", "0.05", "0.06", "0.50", "0.40"};
    const QStringList volumes{"5", "80", "1", "", "7", "60", "2", "9"}; // xrp has none: it counts as 0
    for (int i = 0; i < bases.size(); ++i) {
        SpotMarketEntryPtr e = spotEntry(bases[i] + "_usdt", bases[i], "usdt");
        QJsonObject ticker{{"s", bases[i] + "_usdt"}, {"c", "1"}, {"cr", rates[i]}, {"t", 1}};
        // For xrp the field is left out altogether, which is not the same as sending an empty
        // text.
        if (!volumes[i].isEmpty())
            ticker.insert("v", volumes[i]);
        e->applyTicker(SpotSymbolTicker::fromJson(ticker));
        entries << e;
        TopSymbolModel t = top(bases[i] + "_usdt");
        // Only btc has a listing time. The other rows of the new list have to cope without one.
        t.startTime = i == 0 ? std::optional<qint64>(1700000000000) : std::nullopt;
        tops << t;
    }
    market.displaySymbols = SpotMarketEntryList(entries);
    const auto names = [](const QList<MarketListRow>& rows) {
        QStringList out;
        for (const MarketListRow& r : rows)
            out << r.symbol;
        return out;
    };

    // Sorted by rise, ltc (0.50) and trx (0.40) move from the end of the list to the top, and btc
    // and eth drop out. Cutting to six first would have lost ltc and trx.
    const auto hot = HomeMarketController::rowsFor(1, 0, market, {}, {}, {}, tops, {}, MarketSymbolSortType::chgDescending);
    EXPECT_EQ(names(hot), (QStringList{"ltc_usdt", "trx_usdt", "dot_usdt", "ada_usdt", "xrp_usdt", "sol_usdt"}))
        << "the largest rises of the whole list, not of its first six";
    {
        // The sort runs over every pair before the one row per base: a base's non-USDT pair rising most
        // brings the base first, shown by its USDT pair.
        SpotMarketEntryPtr ethBtc = spotEntry("eth_btc", "eth", "btc");
        // eth_btc rises by 0.90, more than ltc_usdt with 0.50, while eth_usdt rises by only 0.02.
        // If the list were reduced to one pair per base before sorting, ltc would come first.
        ethBtc->applyTicker(SpotSymbolTicker::fromJson({{"s", "eth_btc"}, {"c", "1"}, {"cr", "0.90"}, {"t", 1}}));
        SpotMarketData mixed;
        // entries[6] is ltc_usdt and entries[1] is eth_usdt, both with the tickers set above.
        mixed.displaySymbols = SpotMarketEntryList(QList<SpotMarketEntryPtr>{entries[6], ethBtc, entries[1]});
        const auto rows = HomeMarketController::rowsFor(1, 0, mixed, {}, {}, {}, {top("ltc_usdt"), top("eth_btc"), top("eth_usdt")}, {},
                                                        MarketSymbolSortType::chgDescending);
        EXPECT_EQ(names(rows), (QStringList{"eth_usdt", "ltc_usdt"}));
    }
    // Without a sort the first six in server order remain, and ltc and trx are cut.
    const auto plain = HomeMarketController::rowsFor(1, 0, market, {}, {}, {}, tops, {}, MarketSymbolSortType::none);
    ASSERT_EQ(plain.size(), 6);
    EXPECT_EQ(plain.first().symbol, "btc_usdt");
    EXPECT_EQ(plain.first().iconUrl, "https://img.example/btc.png") << "the logo of the token of the base currency";
    EXPECT_TRUE(plain[1].iconUrl.isEmpty());
    EXPECT_FALSE(plain.first().listingTime) << "only the new list carries listing times";

    // The rank lists keep their own order whatever the header's: the first six of the whole list.
    const struct
    {
        int tab;
        QStringList six;
    } ranks[] = {
        {2, {"ltc_usdt", "trx_usdt", "dot_usdt", "ada_usdt", "xrp_usdt", "sol_usdt"}}, // gainers
        {3, {"btc_usdt", "eth_usdt", "sol_usdt", "xrp_usdt", "ada_usdt", "dot_usdt"}}, // losers
        {5, {"eth_usdt", "dot_usdt", "trx_usdt", "ada_usdt", "btc_usdt", "ltc_usdt"}}, // volume
    };
    // The tops are left empty because these tabs rank the market's own pairs. The header asks for
    // names in ascending order, which would put ada first, and must be ignored. In the volume tab
    // sol with 1 and xrp with 0 fall outside the six.
    for (const auto& r : ranks)
        EXPECT_EQ(names(HomeMarketController::rowsFor(r.tab, 0, market, {}, {}, {}, {}, {}, MarketSymbolSortType::nameAscending)),
                  r.six)
            << "tab " << r.tab;

    // The new list takes its symbols from the argument after the hot ones, so the same tops are
    // passed one place further on.
    const auto fresh = HomeMarketController::rowsFor(4, 0, market, {}, {}, {}, {}, tops, MarketSymbolSortType::none);
    ASSERT_EQ(fresh.size(), 6);
    EXPECT_EQ(fresh.first().listingDate(),
              QDateTime::fromMSecsSinceEpoch(1700000000000).toLocalTime().toString("yyyy/MM/dd"));
    // A missing listing time shows "--" and the row still stays in the list.
    EXPECT_EQ(fresh[1].listingDate(), "--");
    // Drops the registered currency service, so that its btc logo does not reach later tests.
    Get::reset();
}

TEST(HomeRules, HomeFavouriteProposalsCountOnlyTheSixShown)
{
    // The storage is opened before the star controller is created, because adding stars stores
    // them.
    TempStorage storage;
    storage.open();
    auto* star = Get::put(new StarSymbolController(), {}, true);
    HomeMarketController market;
    QList<StarSymbolController::RecommendItem> items;
    // Only c6 and c7 start out marked, the two proposals that the home card does not show.
    for (int i = 0; i < 8; ++i)
        items.append({QString("c%1_usdt").arg(i), QString("C%1/USDT").arg(i), i >= 6});
    star->setRecommendSpot(items);
    // The card shows six of the eight, and adding looks at the same six. The two hidden marks
    // alone therefore count as no choice and the call returns false.
    EXPECT_EQ(market.spotRecommendList().size(), 6);
    EXPECT_FALSE(market.addRecommendedStars(false)) << "only marks beyond the sixth: nothing to add";
    EXPECT_TRUE(star->spotStars().isEmpty());

    // Once c2 is marked, three proposals carry a mark, but only c2 is among those shown, so it is
    // the only one stored.
    market.toggleRecommend(false, "c2_usdt");
    EXPECT_TRUE(market.spotRecommendList()[2].toMap()["checked"].toBool());
    EXPECT_TRUE(market.addRecommendedStars(false));
    EXPECT_EQ(star->spotStars(), QStringList{"c2_usdt"}) << "the marks beyond the sixth are not stored";
    Get::reset();
}

// Selecting the AI-bot tab has to fire each time, even when the index does not change. An early
// return for an unchanged index would break the second tap.
TEST(HomeRules, TheAiBotSubTabAnnouncesEveryTap)
{
    HomeMarketController market;
    int announced = 0;
    bool sentinel = false;
    // Two kinds of message are watched: 229, which the AI-bot tab sends, and -1, which the test
    // sends itself as an end mark. The lambda writes to local variables, so the subscription is
    // cancelled before they go out of scope.
    Subscription sub = eventBus().on<MessageEvent>([&](const MessageEvent& e) {
        announced += e.msg_type == 229;
        sentinel = sentinel || e.msg_type == -1;
    });
    market.selectStarTab(2);
    market.selectStarTab(2);
    EXPECT_EQ(market.starTabIndex(), 2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return announced == 2; }, 2000)) << "a tap on the selected AI-bot tab still reloads the orders";
    market.selectStarTab(1);
    // Bus messages arrive later, so checking at once would prove nothing. When the end mark, fired
    // last, has arrived, an announcement from tab 1 would have arrived before it.
    eventBus().fire(MessageEvent{-1, QVariant()});
    ASSERT_TRUE(QTest::qWaitFor([&] { return sentinel; }, 2000));
    EXPECT_EQ(announced, 2) << "the other sub-tabs announce nothing";
    sub.cancel();
}

TEST(HomeRules, OfficialOnlyByExactMembership)
{
    // The number 7 and the blank text are dropped while reading, which leaves one account out of
    // three. A blank entry that was kept could make a message without a sender official.
    const OfficialInfo info = OfficialInfo::fromJson(
        QJsonObject{{"accountList", QJsonArray{"ravu_official", 7, " "}}, {"groupIdList", QJsonArray{"g1"}}});
    EXPECT_TRUE(info.isOfficialAccount("ravu_official"));
    EXPECT_FALSE(info.isOfficialAccount("fake_ravu_official_x")) << "a sender id that merely contains an official id";
    EXPECT_FALSE(info.isOfficialAccount("ravu_officia"));
    EXPECT_FALSE(info.isOfficialAccount(""));
    EXPECT_TRUE(info.isOfficialGroup("g1"));
    // "g10" begins with the listed "g1" and is still refused: groups are compared as whole ids
    // too.
    EXPECT_FALSE(info.isOfficialGroup("g10"));
    EXPECT_EQ(info.accountList.size(), 1) << "only non-empty texts count";
}

TEST(HomeRules, TrendChartAxisLabels)
{
    EXPECT_TRUE(asset_trend::labelIndexes(1).isEmpty());
    EXPECT_TRUE(asset_trend::labelIndexes(2).isEmpty());
    // The first and last points get no label. With 7 points all five inner ones are labelled.
    EXPECT_EQ(asset_trend::labelIndexes(7), (QList<int>{1, 2, 3, 4, 5}));
    // More inner points are spread evenly and rounded. For 8 points the places 1, 2.25, 3.5, 4.75
    // and 6 become 1, 2, 4, 5, 6. For 180 points the step is 44.25, which gives 1, 45, 90, 134 and
    // 178.
    EXPECT_EQ(asset_trend::labelIndexes(8), (QList<int>{1, 2, 4, 5, 6}));
    EXPECT_EQ(asset_trend::labelIndexes(180), (QList<int>{1, 45, 90, 134, 178}));
    // The current date is passed in, so the fallback label does not depend on the day the test
    // runs.
    const QDate today(2026, 3, 9);
    EXPECT_EQ(asset_trend::axisLabel(QString("2026-02-27"), today), "02-27");
    EXPECT_EQ(asset_trend::axisLabel(QString("20260227"), today), "03-09") << "no dash reads as today";
    // A text with dashes that is still no date gives an empty label. Only a text without a dash
    // falls back to today.
    EXPECT_EQ(asset_trend::axisLabel(QString("2026-xx-27"), today), "");
    EXPECT_EQ(asset_trend::axisLabel(std::nullopt, today), "");
    // The readout turns the date into day, month, year and always shows two decimals. A text that
    // is no date is shown unchanged.
    EXPECT_EQ(asset_trend::readout(QString("2026-02-27"), 1234.5), "27/02/2026\n$1234.50");
    EXPECT_EQ(asset_trend::readout(QString("yesterday"), 3), "yesterday\n$3.00");
}

TEST(HomeRules, TrendChartChangeAndOrder)
{
    // The points are ordered by id, so the last one is the newest snapshot, 1100, and that is what
    // the change is measured against.
    const auto sorted = asset_trend::getSortedData({point(3, 1100), point(std::nullopt, 5), point(1, 900)});
    ASSERT_EQ(sorted.size(), 3);
    EXPECT_FALSE(sorted.first().id.has_value()) << "no id goes first";
    EXPECT_EQ(sorted.last().usdtAmount, 1100);
    // 1000 - 1100 = -100, and 100 / 1100 is 9.09%. In the next case 12.5 / 1100 gives 1.14%. The
    // currency is only a label here; nothing is converted.
    const auto down = asset_trend::change("1000", sorted, "USD");
    EXPECT_EQ(down.text, "-100.00 USD(-9.09%)");
    EXPECT_FALSE(down.rising);
    const auto up = asset_trend::change("1112.5", sorted, "EUR");
    EXPECT_EQ(up.text, "+12.50 EUR(+1.14%)");
    EXPECT_TRUE(up.rising);
    // An empty or unreadable total gives dashes instead of a change of -100%.
    EXPECT_EQ(asset_trend::change("", sorted, "USD").text, "-- USD(--)");
    EXPECT_EQ(asset_trend::change("abc", sorted, "USD").text, "-- USD(--)");
    EXPECT_EQ(asset_trend::change("10", {point(1, 0)}, "USD").text, "-- USD(--)") << "no division by a zero snapshot";

    AssetTrendChartState state;
    QList<BalanceFundBalanceTotalHistoryItem> history;
    // The amounts run from 100 to 279. The last seven are therefore 273 to 279, which is what the
    // 7-day window must show.
    for (int i = 0; i < 180; ++i)
        history << point(i, 100 + i);
    // The current total of 300 is not added as a point: the count stays at 180 and the highest
    // value stays at 279.
    state.setHistory(history, "300");
    EXPECT_EQ(state.points().size(), 180);
    state._onDaysChanged(7);
    EXPECT_EQ(state.points().size(), 7) << "the window is cut at once";
    EXPECT_EQ(state.points().first().toDouble(), 273);
    EXPECT_EQ(state.highText(), "$279.00");
    // A single point has no inner points to label, and its high and low are the same, so the chart
    // counts as flat.
    state.setHistory({point(1, 50)}, "60");
    EXPECT_EQ(state.axisLabels().size(), 0);
    EXPECT_TRUE(state.flat());
}

TEST(HomeRules, TrendChartHighAndLowLabelsStayApart)
{
    // On a plot 300 wide (unit height 1): one label for a flat line; two apart labels centred on
    // their points; crowded ones pushed to the sides away from the middle.
    const auto series = [](QList<double> values) {
        // The ids rise with the position, so sorting by id keeps the values in the order written.
        QList<BalanceFundBalanceTotalHistoryItem> h;
        for (int i = 0; i < values.size(); ++i)
            h << point(i, values.at(i));
        return h;
    };
    // The low of 100 and the high of 190 lie on neighbouring points at one end of twenty, too
    // close for two centred labels.
    QList<double> crowdedLeft(20, 150), crowdedRight(20, 150);
    crowdedLeft[0] = 100, crowdedLeft[1] = 190;
    crowdedRight[19] = 100, crowdedRight[18] = 190;
    // hx and hy place the label of the high, lx that of the low. In the flat row lx is -1, which
    // is never compared, because a flat line has a single label.
    struct Case { const char* what; QList<double> values; bool flat; double hx, hy, lx; };
    const Case cases[] = {
        {"flat", {50}, true, 132, 82, -1},
        {"apart", {150, 100, 150, 150, 150, 150, 150, 190, 150, 150}, false, 207.67, 8, 18.86},
        {"crowded on the left", crowdedLeft, false, 0, 8, 12.97},
        {"crowded on the right", crowdedRight, false, 258, 8, 245.03},
    };
    for (const Case& c : cases) {
        AssetTrendChartState state;
        state.setHistory(series(c.values), "1");
        const QVariantMap at = state.labelPlacement(300, 1);
        ASSERT_TRUE(at.value("shown").toBool()) << c.what;
        EXPECT_EQ(at.value("flat").toBool(), c.flat) << c.what;
        // The expected places are written with two decimals at most, hence the small tolerance.
        EXPECT_NEAR(at.value("hx").toDouble(), c.hx, 0.05) << c.what;
        EXPECT_NEAR(at.value("hy").toDouble(), c.hy, 0.05) << c.what;
        if (!c.flat) {
            EXPECT_NEAR(at.value("lx").toDouble(), c.lx, 0.05) << c.what;
        }
    }
}

TEST(HomeRecords, ReadersAndWriters)
{
    // The id comes as text and the login flag as a number. Both are accepted and read as 5 and
    // true.
    HomeFunctionItem f = HomeFunctionItem::fromJson(QJsonObject{{"id", "5"}, {"isNeedLogin", 1}, {"nameAll", QJsonObject{{"en", "Earn"}, {"cn", "理财"}, {"tw", "理財"}}}});
    EXPECT_EQ(f.id, 5);
    EXPECT_TRUE(f.needLogin);
    EXPECT_EQ(f.isDefaulted, 1) << "missing means open the link";
    EXPECT_EQ(f.name("zh_TW"), QStringLiteral("理財"));
    EXPECT_EQ(f.name("zh_CN"), QStringLiteral("理财"));
    // The two Chinese locales have their own names, and a locale without one gets the English
    // name.
    EXPECT_EQ(f.name("de_DE"), "Earn");
    // Writing and reading again must give an equal record, including the default filled in for the
    // missing field.
    EXPECT_EQ(HomeFunctionItem::fromJson(f.toJson()), f);
}

class HomeCacheTest : public ::testing::Test
{
protected:
    // HomeCache keeps its entries in the key-value storage, so this has to be open before the
    // first call.
    void SetUp() override { storage.open(); }
    TempStorage storage;
};

// Each entry has its own answer to "nothing stored", "stored empty" and "unreadable", and callers
// rely on the difference. Treating them alike would, for example, bring the packaged shortcuts
// back after the server had sent an empty list.
TEST_F(HomeCacheTest, EntriesAndTheirFallbacks)
{
    EXPECT_TRUE(HomeCache::getHomeBannerList().isEmpty()) << "no packaged help banners";
    EXPECT_FALSE(HomeCache::getFunctionList().isEmpty()) << "the packaged shortcuts";
    EXPECT_EQ(HomeCache::getMarketTopSymbols().size(), 4) << "the packaged hot coins";

    HomeBannerItem b;
    b.id = 1;
    HomeCache::saveHomeBannerTopList(QList<HomeBannerItem>{b});
    EXPECT_EQ(HomeCache::getHomeBannerTopList().size(), 1);
    // The stored text keeps the record's own key order, absent fields as null.
    const QString stored = KeyValueStorage::instance().getString(HomeCache::homeBannerTopListKey);
    const QStringList order{"id", "templateCode", "weight", "lang", "pic", "blackPic", "title", "desc", "button", "url",
                            "whiteUrl", "blackUrl", "domesticUrl", "visibilityScope", "timeInterval", "maxImpressions",
                            "closeButton", "isNeedLogin"};
    // The position starts at -1, and indexOf also returns -1 for a missing key. The check for a
    // larger position therefore fails both for a key out of order and for one that is absent.
    qsizetype at = -1;
    for (const QString& k : order) {
        const qsizetype next = stored.indexOf(QLatin1Char('"') + k + QStringLiteral("\":"));
        EXPECT_GT(next, at) << k.toStdString() << " in " << stored.toStdString();
        at = next;
    }
    EXPECT_TRUE(stored.startsWith(QStringLiteral("[{\"id\":")));
    // No value removes the entry, which is different from storing an empty list as done further
    // down for the shortcuts.
    HomeCache::saveHomeBannerTopList(std::nullopt);
    EXPECT_TRUE(KeyValueStorage::instance().getString(HomeCache::homeBannerTopListKey).isEmpty()) << "removed";
    KeyValueStorage::instance().putString(HomeCache::homeBannerTopListKey, "not json");
    EXPECT_TRUE(HomeCache::getHomeBannerTopList().isEmpty()) << "an unreadable entry is empty, not the packaged list";

    HomeCache::saveFunctionList({});
    EXPECT_TRUE(HomeCache::getFunctionList().isEmpty()) << "a stored empty list is not the packaged one";
    // Unlike the top banners above, broken shortcuts are reported by an exception, so whoever
    // loads them has to catch it.
    KeyValueStorage::instance().putString(HomeCache::functionListKey, "{");
    EXPECT_THROW(HomeCache::getFunctionList(), std::exception) << "the caller decides";

    // The balance history has no packaged copy: nothing stored gives no value at all.
    EXPECT_FALSE(HomeCache::getBalanceFundBalanceTotalHistory().has_value());
    HomeCache::saveBalanceFundBalanceTotalHistory({point(1, 2.5)});
    EXPECT_EQ(HomeCache::getBalanceFundBalanceTotalHistory()->first().usdtAmount, 2.5);
    MarketFearGreedIndex index;
    index.value = "61";
    HomeCache::saveMarketFearGreedIndex(index);
    EXPECT_EQ(HomeCache::getMarketFearGreedIndex()->value, "61");

    // The AI product list keeps the record's order: counts first, then the items, read back alike.
    HomeCache::saveAiProductList(QJsonObject{{"items", QJsonArray{QJsonObject{{"id", 7}, {"productName", "AI 30D"}}}},
                                             {"totalCount", 1}, {"pageCount", 1}});
    // QJsonObject keeps its keys in alphabetical order and would write "items" first, so the text
    // has to be put together in the record's order. That is why the stored string itself is
    // checked here and not only what is read back.
    const QString products = KeyValueStorage::instance().getString(HomeCache::aiProductListKey);
    EXPECT_TRUE(products.startsWith(QStringLiteral("{\"pageCount\":1,\"totalCount\":1,\"items\":[")))
        << products.toStdString();
    const std::optional<QJsonObject> read = HomeCache::getAiProductList();
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->value("items").toArray().first().toObject().value("productName").toString(), "AI 30D");
}

// decide only returns what should happen and opens nothing itself, so every link can be checked as
// plain values: the link's path, its query, whether the user is signed in, and a function that
// builds web addresses.
TEST(HomeDeepLinks, Table)
{
    using Kind = HomeDeepLinkAction::Kind;
    const auto web = [](const QString& p) { return QStringLiteral("https://site.example/en") + p; };
    const auto q = [](const QString& text) { return QUrlQuery(text); };

    // The same link gives a login for a visitor and the join page for a signed-in user, with the
    // code passed on. Without a code there is nothing to join, so the result is none even when
    // signed in.
    auto a = home_deep_links::decide("/inviteGroup", q("code=AB12"), false, web);
    EXPECT_EQ(a.kind, Kind::login);
    EXPECT_EQ(a.delayMs, 1000);
    a = home_deep_links::decide("/inviteGroup", q("code=AB12"), true, web);
    EXPECT_EQ(a.route, "/home/message/joinGroupPage");
    EXPECT_EQ(a.arguments.value("code"), "AB12");
    EXPECT_EQ(home_deep_links::decide("/inviteGroup", q(""), true, web).kind, Kind::none);

    // An empty path is treated just like "/otc", and neither asks for a login.
    for (const QString& path : {QString("/otc"), QString()}) {
        a = home_deep_links::decide(path, q(""), false, web);
        EXPECT_EQ(a.busEvent, 224) << path.toStdString();
        EXPECT_EQ(a.route, "/asset/fundRecord");
        EXPECT_EQ(a.parameters.value("tab"), "otcThird");
    }

    // Decoded, the team data is "a&b=c d". If it were put into the new address in that form, the &
    // would end the value and start a second parameter named b, so it has to stay encoded.
    a = home_deep_links::decide("/planet", q("path=/team/overview&teamData=a%26b%3Dc%20d"), false, web);
    EXPECT_EQ(a.route, "/webView");
    EXPECT_EQ(a.arguments.value("url"), "https://site.example/en/team/overview?teamData=a%26b%3Dc%20d")
        << "the team data stays one query value";
    // Only a plain path within the site is accepted. A full address, a double slash at the start,
    // steps to a parent folder, a query inside the path, a script address and a missing path all
    // give none.
    for (const char* bad : {"path=https://evil.example/x", "path=//evil.example", "path=/team/../../x", "path=/team?x=1",
                            "path=javascript:alert(1)", ""}) {
        EXPECT_EQ(home_deep_links::decide("/planet", q(bad), true, web).kind, Kind::none) << bad;
    }

    a = home_deep_links::decide("/starInvite", q(""), true, web);
    EXPECT_EQ(a.route, "/home/inviteCommissionPage");
    EXPECT_EQ(a.entrySource, "home_deeplink_star_invite");
    // The order list needs a signed-in user, and for one it also carries the event to report.
    EXPECT_EQ(home_deep_links::decide("/starOrder", q(""), false, web).kind, Kind::login);
    EXPECT_EQ(home_deep_links::decide("/starOrder", q(""), true, web).entryEvent, "vevoz_list_view");
    EXPECT_EQ(home_deep_links::decide("/starOpenIm", q(""), true, web).route, "/home/message/createGroupChatPage");
    EXPECT_EQ(home_deep_links::decide("/starInviteNew", q(""), true, web).kind, Kind::inviteShare);
    // Unlike the group invitation, a red packet link works without a code: the page opens with no
    // arguments.
    a = home_deep_links::decide("/redpackage", q(""), true, web);
    EXPECT_EQ(a.route, "/redPackage");
    EXPECT_TRUE(a.arguments.isEmpty());
    EXPECT_EQ(home_deep_links::decide("/redpackage", q("code=R1"), true, web).arguments.value("code"), "R1");
    // The capital P keeps this path from matching the "/planet" rule, although its query would be
    // valid there. It gives the router kind instead.
    EXPECT_EQ(home_deep_links::decide("/Planet", q("path=/x"), true, web).kind, Kind::router) << "paths are case-sensitive";
}

namespace {

// The advert statistics live in the preferences under the advert's id, so they outlast a single
// test. They are cleared before and after, and a test that needs a fresh history within one run
// uses another id.
class TopAdRulesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        storage.open();
        // Resetting comes after opening the storage and before instance(), so the instance used
        // here is taken against this test's storage.
        Preferences::resetForTest();
        ASSERT_NE(Preferences::instance(), nullptr);
        Preferences::instance()->clear();
    }
    void TearDown() override { Preferences::instance()->clear(); }
    // Both theme addresses are filled because an advert without one of them is never shown, which
    // would hide the rule being tested.
    static HomeBannerItem ad(std::optional<qint64> max, std::optional<qint64> interval)
    {
        HomeBannerItem a;
        a.id = 501;
        a.whiteUrl = "https://x/light.mp4";
        a.blackUrl = "https://x/dark.mp4";
        a.maxImpressions = max;
        a.timeInterval = interval;
        return a;
    }
    TempStorage storage;
};

} // namespace

// With a cap of 1 and an interval of 24 hours the second showing would be refused if the limits
// applied. They do not apply before the user has closed the advert, and recordAdDisplay counts
// nothing until then.
TEST_F(TopAdRulesTest, NeverClosedShowsEveryTimeAndCountsNothing)
{
    const QDateTime t(QDate(2026, 3, 9), QTime(10, 0));
    const HomeBannerItem a = ad(1, 24);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(HomeAdBannerManager::shouldShowAd(a, t));
        HomeAdBannerManager::recordAdDisplay(a, t);
    }
    EXPECT_EQ(HomeAdBannerManager::getAdStats(501).value("displayCount").toInt(), 0);
    HomeBannerItem noDark = a;
    noDark.blackUrl.reset();
    EXPECT_FALSE(HomeAdBannerManager::shouldShowAd(noDark, t)) << "media for both themes";
}

TEST_F(TopAdRulesTest, AfterTheFirstCloseTheCapAndIntervalApply)
{
    const QDateTime t(QDate(2026, 3, 9), QTime(10, 0));
    HomeBannerItem a = ad(2, std::nullopt);
    // From this close on, displays are counted and the cap is checked.
    HomeAdBannerManager::recordUserClosed(a, t);
    // The two displays at 0 s and 60 s use up the cap of 2, so the third at 600 s is refused. The
    // count belongs to a day, and the next day starts again from zero.
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(HomeAdBannerManager::shouldShowAd(a, t.addSecs(60 * i))) << i;
        HomeAdBannerManager::recordAdDisplay(a, t.addSecs(60 * i));
    }
    EXPECT_FALSE(HomeAdBannerManager::shouldShowAd(a, t.addSecs(600))) << "the day's cap";
    EXPECT_TRUE(HomeAdBannerManager::shouldShowAd(a, t.addDays(1))) << "a new day";

    // Raising the cap resets the count; 9999 lifts it and keeps the count.
    HomeAdBannerManager::recordAdDisplay(a, t.addDays(1));
    HomeAdBannerManager::recordAdDisplay(a, t.addDays(1));
    EXPECT_FALSE(HomeAdBannerManager::shouldShowAd(a, t.addDays(1)));
    a.maxImpressions = 5;
    // This call does more than answer: it notices that the cap went from 2 to 5 and sets the
    // stored count back to 0, as the next line shows. Calling it has an effect, so it should not
    // be used as a mere query.
    EXPECT_TRUE(HomeAdBannerManager::shouldShowAd(a, t.addDays(1)));
    EXPECT_EQ(HomeAdBannerManager::getAdStats(501).value("displayCount").toInt(), 0);
    HomeAdBannerManager::recordAdDisplay(a, t.addDays(1));
    // 9999 stands for no cap, and changing to it leaves the one display since the reset in place.
    a.maxImpressions = 9999;
    EXPECT_TRUE(HomeAdBannerManager::shouldShowAd(a, t.addDays(1)));
    EXPECT_EQ(HomeAdBannerManager::getAdStats(501).value("displayCount").toInt(), 1);

    // A 3-hour interval: not at 2 h 59 min, yes at 3 h; a changed interval starts afresh.
    HomeBannerItem b = ad(std::nullopt, 3);
    // A new id gives this advert its own statistics, apart from those collected under 501.
    b.id = 502;
    HomeAdBannerManager::recordUserClosed(b, t);
    EXPECT_TRUE(HomeAdBannerManager::shouldShowAd(b, t));
    HomeAdBannerManager::recordAdDisplay(b, t);
    // 2 h 59 min is 10740 s, one minute short of the 10800 s that the interval asks for. Exactly 3
    // h is enough.
    EXPECT_FALSE(HomeAdBannerManager::shouldShowAd(b, t.addSecs(2 * 3600 + 59 * 60)));
    EXPECT_TRUE(HomeAdBannerManager::shouldShowAd(b, t.addSecs(3 * 3600)));
    // Only a minute has passed since the display, less than either interval, so the advert can
    // show only because the change of interval cleared the earlier time.
    b.timeInterval = 5;
    EXPECT_TRUE(HomeAdBannerManager::shouldShowAd(b, t.addSecs(60)));

    // 9999, 0 and an absent value all mean no cap: the advert still shows after four displays on
    // the same day. Zero must not be read as "never show".
    for (const std::optional<qint64>& none : {std::optional<qint64>(9999), std::optional<qint64>(0), std::optional<qint64>()}) {
        HomeBannerItem c = ad(none, std::nullopt);
        c.id = 503;
        HomeAdBannerManager::recordUserClosed(c, t);
        for (int i = 0; i < 4; ++i)
            HomeAdBannerManager::recordAdDisplay(c, t);
        EXPECT_TRUE(HomeAdBannerManager::shouldShowAd(c, t)) << "no cap";
    }
}

TEST(HomeRules, TopAdVideoAddresses)
{
    // The ending is compared without regard to case. For .mov it has to be the end of the whole
    // address, so a query after it fails, while .mp4 is also found in front of a query. A /video/
    // folder is enough even for a .png.
    EXPECT_TRUE(HomeAdBannerController::isVideo("https://x/a.MOV"));
    EXPECT_FALSE(HomeAdBannerController::isVideo("https://x/a.mov?x=1"));
    EXPECT_TRUE(HomeAdBannerController::isVideo("https://x/video/a.png"));
    EXPECT_TRUE(HomeAdBannerController::isVideo("https://x/a.mp4?x=1"));
    EXPECT_FALSE(HomeAdBannerController::isVideo(""));

    // Each theme tests the address it shows: its own, else the picture.
    struct Case { const char *white, *black, *pic; bool light, dark; };
    // In the second row the light theme has its own picture and is no video, while the dark one
    // has no address and falls back to the .mp4 picture. Each flag thus follows the address its
    // own theme shows, and an empty text counts as no address.
    const Case cases[] = {
        {"", "", "https://x/a.mp4", true, true},
        {"https://x/w.png", "", "https://x/a.mp4", false, true},
        {"https://x/w.mp4", "https://x/b.png", "https://x/a.png", true, false},
        {"", "", "https://x/a.png", false, false},
    };
    for (const Case& c : cases) {
        HomeBannerItem ad;
        ad.whiteUrl = c.white;
        ad.blackUrl = c.black;
        ad.pic = c.pic;
        const HomeAdView v = HomeAdBannerController::viewOf(ad);
        EXPECT_EQ(v.isVideoLight, c.light) << c.white << " / " << c.pic;
        EXPECT_EQ(v.isVideoDark, c.dark) << c.black << " / " << c.pic;
    }
}

// Two signs count as a recording: two calls in very quick succession, and many calls within five
// seconds. Times are in milliseconds and passed in, so no real waiting is needed.
TEST(HomeRules, ScreenRecordingRule)
{
    ScreenRecordingRule rule;
    EXPECT_FALSE(rule.isRecording(1000));
    EXPECT_TRUE(rule.isRecording(1050)) << "50 ms after the previous one";
    ScreenRecordingRule burst;
    QList<bool> answers;
    // Steps of 300 ms are too far apart for the first sign. The eleventh call comes at 3000 ms and
    // the twelfth at 3300 ms, both with more than ten calls in the last 5 s.
    for (int i = 0; i < 12; ++i)
        answers << burst.isRecording(10000 + i * 300);
    EXPECT_EQ(answers.count(true), 2) << "the eleventh and twelfth within 5 s";
    EXPECT_TRUE(answers.at(10) && answers.at(11));
    EXPECT_FALSE(burst.isRecording(10000 + 11 * 300 + 11000)) << "a pause of 11 s";
    // After the pause the count starts over. These nine calls and the one before them make ten,
    // one fewer than it takes to answer true.
    for (int i = 1; i < 10; ++i)
        EXPECT_FALSE(burst.isRecording(10000 + 11 * 300 + 11000 + i * 300)) << "a new window " << i;
}

TEST(HomeRules, OpenScreenEntriesFallBackToEnglish)
{
    // The result is the pair of keys under which a record keeps the locale's two entries. The
    // hyphen becomes an underscore and zh-CN is shortened to cn.
    EXPECT_EQ(home_promotion::splashPairForLocale("zh-CN"), (QStringList{"cn_0", "cn_1"}));
    EXPECT_EQ(home_promotion::splashPairForLocale("pt-br"), (QStringList{"pt_br_0", "pt_br_1"}));
    // An empty pair means that the locale has no entries of its own and the English ones are used.
    EXPECT_TRUE(home_promotion::splashPairForLocale("en-US").isEmpty());
    EXPECT_TRUE(home_promotion::splashPairForLocale("es").isEmpty());

    // The Portuguese entries are incomplete on purpose: the first has only a picture and the
    // second is empty.
    const VisaSplashAdData record = VisaSplashAdData::fromJson(QJsonObject{
        {"en_0", QJsonObject{{"id", 1}, {"url", "https://x/en0.png"}, {"link", "l-en"}, {"title", "T"}, {"templateCode", "EN"}}},
        {"en_1", QJsonObject{{"url", "https://x/en1.png"}, {"link", "p-en"}}},
        {"pt_br_0", QJsonObject{{"url", "https://x/pt0.png"}}},
        {"pt_br_1", QJsonObject{}}});
    // The fallback works field by field: the picture is the Portuguese one, but its missing link
    // and id come from en_0. The empty second entry takes its picture from en_1.
    const auto pt = home_promotion::openScreenValues(record, "pt-BR");
    EXPECT_EQ(pt.imageUrl, "https://x/pt0.png");
    EXPECT_EQ(pt.popupImageUrl, "https://x/en1.png") << "an empty entry takes English values";
    EXPECT_EQ(pt.link, "l-en");
    EXPECT_EQ(pt.id, 1);
    const auto us = home_promotion::openScreenValues(record, "en-US");
    EXPECT_EQ(us.imageUrl, "https://x/en0.png");
    EXPECT_EQ(us.templateCode, "EN");

    HomeBannerItem b;
    b.id = 7;
    b.pic = "light.png";
    b.blackPic = "dark.png";
    // The flag asks for the dark theme, so the dark picture is used. The banner sets no cap, and
    // the card gets 9999, the value that the top-advert rules read as unlimited.
    const auto cards = home_promotion::mapHomeBannerNewToOpenScreenItems({b}, true);
    ASSERT_EQ(cards.size(), 1);
    EXPECT_EQ(cards.first().url, "dark.png");
    EXPECT_EQ(cards.first().maxImpressions, 9999);

    // The card's picture by theme: light takes the light media first, dark the dark picture, then
    // the dark media, then the light picture.
    struct Pic { const char* white; const char* black; const char* blackUrl; bool dark; const char* shown; };
    // The last row matters most: in the dark theme the light media w.png is passed over and the
    // plain light picture is shown. Empty texts count as missing in every row.
    for (const Pic& c : {Pic{"w.png", "", "", false, "w.png"}, Pic{"", "", "", false, "light.png"},
                         Pic{"", "", "bu.png", true, "bu.png"}, Pic{"", "bp.png", "bu.png", true, "bp.png"},
                         Pic{"w.png", "", "", true, "light.png"}}) {
        HomeBannerItem item;
        item.pic = "light.png";
        item.whiteUrl = QString::fromLatin1(c.white);
        item.blackPic = QString::fromLatin1(c.black);
        item.blackUrl = QString::fromLatin1(c.blackUrl);
        EXPECT_EQ(home_promotion::mapHomeBannerNewToOpenScreenItems({item}, c.dark).first().url, QLatin1String(c.shown))
            << c.white << "/" << c.black << "/" << c.blackUrl << " dark " << c.dark;
    }
}

// Spaces and backticks around a text are removed before it is judged. The dark picture "`` " is
// therefore empty after cleaning and gives way to the light one, and the blank domestic link gives
// way to the general one.
TEST(HomeRules, AiBotListBannerCleansItsTexts)
{
    HomeBannerItem item;
    item.title = QStringLiteral("  `VeVoz`  ");
    item.domesticUrl = QStringLiteral("   ");
    item.url = QStringLiteral("ravuex://app.com/ai");
    item.pic = QStringLiteral("day.png");
    item.blackPic = QStringLiteral("`` ");
    item.isNeedLogin = 1;
    BannerModel m = BannerRepository::_mapAiHomeBannerItemToBannerModel(item);
    EXPECT_EQ(m.title, "VeVoz");
    EXPECT_EQ(m.link, "ravuex://app.com/ai") << "a blank domestic link falls back";
    EXPECT_EQ(m.dayBanner, "day.png");
    EXPECT_EQ(m.nightBanner, "day.png") << "an empty dark picture falls back to the light one";
    EXPECT_EQ(m.isNeedLogin, 1);
    EXPECT_EQ(m.actType, 0);
    // When the theme addresses are set they win over pic and blackPic.
    item.whiteUrl = QStringLiteral("white.png");
    item.blackUrl = QStringLiteral("black.png");
    m = BannerRepository::_mapAiHomeBannerItemToBannerModel(item);
    EXPECT_EQ(m.dayBanner, "white.png");
    EXPECT_EQ(m.nightBanner, "black.png");
}

TEST(HomeRules, InviteWindowIncludesBothEnds)
{
    ActivityInviteTimeData w;
    w.startTime = 1000;
    w.endTime = 2000;
    // Both limits belong to the window: 1000 and 2000 are inside, 999 and 2001 outside.
    EXPECT_FALSE(HomeController::inInviteWindow(w, 999));
    EXPECT_TRUE(HomeController::inInviteWindow(w, 1000));
    EXPECT_TRUE(HomeController::inInviteWindow(w, 2000));
    EXPECT_FALSE(HomeController::inInviteWindow(w, 2001));
    w.endTime.reset();
    EXPECT_FALSE(HomeController::inInviteWindow(w, 1500)) << "no end: never open";
    // A task id that is not a number is still accepted when reading. It simply has no numeric
    // form, so callers must check before using it as a number.
    const ActivityTaskItem t = ActivityTaskItem::fromJson(QJsonObject{{"taskId", "x7"}, {"taskType", 1}});
    EXPECT_FALSE(t.numericTaskId().has_value());
    EXPECT_EQ(t.taskType, 1);
    // These records are strict: "1" as text is refused where a number is expected, unlike the id
    // of a home shortcut, which may come as text.
    EXPECT_THROW(ActivityTaskItem::fromJson(QJsonObject{{"taskType", "1"}}), std::exception) << "a mistyped field is an error";
    EXPECT_THROW(ActivityCheckData::fromJson(QJsonObject{{"isInAct", "true"}}), std::exception);
    EXPECT_FALSE(ActivityCheckData::fromJson(QJsonObject{{"isInAct", false}}).inActivity()) << "only the value true";
}

TEST(FlashNewsRecords, AFigureSentAsANumberKeepsAllItsDigits)
{
    // Turning a number into text with the usual six digits would give 1.23457, so all digits must
    // be kept. The small value must also stay in plain form, without an exponent.
    const FlashNewsModel m = FlashNewsModel::fromJson(QJsonObject{{"coinChangePercent", 1.2345678}, {"coinChangeValue", -0.000123}});
    EXPECT_EQ(m.coinChangePercent, "1.2345678") << "not 1.23457";
    EXPECT_EQ(m.coinChangeValue, "-0.000123");
    // A value of the wrong kind, here an array, is read as absent and does not throw, so one bad
    // field does not lose the whole news item.
    EXPECT_FALSE(FlashNewsModel::fromJson(QJsonObject{{"coinSymbol", QJsonArray{1}}}).coinSymbol.has_value());
}
