/*
 * Holds the switches of the futures settings page and passes each change on to where it is kept. A
 * setter first updates its field and notifies the page, then writes the value to the local data
 * store, the preferences, the layout service or the chart controller, so the page does not wait
 * for the write. The constructor fills in what can be read at once, and load() fetches the rest
 * asynchronously. The unit label is not stored here: it is computed from the futures state of the
 * current market kind.
 */
#include "features/trade/futures/pages/settings/futures_settings_page_state.h"

#include "common/base/error_zone.h"
#include "common/widgets/alert.h"
#include "common/service/init_service.h"
#include "common/utils/local_data_store.h"
#include "common/utils/navigation.h"
#include "common/utils/preference_util.h"
#include "features/trade/common/controller/trade_mini_kline_controller.h"
#include "features/trade/common/kline_settings/kline_settings_actions.h"
#include "features/trade/futures/global_state/futures_state.h"
#include "features/trade/futures/utils/unit_converter.h"
#include "features/trade/futures/widgets/futures_unit_sheet.h"
#include "l10n/lt_text.h"
#include "platform/core/property_update.h"
#include "platform/router/router.h"

// Ends by selecting the USDT kind, so a unit subscription exists even before the page passes its
// own kind. Without a stored layout the panel counts as right.
FuturesSettingsPageState::FuturesSettingsPageState(QObject* parent) : QObject(parent)
{
    _kline = PreferenceUtil::getClickInputPrice();
    _showKChart = PreferenceUtil::getShowKChartOnTradePage();
    _left = InitService::instance().futureOrderLayoutType().value_or(OrderLayoutType::right) == OrderLayoutType::left;
    setMarketType(int(KlineMarketType::uType));
}

// Ignores a number outside 0 to simCType, so the cast below always yields a kind in that range and
// the previous one stays in force.
void FuturesSettingsPageState::setMarketType(int kind)
{
    if (kind < 0 || kind > int(KlineMarketType::simCType))
        return;
    _kind = KlineMarketType(kind);
    // Follows the unit of the new kind and replaces the handle kept for the previous one. Without
    // it, a unit picked in the dialog would not refresh the label.
    _unit = futuresStateProvider(_kind).select(FuturesStateField::unitType, [this](const FuturesState&) { Q_EMIT changed(); });
    Q_EMIT changed();
}

// Reads the state afresh on each call, so the label is right as soon as changed() makes the page
// ask again.
QString FuturesSettingsPageState::unitLabel() const
{
    const FuturesState& s = futuresStateProvider(_kind).state();
    return FuturesTypeEx::amountsUnit(_kind, s.symbolM, s.unitType);
}

// Takes the member by reference so the setters and load() share one way of updating and notifying.
void FuturesSettingsPageState::set(bool& field, bool v)
{
    updateProperty(this, field, v, &FuturesSettingsPageState::changed);
}

void FuturesSettingsPageState::store(const char* key, bool v)
{
    // Not tied to the page: a write still running when the page closes completes on its own.
    AppErrorZone::run(LocalDataStore::setBool(QString::fromLatin1(key), v));
}

void FuturesSettingsPageState::setLimitOrderIsOn(bool v)
{
    set(_limit, v);
    store(kLimitOrder, v);
}

void FuturesSettingsPageState::setMarketOrderIsOn(bool v)
{
    set(_market, v);
    store(kMarketOrder, v);
}

void FuturesSettingsPageState::setStopPLIsOn(bool v)
{
    set(_stopPL, v);
    store(kStopPL, v);
}

// Kept through PreferenceUtil and not store(), matching where the constructor and load() read it.
void FuturesSettingsPageState::setKlineIsOn(bool v)
{
    set(_kline, v);
    PreferenceUtil::setClickInputPrice(v);
}

void FuturesSettingsPageState::setClickDepthBringNumberIsOn(bool v)
{
    set(_depth, v);
    store(kClickDepth, v);
}

void FuturesSettingsPageState::setContinuouslyPlacingOrdersIsOn(bool v)
{
    set(_continuous, v);
    store(kContinuous, v);
}

void FuturesSettingsPageState::setTradePageShowKchartIsOn(bool v)
{
    set(_showKChart, v);
    TradeMiniKlineController::find()->setFuturesShowKChartOnTradePage(v);
}

// Flips the field first: for left = true it becomes false, then set() sees a real change and
// notifies even if left was already chosen.
void FuturesSettingsPageState::setLayoutLeft(bool left)
{
    _left = !left; // the same tile repeats the steps, so always tell
    set(_left, left);
    InitService::instance().setFutureOrderLayoutType(left ? OrderLayoutType::left : OrderLayoutType::right);
}

// The fallbacks equal the members' initial values, so a switch with nothing stored does not jump
// when its read completes.
void FuturesSettingsPageState::load()
{
    const struct
    {
        const char* key;
        bool FuturesSettingsPageState::*field;
        bool fallback;
    } flags[] = {{kLimitOrder, &FuturesSettingsPageState::_limit, true},
                 {kMarketOrder, &FuturesSettingsPageState::_market, true},
                 {kStopPL, &FuturesSettingsPageState::_stopPL, true},
                 {kClickDepth, &FuturesSettingsPageState::_depth, true},
                 {kContinuous, &FuturesSettingsPageState::_continuous, false}};
    for (const auto& f : flags) {
        auto field = f.field;
        const bool fallback = f.fallback;
        // Starts one task per key, so the values may land in any order. Key, field and fallback
        // are captured by value because the loop moves on before a read completes.
        AppErrorZone::run(this, [this, key = QString::fromLatin1(f.key), field, fallback]() -> OwnedTask {
            const std::optional<bool> v = co_await LocalDataStore::getBool(key);
            set(this->*field, v.value_or(fallback));
        });
    }
    set(_kline, PreferenceUtil::getClickInputPrice());
    set(_showKChart, PreferenceUtil::getShowKChartOnTradePage());
}

void FuturesSettingsPageState::chooseUnit()
{
    showUnitSettingDialog(_kind);
}

// An unknown row name matches no entry and shows nothing. The texts are translated before the task
// starts.
void FuturesSettingsPageState::showInfo(const QString& row)
{
    struct Info
    {
        const char* row;
        const char* title;
        const char* text;
    };
    static const Info infos[] = {
        {"stopPL", "profit_stop_loss_notification_trigger", "futures_profit_stop_loss_notification_content2"},
        {"kline", "click_k_input_price", "click_k_input_price_tips"},
        {"continuous", "continuously_placing_orders", "continuously_placing_orders_tips"},
        {"showChart", "trade_page_show_kchart", "trade_page_show_kchart_tips"},
    };
    for (const Info& i : infos) {
        if (row != QLatin1String(i.row))
            continue;
        // The switch's title, its text and one "OK".
        AlertOptions o;
        o.content = lt(i.text);
        AppErrorZone::run(this, [o, title = lt(i.title)]() -> OwnedTask {
            co_await showBasicV2Dialog(lt("ok"), title, o);
        });
    }
}

// Hands the kind over as an int, the type of the page's marketType property.
void FuturesSettingsPageState::open(KlineMarketType kind)
{
    RoutePage page{QUrl(QStringLiteral("qrc:/App/features/trade/futures/pages/settings/FuturesSettingsPage.qml")),
                   {{QStringLiteral("marketType"), int(kind)}}};
    Navigation::run(QStringLiteral("FuturesSettingsPage"), Router::instance().to(page, QStringLiteral("FuturesSettingsPage")));
}
