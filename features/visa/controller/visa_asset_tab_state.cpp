/*
 * Backs the card tab's QML: turns the shared VisaAssetController's state into display texts and
 * per-card panel maps, and routes taps, swipes and pill buttons back to that controller, to routes
 * or to sheets. Cards are addressed by key and looked up again among the live cards on each call,
 * so no card object is held between calls. Controller, currency and hide-amount changes funnel
 * into textsChanged, and balancesChanged also schedules the daily recharge reminder. Flows that
 * wait for a sheet or dialog run as coroutines under AppErrorZone and can outlive the tab, so they
 * carry copies or QPointers instead of a bare this.
 */
#include "features/visa/controller/visa_asset_tab_state.h"

#include "common/theme/screen_util.h"

#include "common/base/error_zone.h"
#include "common/extensions/number_format_extension.h"
#include "common/extensions/string_ext.h"
#include "common/service/currency_service.h"
#include "common/service/user_service.h"
#include "common/utils/navigation.h"
#include "common/widgets/common_snack_bar.h"
#include "common/utils/storage/key_value_storage.h"
#include "common/widgets/dialog/bottom_sheets.h"
#include "common/widgets/alert.h"
#include "platform/core/clock.h"
#include "features/asset/controller/asset_controller.h"
#include "features/visa/controller/visa_asset_controller.h"
#include "features/visa/visa_card_outgoing_balance_util.h"
#include "features/visa/visa_outbound_transfer/visa_outbound_transfer_nav.h"
#include "features/visa/widgets/visa_account_balance_dialog.h"
#include "features/visa/widgets/visa_sheet_entries.h"
#include "l10n/lt_text.h"
#include "platform/core/property_update.h"
#include "platform/get/get.h"
#include "platform/router/router.h"
#include "platform/vendors/clipboard/clipboard.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>
#include <QLocale>
#include <QPointer>
#include <QTimer>

namespace {

// Empty when no user service is registered or the user has no email; the verification sheets then
// receive the empty text.
QString userEmail()
{
    UserService* user = Get::tryFind<UserService>();
    return user ? user->userInfo().email().value_or(QString()) : QString();
}

// Width of a label in layout units, cached by rounded pixel size, weight and text. The text comes
// last in the key, so a slash inside a label cannot make two keys collide.
double textWidth(const QString& text, double size, QFont::Weight weight, double fontScale)
{
    // Every open card's panel measures the same few labels: each is shaped once, again only after the
    // fonts change.
    static QHash<QString, double> measured;
    static const QObject* watchedApp = nullptr;
    // A new application object invalidates the cache and needs its own connection. With qGuiApp as
    // context the connection ends together with that application, and the lambda needs no captures
    // because the cache is static.
    if (qGuiApp && watchedApp != qGuiApp) {
        watchedApp = qGuiApp;
        measured.clear();
        QObject::connect(qGuiApp, &QGuiApplication::fontDatabaseChanged, qGuiApp, [] { measured.clear(); });
    }
    // Size 12 at scale 1 is shaped at 48 pixels and the advance divided by 4. The floor of 1 keeps
    // setPixelSize valid, as Qt rejects sizes of 0 or less.
    const int pixelSize = qMax(1, qRound(size * fontScale * 4));
    const QString key = QString::number(pixelSize) + QLatin1Char('/') + QString::number(int(weight)) + QLatin1Char('/') + text;
    if (const auto known = measured.constFind(key); known != measured.constEnd())
        return *known;
    QFont f(QStringLiteral("IBMPlexSans"));
    f.setPixelSize(pixelSize);
    f.setWeight(weight);
    // Measured at four times the size for sub-pixel precision.
    const double width = QFontMetricsF(f).horizontalAdvance(text) / 4.0;
    // Bounds the cache: once it holds more than 256 entries it is emptied before the insert, and
    // labels still in use are simply measured again.
    if (measured.size() > 256)
        measured.clear();
    measured.insert(key, width);
    return width;
}

// A freeze still in progress counts as frozen: such a card cannot be recharged, and a virtual one
// is already offered unfreeze.
bool frozenStatus(const QString& s)
{
    return s == QLatin1String("FROZEN") || s == QLatin1String("FREEZING");
}

} // namespace

