/*
 * Holds the trade header's state for one futures market at a time. setMarketType picks that
 * market's shared FuturesState, subscribes to its ticker and contract, and turns their changes
 * into property signals. The change badge is cached here, while the contract name and kind label
 * are read from the shared state on each call. A menu tap travels from openMenu through
 * showMoreWidget and its sheet back to onMoreEntry. The menu's wait is tied to an owner object;
 * the favourite change and the demo claim run without one.
 */
#include "features/trade/futures/widgets/futures_head_market_widget_state.h"

#include "features/trade/futures/widgets/dialogs/futures_open_dialog.h"

#include "common/base/error_zone.h"
#include "common/constant/router_name.h"
#include "common/market/decimal_ext.h"
#include "common/service/user_service.h"
#include "common/service/user_session.h"
#include "common/theme/app_theme_data.h"
#include "common/utils/preference_util.h"
#include "common/widgets/common_snack_bar.h"
#include "common/widgets/dialog/bottom_sheets.h"
#include "common/utils/navigation.h"
#include "features/trade/common/controller/trade_mini_kline_controller.h"
#include "features/trade/common/models/app_info_manager.h"
#include "features/trade/common/utils/trade_route_helper.h"
#include "common/widgets/alert.h"
#include "features/trade/futures/apis/futures_repository.h"
#include "features/trade/futures/global_state/futures_state.h"
#include "features/trade/futures/notifier/open_future_notifier.h"
#include "features/trade/futures/pages/calculator/futures_calculator_state.h"
#include "features/trade/futures/pages/information/futures_infors_state.h"
#include "features/trade/futures/pages/settings/futures_settings_page_state.h"
#include "features/trade/futures/utils/futures_pick.h"
#include "features/trade/market/controller/market_notifier.h"
#include "l10n/lt_text.h"
#include "platform/core/property_update.h"
#include "platform/get/get.h"
#include "platform/router/router.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcFuturesHead, "ravu.futures.header")

QList<FuturesMoreType> FuturesMoreTypeEx::getItemList(bool fullSet, bool isFavorite)
{
    using M = FuturesMoreType;
    // One slot holds either the add or the remove entry, so a menu offers the one that fits the
    // contract's present state.
    const M fav = isFavorite ? M::cancelFavorites : M::favorites;
    if (fullSet)
        return {M::transfer, M::settings, M::calculator, M::futuresInfo, M::futuresFee, fav, M::contractRebate,
                M::vevozStake, M::contractGift};
    // recharge and tradeFee appear in this short set alone. onMoreEntry has no case for them, so
    // an opener of this set handles them in its own callback.
    return {M::recharge, M::transfer, M::settings, M::tradeFee, fav};
}

QString FuturesMoreTypeEx::title(FuturesMoreType t)
{
    // There is no default, so a compiler that checks enum switches can point out a new entry
    // without a title. A value cast from an unknown int falls through to the empty string below.
    switch (t) {
    case FuturesMoreType::transfer: return lt("transfer");
    case FuturesMoreType::settings: return lt("futures_preferences");
    case FuturesMoreType::calculator: return lt("futures_calculator");
    case FuturesMoreType::futuresInfo: return lt("futures_contract_info");
    case FuturesMoreType::futuresFee: return lt("futures_contract_fee");
    case FuturesMoreType::favorites: return lt("futures_favorites");
    case FuturesMoreType::cancelFavorites: return lt("cancel_favorites");
    case FuturesMoreType::contractRebate: return lt("new_invite_contract_rebate");
    case FuturesMoreType::vevozStake: return QStringLiteral("Vevoz");
    case FuturesMoreType::contractGift: return lt("futures_bonus_text_4");
    case FuturesMoreType::recharge: return lt("wallet_recharge");
    case FuturesMoreType::tradeFee: return lt("trade_fee");
    case FuturesMoreType::coupon: return lt("futures_coupon");
    }
    return {};
}

QString FuturesMoreTypeEx::iconName(FuturesMoreType t)
{
    switch (t) {
    case FuturesMoreType::transfer: return QStringLiteral("futures_transfer");
    case FuturesMoreType::settings: return QStringLiteral("futures_settings");
    case FuturesMoreType::calculator: return QStringLiteral("futures_calculator");
    case FuturesMoreType::futuresInfo: return QStringLiteral("futures_futuresInfo");
    // The two fee entries share an icon. getItemList puts them in different sets, so one menu does
    // not draw it twice.
    case FuturesMoreType::futuresFee:
    case FuturesMoreType::tradeFee: return QStringLiteral("futures_futuresFee");
    case FuturesMoreType::favorites: return QStringLiteral("futures_favorites");
    case FuturesMoreType::cancelFavorites: return QStringLiteral("futures_cancelFavorites");
    case FuturesMoreType::contractRebate: return QStringLiteral("icon_contract_exchange_new");
    case FuturesMoreType::vevozStake: return QStringLiteral("futures_vevozStake");
    case FuturesMoreType::contractGift: return QStringLiteral("contract_hand_coin");
    case FuturesMoreType::recharge: return QStringLiteral("futures_recharge");
    case FuturesMoreType::coupon: return {};
    }
    return {};
}

