/*
 * Turns orders, bills and fills into the texts the history pages show: flat rows for the lists,
 * and maps of lines and tags for the detail pages. A list row for an order starts from a shape
 * cached in RowTexts, with tags, titles and colours, to which historyCell adds the status and the
 * values. One RowTexts is meant to serve the rows of a page, so words, contract figures and shapes
 * are worked out once. Amounts share one path: contract counts are read as whole numbers,
 * converted to the chosen unit and formatted with that unit's digits.
 */
#include "features/trade/futures/pages/history/futures_history_rows.h"

#include "common/market/decimal_ext.h"
#include "features/trade/futures/extensions/futures_order_ext.h"
#include "features/trade/futures/utils/unit_converter.h"
#include "l10n/lt_runtime.h"
#include "l10n/lt_text.h"

#include <QDateTime>

#include <cstring>
#include <ctime>

namespace futures_history {
namespace {

// Stands in for a figure that is missing, and in several places for one that is zero.
const QString kDash = QStringLiteral("--");

QVariantMap line(const QString& title, const QString& value, const QString& role = {})
{
    return {{QStringLiteral("title"), title}, {QStringLiteral("value"), value}, {QStringLiteral("role"), role}};
}

QVariantMap tag(const QString& text, const QString& role)
{
    return {{QStringLiteral("text"), text}, {QStringLiteral("role"), role}};
}

// A list row holds at most three tags and five lines: room for them in one allocation each.
HistoryRow emptyRow()
{
    HistoryRow r;
    r.tagTexts.reserve(3);
    r.tagRoles.reserve(3);
    r.lineTitles.reserve(5);
    r.lineValues.reserve(5);
    r.lineRoles.reserve(5);
    return r;
}

// The two lists run in parallel: a text and its colour role share an index, so both must grow
// together.
void addTag(HistoryRow& r, const QString& text, const QString& role)
{
    r.tagTexts.append(text);
    r.tagRoles.append(role);
}

// Title, value and role share an index across three lists. A line without a colour still adds an
// empty role, or the roles of later lines would shift.
void addLine(HistoryRow& r, const QString& title, const QString& value, const QString& role = {})
{
    r.lineTitles.append(title);
    r.lineValues.append(value);
    r.lineRoles.append(role);
}

QString time(qint64 ms, const char* pattern)
{
    return QDateTime::fromMSecsSinceEpoch(ms).toString(QString::fromLatin1(pattern));
}

// Local time as Qt works it out on this system (the C library's zone rules), written by hand: the
// formatter and the zone file check per call cost more than the rest of a row.
bool localFields(qint64 ms, std::tm& out)
{
    // Years 1970 to 9999 only; Qt takes its own way around the C library outside them.
    if (ms < 0 || ms > 253402214400000LL)
        return false;
    // Milliseconds are cut to whole seconds; the value is not negative here, so the division
    // rounds down.
    const std::time_t secs = std::time_t(ms / 1000);
    // The year is tested again once the zone is applied: 0 ms in a zone west of UTC still falls in
    // 1969 and is left to Qt.
    return localtime_r(&secs, &out) && out.tm_year + 1900 >= 1970 && out.tm_year + 1900 <= 9999;
}

// Writes from the last digit back and pads with zeros, then moves the caller's pointer past the
// field: 7 at width 2 gives "07". A value wider than the field would lose its leading digits.
void putDigits(char16_t*& p, int value, int width)
{
    for (int i = width - 1; i >= 0; --i) {
        p[i] = char16_t(u'0' + value % 10);
        value /= 10;
    }
    p += width;
}

QString price(const QString& text, const FuturesSymbolModel& c)
{
    return DecimalEx::formatString(StringDecimal::decimal(text), int(c.pricePrecision));
}

/// Cut toward zero, padded and grouped.
QString down(const QString& text, int digits)
{
    // Truncating first leaves the formatter nothing to round: 1.239 at 2 digits gives 1.23.
    return DecimalEx::formatString(StringDecimal::decimal(text).truncate(digits), digits);
}

// The contract's own text is preferred because it is exact; the double is turned into text only
// when that text is empty.
QString sizeText(const FuturesSymbolModel& c)
{
    return c.contractSizeString.isEmpty() ? DoubleDecimal::shortestText(c.contractSize) : c.contractSizeString;
}

// Eighteen digits are the limit because any such number fits in 64 bits, so the loop cannot
// overflow. Anything else goes through a Decimal and is cut: "12.7" stops at the point and gives
// 12. Text that yields no 64-bit integer counts as 0.
qint64 wholeContracts(const QString& text)
{
    // A count of contracts comes as bare digits: read them without a Decimal.
    if (!text.isEmpty() && text.size() <= 18) {
        qint64 n = 0;
        for (QChar c : text) {
            if (c < u'0' || c > u'9') {
                // Digits alone can never give a negative number, so -1 marks text the quick way
                // cannot read.
                n = -1;
                break;
            }
            n = n * 10 + (c.unicode() - u'0');
        }
        if (n >= 0)
            return n;
    }
    return StringDecimal::decimal(text).truncate(0).toInt64().value_or(0);
}

// Buy green, sell red; a row about a closed position colours by the side closed.
QString sideRole(bool positive)
{
    return positive ? QStringLiteral("positive") : QStringLiteral("negative");
}

// showAmount with the contract size and the price already read: a row's two amounts share them.
QString amountText(KlineMarketType kind, UnitType unit, const Decimal& size, const Decimal& atPrice,
                   const QString& contracts, int digits, QStringView suffix = {})
{
    // The market kind passed in decides the arithmetic here; tpSlCell goes by the contract instead
    // and so calls the converter itself.
    return DecimalEx::formatString(
        UnitConverter::showAmounts(isUsdtMarginedMarket(kind), size, atPrice, unit, wholeContracts(contracts)), digits,
        suffix);
}

QString pnlText(const QString& text)
{
    // A result other than zero is shown as it came, without rounding or grouping.
    return text.isEmpty() || StringDecimal::decimal(text).isZero() ? kDash : text;
}

QString pnlRole(const QString& text)
{
    // Only a result above zero is green. A zero result, which pnlText shows as a dash, takes the
    // negative role.
    return sideRole(StringDecimal::decimal(text) > Decimal(0));
}

// The TP/SL rows match "LONG" exactly; the deleveraging row reads the side in any case.
QString closeWord(const QString& positionSide, bool anyCase)
{
    // Whatever is not a long is worded as closing a short, an empty side included.
    const bool isLong = (anyCase ? positionSide.toUpper() : positionSide) == QLatin1String("LONG");
    return isLong ? lt("futures_close_long") : lt("futures_close_short");
}

using FuturesOrderModelExt::delegatePriceText;
using FuturesOrderModelExt::triggerPriceKindTitle;

// An order has a take-profit leg when its trigger price is above zero, so a price sent as "0"
// counts as no leg.
bool hasTp(const FuturesOrderModel& o)
{
    return StringDecimal::decimal(o.triggerProfitPrice) > Decimal(0);
}

bool hasSl(const FuturesOrderModel& o)
{
    return StringDecimal::decimal(o.triggerStopPrice) > Decimal(0);
}

QString tpTrigger(const FuturesOrderModel& o, const FuturesSymbolModel& c)
{
    // A long takes profit when the price rises to the trigger, a short when it falls to it, hence
    // the opposite signs.
    const bool isLong = o.positionSide == QLatin1String("LONG");
    return triggerPriceKindTitle(o.triggerPriceType) + (isLong ? QStringLiteral("≥") : QStringLiteral("≤")) +
           price(o.triggerProfitPrice, c);
}

QString slTrigger(const FuturesOrderModel& o, const FuturesSymbolModel& c)
{
    // The mirror of tpTrigger: a long is stopped by a falling price, a short by a rising one.
    const bool isLong = o.positionSide == QLatin1String("LONG");
    return triggerPriceKindTitle(o.triggerPriceType) + (isLong ? QStringLiteral("≤") : QStringLiteral("≥")) +
           price(o.triggerStopPrice, c);
}

QVariantList closeTags(const QString& first, const FuturesOrderModel& o)
{
    // Closing a long is a sell and so red; closing any other side is green.
    const QString role = sideRole(o.positionSide.toUpper() != QLatin1String("LONG"));
    QVariantList tags{tag(first, role), tag(closeWord(o.positionSide, false), role)};
    if (o.leverage > 0)
        tags << tag(marginTag(o), QStringLiteral("neutral"));
    return tags;
}

// The type and side words depend on these alone: tracking, forced, market or limit; buy, sell or
// neither; long, short or neither.
int typeSideKind(const FuturesOrderModel& o)
{
    // The order of the tests matters: an order with a trackId counts as tracking even when it is
    // also forced, and a forced one is not split into market and limit.
    const int kind = !o.trackId.isEmpty() ? 0 : o.forceClose ? 1 : o.orderType == QLatin1String("MARKET") ? 2 : 3;
    const int side = o.orderSide == QLatin1String("BUY") ? 0 : o.orderSide == QLatin1String("SELL") ? 1 : 2;
    const int position = o.positionSide == QLatin1String("LONG") ? 0 : o.positionSide == QLatin1String("SHORT") ? 1 : 2;
    // Packs the three choices into one index from 0 to 35: a market order selling a long is (2 * 3
    // + 1) * 3 + 0 = 21. Another choice in any part changes the range, and the table in RowTexts
    // must hold it.
    return (kind * 3 + side) * 3 + position;
}

// A history row without its line values: the tags, the line titles and roles, the flags.
HistoryRow shapeOf(RowTexts& t, const RowTexts::Contract& contract, const FuturesOrderModel& o,
                   FuturesEntrustTabType tab, bool profitPositive)
{
    using T = FuturesEntrustTabType;
    const bool takeover = tab == T::takeover;
    const QString& quote = contract.quote;
    const QString& unitText = contract.quantityUnit;
    // The words come as a list of type and side; value() gives an empty text instead of failing if
    // one is absent.
    const QStringList& typeSide = t.typeSide(o);
    QString type = typeSide.value(0);
    QString side = typeSide.value(1);
    QString role = FuturesOrderModelEx::getSideColorRole(o);
    if (takeover) {
        // A take-over is described by the position taken, not by the order's type and side. A
        // position that is neither long nor short leaves the second tag empty.
        type = t.text("position_takeover");
        side = o.positionSide == QLatin1String("LONG")    ? t.text("futures_close_long")
               : o.positionSide == QLatin1String("SHORT") ? t.text("futures_close_short")
                                                          : QString();
        role = sideRole(o.positionSide.toUpper() != QLatin1String("LONG"));
    }
    HistoryRow r = emptyRow();
    // A liquidation joins its word and the side in one tag, where the other tabs use two.
    if (tab == T::liqEntrust) {
        addTag(r, t.text("futures_forceClose_price") + side, role);
    } else {
        addTag(r, type, role);
        addTag(r, side, role);
    }
    if (o.leverage > 0)
        addTag(r,
               (o.positionType == QLatin1String("ISOLATED") ? t.text("futures_isolated") : t.text("full_warehouse")) +
                   QStringLiteral("·") + QString::number(o.leverage) + u'X',
               QStringLiteral("neutral"));

    const bool closing = FuturesOrderModelEx::isCloseSide(o);
    // The line's colour belongs to the shape although its value does not, which is why the sign of
    // the profit is part of the shape's key.
    auto pnl = [&] { addLine(r, t.text("close_profit_loss") + u'(' + quote + u')', {}, sideRole(profitPositive)); };
    // The order of lines must match the order in which historyCell writes its values. For a
    // closing order the limit tab puts the profit after the time, the liquidation tab before it.
    // Both functions agree for limit, liqEntrust and takeover.
    if (tab == T::limit) {
        addLine(r, t.text("avg_price"), {});
        addLine(r, t.text("trade_quantity"), {});
        addLine(r, t.text("order_quantity"), {});
        addLine(r, t.text("time"), {});
        if (closing)
            pnl();
    } else if (tab == T::liqEntrust) {
        addLine(r, t.text("futures_liq_price"), {});
        addLine(r, t.text("liquidation_order_price"), {});
        addLine(r, t.text("trade_quantity") + unitText, {});
        if (closing)
            pnl();
        addLine(r, t.text("time"), {});
    } else {
        addLine(r, t.text("futures_mark_price"), {});
        addLine(r, t.text("trade_quantity") + u'(' + unitText + u')', {});
        addLine(r, t.text("order_quantity") + u'(' + unitText + u')', {});
    }
    // addLine also stored an empty value per line. They must go, because historyCell appends, and
    // placeholders left here would push the real values away from their titles.
    r.lineValues = {}; // each row writes its own
    r.name = contract.name;
    r.showStatus = !takeover;
    r.tappable = !takeover;
    return r;
}

// The list row's counterpart of closeTags, with the same colours. The flag says whether the
// wording reads the side in any case.
void addCloseTags(HistoryRow& r, const QString& first, const FuturesOrderModel& o, bool anyCaseSide)
{
    const QString role = sideRole(o.positionSide.toUpper() != QLatin1String("LONG"));
    addTag(r, first, role);
    addTag(r, closeWord(o.positionSide, anyCaseSide), role);
    if (o.leverage > 0)
        addTag(r, marginTag(o), QStringLiteral("neutral"));
}
} // namespace

RowTexts::RowTexts()
{
    // localtime_r is not required to read the zone settings itself, so they are loaded before
    // time() is first used.
    tzset(); // as Qt does before each local time: a zone changed since is picked up once per page
}

// Keys are compared by their characters, so equal literals at different addresses share an entry.
// A text stays as first read for the life of the object, so a change of language needs a new
// RowTexts.
const QString& RowTexts::text(const char* key)
{
    for (const Text& t : _texts)
        if (std::strcmp(t.key.c_str(), key) == 0)
            return t.text;
    _texts.push_back({key, lt(key)});
    return _texts.back().text;
}

const QString& RowTexts::stateTitle(const QString& state)
{
    for (const auto& [s, title] : _states)
        if (s == state)
            return title;
    // The namespace is spelled out because the member of the same name would otherwise hide the
    // free function.
    _states.emplace_back(state, futures_history::stateTitle(state));
    return _states.back().second;
}

// The words found for the first order of a kind serve every later one, so typeSideKind must tell
// apart whatever getTypeSideText2 words differently.
const QStringList& RowTexts::typeSide(const FuturesOrderModel& o)
{
    std::optional<QStringList>& slot = _typeSides[typeSideKind(o)];
    if (!slot)
        slot = FuturesOrderModelEx::getTypeSideText2(o);
    return *slot;
}

const HistoryRow& RowTexts::orderShape(const Contract& contract, const FuturesOrderModel& o, FuturesEntrustTabType tab,
                                       bool profitPositive)
{
    // The key must cover everything shapeOf reads from the order. If shapeOf used a further field
    // that is missing here, a row could show the tags of another order. The contract is compared
    // by address, which works because contract() returns the same entry for the same symbol,
    // market and unit, and needs entries that stay in place while more are added.
    const ShapeKey key{&contract,
                       tab,
                       typeSideKind(o),
                       // the take-over colour; the other tabs go by the side
                       tab == FuturesEntrustTabType::takeover && o.positionSide.toUpper() == QLatin1String("LONG"),
                       o.positionType == QLatin1String("ISOLATED"),
                       profitPositive,
                       o.leverage};
    for (const auto& [k, row] : _shapes)
        if (k == key)
            return row;
    // The caller gets a reference to the cached shape and must copy it before writing values, as
    // historyCell does.
    _shapes.emplace_back(key, shapeOf(*this, contract, o, tab, profitPositive));
    return _shapes.back().second;
}

// An entry is found by symbol, market and unit. Precisions, size and names are those of the first
// call, so contract data that changes later needs a new RowTexts.
const RowTexts::Contract& RowTexts::contract(KlineMarketType kind, const FuturesSymbolModel& c, UnitType unit)
{
    for (const Contract& k : _contracts)
        if (k.kind == kind && k.unit == unit && k.symbol == c.symbol)
            return k;
    _contracts.push_back({c.symbol, kind, unit,
                          FuturesSymbolModelEx::contractName(c) + u' ' + FuturesSymbolModelEx::contractTypeDec(c),
                          c.quoteCoin.toUpper(), quantityUnit(kind, c, unit), StringDecimal::decimal(sizeText(c)),
                          quantityDigits(kind, c, unit)});
    Contract& k = _contracts.back();
    // The suffixes carry their leading space, " USDT" for example, so that the formatter can write
    // figure and unit as one text.
    k.quoteSuffix = u' ' + k.quote;
    k.unitSuffix = u' ' + k.quantityUnit;
    return k;
}

QString RowTexts::time(qint64 ms, char dateSeparator)
{
    std::tm tm{};
    if (!localFields(ms, tm)) {
        // The pattern is read as a C string and so needs its closing zero. This way serves the
        // times localFields declines.
        const char pattern[] = {'y', 'y', 'y', 'y', dateSeparator, 'M', 'M', dateSeparator, 'd', 'd', ' ',
                                'H', 'H', ':', 'm', 'm', ':', 's', 's', '\0'};
        return futures_history::time(ms, pattern);
    }
    // Exactly the length of "2026-01-02 03:04:05". The text starts uninitialized, so the writes
    // below must fill all 19 places.
    QString out(19, Qt::Uninitialized);
    char16_t* p = reinterpret_cast<char16_t*>(out.data());
    // The C library counts years from 1900 and months from 0, hence the additions here and for the
    // month.
    putDigits(p, tm.tm_year + 1900, 4);
    *p++ = char16_t(dateSeparator);
    putDigits(p, tm.tm_mon + 1, 2);
    *p++ = char16_t(dateSeparator);
    putDigits(p, tm.tm_mday, 2);
    *p++ = u' ';
    putDigits(p, tm.tm_hour, 2);
    *p++ = u':';
    putDigits(p, tm.tm_min, 2);
    *p++ = u':';
    putDigits(p, tm.tm_sec, 2);
    return out;
}

int quantityDigits(KlineMarketType kind, const FuturesSymbolModel& c, UnitType unit)
{
    // Contracts are whole. The remaining units follow the coin the market is margined in: quote
    // digits for a USDT-margined market, base digits otherwise.
    switch (unit) {
    case UnitType::cont: return 0;
    case UnitType::amount: return FuturesSymbolModelEx::parPrecision(c);
    default: return int(isUsdtMarginedMarket(kind) ? c.quoteCoinDisplayPrecision : c.baseCoinDisplayPrecision);
    }
}

QString quantityUnit(KlineMarketType kind, const FuturesSymbolModel& c, UnitType unit)
{
    // A predict contract is labelled USDT whatever unit was chosen, so this test comes before the
    // unit is looked at.
    if (FuturesSymbolModelEx::isPredict(c))
        return QStringLiteral("USDT");
    return FuturesTypeEx::amountsUnit(kind, c, unit);
}

// Reads size and price afresh on each call. Code that needs several amounts for one row reads them
// once and calls amountText.
QString showAmount(KlineMarketType kind, const FuturesSymbolModel& c, UnitType unit, const QString& contracts,
                   const QString& atPrice)
{
    return amountText(kind, unit, StringDecimal::decimal(sizeText(c)), StringDecimal::decimal(atPrice), contracts,
                      quantityDigits(kind, c, unit));
}

QString stateTitle(const QString& state)
{
    return OrderStateEx::title(OrderStateEx::fromValue(state));
}

QString marginTag(const FuturesOrderModel& o)
{
    // Without leverage there is no margin tag; callers that build tag lists test the same
    // condition, so that no empty tag is added.
    if (o.leverage <= 0)
        return {};
    return FuturesPositionModelEx::marginModeTag(o.positionType == QLatin1String("ISOLATED"), o.leverage);
}

HistoryRow historyCell(KlineMarketType kind, const FuturesSymbolModel& c, UnitType unit, const FuturesOrderModel& o,
                       FuturesEntrustTabType tab)
{
    // A cache for this one row. A list should call the other overload with a shared RowTexts, or
    // each row repeats the lookups.
    RowTexts texts;
    return historyCell(kind, c, unit, o, tab, texts);
}

HistoryRow historyCell(KlineMarketType kind, const FuturesSymbolModel& c, UnitType unit, const FuturesOrderModel& o,
                       FuturesEntrustTabType tab, RowTexts& t)
{
    using T = FuturesEntrustTabType;
    const bool takeover = tab == T::takeover;
    const RowTexts::Contract& contract = t.contract(kind, c, unit);
    // Must agree with shapeOf on when the profit line exists, or the values would not line up with
    // the titles.
    const bool pnl = !takeover && FuturesOrderModelEx::isCloseSide(o);
    const Decimal profit = pnl ? StringDecimal::decimal(o.closeProfit) : Decimal();
    // Rows of one kind share everything but their values and status.
    HistoryRow r = t.orderShape(contract, o, tab, profit.isPositive());
    r.status = t.stateTitle(o.state);
    QStringList& values = r.lineValues;
    // Five is the longest case: four figures and the profit of a closing order.
    values.reserve(5);

    // Each figure's text is read once: the amounts share the size and the price, the fill its test.
    const Decimal avg = takeover ? Decimal() : StringDecimal::decimal(o.avgPrice);
    // A take-over is valued at the mark price and counts the position; the other tabs use the
    // average fill price and the executed quantity.
    const Decimal convPrice = takeover ? StringDecimal::decimal(o.markPrice) : avg;
    const QString& contracts = takeover ? o.positionSize : o.executedQty;
    if (takeover) {
        const QString filled = amountText(kind, unit, contract.size, convPrice, contracts, contract.quantityDigits);
        // Both quantity lines show the same position size.
        values << (o.markPrice.isEmpty() ? kDash : price(o.markPrice, c)) << filled << filled;
        return r;
    }
    // The profit is shown as it came, unrounded; empty and zero both become a dash.
    const QString pnlValue = o.closeProfit.isEmpty() || profit.isZero() ? kDash : o.closeProfit;
    const bool noFill = o.avgPrice.isEmpty() || avg.isZero();
    // Here the units stand in the values, since the titles have none: an order without a fill
    // reads "-- USDT" on a USDT-quoted contract. In the branch below, the unit of the quantity is
    // in the title and the value stays bare.
    if (tab == T::limit) {
        // Each text with its unit written in one piece.
        values << (noFill ? kDash + contract.quoteSuffix
                          : DecimalEx::formatString(avg, int(c.pricePrecision), contract.quoteSuffix))
               << amountText(kind, unit, contract.size, convPrice, contracts, contract.quantityDigits,
                             contract.unitSuffix)
               << amountText(kind, unit, contract.size, convPrice, o.origQty, contract.quantityDigits,
                             contract.unitSuffix)
               << t.time(o.createdTime, '-');
        if (pnl)
            values << pnlValue;
    } else {
        const QString filled = amountText(kind, unit, contract.size, convPrice, contracts, contract.quantityDigits);
        values << (noFill ? kDash : DecimalEx::formatString(avg, int(c.pricePrecision)))
               << (o.price.isEmpty() ? kDash : price(o.price, c)) << filled;
        if (pnl)
            values << pnlValue;
        // The time comes last, after the profit, as shapeOf lays out the liquidation tab.
        values << t.time(o.createdTime, '-');
    }
    return r;
}

// The caller supplies the price for the conversion, because the quantity is not valued at a price
// of the order's own. An order that closes everything shows a word instead of a figure.
HistoryRow tpSlCell(KlineMarketType kind, const FuturesSymbolModel& c, UnitType unit, const QString& atPrice,
                    const FuturesOrderModel& o)
{
    const QString unitText = FuturesTypeEx::amountsUnit(kind, c, unit);
    // The contract's own margin kind decides the arithmetic, not the list's market kind.
    const QString qty = o.closeType == QLatin1String("ALL")
        ? lt("futures_all_position")
        : DecimalEx::formatString(UnitConverter::showAmounts(FuturesSymbolModelEx::isRUVUased(c), StringDecimal::decimal(sizeText(c)),
                                                             StringDecimal::decimal(atPrice), unit, wholeContracts(o.origQty)),
                                  quantityDigits(kind, c, unit));
    const QString qtyTitle = lt("futures_trust_amount") + u'(' + unitText + u')';
    HistoryRow r = emptyRow();
    // The quantity is listed once, under the take-profit leg if there is one, else under the
    // stop-loss leg. Both legs give 3 + 2 = 5 lines, a single leg gives 3.
    if (hasTp(o)) {
        addLine(r, lt("futures_tp_trigger"), tpTrigger(o, c));
        addLine(r, lt("futures_stop_profit_entrust_price"), delegatePriceText(o.profitDelegateOrderType, o.profitDelegatePrice));
        addLine(r, qtyTitle, qty);
    }
    if (hasSl(o)) {
        addLine(r, lt("futures_stop_trigger_price"), slTrigger(o, c));
        addLine(r, lt("futures_sl_order"), delegatePriceText(o.stopDelegateOrderType, o.stopDelegatePrice));
        if (!hasTp(o))
            addLine(r, qtyTitle, qty);
    }
    r.name = FuturesSymbolModelEx::contractName(c) + FuturesSymbolModelEx::contractTypeDec(c);
    r.status = stateTitle(o.state);
    r.time = time(o.createdTime, "yyyy/MM/dd HH:mm:ss");
    r.tappable = true;
    addCloseTags(r, lt("tp_and_sl"), o, false);
    return r;
}

HistoryRow deleverageCell(KlineMarketType kind, const FuturesSymbolModel& c, UnitType unit, const FuturesOrderModel& o)
{
    const QString unitText = quantityUnit(kind, c, unit);
    HistoryRow r = emptyRow();
    addLine(r, lt("order_price"), price(o.price, c));
    addLine(r, lt("close_profit_loss") + u'(' + c.quoteCoin.toUpper() + u')', pnlText(o.realizedProfit),
            pnlRole(o.realizedProfit));
    // The quantity is converted at the order's own price, the one shown in the first line.
    addLine(r, lt("order_quantity") + u'(' + unitText + u')', showAmount(kind, c, unit, o.quantity, o.price));
    r.name = FuturesSymbolModelEx::contractName(c) + FuturesSymbolModelEx::contractTypeDec(c);
    r.time = time(o.createdTime, "yyyy/MM/dd HH:mm:ss");
    addCloseTags(r, lt("CONTRACT_1036_title"), o, true);
    return r;
}

// The symbol wins; without one the coin is used in lower case, so a bill with just "USDT" looks up
// "usdt". With neither, the result is empty.
QString billLookupSymbol(const BalanceBillsModel& b)
{
    if (b.symbol && !b.symbol->isEmpty())
        return *b.symbol;
    return b.coin ? b.coin->toLower() : QString();
}

HistoryRow billCell(const BalanceBillsModel& b, const std::optional<FuturesSymbolModel>& contract)
{
    QString name = kDash;
    // The symbol is tested again because a contract may have been looked up by coin. Such a bill
    // belongs to no contract and keeps the dash.
    if (b.symbol && !b.symbol->isEmpty() && contract)
        name = FuturesSymbolModelEx::isDelivery(*contract) ? FuturesSymbolModelEx::deliveryNotPostionShowName(*contract)
                                                           : FuturesSymbolModelEx::singleShowName(*contract);
    HistoryRow r = emptyRow();
    // A missing type is read as the empty text, which carries the title of the all kind.
    addLine(r, lt("type"), BalanceBillsTypeEx::title(BalanceBillsTypeEx::fromValue(b.type.value_or(QString()))));
    addLine(r, lt("wallet_contract"), name);
    addLine(r, lt("futures_total"), b.amount.value_or(QString()));
    addLine(r, lt("futures_balance"), b.afterAmount.value_or(QString()));
    addLine(r, lt("time"), time(b.createdTime.value_or(0), "yyyy-MM-dd HH:mm:ss"));
    r.coin = b.coin ? b.coin->toUpper() : kDash;
    return r;
}

FuturesHistoryDetailTexts orderDetail(KlineMarketType kind, const FuturesSymbolModel& c, UnitType unit, const FuturesOrderModel& o,
                        FuturesEntrustTabType tab, std::optional<UnitType> digitsUnit)
{
    // digitsUnit changes only the number of decimals; the conversion and the label still follow
    // unit.
    const int digits = quantityDigits(kind, c, digitsUnit.value_or(unit));
    const bool liq = tab == FuturesEntrustTabType::liqEntrust;
    const QString coin = FuturesSymbolModelEx::coinUnit(c);
    const QString unitText = quantityUnit(kind, c, unit);
    // Fees and profit are amounts of the margin coin, so their digits follow the market and not
    // the chosen unit.
    const int feeDigits = int(isUsdtMarginedMarket(kind) ? c.quoteCoinDisplayPrecision : c.baseCoinDisplayPrecision);
    const QStringList typeSide = FuturesOrderModelEx::getTypeSideText2(o);
    const QString role = FuturesOrderModelEx::getSideColorRole(o);
    QVariantList tags;
    if (liq)
        tags << tag(lt("futures_forceClose_price") + typeSide.value(1), role);
    else
        tags << tag(typeSide.value(0), role) << tag(typeSide.value(1), role);
    if (o.leverage > 0)
        tags << tag(marginTag(o), QStringLiteral("neutral"));

    // The numeric id is preferred; a zero id gives way to entrustId when there is one. The same
    // text goes into the copy line and copyText.
    const QString id = o.id == 0 && !o.entrustId.isEmpty() ? o.entrustId : QString::number(o.id);
    // A liquidation shows the mark price as its fill, while the amounts below are still converted
    // at avgPrice.
    const QString fillField = liq ? o.markPrice : o.avgPrice;
    const QString fill = fillField.isEmpty() ? kDash : price(fillField, c);
    // Amounts are valued at the order's own average price, not today's.
    const Decimal size = StringDecimal::decimal(sizeText(c));
    const Decimal avg = StringDecimal::decimal(o.avgPrice);
    const QString filled = amountText(kind, unit, size, avg, o.executedQty, digits);
    const QString ordered = amountText(kind, unit, size, avg, o.origQty, digits);
    QVariantMap idLine = line(lt("finance_order_no"), id);
    // Only this line carries the copy flag, which sets it apart from the plain lines.
    idLine.insert(QStringLiteral("copy"), true);
    const QVariantList order{
        idLine,
        line(lt("order_price"), o.orderType.toUpper() == QLatin1String("MARKET") ? lt("market_price") : o.price + u' ' + coin),
        line(lt("avg_price"), fill + u' ' + coin),
        line(lt("trade_quantity"), filled + u' ' + unitText),
        line(lt("order_quantity"), ordered + u' ' + unitText),
    };
    QVariantList fees;
    // The profit line exists only for a closing order, so the fee is not always the first entry.
    if (FuturesOrderModelEx::isCloseSide(o))
        fees << line(lt("close_profit"), (o.closeProfit.isEmpty() ? kDash : down(o.closeProfit, feeDigits)) + u' ' + coin);
    fees << line(lt("fee"), down(o.fee, feeDigits) + u' ' + coin)
         << line(lt("futures_entrust_time"), time(o.createdTime, "yyyy/MM/dd HH:mm:ss"));
    FuturesHistoryDetailTexts d;
    d.name = FuturesSymbolModelEx::singleShowName(c);
    // A liquidation is titled as filled whatever state the order carries.
    d.status = liq ? stateTitle(QStringLiteral("FILLED")) : stateTitle(o.state);
    d.tags = tags;
    d.order = order;
    d.fees = fees;
    d.copyText = id;
    return d;
}

QVariantMap fillSection(KlineMarketType kind, const FuturesSymbolModel& c, UnitType unit, const FuturesTradeInfo& f,
                        std::optional<UnitType> digitsUnit)
{
    const int digits = quantityDigits(kind, c, digitsUnit.value_or(unit));
    const int feeDigits = int(isUsdtMarginedMarket(kind) ? c.quoteCoinDisplayPrecision : c.baseCoinDisplayPrecision);
    const QString role = f.takerMaker.value_or(QString());
    QString roleText = kDash;
    // The two known roles are matched in any case and translated. An unknown one is shown with
    // just its first letter in upper case, "OTHER" as "Other", and an empty one stays a dash.
    if (role.compare(QLatin1String("TAKER"), Qt::CaseInsensitive) == 0)
        roleText = lt("taker");
    else if (role.compare(QLatin1String("MAKER"), Qt::CaseInsensitive) == 0)
        roleText = lt("marker");
    else if (!role.isEmpty())
        roleText = role.left(1).toUpper() + role.mid(1).toLower();
    const QString fillPrice = f.price.value_or(QString());
    const QVariantList lines{
        line(lt("time"), time(f.timestamp.value_or(0), "yyyy/MM/dd HH:mm:ss")),
        // A fill is valued at its own price, so an old fill keeps its amount.
        line(lt("wallet_fiat_deposit_amount"),
             amountText(kind, unit, StringDecimal::decimal(sizeText(c)), StringDecimal::decimal(fillPrice),
                        f.quantity.value_or(QStringLiteral("0")), digits) + u' ' +
                 quantityUnit(kind, c, unit)),
        line(lt("price"), price(fillPrice, c) + u' ' + FuturesSymbolModelEx::priceUnit(c)),
        line(lt("fee_softnote"), down(f.fee.value_or(QString()), feeDigits) + u' ' + FuturesSymbolModelEx::coinUnit(c)),
        line(lt("spot_role"), roleText),
    };
    // The list is wrapped in a map, so one fill forms one section.
    return {{QStringLiteral("lines"), lines}};
}

FuturesHistoryDetailTexts stopPlDetail(KlineMarketType kind, const FuturesSymbolModel& c, UnitType unit, const QString& atPrice,
                         const FuturesOrderModel& o)
{
    const QString unitText = FuturesTypeEx::amountsUnit(kind, c, unit);
    QVariantList tpsl{line(lt("order_quantity"), o.closeType == QLatin1String("ALL")
                                                     ? lt("futures_all_position")
                                                     : showAmount(kind, c, unit, o.origQty, atPrice) + u' ' + unitText)};
    // Each leg adds its trigger and its order price. The quantity stands above both, outside the
    // legs, so it appears even when neither is set.
    if (hasTp(o))
        tpsl << line(lt("futures_tp_trigger"), tpTrigger(o, c))
             << line(lt("futures_stop_profit_entrust_price"), delegatePriceText(o.profitDelegateOrderType, o.profitDelegatePrice));
    if (hasSl(o))
        tpsl << line(lt("futures_stop_trigger_price"), slTrigger(o, c))
             << line(lt("futures_sl_order"), delegatePriceText(o.stopDelegateOrderType, o.stopDelegatePrice));
    const OrderState st = OrderStateEx::fromValue(o.state);
    QString actual;
    // The order of the tests matters: a triggered order without a price was sent at market. A
    // revoked or failed one shows a dash even if it carries a price, and the rest show the price
    // they have.
    if (st == OrderState::TRIGGERED && o.delegatePrice.isEmpty())
        actual = lt("market_price");
    else if (st == OrderState::USER_REVOCATION || st == OrderState::PLATFORM_REVOCATION ||
             st == OrderState::DELEGATION_FAILED)
        actual = QStringLiteral("-- ") + c.quoteCoin.toUpper();
    else
        actual = price(o.delegatePrice, c) + u' ' + c.quoteCoin.toUpper();
    // The converter is given texts here, so a missing price is passed as "0" instead of empty.
    const QString delegated = UnitConverter::getShowAmounts(isUsdtMarginedMarket(kind), sizeText(c),
                                                            atPrice.isEmpty() ? QStringLiteral("0") : atPrice, unit,
                                                            wholeContracts(o.delegateQty));
    const QVariantList exec{
        line(lt("futures_entrust_time"), time(o.createdTime, "yyyy/MM/dd HH:mm:ss")),
        line(lt("futures_reality_direction_trigger"), FuturesOrderModelExt::triggerPriceSideTitle(o)),
        line(lt("futures_reality_entrust_price"), actual),
        line(lt("futures_reality_entrust_number"), delegated + u' ' + unitText),
    };
    // Fills tpsl and exec, where orderDetail fills order and fees; the lists set tell a page which
    // sections it has.
    FuturesHistoryDetailTexts d;
    d.name = FuturesSymbolModelEx::singleShowName(c);
    d.status = stateTitle(o.state);
    d.tags = closeTags(lt("tp_and_sl"), o);
    d.tpsl = tpsl;
    d.exec = exec;
    return d;
}

} // namespace futures_history
