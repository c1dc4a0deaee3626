/*
 * Reads the team records of the earn section, writes them back as ordered JSON where they have a
 * writer, and turns their figures into display texts. Several records are driven by one
 * json_record::Fields table for both reading and writing, with their lists of members or orders
 * handled beside it. Decimals come in through decimal, which treats a bad value as absent, or
 * requiredDecimal, which throws, and they go out as text through the j overloads. The finance_team
 * helpers at the end give absent figures a fixed text or value, so screens can call them without
 * checks.
 */
#include "features/finance/models/finance_team_model.h"

#include "common/utils/json_record.h"
#include "common/utils/safe_convert.h"
#include "features/finance/utils/localized_string.h"
#include "l10n/lt_text.h"

#include <QJsonArray>
#include <algorithm>
#include <cmath>

using R = Decimal::Rounding;

namespace FinanceTeamJson {

// Accepts a JSON number or a numeric text, so "12.5" and 12.5 both give a value. The result is
// empty for a missing key, for null, for other types and for text that does not parse; a caller
// cannot tell these cases apart. Spaces around a text are dropped first.
std::optional<Decimal> decimal(const QJsonObject& o, const char* key)
{
    const QJsonValue v = o.value(QLatin1String(key));
    if (v.isDouble()) {
        const double d = v.toDouble();
        if (!std::isfinite(d))
            return std::nullopt;
        return Decimal::fromDouble(d, 18);
    }
    if (v.isString())
        return Decimal::parse(v.toString().trimmed());
    return std::nullopt;
}

// Turns each of decimal's empty results into a FinanceFormatError that names the key. Used for
// figures a record cannot do without.
Decimal requiredDecimal(const QJsonObject& o, const char* key)
{
    if (auto d = decimal(o, key))
        return *d;
    throw FinanceFormatError(std::string("not a number: ") + key);
}

// Only a missing value takes the absent text; a stored 0 prints as "0".
QString digits(const std::optional<qint64>& v, const QString& absent)
{
    return v ? QString::number(*v) : absent;
}

QString plain(const std::optional<Decimal>& v, const QString& absent)
{
    return v ? v->toPlainString(true) : absent;
}

} // namespace FinanceTeamJson

