// Numbers from the server that no integer holds reach the decoders as doubles: each must read
// them as absent (or its lenient default), never convert them (undefined behaviour, caught by
// the sanitizer build) and never let them pass for a real value.
#include "common/market/depth_models.h"
#include "common/market/market_rows.h"
#include "common/market/spot_symbol.h"
#include "common/utils/safe_convert.h"
#include "common/utils/localized_string.h"
#include "common/models/open_screen_list_item.h"
#include "features/trade/market/seckill/seckill_activity_model.h"

#include <QJsonArray>
#include <QJsonObject>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

struct OutOfRange
{
    const char* name;
    double value;
};

const OutOfRange kOutOfRange[] = {
    {"1e300", 1e300},
    {"-1e300", -1e300},
    {"2^63", 9223372036854775808.0},
    {"NaN", std::numeric_limits<double>::quiet_NaN()},
    {"inf", std::numeric_limits<double>::infinity()},
    {"-inf", -std::numeric_limits<double>::infinity()},
};

TEST(OutsideNumberDecoders, NumbersNoIntegerHoldsReadAsAbsent)
{
    for (const auto& c : kOutOfRange) {
        SCOPED_TRACE(c.name);
        const QJsonValue x(c.value);

        EXPECT_EQ(financeErrorMsg(QJsonObject{{"code", x}, {"msg", "raw"}}), QStringLiteral("raw"));

        const OpenScreenListItem item =
            OpenScreenListItem::fromJson(QJsonObject{{"id", x}, {"priority", x}, {"timeInterval", x}, {"maxImpressions", x}});
        EXPECT_FALSE(item.id);
        EXPECT_FALSE(item.priority);
        EXPECT_FALSE(item.timeInterval);
        EXPECT_FALSE(item.maxImpressions);

        const SpotSymbol symbol = SpotSymbol::fromJson(QJsonObject{{"symbol", "btc_usdt"}, {"id", x}, {"stateTime", x}});
        EXPECT_FALSE(symbol.id);
        EXPECT_FALSE(symbol.stateTime);
        EXPECT_EQ(symbol.symbol, QStringLiteral("btc_usdt"));
        EXPECT_THROW(SpotSymbol::fromJson(QJsonObject{{"plates", QJsonArray{x}}}), RecordParseError);
        EXPECT_THROW(record::integer(QJsonObject{{"k", x}}, "k"), RecordParseError);

        EXPECT_EQ(SpotMarketPlate::fromJson(QJsonObject{{"id", x}}).id, 0);
        EXPECT_FALSE(truncatedInt64(c.value));

        // A flash-sale session is read strictly: no integer, no session.
        EXPECT_ANY_THROW(SeckillActivityModel::fromJson(QJsonObject{{"sessionNo", x}}));
        EXPECT_ANY_THROW(SeckillActivityModel::fromJson(QJsonObject{{"nowTime", x}}));
    }
}

TEST(OutsideNumberDecoders, InRangeNumbersStillRead)
{
    EXPECT_EQ(OpenScreenListItem::fromJson(QJsonObject{{"id", 42.0}, {"priority", 2.9}}).priority, 2);
    EXPECT_FALSE(OpenScreenListItem::fromJson(QJsonObject{{"id", 3e9}}).id); // beyond int
    EXPECT_EQ(OpenScreenListItem::fromJson(QJsonObject{{"id", -7.0}}).id, -7);
    EXPECT_EQ(SpotMarketPlate::fromJson(QJsonObject{{"id", "1e300"}}).id, 0);
    EXPECT_EQ(SpotMarketPlate::fromJson(QJsonObject{{"id", 12.9}}).id, 12);
    EXPECT_EQ(truncatedInt64(-2.5), -2);

    const SpotSymbol symbol = SpotSymbol::fromJson(QJsonObject{{"id", 9007199254740992.0}, {"plates", QJsonArray{1.0, -2.0}}});
    EXPECT_EQ(symbol.id, 9007199254740992LL);
    EXPECT_EQ(symbol.plates, (QList<qint64>{1, -2}));
    EXPECT_THROW(SpotSymbol::fromJson(QJsonObject{{"plates", QJsonArray{1.5}}}), RecordParseError);

    const SeckillActivityModel seckill =
        SeckillActivityModel::fromJson(QJsonObject{{"sessionId", "1700000000123"}, {"status", 2.0}, {"nowTime", 1.5e12}});
    EXPECT_EQ(seckill.sessionId, QStringLiteral("1700000000123"));
    EXPECT_EQ(seckill.status, 2);
    EXPECT_EQ(seckill.nowTime, 1500000000000LL);
    // A whole number past 2^53 sent as an integer keeps every digit.
    EXPECT_EQ(SeckillActivityModel::fromJson(QJsonObject{{"nowTime", qint64(9007199254740993LL)}}).nowTime,
              9007199254740993LL);
}

} // namespace