QString FuturesMoreTypeEx::themedIconPath(FuturesMoreType t, bool dark)
{
    const QString name = iconName(t);
    // These four have a single file for both themes, so dark is ignored: favorites gives
    // assets/image/svg/futures_favorites.svg either way.
    switch (t) {
    case FuturesMoreType::favorites:
    case FuturesMoreType::cancelFavorites:
    case FuturesMoreType::vevozStake:
    case FuturesMoreType::contractGift: return QStringLiteral("assets/image/svg/") + name + QStringLiteral(".svg");
    // coupon has no icon name; returning here avoids building a path that ends in a bare ".svg".
    case FuturesMoreType::coupon: return {};
    default: break;
    }
    // For settings with dark set this gives assets/image/dark/futures_settings.svg.
    return (dark ? QStringLiteral("assets/image/dark/") : QStringLiteral("assets/image/light/")) + name + QStringLiteral(".svg");
}

QVariantList FuturesMoreTypeEx::menuEntries(bool fullSet, bool isFavorite)
{
    // The theme is read once for the whole list. The icon paths are plain strings, so a list
    // already handed to a sheet keeps the theme it was built in.
    const bool dark = isDarkMode();
    QVariantList list;
    for (FuturesMoreType t : getItemList(fullSet, isFavorite))
        list.append(QVariantMap{{QStringLiteral("type"), int(t)}, {QStringLiteral("title"), title(t)},
                                {QStringLiteral("icon"), themedIconPath(t, dark)}});
    return list;
}

FuturesHeadMarketWidgetState::FuturesHeadMarketWidgetState(QObject* parent)
    : QObject(parent), _showChartIcon(PreferenceUtil::getShowKChartOnTradePage())
{
    // The setting is stored; reading it on every tick would ask the store each time.
    _chartSwitch = Subscription(connect(&TradeMiniKlineSwitch::instance(), &TradeMiniKlineSwitch::changed, this, [this] {
        updateProperty(this, _showChartIcon, PreferenceUtil::getShowKChartOnTradePage(),
                       &FuturesHeadMarketWidgetState::chartSettingChanged);
    }));
    // _kind already starts as uType, but this call is what creates the two subscriptions and reads
    // the first badge.
    setMarketType(int(KlineMarketType::uType));
}

FuturesHeadMarketWidgetState::~FuturesHeadMarketWidgetState() = default;

void FuturesHeadMarketWidgetState::setMarketType(int kind)
{
    // The value arrives as a plain int, so it is checked before the cast. A rejected value leaves
    // the current market and its subscriptions in place. The upper bound is simCType, so a market
    // added to the enum after it would be turned away until this check is moved.
    if (kind < 0 || kind > int(KlineMarketType::simCType))
        return;
    // Set before anything else: readTicker and the getters find their state through _kind, so a
    // later assignment would make them read the previous market.
    _kind = KlineMarketType(kind);
    auto& n = futuresStateProvider(_kind);
    _ticker = n.select(FuturesStateField::tickerM, [this](const FuturesState&) { readTicker(); });
    _symbol = n.select(FuturesStateField::symbolM, [this](const FuturesState&) { Q_EMIT symbolChanged(); });
    // The switch itself changes the market, name, kind label and demo funds button, so it is
    // announced here without waiting for the new market's contract to change.
    Q_EMIT symbolChanged();
    // Takes over the ticker the new market already holds, instead of leaving the badge until its
    // next tick.
    readTicker();
}

QString FuturesHeadMarketWidgetState::contractName() const
{
    const FuturesSymbolModel& m = futuresStateProvider(_kind).state().symbolM;
    // The pair wins over the symbol, so btc_usdt_250328 with the pair btc_usdt reads BTCUSDT,
    // without its date; kindLabel tells such contracts apart.
    return QString(m.pair.isEmpty() ? m.symbol : m.pair).toUpper().remove(u'_');
}

QString FuturesHeadMarketWidgetState::kindLabel() const
{
    // A delivery contract is named in the app's language: its Chinese name when that is Chinese.
    return FuturesSymbolModelEx::showType(futuresStateProvider(_kind).state().symbolM,
                                          AppInfoManager::instance().languageIsChinese());
}

