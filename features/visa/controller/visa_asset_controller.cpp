/*
 * Keeps one user's card state (card check, balances, opening terms, limits, selection, apply-sheet
 * prefetch) and turns it into rows, keys and texts for the view. The loads are coroutines: they
 * note the current generation, await the repository, and drop the answer if the controller is gone
 * or the user has changed meanwhile. A refresh clears the loaded flags, fetches the card check,
 * then fills the balances per card kind and lastly the total. State changes reach listeners
 * through the publish methods, which hand the last announced values and the fresh ones to
 * updateProperty and then emit a group signal.
 */
#include "features/visa/controller/visa_asset_controller.h"

#include "common/base/error_zone.h"
#include "common/extensions/number_format_extension.h"
#include "common/extensions/string_ext.h"
#include "common/service/analytics_service.h"
#include "common/service/event_bus.h"
#include "common/service/message_event.h"
#include "common/service/user_service.h"
#include "common/widgets/common_snack_bar.h"
#include "features/ai/repository/ai_repository.h"
#include "features/asset/repository/asset_repository.h"
#include "common/widgets/alert.h"
#include "features/visa/apis/visa_repository.h"
#include "features/visa/visa_card_outgoing_balance_util.h"
#include "features/visa/visa_outbound_transfer/controller/visa_outbound_transfer_flow_controller.h"
#include "features/visa/widgets/visa_sheet_entries.h"
#include "l10n/lt_runtime.h"
#include "l10n/lt_text.h"
#include "platform/core/injection_points.h"
#include "platform/core/property_update.h"
#include "platform/router/router.h"

#include <QCoro/QCoroSignal>
#include <QDateTime>

namespace {

// Returns 0 both when there is no user service and when nobody is logged in, so signing out looks
// like a switch to user 0 in _followUser().
qint64 signedInUserId()
{
    UserService* user = Get::tryFind<UserService>();
    if (!user || !user->isLogin())
        return 0;
    return user->getUserId();
}

// The comparison is case-sensitive, and a card without a status matches none of the status names
// used here.
bool statusIs(const VisaAccountCardData& c, const char* status)
{
    return c.status.value_or(QString()) == QLatin1String(status);
}

} // namespace

VisaAssetController::VisaAssetController(QObject* parent) : BaseController(parent) {}

VisaAssetController::~VisaAssetController()
{
    // Covers a controller that is destroyed without onClose(), which otherwise has already emptied
    // the list. as_const keeps the loop from detaching the shared Qt container.
    for (const auto& c : std::as_const(_connections))
        disconnect(c);
}

VisaAssetController* VisaAssetController::find()
{
    return Get::tryFind<VisaAssetController>();
}

// The key is the cardId when it has text, otherwise the numeric id: a card with no cardId and id
// 42 gets "42". With neither, the key is empty. selectCardByKey() finds cards by this same value,
// so both must keep using this function.
QString VisaAssetController::cardKey(const VisaAccountCardData& card)
{
    if (card.cardId && !card.cardId->isEmpty())
        return *card.cardId;
    return card.id ? QString::number(*card.id) : QString();
}

// Case matters here, unlike in isUpperPhysical(): "virtual" does not match. The virtual rows, the
// card count and the limit of 5 rest on this test.
bool VisaAssetController::isExactVirtual(const VisaAccountCardData& card)
{
    return card.cardType.value_or(QString()) == QLatin1String("VIRTUAL");
}

// Ignores case and takes "ENTITY" as another name for a physical card, so "entity" and "Physical"
// both match.
bool VisaAssetController::isUpperPhysical(const VisaAccountCardData& card)
{
    const QString t = card.cardType.value_or(QString()).toUpper();
    return t == QLatin1String("PHYSICAL") || t == QLatin1String("ENTITY");
}

void VisaAssetController::onInit()
{
    BaseController::onInit();
    // A second onInit() must not connect the user signals again, or a single user change would run
    // _followUser() several times.
    if (_started)
        return;
    _started = true;
    if (UserService* user = Get::tryFind<UserService>()) {
        _connections << connect(user, &UserService::authTokenChanged, this, &VisaAssetController::_followUser)
                     << connect(user, &UserService::isLoggedInChanged, this, &VisaAssetController::_followUser)
                     << connect(user, &UserService::userInfoChanged, this, &VisaAssetController::_followUser);
    }
    // Set before the loads start, because the prompt record in getKYCCheck() and the comparison in
    // _followUser() both use this id.
    _userId = signedInUserId();
    AppErrorZone::run(ensureOpenParamsForCurrentTab());
    msgListen();
    AppErrorZone::run(visaAllBalances());
}

void VisaAssetController::msgListen()
{
    // The handler captures this as a raw pointer, so the subscription must not outlive the
    // controller; onClose() lets it go by assigning an empty one.
    _messageEventSubscription = EventBus::eventBus().on<MessageEvent>([this](const MessageEvent& e) { onMessageEvent(e.msg_type, e.data); });
    InjectionPoints::report(QStringLiteral("VisaAssetController::msgListen"), true);
}

void VisaAssetController::onClose()
{
    for (const auto& c : std::as_const(_connections))
        disconnect(c);
    _connections.clear();
    _messageEventSubscription = Subscription();
    InjectionPoints::report(QStringLiteral("VisaAssetController::msgListen"), false);
    // Makes the generation noted by running loads outdated, so answers that arrive after closing
    // are ignored instead of being written and published.
    _userAnswers.dropAll();
    BaseController::onClose();
}

void VisaAssetController::onMessageEvent(int code, const QVariant& data)
{
    // Other message codes are ignored. Data that is not a map turns into an empty map and so fails
    // the cardType test below.
    if (code != 218)
        return;
    const QVariantMap map = data.toMap();
    if (map.contains(QStringLiteral("cardType")) && map.value(QStringLiteral("cardType")).toString() == QLatin1String("PHYSICAL"))
        refresh();
}

// Three different user signals end up here, and many of them concern the same user, such as a
// renewed token. Comparing ids keeps the loaded cards in that case. No load is started here;
// listeners of userChanged() find the state already emptied and the new id in place.
void VisaAssetController::_followUser()
{
    const qint64 id = signedInUserId();
    if (id == _userId)
        return;
    _userId = id;
    _clearForUser();
    Q_EMIT userChanged();
}