namespace visa_panel {

// The buttons of a card's panel in display order. Details always comes first; the rest depends on
// kind and status. The name is what runAction() receives back, while the label is only translated
// text.
QVariantList actionSpecs(const VisaAccountCardData& card)
{
    const auto spec = [](const char* name, const char* key, bool enabled) {
        return QVariantMap{{"name", name}, {"label", lt(key)}, {"enabled", enabled}};
    };
    QVariantList out{spec("details", "visa_card_detail_btn", true)};
    const QString status = card.status.value_or(QString());
    const bool frozen = frozenStatus(status);
    // Every card that is not physical takes this branch, including one without a type. An INACTIVE
    // one keeps details alone; any other status adds exactly one of freeze and unfreeze.
    if (!VisaAssetController::isUpperPhysical(card)) {
        if (status != QLatin1String("INACTIVE"))
            out << (frozen ? spec("unfreeze", "visa_new_unfreeze", true) : spec("freeze", "visa_card_freeze_btn", true));
        return out;
    }
    // A physical card needs activation before the freeze and PIN actions appear. While activation
    // is under way the button stays visible but disabled. Statuses not named here, FREEZING among
    // them, leave details alone.
    if (status == QLatin1String("INACTIVE"))
        out << spec("activate", "visa_activation_new", true);
    else if (status == QLatin1String("PENDING") || status == QLatin1String("ACTIVATING") || status == QLatin1String("ACTING"))
        out << spec("activate", "visa_activation_new", false);
    else if (status == QLatin1String("ACTIVE"))
        out << spec("freeze", "visa_card_freeze_btn", true) << spec("modifyPin", "visa_modify_pin", true);
    else if (status == QLatin1String("FROZEN"))
        out << spec("unfreeze", "visa_new_unfreeze", true) << spec("modifyPin", "visa_modify_pin", true);
    return out;
}

// Decides whether the panel's normal layout would overflow. The checks run from title to pills to
// action row, and the first one that fails settles it. Widths are compared in scaled units, so
// fontScale and widthScale must come from the same screen metrics.
bool needsCompactLayout(const QStringList& actionLabels, const QString& balanceTitle, const QString& rechargeLabel,
                        const QString& transferLabel, double fontScale, double widthScale)
{
    const double w = widthScale;
    // The title shares 150 units with 18 units of extras, so at widthScale 1 a title of 132 still
    // fits and one of 133 makes the panel compact.
    if (textWidth(balanceTitle, 12, QFont::Medium, fontScale) + 4 * w + 14 * w > 150 * w)
        return true;
    if (textWidth(rechargeLabel, 10, QFont::DemiBold, fontScale) > 36 * w
        || textWidth(transferLabel, 10, QFont::DemiBold, fontScale) > 36 * w)
        return true;
    // Each action takes its label plus 24 units, with 4 units between neighbours. Three actions at
    // widthScale 1 use 3 * 24 + 2 * 4 = 80, which leaves 130 of the 210 for the label texts. The
    // qMax keeps an empty list from adding a negative gap.
    double row = 0;
    for (const QString& l : actionLabels)
        row += textWidth(l, 12, QFont::Medium, fontScale) + 24 * w;
    row += 4.0 * w * qMax(0, int(actionLabels.size()) - 1);
    return row > 210 * w;
}

// Room kept free for the pills in the compact layout: the wider label plus 16 units, then 8 more.
// Labels of 50 and 40 at widthScale 1 give 50 + 16 + 8 = 74. The normal layout's fixed 60 is the
// same sum for a label at the 36 unit limit of needsCompactLayout().
double pillReserveWidth(const QString& rechargeLabel, const QString& transferLabel, double fontScale, double widthScale)
{
    return qMax(textWidth(rechargeLabel, 10, QFont::DemiBold, fontScale) + 16 * widthScale,
                textWidth(transferLabel, 10, QFont::DemiBold, fontScale) + 16 * widthScale)
           + 8 * widthScale;
}

// Shortest text that reads back as the same double, with a decimal part forced onto whole numbers:
// 100 becomes "100.0 USDT" and 12.5 stays "12.5 USDT".
QString limitText(double value)
{
    QString s = QString::number(value, 'f', QLocale::FloatingPointShortest);
    if (!s.contains(QLatin1Char('.')) && !s.contains(QLatin1Char('e')))
        s += QStringLiteral(".0");
    return s + QStringLiteral(" USDT");
}

} // namespace visa_panel

