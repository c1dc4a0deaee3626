/*
 * Turns the back end's JSON into the feature's records and those records into the texts the pages
 * show. The readers accept several key names for one figure and mostly replace missing or
 * unreadable values with defaults, so the order of the key names is part of the behaviour.
 * Optional fields stay unset where later code must tell "not sent" from 0, as when a period's rate
 * falls back to its symbol's. Closed history rows are built from positions that have already been
 * read, so they inherit the fallbacks applied there. Amounts are rounded to the cent in one
 * helper, while signs come from the unrounded value.
 */
#include "features/event_contract/models/event_contract_models.h"

#include "platform/decimal/decimal.h"

#include "features/event_contract/models/event_contract_json.h"
#include "features/event_contract/utils/event_contract_format.h"
#include "l10n/lt.h"

#include <QDateTime>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

using namespace ec_json;

namespace {

// The order given is the order of preference, since first() stops at the first key with a value.
QStringList keys(std::initializer_list<const char*> names)
{
    QStringList out;
    for (const char* n : names)
        out << QString::fromLatin1(n);
    return out;
}

} // namespace

// ---- entry config -----------------------------------------------------------------------------------

EventContractEntryConfig EventContractEntryConfig::fromJson(const QJsonObject& json)
{
    EventContractEntryConfig c;
    // Only a JSON true switches these on; the text "true" or the number 1 leaves them off.
    c.enabled = strictBool(json.value(QLatin1String("enabled")));
    c.contractTopEnabled = strictBool(json.value(QLatin1String("contractTopEnabled")));
    c.iconUrl = textOf(json, "iconUrl");
    c.title = textOf(json, "title");
    c.description = textOf(json, "description");
    c.jumpUrl = textOf(json, "jumpUrl");
    c.sortOrder = integerText(json.value(QLatin1String("sortOrder")));
    return c;
}

EventContractEntryConfig EventContractEntryConfig::fallback()
{
    // Needs no JSON: both switches are on and the title is fixed text, not a translated one. The
    // fields not set here keep their defaults.
    EventContractEntryConfig c;
    c.enabled = true;
    c.contractTopEnabled = true;
    c.title = QStringLiteral("事件合约");
    return c;
}

// ---- symbols and periods ----------------------------------------------------------------------------

EventContractSymbolPeriod EventContractSymbolPeriod::fromJson(const QJsonObject& json)
{
    EventContractSymbolPeriod p;
    p.period = integerText(json.value(QLatin1String("period"))).value_or(0);
    p.durationSeconds = integerText(json.value(QLatin1String("durationSeconds"))).value_or(0);
    p.sortOrder = integerText(json.value(QLatin1String("sortOrder")));
    // Rates and stake limits stay optional here, so that eventContractSnapshotFromSymbolConfig can
    // tell a rate that was not sent from a rate of 0.
    p.higherPayRate = number(json.value(QLatin1String("higherPayRate")));
    p.lowerPayRate = number(json.value(QLatin1String("lowerPayRate")));
    p.minStakeAmount = number(json.value(QLatin1String("minStakeAmount")));
    p.maxStakeAmount = number(json.value(QLatin1String("maxStakeAmount")));
    p.label = textOf(json, "label");
    p.maxHoldingOrders = integerText(json.value(QLatin1String("maxHoldingOrders"))).value_or(0);
    return p;
}

