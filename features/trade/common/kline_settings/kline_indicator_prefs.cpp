/*
 * Stores each indicator record as JSON text under its own preference key and reads it back with a
 * default at hand. Reads meet in readRecord(), which decides between the stored value, the default
 * and a repair; the task getters, read() and recordJson() all pass through it. Setters convert the
 * record and overwrite its text through write(). The toXxx parsers skip the fallback, so their
 * exceptions reach the caller. A key literal must be the same in the reader, the setter and the
 * lookups by key.
 */
#include "features/trade/common/kline_settings/kline_indicator_prefs.h"

#include "common/log/logger.h"
#include "platform/preferences/preferences.h"

#include <functional>

namespace {

template <class T>
T parse(const QString& text, const std::function<T(const nlohmann::json&)>& fromJson)
{
    // Malformed or empty text makes the JSON library throw, and text that parses but has the wrong
    // shape makes fromJson throw. Both exceptions derive from std::exception, which readRecord()
    // catches.
    return fromJson(nlohmann::json::parse(text.toStdString()));
}

// One bad line throws for the whole list, so lines are never dropped singly. An empty array is
// valid and gives an empty list.
std::vector<ProxyData> parseList(const nlohmann::json& j)
{
    if (!j.is_array())
        throw std::runtime_error("not a list");
    std::vector<ProxyData> out;
    for (const auto& e : j)
        out.push_back(ProxyData::fromJson(e));
    return out;
}

OrderedJson listJson(const std::vector<ProxyData>& lines)
{
    // Starting from an explicit array matters for an empty list: it is written as [], while a
    // default-constructed value would be written as null and fail parseList() on the next read.
    OrderedJson a = OrderedJson::array();
    for (const auto& l : lines)
        a.push_back(l.toJson());
    return a;
}

// Replaces the whole text under the key; without a preferences instance nothing is stored.
void write(const QString& key, const OrderedJson& j)
{
    if (Preferences* p = Preferences::instance())
        p->setString(key, QString::fromStdString(j.dump()));
}

template <class T>
T readRecord(const QString& key, T fallback, const std::function<T(const nlohmann::json&)>& fromJson,
             const std::function<OrderedJson(const T&)>& toJson)
{
    Preferences* prefs = Preferences::instance();
    // An absent key is no error: the default is returned but not stored, so such a user follows
    // later changes to the defaults.
    if (!prefs || !prefs->containsKey(key))
        return fallback;
    const std::optional<QString> text = prefs->getString(key);
    try {
        // A value of another type joins the same path as broken JSON by throwing into the handler
        // below.
        if (!text)
            throw std::runtime_error("not a text");
        return parse<T>(*text, fromJson);
    } catch (const std::exception& e) {
        // This record alone falls back; writing the default ends the failure for later loads.
        logger.e(QStringLiteral("kline: stored indicator \"%1\" unreadable (%2); its default is used").arg(key, QString::fromUtf8(e.what())));
        // For example, a stored "macd" with shortPeriod 12.5 throws in period(), is logged, and is
        // overwritten with the default 12, 26, 9, which is also returned.
        write(key, toJson(fallback));
        return fallback;
    }
}

std::vector<ProxyData> readLines(const QString& key)
{
    // The type is given explicitly because it cannot be deduced from plain functions passed as
    // std::function.
    return readRecord<std::vector<ProxyData>>(key, DefaultKlineData::getDefaultMaEmaData(), parseList, listJson);
}

// Serves any record type with a static fromJson and a const toJson; the lambda adapts the member
// function to the expected signature.
template <class T>
T readOne(const QString& key, T fallback)
{
    return readRecord<T>(key, std::move(fallback), &T::fromJson, [](const T& r) { return r.toJson(); });
}

// These readers tie each key to its type and default in one place. Calling one may write, since an
// unreadable record is repaired on the way.
BollData readBoll() { return readOne(QStringLiteral("boll"), DefaultKlineData::getDefaultBollData()); }
SarData readSar() { return readOne(QStringLiteral("sar"), DefaultKlineData::getDefaultSarData()); }
MacdData readMacd() { return readOne(QStringLiteral("macd"), DefaultKlineData::getDefaultMacdData()); }
KdjData readKdj() { return readOne(QStringLiteral("kdj"), DefaultKlineData::getDefaultKdjData()); }
RsiData readRsi() { return readOne(QStringLiteral("rsi"), DefaultKlineData::getDefaultRsiData()); }
WrData readWr() { return readOne(QStringLiteral("wr"), DefaultKlineData::getDefaultWrData()); }
ObvData readObv() { return readOne(QStringLiteral("obv"), DefaultKlineData::getDefaultObvData()); }
StochRSIData readStochRSI() { return readOne(QStringLiteral("stochRSI"), DefaultKlineData::getDefaultStochRSIData()); }

/// One record of a full set by its key; an unknown key reads as the last one, stochRSI.
OrderedJson recordOf(const KlineIndicatorParams& p, const QString& key)
{
    // The optionals are dereferenced unchecked, so p must have every record set, as
    // DefaultKlineData::all() guarantees.
    if (key == QLatin1String("ma"))
        return listJson(*p.ma);
    if (key == QLatin1String("ema"))
        return listJson(*p.ema);
    if (key == QLatin1String("boll"))
        return p.boll->toJson();
    if (key == QLatin1String("sar"))
        return p.sar->toJson();
    if (key == QLatin1String("macd"))
        return p.macd->toJson();
    if (key == QLatin1String("kdj"))
        return p.kdj->toJson();
    if (key == QLatin1String("rsi"))
        return p.rsi->toJson();
    if (key == QLatin1String("wr"))
        return p.wr->toJson();
    if (key == QLatin1String("obv"))
        return p.obv->toJson();
    return p.stochRSI->toJson();
}

} // namespace

