/*
 * Checks the path of the chart settings from raw preference keys through the repository's load
 * into the providers, back out through their updates, and on into the chart style. A test that
 * needs stored values writes the raw keys first and then calls load(). The last two tests work on
 * records and styles alone, without a load.
 */
#include "candle_engine/utils/data_util.h"
#include "features/trade/common/apis/kline_settings_local_repository.h"
#include "features/trade/common/kline_settings/k_line_data_prefs.h"
#include "features/trade/common/kline_settings/kline_indicator_prefs.h"
#include "features/trade/common/utils/kline_prefs.h"
#include "features/trade/kline/indicator/kline_indicator_settings_utils.h"
#include "platform/preferences/preferences.h"
#include "tests/support/await_task.h"
#include "tests/support/virtual_time.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

class KlineSettingsStoreTest : public ::testing::Test
{
protected:
    // The preferences and the repository outlive a single test, so values left by one would show
    // up in the next. clear() acts on the instance obtained after the reset.
    void SetUp() override
    {
        Preferences::resetForTest();
        Preferences::instance()->clear();
        KlineSettingsLocalRepository::resetForTest();
    }
    void TearDown() override
    {
        // The reverse of the set-up: the repository goes first, then the stored keys, then the
        // preferences object that held them.
        KlineSettingsLocalRepository::resetForTest();
        Preferences::instance()->clear();
        Preferences::resetForTest();
    }
    Preferences& prefs() { return *Preferences::instance(); }
    void load()
    {
        // Starts the load, then pumps the event loop so that queued work has run before the caller
        // reads the providers.
        KlineSettingsLocalRepository::initKLineConfiguration();
        ScopedVirtualClock::pumpEvents();
    }
};

} // namespace

TEST_F(KlineSettingsStoreTest, FreshInstallShowsTheInitialStateThenTheStoredDefaults)
{
    // These values come from the built-in state. The load then replaces them: the height goes from
    // 300 to 330, history turns on and the floating layer goes from 1 to 0.
    EXPECT_EQ(klineParamsProvider()->chartHeight(), 300);
    EXPECT_FALSE(klineParamsProvider()->historyEntrustDisplay());
    EXPECT_EQ(klineParamsProvider()->crossFloatingLayer(), 1);
    // Open orders and positions are drawn only once the user turns them on.
    EXPECT_FALSE(klineParamsProvider()->currentEntrustDisplay());
    EXPECT_FALSE(klineParamsProvider()->holdPosDisplay());
    load();
    EXPECT_FALSE(klineParamsProvider()->currentEntrustDisplay());
    EXPECT_FALSE(klineParamsProvider()->holdPosDisplay());
    EXPECT_EQ(klineParamsProvider()->chartHeight(), 330);
    EXPECT_TRUE(klineParamsProvider()->historyEntrustDisplay());
    EXPECT_EQ(klineParamsProvider()->crossFloatingLayer(), 0);
    EXPECT_EQ(klineParamsProvider()->scaleStyle(), 1);
    // Dereferencing value() relies on the load having filled the optional.
    const KlineDataParams data = *klineDataParamsProvider()->value();
    EXPECT_EQ(*data.spotSelectedInterval, KlineInterval::minute15);
    // The futures list has one interval more than the spot list, so the two cannot share one
    // default.
    EXPECT_EQ(data.spotSortIntervals->size(), 16);
    EXPECT_EQ(data.futuresSortIntervals->size(), 17);
    EXPECT_TRUE(data.mainStates->isEmpty());
}