namespace {

using namespace FinanceTeamJson;

// The template covers optional texts, numbers and flags. For Decimal the non-template overloads
// below win overload resolution and write text, so digits that a double could not hold are not
// lost.
template <class T> QJsonValue j(const std::optional<T>& v) { return valueOrNull(v); }
// A whole number stays whole (6, not 6.0), as the table writer keeps it.
OrderedJson ordered(const QJsonValue& v) { return v.isDouble() ? toOrderedJson(v.toVariant()) : toOrderedJson(v); }
// Keeps the order of the items and gives an empty array for an empty list. The item type needs a
// toJson that returns OrderedJson.
template <class T> OrderedJson records(const QList<T>& items)
{
    OrderedJson list = OrderedJson::array();
    for (const T& t : items)
        list.push_back(t.toJson());
    return list;
}
QJsonValue j(const std::optional<Decimal>& v) { return v ? QJsonValue(v->toPlainString()) : QJsonValue(QJsonValue::Null); }
QJsonValue j(const Decimal& v) { return QJsonValue(v.toPlainString()); }

/// A dividend rate: 2 decimals, halves away from zero, or "0.0" when the record has none.
QString rate(const std::optional<Decimal>& v)
{
    return (v ? v->round(2).toString() : QStringLiteral("0.0")) + u'%';
}

QString cap999Plus(const std::optional<qint64>& v)
{
    if (!v)
        return QStringLiteral("0");
    // 999 prints as "999" and 1000 as "999+".
    return *v >= 1000 ? QStringLiteral("999+") : QString::number(*v);
}

QString cap999(const std::optional<qint64>& v)
{
    if (!v)
        return QStringLiteral("0");
    // The same limit as cap999Plus but without the plus sign: both 999 and 1000 print as "999".
    return *v > 999 ? QStringLiteral("999") : QString::number(*v);
}

// An absent value counts as zero.
bool nonZero(const std::optional<Decimal>& v) { return v && !v->isZero(); }

using json_record::custom;
// The name j alone stands for a whole overload set, which custom could not resolve by deduction.
// These typed pointers pick one overload each: one for required members and one for optional ones.
QJsonValue (*const plainDecimal)(const Decimal&) = &j;
QJsonValue (*const optionalDecimal)(const std::optional<Decimal>&) = &j;

using Overview = FinanceTeamOverviewModel;
// One table serves fromJson and toJson, so a key added here is both read and written. The two
// values go through requiredDecimal, so a record without them is refused.
const json_record::Fields<Overview> overviewFields{
    json_record::integer("userCount", &Overview::userCount), json_record::integer("directUserCount", &Overview::directUserCount),
    json_record::integer("indirectUserCount", &Overview::indirectUserCount),
    json_record::integer("otherUserCount", &Overview::otherUserCount),
    json_record::integer("earnUserCount", &Overview::earnUserCount),
    json_record::integer("stakingUserCount", &Overview::stakingUserCount),
    custom("teamStakingValue", &Overview::teamStakingValue, &requiredDecimal, plainDecimal),
    json_record::integer("processOrderCount", &Overview::processOrderCount),
    custom("processOrderValue", &Overview::processOrderValue, &requiredDecimal, plainDecimal)};

using Level = FinanceTeamLevelModel;
// The staking values and the dividend rates are required and refuse the record when missing or
// malformed. The counts are different: the texts below fall back to 0 for them. reckonLevelCode is
// read by textOrNull into a plain text, which is why upgradeTips can pass it on without a
// fallback.
const json_record::Fields<Level> levelFields{
    json_record::string("nickname", &Level::nickname), json_record::string("avatar", &Level::avatar),
    json_record::integer("level", &Level::level), json_record::string("levelCode", &Level::levelCode),
    custom("nextLevelCode", &Level::nextLevelCode, FinanceJson::strict<&record::text>),
    json_record::integer("subCount", &Level::subCount), json_record::integer("subRequireCount", &Level::subRequireCount),
    custom("teamStakingValue", &Level::teamStakingValue, &requiredDecimal, plainDecimal),
    custom("teamRequireStakingValue", &Level::teamRequireStakingValue, &requiredDecimal, plainDecimal),
    custom("iconDividendRate", &Level::iconDividendRate, &requiredDecimal, plainDecimal),
    custom("iconMaxDividendRate", &Level::iconMaxDividendRate, &requiredDecimal, plainDecimal),
    json_record::integer("iconDirectMaxCount", &Level::iconDirectMaxCount),
    json_record::integer("enjoyedDay", &Level::enjoyedDay), json_record::integer("leftDay", &Level::leftDay),
    json_record::integer("reckonLevel", &Level::reckonLevel),
    custom("reckonLevelCode", &Level::reckonLevelCode, &FinanceJson::textOrNull),
    json_record::flag("showTips", &Level::showTips)};

/// The page's figures; its records are read and written beside them.
using Search = FinanceTeamSearchModel;
// The earnings use decimal and not requiredDecimal, so a page without them, or with unreadable
// ones, still loads and shows them as absent.
const json_record::Fields<Search> searchFields{
    json_record::integer("total", &Search::total), json_record::integer("size", &Search::size),
    json_record::integer("current", &Search::current), json_record::integer("directUserCount", &Search::directUserCount),
    json_record::integer("indirectUserCount", &Search::indirectUserCount),
    json_record::integer("otherUserCount", &Search::otherUserCount), json_record::integer("userCount", &Search::userCount),
    custom("stakingEarning", &Search::stakingEarning, &decimal, optionalDecimal),
    custom("stakingEarningVal", &Search::stakingEarningVal, &decimal, optionalDecimal),
    json_record::integer("pages", &Search::pages)};

using Staking = FinanceTeamStakingInfoModel;
// Holds the page's own figures; fromJson and toJson add the member list themselves.
const json_record::Fields<Staking> stakingFields{
    json_record::integer("total", &Staking::total), json_record::integer("size", &Staking::size),
    json_record::integer("current", &Staking::current),
    json_record::integer("currentStakingUserCount", &Staking::currentStakingUserCount),
    json_record::integer("historyStakingUserCount", &Staking::historyStakingUserCount),
    json_record::integer("unstakedUserCount", &Staking::unstakedUserCount), json_record::integer("pages", &Staking::pages)};

/// The member's figures; the orders are read beside them and written as their ids.
using StakingUser = FinanceTeamStakingUserInfoModel;
const json_record::Fields<StakingUser> stakingUserFields{
    json_record::string("nickname", &StakingUser::nickname), json_record::string("level", &StakingUser::level),
    json_record::integer("userId", &StakingUser::userId),
    custom("currentStakingValue", &StakingUser::currentStakingValue, &decimal, optionalDecimal),
    custom("historyStakingValue", &StakingUser::historyStakingValue, &decimal, optionalDecimal)};

} // namespace