EventContractSymbolListItem EventContractSymbolListItem::fromJson(const QJsonObject& json)
{
    EventContractSymbolListItem item;
    item.id = integerText(json.value(QLatin1String("id"))).value_or(0);
    item.symbol = textOr(json, "symbol");
    item.displaySymbol = textOr(json, "displaySymbol");
    item.icon = textOf(json, "icon");
    item.higherPayRate = number(json.value(QLatin1String("higherPayRate"))).value_or(0);
    item.lowerPayRate = number(json.value(QLatin1String("lowerPayRate"))).value_or(0);
    const QJsonValue periods = json.value(QLatin1String("periods"));
    if (periods.isArray()) {
        item.periods = recordsIn<EventContractSymbolPeriod>(periods);
    } else if (!periods.isNull() && !periods.isUndefined()) {
        // Missing or null periods simply mean none, but any other value that is no list stops the
        // read. This is the one place in these readers that throws, so callers of fromJson must be
        // ready for it.
        throw EventContractReadError("periods is not a list");
    }
    const auto precision = integerText(json.value(QLatin1String("pricePrecision")));
    // Clamped while still 64 bits wide, so a huge value cannot wrap when narrowed to int: -3 gives
    // 0 and 40 gives 18. A missing or unreadable precision gives 4.
    item.pricePrecision = precision ? int(std::clamp<qint64>(*precision, 0, 18)) : 4;
    return item;
}

QString EventContractSymbolListItem::apiSymbol() const
{
    const QString upper = symbol.trimmed().toUpper();
    // Splits a joined ticker: BTCUSDT becomes btc_usdt. The length check keeps a bare USDT from
    // turning into an empty base before the underscore.
    if (!upper.contains(QLatin1Char('_')) && upper.endsWith(QLatin1String("USDT")) && upper.size() > 4)
        return upper.left(upper.size() - 4).toLower() + QStringLiteral("_usdt");
    return eventContractCollapseUnderscores(upper.toLower().replace(QLatin1Char('-'), QLatin1Char('_')));
}

namespace {

// Gold and oil carry an alias under their ticker: their tickers alone mean little to most users.
enum class PickerAlias { none, gold, oil };

PickerAlias pickerAliasOf(const EventContractSymbolListItem& item)
{
    // Two forms are compared, the API symbol and the ticker without underscores, so XAUTUSDT and
    // xaut_usdt both give gold. The display name plays no part, which keeps the alias when that
    // name is blank.
    const QString api = item.apiSymbol();
    const QString compact = item.symbol.trimmed().toUpper().remove(QLatin1Char('_'));
    if (api == QLatin1String("xaut_usdt") || compact == QLatin1String("XAUTUSDT"))
        return PickerAlias::gold;
    if (api == QLatin1String("cl_usdt") || compact == QLatin1String("CLUSDT"))
        return PickerAlias::oil;
    return PickerAlias::none;
}

int wholePercent(double rate)
{
    // Tested first because rounding a NaN or an infinity to an integer has no defined result.
    // Rates are fractions: 0.86 gives 86, and 1.2 gives 120, which is cut to 100.
    if (!std::isfinite(rate))
        return 0;
    return std::clamp(int(std::lround(rate * 100)), 0, 100);
}

} // namespace

bool EventContractSymbolListItem::showHeaderSubtitle() const
{
    return pickerAliasOf(*this) != PickerAlias::none;
}

std::optional<QString> EventContractSymbolListItem::hardcodedPickerAlias(const Lt& lt) const
{
    switch (pickerAliasOf(*this)) {
    case PickerAlias::gold: return lt.event_contract_symbol_alias_gold();
    case PickerAlias::oil: return lt.event_contract_symbol_alias_oil();
    case PickerAlias::none: break;
    }
    return std::nullopt;
}

std::optional<QString> EventContractSymbolListItem::headerSubtitle(const Lt& lt) const
{
    return showHeaderSubtitle() ? hardcodedPickerAlias(lt) : std::nullopt;
}

QString EventContractSymbolListItem::pickerListTitle(const Lt& lt) const
{
    // A display name of spaces alone counts as missing, so cl_usdt with a blank name reads
    // cl_usdt(Oil) where the alias is "Oil".
    const QString base = (displaySymbol.trimmed().isEmpty() ? symbol : displaySymbol).trimmed();
    const auto alias = hardcodedPickerAlias(lt);
    return alias ? base + QLatin1Char('(') + *alias + QLatin1Char(')') : base;
}

int EventContractSymbolListItem::higherPayPercent() const
{
    return wholePercent(higherPayRate);
}

