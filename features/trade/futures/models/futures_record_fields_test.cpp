// What each futures record makes of one field's odd values: every reading rule of the records, with
// the fields that follow it, against the same values, so a change of a reader shows here.
#include "common/market/futures_symbol_model.h"
#include "common/market/record_readers.h"
#include "features/trade/common/models/futures_market_records.h"
#include "features/trade/common/models/futures_position_model.h"
#include "features/trade/futures/models/futures_leverage.h"

#include <QJsonDocument>
#include <array>
#include <functional>
#include <limits>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "tests/support/test_text.h"

namespace {

// The odd values, as JSON; nullptr is a missing key.
constexpr std::array<const char*, 14> kValues = {
    nullptr, "null", "true", R"("abc")", R"("12")", R"(" 12 ")", "12", "12.0", "12.5",
    "9007199254740993", "1e300", "9223372036854775808", "[1]", R"({"a":1})"};

QJsonObject withValue(const char* key, const char* value, bool inList = false)
{
    QByteArray text = "{";
    if (value || inList)
        text += QByteArray("\"") + key + "\":" + (inList ? "[" : "") + (value ? value : "") + (inList ? "]" : "");
    return QJsonDocument::fromJson(text + "}").object();
}

QString shown(qint64 v) { return QString::number(v); }
QString shown(double v) { return QString::number(v, 'g', 17); }
QString shown(bool v) { return v ? QStringLiteral("true") : QStringLiteral("false"); }
QString shown(const QString& v) { return v; }
template <class T>
QString shown(const std::optional<T>& v)
{
    return v ? shown(*v) : QStringLiteral("absent");
}
QString shown(const QStringList& v) { return QLatin1Char('[') + v.join(QLatin1Char('|')) + QLatin1Char(']'); }

struct Probe
{
    const char* key;
    std::function<QString(const QJsonObject&)> read;
    bool inList = false; // the value goes in as the list's one element
};

std::string readOf(const Probe& p, const char* value)
{
    try {
        return p.read(withValue(p.key, value, p.inList)).toStdString();
    } catch (const RecordParseError&) {
        return "throws";
    }
}

template <class R, class M>
std::function<QString(const QJsonObject&)> member(R (*fromJson)(const QJsonObject&), M R::*field)
{
    return [fromJson, field](const QJsonObject& j) { return shown(fromJson(j).*field); };
}
// A field only checked for its kind: "ok" when the record reads.
template <class R>
std::function<QString(const QJsonObject&)> checked(R (*fromJson)(const QJsonObject&))
{
    return [fromJson](const QJsonObject& j) {
        fromJson(j);
        return QStringLiteral("ok");
    };
}

struct Rule
{
    const char* name;
    std::vector<Probe> fields;
    std::array<const char*, kValues.size()> reads;
};

TEST(FuturesRecordFields, EachRuleReadsTheOddValuesAlike)
{
    using S = FuturesSymbolModel;
    using PM = FuturesPositionModel;
    using P = FuturesPosition;
    using O = FuturesOrderModel;
    using L = FuturesLeaderOrderModel;
    const Rule rules[] = {
        {"whole number sent as one or as its text",
         {{"pricePrecision", member(&S::fromMap, &S::pricePrecision)},
          {"id", member(&S::fromMap, &S::id)},
          {"leverage", member(&PM::fromMap, &PM::leverage)},
          {"createdTime", member(&O::fromMap, &O::createdTime)},
          {"createdTime", member(&O::readEachField, &O::createdTime)},
          {"orderId", member(&L::fromMap, &L::orderId)},
          {"id", member(&FuturesPositionBillModel::fromMap, &FuturesPositionBillModel::id)},
          {"nextCollectionTime", member(&FuturesFundRateModel::fromMap, &FuturesFundRateModel::nextCollectionTime)},
          {"longQuantile", member(&FuturesCoinAdlModel::fromMap, &FuturesCoinAdlModel::longQuantile)}},
         {"0", "0", "0", "0", "12", "12", "12", "12", "0", "9007199254740993", "0", "0", "0", "0"}},
        {"figure sent as a number or as its text",
         {{"contractSize", member(&S::fromMap, &S::contractSize)},
          {"triggerProfitPrice", member(&PM::fromMap, &PM::triggerProfitPrice)},
          {"profitDelegatePrice", member(&O::fromMap, &O::profitDelegatePrice)},
          {"profitDelegatePrice", member(&O::readEachField, &O::profitDelegatePrice)},
          {"fundingRate", member(&FuturesFundRateModel::fromMap, &FuturesFundRateModel::fundingRate)},
          {"openMargin", member(&L::fromMap, &L::openMargin)}},
         {"0", "0", "0", "0", "12", "12", "12", "12", "12.5", "9007199254740992", "1.0000000000000001e+300",
          "9.2233720368547758e+18", "0", "0"}},
        {"text, any other kind refused",
         {{"baseCoin", member(&S::fromMap, &S::baseCoin)},
          {"entryPrice", member(&PM::fromMap, &PM::entryPrice)},
          {"symbol", member(&O::fromMap, &O::symbol)},
          {"symbol", member(&O::readEachField, &O::symbol)},
          {"maxLeverage", member(&FuturesLeverageModel::fromMap, &FuturesLeverageModel::maxLeverage)},
          {"symbol", member(&FuturesLeverageResult::fromMap, &FuturesLeverageResult::symbol)},
          {"s", member(&FuturesPriceModel::fromMap, &FuturesPriceModel::s)},
          {"availableBalance", member(&FuturesBalanceModel::fromMap, &FuturesBalanceModel::availableBalance)},
          {"coin", member(&FuturesCouponModel::fromMap, &FuturesCouponModel::coin)},
          {"takerFee", member(&FuturesUserStepRateModel::fromMap, &FuturesUserStepRateModel::takerFee)},
          {"symbol", member(&FuturesCoinAdlModel::fromMap, &FuturesCoinAdlModel::symbol)},
          {"symbol", member(&FuturesFundRateModel::fromMap, &FuturesFundRateModel::symbol)},
          {"leaderNickname", member(&L::fromMap, &L::leaderNickname)},
          {"entryPrice", member(&FuturesPositionBillModel::fromMap, &FuturesPositionBillModel::entryPrice)}},
         {"", "", "throws", "abc", "12", " 12 ", "throws", "throws", "throws", "throws", "throws", "throws", "throws",
          "throws"}},
        {"flag, any other kind refused",
         {{"tradeSwitch", member(&S::fromMap, &S::tradeSwitch)},
          {"autoMargin", member(&PM::fromMap, &PM::autoMargin)},
          {"closePosition", member(&O::fromMap, &O::closePosition)},
          {"closePosition", member(&O::readEachField, &O::closePosition)}},
         {"false", "false", "true", "throws", "throws", "throws", "throws", "throws", "throws", "throws", "throws",
          "throws", "throws", "throws"}},
        {"number, any other kind refused",
         {{"t", member(&FuturesPriceModel::fromMap, &FuturesPriceModel::t)}},
         {"0", "0", "throws", "throws", "throws", "throws", "12", "12", "12.5", "9007199254740992",
          "1.0000000000000001e+300", "9.2233720368547758e+18", "throws", "throws"}},
        {"optional text, any other kind refused",
         {{"symbol", member(&P::fromJson, &P::symbol)},
          {"symbol", member(&LeverageBracket::fromJson, &LeverageBracket::symbol)},
          {"symbol", member(&LeverageBracketResult::fromJson, &LeverageBracketResult::symbol)},
          {"coin", member(&FuturesBalance::fromJson, &FuturesBalance::coin)}},
         {"absent", "absent", "throws", "abc", "12", " 12 ", "throws", "throws", "throws", "throws", "throws",
          "throws", "throws", "throws"}},
        {"optional flag, any other kind refused",
         {{"autoMargin", member(&P::fromJson, &P::autoMargin)}},
         {"absent", "absent", "true", "throws", "throws", "throws", "throws", "throws", "throws", "throws", "throws",
          "throws", "throws", "throws"}},
        {"optional whole number, any other kind refused",
         {{"leverage", member(&P::fromJson, &P::leverage)},
          {"bracket", member(&LeverageBracket::fromJson, &LeverageBracket::bracket)},
          {"underlyingType", member(&FuturesBalance::fromJson, &FuturesBalance::underlyingType)}},
         {"absent", "absent", "throws", "throws", "throws", "throws", "12", "12", "throws", "9007199254740993",
          "throws", "throws", "throws", "throws"}},
        {"text not kept, any other kind refused",
         {{"avatar", checked(&L::fromMap)},
          {"symbol", checked(&FuturesCouponModel::fromMap)},
          {"lackTradeVolume", checked(&FuturesUserStepRateModel::fromMap)},
          {"bonus", checked(&FuturesBalanceModel::fromMap)}},
         {"ok", "ok", "throws", "ok", "ok", "ok", "throws", "throws", "throws", "throws", "throws", "throws", "throws",
          "throws"}},
        {"flag not kept, any other kind refused",
         {{"specialType", checked(&FuturesUserStepRateModel::fromMap)},
          {"welfareAccount", checked(&FuturesCoinAdlModel::fromMap)}},
         {"ok", "ok", "ok", "throws", "throws", "throws", "throws", "throws", "throws", "throws", "throws", "throws",
          "throws", "throws"}},
        {"any scalar as its text, else empty",
         {{"fee", member(&O::fromMap, &O::fee)},
          {"fee", member(&O::readEachField, &O::fee)},
          {"positionType", member(&O::fromMap, &O::positionType)},
          {"positionType", member(&O::readEachField, &O::positionType)}},
         {"", "", "true", "abc", "12", " 12 ", "12", "12", "12.5", "9007199254740993", "1e+300",
          "9223372036854776000.0", "", ""}},
        {"optional scalar as its text",
         {{"triggerProfitPrice", member(&P::fromJson, &P::triggerProfitPrice)},
          {"triggerStopPrice", member(&P::fromJson, &P::triggerStopPrice)}},
         {"absent", "absent", "true", "abc", "12", " 12 ", "12", "12", "12.5", "9007199254740993", "1e+300",
          "9223372036854776000.0", "absent", "absent"}},
        {"list element as its text, one of none passed over",
         {{"plates", member(&S::fromMap, &S::plates), true}, {"labels", member(&S::fromMap, &S::labels), true}},
         {"[]", "[]", "[true]", "[abc]", "[12]", "[ 12 ]", "[12]", "[12]", "[12.5]", "[9007199254740993]",
          "[1e+300]", "[9223372036854776000.0]", "[]", "[]"}},
        {"list, any other kind refused",
         {{"plates", member(&S::fromMap, &S::plates)}},
         {"[]", "[]", "throws", "throws", "throws", "throws", "throws", "throws", "throws", "throws", "throws", "throws",
          "[1]", "throws"}},
    };
    for (const Rule& rule : rules)
        for (const Probe& field : rule.fields)
            for (std::size_t i = 0; i < kValues.size(); ++i)
                EXPECT_EQ(readOf(field, kValues[i]), rule.reads[i])
                    << rule.name << ": " << field.key << " = " << (kValues[i] ? kValues[i] : "(missing)");
}

// A contract id past 2^53 keeps its last digit, through the map form too (the cached contract).
TEST(FuturesRecordFields, TheContractIdKeepsEveryDigit)
{
    for (const char* json : {R"({"id":9007199254740993})", R"({"id":"9007199254740993"})"}) {
        const FuturesSymbolModel m = FuturesSymbolModel::fromMap(test_text::obj(json));
        EXPECT_EQ(m.id, 9007199254740993LL) << json;
        EXPECT_EQ(FuturesSymbolModel::fromMap(m.toMap()), m) << json;
    }
    const FuturesSymbolModel top = FuturesSymbolModel::fromMap(test_text::obj(R"({"id":"9223372036854775807"})"));
    EXPECT_EQ(top.toMap().value(QStringLiteral("id")).toInteger(), std::numeric_limits<qint64>::max());
}

TEST(FuturesRecordFields, BracketListsAreListsOfRecords)
{
    const std::array<const char*, kValues.size() + 1> reads = {
        "absent", "absent", "throws", "throws", "throws", "throws", "throws", "throws", "throws", "throws", "throws",
        "throws", "throws", "throws", "0 brackets"};
    const Probe brackets{"leverageBrackets", [](const QJsonObject& j) {
                             const auto list = LeverageBracketResult::fromJson(j).leverageBrackets;
                             const qsizetype compact = FuturesLeverageResult::fromMap(j).leverageBrackets.size();
                             if (!list)
                                 return compact == 0 ? QStringLiteral("absent") : QStringLiteral("differs");
                             return list->size() == compact ? QString::number(compact) + QStringLiteral(" brackets")
                                                            : QStringLiteral("differs");
                         }};
    for (std::size_t i = 0; i < kValues.size(); ++i)
        EXPECT_EQ(readOf(brackets, kValues[i]), reads[i]) << (kValues[i] ? kValues[i] : "(missing)");
    EXPECT_EQ(readOf(brackets, "[]"), reads.back());
    EXPECT_EQ(readOf(brackets, R"([{},{"symbol":"btc_usdt"}])"), "2 brackets");
}

} // namespace