void VisaAssetController::_clearForUser()
{
    // Whatever is in flight belongs to the previous user.
    _userAnswers.dropAll();
    // The fields are emptied first and published together at the end, so no listener reads a mix
    // of two users. _promptedUsers is left alone on purpose of the check in getKYCCheck(): a user
    // who comes back is not prompted again.
    _kycCheck.reset();
    _cards.clear();
    _currentCard.reset();
    _selectedBalance = _virtualBalance = _physicalBalance = _totalBalance = VisaAccountBalanceData();
    _virtualOpenParams.reset();
    _physicalOpenParams.reset();
    _currentOpenParams.reset();
    _virtualOpenParamsLoaded = _physicalOpenParamsLoaded = false;
    _virtualBalancesLoaded = _physicalBalancesLoaded = false;
    // The loading flags must be reset here, because a balance fetch that finds its generation
    // outdated returns without touching them. If one stayed true, ensureCardBalancesLoaded() would
    // return early for the new user and never fetch.
    _virtualBalancesLoading = _physicalBalancesLoading = false;
    _prefetchedInvestPosition.reset();
    _prefetchedSpotAssets.reset();
    _investPrefetchDone = _spotPrefetchDone = false;
    _prefetchFailed = false;
    // Wakes a caller suspended in waitApplySheetPrefetch(). _prefetchFailed is cleared before the
    // signal, so that caller resumes without the exception.
    if (_prefetchRunning) {
        _prefetchRunning = false;
        Q_EMIT applySheetPrefetchFinished();
    }
    _selectedCardIndex = 0;
    _selectedCardFrozen = false;
    _limitType = QStringLiteral("monthly");
    _limitAmount = _limitUsedAmount = _limitAvailable = 0;
    _expandedCards.clear();
    publishCards();
    publishSelection();
    publishBalances();
    publishLimit();
    Q_EMIT expandedCardsChanged();
}

// ---- reads ---------------------------------------------------------------------------------------

bool VisaAssetController::openCardPromptShown() const
{
    return _promptedUsers.contains(_userId);
}

// Keeps the order of the card check and leaves out cards that are not live. _selectedCardIndex is
// a position in this list, not in visaCards: if the first of three cards is not live, index 0
// means the second one.
QList<VisaAccountCardData> VisaAssetController::liveCards() const
{
    QList<VisaAccountCardData> out;
    if (!_kycCheck)
        return out;
    for (const VisaAccountCardData& c : _kycCheck->visaCards)
        if (c.isLive())
            out.append(c);
    return out;
}

// Not const, because an index left over from a longer list is repaired to 0 and announced. With
// index 3 and two live cards, the first card is returned. The result is a copy, so coroutines may
// hold it across an await while _kycCheck is replaced.
std::optional<VisaAccountCardData> VisaAssetController::currentSelectedCard()
{
    const QList<VisaAccountCardData> live = liveCards();
    if (live.isEmpty())
        return std::nullopt;
    if (_selectedCardIndex < 0 || _selectedCardIndex >= live.size()) {
        _selectedCardIndex = 0;
        publishSelection();
    }
    return live.at(_selectedCardIndex);
}

// Looks at the whole card list, so a user whose cards are all no longer live still sees the
// section.
bool VisaAssetController::showCardSection() const
{
    return _kycCheck && (_kycCheck->canOpen || !_kycCheck->visaCards.isEmpty());
}

int VisaAssetController::virtualCardCount() const
{
    int n = 0;
    for (const VisaAccountCardData& c : liveCards())
        n += isExactVirtual(c) ? 1 : 0;
    return n;
}

QString VisaAssetController::physicalApplyStatus() const
{
    // Before the first card check the status reads as "UNALLOCATED", the same value that
    // showDialogForOpenCard() treats as no physical application.
    return _kycCheck ? _kycCheck->physicalApplyStatus : QStringLiteral("UNALLOCATED");
}

QString VisaAssetController::cardAvailableText(const VisaAccountCardData& card) const
{
    const bool physical = isUpperPhysical(card);
    // Shows "--" until the balances of this card's kind are loaded, so that an unknown amount is
    // not mistaken for zero. A card that is not physical is looked up among the virtual balances.
    if (!(physical ? _physicalBalancesLoaded : _virtualBalancesLoaded))
        return QStringLiteral("--");
    const auto text = VisaCardOutgoingBalanceUtil::formattedAvailableUsdt(physical ? _physicalBalance : _virtualBalance,
                                                                         card.cardId.value_or(QString()).trimmed(), false);
    return StringNullExtension::ifNull(text);
}

// A row holds finished values, among them the amount and the recharge reminder, which come from
// the balances. Rows therefore have to be rebuilt with publishCards() when balances arrive, not
// just when cards change.
QVariantMap VisaAssetController::_row(const VisaAccountCardData& c) const
{
    return QVariantMap{{"key", cardKey(c)},
                       {"cardId", c.cardId.value_or(QString())},
                       {"mask", c.maskCardNumber.value_or(QString())},
                       {"lastFour", c.lastFour()},
                       {"status", c.status.value_or(QString())},
                       {"cardType", c.cardType.value_or(QString())},
                       {"brandCode", c.brandCode.value_or(QString())},
                       {"openSystem", c.openSystem.value_or(QString())},
                       {"physical", isUpperPhysical(c)},
                       {"available", cardAvailableText(c)},
                       {"reminder", shouldShowRechargeReminder(c)},
                       {"createDate", activationDateText(c.createTime)}};
}

// Tries ISO first, then looser forms, and falls back to the text as received. For "2024-3-5" ISO
// fails, "yyyy-M-d" matches and the result is "2024/03/05". The date is read in the time zone that
// the parsed text carries; nothing is converted to local time.
QString VisaAssetController::activationDateText(const std::optional<QString>& createTime)
{
    if (!createTime)
        return {};
    const QString text = createTime->trimmed();
    QString iso = text;
    // Position 10 is just behind "yyyy-MM-dd", so "2024-03-05 08:09:10" becomes
    // "2024-03-05T08:09:10". The size test must come first, since a bare date has no character
    // there.
    if (iso.size() > 10 && iso.at(10) == QLatin1Char(' '))
        iso[10] = QLatin1Char('T');
    QDateTime at = QDateTime::fromString(iso, Qt::ISODateWithMs);
    // The forms are tried on the trimmed text without the inserted T. The validity test at the top
    // of the loop skips them when ISO has already worked, and ends the loop after the first form
    // that matches.
    for (const char* form : {"yyyy-M-d H:m:s", "yyyy-M-d H:m", "yyyy-M-d", "yyyy/M/d H:m:s", "yyyy/M/d"}) {
        if (at.isValid())
            break;
        at = QDateTime::fromString(text, QString::fromLatin1(form));
    }
    if (!at.isValid())
        return *createTime;
    const QDate d = at.date();
    // Month and day are padded to two digits with zeros, the year is written as it is.
    return QStringLiteral("%1/%2/%3").arg(d.year()).arg(d.month(), 2, 10, QLatin1Char('0')).arg(d.day(), 2, 10, QLatin1Char('0'));
}