// ---- home records ---------------------------------------------------------------------------

FinanceTeamOverviewModel FinanceTeamOverviewModel::fromJson(const QJsonObject& json)
{
    return overviewFields.read(json);
}

OrderedJson FinanceTeamOverviewModel::toJson() const
{
    return overviewFields.writeOrdered(*this, json_record::Absent::null);
}

FinanceTeamLevelModel FinanceTeamLevelModel::fromJson(const QJsonObject& json)
{
    return levelFields.read(json);
}

OrderedJson FinanceTeamLevelModel::toJson() const
{
    return levelFields.writeOrdered(*this, json_record::Absent::null);
}

// Absent counts print as 0 and absent codes as the empty text: the sentence still reads.
QString FinanceTeamLevelModel::standardsHintTitle2() const
{
    // Level 5 is the top here: below it the title names the next level's code, and from 5 on it
    // shows the two dividend rates instead. An absent level counts as 0.
    if (level.value_or(0) < 5)
        return lt("finance_team_upgrade_standards_hint_title", {nextLevelCode.value_or(QString())});
    return lt("finance_team_top_standards_hint_title2", {rate(iconDividendRate), rate(iconMaxDividendRate)});
}

QString FinanceTeamLevelModel::standardsHintContent1() const
{
    const qint64 l = level.value_or(0);
    const QString required = digits(subRequireCount);
    const QString code = levelCode.value_or(QString());
    // Three stages: up to level 0 the text takes just the required count, levels 1 to 4 add the
    // current level's code, and from level 5 another text takes the same two values.
    if (l <= 0)
        return lt("finance_team_zero_standards_hint_content1", {required});
    if (l < 5)
        return lt("finance_team_medium_standards_hint_content1", {required, code});
    return lt("finance_team_top_standards_hint_content1", {required, code});
}

QString FinanceTeamLevelModel::standardsHintContent2() const
{
    // From level 5 the second condition is about the direct member limit; below that it is the
    // team staking value to reach, scaled as USDT.
    if (level.value_or(0) >= 5)
        return lt("finance_team_top_standards_hint_content2", {digits(iconDirectMaxCount), levelCode.value_or(QString())});
    return lt("finance_team_zero_standards_hint_content2",
               {LocalizedString::scaleFormat(teamRequireStakingValue.toPlainString(), QStringLiteral("usdt"))});
}

QString FinanceTeamLevelModel::upgradeTips() const
{
    return lt("finance_team_upgrade_standards_tips1",
               {digits(enjoyedDay), levelCode.value_or(QString()), digits(leftDay), reckonLevelCode});
}

QString FinanceTeamLevelModel::teamMemberTips() const
{
    const qint64 l = level.value_or(0);
    const qint64 s = subCount.value_or(0);
    const qint64 r = subRequireCount.value_or(0);
    const QString code = levelCode.value_or(QString());
    // At level 0 with 3 of 5 members, the text gets 3 and the missing 2; with 5 or more it gets
    // the count alone. The difference is formed only while s < r, so it stays positive.
    if (l == 0)
        return s < r ? lt("finance_team_tips_levelup1_item2", {QString::number(s), QString::number(r - s)})
                     : lt("finance_team_tips_levelup1_item1", {QString::number(s)});
    // The other levels below 5 work the same way with the level's code added. From level 5 on no
    // missing count is shown, even when subCount is under the requirement.
    if (l < 5 && s < r)
        return lt("finance_team_tips_levelup2_item2", {QString::number(s), code, QString::number(r - s)});
    return lt("finance_team_tips_levelup2_item1", {QString::number(s), code});
}