// Each record is read separately and always yields a value, so every optional in the result is
// set.
KlineIndicatorParams KlineIndicatorPrefs::read()
{
    KlineIndicatorParams p;
    p.ma = readLines(QStringLiteral("ma"));
    p.ema = readLines(QStringLiteral("ema"));
    p.boll = readBoll();
    p.sar = readSar();
    p.macd = readMacd();
    p.kdj = readKdj();
    p.rsi = readRsi();
    p.wr = readWr();
    p.obv = readObv();
    p.stochRSI = readStochRSI();
    return p;
}

// The getters are coroutines by signature only: none of them awaits anything, and each does the
// same read as its plain counterpart.
QCoro::Task<std::vector<ProxyData>> KlineIndicatorPrefs::getMA() { co_return readLines(QStringLiteral("ma")); }
QCoro::Task<std::vector<ProxyData>> KlineIndicatorPrefs::getEMA() { co_return readLines(QStringLiteral("ema")); }
QCoro::Task<BollData> KlineIndicatorPrefs::getBoll() { co_return readBoll(); }
QCoro::Task<SarData> KlineIndicatorPrefs::getSar() { co_return readSar(); }
QCoro::Task<MacdData> KlineIndicatorPrefs::getMacd() { co_return readMacd(); }
QCoro::Task<KdjData> KlineIndicatorPrefs::getKdj() { co_return readKdj(); }
QCoro::Task<RsiData> KlineIndicatorPrefs::getRsi() { co_return readRsi(); }
QCoro::Task<WrData> KlineIndicatorPrefs::getWr() { co_return readWr(); }
QCoro::Task<ObvData> KlineIndicatorPrefs::getObv() { co_return readObv(); }
QCoro::Task<StochRSIData> KlineIndicatorPrefs::getStochRSI() { co_return readStochRSI(); }

QCoro::Task<KlineIndicatorParams> KlineIndicatorPrefs::getAwaitIndicatorSP()
{
    co_return read();
}