TEST_F(KlineSettingsStoreTest, ChoicesAreMatchedByTextAndUnknownOnesHandled)
{
    // The raw texts must be in place before load(), which turns them into enum values.
    prefs().setStringList("mainStates", {"ma", "bogus", "boll"});
    prefs().setStringList("secondaryStates", {"vol", "stochrsi", "StochRSI"});
    prefs().setStringList("spotSortIntervals", {"1h", "nope"});
    prefs().setString("futuresSelectedInterval", "1M");
    load();
    const KlineDataParams d = *klineDataParamsProvider()->value();
    // "bogus" is dropped and its neighbours keep their order.
    EXPECT_EQ(*d.mainStates, (QList<MainState>{MainState::MA, MainState::BOLL}));
    // Three stored texts give two states: "stochrsi" and "StochRSI" do not produce two entries.
    EXPECT_EQ(*d.secondaryStates, (QList<SecondaryState>{SecondaryState::VOL, SecondaryState::StochRSI}));
    // An unknown interval is replaced, not dropped: "nope" becomes minute15, so the list still has
    // two entries.
    EXPECT_EQ(*d.spotSortIntervals, (QList<KlineInterval>{KlineInterval::hour1, KlineInterval::minute15}));
    // No spot choice was stored here, so this is the default.
    EXPECT_EQ(*d.spotSelectedInterval, KlineInterval::minute15);
    EXPECT_EQ(*d.futuresSelectedInterval, KlineInterval::month1);

    // The choice is stored as its text, hour4 as "4h", the same kind of text that load() reads.
    klineDataParamsProvider()->updateSpotSelectedInterval(KlineInterval::hour4);
    EXPECT_EQ(prefs().getString("spotSelectedInterval"), "4h");
    EXPECT_EQ(prefs().getString("futuresSelectedInterval"), "1M") << "the futures choice is its own";
    EXPECT_EQ(*klineDataParamsProvider()->value()->futuresSelectedInterval, KlineInterval::month1);
}

TEST_F(KlineSettingsStoreTest, UpdatesShowAtOnceAndWriteOnlyTheirKey)
{
    load();
    KlineParamsState* state = klineParamsProvider();
    // The spy is attached after load(), so it counts only the signal of the update itself.
    QSignalSpy spy(state, &KlineParamsState::changed);
    state->updateChartHeight(610);
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(state->chartHeight(), 610);
    EXPECT_EQ(prefs().getDouble("chartHeight"), 610);
    // The missing key shows that an update writes its own field and not the whole record.
    EXPECT_FALSE(prefs().containsKey("lastPriceDisplay"));
    state->updateCrossFloatingLayer(1);
    // The preference key starts with a capital C, unlike the property. Changing its case would
    // leave stored choices unread.
    EXPECT_EQ(prefs().getInt("CrossFloatingLayer"), 1);
}

TEST_F(KlineSettingsStoreTest, OneUnreadableRecordFallsBackAloneAndIsRewritten)
{
    // The records differ in what is odd about them: a text where a number belongs, an object where
    // a list belongs, a null field, whole numbers for reals, and text that is not JSON.
    prefs().setString("boll", R"({"period":30,"bandwidth":"wide","upColor":1,"mbColor":2,"dnColor":3})");
    prefs().setString("ma", R"({"not":"a list"})");
    prefs().setString("macd", R"({"shortPeriod":null,"longPeriod":30,"avgPeriod":5,"difColor":1,"deaColor":2})");
    prefs().setString("sar", R"({"startValue":1,"maxValue":1,"sarColor":4294952019})"); // whole numbers are reals too
    prefs().setString("kdj", "not json");
    prefs().setInt("chartHeight", 400);                                                // a whole number
    prefs().setString("lastPriceDisplay", "yes");                                      // wrong type
    load();
    const KlineIndicatorParams p = *klineIndicatorParamsProvider()->value();
    // One bad field rejects the whole record, so the valid period of 30 is lost as well and the
    // default 21 comes back.
    EXPECT_EQ(*p.boll, DefaultKlineData::getDefaultBollData());
    EXPECT_EQ(*p.ma, DefaultKlineData::getDefaultMaEmaData());
    EXPECT_EQ(*p.kdj, DefaultKlineData::getDefaultKdjData());
    // A null field is not an error: it loads as absent, and the longPeriod of 30 beside it is
    // kept.
    EXPECT_FALSE(p.macd->shortPeriod.has_value()) << "the other records still load";
    EXPECT_EQ(*p.macd->longPeriod, 30);
    EXPECT_EQ(*p.sar->startValue, 1.0);
    EXPECT_EQ(KlineIndicatorPrefs::toBollData(*prefs().getString("boll")), DefaultKlineData::getDefaultBollData())
        << "the default is written back";
    EXPECT_EQ(klineParamsProvider()->chartHeight(), 400);
    EXPECT_TRUE(klineParamsProvider()->lastPriceDisplay());
    EXPECT_TRUE(klineParamsProvider()->historyEntrustDisplay()) << "the other options keep their values";

    // The pages' per-record loaders read their own record: stored, defaulted when unreadable or absent.
    EXPECT_EQ(*test_tasks::await(KlineIndicatorPrefs::getMacd()).longPeriod, 30);
    EXPECT_EQ(test_tasks::await(KlineIndicatorPrefs::getKdj()), DefaultKlineData::getDefaultKdjData());
    EXPECT_EQ(test_tasks::await(KlineIndicatorPrefs::getMA()), DefaultKlineData::getDefaultMaEmaData());
    EXPECT_EQ(test_tasks::await(KlineIndicatorPrefs::getStochRSI()), DefaultKlineData::getDefaultStochRSIData());

    // A candle list is computed whatever the stored parameters hold.
    ChartStyle style;
    // The stored MACD record still has its null fast period when it reaches apply(), which fills
    // in 12 and leaves the stored 30 alone.
    KlineIndicatorSettingsUtils::apply(style, KlineIndicatorPrefs::read());
    EXPECT_EQ(style.secondaryStyle.macdSetting.shortPeriod, 12) << "unset fast period: 12";
    EXPECT_EQ(style.secondaryStyle.macdSetting.longPeriod, 30);
}

