/*
 * Gives the spot trade settings typed getters and setters over two separate stores. Most go
 * through Preferences, while the click-to-input-price and chart switches live in KeyValueStorage.
 * The getter passes the default along with the key, and a getter and its setter must name the same
 * key in the same store, or a saved choice is not found again.
 */
#include "features/trade/spot/utils/spot_trade_prefs.h"

#include "common/utils/storage/key_value_storage.h"
#include "platform/preferences/preferences.h"

namespace {
Preferences& prefs() { return *Preferences::instance(); }
// Wraps the key without copying it, which suits the string literals passed below.
bool readBool(const char* key, bool fallback) { return prefs().getBool(QLatin1String(key), fallback); }
void writeBool(const char* key, bool value) { prefs().setBool(QLatin1String(key), value); }
} // namespace

// This text becomes part of a stored key, so changing it would orphan the times already saved.
QString mostTradeKey(MostTrade direction)
{
    return direction == MostTrade::most ? QStringLiteral("most") : QStringLiteral("less");
}

bool SpotTradePrefs::getLimitOrderPopup() { return readBool("limitOrderPopup", true); }
void SpotTradePrefs::setLimitOrderPopup(bool v) { writeBool("limitOrderPopup", v); }
bool SpotTradePrefs::getMarketOrderPopup() { return readBool("marketOrderPopup", true); }
void SpotTradePrefs::setMarketOrderPopup(bool v) { writeBool("marketOrderPopup", v); }
bool SpotTradePrefs::getDepthBringAmount() { return readBool("depthBringAmount", true); }
void SpotTradePrefs::setDepthBringAmount(bool v) { writeBool("depthBringAmount", v); }
bool SpotTradePrefs::getContinuouslyPlacingOrders() { return readBool("continuouslyPlacingOrders", false); }
void SpotTradePrefs::setContinuouslyPlacingOrders(bool v) { writeBool("continuouslyPlacingOrders", v); }
bool SpotTradePrefs::getTradeSelectAssets() { return readBool("spotTradeAssetsSelect", false); }
bool SpotTradePrefs::getTradeSelectOrders() { return readBool("spotTradeOrdersSelect", false); }
void SpotTradePrefs::setTradeSelectOrders(bool v) { writeBool("spotTradeOrdersSelect", v); }
bool SpotTradePrefs::getTradeHistorySelectCancelBtn() { return readBool("tradeHistorySelectCancelBtn", true); }
void SpotTradePrefs::setTradeHistorySelectCancelBtn(bool v) { writeBool("tradeHistorySelectCancelBtn", v); }

QString SpotTradePrefs::getSpotOrderLayout()
{
    return prefs().getString(QStringLiteral("spotOrderLayout"), QStringLiteral("right"));
}

QString SpotTradePrefs::getSpotTradeSymbol(bool spot)
{
    // Spot and margin remember their pairs under separate keys. An empty stored text counts as
    // none, so storing an empty symbol brings back btc_usdt.
    const QString v = prefs().getString(spot ? QStringLiteral("spot-symbol") : QStringLiteral("margin-symbol"), QString());
    return v.isEmpty() ? QStringLiteral("btc_usdt") : v;
}
void SpotTradePrefs::setSpotTradeSymbol(const QString& symbol, bool spot)
{
    prefs().setString(spot ? QStringLiteral("spot-symbol") : QStringLiteral("margin-symbol"), symbol);
}

std::optional<qint64> SpotTradePrefs::getMostTime(MostTrade direction)
{
    // The key reads "SPOT-most" or "SPOT-less", one time for each direction. No default is given,
    // unlike in the other getters.
    return prefs().getInt(QStringLiteral("SPOT-") + mostTradeKey(direction));
}
void SpotTradePrefs::setMostTime(MostTrade direction, qint64 timeMs)
{
    prefs().setInt(QStringLiteral("SPOT-") + mostTradeKey(direction), timeMs);
}

bool SpotTradePrefs::getClickInputPrice()
{
    // Kept in a different store from the switches above; reading it through prefs() would miss the
    // saved value.
    return KeyValueStorage::instance().getBool(QStringLiteral("spotClickInputPrice"), true);
}
void SpotTradePrefs::setClickInputPrice(bool v) { KeyValueStorage::instance().putBool(QStringLiteral("spotClickInputPrice"), v); }
bool SpotTradePrefs::getShowKChartOnTradePage()
{
    return KeyValueStorage::instance().getBool(QStringLiteral("spotShowKChartOnTradePage"), true);
}
