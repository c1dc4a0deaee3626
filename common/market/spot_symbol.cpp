/*
 * Turns the symbol list reply into records and back into ordered JSON, and derives the display
 * texts from the figures a record holds. Enumerators and server texts are tied by position: one
 * table per enumeration serves both reading and writing. fromJson fills only the configuration and
 * toJson writes only that; the ticker figures must be copied onto a record before closePrice, the
 * change texts or toTicker have anything to show. SpotMarketSymbolList then finds records of a
 * finished list by name.
 */
#include "common/market/spot_symbol.h"

#include "common/extensions/number_format_extension.h"
#include "common/market/depth_models.h"
#include "common/utils/safe_convert.h"

#include <QJsonArray>
#include <QStringList>

namespace {

// The position of the matching text becomes the enumerator's value: "OFFLINE" stands at place 1 in
// kState and so gives SpotSymbolState::offline. The match is exact, case included; an unknown text
// gives nothing.
template<class E>
std::optional<E> byWire(std::initializer_list<const char*> wires, const QString& text)
{
    int i = 0;
    for (const char* w : wires) {
        if (text == QLatin1String(w))
            return E(i);
        ++i;
    }
    return std::nullopt;
}

// The inverse of byWire. The value of e is used as the index as it stands, so e must have an entry
// in wires.
template<class E>
QString wireOf(std::initializer_list<const char*> wires, E e)
{
    return QString::fromLatin1(*(wires.begin() + int(e)));
}

// Each table follows the declaration order of its enumeration in the header. Adding or moving an
// enumerator means changing the table at the same place, or both reading and writing shift to the
// wrong text.
constexpr std::initializer_list<const char*> kState{"ONLINE", "OFFLINE", "DELISTED"};
constexpr std::initializer_list<const char*> kLevel{"FULL", "SEARCH", "DIRECT", "NONE"};
constexpr std::initializer_list<const char*> kOrderType{"LIMIT", "MARKET"};
constexpr std::initializer_list<const char*> kTif{"GTC", "IOC", "FOK", "GTX"};


// Gives percent, tone and volume one common reading of an absent figure, so none of them needs a
// case for it.
Decimal rate(const std::optional<QString>& text)
{
    return StringDecimalExtension::toDecimalOrZero(text.value_or(QString()));
}

} // namespace

std::optional<SpotSymbolState> spotSymbolStateFromString(const QString& t) { return byWire<SpotSymbolState>(kState, t); }
std::optional<SpotSymbolDisplayLevel> spotSymbolDisplayLevelFromStrng(const QString& t)
{
    return byWire<SpotSymbolDisplayLevel>(kLevel, t);
}
std::optional<SpotOrderType> spotOrderTypeFromStrng(const QString& t) { return byWire<SpotOrderType>(kOrderType, t); }
std::optional<SpotTimeInForce> spotTimeInForceFromStrng(const QString& t) { return byWire<SpotTimeInForce>(kTif, t); }

SpotSymbolFilter SpotSymbolFilter::fromJson(const QJsonObject& j)
{
    return SpotSymbolFilter{record::text(j, "filter"), record::text(j, "min"), record::text(j, "tickSize")};
}

OrderedJson SpotSymbolFilter::toJson() const
{
    // All three keys are written, whether or not their values are present.
    OrderedJson o = OrderedJson::object();
    o["filter"] = toOrderedJson(valueOrNull(filter));
    o["min"] = toOrderedJson(valueOrNull(min));
    o["tickSize"] = toOrderedJson(valueOrNull(tickSize));
    return o;
}

