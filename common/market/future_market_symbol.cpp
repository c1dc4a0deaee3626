/*
 * Maps a futures symbol's configuration to and from JSON and derives its display texts. One table
 * of keys and member pointers drives both directions, so a new integer, text or flag key needs
 * just a row in columns(), while the two list keys have their own branches. The display methods
 * pass changeRate and volume to the change_display helpers, and a lookup finds a symbol by name in
 * a list.
 */
#include "common/market/future_market_symbol.h"
#include "l10n/lt.h"

#include "common/utils/safe_convert.h"

#include "common/extensions/number_format_extension.h"
#include "common/market/depth_models.h"

#include <QJsonArray>
#include <vector>

namespace {
// One row per configuration key in wire order; fromJson and toJson walk the same table.
enum class Kind { integer, text, always, flag, labels, plates };
// kind says which member pointer is set, and the others stay null. Code must switch on kind before
// using a pointer, since going through a null member pointer is undefined. The labels and plates
// rows set none, because their branches name the member directly.
struct Column
{
    const char* key;
    Kind kind;
    std::optional<qint64> FutureSymbol::*integer = nullptr;
    std::optional<QString> FutureSymbol::*text = nullptr;
    std::optional<bool> FutureSymbol::*flag = nullptr;
};
// These four helpers tie a kind to its pointer type, so listing a text member as an integer row
// does not compile.
Column I(const char* k, std::optional<qint64> FutureSymbol::*m) { return {k, Kind::integer, m, nullptr, nullptr}; }
Column T(const char* k, std::optional<QString> FutureSymbol::*m) { return {k, Kind::text, nullptr, m, nullptr}; }
// Fills the same pointer as T; only the kind differs, which makes fromJson read the key with
// record::text instead of record::textIf. Writing treats both alike.
Column A(const char* k, std::optional<QString> FutureSymbol::*m) { return {k, Kind::always, nullptr, m, nullptr}; }
Column B(const char* k, std::optional<bool> FutureSymbol::*m) { return {k, Kind::flag, nullptr, nullptr, m}; }

const std::vector<Column>& columns()
{
    using S = FutureSymbol;
    // Built once, on the first call, and shared by every later read and write. toJson adds keys in
    // row order, apart from plates, which it appends after the loop, so that row belongs at the
    // end if the table is to match the output.
    static const std::vector<Column> list{
        I("id", &S::id), T("symbol", &S::symbol), I("symbolGroupId", &S::symbolGroupId), T("pair", &S::pair),
        T("contractType", &S::contractType), T("productType", &S::productType),
        A("predictEventType", &S::predictEventType), A("predictEventParam", &S::predictEventParam),
        A("predictEventSort", &S::predictEventSort), T("underlyingType", &S::underlyingType),
        T("contractSize", &S::contractSize), B("tradeSwitch", &S::tradeSwitch), B("openSwitch", &S::openSwitch),
        B("isDisplay", &S::isDisplay), B("isOpenApi", &S::isOpenApi), I("state", &S::state),
        I("initLeverage", &S::initLeverage), T("initPositionType", &S::initPositionType),
        T("baseCoin", &S::baseCoin), T("quoteCoin", &S::quoteCoin), I("baseCoinPrecision", &S::baseCoinPrecision),
        I("baseCoinDisplayPrecision", &S::baseCoinDisplayPrecision), I("quoteCoinPrecision", &S::quoteCoinPrecision),
        I("quoteCoinDisplayPrecision", &S::quoteCoinDisplayPrecision), I("quantityPrecision", &S::quantityPrecision),
        I("pricePrecision", &S::pricePrecision), T("supportOrderType", &S::supportOrderType),
        T("supportTimeInForce", &S::supportTimeInForce), T("supportEntrustType", &S::supportEntrustType),
        T("supportPositionType", &S::supportPositionType), T("minQty", &S::minQty),
        T("minNotional", &S::minNotional), T("maxNotional", &S::maxNotional), T("multiplierDown", &S::multiplierDown),
        T("multiplierUp", &S::multiplierUp), I("maxOpenOrders", &S::maxOpenOrders), I("maxEntrusts", &S::maxEntrusts),
        T("makerFee", &S::makerFee), T("takerFee", &S::takerFee), T("liquidationFee", &S::liquidationFee),
        T("marketTakeBound", &S::marketTakeBound), I("depthPrecisionMerge", &S::depthPrecisionMerge),
        Column{"labels", Kind::labels}, I("onboardDate", &S::onboardDate), T("enName", &S::enName),
        T("cnName", &S::cnName), T("minStepPrice", &S::minStepPrice), A("minPrice", &S::minPrice),
        A("maxPrice", &S::maxPrice), I("deliveryDate", &S::deliveryDate), A("deliveryPrice", &S::deliveryPrice),
        B("deliveryCompletion", &S::deliveryCompletion), T("cnDesc", &S::cnDesc), T("enDesc", &S::enDesc),
        A("cnRemark", &S::cnRemark), A("enRemark", &S::enRemark), Column{"plates", Kind::plates},
    };
    return list;
}
} // namespace