VisaAssetTabState::VisaAssetTabState(QObject* parent) : QObject(parent)
{
    // The tab makes the controller once; it stays registered after the tab goes.
    _controller = VisaAssetController::find();
    if (!_controller)
        _controller = Get::put(new VisaAssetController(), {}, true);
    // These signals share one signature, which lets the loop hold them in a single list. The texts
    // are not told apart: any of these changes makes QML read all of them again.
    for (auto signal : {&VisaAssetController::balancesChanged, &VisaAssetController::limitChanged,
                        &VisaAssetController::selectionChanged, &VisaAssetController::userChanged})
        _connections << connect(_controller, signal, this, &VisaAssetTabState::textsChanged);
    if (AssetController* a = AssetController::find())
        _connections << connect(a, &AssetController::hideAssetAmountChanged, this, &VisaAssetTabState::textsChanged);
    // Each time the virtual balances are ready, after the frame: the once-a-day reminder.
    _connections << connect(_controller, &VisaAssetController::balancesChanged, this, [this] {
        // balancesChanged can fire several times before the event loop turns; the flag folds those
        // into one check. It is cleared before the check runs, so a later change can schedule
        // another. The timer has this as context and is dropped when the tab goes.
        if (!_controller->virtualBalancesReady() || _reminderScheduled)
            return;
        _reminderScheduled = true;
        QTimer::singleShot(0, this, [this] {
            _reminderScheduled = false;
            _tryShowRechargeReminderDialog();
        });
    });
    if (CurrencyService* c = Get::tryFind<CurrencyService>()) {
        _connections << connect(c, &CurrencyService::convertMapChanged, this, &VisaAssetTabState::textsChanged)
                     << connect(c, &CurrencyService::currentFiatCurrencyChanged, this, &VisaAssetTabState::textsChanged);
    }
}

VisaAssetTabState::~VisaAssetTabState()
{
    // The controller outlives the tab. Cutting the connections here stops its signals before this
    // object's members are destroyed; QObject's own disconnect would come only after that.
    for (const auto& c : std::as_const(_connections))
        disconnect(c);
}

QObject* VisaAssetTabState::controllerObject() const
{
    return _controller;
}

RefreshController* VisaAssetTabState::refreshController() const
{
    return _controller->refreshController();
}

// Without an asset controller nothing is hidden. The texts and the panel all ask here, so one
// switch masks every amount.
bool VisaAssetTabState::hidden() const
{
    const AssetController* a = AssetController::find();
    return a && a->hideAssetAmount();
}

QString VisaAssetTabState::balanceText() const
{
    if (hidden())
        return QStringLiteral("******");
    return StringDecimalExtension::formatDownOrZeroStr(_controller->totalAvailableAmount(), 2);
}

// The total converted to the user's fiat currency, with the symbol after the amount. Without a
// currency service it falls back to US dollars and an empty rate map, and a total that has not
// arrived yet is converted as "0".
QString VisaAssetTabState::fiatLine() const
{
    if (hidden())
        return QStringLiteral("******");
    const CurrencyService* c = Get::tryFind<CurrencyService>();
    const FiatCurrency fiat = c ? c->currentFiatCurrency() : FiatCurrency{QStringLiteral("USD"), QStringLiteral("$"), {}};
    const QString amount = _controller->totalAvailableAmount();
    return QStringLiteral("≈")
           + CurrencyService::getFiatAmount(amount.isEmpty() ? QStringLiteral("0") : amount, QStringLiteral("usdt"), fiat,
                                            c ? c->convertMap() : ConvertMap(), false)
           + QStringLiteral(" ") + fiat.symbol.value_or(QString());
}

