/*
 * Turns a spot or futures market entry into a list row and keeps the row's shown texts in step
 * with its figures. A factory reads the configuration from the entry's JSON and then applies its
 * ticker; a later ticker goes through the same apply method. Applying a ticker changes only the
 * decimals, so computeTexts() has to run before the row is drawn, compared with sameDisplay() or
 * sorted by price. Those steps read the stored texts, sign and priceKey and never format anything
 * themselves.
 */
#include "features/trade/market/models/market_list_row.h"

#include "common/utils/json_record.h"
#include "common/utils/safe_convert.h"

#include "features/trade/common/utils/dateformat.h"

#include <QDateTime>
#include <QJsonArray>
#include <algorithm>

namespace {

// A missing key or a value that is no array gives an empty list, because toArray() then returns an
// empty array. Entries that are not numbers, or that truncatedInt64() gives no value for, are
// skipped; the rest keep their order and any duplicates.
QList<qint64> platesOf(const QJsonObject& json)
{
    QList<qint64> out;
    for (const QJsonValue& v : json.value(QStringLiteral("plates")).toArray())
        if (const auto n = v.isDouble() ? truncatedInt64(v.toDouble()) : std::nullopt)
            out << *n;
    return out;
}

// The match ignores case. A missing level arrives as an empty text and, like an unknown one, ends
// up as full.
MarketListRow::DisplayLevel levelOf(const QString& text)
{
    const QString t = text.toUpper();
    if (t == QLatin1String("SEARCH"))
        return MarketListRow::DisplayLevel::search;
    if (t == QLatin1String("DIRECT"))
        return MarketListRow::DisplayLevel::direct;
    if (t == QLatin1String("NONE"))
        return MarketListRow::DisplayLevel::none;
    return MarketListRow::DisplayLevel::full;
}

// Lets a sort key be returned by reference even when the row has no figure; a local Decimal would
// be gone once the selector returned.
const Decimal& zero()
{
    static const Decimal z;
    return z;
}

// What a row of either market reads alike; only the keys of its two coins differ.
MarketListRow marketRowOf(MarketListRow::Kind kind, const QString& symbol, const QJsonObject& json,
                          const char* baseKey, const char* quoteKey)
{
    MarketListRow r;
    r.kind = kind;
    r.symbol = symbol;
    // A missing coin key leaves an empty text; "btc" is stored as "BTC", while the symbol keeps
    // the case it came in.
    r.base = json.value(QLatin1String(baseKey)).toString().toUpper();
    r.quote = json.value(QLatin1String(quoteKey)).toString().toUpper();
    // Stays unset unless the value is a JSON whole number that fits an int; closePrice() and
    // computeTexts() then use 8.
    r.pricePrecision =
        json_record::intIfFits(json_record::integerValue(json.value(QLatin1String("pricePrecision"))));
    r.plates = platesOf(json);
    return r;
}

} // namespace

MarketListRow MarketListRow::fromSpot(const SpotMarketEntry& e)
{
    MarketListRow r = marketRowOf(Kind::spot, e.name, e.json, "baseCurrency", "quoteCurrency");
    r.displayLevel = levelOf(e.json.value(QStringLiteral("displayLevel")).toString());
    r.applySpotTicker(e.ticker);
    return r;
}

// The display level is not read here, so a futures row keeps the default, full.
MarketListRow MarketListRow::fromFuture(const FutureMarketEntry& e)
{
    MarketListRow r = marketRowOf(Kind::future, e.name, e.json, "baseCoin", "quoteCoin");
    r.contractType = e.json.value(QStringLiteral("contractType")).toString();
    r.applyFutureTicker(e.ticker);
    return r;
}

// Replaces the three figures but leaves the texts, priceKey and sign at their previous state until
// computeTexts() runs.
void MarketListRow::applySpotTicker(const SpotSymbolTicker& t)
{
    changeRate = t.cr;
    close = t.c;
    volume = t.v;
}

// Does the same for futures, whose change rate is taken from r instead of cr.
void MarketListRow::applyFutureTicker(const FutureSymbolTicker& t)
{
    changeRate = t.r;
    close = t.c;
    volume = t.v;
}

namespace {

// Setting minDigits to the scale keeps trailing zeros, so 0.1 at scale 2 reads "0.10". Both
// callers cut the value to this scale first, which leaves the rounding mode no digits to act on.
DecimalFormat priceFormat(int scale)
{
    DecimalFormat f;
    f.scale = scale;
    f.minDigits = scale;
    f.mode = RoundingMode::floor;
    return f;
}

// The close cut toward zero to scale, as shown.
QString cutPriceText(const Decimal& cut, int scale)
{
    return StringExt::toDecimalString(cut, priceFormat(scale)).value_or(QStringLiteral("-"));
}

// Reports whether the text differs from the one shown, which computeTexts() adds up into its own
// result.
bool assignText(QString& shown, QString text)
{
    if (shown == text)
        return false;
    shown = std::move(text);
    return true;
}

// The change rate as a percentage with two decimals.
Decimal shownPercent(const std::optional<Decimal>& rate)
{
    // Moving the point is exact, so rounding happens once: 0.01234 becomes 1.234 and then 1.23,
    // and 0.00004 becomes 0.004 and then 0.00. A missing rate counts as zero.
    return rate.value_or(Decimal()).movePointRight(2).setScale(2, Decimal::Rounding::HalfUp);
}

// Only a positive figure gets a sign added here; a negative one already has its minus from
// toString().
QString percentText(const Decimal& pct)
{
    const QString text = pct.toString() + u'%';
    return pct.sign() > 0 ? u'+' + text : text;
}

} // namespace