namespace {
using Y = FinanceTeamYesterdayStatisticModel;
// Ties a JSON key to the member it fills, so that reading and writing can loop over one table
// instead of naming each field twice.
struct YesterdayKey
{
    const char* key;
    std::optional<Decimal> Y::*field;
};
// The entries' order is the order in which toJson inserts the keys. Counts are held as Decimal
// like the rates and values, because the member pointer allows a single type. The key texts are
// matched exactly as spelled.
const YesterdayKey kYesterdayKeys[] = {
    {"userCount", &Y::userCount},
    {"userChangeRate", &Y::userChangeRate},
    {"earnUserCount", &Y::earnUserCount},
    {"earnUserChangeRate", &Y::earnUserChangeRate},
    {"stakingUserCount", &Y::stakingUserCount},
    {"stakingUserChangeRate", &Y::stakingUserChangeRate},
    {"stakingOrderCount", &Y::stakingOrderCount},
    {"stakingOrderChangeRete", &Y::stakingOrderChangeRete},
    {"stakingValue", &Y::stakingValue},
    {"stakingValueChangeRate", &Y::stakingValueChangeRate},
    {"reinvestValue", &Y::reinvestValue},
    {"reinvestValueChangeRate", &Y::reinvestValueChangeRate},
    {"reinvestOrderCount", &Y::reinvestOrderCount},
    {"expiredOrderCount", &Y::expiredOrderCount},
    {"expiredOrderValue", &Y::expiredOrderValue},
    {"autoMakeOrderCount", &Y::autoMakeOrderCount},
    {"directEarning", &Y::directEarning},
    {"directEarningVal", &Y::directEarningVal},
    {"indirectEarning", &Y::indirectEarning},
    {"indirectEarningVal", &Y::indirectEarningVal},
};
} // namespace

FinanceTeamYesterdayStatisticModel FinanceTeamYesterdayStatisticModel::fromJson(const QJsonObject& json)
{
    Y m;
    for (const YesterdayKey& k : kYesterdayKeys) {
        const QJsonValue v = json.value(QLatin1String(k.key));
        // A missing or null figure is skipped and stays empty, so requiredDecimal below sees
        // present values and throws only for a malformed one. Reading with decimal would hide that
        // difference.
        if (v.isNull() || v.isUndefined())
            continue;
        // The member pointer of the entry is applied to m; k.field binds first, so no parentheses
        // are needed.
        m.*k.field = requiredDecimal(json, k.key);
    }
    return m;
}

OrderedJson FinanceTeamYesterdayStatisticModel::toJson() const
{
    OrderedJson o = OrderedJson::object();
    // Each key is written even when its figure is absent, then as null. Present figures go out as
    // text, so a userCount of 6 becomes "6" and not the number 6; requiredDecimal reads that form
    // back.
    for (const YesterdayKey& k : kYesterdayKeys)
        o[k.key] = ordered(j(this->*k.field));
    return o;
}

// ---- member search --------------------------------------------------------------------------

FinanceTeamSearchMemberModel FinanceTeamSearchMemberModel::fromJson(const QJsonObject& json)
{
    using M = FinanceTeamSearchMemberModel;
    // Built once, on the first call, and shared by later ones. The decimals are given a reader and
    // no writer, since toJson lists its keys by hand; a new key has to be added in both places to
    // be written back.
    static const json_record::Fields<M> fields{
        json_record::string("avatar", &M::avatar), json_record::string("nickname", &M::nickname),
        json_record::integer("uid", &M::uid), json_record::integer("userId", &M::userId),
        json_record::integer("levelInt", &M::levelInt), json_record::string("level", &M::level),
        custom("stakingEarning", &M::stakingEarning, &decimal), custom("stakingEarningVal", &M::stakingEarningVal, &decimal),
        json_record::integer("teamUserCount", &M::teamUserCount), custom("stakingAmount", &M::stakingAmount, &decimal),
        custom("teamStakingAmount", &M::teamStakingAmount, &decimal), json_record::string("registerTime", &M::registerTime),
        json_record::string("earnOpenTime", &M::earnOpenTime), custom("stakingValue", &M::stakingValue, &decimal)};
    return fields.read(json);
}