SpotSymbol SpotSymbol::fromJson(const QJsonObject& j)
{
    SpotSymbol s;
    s.id = record::integerIf(j, "id");
    // The fallback is a null QString, and toJson tests isNull, not isEmpty, to write a missing
    // name back as null. The two currency names below follow the same rule.
    s.symbol = record::textIf(j, "symbol").value_or(QString());
    s.displayName = record::textIf(j, "displayName");
    // An unknown state text leaves the state absent, just like a missing key, so that text is not
    // there to be written back.
    if (const auto t = record::textIf(j, "state"))
        s.state = spotSymbolStateFromString(*t);
    s.stateTime = record::integerIf(j, "stateTime");
    s.tradingEnabled = record::boolIf(j, "tradingEnabled");
    s.openapiEnabled = record::boolIf(j, "openapiEnabled");
    s.nextStateTime = record::integerIf(j, "nextStateTime");
    if (const auto t = record::textIf(j, "nextState"))
        s.nextState = spotSymbolStateFromString(*t);
    s.depthMergePrecision = record::integerIf(j, "depthMergePrecision");
    s.baseCurrency = record::textIf(j, "baseCurrency").value_or(QString());
    s.baseCurrencyPrecision = record::integerIf(j, "baseCurrencyPrecision");
    s.baseCurrencyId = record::integerIf(j, "baseCurrencyId");
    s.quoteCurrency = record::textIf(j, "quoteCurrency").value_or(QString());
    s.quoteCurrencyPrecision = record::integerIf(j, "quoteCurrencyPrecision");
    s.quoteCurrencyId = record::integerIf(j, "quoteCurrencyId");
    s.pricePrecision = record::integerIf(j, "pricePrecision");
    s.quantityPrecision = record::integerIf(j, "quantityPrecision");
    // An array makes the list present even when it has no usable entries; a missing key or another
    // kind leaves it absent. toJson keeps the two apart: an array for the first, no key for the
    // second.
    if (j.value(QStringLiteral("orderTypes")).isArray()) {
        s.orderTypes = QList<SpotOrderType>();
        for (const QJsonValue& v : j.value(QStringLiteral("orderTypes")).toArray()) {
            // An entry that is not text matches nothing in the table and is dropped along with
            // unknown types: ["LIMIT","STOP",3] gives a list holding just limit.
            if (const auto t = spotOrderTypeFromStrng(v.toString()))
                s.orderTypes->append(*t);
        }
    }
    if (j.value(QStringLiteral("timeInForces")).isArray()) {
        s.timeInForces = QList<SpotTimeInForce>();
        for (const QJsonValue& v : j.value(QStringLiteral("timeInForces")).toArray()) {
            if (const auto t = spotTimeInForceFromStrng(v.toString()))
                s.timeInForces->append(*t);
        }
    }
    s.displayWeight = record::integerIf(j, "displayWeight");
    if (const auto t = record::textIf(j, "displayLevel"))
        s.displayLevel = spotSymbolDisplayLevelFromStrng(*t);
    s.plates = record::integerList(j, "plates", "plate id is not an integer");
    s.filters = record::objectList<SpotSymbolFilter>(j, "filters", "filter is not an object", &SpotSymbolFilter::fromJson);
    return s;
}