TEST_F(KlineSettingsStoreTest, RecordsWriteTheirKeysInOrderWithNulls)
{
    // The dump is compared as exact text, so the order of the fields and the form of the numbers
    // both count: the bandwidth must come out as 2.0, not 2.
    EXPECT_EQ(DefaultKlineData::getDefaultBollData().toJson().dump(),
              R"({"period":21,"bandwidth":2.0,"upColor":4294952019,"mbColor":4280520669,"dnColor":4287260618})");
    MacdData m = DefaultKlineData::getDefaultMacdData();
    // An unset field has to survive the round trip as unset, rather than come back as a default.
    m.shortPeriod.reset();
    EXPECT_EQ(KlineIndicatorPrefs::toMacdData(QString::fromStdString(m.toJson().dump())), m);
    // The converters themselves throw on a record they cannot read, here one with its period as
    // the text "9". Falling back to a default is the business of the loading code.
    EXPECT_THROW(KlineIndicatorPrefs::toKdjData(R"({"period":"9","kColor":1,"dColor":1,"jColor":1})"), std::exception);
    EXPECT_THROW(KlineIndicatorPrefs::toProxyDataList(R"([{"referenceValue":7,"color":1}])"), std::exception);
}

TEST_F(KlineSettingsStoreTest, MappingOntoTheChartStyles)
{
    std::vector<ProxyData> ma = DefaultKlineData::getDefaultMaEmaData();
    // Without its period, ma[1] yields no setting. Two remain, and the one at index 1 is the line
    // with period 99, so a skipped line leaves no gap.
    ma[1].referenceValue.reset();
    ChartStyle style;
    KlineIndicatorParams p;
    p.ma = ma;
    // The absent period falls back to 21, and the bandwidth of 2.5 reaches the style as 2, without
    // its fraction.
    p.boll = BollData{std::nullopt, 2.5, 1, 2, 3};
    // The record has a single colour, which feeds both the rising and the falling side of the
    // style.
    p.sar = SarData{std::nullopt, std::nullopt, 0xFF112233};
    // The 99 is left behind, the 20 becomes stochPeriod, and the absent third value falls back to
    // a kValue of 3.
    p.stochRSI = StochRSIData{99, 20, std::nullopt, 4, 1, 2};
    KlineIndicatorSettingsUtils::apply(style, p);
    ASSERT_EQ(style.mainStyle.maSettings.size(), 2u) << "a line without a period is skipped";
    EXPECT_EQ(style.mainStyle.maSettings[1].period, 99);
    EXPECT_EQ(style.mainStyle.emaSettings.size(), 3u) << "absent EMA keeps the default";
    EXPECT_EQ(style.mainStyle.bollSetting.bandwidth, 2);
    EXPECT_EQ(style.mainStyle.bollSetting.period, 21);
    EXPECT_EQ(style.mainStyle.sarSetting.risingColor, 0xFF112233u);
    EXPECT_EQ(style.mainStyle.sarSetting.fallingColor, 0xFF112233u);
    EXPECT_EQ(style.secondaryStyle.stochRsiSetting.stochPeriod, 20) << "the RSI period is not passed on";
    EXPECT_EQ(style.secondaryStyle.stochRsiSetting.kValue, 3);

    std::vector<ProxyData> off = DefaultKlineData::getDefaultMaEmaData();
    // Unchecking every line must give an empty list, whereas an absent record keeps the style's
    // defaults. The style still holds two lines from the first apply(), so this also shows that
    // the list is replaced and not added to.
    for (auto& l : off)
        l.isChecked = false;
    p.ma = off;
    KlineIndicatorSettingsUtils::apply(style, p);
    EXPECT_TRUE(style.mainStyle.maSettings.empty());
}