// Neither logs nor repairs: the stored preferences are not touched, and the caller has to handle
// the exception.
std::vector<ProxyData> KlineIndicatorPrefs::toProxyDataList(const QString& t) { return parse<std::vector<ProxyData>>(t, parseList); }
BollData KlineIndicatorPrefs::toBollData(const QString& t) { return parse<BollData>(t, &BollData::fromJson); }
SarData KlineIndicatorPrefs::toSarData(const QString& t) { return parse<SarData>(t, &SarData::fromJson); }
MacdData KlineIndicatorPrefs::toMacdData(const QString& t) { return parse<MacdData>(t, &MacdData::fromJson); }
KdjData KlineIndicatorPrefs::toKdjData(const QString& t) { return parse<KdjData>(t, &KdjData::fromJson); }
RsiData KlineIndicatorPrefs::toRsiData(const QString& t) { return parse<RsiData>(t, &RsiData::fromJson); }
WrData KlineIndicatorPrefs::toWrData(const QString& t) { return parse<WrData>(t, &WrData::fromJson); }
ObvData KlineIndicatorPrefs::toObvData(const QString& t) { return parse<ObvData>(t, &ObvData::fromJson); }
StochRSIData KlineIndicatorPrefs::toStochRSIData(const QString& t) { return parse<StochRSIData>(t, &StochRSIData::fromJson); }

// The list is written whole, so lines left out of l are gone from the stored record.
void KlineIndicatorPrefs::setMA(const std::vector<ProxyData>& l) { write(QStringLiteral("ma"), listJson(l)); }
void KlineIndicatorPrefs::setEMA(const std::vector<ProxyData>& l) { write(QStringLiteral("ema"), listJson(l)); }
void KlineIndicatorPrefs::setBoll(const BollData& r) { write(QStringLiteral("boll"), r.toJson()); }
void KlineIndicatorPrefs::setSar(const SarData& r) { write(QStringLiteral("sar"), r.toJson()); }
void KlineIndicatorPrefs::setMacd(const MacdData& r) { write(QStringLiteral("macd"), r.toJson()); }
void KlineIndicatorPrefs::setKdj(const KdjData& r) { write(QStringLiteral("kdj"), r.toJson()); }
void KlineIndicatorPrefs::setRsi(const RsiData& r) { write(QStringLiteral("rsi"), r.toJson()); }
void KlineIndicatorPrefs::setWr(const WrData& r) { write(QStringLiteral("wr"), r.toJson()); }
void KlineIndicatorPrefs::setObv(const ObvData& r) { write(QStringLiteral("obv"), r.toJson()); }
void KlineIndicatorPrefs::setStochRSI(const StochRSIData& r) { write(QStringLiteral("stochRSI"), r.toJson()); }

// Reads through the typed record instead of returning the stored text, so the JSON has the keys
// and order of toJson. A key that matches none of the tests gets stochRSI, as in recordOf().
OrderedJson KlineIndicatorPrefs::recordJson(const QString& key)
{
    // Only the page's own record is read (and, when unreadable, replaced by its default).
    if (key == QLatin1String("ma") || key == QLatin1String("ema"))
        return listJson(readLines(key));
    if (key == QLatin1String("boll"))
        return readBoll().toJson();
    if (key == QLatin1String("sar"))
        return readSar().toJson();
    if (key == QLatin1String("macd"))
        return readMacd().toJson();
    if (key == QLatin1String("kdj"))
        return readKdj().toJson();
    if (key == QLatin1String("rsi"))
        return readRsi().toJson();
    if (key == QLatin1String("wr"))
        return readWr().toJson();
    if (key == QLatin1String("obv"))
        return readObv().toJson();
    return readStochRSI().toJson();
}

// Leaves the preferences alone and has the same layout as recordJson(). For "obv" it gives an
// object with obvColor 4294952019.
OrderedJson KlineIndicatorPrefs::defaultJson(const QString& key)
{
    return recordOf(DefaultKlineData::all(), key);
}
