#include "common/market/market_rows.h"

#include "common/utils/json_record.h"
#include "common/utils/safe_convert.h"

#include "common/market/depth_models.h"

#include <QJsonArray>

QList<PairSpan> SpotMarketUiItem::getPairHighlightSpans() const
{
    QList<PairSpan> out = baseSpans.value_or(QList<PairSpan>{PairSpan{symbol.baseCurrency.toUpper()}});
    PairSpan tail;
    tail.colorRole = QStringLiteral("textTertiary");
    tail.fontSize = 12;
    tail.children.append(PairSpan{QStringLiteral("/")});
    tail.children.append(quoteSpans.value_or(QList<PairSpan>{PairSpan{symbol.quoteCurrency.toUpper()}}));
    out.append(tail);
    return out;
}

QVariantList PairSpan::toVariantList(const QList<PairSpan>& spans)
{
    QVariantList out;
    out.reserve(spans.size());
    for (const PairSpan& s : spans)
        out.append(QVariantMap{{QStringLiteral("text"), s.text},
                               {QStringLiteral("highlighted"), s.highlighted},
                               {QStringLiteral("colorRole"), s.colorRole},
                               {QStringLiteral("fontSize"), s.fontSize},
                               {QStringLiteral("children"), toVariantList(s.children)}});
    return out;
}

QList<PairSpan> FutureMarketUiItem::getPairHighlightSpans() const
{
    if (pairSpans && !pairSpans->isEmpty())
        return *pairSpans;
    return {PairSpan{symbol.displayPair()}};
}

PlateConfig PlateConfig::fromJson(const QJsonObject& j)
{
    PlateConfig p;
    const QJsonValue id = j.value(QStringLiteral("id"));
    if (id.isDouble()) {
        // A whole id keeps every digit; a fraction refuses the record.
        const std::optional<qint64> whole = json_record::integerValue(id);
        if (!whole)
            throw RecordParseError("plate id is not an integer");
        p.id = QString::number(*whole);
    } else {
        p.id = record::text(j, "id");
    }
    p.plate = record::text(j, "plate");
    return p;
}

SpotMarketPlate SpotMarketPlate::fromJson(const QJsonObject& j)
{
    SpotMarketPlate p;
    // The loose whole-number reading: a flag as 1 or 0, a text as a whole number or else a decimal cut
    // toward zero; a value no 64-bit id can hold (or none) is 0. Text ids keep every digit.
    const QJsonValue id = j.value(QStringLiteral("id"));
    if (id.isBool()) {
        p.id = id.toBool() ? 1 : 0;
    } else if (id.isString()) {
        if (const std::optional<qint64> whole = json_record::integerTextValue(id)) {
            p.id = *whole;
        } else {
            bool ok = false;
            const double real = id.toString().trimmed().toDouble(&ok);
            p.id = ok ? truncatedInt64(real).value_or(0) : 0;
        }
    } else {
        p.id = json_record::truncatedIntegerValue(id).value_or(0);
    }
    p.plate = json_record::scalarTextValue(j.value(QStringLiteral("plate"))).value_or(QString());
    return p;
}

MarketState MarketState::copyWith(std::optional<QList<CurrencyConfig>> c, std::optional<QStringList> spotStars,
                                  std::optional<QList<SpotMarketConfig>> spotSymbols,
                                  std::optional<QList<PlateConfig>> plates, std::optional<QStringList> uStars,
                                  std::optional<QList<FuturesSymbolModel>> uSymbols) const
{
    MarketState s = *this;
    if (c)
        s.currencyConfigList = *c;
    if (spotStars)
        s.spotStarList = *spotStars;
    if (spotSymbols)
        s.spotSymbolList = *spotSymbols;
    if (plates)
        s.uPlateList = *plates;
    if (uStars)
        s.uStarList = *uStars;
    if (uSymbols)
        s.uSymbolList = *uSymbols;
    return s;
}

namespace {

const json_record::Fields<SpotAsset>& spotAssetFields()
{
    using A = SpotAsset;
    static const json_record::Fields<A> fields{
        json_record::string("currency", &A::currency),
        // A currency id sent as a fraction is cut to its whole part.
        json_record::custom("currencyId", &A::currencyId, &json_record::truncatedIntegerValue),
        json_record::string("frozenAmount", &A::frozenAmount),
        json_record::string("availableAmount", &A::availableAmount),
        json_record::string("totalAmount", &A::totalAmount),
        json_record::string("convertBtcAmount", &A::convertBtcAmount),
        json_record::string("convertUsdtAmount", &A::convertUsdtAmount)};
    return fields;
}

// Strict: a present value of another type refuses the whole record.
const json_record::Fields<TopSymbolModel>& topSymbolFields()
{
    using T = TopSymbolModel;
    static const json_record::Fields<T> fields{
        json_record::custom("id", &T::id, &record::integer),
        json_record::custom("marketTopId", &T::marketTopId, &record::integer),
        json_record::custom("symbolId", &T::symbolId, &record::integer),
        json_record::custom("symbol", &T::symbol, &record::text),
        json_record::custom("sort", &T::sort, &record::integer),
        json_record::custom("startTime", &T::startTime, &record::integer),
        json_record::custom("endTime", &T::endTime, &record::integer)};
    return fields;
}

} // namespace

SpotAsset SpotAsset::fromJson(const QJsonObject& j)
{
    return spotAssetFields().read(j);
}

OrderedJson SpotAsset::toJson() const
{
    return spotAssetFields().writeOrdered(*this, json_record::Absent::null);
}

TopSymbolModel TopSymbolModel::fromJson(const QJsonObject& j)
{
    return topSymbolFields().read(j);
}

OrderedJson TopSymbolModel::toJson() const
{
    return topSymbolFields().writeOrdered(*this, json_record::Absent::null);
}

MarketTopSymbol MarketTopSymbol::fromJson(const QJsonObject& j)
{
    MarketTopSymbol m;
    const QJsonValue data = j.value(QStringLiteral("data"));
    if (data.isArray()) {
        m.data = QList<TopSymbolModel>();
        for (const QJsonValue& v : data.toArray())
            m.data->append(TopSymbolModel::fromJson(v.toObject()));
    }
    return m;
}

namespace {
bool sameSpans(const std::optional<QList<PairSpan>>& a, const std::optional<QList<PairSpan>>& b)
{
    if (a.has_value() != b.has_value())
        return false;
    if (!a)
        return true;
    if (a->size() != b->size())
        return false;
    for (qsizetype i = 0; i < a->size(); ++i) {
        if (!((*a)[i] == (*b)[i]))
            return false;
    }
    return true;
}
} // namespace

bool operator==(const PairSpan& a, const PairSpan& b)
{
    return a.text == b.text && a.highlighted == b.highlighted && a.colorRole == b.colorRole &&
           a.fontSize == b.fontSize && sameSpans(a.children, b.children);
}

bool operator==(const SpotMarketUiItem& a, const SpotMarketUiItem& b)
{
    return a.symbol == b.symbol && a.isStar == b.isStar && a.checked == b.checked && sameSpans(a.baseSpans, b.baseSpans) &&
           sameSpans(a.quoteSpans, b.quoteSpans);
}

bool operator==(const FutureMarketUiItem& a, const FutureMarketUiItem& b)
{
    return a.symbol == b.symbol && a.isStar == b.isStar && a.checked == b.checked && sameSpans(a.pairSpans, b.pairSpans);
}
