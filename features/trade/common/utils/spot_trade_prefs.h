#pragma once
// Every stored spot trading choice, each under one key with one type and one default.
#include <QString>
#include <optional>

/// Direction of the price warning: buying far above ("most") or selling far below ("less").
enum class MostTrade { most, less };
QString mostTradeKey(MostTrade direction);

class SpotTradePrefs
{
public:
    static bool getLimitOrderPopup();
    static void setLimitOrderPopup(bool value);
    static bool getMarketOrderPopup();
    static void setMarketOrderPopup(bool value);
    static bool getDepthBringAmount();
    static void setDepthBringAmount(bool value);
    static bool getContinuouslyPlacingOrders();
    static void setContinuouslyPlacingOrders(bool value);
    static QString getSpotOrderLayout();
    /// "left" or "right". The app's start-up service stores the choice under the same key itself
    /// (it sits below the trade module).
    static void setSpotOrderLayout(const QString& name);
    /// "spot-symbol" for the spot business, "margin-symbol" otherwise; "btc_usdt" when none or empty.
    static QString getSpotTradeSymbol(bool spot = true);
    static void setSpotTradeSymbol(const QString& symbol, bool spot = true);
    static bool getTradeSelectAssets();
    static bool getTradeSelectOrders();
    static void setTradeSelectOrders(bool value);
    static bool getTradeHistorySelectCancelBtn();
    static void setTradeHistorySelectCancelBtn(bool value);
    static std::optional<qint64> getMostTime(MostTrade direction);
    static void setMostTime(MostTrade direction, qint64 timeMs);
    /// A tap on the trade page's mini chart fills the limit price (the app's key-value store, read at once).
    static bool getClickInputPrice();
    static void setClickInputPrice(bool value);
    /// Read by the mini chart's visibility controller; nothing writes it.
    static bool getShowKChartOnTradePage();
    /// "Do Not Show Again Today" of the rebase notices, and the local date ("yyyy-MM-dd") it was chosen.
    static bool getXfrTodayNotShow();
    static void setXfrTodayNotShow(bool value);
    static QString getXfrShowTime();
    static void setXfrShowTime(const QString& date);
    static bool getAuscmTodayNotShow();
    static void setAuscmTodayNotShow(bool value);
    static QString getAuscmShowTime();
    static void setAuscmShowTime(const QString& date);
};
