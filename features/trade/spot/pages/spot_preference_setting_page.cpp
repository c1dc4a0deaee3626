/*
 * Backs the spot preference page with one cached flag per switch. The constructor fills the flags
 * from the stores, and each setter then keeps its flag and the stored setting in step. All setters
 * pass the same changed signal to updateProperty, so a listener can't tell from the signal alone
 * which switch moved. The chart and layout switches go through shared app objects instead of
 * SpotTradePrefs.
 */
#include "features/trade/spot/pages/spot_preference_setting_page.h"

#include "common/base/error_zone.h"
#include "common/service/init_service.h"
#include "common/utils/navigation.h"
#include "common/utils/preference_util.h"
#include "features/trade/common/controller/trade_mini_kline_controller.h"
#include "features/trade/common/kline_settings/kline_settings_actions.h"
#include "features/trade/common/utils/spot_trade_prefs.h"
#include "features/trade/spot/pages/dialogs/spot_kline_addprice.h"
#include "l10n/lt_text.h"
#include "platform/core/property_update.h"
#include "platform/router/router.h"

SpotPreferenceSettingPageState::SpotPreferenceSettingPageState(QObject* parent) : QObject(parent)
{
    // The stores answer at once here, so the page starts with what is stored.
    _showKChart = PreferenceUtil::getShowKChartOnTradePage();
    _clickPrice = SpotTradePrefs::getClickInputPrice();
    _continuous = SpotTradePrefs::getContinuouslyPlacingOrders();
    _depthAmount = SpotTradePrefs::getDepthBringAmount();
    _limit = SpotTradePrefs::getLimitOrderPopup();
    _market = SpotTradePrefs::getMarketOrderPopup();
    // The enum is reduced to a bool: any value other than left gives false, which setLayoutLeft
    // would write back as right.
    _left = InitService::instance().spotOrderLayoutType() == OrderLayoutType::left;
}

QList<SpotPreferencePlate> SpotPreferenceSettingPageState::plates()
{
    return {{0, lt("futures_preferences")}, {1, lt("futures_layout")}};
}

// Titles keep the order of plates(), so list position 0 belongs to plate id 0 and position 1 to id
// 1; reordering the plates must preserve that match.
QStringList SpotPreferenceSettingPageState::tabTitles() const
{
    QStringList out;
    for (const auto& p : plates())
        out << p.title;
    return out;
}

void SpotPreferenceSettingPageState::setLimitOrderPopup(bool v)
{
    // The store is written first, even when v equals the cached flag, so code run by changed finds
    // the new value already handed over.
    SpotTradePrefs::setLimitOrderPopup(v);
    updateProperty(this, _limit, v, &SpotPreferenceSettingPageState::changed);
}

void SpotPreferenceSettingPageState::setMarketOrderPopup(bool v)
{
    SpotTradePrefs::setMarketOrderPopup(v);
    updateProperty(this, _market, v, &SpotPreferenceSettingPageState::changed);
}

void SpotPreferenceSettingPageState::setClickInputPrice(bool v)
{
    SpotTradePrefs::setClickInputPrice(v);
    updateProperty(this, _clickPrice, v, &SpotPreferenceSettingPageState::changed);
}

void SpotPreferenceSettingPageState::setDepthBringAmount(bool v)
{
    SpotTradePrefs::setDepthBringAmount(v);
    updateProperty(this, _depthAmount, v, &SpotPreferenceSettingPageState::changed);
}

void SpotPreferenceSettingPageState::setContinuousOrders(bool v)
{
    SpotTradePrefs::setContinuouslyPlacingOrders(v);
    updateProperty(this, _continuous, v, &SpotPreferenceSettingPageState::changed);
}

void SpotPreferenceSettingPageState::setShowKChart(bool v)
{
    // Here the flag goes first, so anything the controller call triggers that reads this state
    // sees the new value.
    updateProperty(this, _showKChart, v, &SpotPreferenceSettingPageState::changed);
    TradeMiniKlineController::find()->setFuturesShowKChartOnTradePage(v);
}

void SpotPreferenceSettingPageState::setLayoutLeft(bool left)
{
    updateProperty(this, _left, left, &SpotPreferenceSettingPageState::changed);
    // Through the app's holder of the layout, which tells the trade page at once and stores it.
    InitService::instance().setSpotOrderLayoutType(left ? OrderLayoutType::left : OrderLayoutType::right);
}

void SpotPreferenceSettingPageState::showInfo(const QString& row)
{
    // Row keys are matched exactly, including case; an unknown or empty key opens nothing.
    if (row == QLatin1String("clickChart"))
        AppErrorZone::run(showSpotKlineAddPriceDialog());
    else if (row == QLatin1String("continuous"))
        KlineSettingsActions::showKlineTipDialog(lt("continuously_placing_orders_tips"), lt("continuously_placing_orders"));
    else if (row == QLatin1String("showChart"))
        KlineSettingsActions::showKlineTipDialog(lt("trade_page_show_kchart_tips"), lt("trade_page_show_kchart"));
}

void SpotPreferenceSettingPageState::open()
{
    RoutePage page;
    // The path is plain text the compiler can't check, so moving or renaming the QML file means
    // changing it here too.
    page.component = QUrl(QStringLiteral("qrc:/App/features/trade/spot/pages/SpotPreferenceSettingPage.qml"));
    const QString name = QStringLiteral("SpotPreferenceSettingPage");
    Navigation::run(name, Router::instance().to(page, name));
}