// A live card that is neither exactly "VIRTUAL" nor physical appears in neither row list.
QVariantList VisaAssetController::virtualCardRows() const
{
    QVariantList out;
    for (const VisaAccountCardData& c : liveCards())
        if (isExactVirtual(c))
            out.append(_row(c));
    return out;
}

QVariantList VisaAssetController::physicalCardRows() const
{
    QVariantList out;
    for (const VisaAccountCardData& c : liveCards())
        if (isUpperPhysical(c))
            out.append(_row(c));
    return out;
}

QString VisaAssetController::selectedCardKey() const
{
    const QList<VisaAccountCardData> live = liveCards();
    if (live.isEmpty())
        return QString();
    // Reads an index outside the list as 0 without repairing it. This is const and is called by
    // publishSelection(), so a repair that publishes, as in currentSelectedCard(), would be out of
    // place here.
    return cardKey(live.value(_selectedCardIndex >= 0 && _selectedCardIndex < live.size() ? _selectedCardIndex : 0));
}

bool VisaAssetController::showLimits() const
{
    const QList<VisaAccountCardData> live = liveCards();
    if (live.isEmpty())
        return false;
    const VisaAccountCardData& c = live.at(_selectedCardIndex >= 0 && _selectedCardIndex < live.size() ? _selectedCardIndex : 0);
    // Limits are shown for cards that are not physical and have an amount above zero. When
    // updateLimitInfo() finds no entry for the period, the amount stays 0 and the block
    // disappears.
    return !isUpperPhysical(c) && _limitAmount > 0;
}

QList<VisaAccountCardData> VisaAssetController::transferEligibleCards() const
{
    if (!_kycCheck)
        return {};
    return VisaOutboundTransferFlowController::filterAndSortOutgoingTransferCards(_kycCheck->visaCards);
}

std::optional<VisaAccountCardData> VisaAssetController::firstAvailableVisaCard() const
{
    const auto cards = transferEligibleCards();
    return cards.isEmpty() ? std::nullopt : std::optional<VisaAccountCardData>(cards.first());
}

// An empty map means that no cards were asked for; nullopt means that a needed balance is not
// loaded yet. Callers must keep the two apart, or a pending load looks like having no money.
std::optional<QMap<QString, QString>>
VisaAssetController::outgoingAvailableUsdtMapForCards(const QList<VisaAccountCardData>& cards) const
{
    if (cards.isEmpty())
        return QMap<QString, QString>();
    bool needVirtual = false, needPhysical = false;
    for (const VisaAccountCardData& c : cards) {
        needVirtual = needVirtual || c.isVirtualVisaCard();
        needPhysical = needPhysical || c.isPhysicalVisaCard();
    }
    if ((needVirtual && !_virtualBalancesLoaded) || (needPhysical && !_physicalBalancesLoaded))
        return std::nullopt;
    // A kind that none of the cards needs is passed as nullopt, because its stored balance may
    // never have been loaded.
    return VisaCardOutgoingBalanceUtil::mapForCards(
        cards, needPhysical ? std::optional<VisaAccountBalanceData>(_physicalBalance) : std::nullopt,
        needVirtual ? std::optional<VisaAccountBalanceData>(_virtualBalance) : std::nullopt);
}

// ---- loads ---------------------------------------------------------------------------------------

void VisaAssetController::setKycCheckForBench(const VisaKycCheckEntity& check)
{
    // Puts a card check in place without any request, then publishes as a real answer would. With
    // no cards the index becomes -1, which the readers accept because they test for an empty list
    // first.
    _kycCheck = check;
    _selectedCardIndex = check.visaCards.isEmpty() ? -1 : 0;
    publishCards();
    publishSelection();
}

void VisaAssetController::refresh()
{
    AppErrorZone::run(refreshAllData());
}

void VisaAssetController::pullRefresh()
{
    resetExpandedCards();
    refresh();
}

QCoro::Task<> VisaAssetController::refreshAllData()
{
    const quint64 gen = _userAnswers.current();
    QPointer<VisaAssetController> self(this);
    // Both resets must come before the loads start. getKYCCheck() reaches balances and opening
    // terms through functions that return at once when the loaded flag is set, so without the
    // resets a refresh would keep showing old data.
    resetBalanceLoadedFlags();
    resetOpenParamsLoadedFlags();
    // Tasks start at once: the card list and the card check run side by side.
    QCoro::Task<> cards = getCardsData();
    QCoro::Task<> check = getKYCCheck();
    co_await cards;
    co_await check;
    // After a user change the remaining loads are skipped, but the refresh is still reported as
    // completed so that its indicator does not keep running.
    if (!self || !_current(gen)) {
        if (self)
            _refresh.refreshCompleted();
        co_return;
    }
    // Needs the card check, since it starts from liveCards(). getKYCCheck() has fetched just the
    // selected card's kind; this adds the other kind if there is one, and the loaded flag avoids a
    // second request for the first.
    co_await ensureAllEligibleCardBalances();
    if (!self)
        co_return;
    co_await visaAllBalances();
    if (self)
        _refresh.refreshCompleted();
}

QCoro::Task<> VisaAssetController::getCardsData()
{
    const quint64 gen = _userAnswers.current();
    QPointer<VisaAssetController> self(this);
    const auto list = co_await VisaRepository::getCards();
    // A missing or empty answer leaves the previous cards as they are.
    if (!self || !_current(gen) || !list || list->isEmpty())
        co_return;
    _cards.clear();
    for (const VisaAccountCardData& c : *list)
        if (c.isLive())
            _cards.append(c);
    _currentCard = _cards.isEmpty() ? std::nullopt : std::optional<VisaAccountCardData>(_cards.first());
}

