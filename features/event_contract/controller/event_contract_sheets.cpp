/*
 * Opens the event-contract bottom sheets by pairing a QML file with the properties it needs and
 * waiting on the app's bottom-sheet call. Four of the sheets work on the page controller directly.
 * The switch-account sheet also has a state object, which loads both balances while the sheet is
 * already showing and hands the choice to the controller on confirmation. A shared flag ties that
 * load to the state object, because the sheet can close while a request is still running.
 */
#include "features/event_contract/controller/event_contract_sheets.h"

#include "features/event_contract/utils/event_contract_format.h"

#include "common/base/error_zone.h"
#include "common/widgets/dialog/bottom_sheets.h"
#include "features/asset/repository/asset_repository.h"
#include "features/event_contract/analytics/event_contract_analytics.h"
#include "features/event_contract/controller/event_contract_controller.h"
#include "l10n/lt.h"
#include "platform/core/property_update.h"
#include "platform/router/router.h"

#include <cmath>
#include <optional>

namespace {

// Pages are built outside the coroutines: string literals inside one trip the compiler.
RoutePage sheetPage(const char* file, QObject* controller, QObject* state = nullptr, std::optional<bool> isHigher = {})
{
    // These keys are the names the QML pages receive. The optional ones are left out altogether
    // when not given, instead of being passed as null.
    QVariantMap props{{QStringLiteral("ctl"), QVariant::fromValue(controller)}};
    if (state)
        props.insert(QStringLiteral("sheetState"), QVariant::fromValue(state));
    if (isHigher)
        props.insert(QStringLiteral("isHigher"), *isHigher);
    return RoutePage{QUrl(QStringLiteral("qrc:/App/features/event_contract/widgets/") + QLatin1String(file)), props};
}

AppBottomSheetSettings sheetSettings()
{
    AppBottomSheetSettings settings;
    settings.backgroundColor = Qt::transparent;
    settings.isScrollControlled = true;
    settings.useRootNavigator = true;
    return settings;
}

QString availableText(double amount)
{
    return Lt::of().event_contract_available_colon() + eventContractFormatUsdtRound2Plain(amount) + QStringLiteral(" USDT");
}

// Absent text, text that is no number, and nan or inf all count as 0, while " 12.5 " gives 12.5.
// The balance lines can therefore be formatted without further checks.
double parsed(const std::optional<QString>& text)
{
    bool ok = false;
    const double v = text.value_or(QString()).trimmed().toDouble(&ok);
    return ok && std::isfinite(v) ? v : 0;
}

} // namespace

// ---- switch account ----------------------------------------------------------------------------------

EventContractSwitchAccountSheetState::EventContractSwitchAccountSheetState(EventContractController* controller, QObject* parent)
    : QObject(parent), _controller(controller), _selectedAccount(controller ? controller->accountType() : 0)
{
}

// Clears the flag that a running _fetchBalances shares, which is how that coroutine learns that
// this object is gone.
EventContractSwitchAccountSheetState::~EventContractSwitchAccountSheetState()
{
    *_alive = false;
}

void EventContractSwitchAccountSheetState::selectAccount(int account)
{
    // QML can write any integer to the property, so values other than the two accounts are ignored
    // and the earlier choice stays.
    if (account != 0 && account != 1)
        return;
    updateProperty(this, _selectedAccount, account, &EventContractSwitchAccountSheetState::changed);
}

QString EventContractSwitchAccountSheetState::spotAvailableText() const
{
    return availableText(_spotAvailable);
}

QString EventContractSwitchAccountSheetState::contractAvailableText() const
{
    return availableText(_contractAvailable);
}

// Asks for the two balances one after the other and publishes them together at the end, so the
// sheet stays in its loading state until both requests have returned.
QCoro::Task<> EventContractSwitchAccountSheetState::_fetchBalances()
{
    // The copy lives in the coroutine's own frame. Reading the member after a wait would touch a
    // destroyed object if the sheet had closed, while the copy can still be read.
    auto alive = _alive;
    double spot = 0, contract = 0;
    const auto spotAssets = co_await AssetRepository::instance().getSpotAssets(nullptr, false);
    if (!*alive)
        co_return; // the sheet closed meanwhile
    if (spotAssets && spotAssets->assets) {
        for (const auto& a : *spotAssets->assets) {
            // The first USDT row decides, whatever its letter case. With no such row or no answer
            // the figure stays 0.
            if (a.currency.value_or(QString()).toUpper() == QLatin1String("USDT")) {
                spot = parsed(a.availableAmount);
                break;
            }
        }
    }
    const auto futures = co_await AssetRepository::instance().getFutureAssets(false);
    if (!*alive)
        co_return;
    if (futures) {
        for (const auto& a : *futures) {
            // Unlike the spot search, a USDT entry without an event amount is passed over and the
            // search goes on.
            if (a.coin.value_or(QString()).toUpper() == QLatin1String("USDT") && a.eventAmount) {
                contract = parsed(a.eventAmount);
                break;
            }
        }
    }
    // Both figures and the end of loading are set before the single signal, so the page never
    // shows one balance without the other. When only one request gives nothing, its figure is 0
    // and the other still shows.
    _spotAvailable = spot;
    _contractAvailable = contract;
    _loading = false;
    Q_EMIT changed();
}

void EventContractSwitchAccountSheetState::confirm()
{
    // The guarded pointer is null once the page's controller is gone; the sheet then closes
    // without applying or logging anything.
    if (_controller) {
        _controller->setAccountType(_selectedAccount);
        EventContractAnalytics::logAccountSwitch(_selectedAccount == 1);
    }
    Router::instance().closeBottomSheet();
}

// ---- opening the sheets ----------------------------------------------------------------------------------

QCoro::Task<> showEventContractSwitchAccountSheet(EventContractController* controller)
{
    // This coroutine owns the state and gives the page a bare pointer, so the state has to live
    // until the wait on the sheet below is over.
    auto state = std::make_unique<EventContractSwitchAccountSheetState>(controller);
    // Started without waiting, so the sheet opens at once and shows its loading state. If it
    // closes first, destroying the state makes the load stop at its next check.
    AppErrorZone::run(state->_fetchBalances());
    (void)co_await showAppBottomSheet(sheetPage("EventContractSwitchAccountSheet.qml", controller, state.get()), sheetSettings());
}

QCoro::Task<> showEventContractSettingsSheet(EventContractController* controller)
{
    (void)co_await showAppBottomSheet(sheetPage("EventContractSettingsSheet.qml", controller), sheetSettings());
}

QCoro::Task<> showEventContractOrderConfirmSheet(EventContractController* controller, bool isHigher)
{
    (void)co_await showAppBottomSheet(sheetPage("EventContractOrderConfirmSheet.qml", controller, nullptr, isHigher),
                                      sheetSettings());
}

QCoro::Task<> showEventContractSymbolSidePanel(EventContractController* controller)
{
    (void)co_await showAppBottomSheet(sheetPage("EventContractSymbolSidePanel.qml", controller), sheetSettings());
}

QCoro::Task<> showEventContractPredictionPeriodSheet(EventContractController* controller)
{
    (void)co_await showAppBottomSheet(sheetPage("EventContractPredictionPeriodSheet.qml", controller), sheetSettings());
}