int EventContractSymbolListItem::lowerPayPercent() const
{
    return wholePercent(lowerPayRate);
}

QList<EventContractSymbolPeriod> eventContractSortedPeriods(const EventContractSymbolListItem& item)
{
    QList<EventContractSymbolPeriod> out = item.periods;
    // Works on a copy, so the item keeps the back end's order. A period without a sort order is
    // placed by its period number, so one with sort order 2 comes before an unsorted period 5. The
    // stable sort leaves equal keys in the order received.
    std::stable_sort(out.begin(), out.end(), [](const EventContractSymbolPeriod& a, const EventContractSymbolPeriod& b) {
        return a.sortOrder.value_or(a.period) < b.sortOrder.value_or(b.period);
    });
    return out;
}

EventContractSnapshot eventContractSnapshotFromSymbolConfig(const EventContractSymbolListItem& item,
                                                            const EventContractSymbolPeriod& period)
{
    EventContractSnapshot s;
    // The symbol's rate steps in only when the period sent none; a period rate of 0 is kept as 0.
    s.higherPayRate = period.higherPayRate.value_or(item.higherPayRate);
    s.lowerPayRate = period.lowerPayRate.value_or(item.lowerPayRate);
    s.maxHoldingOrders = period.maxHoldingOrders;
    EventContractRuleSymbolRow row;
    row.displaySymbol = item.displaySymbol.trimmed().isEmpty() ? item.symbol : item.displaySymbol;
    // Stake limits have no value at symbol level to fall back on, so a missing one becomes 0.
    row.minStakeAmount = period.minStakeAmount.value_or(0);
    row.maxStakeAmount = period.maxStakeAmount.value_or(0);
    s.ruleRows << row;
    return s;
}

// ---- index history ----------------------------------------------------------------------------------

EventContractIndexHistoryPageData parseIndexHistoryData(const QJsonObject& json)
{
    const QJsonObject src = dataOrSelf(json);
    EventContractIndexHistoryPageData page;
    const QJsonValue list = first(src, keys({"list", "records", "items"}));
    // Without a list the page is returned with its defaults, and the totals and page numbers in
    // the answer are not read.
    if (!list.isArray())
        return page;
    // The second key is used when the first is missing and also when it cannot be read as a whole
    // number. With neither readable the total is 0, which the check at the end replaces.
    page.total = integerText(src.value(QLatin1String("totalCount")))
                     .value_or(integerText(src.value(QLatin1String("total"))).value_or(0));
    page.page = integerText(src.value(QLatin1String("page")))
                    .value_or(integerText(src.value(QLatin1String("currentPage"))).value_or(1));
    page.pageSize = integerText(src.value(QLatin1String("ps")))
                        .value_or(integerText(src.value(QLatin1String("pageSize"))).value_or(0));
    for (const QJsonValue& v : list.toArray()) {
        if (!v.isObject())
            continue;
        const QJsonObject o = v.toObject();
        EventContractIndexHistoryItem item;
        // Tries each key until one reads as a whole number, so an unreadable "timestamp" still
        // lets "time" count.
        for (const char* k : {"timestamp", "time", "timeMillis"}) {
            if (const auto t = integerText(o.value(QLatin1String(k)))) {
                item.timeMillis = *t;
                break;
            }
        }
        // Here the first key that has a value decides, even if it is unreadable: the price is then
        // 0 and the later keys are not tried.
        for (const char* k : {"price", "indexPrice", "markPrice"}) {
            const QJsonValue p = o.value(QLatin1String(k));
            if (p.isNull() || p.isUndefined())
                continue;
            item.price = number(p).value_or(0);
            break;
        }
        // An entry without a usable time is dropped, while one with a price of 0 stays.
        if (item.timeMillis >= 1)
            page.items << item;
    }
    // Falls back to the number of entries kept, so three entries of which one has no time give a
    // total of 2. This covers the current page only.
    if (page.total < 1)
        page.total = page.items.size();
    return page;
}