QCoro::Task<> VisaAssetController::getKYCCheck()
{
    const quint64 gen = _userAnswers.current();
    QPointer<VisaAssetController> self(this);
    const auto check = co_await VisaRepository::getKYCCheck();
    // Without an answer the old check stays in use, and the prompt further down is not reached, so
    // a later successful load can still show it.
    if (!self || !_current(gen) || !check)
        co_return;
    _kycCheck = check;
    publishCards();
    bool hasVirtual = false, hasPhysical = false;
    for (const VisaAccountCardData& c : liveCards()) {
        hasVirtual = hasVirtual || isExactVirtual(c);
        hasPhysical = hasPhysical || c.isPhysicalVisaCard();
    }
    if (hasVirtual || hasPhysical) {
        // This tests against the full card list. currentSelectedCard(), called next, applies the
        // stricter bound of the live list.
        if (_selectedCardIndex < 0 || _selectedCardIndex >= _kycCheck->visaCards.size())
            _selectedCardIndex = 0;
        if (const auto card = currentSelectedCard())
            _setSelectedCardFrozen(statusIs(*card, "FROZEN"));
        publishSelection();
        co_await getCurrentCardBalances();
        if (!self || !_current(gen))
            co_return;
        // getCurrentCardBalances() has loaded the opening terms for the selected card's kind,
        // while the tab may show the other kind. If both agree, the loaded flag saves the request.
        co_await ensureOpenParamsForCurrentTab();
        if (!self || !_current(gen))
            co_return;
    }
    if (!openCardPromptShown()) {
        // The user is recorded before the dialog function runs, and also when that function
        // decides to show nothing, so later refreshes do not bring up the prompt for this user.
        _promptedUsers.insert(_userId);
        showDialogForOpenCard();
    }
}

QCoro::Task<> VisaAssetController::getCurrentCardBalances()
{
    // The selection is read once and kept as a copy, so a selection made during the awaits does
    // not change which kind of balance is fetched here.
    const auto card = currentSelectedCard();
    if (!card)
        co_return;
    _setSelectedCardFrozen(statusIs(*card, "FROZEN"));
    const bool physical = isUpperPhysical(*card);
    const bool isVirtual = card->cardType.value_or(QString()).toUpper() == QLatin1String("VIRTUAL");
    QPointer<VisaAssetController> self(this);
    const QString cardType = physical ? QStringLiteral("PHYSICAL") : QString();
    co_await visaGetOpenParams(cardType);
    if (!self)
        co_return;
    if (isVirtual)
        co_await ensureVirtualBalancesLoaded();
    else if (physical)
        co_await ensurePhysicalBalancesLoaded();
}

QCoro::Task<> VisaAssetController::ensureAllEligibleCardBalances()
{
    const QList<VisaAccountCardData> live = liveCards();
    if (live.isEmpty())
        co_return;
    QPointer<VisaAssetController> self(this);
    // Passes the live cards by value. The balances have to be in the cache before the selected
    // card's balance is copied from it.
    co_await ensureOutboundTransferBalances(live);
    if (self)
        syncSelectedCardBalanceFromCache();
}

// Takes the list by value because the coroutine outlives the call expression once it suspends. The
// kinds are collected first: three virtual cards and one physical card lead to at most two
// requests, made one after the other.
QCoro::Task<> VisaAssetController::ensureOutboundTransferBalances(QList<VisaAccountCardData> cards)
{
    bool needVirtual = false, needPhysical = false;
    for (const VisaAccountCardData& c : cards) {
        needVirtual = needVirtual || c.isVirtualVisaCard();
        needPhysical = needPhysical || c.isPhysicalVisaCard();
    }
    QPointer<VisaAssetController> self(this);
    if (needVirtual)
        co_await ensureVirtualBalancesLoaded();
    if (self && needPhysical)
        co_await ensurePhysicalBalancesLoaded();
}

// The result refers to the controller's own fields, which is why writing through a const slot
// changes them. It must not be used after an await until self has been checked.
VisaAssetController::CardBalance VisaAssetController::_cardBalance(bool physical)
{
    if (physical)
        return {_physicalBalance, _physicalBalancesLoaded, _physicalBalancesLoading};
    return {_virtualBalance, _virtualBalancesLoaded, _virtualBalancesLoading};
}

QCoro::Task<> VisaAssetController::ensureCardBalancesLoaded(bool physical)
{
    const CardBalance slot = _cardBalance(physical);
    // Loaded or already loading both mean that there is nothing to start. In the second case this
    // returns at once without waiting for the running fetch, so returning is no proof that the
    // balances are there.
    if (slot.loaded || slot.loading)
        co_return;
    const quint64 gen = _userAnswers.current();
    QPointer<VisaAssetController> self(this);
    slot.loading = true;
    try {
        // A named task: GCC 12 frees a conditional's temporary task before it resumes.
        QCoro::Task<> fetch = physical ? visaEntityBalances() : getVisaBalances();
        co_await fetch;
    } catch (...) {
        // A failed fetch must not leave the kind looking busy for good.
        if (self && _current(gen))
            slot.loading = false;
        throw;
    }
    if (!self || !_current(gen))
        co_return;
    slot.loaded = true;
    slot.loading = false;
    publishBalances();
    // The card rows contain the available amount and the reminder, so fresh balances change them
    // as well.
    publishCards();
}

QCoro::Task<> VisaAssetController::_fetchCardBalances(bool physical)
{
    const quint64 gen = _userAnswers.current();
    QPointer<VisaAssetController> self(this);
    // Picks one of two repository functions with the same signature, so that both kinds share the
    // checks and the storing below.
    const auto fetch = physical ? &VisaRepository::visaEntityBalances : &VisaRepository::getVisaBalances;
    const auto b = co_await fetch();
    if (!self || !_current(gen))
        co_return;
    // Without an answer the previous balance and its flag stay untouched, yet the refresh is still
    // completed.
    if (b) {
        const CardBalance slot = _cardBalance(physical);
        slot.data = *b;
        // Set before publishing, so that a listener reading cardAvailableText() gets the amount
        // instead of "--".
        slot.loaded = true;
        publishBalances();
    }
    _refresh.refreshCompleted();
}