// Only "daily" selects the daily title; every other value shows the monthly one, matching the
// controller's initial "monthly".
QString VisaAssetTabState::limitTitle() const
{
    return lt(_controller->limitType() == QLatin1String("daily") ? "visa_limit_2" : "visa_limit_3");
}

QString VisaAssetTabState::limitUsedText() const
{
    return hidden() ? QStringLiteral("******") : visa_panel::limitText(_controller->limitUsedAmount());
}

QString VisaAssetTabState::limitAmountText() const
{
    return hidden() ? QStringLiteral("******") : visa_panel::limitText(_controller->limitAmount());
}

QString VisaAssetTabState::limitAvailableText() const
{
    return hidden() ? QStringLiteral("******") : visa_panel::limitText(_controller->limitAvailable());
}

// Share of the limit used, for a progress display: 250 of 1000 gives 0.25, and 1200 of 1000 is
// held at 1.
double VisaAssetTabState::limitFraction() const
{
    const double limit = _controller->limitAmount(), used = _controller->limitUsedAmount();
    // Written as a negation so that a NaN limit is caught along with 0 and negatives, before the
    // division.
    if (!(limit > 0) || used < 0)
        return 0;
    return qBound(0.0, used / limit, 1.0);
}

// Reloads when the tab becomes fully visible after having been fully hidden. Only the end values 0
// and 1 are remembered: 0, 0.4, 1 reloads, while 1, 0.6, 1 does not, because the partial value
// never replaces the remembered 1.
void VisaAssetTabState::visibilityChanged(double fraction)
{
    if (fraction == 1 && _lastVisibleFraction == 0) {
        if (AssetController* a = AssetController::find())
            AppErrorZone::run(a->getTotalAssetBalance(true));
        _controller->refresh();
    }
    if (fraction == 0 || fraction == 1)
        _lastVisibleFraction = fraction;
}

void VisaAssetTabState::pullRefresh()
{
    _controller->pullRefresh();
}

void VisaAssetTabState::toggleHide()
{
    if (AssetController* a = AssetController::find())
        a->toggleHideAssetAmount();
}

// Opens the spot to card transfer for the selected card. It needs a card check and at least one
// live card of a known kind, otherwise a warning is shown. The selected card is only a
// preselection, so a missing id is passed as empty text.
void VisaAssetTabState::recharge()
{
    bool usable = false;
    for (const VisaAccountCardData& c : _controller->liveCards())
        usable = usable || VisaAssetController::isExactVirtual(c) || VisaAssetController::isUpperPhysical(c);
    if (!_controller->kycCheck() || !usable) {
        CommonSnackBar::showWarn(lt("visa_no_card_account"));
        return;
    }
    const auto selected = _controller->currentSelectedCard();
    Navigation::open(QStringLiteral("/transfer"), QVariant(), RouteParameters{{"fromAccount", "SPOT"},
                       {"toAccount", "VISA"},
                       {"selectedCardId", selected ? selected->cardId.value_or(QString()) : QString()}});
}

// Preselects the first active card, virtual before physical, whatever card is selected on the tab.
void VisaAssetTabState::transfer()
{
    const auto first = _controller->firstAvailableVisaCard();
    _openVisaOutboundTransfer(first ? first->cardId.value_or(QString()) : QString());
}

void VisaAssetTabState::transferCard(const QString& key)
{
    // The key may be the card's id as text when it has no cardId, so the key itself must not be
    // passed on as a card id.
    const auto card = _card(key);
    _openVisaOutboundTransfer(card ? card->cardId.value_or(QString()) : QString());
}

// The header's Transfer and a card's Transfer pill both start the flow here; an empty id preselects none.
void VisaAssetTabState::_openVisaOutboundTransfer(const QString& cardId)
{
    // A second tap while the flow is still opening is dropped silently, before the eligibility
    // check could raise a warning.
    if (VisaOutboundTransferNav::isOpening())
        return;
    if (_controller->transferEligibleCards().isEmpty()) {
        CommonSnackBar::showWarn(lt("visa_no_card_account"));
        return;
    }
    AppErrorZone::run(VisaOutboundTransferNav::open(cardId));
}