// ---- positions ----------------------------------------------------------------------------------------

EventContractPosition EventContractPosition::fromJson(const QJsonObject& json)
{
    EventContractPosition p;
    p.id = textOr(json, "id");
    p.bizId = textOf(json, "bizId");
    p.uid = integerText(json.value(QLatin1String("uid")));
    p.accountId = integerText(json.value(QLatin1String("accountId")));
    p.tenantId = textOf(json, "tenantId");
    p.clientOrderId = textOf(json, "clientOrderId");
    p.messageKey = textOf(json, "messageKey");
    p.messageType = integerText(json.value(QLatin1String("messageType")));
    p.symbolId = textOf(json, "symbolId");
    // first() settles on the first key that is not null, so an empty "symbol" is kept and
    // "displaySymbol" is not consulted. The other fields read through first() follow the same
    // rule: a value that is present but unreadable gives the default and not the next key's value.
    p.symbol = text(first(json, keys({"symbol", "displaySymbol"}))).value_or(QString());

    const QJsonValue dir = json.value(QLatin1String("direction"));
    const QString d = text(dir).value_or(QString());
    const QString u = d.toUpper();
    // Any one of these signs is enough: the words HIGHER or UP in any letter case, the JSON number
    // 1, a "bullish" of true, or a "side" of up. With none of them the position counts as lower.
    p.isHigher = u == QLatin1String("HIGHER") || u == QLatin1String("UP") || (dir.isDouble() && dir.toDouble() == 1) ||
                 strictBool(json.value(QLatin1String("bullish"))) ||
                 textOr(json, "side").toLower() == QLatin1String("up");
    // The text received is kept as it came, letter case included; a word is derived from isHigher
    // only when there is none.
    p.direction = !d.isEmpty() ? d : (p.isHigher ? QStringLiteral("HIGHER") : QStringLiteral("LOWER"));

    p.durationSeconds = integerText(json.value(QLatin1String("durationSeconds"))).value_or(0);
    p.strikePrice = number(first(json, keys({"strikePrice", "openPrice", "open"}))).value_or(0);
    p.stakeAmount = number(first(json, keys({"stakeAmount", "quantity", "amount"}))).value_or(0);
    p.stakeCurrency = textOf(json, "stakeCurrency");
    p.payoutRate = number(first(json, keys({"payoutRate", "payRate"}))).value_or(0);
    p.expectedReturnAmount = number(first(json, keys({"expectedReturnAmount", "bonus", "expectedBonus"}))).value_or(0);
    p.openTime = integerText(first(json, keys({"openTime", "openTimeMillis"}))).value_or(0);
    const QJsonValue created = first(json, keys({"createdTime", "createdAt"}));
    // The times lean on each other, so openTime has to be read before createdTime and createdTime
    // before updatedTime. With only an openTime of 1000, all three are 1000. A created time that
    // is present but unreadable gives 0, not the open time.
    p.createdTime = created.isNull() ? p.openTime : integerText(created).value_or(0);
    const QJsonValue updated = first(json, keys({"updatedTime", "updatedAt"}));
    p.updatedTime = updated.isNull() ? p.createdTime : integerText(updated).value_or(0);
    // The settle time serves as the expiry only when no expiry key has a value.
    p.expireTime = integerText(first(json, keys({"expireTime", "expireAt", "settleTime"}))).value_or(0);
    p.status = textOr(json, "status");
    p.result = textOr(json, "result");
    p.settlePrice = number(json.value(QLatin1String("settlePrice")));
    p.settleTime = integerText(first(json, keys({"settleTime", "closeTime", "settledAt", "settleTimeMillis"})));
    // Zero and negative times mean "not settled", so the field is cleared;
    // EventContractClosedHistoryRow::fromPosition then uses the expiry instead of a time of 0.
    if (p.settleTime && *p.settleTime < 1)
        p.settleTime.reset();
    p.pnl = number(first(json, keys({"pnl", "profit", "realizedPnl"})));
    p.riskSnapshot = json.value(QLatin1String("riskSnapshot"));
    // A missing key is turned into null, so users of the snapshot have a single empty case to
    // test.
    if (p.riskSnapshot.isUndefined())
        p.riskSnapshot = QJsonValue(QJsonValue::Null);
    const QJsonValue ext = json.value(QLatin1String("ext"));
    if (ext.isObject())
        p.ext = ext.toObject();
    QJsonValue index = first(json, keys({"indexPrice", "markPrice"}));
    // The object under "ext" is searched only when the order itself has no index or mark price, so
    // a top-level value wins.
    if (index.isNull() && p.ext)
        index = first(*p.ext, keys({"indexPrice", "markPrice"}));
    p.indexPrice = number(index);
    // A settle price also fills the close price when no close price was sent, so the two can be
    // equal without the back end having sent both.
    p.closePrice = number(first(json, keys({"closePrice", "settlePrice"})));
    p.couponId = integerText(json.value(QLatin1String("couponId")));
    // Ids below 1 mean that no coupon was used. A blank coupon type is likewise left unset below.
    if (p.couponId && *p.couponId < 1)
        p.couponId.reset();
    const QString couponType = textOr(json, "couponType").trimmed();
    if (!couponType.isEmpty())
        p.couponType = couponType;
    return p;
}