QCoro::Task<> VisaAssetController::visaAllBalances()
{
    const quint64 gen = _userAnswers.current();
    QPointer<VisaAssetController> self(this);
    const auto b = co_await VisaRepository::visaAllBalances();
    if (!self || !_current(gen))
        co_return;
    if (b) {
        _totalBalance = *b;
        publishBalances();
        // The limits come from _selectedBalance, not from the total just stored. This call puts
        // the limit view back to monthly and publishes it.
        updateLimitInfo(QStringLiteral("monthly"));
    }
    _refresh.refreshCompleted();
}

// _selectedBalance is a copy of one of the two cached balances, so it has to be taken again after
// a load or a new selection. The limit view returns to monthly each time.
void VisaAssetController::syncSelectedCardBalanceFromCache()
{
    const auto card = currentSelectedCard();
    if (!card)
        return;
    _setSelectedCardFrozen(statusIs(*card, "FROZEN"));
    const QString type = card->cardType.value_or(QString()).toUpper();
    if (type == QLatin1String("VIRTUAL"))
        _selectedBalance = _virtualBalance;
    else if (isUpperPhysical(*card))
        _selectedBalance = _physicalBalance;
    updateLimitInfo(QStringLiteral("monthly"));
}

void VisaAssetController::updateLimitInfo(const QString& type)
{
    _limitType = type;
    const QList<VisaAccountBalanceLimit> limits = _selectedBalance.limits.value_or(QList<VisaAccountBalanceLimit>());
    if (!limits.isEmpty()) {
        // "daily" selects entries dated "DAY"; any other type selects "MONTH".
        const QString period = type == QLatin1String("daily") ? QStringLiteral("DAY") : QStringLiteral("MONTH");
        // The zeros are the result when no entry fits the period, so figures from the other period
        // do not remain. If several entries fit, the first one counts. For "monthly", the entries
        // DAY 500 and MONTH 2000 give a limit of 2000.
        _limitAmount = _limitUsedAmount = _limitAvailable = 0;
        for (const VisaAccountBalanceLimit& l : limits)
            if (l.dateType.value_or(QString()) == period) {
                const auto d = [](const std::optional<Decimal>& v) { return v ? v->toPlainString(true).toDouble() : 0.0; };
                _limitAmount = d(l.amount);
                _limitUsedAmount = d(l.usedAmount);
                _limitAvailable = d(l.available);
                break;
            }
    }
    publishLimit();
}

QCoro::Task<> VisaAssetController::ensureOpenParamsForCurrentTab()
{
    // Tab 1 is the physical one; the other tab asks with an empty type, which visaGetOpenParams()
    // treats as virtual.
    const QString cardType = _cardTypeTabIndex == 1 ? QStringLiteral("PHYSICAL") : QString();
    co_await visaGetOpenParams(cardType);
}

QCoro::Task<> VisaAssetController::visaGetOpenParams(QString cardType)
{
    const QString type = cardType.toUpper();
    const bool physical = type == QLatin1String("PHYSICAL") || type == QLatin1String("ENTITY");
    // When the kind is already loaded the request is skipped, but the display step at the end
    // still runs. That is what makes a tab switch show the cached terms.
    if (!(physical ? _physicalOpenParamsLoaded : _virtualOpenParamsLoaded)) {
        const quint64 gen = _userAnswers.current();
        QPointer<VisaAssetController> self(this);
        // "PHYSICAL" and "ENTITY" share one slot and one request type, so either of them fills the
        // cache for both.
        const QString requested = physical ? QStringLiteral("PHYSICAL") : QString();
        auto params = co_await VisaRepository::visaGetOpenParams(requested);
        if (!self || !_current(gen))
            co_return;
        (physical ? _physicalOpenParams : _virtualOpenParams) = std::move(params);
        (physical ? _physicalOpenParamsLoaded : _virtualOpenParamsLoaded) = true;
    }
    _applyOpenParamsDisplayForCurrentTab();
}

void VisaAssetController::_applyOpenParamsDisplayForCurrentTab()
{
    // Chooses by tab, not by the kind just loaded. A prefetch of the physical terms while tab 0 is
    // open fills the cache and leaves the virtual terms on display. publishCards() follows because
    // promoText() is built from these terms.
    _currentOpenParams = _cardTypeTabIndex == 1 ? _physicalOpenParams : _virtualOpenParams;
    publishCards();
}

void VisaAssetController::resetOpenParamsLoadedFlags()
{
    // _currentOpenParams is not touched, so the promo text keeps its values until the new terms
    // have arrived.
    _virtualOpenParamsLoaded = _physicalOpenParamsLoaded = false;
    _virtualOpenParams.reset();
    _physicalOpenParams.reset();
}

void VisaAssetController::resetBalanceLoadedFlags()
{
    // Clears the flags but keeps the amounts. Rows built from now on show "--" until the kind is
    // loaded again.
    _virtualBalancesLoaded = _physicalBalancesLoaded = false;
}

// ---- selection ------------------------------------------------------------------------------------

void VisaAssetController::_setSelectedCardFrozen(bool frozen)
{
    // publishSelection stands in the place of a change signal here, so a changed frozen state goes
    // out together with index and key.
    updateProperty(this, _selectedCardFrozen, frozen, &VisaAssetController::publishSelection);
}

void VisaAssetController::selectCard(const VisaAccountCardData& card)
{
    const QList<VisaAccountCardData> live = liveCards();
    if (live.isEmpty())
        return;
    int found = -1;
    // The cardId is compared first, the numeric id just when that finds nothing. The given card
    // may come from an older list, so its position is looked up afresh; a card that is no longer
    // live leaves the selection as it is.
    if (card.cardId && !card.cardId->isEmpty())
        for (int i = 0; i < live.size() && found < 0; ++i)
            if (live.at(i).cardId == card.cardId)
                found = i;
    if (found < 0 && card.id)
        for (int i = 0; i < live.size() && found < 0; ++i)
            if (live.at(i).id == card.id)
                found = i;
    if (found < 0)
        return;
    _selectedCardIndex = found;
    // Written directly instead of through _setSelectedCardFrozen(), so that index and frozen state
    // are announced by the one publishSelection() below.
    _selectedCardFrozen = statusIs(card, "FROZEN");
    publishSelection();
    // showLimits() depends on the kind of the selected card, so a new selection can change it even
    // when the amounts stay equal.
    publishLimit();
}

void VisaAssetController::selectCardByKey(const QString& key)
{
    for (const VisaAccountCardData& c : liveCards())
        if (cardKey(c) == key) {
            // The selection must come first, because syncSelectedCardBalanceFromCache() reads the
            // card through the new index. An unknown key changes nothing.
            selectCard(c);
            syncSelectedCardBalanceFromCache();
            return;
        }
}

