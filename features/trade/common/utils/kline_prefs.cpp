/*
 * Reads and writes the chart options one key at a time. The getters go through readBool, readInt
 * or readReal to readStored, which supplies the default when there is no preferences object or no
 * stored value. The setters write straight to the preferences and do nothing when there is no
 * preferences object. An option's key is spelled out in both its getter and its setter, and the
 * two must match.
 */
#include "features/trade/common/utils/kline_prefs.h"

#include "common/log/logger.h"
#include "platform/preferences/preferences.h"

namespace {

Preferences* prefs()
{
    return Preferences::instance();
}

/// The stored value of key as read gives it, or fallback when none is stored; a value of another
/// type is replaced by fallback.
template<class T, class Read>
T readStored(const char* key, T fallback, Read read, bool (Preferences::*write)(const QString&, T))
{
    Preferences* p = prefs();
    const QString k = QString::fromLatin1(key);
    // A missing key is no error: the default is returned without a log line or a write.
    if (!p || !p->containsKey(k))
        return fallback;
    // The test is for presence, so a stored false is returned as false and not replaced by the
    // default.
    if (const std::optional<T> v = read(*p, k))
        return *v;
    logger.e(QStringLiteral("kline: stored option \"%1\" has another type; its default is used").arg(k));
    (p->*write)(k, fallback);
    return fallback;
}

bool readBool(const char* key, bool fallback)
{
    return readStored(key, fallback, [](const Preferences& p, const QString& k) { return p.getBool(k); },
                      &Preferences::setBool);
}

qint64 readInt(const char* key, qint64 fallback)
{
    return readStored(key, fallback, [](const Preferences& p, const QString& k) { return p.getInt(k); },
                      &Preferences::setInt);
}

// Tries getInt before giving up, so a height stored as the integer 330 is read as 330.0 and not
// reset.
double readReal(const char* key, double fallback)
{
    // The return type is spelled out because the branches return different types, from which it
    // could not be deduced.
    const auto read = [](const Preferences& p, const QString& k) -> std::optional<double> {
        if (auto v = p.getDouble(k))
            return v;
        if (auto v = p.getInt(k)) // a whole number is a real too
            return double(*v);
        return std::nullopt;
    };
    return readStored(key, fallback, read, &Preferences::setDouble);
}

} // namespace

bool KlinePrefs::getLastPriceDisplay() { return readBool("lastPriceDisplay", true); }
bool KlinePrefs::getCountDownDisplay() { return readBool("countDownDisplay", false); }
bool KlinePrefs::getDepthPriceDisplay() { return readBool("depthPriceDisplay", false); }
bool KlinePrefs::getCurrentEntrustDisplay() { return readBool("currentEntrustDisplay", false); }
bool KlinePrefs::getHistoryEntrustDisplay() { return readBool("historyEntrustDisplay", true); }
bool KlinePrefs::getHoldPosDisplay() { return readBool("holdPosDisplay", false); }
double KlinePrefs::getChartHeight() { return readReal("chartHeight", 330); }
int KlinePrefs::getKlineLandStyle() { return int(readInt("klineLandStyle", 0)); }
int KlinePrefs::getCrossFloatingLayerStyle() { return int(readInt("CrossFloatingLayer", 0)); }
int KlinePrefs::getScaleStyle() { return int(readInt("scaleStyle", 1)); }

KlineParams KlinePrefs::read()
{
    // The values are matched to KlineParams by position. Six bools stand side by side, so a
    // swapped pair would still compile and exchange two options.
    return {getLastPriceDisplay(), getCountDownDisplay(), getDepthPriceDisplay(), getCurrentEntrustDisplay(),
            getHistoryEntrustDisplay(), getHoldPosDisplay(), getChartHeight(), getKlineLandStyle(),
            getCrossFloatingLayerStyle(), getScaleStyle()};
}

QCoro::Task<KlineParams> KlinePrefs::getAwaitSP()
{
    // Nothing is awaited, so the values are read in one go.
    co_return read();
}

// QStringLiteral needs a literal at compile time, so the key comes in as a macro argument; a
// function parameter would not do.
#define RAVU_SET(name, type, setter, key)                                                                              \
    void KlinePrefs::name(type v)                                                                                      \
    {                                                                                                                  \
        if (Preferences* p = prefs())                                                                                  \
            p->setter(QStringLiteral(key), v);                                                                         \
    }
RAVU_SET(setLastPriceDisplay, bool, setBool, "lastPriceDisplay")
RAVU_SET(setCountDownDisplay, bool, setBool, "countDownDisplay")
RAVU_SET(setDepthPriceDisplay, bool, setBool, "depthPriceDisplay")
RAVU_SET(setCurrentEntrustDisplay, bool, setBool, "currentEntrustDisplay")
RAVU_SET(setHistoryEntrustDisplay, bool, setBool, "historyEntrustDisplay")
RAVU_SET(setHoldPosDisplay, bool, setBool, "holdPosDisplay")
RAVU_SET(setChartHeight, double, setDouble, "chartHeight")
RAVU_SET(setKlineLandStyle, int, setInt, "klineLandStyle")
RAVU_SET(setCrossFloatingLayerStyle, int, setInt, "CrossFloatingLayer")
RAVU_SET(setScaleStyle, int, setInt, "scaleStyle")
#undef RAVU_SET