OrderedJson SpotSymbol::toJson() const
{
    // Members in the order of the configuration table; a QJsonObject would sort them.
    OrderedJson o = OrderedJson::object();
    // Takes any of the optional enumerations with its table; the table must be the one that
    // belongs to e's type, which the compiler does not check.
    auto enumText = [](auto e, std::initializer_list<const char*> wires) {
        return e ? QJsonValue(wireOf(wires, *e)) : QJsonValue();
    };
    o["id"] = toOrderedJson(valueOrNull(id));
    o["symbol"] = toOrderedJson(symbol.isNull() ? QJsonValue() : QJsonValue(symbol));
    o["displayName"] = toOrderedJson(valueOrNull(displayName));
    o["state"] = toOrderedJson(enumText(state, kState));
    o["stateTime"] = toOrderedJson(valueOrNull(stateTime));
    o["tradingEnabled"] = toOrderedJson(valueOrNull(tradingEnabled));
    o["openapiEnabled"] = toOrderedJson(valueOrNull(openapiEnabled));
    o["nextStateTime"] = toOrderedJson(valueOrNull(nextStateTime));
    o["nextState"] = toOrderedJson(enumText(nextState, kState));
    o["depthMergePrecision"] = toOrderedJson(valueOrNull(depthMergePrecision));
    o["baseCurrency"] = toOrderedJson(baseCurrency.isNull() ? QJsonValue() : QJsonValue(baseCurrency));
    o["baseCurrencyPrecision"] = toOrderedJson(valueOrNull(baseCurrencyPrecision));
    o["baseCurrencyId"] = toOrderedJson(valueOrNull(baseCurrencyId));
    o["quoteCurrency"] = toOrderedJson(quoteCurrency.isNull() ? QJsonValue() : QJsonValue(quoteCurrency));
    o["quoteCurrencyPrecision"] = toOrderedJson(valueOrNull(quoteCurrencyPrecision));
    o["quoteCurrencyId"] = toOrderedJson(valueOrNull(quoteCurrencyId));
    o["pricePrecision"] = toOrderedJson(valueOrNull(pricePrecision));
    o["quantityPrecision"] = toOrderedJson(valueOrNull(quantityPrecision));
    // The four list members are left out when absent, whereas the single values are written every
    // time.
    if (orderTypes) {
        QJsonArray a;
        for (auto t : *orderTypes)
            a.append(wireOf(kOrderType, t));
        o["orderTypes"] = toOrderedJson(a);
    }
    if (timeInForces) {
        QJsonArray a;
        for (auto t : *timeInForces)
            a.append(wireOf(kTif, t));
        o["timeInForces"] = toOrderedJson(a);
    }
    o["displayWeight"] = toOrderedJson(valueOrNull(displayWeight));
    o["displayLevel"] = toOrderedJson(enumText(displayLevel, kLevel));
    if (plates) {
        QJsonArray a;
        for (qint64 p : *plates)
            a.append(p);
        o["plates"] = toOrderedJson(a);
    }
    if (filters) {
        OrderedJson a = OrderedJson::array();
        for (const auto& f : *filters)
            a.push_back(f.toJson());
        o["filters"] = a;
    }
    return o;
}

QString SpotSymbol::closePrice() const
{
    if (!close)
        return QStringLiteral("-");
    // Cut, not rounded: with a price precision of 2, a close of 0.019 shows 0.01 and not 0.02.
    return StringDecimalExtension::formatDown(*close, int(pricePrecision.value_or(8)), true);
}

QString change_display::percent(const std::optional<QString>& changeRate)
{
    const Decimal r = rate(changeRate);
    // Scaled to percent before rounding, since rounding the fraction to two places would leave
    // whole percents only. A rate of 0.012345 becomes 1.2345 and then "1.23%".
    const QString text = (r * Decimal(100)).setScale(2, Decimal::Rounding::HalfUp).toString() + u'%';
    // The plus sign goes by the unrounded rate, so 0.00001 shows "+0.00%" while an exact zero
    // shows "0.00%".
    return r.isPositive() ? u'+' + text : text;
}

ChangeTone change_display::tone(const std::optional<QString>& changeRate)
{
    const Decimal r = rate(changeRate);
    // Judged on the unrounded rate as in percent, so the positive tone and the plus sign appear
    // together even where the digits read 0.00.
    return r.isPositive() ? ChangeTone::positive : r.isNegative() ? ChangeTone::negative : ChangeTone::neutral;
}

QString change_display::color(ChangeTone tone, const char* neutralColor)
{
    switch (tone) {
    case ChangeTone::positive: return QStringLiteral("positive");
    case ChangeTone::negative: return QStringLiteral("negative");
    // Neutral leaves the switch because its colour is the caller's choice; SpotSymbol passes
    // "textTertiary".
    case ChangeTone::neutral: break;
    }
    return QString::fromLatin1(neutralColor);
}

QString change_display::icon(ChangeTone tone)
{
    // Neutral shares the down arrow, so the arrow alone does not tell an unchanged price from a
    // fall; the colour does.
    return tone == ChangeTone::positive ? QStringLiteral("dropUp") : QStringLiteral("dropDown");
}