void VisaAssetController::setCardTypeTabIndex(int index)
{
    if (index != _cardTypeTabIndex && (index == 0 || index == 1)) {
        _cardTypeTabIndex = index;
        Q_EMIT cardTypeTabIndexChanged();
    }
    // Runs even when the index stays the same or is refused. For loaded terms it sends no request
    // and just switches _currentOpenParams and the promo text to the current tab.
    AppErrorZone::run(ensureOpenParamsForCurrentTab());
}

void VisaAssetController::setCardExpanded(const QString& key, bool expanded)
{
    // value() gives false for an unknown key too, hence the second test: collapsing a card that
    // has no entry yet is still stored and announced, while repeating a known state is not.
    if (_expandedCards.value(key).toBool() == expanded && _expandedCards.contains(key))
        return;
    _expandedCards.insert(key, expanded);
    Q_EMIT expandedCardsChanged();
}

void VisaAssetController::resetExpandedCards()
{
    if (_expandedCards.isEmpty())
        return;
    _expandedCards.clear();
    Q_EMIT expandedCardsChanged();
}

// ---- actions --------------------------------------------------------------------------------------

QCoro::Task<bool> VisaAssetController::putCardsFreeze(QString cardId, bool freeze, QString faResultId)
{
    // Refuses to call the server without a card or with a blank faResultId; spaces alone count as
    // blank.
    if (cardId.isEmpty() || faResultId.trimmed().isEmpty())
        co_return false;
    const quint64 gen = _userAnswers.current();
    QPointer<VisaAssetController> self(this);
    const bool ok = co_await VisaRepository::putCardsFreeze(cardId, freeze, faResultId);
    // False also covers an answer that came after a user change, so the new user sees no message
    // about someone else's card.
    if (!self || !_current(gen) || !ok)
        co_return false;
    CommonSnackBar::showSuccess(lt(freeze ? "visa_freeze_1" : "visa_unfreeze_1"));
    _setSelectedCardFrozen(freeze);
    if (_kycCheck) {
        // The status is changed in the stored check, so the rows show it without a new load. The
        // loop needs references to the stored cards; liveCards() would hand out copies.
        for (VisaAccountCardData& c : _kycCheck->visaCards)
            if (c.cardId == cardId) {
                c.status = freeze ? QStringLiteral("FROZEN") : QStringLiteral("ACTIVE");
                break;
            }
        publishCards();
    }
    co_return true;
}

void VisaAssetController::showModifyPinSheet()
{
    _showPinSheet(false);
}

void VisaAssetController::showCreatePinSheet()
{
    _showPinSheet(true);
}

void VisaAssetController::_showPinSheet(bool create)
{
    const auto card = currentSelectedCard();
    if (!card)
        return;
    UserService* user = Get::tryFind<UserService>();
    // Without a user service, or without a stored address, the sheet gets an empty text.
    const QString email = user ? user->userInfo().email().value_or(QString()) : QString();
    VisaPinSheets::show(create, email, card->cardId.value_or(QString()));
}

void VisaAssetController::showDialogForOpenCard()
{
    // An open dialog gives way; a sheet the user has open stays.
    if (Router::instance().isDialogOpen())
        Router::instance().closeDialog();
    if (!_kycCheck)
        return;
    bool hasVirtual = false, hasPhysical = false;
    for (const VisaAccountCardData& c : liveCards()) {
        hasVirtual = hasVirtual || isExactVirtual(c);
        hasPhysical = hasPhysical || c.cardType.value_or(QString()) == QLatin1String("PHYSICAL");
    }
    const QString status = _kycCheck->physicalApplyStatus;
    // A physical application that has gone beyond "UNALLOCATED" counts as having a physical card,
    // so someone waiting for approval is not asked to open one.
    hasPhysical = hasPhysical || status != QLatin1String("UNALLOCATED");
    if (!_kycCheck->canOpen || hasVirtual || hasPhysical)
        return;
    // The status is a parameter and not a capture: parameters are copied into the coroutine frame,
    // whereas captures live in the temporary lambda and would be gone when the dialog is answered.
    AppErrorZone::run([](QString status) -> QCoro::Task<> {
        AlertOptions o;
        o.title = lt("visa_e263c00d");
        o.content = lt("visa_db29496f");
        o.negativeText = lt("cancel");
        const auto answer = co_await showBasicDialog(lt("confirm"), o);
        if (answer && *answer == lt("confirm"))
            VisaConfirmIdentitySheet::show(true, status != QLatin1String("UNALLOCATED"), status, false);
    }(status));
}

void VisaAssetController::showVisaApplyVirtualCardSheet()
{
    if (!_kycCheck)
        return;
    const QString status = _kycCheck->physicalApplyStatus;
    // Counts live virtual cards. With 4 the identity sheet opens; with 5 the user just gets a
    // message that the maximum is reached.
    if (virtualCardCount() < 5) {
        VisaConfirmIdentitySheet::show(true, status != QLatin1String("UNALLOCATED"), status, false);
        return;
    }
    AlertOptions o;
    o.content = lt("visa_card_max_virtual_reached");
    AppErrorZone::run([](AlertOptions o) -> QCoro::Task<> { (void)co_await showBasicDialog(lt("confirm"), o); }(o));
}

void VisaAssetController::tapVirtualApplyEntry()
{
    // The click is logged even if the sheet then does not open, for instance before the card check
    // has arrived.
    AnalyticsService::instance().logEvent(QStringLiteral("card_account_virtualcard_click"));
    showVisaApplyVirtualCardSheet();
}

void VisaAssetController::showPhysicalVirtualCardSheet()
{
    if (!_kycCheck)
        return;
    const QString status = _kycCheck->physicalApplyStatus;
    // The last argument is what sets this apart from the virtual flow, which passes false there.
    VisaConfirmIdentitySheet::show(true, status != QLatin1String("UNALLOCATED"), status, true);
}