EventContractOpenOrderPage EventContractOpenOrderPage::fromJson(const QJsonObject& json)
{
    const QJsonObject src = dataOrSelf(json);
    EventContractOpenOrderPage page;
    // Entries that are not objects are skipped, and an answer without any of the three list keys
    // gives an empty page.
    page.items = recordsIn<EventContractPosition>(first(src, keys({"items", "list", "records"})));
    page.hasNext = strictBool(src.value(QLatin1String("hasNext"))) || strictBool(src.value(QLatin1String("hasMore")));
    // The next page continues from the last order kept here. An empty page leaves the mark at its
    // default, since there is no order to continue from.
    if (!page.items.isEmpty())
        page.nextFromId = page.items.last().id;
    return page;
}

// ---- coupons, setting, statistics -------------------------------------------------------------------

EventContractCoupon EventContractCoupon::fromJson(const QJsonObject& json)
{
    EventContractCoupon c;
    // Read more loosely than the ids above: a JSON number with a fraction is truncated, so 60.9
    // gives 60 instead of falling to 0.
    c.id = wholeNumber(json.value(QLatin1String("id"))).value_or(0);
    c.type = textOr(json, "type");
    c.typeName = textOr(json, "typeName");
    c.status = textOr(json, "status");
    c.minStake = number(json.value(QLatin1String("minStake"))).value_or(0);
    c.maxStake = number(json.value(QLatin1String("maxStake"))).value_or(0);
    c.expireTime = wholeNumber(json.value(QLatin1String("expireTime"))).value_or(0);
    return c;
}

bool EventContractCoupon::matchesStake(double stake) const
{
    if (!isAvailable())
        return false;
    // With no stake entered yet, an available coupon matches whatever its limits are.
    if (stake <= 0)
        return true;
    // A limit of 0 means there is none, and both limits are inclusive: with 5 and 50, stakes of 5
    // and 50 match, while 4.99 and 50.01 do not.
    if (minStake > 0 && stake < minStake)
        return false;
    if (maxStake > 0 && stake > maxStake)
        return false;
    return true;
}

QList<EventContractCoupon> parseEventContractCouponList(const QJsonValue& value)
{
    return recordsIn<EventContractCoupon>(value);
}

EventContractUserSetting EventContractUserSetting::fromJson(const QJsonObject& json)
{
    EventContractUserSetting s;
    if (json.isEmpty())
        return s;
    const QJsonValue v = json.value(QLatin1String("orderConfirmEnabled"));
    // Accepts a boolean, a text or a number. Text other than "true" or "1" switches the
    // confirmation off, as does the number 0; null, a missing key, a list or an object keeps the
    // default.
    if (v.isBool()) {
        s.orderConfirmEnabled = v.toBool();
    } else if (v.isString()) {
        const QString t = v.toString().trimmed().toLower();
        s.orderConfirmEnabled = t == QLatin1String("true") || t == QLatin1String("1");
    } else if (v.isDouble()) {
        s.orderConfirmEnabled = v.toDouble() != 0;
    }
    return s;
}