OrderedJson FinanceTeamSearchMemberModel::toJson() const
{
    // Every key but stakingValue.
    OrderedJson o = OrderedJson::object();
    // In this and the following lines j picks the JSON form: decimals become text, an absent value
    // becomes null. ordered then keeps whole numbers whole on the way to OrderedJson.
    o["avatar"] = ordered(j(avatar));
    o["nickname"] = ordered(j(nickname));
    o["uid"] = ordered(j(uid));
    o["userId"] = ordered(j(userId));
    o["levelInt"] = ordered(j(levelInt));
    o["level"] = ordered(j(level));
    o["stakingEarning"] = ordered(j(stakingEarning));
    o["stakingEarningVal"] = ordered(j(stakingEarningVal));
    o["teamUserCount"] = ordered(j(teamUserCount));
    o["stakingAmount"] = ordered(j(stakingAmount));
    o["teamStakingAmount"] = ordered(j(teamStakingAmount));
    o["registerTime"] = ordered(j(registerTime));
    o["earnOpenTime"] = ordered(j(earnOpenTime));
    return o;
}

FinanceTeamSearchModel FinanceTeamSearchModel::fromJson(const QJsonObject& json)
{
    FinanceTeamSearchModel m = searchFields.read(json);
    m.records = json_record::records<FinanceTeamSearchMemberModel>(json, "records");
    // A page without a list becomes a page with an empty one, so after parsing, records is set and
    // toJson writes the key. FinanceTeamStakingInfoModel differs: there the list stays absent and
    // the key is left out.
    if (!m.records)
        m.records = QList<FinanceTeamSearchMemberModel>();
    return m;
}

OrderedJson FinanceTeamSearchModel::toJson() const
{
    OrderedJson o = OrderedJson::object();
    // The :: is needed because inside the class the plain name means the member list and not the
    // helper that converts it.
    if (records)
        o["records"] = ::records(*records);
    // records is inserted first and the figures are merged in after it, so the list leads the
    // written object.
    o.update(searchFields.writeOrdered(*this, json_record::Absent::null));
    return o;
}

QString FinanceTeamSearchModel::formatDirectUserCount() const { return cap999Plus(directUserCount); }
QString FinanceTeamSearchModel::formatIndirectUserCount() const { return cap999Plus(indirectUserCount); }
QString FinanceTeamSearchModel::formatOtherUserCount() const { return cap999Plus(otherUserCount); }

FinanceTeamStakingInfoModel FinanceTeamStakingInfoModel::fromJson(const QJsonObject& json)
{
    FinanceTeamStakingInfoModel m = stakingFields.read(json);
    m.records = json_record::records<FinanceTeamSearchMemberModel>(json, "records");
    return m;
}

OrderedJson FinanceTeamStakingInfoModel::toJson() const
{
    OrderedJson o = OrderedJson::object();
    if (records)
        o["records"] = ::records(*records);
    o.update(stakingFields.writeOrdered(*this, json_record::Absent::null));
    return o;
}

// The three staking counts use cap999, so a larger count shows "999" without a plus, unlike the
// counts of the search page.
QString FinanceTeamStakingInfoModel::formatCurrentStakingUserCount() const { return cap999(currentStakingUserCount); }
QString FinanceTeamStakingInfoModel::formatHistoryStakingUserCount() const { return cap999(historyStakingUserCount); }
QString FinanceTeamStakingInfoModel::formatUnstakedUserCount() const { return cap999(unstakedUserCount); }

// ---- orders ---------------------------------------------------------------------------------

