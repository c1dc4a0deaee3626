/*
 * Drives the frame around the futures tabs: it keeps the picked symbol, decides whether the
 * event-contract tab is shown and moves between tabs when the event bus asks. Changes of sign-in
 * and of the entry both end in _updateEventTab, which also leads the frame off a tab that has
 * gone. Picked symbols go out through one channel shared by all frames. Callbacks that may run
 * late hold a shared flag, which the destructor clears.
 */
#include "features/trade/futures/pages/futures_contract_tab_state.h"
#include "platform/core/injection_points.h"

#include "common/base/error_zone.h"
#include "common/market/spot_order_enums.h"
#include "common/service/event_bus.h"
#include "common/service/user_service.h"
#include "common/service/user_session.h"
#include "common/utils/local_data_store.h"
#include "common/utils/navigation.h"
#include "features/trade/common/notifier/trade_notifiers.h"
#include "features/trade/common/utils/trade_route_helper.h"
#include "features/trade/market/pages/dialog/select_market_symbol_dialog.h"
#include "platform/core/clock.h"
#include "platform/core/property_update.h"
#include "platform/get/get.h"
#include "platform/router/router.h"

#include <QUrl>

namespace {
// Frames alive now: the event-contract link opens the embedded tab only while one exists.
int g_frames = 0;
} // namespace

ContractPageState::ContractPageState(QObject* parent)
    : QObject(parent), _tabs(new TabControl(this))
{
    // The body loads the contract and follows its channels; the frame only keeps the picked symbol.
    AppErrorZone::run(this, [this]() -> OwnedTask {
        const std::optional<QString> stored = co_await LocalDataStore::getString(storedSymbolKey());
        // Checked after the wait: a symbol picked while the store was being read is newer and must
        // not be overwritten.
        if (stored && _currentSymbol.isEmpty()) {
            _currentSymbol = *stored;
            Q_EMIT currentSymbolChanged();
        }
    });

    ++g_frames;
    // The hook is optional, and calling an empty std::function would throw.
    if (const EventContractEntry& entry = eventContractEntry(); entry.onChanged)
        entry.onChanged(this, [this] { _updateEventTab(); });
    // Without a registered user service there is no stream to follow, and the tab depends on the
    // entry's changes and the check below.
    if (auto* user = Get::tryFind<UserService>())
        _subscriptions.push_back(user->isLoginStream().listen([this, alive = _alive](bool) {
            if (*alive)
                _updateEventTab();
        }));
    _updateEventTab();

    EventBus& bus = EventBus::eventBus();
    _subscriptions.push_back(bus.onSticky<FuturesTabSelectEvent>([this, alive = _alive](const FuturesTabSelectEvent&) {
        if (*alive)
            _tabs->animateTo(kUsdtTab); // the body takes up the symbol itself
    }));
    _subscriptions.push_back(bus.onSticky<FuturesEventContractTabSelectEvent>(
        [this, alive = _alive](const FuturesEventContractTabSelectEvent&) {
            if (!*alive)
                return;
            // Put off by a frame, so that the screen, sign-in and entry conditions are judged then
            // and not at the moment of the event. The frame may be destroyed in between, hence the
            // second look at the flag.
            Clock::instance().afterNextFrame([this, alive]() {
                if (*alive)
                    _selectEventContractTab();
            }, this);
        }));
    InjectionPoints::report(QStringLiteral("ContractPageState::onFuturesTabSelect"), true);
    InjectionPoints::report(QStringLiteral("ContractPageState::onEventContractTabSelect"), true);
}

ContractPageState::~ContractPageState()
{
    *_alive = false;
    // Pairs with the increment in the constructor; a missed one would make anyFrameAlive wrong for
    // the rest of the run.
    --g_frames;
}

bool ContractPageState::anyFrameAlive()
{
    return g_frames > 0;
}

bool ContractPageState::_entryShown()
{
    const EventContractEntry& entry = eventContractEntry();
    // An entry that has set no shown function counts as hidden.
    return entry.shown && entry.shown();
}

QString ContractPageState::tabIdentity() const
{
    // Gives "futures_uc_true_2" with the event tab and "futures_uc_false_1" without it, so the
    // text changes whenever the tab comes or goes.
    return QStringLiteral("futures_uc_%1_%2").arg(_eventTabShown ? QStringLiteral("true") : QStringLiteral("false"))
        .arg(_eventTabShown ? 2 : 1);
}

void ContractPageState::setOnScreen(bool on)
{
    updateProperty(this, _onScreen, on, &ContractPageState::onScreenChanged);
}

bool ContractPageState::_signedIn() const
{
    return UserSession::signedIn();
}

void ContractPageState::_updateEventTab()
{
    // Both are required: signing out hides the tab even while the entry is on.
    const bool shown = _signedIn() && _entryShown();
    updateProperty(this, _eventTabShown, shown, &ContractPageState::eventTabShownChanged);
    if (!shown && _tabs->index() != kUsdtTab) {
        Clock::instance().afterNextFrame([this, alive = _alive]() {
            // Everything is asked again, because by the next frame the tab may be back or the
            // frame already on the USDT tab.
            if (*alive && !_eventTabShown && _tabs->index() != kUsdtTab)
                _tabs->animateTo(kUsdtTab);
        }, this);
    }
}

void ContractPageState::_selectEventContractTab()
{
    // A request while signed out, or with the entry off, leaves the frame where it is.
    if (!_onScreen || !_signedIn() || !_entryShown())
        return;
    if (_tabs->index() != kEventContractTab)
        _tabs->animateTo(kEventContractTab);
}

void ContractPageState::onTabAction(int index)
{
    // The demo entry opens a page of its own and selects no tab; other indexes need nothing here.
    if (index == kDemoAction)
        openContractDemo();
}

void ContractPageState::openContractDemo()
{
    RoutePage page;
    page.component = QUrl(QStringLiteral("qrc:/App/features/trade/futures/pages/home/HomeFuturesPage.qml"));
    page.properties.insert(QStringLiteral("demo"), true);
    Navigation::run(kDemoRoute, Router::instance().to(page, kDemoRoute));
}

void ContractPageState::openDemo() { openContractDemo(); }

SymbolChangeController& ContractPageState::symbolChangeController()
{
    // One object for the whole process, created on first use, so a pick made in one frame reaches
    // every listener and the channel outlives each frame.
    static SymbolChangeController channel;
    return channel;
}

QObject* ContractPageState::symbolChannel() const
{
    return &symbolChangeController();
}

void ContractPageState::onSymbolTap()
{
    // With no symbol yet the dialog opens on the default one. The choice can arrive after the
    // frame has gone, and symbols of another market type are ignored.
    AppErrorZone::run(SelectMarketSymbolDialog::show(
        _currentSymbol.isEmpty() ? kDefaultSymbol : _currentSymbol, MarketSymbolType::future,
        [this, alive = std::weak_ptr<bool>(_alive)](const QString& symbol, MarketSymbolType type) {
            if (!alive.expired() && type == MarketSymbolType::future)
                pickSymbol(symbol);
        }));
}

void ContractPageState::pickSymbol(const QString& symbol)
{
    // An empty pick changes nothing and is not passed on to the body.
    if (symbol.isEmpty())
        return;
    updateProperty(this, _currentSymbol, symbol, &ContractPageState::currentSymbolChanged);
    // The same symbol again still tells the body.
    symbolChangeController().changeSymbol(key(BizType::futures), symbol);
}