void FuturesHeadMarketWidgetState::setUnclaimedCouponCount(int n)
{
    updateProperty(this, _coupons, n, &FuturesHeadMarketWidgetState::couponsChanged);
}

QString FuturesHeadMarketWidgetState::changeTextOf(const QString& rate, bool* falls)
{
    // The rate is a fraction: "0.01234" becomes 1.234 and is shown as 1.23.
    const Decimal v = StringDecimal::decimal(rate) * Decimal(100);
    const QString text = DecimalEx::formatString(v, 2);
    // Zero does not count as falling, which is why it gets a plus sign: "+0.00%". A negative text
    // brings its own minus, so -0.005 turns into "-0.50%" without a sign being added.
    const bool down = v < Decimal();
    if (falls)
        *falls = down;
    return down ? text + u'%' : u'+' + text + u'%';
}

void FuturesHeadMarketWidgetState::readTicker()
{
    const FuturesTickertModel& t = futuresStateProvider(_kind).state().tickerM;
    bool falls = false;
    QString text = changeTextOf(t.r, &falls);
    // A ticker that names its symbol replaces the remembered badge. setMarketType does not clear
    // that memory, so after a switch the previous market's badge stays until the new one has a
    // named ticker. With "-0.50%" remembered, an empty ticker computes "+0.00%" here and is then
    // overruled.
    if (!t.s.isEmpty()) {
        _lastBadge = std::pair{text, falls};
    } else if (_lastBadge && !_lastBadge->first.isEmpty()) {
        // Right after a switch the ticker names no symbol yet: keep the last badge.
        text = _lastBadge->first;
        falls = _lastBadge->second;
    }
    // Most ticks move the last price only; the badge is told only when it changes.
    if (text == _changeText && falls == _changeFalls)
        return;
    // Both halves are stored before the signal, so a slot that reads text and direction gets a
    // matching pair.
    _changeText = std::move(text);
    _changeFalls = falls;
    Q_EMIT badgeChanged();
}

void FuturesHeadMarketWidgetState::tapSymbol()
{
    // This is a request to the listener with the current market; no list is opened here.
    Q_EMIT changeSymbol(int(_kind));
}

void FuturesHeadMarketWidgetState::toggleKline()
{
    // Flipped before the signals, so a slot that reads isShowKline sees the new value. The first
    // signal serves the property binding, the second carries the value to the surrounding screen.
    _isShowKline = !_isShowKline;
    Q_EMIT klineShownChanged();
    Q_EMIT showKlineChanged(_isShowKline);
}

void FuturesHeadMarketWidgetState::openKline()
{
    goKlinePage(_kind, futuresStateProvider(_kind).state().symbolM.symbol);
}

void showMoreWidget(const QObject* owner, int count, bool futures, bool isFavorite,
                    std::function<void(FuturesMoreType)> onSelect)
{
    RoutePage page;
    page.component = QUrl(QStringLiteral("qrc:/App/features/trade/futures/widgets/FuturesMoreSheet.qml"));
    page.properties.insert(QStringLiteral("entries"), FuturesMoreTypeEx::menuEntries(futures, isFavorite));
    page.properties.insert(QStringLiteral("couponCount"), count);
    // page and onSelect are captures of a coroutine lambda. They live in the closure and not in
    // the coroutine's frame, so the closure has to last until the sheet has closed.
    AppErrorZone::run(owner, [page = std::move(page), onSelect = std::move(onSelect)]() -> OwnedTask {
        const QVariant v = co_await Navigation::await(page.component.fileName(), showBottomDialog(page, lt("trade_general")));
        // A dismissal brings no value. Without this check toInt() would turn it into 0, which is
        // transfer, the first entry of the enum.
        if (v.isValid() && v.canConvert<int>())
            onSelect(FuturesMoreType(v.toInt()));
    });
}

void FuturesHeadMarketWidgetState::openMenu()
{
    // Whether the contract is a favourite is read at opening time and decides between the add and
    // the remove entry. Passing this as the owner protects the callback, which captures it.
    const FuturesState& s = futuresStateProvider(_kind).state();
    showMoreWidget(this, _coupons, true, s.isOptional(), [this](FuturesMoreType type) { onMoreEntry(int(type)); });
}