EventContractTransactionSummary EventContractTransactionSummary::fromJson(const std::optional<QJsonObject>& json)
{
    EventContractTransactionSummary s;
    // No answer at all gives a summary with its default figures, so callers need no separate empty
    // case.
    if (!json)
        return s;
    const QJsonObject src = dataOrSelf(*json);
    s.totalPnl = number(src.value(QLatin1String("totalPnl"))).value_or(0);
    s.totalOrders = integerText(src.value(QLatin1String("totalOrders"))).value_or(0);
    s.winRate = number(src.value(QLatin1String("winRate"))).value_or(0);
    s.totalStakeAmount = number(src.value(QLatin1String("totalStakeAmount"))).value_or(0);
    s.totalProfit = number(src.value(QLatin1String("totalProfit"))).value_or(0);
    s.totalLoss = number(src.value(QLatin1String("totalLoss"))).value_or(0);
    return s;
}

namespace {
// A figure with exactly two decimals, to the nearest cent (the USDT formatters cut; these round).
QString twoDecimals(double v)
{
    // A NaN or an infinity has no decimal text to round, so it is shown as 0.00.
    if (!std::isfinite(v))
        v = 0;
    // Rounded to the cent on the shortest decimal text, so 12.345 (stored just below) reads 12.35.
    QString text = Decimal::fromDouble(v, 40, Decimal::Rounding::HalfUp).setScale(2, Decimal::Rounding::HalfUp).toString();
    // -0.001 rounds to "-0.00": no sign on a zero.
    if (text == QLatin1String("-0.00"))
        text = QStringLiteral("0.00");
    return text;
}
} // namespace

QString EventContractTransactionSummary::totalPnlUsdtDisplay(const Lt& lt) const
{
    // The sign is the total's own, also below a cent: -0.001 reads -0.00, 0.004 reads +0.00.
    QString amount = twoDecimals(totalPnl);
    // twoDecimals takes the sign off a rounded zero, and this puts it back: -0.001 comes as 0.00
    // and leaves as -0.00, while -1.50 already has its sign. The plus is handed over as a separate
    // argument, and an exact zero gets neither sign.
    if (totalPnl < 0 && !amount.startsWith(QLatin1Char('-')))
        amount.prepend(QLatin1Char('-'));
    return lt.event_contract_stat_pnl_usdt(totalPnl > 0 ? QStringLiteral("+") : QString(), amount);
}

QString EventContractTransactionSummary::winRateDisplay() const
{
    // The rate is taken as a percentage already, with no scaling: 62.5 reads 62.50%.
    return twoDecimals(winRate) + QLatin1Char('%');
}

QString EventContractTransactionSummary::contractAmountDisplay(const Lt& lt) const
{
    return lt.event_contract_stat_amount_usdt(twoDecimals(totalStakeAmount));
}

QString EventContractTransactionSummary::totalRevenueDisplay(const Lt& lt) const
{
    return lt.event_contract_stat_amount_usdt(twoDecimals(totalProfit));
}

QString EventContractTransactionSummary::totalLossRowDisplay(const Lt& lt) const
{
    // Negated for display, so a totalLoss of 12.5 reads -12.50.
    return lt.event_contract_stat_amount_usdt(twoDecimals(-totalLoss));
}