QString MarketListRow::closePrice() const
{
    if (!close)
        return QStringLiteral("-");
    const int scale = pricePrecision.value_or(8);
    // floor of the magnitude: cut toward zero
    return cutPriceText(close->truncate(scale), scale);
}

QString MarketListRow::displayVolume() const
{
    const Decimal v = volume.value_or(Decimal());
    const Decimal a = v.abs();
    static const Decimal billion = Decimal::fromString("1000000000");
    static const Decimal million = Decimal::fromString("1000000");
    static const Decimal thousand = Decimal::fromString("1000");
    // Dividing by a power of ten is moving the point: exact, then rounded once.
    int zeros = 0;
    QString suffix;
    // The unit is chosen from the magnitude before rounding, largest first. 1234567 is below a
    // billion but above a million, so the point moves six places to 1.234567 and the text is
    // "1.23M".
    if (a.compare(billion) >= 0) {
        zeros = 9;
        suffix = QStringLiteral("B");
    } else if (a.compare(million) >= 0) {
        zeros = 6;
        suffix = QStringLiteral("M");
    } else if (a.compare(thousand) >= 0) {
        zeros = 3;
        suffix = QStringLiteral("K");
    }
    return v.movePointLeft(zeros).setScale(2, Decimal::Rounding::HalfUp).toString() + suffix;
}

QString MarketListRow::displayChangePercent() const
{
    return percentText(shownPercent(changeRate));
}

int MarketListRow::changeSign() const
{
    if (!changeRate)
        return 0;
    // the sign of the shown figure, so "0.00%" is never coloured
    return shownPercent(changeRate).sign();
}

// A figure whose flag is false keeps its old text, so the caller must pass true for whatever the
// ticker moved. The results are joined with |=, which does not short-circuit, so a changed price
// never stops the volume or rate from being refreshed.
bool MarketListRow::computeTexts(bool price, bool volumeChanged, bool rate)
{
    bool changed = false;
    if (price) {
        const int scale = pricePrecision.value_or(8);
        // The key is cut like the text, so 2.009 and 2.001 at precision 2 both sort as 2.00 and
        // rows that look the same count as ties.
        priceKey = close ? close->truncate(scale) : Decimal();
        // Most frames move prices: the new text goes into the old one's buffer.
        changed |= close ? StringExt::assignDecimalString(priceText, priceKey, priceFormat(scale))
                         : assignText(priceText, QStringLiteral("-"));
    }
    if (volumeChanged)
        changed |= assignText(volumeText, displayVolume());
    if (rate) {
        // Worked out once for both text and sign, so the two cannot disagree: a rate of 0.00004
        // gives "0.00%" and sign 0.
        const Decimal pct = shownPercent(changeRate);
        changed |= assignText(changeText, percentText(pct));
        const int shownSign = changeRate ? pct.sign() : 0;
        changed |= shownSign != sign;
        sign = shownSign;
    }
    return changed;
}

QString MarketListRow::listingDate() const
{
    if (!listingTime)
        return QStringLiteral("--");
    return QDateTime::fromMSecsSinceEpoch(*listingTime).toLocalTime().toString(QStringLiteral("yyyy/MM/dd"));
}

// Compares the stored texts, not the decimals, so a price move below the shown precision still
// counts as the same display.
bool MarketListRow::sameDisplay(const MarketListRow& o) const
{
    return symbol == o.symbol && isStar == o.isStar && checked == o.checked && priceText == o.priceText && changeText == o.changeText
        && volumeText == o.volumeText && sign == o.sign && iconUrl == o.iconUrl && listingTime == o.listingTime
        && hasSpans == o.hasSpans && baseSpans == o.baseSpans && quoteSpans == o.quoteSpans && pairSpans == o.pairSpans;
}

// The vector holds plain pointers, so the rows must stay in place while it is used. Volume and
// change rate are read straight from the figures, but price comes from priceKey, which is zero
// until computeTexts() has filled it.
void sortMarketListRows(std::vector<const MarketListRow*>& rows, MarketSymbolSortType type)
{
    // The one table of the orders, over the figures each row keeps ready.
    const auto orZero = [](const std::optional<Decimal>& d) -> const Decimal& { return d ? *d : zero(); };
    market_sort::sortBy(
        type, rows.begin(), rows.end(), [](const MarketListRow* r) -> const QString& { return r->symbol; },
        [&](const MarketListRow* r, market_sort::Key key) -> const Decimal& {
            switch (key) {
            case market_sort::Key::volume: return orZero(r->volume);
            case market_sort::Key::price: return r->priceKey;
            default: return orZero(r->changeRate);
            }
        });
}