void VisaAssetTabState::openFundFlow()
{
    Navigation::open(QStringLiteral("/ravu/visa/fund/tab"), QVariantMap{{"showFlow", false}, {"fromAsset", true}}, {});
}

void VisaAssetTabState::openProfile()
{
    Navigation::open(QStringLiteral("/ravu/visa/profile"), QVariant(), {});
}

// Returns a copy of the live card with that key. A card cancelled since QML last drew it yields
// nothing, so each caller has to handle the empty case.
std::optional<VisaAccountCardData> VisaAssetTabState::_card(const QString& key) const
{
    for (const VisaAccountCardData& c : _controller->liveCards())
        if (VisaAssetController::cardKey(c) == key)
            return c;
    return std::nullopt;
}

// Expands and selects a collapsed card. A tap on an expanded card changes nothing; collapsing is
// left to the swipe and the handle.
void VisaAssetTabState::tapCard(const QString& key)
{
    if (_controller->isCardExpanded(key))
        return;
    _controller->selectCardByKey(key);
    _controller->setCardExpanded(key, true);
}

// Negative velocity expands and positive collapses; below 60 in either direction the gesture is
// ignored. At -80 a collapsed card is selected and expanded, at 80 an expanded one collapses and
// the selection stays as it was.
void VisaAssetTabState::swipeCard(const QString& key, double velocity)
{
    if (std::abs(velocity) < 60)
        return;
    const bool expanded = _controller->isCardExpanded(key);
    if (velocity < 0 && !expanded) {
        _controller->selectCardByKey(key);
        _controller->setCardExpanded(key, true);
    } else if (velocity > 0 && expanded) {
        _controller->setCardExpanded(key, false);
    }
}

// Unlike tapCard(), this changes only the expansion and leaves the selected card alone.
void VisaAssetTabState::toggleHandle(const QString& key)
{
    _controller->setCardExpanded(key, !_controller->isCardExpanded(key));
}

// Everything one card's panel shows, built fresh on each call, or an empty map for an unknown key.
// The amounts come from the controller's cached balances; nothing is loaded here.
QVariantMap VisaAssetTabState::panel(const QString& key) const
{
    const auto card = _card(key);
    if (!card)
        return {};
    const QString status = card->status.value_or(QString());
    const bool frozen = frozenStatus(status);
    // Picks the cache by kind, ignoring case. A card with another or no type reads the physical
    // cache.
    const VisaAccountBalanceData& balances = card->cardType.value_or(QString()).toUpper() == QLatin1String("VIRTUAL")
                                                 ? _controller->virtualBalance()
                                                 : _controller->physicalBalance();
    // These stay "0" when the cache has no entry for the card, which includes a cache not loaded
    // yet and a card without a cardId.
    QString total = QStringLiteral("0"), available = QStringLiteral("0");
    for (const VisaAccountBalanceAccountBalance& b : balances.accountBalances.value_or(QList<VisaAccountBalanceAccountBalance>()))
        if (card->cardId && b.cardId == card->cardId) {
            total = DecimalNumberFormatExtension::formatDownOrZeroStr(b.amount.value_or(Decimal()), 2);
            available = DecimalNumberFormatExtension::formatDownOrZeroStr(b.available(), 2);
            break;
        }
    const QVariantList actions = visa_panel::actionSpecs(*card);
    QStringList labels;
    for (const QVariant& a : actions)
        labels << a.toMap().value("label").toString();
    const QString recharge = lt("ai_text_recharge"), transfer = lt("visa_outbound_transfer_title");
    const ScreenUtil& screen = ScreenUtil::instance();
    const bool compact = visa_panel::needsCompactLayout(labels, lt("visa_card_available_balance_usd"), recharge, transfer,
                                                        screen.sp(1), screen.w(1));
    // Only "available" is masked; "total" and "availableRaw" keep the real figures for
    // showBalanceDialog(). Transfer is stricter than recharge: it needs ACTIVE, while recharge is
    // refused only for FROZEN and FREEZING, so an INACTIVE card has recharge enabled and transfer
    // disabled.
    return QVariantMap{{"available", hidden() ? QStringLiteral("******") : available},
                       {"total", total},
                       {"availableRaw", available},
                       {"mask", card->maskCardNumber.value_or(QStringLiteral("*** *** *** ****"))},
                       {"actions", actions},
                       {"compact", compact},
                       {"pillReserve", compact ? visa_panel::pillReserveWidth(recharge, transfer, screen.sp(1), screen.w(1))
                                               : screen.w(60)},
                       {"rechargeEnabled", !frozen},
                       {"transferEnabled", status == QLatin1String("ACTIVE") && !VisaOutboundTransferNav::isOpening()}};
}

