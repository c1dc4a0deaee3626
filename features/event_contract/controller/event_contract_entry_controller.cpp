/*
 * Keeps the flag that tells the contract tab whether to show its event contract entry, and wires
 * the feature into start-up and QML. A login change or an explicit refresh fetches the server
 * configuration when signed in and hides the entry when signed out; both routes end in setShow.
 * onInit publishes the flag and its change signal through global hooks, and onClose clears those
 * hooks. Coroutines hold their own copy of the alive flag, since the controller may be closed
 * while a request is on its way.
 */
#include "features/event_contract/controller/event_contract_entry_controller.h"

#include "features/event_contract/controller/event_contract_lottery_orchestrator.h"
#include "features/event_contract/controller/event_contract_reward_unlock_flow.h"
#include "features/event_contract/utils/event_contract_coupon_ticket.h"

#include <QJSEngine>
#include <QQmlEngine>

#include "common/service/startup_state.h"
#include "common/base/error_zone.h"
#include "common/service/user_service.h"
#include "features/event_contract/controller/event_contract_controller.h"
#include "features/trade/common/utils/trade_route_helper.h"
#include "features/trade/futures/pages/futures_contract_tab_state.h"
#include "platform/core/clock.h"
#include "platform/core/property_update.h"

#include <QtQml/qqml.h>

EventContractEntryController::EventContractEntryController(QObject* parent) : QObject(parent) {}

void EventContractEntryController::onInit()
{
    ::setEventContractEntryHooks({[this] { return _showEventContractTab; },
                                [this](QObject* context, std::function<void()> changed) {
                                    // The caller's context is the receiver, so Qt drops the
                                    // connection when either that object or this controller is
                                    // destroyed.
                                    connect(this, &EventContractEntryController::showEventContractTabChanged,
                                            context, std::move(changed));
                                }});
    // Without a UserService there is no subscription, and the flag then changes only through
    // refreshEntryConfig.
    if (auto* user = Get::tryFind<UserService>()) {
        _loginSubscription = user->isLoginStream().listen([this, alive = _alive](bool in) {
            if (*alive)
                _onLoginChanged(in);
        });
    }
}

void EventContractEntryController::onClose()
{
    *_alive = false;
    _loginSubscription = Subscription();
    ::setEventContractEntryHooks({});
}

void EventContractEntryController::setShow(bool show)
{
    updateProperty(this, _showEventContractTab, show, &EventContractEntryController::showEventContractTabChanged);
}

void EventContractEntryController::_onLoginChanged(bool in)
{
    // Signing in only starts the load, so the flag changes later; signing out hides the entry at
    // once.
    if (in)
        AppErrorZone::run(_loadEntryConfig());
    else
        setShow(false);
}

QCoro::Task<bool> EventContractEntryController::refreshEntryConfig()
{
    auto alive = _alive;
    const auto* user = Get::tryFind<UserService>();
    // A missing UserService counts as signed out.
    if (user && user->isLogin())
        co_await _loadEntryConfig();
    else
        setShow(false);
    // The alive test comes first so that no member is read after the controller has closed.
    co_return *alive && _showEventContractTab;
}

QCoro::Task<> EventContractEntryController::_loadEntryConfig()
{
    auto alive = _alive;
    bool show = false;
    try {
        show = (co_await _service.fetchEntryConfig()).contractTopEnabled;
    } catch (const std::exception&) {
        // A failed request hides the entry, even if an earlier load had shown it.
        show = false;
    }
    if (*alive)
        setShow(show);
}

namespace {
// Called through the macro below when the QCoreApplication is constructed, so the types are known
// before any QML that needs them is loaded.
void registerEventContractQmlTypes()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    // QML reports this text when a page tries to create one of the uncreatable types itself.
    const QString byLocator = QStringLiteral("found through the page's controller binding");
    qmlRegisterUncreatableType<EventContractController>("App", 1, 0, "EventContractController", byLocator);
    qmlRegisterUncreatableType<EventContractPositionModel>("App", 1, 0, "EventContractPositionModel", byLocator);
    qmlRegisterUncreatableType<EventContractEntryController>("App", 1, 0, "EventContractEntryController", byLocator);
    qmlRegisterType<EventContractCouponTicketBluePanelClipper>("App", 1, 0, "EventContractCouponTicketBluePanelClipper");
    qmlRegisterType<EventContractCouponTicketWhitePanelClipper>("App", 1, 0, "EventContractCouponTicketWhitePanelClipper");
    // The reward layer's two long-lived objects; C++ owns both.
    qmlRegisterSingletonType<EventContractRewardUnlockFlow>("App", 1, 0, "EventContractRewardFlow",
                                                            [](QQmlEngine*, QJSEngine*) -> QObject* {
        auto* flow = &EventContractRewardUnlockFlow::instance();
        // Without this the QML engine would take ownership of the returned object and delete it
        // along with the engine.
        QJSEngine::setObjectOwnership(flow, QJSEngine::CppOwnership);
        return flow;
    });
    qmlRegisterSingletonType<EventContractLotteryOrchestrator>("App", 1, 0, "EventContractLottery",
                                                               [](QQmlEngine*, QJSEngine*) -> QObject* {
        auto* orchestrator = &EventContractLotteryOrchestrator::find();
        QJSEngine::setObjectOwnership(orchestrator, QJSEngine::CppOwnership);
        return orchestrator;
    });
}
} // namespace

Q_COREAPP_STARTUP_FUNCTION(registerEventContractQmlTypes)

void installEventContractStartupHooks(StartupHooks& hooks)
{
    // Only stores the hook; the controller is created when the hook is called.
    hooks.registerEventContractEntry = []() { Get::put(new EventContractEntryController(), {}, true); };
    EventContractRewardUnlockFlow::installScreenshotRule();
    setEventContractEntryRefresher([]() -> QCoro::Task<bool> {
        auto* entry = Get::tryFind<EventContractEntryController>();
        if (!entry)
            co_return false;
        // The frame check runs after this wait, so it reflects the tabs that exist when the answer
        // is given.
        const bool show = co_await entry->refreshEntryConfig();
        // Embedded only where a contract tab hosts the page; elsewhere the standalone route opens.
        co_return show && ContractPageState::anyFrameAlive();
    });
}