FinanceTeamStakingContentModel FinanceTeamStakingContentModel::fromJson(const QJsonObject& json)
{
    using M = FinanceTeamStakingContentModel;
    // Used for reading only, so the decimals need no writer. They go through decimal: a missing or
    // unreadable figure leaves the order in the list, with that field absent.
    static const json_record::Fields<M> fields{
        json_record::string("nickname", &M::nickname), json_record::string("userLevel", &M::userLevel),
        json_record::string("coin", &M::coin), json_record::string("baseCoin", &M::baseCoin),
        json_record::string("userId", &M::userId), json_record::string("uid", &M::uid), json_record::string("id", &M::id),
        custom("stakingValue", &M::stakingValue, &decimal), custom("dailyRate", &M::dailyRate, &decimal),
        custom("floatingRate", &M::floatingRate, &decimal), json_record::string("settleTime", &M::settleTime),
        custom("coinAmount", &M::coinAmount, &decimal), custom("coinPrice", &M::coinPrice, &decimal),
        custom("qvAmount", &M::qvAmount, &decimal), custom("qvPrice", &M::qvPrice, &decimal),
        json_record::integer("stakeDays", &M::stakeDays), json_record::flag("isAutoMake", &M::isAutoMake),
        json_record::string("createTime", &M::createTime), json_record::integer("parentId", &M::parentId),
        json_record::integer("childId", &M::childId), custom("buySellFee", &M::buySellFee, &decimal),
        custom("sellCoinAmount", &M::sellCoinAmount, &decimal), json_record::integer("levelInt", &M::levelInt),
        json_record::string("settlementTime", &M::settlementTime), custom("buyQvAmount", &M::buyQvAmount, &decimal)};
    M m = fields.read(json);
    // The member keeps its default when the record has no status text. The status is handled
    // outside the table because its text must first be mapped to the enum.
    if (auto s = record::textIf(json, "status"))
        m.status = FinanceOrderStatusEx::fromKey(*s);
    // The flag is taken over only when a buyQvAmount was read; without that amount it keeps its
    // default, whatever the record says.
    if (m.buyQvAmount)
        m.isShowBuySellFee = record::boolIf(json, "isShowBuySellFee");
    return m;
}

QString FinanceTeamStakingContentModel::coinFormat() const
{
    // A stake with a coin part is named by both coins, such as "USDT+RAVU"; with a zero or absent
    // coin amount only the base coin is named.
    if (nonZero(coinAmount))
        return coin.value_or(QString()) + u'+' + baseCoin.value_or(QString());
    return baseCoin.value_or(QString());
}

QString FinanceTeamStakingContentModel::dailyRateFormat() const
{
    // The rates are added before rounding, so small parts are not lost: 0.004 and 0.004 make 0.008
    // and round to 0.01, while rounding each first would give 0. An absent rate adds nothing.
    return (floatingRate.value_or(Decimal()) + dailyRate.value_or(Decimal())).round(2).toString();
}

bool FinanceTeamStakingContentModel::isShowCoinPrice() const
{
    // No price line for these two coins. An absent coin equals neither and goes on to the next
    // test.
    if (coin == QStringLiteral("USDT") || coin == QStringLiteral("RAVU"))
        return false;
    // The price is hidden only when price and amount are both present and both zero; if either is
    // absent, or just one is zero, it is shown.
    if (coinPrice && coinAmount && coinPrice->isZero() && coinAmount->isZero())
        return false;
    return true;
}

QString FinanceTeamStakingContentModel::pledgeAmount() const
{
    // The RAVU part is always there, as "0.00 RAVU" when the amount is absent. baseCoin is the
    // coin passed to the scaling, while the label is fixed.
    const QString base = finance_team::amount(qvAmount, baseCoin.value_or(QString()), QStringLiteral("0.00"))
                         + QStringLiteral(" RAVU");
    // Without a coin amount the RAVU part stands alone; otherwise the coin part goes in front, in
    // the form "10 USDT + 5 RAVU".
    if (!nonZero(coinAmount))
        return base;
    return finance_team::amount(coinAmount, coin.value_or(QString()), QStringLiteral("0.00")) + u' '
           + coin.value_or(QString()) + QStringLiteral(" + ") + base;
}

FinanceTeamStakingUserInfoModel FinanceTeamStakingUserInfoModel::fromJson(const QJsonObject& json)
{
    FinanceTeamStakingUserInfoModel m = stakingUserFields.read(json);
    // Both lists use the same order reader. A list that is left absent here is omitted by toJson,
    // not written as an empty array.
    m.currentOrders = json_record::records<FinanceTeamStakingContentModel>(json, "currentOrders");
    m.historyOrders = json_record::records<FinanceTeamStakingContentModel>(json, "historyOrders");
    return m;
}