// Checks the status again instead of relying on the panel's rechargeEnabled, since the card may
// have been frozen after the panel was built.
void VisaAssetTabState::rechargeCard(const QString& key)
{
    const auto card = _card(key);
    if (!card || frozenStatus(card->status.value_or(QString())))
        return;
    Navigation::open(QStringLiteral("/transfer"), QVariant(), RouteParameters{{"fromAccount", "SPOT"}, {"toAccount", "VISA"}, {"selectedCardId", card->cardId.value_or(QString())}});
}

void VisaAssetTabState::showBalanceDialog(const QString& key)
{
    // Reuses the panel's figures so that dialog and panel agree. The unmasked amount is passed
    // together with the hidden flag, which leaves the masking to the dialog.
    const QVariantMap p = panel(key);
    VisaAccountBalanceDialog::show(StringNullExtension::ifNullOrEmpty(p.value("availableRaw").toString()), hidden(),
                                   StringNullExtension::ifNullOrEmpty(p.value("total").toString()));
}

// Puts the full card number on the clipboard once the verification sheet returns it; a dismissed
// sheet or an empty number ends the flow without touching the clipboard.
void VisaAssetTabState::copyCardNumber(const QString& key)
{
    const auto card = _card(key);
    if (!card || card->cardId.value_or(QString()).isEmpty())
        return;
    // The values are parameters, not captures: the lambda object is gone after this statement,
    // while parameters live in the coroutine frame across the await. The body does not use this,
    // so it may finish after the tab is closed.
    AppErrorZone::run([](QString email, QString cardId) -> QCoro::Task<> {
        const auto number = co_await VisaSecurityVerificationSheet::show(email, cardId, true);
        if (!number || number->isEmpty())
            co_return;
        Clipboard::instance().setText(*number);
        // Getting the key itself back means there is no text for it, and the other message is
        // shown instead.
        const QString copied = lt("copy_success");
        CommonSnackBar::showSuccess(copied == QLatin1String("copy_success") ? lt("tips_copied_successful") : copied);
    }(userEmail(), *card->cardId));
}

// Runs a panel button by the name given in actionSpecs(). An unknown key or name does nothing, and
// the freeze and details actions also need a cardId.
void VisaAssetTabState::runAction(const QString& key, const QString& action)
{
    const auto card = _card(key);
    if (!card)
        return;
    const QString cardId = card->cardId.value_or(QString());
    if (action == QLatin1String("freeze") || action == QLatin1String("unfreeze")) {
        // No card, no request: the verification is asked only for a card that can be named.
        if (cardId.isEmpty())
            return;
        const bool unfreeze = action == QLatin1String("unfreeze");
        // The verification sheet can stay open for long, so the controller is held weakly and
        // tested again after the await. Without a proof no request is sent.
        QPointer<VisaAssetController> controller(_controller);
        AppErrorZone::run([](QPointer<VisaAssetController> controller, QString cardId, bool unfreeze, QString tail) -> QCoro::Task<> {
            const auto proof = co_await VisaSecurityVerificationForCardSheet::show(userEmail(), unfreeze, tail);
            if (!proof || proof->isEmpty() || !controller)
                co_return;
            (void)co_await controller->putCardsFreeze(cardId, !unfreeze, *proof);
        }(controller, cardId, unfreeze, card->lastFour()));
    } else if (action == QLatin1String("activate") || action == QLatin1String("modifyPin")) {
        // Activating a physical card starts with creating its PIN, so it opens the create sheet
        // rather than the modify one.
        if (action == QLatin1String("activate"))
            _controller->showCreatePinSheet();
        else
            _controller->showModifyPinSheet();
    } else if (action == QLatin1String("details")) {
        if (!cardId.isEmpty())
            AppErrorZone::run([](QString email, QString cardId) -> QCoro::Task<> {
                (void)co_await VisaSecurityVerificationSheet::show(email, cardId, false);
            }(userEmail(), cardId));
    }
}

