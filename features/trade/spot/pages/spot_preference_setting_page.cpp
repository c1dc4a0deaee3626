#include "features/trade/spot/pages/spot_preference_setting_page.h"

#include "app/init_service.h"
#include "common/utils/preference_util.h"
#include "features/trade/common/controller/trade_mini_kline_controller.h"
#include "features/trade/spot/utils/spot_trade_prefs.h"
#include "l10n/lt.h"
#include "platform/get/get.h"
#include "platform/router/router.h"

SpotPreferenceSettingState::SpotPreferenceSettingState(QObject* parent) : QObject(parent)
{
    if (const auto* init = Get::tryFind<InitService>(); init && init->spotOrderLayoutType())
        _layout = *init->spotOrderLayoutType() == OrderLayoutType::left ? QStringLiteral("left") : QStringLiteral("right");
    // The stores here answer at once, so the page shows the stored values from its first frame.
    _kchart = PreferenceUtil::getShowKChartOnTradePage();
    _clickPrice = SpotTradePrefs::getClickInputPrice();
    _continuous = SpotTradePrefs::getContinuouslyPlacingOrders();
    _depth = SpotTradePrefs::getDepthBringAmount();
    _limit = SpotTradePrefs::getLimitOrderPopup();
    _market = SpotTradePrefs::getMarketOrderPopup();
}

QList<SpotPreferencePlate> SpotPreferenceSettingState::plates() const
{
    return {{0, Lt::of().futures_preferences()}, {1, Lt::of().futures_layout()}};
}

QStringList SpotPreferenceSettingState::tabTitles() const
{
    QStringList out;
    for (const auto& p : plates())
        out.append(p.title);
    return out;
}

void SpotPreferenceSettingState::setLimitOrderPopup(bool v)
{
    SpotTradePrefs::setLimitOrderPopup(v);
    if (std::exchange(_limit, v) != v)
        Q_EMIT changed();
}

void SpotPreferenceSettingState::setMarketOrderPopup(bool v)
{
    SpotTradePrefs::setMarketOrderPopup(v);
    if (std::exchange(_market, v) != v)
        Q_EMIT changed();
}

void SpotPreferenceSettingState::setClickInputPrice(bool v)
{
    SpotTradePrefs::setClickInputPrice(v);
    if (std::exchange(_clickPrice, v) != v)
        Q_EMIT changed();
}

void SpotPreferenceSettingState::setDepthBringAmount(bool v)
{
    SpotTradePrefs::setDepthBringAmount(v);
    if (std::exchange(_depth, v) != v)
        Q_EMIT changed();
}

void SpotPreferenceSettingState::setContinuousOrders(bool v)
{
    SpotTradePrefs::setContinuouslyPlacingOrders(v);
    if (std::exchange(_continuous, v) != v)
        Q_EMIT changed();
}

void SpotPreferenceSettingState::setShowKChart(bool v)
{
    if (std::exchange(_kchart, v) != v)
        Q_EMIT changed();
    // The chart switch is shared by the spot, margin and futures trade pages.
    TradeMiniKlineController::find()->setFuturesShowKChartOnTradePage(v);
}

void SpotPreferenceSettingState::setLayout(const QString& name)
{
    const QString layout = name == QLatin1String("left") ? QStringLiteral("left") : QStringLiteral("right");
    if (std::exchange(_layout, layout) != layout)
        Q_EMIT changed();
    if (auto* init = Get::tryFind<InitService>())
        init->setSpotOrderLayoutType(layout == QLatin1String("left") ? OrderLayoutType::left : OrderLayoutType::right);
    else
        SpotTradePrefs::setSpotOrderLayout(layout);
}

void SpotPreferenceSettingState::open()
{
    [](RoutePage page) -> QCoro::Task<> {
        try {
            co_await Router::instance().to(page, QString());
        } catch (const std::exception&) {
        }
    }(RoutePage{QUrl(QStringLiteral("qrc:/App/features/trade/spot/pages/SpotPreferenceSettingPage.qml")), {}});
}