OrderedJson FinanceTeamStakingUserInfoModel::toJson() const
{
    // The orders have no writer of their own: each goes out as its id, each list after its value.
    const auto ids = [](const QList<FinanceTeamStakingContentModel>& orders) {
        OrderedJson a = OrderedJson::array();
        for (const auto& order : orders)
            a.push_back(OrderedJson{{"id", ordered(j(order.id))}});
        return a;
    };
    // The figures are written to a separate object first and then copied key by key, because each
    // order list has to stand right after its own staking value. Absent::null puts absent figures
    // in as null, so the at() calls below find their keys.
    const OrderedJson figures = stakingUserFields.writeOrdered(*this, json_record::Absent::null);
    OrderedJson o = OrderedJson::object();
    for (const char* key : {"nickname", "level", "userId", "currentStakingValue"})
        o[key] = figures.at(key);
    if (currentOrders)
        o["currentOrders"] = ids(*currentOrders);
    o["historyStakingValue"] = figures.at("historyStakingValue");
    if (historyOrders)
        o["historyOrders"] = ids(*historyOrders);
    return o;
}

// ---- display helpers ------------------------------------------------------------------------

namespace finance_team {

QString share(const std::optional<qint64>& count, const std::optional<qint64>& total)
{
    const qint64 u = total.value_or(0);
    // An absent or zero total gives "0%" and keeps the division below from running with zero.
    if (u == 0)
        return QStringLiteral("0%");
    // 1 of 3 gives 33.333... and ends as 33.33 percent. An absent count is taken as 0.
    const double p = double(count.value_or(0)) * 100.0 / double(u);
    // Halves upward on the decimal text of the quotient, not its binary neighbour.
    return Decimal::fromDouble(p, 12).round(2).toString() + u'%';
}

// The position in the list is the level, 0 to 5, so the order must not change.
const QStringList financeVipLevelRes{
    QStringLiteral("assets/images/finance/level/ic_finance_level0.svg"), QStringLiteral("assets/images/finance/level/ic_finance_level1.svg"),
    QStringLiteral("assets/images/finance/level/ic_finance_level2.svg"), QStringLiteral("assets/images/finance/level/ic_finance_level3.svg"),
    QStringLiteral("assets/images/finance/level/ic_finance_level4.svg"), QStringLiteral("assets/images/finance/level/ic_finance_level5.svg"),
};

QString levelIcon(qint64 level)
{
    // A level outside the list falls back to the first icon: -1 and 6 both give the one for level
    // 0.
    return financeVipLevelRes.at(level < 0 || level >= financeVipLevelRes.size() ? 0 : level);
}

Quota quota(const std::optional<Decimal>& staked, const std::optional<Decimal>& required,
            const std::optional<qint64>& level)
{
    const QString stakedText = amount(staked, QStringLiteral("usdt"), QStringLiteral("0.00"));
    // From level 5 on there is no next target, so the bar is full and the label drops the
    // requirement.
    if (level.value_or(0) >= 5)
        return {1.0, stakedText + QStringLiteral(" USDT")};
    Quota q;
    q.label = stakedText + u'/' + amount(required, QStringLiteral("usdt"), QStringLiteral("0"))
              + QStringLiteral(" USDT");
    // The division below cuts to six places instead of rounding, so the bar does not reach 1.0
    // before the goal is met: 9999.9999 of 10000 gives 0.999999. A stake of 2500 of 10000 gives
    // 0.25, and anything above the requirement is clamped to 1.0.
    const Decimal s = staked.value_or(Decimal());
    // An absent requirement counts as 1 for the bar while the label shows it as "0". Only a
    // requirement given as zero takes the branch below, which avoids dividing by it.
    const Decimal r = required.value_or(Decimal(1));
    // Nothing required: the bar is full once anything is staked.
    if (r.isZero())
        q.fraction = s.isPositive() ? 1.0 : 0.0;
    else
        q.fraction = std::clamp(s.divide(r, 6, R::Down).toPlainString().toDouble(), 0.0, 1.0);
    return q;
}

QString quantity(const std::optional<Decimal>& v)
{
    // Rounded to a whole number, without decimals; an absent value prints as "0".
    return v ? v->round(0).toPlainString() : QStringLiteral("0");
}

QString amount(const std::optional<Decimal>& v, const QString& coin, const QString& absent)
{
    // The absent text is returned as given and not scaled, so the caller chooses its decimals, as
    // quota does with "0.00" for the stake and "0" for the requirement.
    return v ? LocalizedString::scaleFormat(v->toPlainString(), coin) : absent;
}

} // namespace finance_team
