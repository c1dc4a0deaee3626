/*
 * Ties each spot trading option to a key in one of two stores. Most go through spotPrefs() to the
 * platform preferences, while the click-to-fill price and the chart's visibility use
 * KeyValueStorage. spotPrefs() dereferences the instance, so the preferences must exist before the
 * first call that uses them. Defaults are passed in on reading, so changing one here also changes
 * it for users who never made a choice.
 */
#include "features/trade/common/utils/spot_trade_prefs.h"

#include "common/utils/storage/key_value_storage.h"
#include "platform/preferences/preferences.h"

namespace {
Preferences& spotPrefs() { return *Preferences::instance(); }
bool readSpotBool(const char* key, bool fallback) { return spotPrefs().getBool(QLatin1String(key), fallback); }
void writeSpotBool(const char* key, bool value) { spotPrefs().setBool(QLatin1String(key), value); }
} // namespace

// The returned word becomes part of the stored keys "SPOT-most" and "SPOT-less", so changing it
// would lose sight of times already saved.
QString mostTradeKey(MostTrade direction)
{
    return direction == MostTrade::most ? QStringLiteral("most") : QStringLiteral("less");
}

bool SpotTradePrefs::getLimitOrderPopup() { return readSpotBool("limitOrderPopup", true); }
void SpotTradePrefs::setLimitOrderPopup(bool v) { writeSpotBool("limitOrderPopup", v); }
bool SpotTradePrefs::getMarketOrderPopup() { return readSpotBool("marketOrderPopup", true); }
void SpotTradePrefs::setMarketOrderPopup(bool v) { writeSpotBool("marketOrderPopup", v); }
bool SpotTradePrefs::getDepthBringAmount() { return readSpotBool("depthBringAmount", true); }
void SpotTradePrefs::setDepthBringAmount(bool v) { writeSpotBool("depthBringAmount", v); }
bool SpotTradePrefs::getContinuouslyPlacingOrders() { return readSpotBool("continuouslyPlacingOrders", false); }
void SpotTradePrefs::setContinuouslyPlacingOrders(bool v) { writeSpotBool("continuouslyPlacingOrders", v); }
bool SpotTradePrefs::getTradeSelectAssets() { return readSpotBool("spotTradeAssetsSelect", false); }
bool SpotTradePrefs::getTradeSelectOrders() { return readSpotBool("spotTradeOrdersSelect", false); }
void SpotTradePrefs::setTradeSelectOrders(bool v) { writeSpotBool("spotTradeOrdersSelect", v); }
bool SpotTradePrefs::getTradeHistorySelectCancelBtn() { return readSpotBool("tradeHistorySelectCancelBtn", true); }
void SpotTradePrefs::setTradeHistorySelectCancelBtn(bool v) { writeSpotBool("tradeHistorySelectCancelBtn", v); }

QString SpotTradePrefs::getSpotOrderLayout()
{
    return spotPrefs().getString(QStringLiteral("spotOrderLayout"), QStringLiteral("right"));
}

void SpotTradePrefs::setSpotOrderLayout(const QString& name)
{
    spotPrefs().setString(QStringLiteral("spotOrderLayout"), name);
}

QString SpotTradePrefs::getSpotTradeSymbol(bool spot)
{
    // An empty fallback lets the next line treat a missing and an empty symbol alike.
    const QString v = spotPrefs().getString(spot ? QStringLiteral("spot-symbol") : QStringLiteral("margin-symbol"), QString());
    return v.isEmpty() ? QStringLiteral("btc_usdt") : v;
}
void SpotTradePrefs::setSpotTradeSymbol(const QString& symbol, bool spot)
{
    // The key is chosen as in getSpotTradeSymbol, so spot and margin keep separate symbols.
    spotPrefs().setString(spot ? QStringLiteral("spot-symbol") : QStringLiteral("margin-symbol"), symbol);
}

std::optional<qint64> SpotTradePrefs::getMostTime(MostTrade direction)
{
    // The result is empty when no time is stored, so the caller can tell that from a time of 0.
    return spotPrefs().getInt(QStringLiteral("SPOT-") + mostTradeKey(direction));
}
void SpotTradePrefs::setMostTime(MostTrade direction, qint64 timeMs)
{
    spotPrefs().setInt(QStringLiteral("SPOT-") + mostTradeKey(direction), timeMs);
}

// Getter and setter must use the same store and key, or a saved choice would not be read back.
bool SpotTradePrefs::getClickInputPrice()
{
    return KeyValueStorage::instance().getBool(QStringLiteral("spotClickInputPrice"), true);
}
void SpotTradePrefs::setClickInputPrice(bool v) { KeyValueStorage::instance().putBool(QStringLiteral("spotClickInputPrice"), v); }
bool SpotTradePrefs::getShowKChartOnTradePage()
{
    return KeyValueStorage::instance().getBool(QStringLiteral("spotShowKChartOnTradePage"), true);
}

// Flag and date are stored apart and nothing here compares them, so the caller has to check the
// date before relying on the flag.
bool SpotTradePrefs::getXfrTodayNotShow() { return readSpotBool("xfrNotShow", false); }
void SpotTradePrefs::setXfrTodayNotShow(bool v) { writeSpotBool("xfrNotShow", v); }
QString SpotTradePrefs::getXfrShowTime() { return spotPrefs().getString(QStringLiteral("xfrShowTime")).value_or(QString()); }
void SpotTradePrefs::setXfrShowTime(const QString& date) { spotPrefs().setString(QStringLiteral("xfrShowTime"), date); }
bool SpotTradePrefs::getAuscmTodayNotShow() { return readSpotBool("auscmNotShow", false); }
void SpotTradePrefs::setAuscmTodayNotShow(bool v) { writeSpotBool("auscmNotShow", v); }
QString SpotTradePrefs::getAuscmShowTime()
{
    // No stored date reads as an empty string, which matches no real day.
    return spotPrefs().getString(QStringLiteral("auscmShowTime")).value_or(QString());
}
void SpotTradePrefs::setAuscmShowTime(const QString& date) { spotPrefs().setString(QStringLiteral("auscmShowTime"), date); }