void VisaAssetController::showPhysicalApplyStatusDialog()
{
    if (!_kycCheck)
        return;
    const QString status = _kycCheck->physicalApplyStatus;
    AlertOptions o;
    o.negativeText = lt("cancel");
    QString positive = lt("confirm");
    if (status == QLatin1String("PENDING_REVIEW")) {
        o.title = lt("visa_physical_card_status_reviewing");
        o.content = lt("visa_physical_card_status_reviewing_message");
    } else if (status == QLatin1String("REJECT")) {
        o.title = lt("visa_physical_card_status_rejected");
        o.content = lt("visa_physical_card_status_rejected_message")
                    + (_kycCheck->message ? _kycCheck->message->content : QString());
        // For a rejected application the button label doubles as the answer that the coroutine
        // below looks for.
        positive = lt("visa_physical_card_reapply");
    } else if (status == QLatin1String("APPROVE")) {
        o.title = lt("visa_physical_card_status_approved");
        o.content = lt("visa_physical_card_status_approved_allocating");
    } else if (status == QLatin1String("ALLOCATED")) {
        o.title = lt("visa_physical_card_status_approved");
        o.content = lt("visa_physical_card_status_approved_shipped");
    } else {
        // Reached for "UNALLOCATED" and for any status without a branch of its own.
        o.title = lt("visa_physical_card_apply_title");
        o.content = lt("visa_physical_card_apply_subtitle");
    }
    QPointer<VisaAssetController> self(this);
    AppErrorZone::run([](QPointer<VisaAssetController> self, QString positive, AlertOptions o, bool reapply) -> QCoro::Task<> {
        const auto answer = co_await showBasicDialog(positive, o);
        // The dialog answers with a label, so it is compared with the very text that was passed as
        // the button. Only a rejected application leads on to the apply sheet; for the other
        // states the dialog just informs. self is tested because the controller may go away while
        // the dialog is open.
        if (self && reapply && answer && *answer == positive)
            self->showPhysicalVirtualCardSheet();
    }(self, positive, o, status == QLatin1String("REJECT")));
}

// Returns the opening fee first and the invest position that waives it second. Both must be above
// zero, so a missing or zero value moves the search on to the next source, and nullopt means that
// none qualified.
std::optional<std::pair<Decimal, Decimal>>
VisaAssetController::_visaApplyFreeOpenPromo(const std::optional<VisaAccountConfigData>& config, bool isPhysical)
{
    if (!config)
        return std::nullopt;
    const auto positive = [](const std::optional<Decimal>& d) { return d && *d > Decimal(); };
    if (isPhysical && positive(config->freeInvestPositionValue) && positive(config->visaOpenFee))
        return std::make_pair(*config->visaOpenFee, *config->freeInvestPositionValue);
    QList<ProductMappingData> mappings = config->productMappings.value_or(QList<ProductMappingData>());
    // For virtual cards the "ios" entries move to the front of a copy, and the stable sort keeps
    // the order otherwise. From android 30/4000 and ios 25/3000 the pair (25, 3000) is taken.
    // Physical cards use the list in its given order.
    if (!isPhysical)
        std::stable_sort(mappings.begin(), mappings.end(), [](const ProductMappingData& a, const ProductMappingData& b) {
            const bool ia = a.system.value_or(QString()).toLower() == QLatin1String("ios");
            const bool ib = b.system.value_or(QString()).toLower() == QLatin1String("ios");
            return ia && !ib;
        });
    for (const ProductMappingData& m : std::as_const(mappings))
        if (positive(m.freeInvestPositionValue) && positive(m.openFee))
            return std::make_pair(*m.openFee, *m.freeInvestPositionValue);
    return std::nullopt;
}

QString VisaAssetController::promoText() const
{
    const bool physical = _cardTypeTabIndex == 1;
    // Without a usable pair, fixed figures are used: 100 and 10000 for physical, 25 and 3000 for
    // virtual.
    const auto pair = _visaApplyFreeOpenPromo(_currentOpenParams, physical)
                          .value_or(physical ? std::make_pair(Decimal(100), Decimal(10000))
                                             : std::make_pair(Decimal(25), Decimal(3000)));
    const auto whole = [](const Decimal& d) { return DecimalNumberFormatExtension::formatDownOrZeroStr(d, 0); };
    // The message takes the position before the fee, the reverse of the pair: (25, 3000) is passed
    // as 3000, then 25.
    return LtRuntime::messageByKey(QStringLiteral("visa_card_apply_free_open_promo"),
                                   QVariantList{whole(pair.second), whole(pair.first)});
}

bool VisaAssetController::shouldShowRechargeReminder(const VisaAccountCardData& card) const
{
    if (card.cardType.value_or(QString()).toUpper() != QLatin1String("VIRTUAL") || !statusIs(card, "ACTIVE"))
        return false;
    const QString id = card.cardId.value_or(QString());
    if (id.isEmpty())
        return false;
    // The reminder needs a balance entry for this very card with nothing available. No entry, as
    // before the first load, means no reminder, so a card of unknown balance is not reported as
    // empty.
    for (const VisaAccountBalanceAccountBalance& b : _virtualBalance.accountBalances.value_or(QList<VisaAccountBalanceAccountBalance>()))
        if (b.cardId.value_or(QString()) == id)
            return !(b.available() > Decimal());
    return false;
}

// ---- prefetch -------------------------------------------------------------------------------------

void VisaAssetController::prefetchApplySheetData(bool isPhysical)
{
    // A new serial makes an earlier prefetch outdated: when that one ends it must not clear the
    // running flag or report its result for this one.
    const quint64 serial = _prefetches.supersede();
    _prefetchRunning = true;
    _prefetchFailed = false;
    AppErrorZone::run(_runApplySheetPrefetch(isPhysical, _userAnswers.current(), serial));
}

QCoro::Task<> VisaAssetController::_runApplySheetPrefetch(bool isPhysical, quint64 gen, quint64 serial)
{
    QPointer<VisaAssetController> self(this);
    bool failed = false;
    try {
        // Both tasks start here and run while the opening terms are awaited; the awaits further
        // down merely collect them.
        QCoro::Task<> invest = _prefetchApplyInvestPosition(gen);
        QCoro::Task<> spot = _prefetchApplySpotAssets(gen);
        if (isPhysical && !_physicalOpenParamsLoaded)
            co_await visaGetOpenParams(QStringLiteral("PHYSICAL"));
        else if (!isPhysical && !_virtualOpenParamsLoaded)
            co_await visaGetOpenParams(QString());
        co_await invest;
        co_await spot;
    } catch (const std::exception&) {
        failed = true;
    }
    // Only the newest run may end the waiting. The flags are set before the signal, since
    // waitApplySheetPrefetch() reads _prefetchFailed as soon as it resumes.
    if (!self || !_prefetches.isCurrent(serial))
        co_return;
    _prefetchRunning = false;
    _prefetchFailed = failed;
    Q_EMIT applySheetPrefetchFinished();
}