void VisaAssetTabState::_setReminderShowing(bool on)
{
    updateProperty(this, _rechargeReminderShowing, on, &VisaAssetTabState::rechargeReminderShowingChanged);
}

// Shows the recharge reminder at most once per local calendar day, and only when a live virtual
// card is due for it. The cheap checks on cards come first; storage is read only when a reminder
// would otherwise appear.
void VisaAssetTabState::_tryShowRechargeReminderDialog()
{
    if (_rechargeReminderShowing)
        return;
    QList<VisaAccountCardData> cards;
    for (const VisaAccountCardData& c : _controller->liveCards())
        if (VisaAssetController::isExactVirtual(c))
            cards.append(c);
    if (cards.isEmpty())
        return;
    // One due card is enough, but not if every virtual card is FROZEN. FREEZING does not count as
    // frozen here, unlike in frozenStatus(). A FROZEN card next to an ACTIVE one with nothing left
    // still brings the reminder.
    bool allFrozen = true, due = false;
    for (const VisaAccountCardData& c : std::as_const(cards)) {
        allFrozen = allFrozen && c.status.value_or(QString()) == QLatin1String("FROZEN");
        due = due || _controller->shouldShowRechargeReminder(c);
    }
    if (allFrozen || !due)
        return;
    // Local date, so the reminder becomes possible again after the user's own midnight. The day is
    // compared as text in the same form in which it is stored.
    const QString today = Clock::instance().now().toLocalTime().date().toString(QStringLiteral("yyyy-MM-dd"));
    KeyValueStorage& store = KeyValueStorage::instance();
    if (store.getString(reminderDateKey, QString(), true) == today)
        return;
    // Stored before the dialog shows: a dialog dismissed at once still counts for the day.
    _setReminderShowing(true);
    store.putString(reminderDateKey, today, true);
    // The dialog may outlast the tab; the weak pointer lets the coroutine skip resetting the flag
    // on a destroyed object.
    QPointer<VisaAssetTabState> self(this);
    AppErrorZone::run([](QPointer<VisaAssetTabState> self) -> QCoro::Task<> {
        const RoutePage page{QUrl(QStringLiteral("qrc:/App/features/visa/widgets/VisaRechargeReminderDialog.qml")), {}};
        DialogOptions o;
        o.dismissible = true;
        // Named first: a temporary handed to a coroutine's by-value parameter is destroyed twice here.
        QCoro::Task<QVariant> shown = Router::instance().dialog(page, o);
        (void)co_await Navigation::await(QStringLiteral("visa_recharge_reminder"), std::move(shown));
        if (self)
            self->_setReminderShowing(false);
    }(self));
}

// Opens the sheet for the limit type. The sheet gets the shared controller itself, so what it
// changes there reaches this tab through limitChanged.
void VisaAssetTabState::openLimitDialog()
{
    RoutePage page;
    page.component = QUrl(QStringLiteral("qrc:/App/features/visa/pages/VisaLimitTypeSheet.qml"));
    // Stored as a plain QObject pointer, the type QML object properties accept from a variant.
    page.properties.insert(QStringLiteral("controller"), QVariant::fromValue(static_cast<QObject*>(_controller)));
    BottomDialogOptions o;
    o.fixedHeight = kScreenUtil().h(200);
    o.isScrollControlled = true;
    // The page and options are locals that end when this method returns; passing them by value
    // keeps copies in the coroutine while the sheet is open.
    AppErrorZone::run([](RoutePage p, BottomDialogOptions o) -> QCoro::Task<> {
        (void)co_await showBottomDialog(p, lt("visa_limit"), o);
    }(page, o));
}