void FuturesHeadMarketWidgetState::onMoreEntry(int type)
{
    // A copy, so the action keeps to the contract of the tap even if the shared state moves on
    // while a request is running.
    const FuturesSymbolModel symbol = futuresStateProvider(_kind).state().symbolM;
    auto& router = Router::instance();
    // Returns true after it has opened the login page, and the caller must then stop. The tapped
    // action is not taken up again after sign-in; it needs another tap.
    auto needsSignIn = [&router] {
        if (UserSession::signedIn())
            return false;
        router.push(kLoginRoute);
        return true;
    };
    switch (FuturesMoreType(type)) {
    case FuturesMoreType::transfer:
        goTransferPage(symbol.quoteCoin, true);
        break;
    case FuturesMoreType::settings:
        if (!needsSignIn())
            FuturesSettingsPageState::open(_kind);
        break;
    case FuturesMoreType::calculator:
        FuturesCalculatorState::open(_kind);
        break;
    case FuturesMoreType::futuresInfo:
        FuturesInforsPageState::open(_kind, symbol.symbol);
        break;
    case FuturesMoreType::futuresFee:
        goUFutresFeesPage(lt("trade_vip_fee"));
        break;
    case FuturesMoreType::favorites:
    case FuturesMoreType::cancelFavorites: {
        if (needsSignIn())
            break;
        // The direction comes from the tapped entry and not from a fresh look at the state, so the
        // user gets what the menu offered.
        const bool add = FuturesMoreType(type) == FuturesMoreType::favorites;
        // Not tied to this widget: the change lands and is told even if the screen has closed.
        AppErrorZone::run([](bool add, QString symbol) -> QCoro::Task<> {
            try {
                // The market kind plays no part here: a coin-margined contract goes through the
                // same two calls as a USDT-margined one.
                auto& market = MarketNotifier::instance();
                std::optional<bool> r;
                if (add)
                    r = co_await market.addUStar(symbol);
                else
                    r = co_await market.cancelUStar(symbol);
                // A missing result counts as a refusal, and no success message is shown.
                if (r.value_or(false))
                    CommonSnackBar::showSuccess(lt(add ? "collect_success" : "cancel_collect_success"));
            } catch (const std::exception& e) {
                qCWarning(lcFuturesHead) << "favourite not changed:" << e.what();
            }
        }(add, symbol.symbol));
        break;
    }
    case FuturesMoreType::contractRebate:
        router.push(QStringLiteral("/home/inviteRebateDetailPage"));
        break;
    case FuturesMoreType::vevozStake:
        router.push(QStringLiteral("/asset/vevoz/pledge/detail"));
        break;
    case FuturesMoreType::contractGift:
        router.push(QStringLiteral("/trade/futures/contract-gift/detail"));
        break;
    // recharge, tradeFee, coupon and unknown numbers end here without effect. The full set that
    // openMenu asks for contains none of them.
    default:
        break;
    }
}

void FuturesHeadMarketWidgetState::claimDemoFunds()
{
    if (KlineMarketTypeOpenFuture::isOpenFuture(_kind) == false) {
        // A demo account not opened yet goes through the opening prompt first.
        validIsOpenFutures(_kind, this);
        // The claim does not continue after the prompt. Once the account is open, a second tap
        // passes this check and reaches the confirmation.
        return;
    }
    // Market and coin are fixed before the dialog opens, so changing the header's market meanwhile
    // does not redirect the claim.
    const KlineMarketType kind = _kind;
    // On simUType the coin is USDT. Otherwise it comes from the contract: sim_btc_usd on simCType
    // asks for BTC, not for its quote coin usd.
    const QString coin = kind == KlineMarketType::simUType
                             ? QStringLiteral("USDT")
                             : FuturesSymbolModelEx::buySymble(futuresStateProvider(kind).state().symbolM);
    // The values are passed as parameters because those are copied into the coroutine's frame.
    // Captures would sit in this temporary closure, which is gone when the statement ends, while
    // the dialog is still waiting.
    AppErrorZone::run([](KlineMarketType kind, QString coin) -> QCoro::Task<> {
        AlertOptions o;
        o.title = lt("reminder");
        o.content = lt("futures_contract_receive_bonus");
        o.negativeText = lt("cancel");
        o.positiveOnPressed = [] { closeAlert(QStringLiteral("confirm")); };
        const std::optional<QString> r = co_await showBasicDialog(lt("sure"), o);
        // Cancelling or dismissing gives another result or none, and then nothing is sent. The
        // word must match the one closeAlert passes above.
        if (!r || *r != QLatin1String("confirm"))
            co_return;
        try {
            if (co_await FuturesRepository(kind).balanceMockReceive(coin) == true)
                CommonSnackBar::showSuccess(lt("claim_successfully"));
        } catch (const std::exception& e) {
            qCWarning(lcFuturesHead) << "demo funds not claimed:" << e.what();
        }
    }(kind, coin));
}