QCoro::Task<> VisaAssetController::_prefetchApplyInvestPosition(quint64 gen)
{
    QPointer<VisaAssetController> self(this);
    // Done also when a step throws: the sheet then fetches the position itself.
    const auto done = [&] {
        if (self && _current(gen))
            _investPrefetchDone = true;
    };
    try {
        const auto account = co_await AiRepository::getAiAccountInfo();
        if (self && _current(gen) && account) {
            if (!account->hasAccount()) {
                // A user without an account gets an empty position, which counts as a usable
                // answer. If the request for the position gives nothing, the field stays unset and
                // tryApplyPrefetchedInvest() returns false.
                _prefetchedInvestPosition = VisaInvestPositionData();
            } else {
                const auto position = co_await VisaRepository::visaGetAiBalance();
                if (self && _current(gen) && position)
                    _prefetchedInvestPosition = position;
            }
        }
    } catch (...) {
        done();
        // Passed on so that _runApplySheetPrefetch() can mark the whole prefetch as failed.
        throw;
    }
    done();
}

QCoro::Task<> VisaAssetController::_prefetchApplySpotAssets(quint64 gen)
{
    QPointer<VisaAssetController> self(this);
    std::optional<SpotAssets> spot;
    try {
        spot = co_await AssetRepository::instance().getSpotAssets();
    } catch (...) {
        if (self && _current(gen))
            _spotPrefetchDone = true;
        throw;
    }
    if (self && _current(gen)) {
        // An absent answer is not stored, but the step still counts as done;
        // tryApplyPrefetchedSpot() tests both conditions.
        if (spot)
            _prefetchedSpotAssets = spot;
        _spotPrefetchDone = true;
    }
}

QCoro::Task<> VisaAssetController::waitApplySheetPrefetch()
{
    // The flag must be tested first, because waiting for a signal that has already been emitted
    // would not end. If the last prefetch failed, this throws at once, until a new prefetch or a
    // user change clears the failure.
    if (_prefetchRunning)
        co_await qCoro(this, &VisaAssetController::applySheetPrefetchFinished);
    if (_prefetchFailed)
        throw std::runtime_error("card application prefetch failed");
}

// True means that the callback has already run, before this returns. False means that nothing was
// delivered and the caller has to fetch the data itself. The stored value is kept, so it can be
// applied again.
bool VisaAssetController::tryApplyPrefetchedSpot(const std::function<void(const SpotAssets&)>& callback) const
{
    if (!_spotPrefetchDone || !_prefetchedSpotAssets)
        return false;
    callback(*_prefetchedSpotAssets);
    return true;
}

bool VisaAssetController::tryApplyPrefetchedInvest(const std::function<void(const VisaInvestPositionData&)>& callback) const
{
    if (!_investPrefetchDone || !_prefetchedInvestPosition)
        return false;
    callback(*_prefetchedInvestPosition);
    return true;
}

void VisaAssetController::publishBalances()
{
    updateProperty(this, _announcedBalances.totalAvailableAmount, totalAvailableAmount(), &VisaAssetController::totalAvailableAmountChanged);
    updateProperty(this, _announcedBalances.virtualBalancesReady, virtualBalancesReady(), &VisaAssetController::virtualBalancesReadyChanged);
    // Emitted whether or not one of the values above differs, because the balances hold more than
    // those two.
    Q_EMIT balancesChanged();
}

// Rebuilds both row lists from the current state, so the fields they depend on must be written
// before the call. The group signal comes last, when the single properties are already up to date.
void VisaAssetController::publishCards()
{
    updateProperty(this, _announcedCards.hasKycCheck, hasTransferKycCache(), &VisaAssetController::hasKycCheckChanged);
    updateProperty(this, _announcedCards.showCardSection, showCardSection(), &VisaAssetController::showCardSectionChanged);
    updateProperty(this, _announcedCards.virtualCards, virtualCardRows(), &VisaAssetController::virtualCardsChanged);
    updateProperty(this, _announcedCards.physicalCards, physicalCardRows(), &VisaAssetController::physicalCardsChanged);
    updateProperty(this, _announcedCards.virtualCardCount, virtualCardCount(), &VisaAssetController::virtualCardCountChanged);
    updateProperty(this, _announcedCards.canApplyVirtualCard, canApplyVirtualCard(), &VisaAssetController::canApplyVirtualCardChanged);
    updateProperty(this, _announcedCards.physicalApplyStatus, physicalApplyStatus(), &VisaAssetController::physicalApplyStatusChanged);
    updateProperty(this, _announcedCards.promoText, promoText(), &VisaAssetController::promoTextChanged);
    Q_EMIT cardsChanged();
}

void VisaAssetController::publishLimit()
{
    // showLimits() looks at the selected card as well as the amount, so the selection has to be
    // settled before this is called.
    updateProperty(this, _announcedLimit.showLimits, showLimits(), &VisaAssetController::showLimitsChanged);
    updateProperty(this, _announcedLimit.limitType, limitType(), &VisaAssetController::limitTypeChanged);
    updateProperty(this, _announcedLimit.limitAmount, limitAmount(), &VisaAssetController::limitAmountChanged);
    updateProperty(this, _announcedLimit.limitUsedAmount, limitUsedAmount(), &VisaAssetController::limitUsedAmountChanged);
    updateProperty(this, _announcedLimit.limitAvailable, limitAvailable(), &VisaAssetController::limitAvailableChanged);
    Q_EMIT limitChanged();
}

void VisaAssetController::publishSelection()
{
    updateProperty(this, _announcedSelection.selectedCardIndex, selectedCardIndex(), &VisaAssetController::selectedCardIndexChanged);
    // The key can change while the index stays the same, for example when a refresh puts another
    // card in first place, so both are announced separately.
    updateProperty(this, _announcedSelection.selectedCardKey, selectedCardKey(), &VisaAssetController::selectedCardKeyChanged);
    updateProperty(this, _announcedSelection.selectedCardFrozen, selectedCardFrozen(), &VisaAssetController::selectedCardFrozenChanged);
    Q_EMIT selectionChanged();
}