EventContractClosedHistoryRow EventContractClosedHistoryRow::fromPosition(const EventContractPosition& p)
{
    EventContractClosedHistoryRow r;
    r.id = p.id;
    r.symbolId = p.symbolId;
    r.symbol = p.symbol;
    r.direction = p.direction;
    r.stakeAmount = p.stakeAmount;
    r.payoutRate = p.payoutRate;
    r.strikePrice = p.strikePrice;
    // Takes the settle price, then the close price, then 0. A settle price of 0 that was really
    // sent is kept, because only an unset field falls through.
    r.settlePrice = p.settlePrice.value_or(p.closePrice.value_or(0));
    r.pnl = p.pnl.value_or(0);
    r.createdTime = p.createdTime;
    // A position without a settle time is listed under its expiry.
    r.settleTime = p.settleTime.value_or(p.expireTime);
    r.couponType = p.couponType;
    return r;
}

bool EventContractClosedHistoryRow::bullish() const
{
    const QString d = direction.toUpper();
    return d == QLatin1String("HIGHER") || d == QLatin1String("UP");
}

QString EventContractClosedHistoryRow::pnlText() const
{
    // The sign is the value's own, also below a cent: -0.001 reads -0.00 (red), 0.004 reads +0.00.
    QString amount = twoDecimals(pnl);
    if (pnl < 0 && !amount.startsWith(QLatin1Char('-')))
        amount.prepend(QLatin1Char('-'));
    // Unlike the summary's total, an exact zero gets a plus here: 0 reads +0.00.
    return pnl < 0 ? amount : QStringLiteral("+") + amount;
}

int EventContractClosedHistoryRow::pnlSign() const
{
    // Follows the unrounded value just as the text does, so 0.004 gives 1 although it is shown as
    // +0.00. A caller that styles by this sign therefore agrees with the sign in pnlText.
    return pnl < 0 ? -1 : pnl > 0 ? 1 : 0;
}

QString EventContractClosedHistoryRow::formatTime(qint64 millis)
{
    // Times below 1 are the readers' default for "not sent" and show as dashes, not as a date in
    // 1970.
    if (millis < 1)
        return QStringLiteral("--");
    // Shown in the device's own time zone and without a year.
    return QDateTime::fromMSecsSinceEpoch(millis).toLocalTime().toString(QStringLiteral("MM-dd HH:mm:ss"));
}

QString EventContractClosedHistoryRow::welfareCouponDisplayForType(const Lt& lt, const std::optional<QString>& couponType)
{
    // Trimmed and raised to upper case first, so a type of spaces alone counts as no coupon and
    // letter case does not matter.
    const QString t = couponType.value_or(QString()).trimmed().toUpper();
    if (t.isEmpty())
        return lt.event_contract_welfare_coupon_none();
    if (t == QLatin1String("FREE_ORDER"))
        return lt.event_contract_coupon_name_free();
    if (t == QLatin1String("DOUBLE_PROFIT"))
        return lt.event_contract_coupon_name_double();
    // Partial matches let variants of a type keep its name. DOUBLE is tested before FREE, so a
    // type that contains both words is named as double.
    if (t.contains(QLatin1String("DOUBLE")))
        return lt.event_contract_coupon_name_double();
    if (t.contains(QLatin1String("FREE")))
        return lt.event_contract_coupon_name_free();
    // A type that is present but unknown still shows as a coupon, under the general label, and not
    // as "none".
    return lt.event_contract_welfare_coupon_label();
}

QString eventContractFormatDurationSeconds(qint64 seconds, const Lt& lt)
{
    if (seconds < 1)
        return lt.event_contract_placeholder_dash();
    // Picks the largest unit that divides the time without a remainder, so nothing is rounded:
    // 86400 gives 1 day, 90000 gives 25 hours, 5400 gives 90 minutes and 90 stays 90 seconds. The
    // tests must run from the largest unit down, or a whole day would already match as 24 hours.
    if (seconds % 86400 == 0)
        return lt.event_contract_duration_days(int(seconds / 86400));
    if (seconds % 3600 == 0)
        return lt.event_contract_duration_hours(int(seconds / 3600));
    if (seconds % 60 == 0)
        return lt.event_contract_duration_minutes(int(seconds / 60));
    return lt.event_contract_duration_seconds(int(seconds));
}