FutureSymbol FutureSymbol::fromJson(const QJsonObject& j)
{
    FutureSymbol s;
    for (const Column& c : columns()) {
        switch (c.kind) {
        // Member selection binds tighter than .*, so this reads as s.*(c.integer) and needs no
        // parentheses.
        case Kind::integer: s.*c.integer = record::integerIf(j, c.key); break;
        case Kind::text: s.*c.text = record::textIf(j, c.key); break;
        case Kind::always: s.*c.text = record::text(j, c.key); break;
        case Kind::flag: s.*c.flag = record::boolIf(j, c.key); break;
        case Kind::labels: s.labels = record::textList(j, c.key, "label is not a text"); break;
        case Kind::plates: s.plates = record::integerList(j, c.key, "plate id is not an integer"); break;
        }
    }
    return s;
}

OrderedJson FutureSymbol::toJson() const
{
    OrderedJson out = OrderedJson::object();
    // An empty optional is written as null rather than left out, so integer and flag keys appear
    // in the output even when unset. Texts take the branch below because they must first become
    // std::string.
    auto put = [&](const char* key, const auto& v) {
        if (v)
            out[key] = *v;
        else
            out[key] = nullptr;
    };
    for (const Column& c : columns()) {
        switch (c.kind) {
        case Kind::integer: put(c.key, this->*c.integer); break;
        case Kind::text:
        case Kind::always: {
            const auto& v = this->*c.text;
            if (v)
                out[c.key] = v->toStdString();
            else
                out[c.key] = nullptr;
            break;
        }
        case Kind::flag: put(c.key, this->*c.flag); break;
        case Kind::labels:
            // Unlike the single values, an unset list leaves its key out altogether; a list that
            // is set but empty is written as [].
            if (labels) {
                OrderedJson list = OrderedJson::array();
                for (const QString& l : *labels)
                    list.push_back(l.toStdString());
                out["labels"] = list;
            }
            break;
        // The row serves reading only; the list is written after the loop.
        case Kind::plates: break;
        }
    }
    // Follows the same rule as labels: no key when unset, [] when empty.
    if (plates) {
        OrderedJson list = OrderedJson::array();
        for (qint64 p : *plates)
            list.push_back(p);
        out["plates"] = list;
    }
    return out;
}

QString FutureSymbol::closePrice() const
{
    // Without a close there is nothing to format, so a dash stands in. A symbol with no
    // pricePrecision is formatted with 8.
    if (!close)
        return QStringLiteral("-");
    return StringDecimalExtension::formatDown(*close, int(pricePrecision.value_or(8)), true);
}

QString FutureSymbol::getDisplayContractTypeName() const
{
    // There are just two names: whatever isPerpetual() rejects is shown as delivery.
    return isPerpetual() ? Lt::of().futures_perpetual() : Lt::of().futures_delivery();
}

QString FutureSymbol::displayChangePercent() const { return change_display::percent(changeRate); }

ChangeTone FutureSymbol::displayChangeTone() const { return change_display::tone(changeRate); }

// Colour and icon both start from displayChangeTone(), so for one changeRate they cannot disagree
// about the direction.
QString FutureSymbol::displayChangePercentColor() const { return change_display::color(displayChangeTone(), "emptyGrey"); }

QString FutureSymbol::displayChangeIcon() const { return change_display::icon(displayChangeTone()); }

QString FutureSymbol::displayVolume() const { return change_display::volume(volume); }

// Compares identity, the display flag and the market figures only. Two symbols that differ in
// pricePrecision, fees or labels still compare equal, so this can't be used to detect a changed
// configuration.
bool operator==(const FutureSymbol& a, const FutureSymbol& b)
{
    return a.id == b.id && a.symbol == b.symbol && a.pair == b.pair && a.isDisplay == b.isDisplay &&
           a.changeRate == b.changeRate && a.open == b.open && a.close == b.close && a.high == b.high &&
           a.low == b.low && a.amount == b.amount && a.volume == b.volume;
}

// Ignores case, so "BTC_USDT" finds "btc_usdt"; symbols without a name are passed over and the
// first match wins. The result points into list: it is null when nothing matches, and it dangles
// once the list is destroyed or its elements move, so don't pass a temporary and keep the pointer.
const FutureSymbol* FutureSymbolListExt::find(const QList<FutureSymbol>& list, const QString& name)
{
    const QString wanted = name.toLower();
    for (const FutureSymbol& s : list) {
        if (s.symbol && s.symbol->toLower() == wanted)
            return &s;
    }
    return nullptr;
}