QString change_display::volume(const std::optional<QString>& volume)
{
    return DecimalNumberFormatExtension::toEnglishAbbreviationString(rate(volume));
}

QString SpotSymbol::displayChangePercent() const { return change_display::percent(changeRate); }

ChangeTone SpotSymbol::displayChangeTone() const { return change_display::tone(changeRate); }

QString SpotSymbol::displayChangePercentColor() const { return change_display::color(displayChangeTone(), "textTertiary"); }

QString SpotSymbol::displayChangeIcon() const { return change_display::icon(displayChangeTone()); }

QString SpotSymbol::displayVolume() const { return change_display::volume(volume); }

SpotSymbolTicker SpotSymbol::toTicker() const
{
    SpotSymbolTicker t;
    // A null and an empty name both go out as absent.
    t.s = symbol.isEmpty() ? std::nullopt : std::optional<QString>(symbol);
    t.t = time;
    // An absent figure stays absent here instead of turning into zero as in the display texts, so
    // a receiver of the ticker can tell "no figure" from a true zero.
    auto d = [](const std::optional<QString>& s) { return s ? Decimal::parse(*s) : std::nullopt; };
    t.cv = d(changeValue), t.cr = d(changeRate), t.o = d(open), t.c = d(close), t.h = d(high), t.l = d(low);
    t.q = d(quantity), t.v = d(volume);
    return t;
}

bool operator==(const SpotSymbol& a, const SpotSymbol& b)
{
    // The figures are compared as text, so a close of "1.0" differs from "1.00" although the
    // amounts are equal.
    return a.id == b.id && a.symbol == b.symbol && a.state == b.state && a.stateTime == b.stateTime &&
           a.nextState == b.nextState && a.nextStateTime == b.nextStateTime && a.changeValue == b.changeValue &&
           a.changeRate == b.changeRate && a.open == b.open && a.close == b.close && a.high == b.high &&
           a.low == b.low && a.quantity == b.quantity && a.volume == b.volume;
}

SpotMarketSymbol SpotMarketSymbol::fromJson(const QJsonObject& j)
{
    SpotMarketSymbol m;
    m.time = record::integerIf(j, "time");
    m.version = record::textIf(j, "version");
    if (j.value(QStringLiteral("symbols")).isArray()) {
        m.symbols = QList<SpotSymbol>();
        // An element that is no object is read as an empty one, so it still takes its place in the
        // list, as a symbol without id or name.
        for (const QJsonValue& v : j.value(QStringLiteral("symbols")).toArray())
            m.symbols->append(SpotSymbol::fromJson(v.toObject()));
    }
    return m;
}

OrderedJson SpotMarketSymbol::toJson() const
{
    OrderedJson o = OrderedJson::object();
    o["time"] = toOrderedJson(valueOrNull(time));
    o["version"] = toOrderedJson(valueOrNull(version));
    if (symbols) {
        OrderedJson list = OrderedJson::array();
        for (const auto& s : *symbols)
            list.push_back(s.toJson());
        o["symbols"] = list;
    } else {
        // An absent list is written as null here, whereas SpotSymbol leaves its own absent lists
        // out.
        o["symbols"] = nullptr;
    }
    return o;
}

SpotMarketSymbolList::SpotMarketSymbolList(QList<SpotSymbol> symbols) : _symbols(std::move(symbols))
{
    // Reads the member, because the parameter has been moved from by now. insert replaces an
    // earlier entry: with "btc" at 0 and "BTC" at 2 the index holds 2. Positions are stored rather
    // than pointers, so a copied list finds its own elements; they hold because nothing changes
    // _symbols afterwards.
    for (qsizetype i = 0; i < _symbols.size(); ++i)
        _index.insert(_symbols[i].symbol.toLower(), i);
}

// The result points into this list's own storage: it must not be used after the list is destroyed
// or assigned to.
const SpotSymbol* SpotMarketSymbolList::find(const QString& name) const
{
    const auto it = _index.constFind(name.toLower());
    return it == _index.cend() ? nullptr : &_symbols[*it];
}
