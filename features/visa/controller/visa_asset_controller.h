#pragma once
// The card tab's state: the card check, the selected card, the balances of virtual, physical and
// all cards with the selected kind's DAY or MONTH limit, the opening parameters per kind, which
// cards are expanded, and what the application sheet prefetches. Registered in Get by the tab and
// kept there, so the outbound transfer and the application sheets can read its caches.
//
// Everything belongs to one signed-in user: a sign-out or another account drops the lot at once,
// and answers of requests sent for the previous user are dropped when they arrive.
#include "common/base/base_controller.h"
#include "common/utils/reload_guard.h"
#include "common/widgets/pulltorefresh/refresh_controller.h"
#include "features/asset/models/account_balance_models.h"
#include "features/visa/models/visa_account_models.h"
#include "platform/get/subscription.h"

#include <QMap>
#include <QPointer>
#include <QSet>
#include <QVariantList>
#include <functional>
#include <optional>

class VisaAssetController : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(bool hasKycCheck READ hasTransferKycCache NOTIFY hasKycCheckChanged)
    /// A card check that may open a card or holds cards.
    Q_PROPERTY(bool showCardSection READ showCardSection NOTIFY showCardSectionChanged)
    Q_PROPERTY(QVariantList virtualCards READ virtualCardRows NOTIFY virtualCardsChanged)
    Q_PROPERTY(QVariantList physicalCards READ physicalCardRows NOTIFY physicalCardsChanged)
    Q_PROPERTY(int virtualCardCount READ virtualCardCount NOTIFY virtualCardCountChanged)
    Q_PROPERTY(bool canApplyVirtualCard READ canApplyVirtualCard NOTIFY canApplyVirtualCardChanged)
    Q_PROPERTY(QString physicalApplyStatus READ physicalApplyStatus NOTIFY physicalApplyStatusChanged)
    Q_PROPERTY(int cardTypeTabIndex READ cardTypeTabIndex WRITE setCardTypeTabIndex NOTIFY cardTypeTabIndexChanged)
    Q_PROPERTY(int selectedCardIndex READ selectedCardIndex NOTIFY selectedCardIndexChanged)
    Q_PROPERTY(QString selectedCardKey READ selectedCardKey NOTIFY selectedCardKeyChanged)
    Q_PROPERTY(bool selectedCardFrozen READ selectedCardFrozen NOTIFY selectedCardFrozenChanged)
    /// The limit statistics show: a selected virtual card with a limit above 0.
    Q_PROPERTY(bool showLimits READ showLimits NOTIFY showLimitsChanged)
    Q_PROPERTY(QString limitType READ limitType NOTIFY limitTypeChanged)
    Q_PROPERTY(double limitAmount READ limitAmount NOTIFY limitAmountChanged)
    Q_PROPERTY(double limitUsedAmount READ limitUsedAmount NOTIFY limitUsedAmountChanged)
    Q_PROPERTY(double limitAvailable READ limitAvailable NOTIFY limitAvailableChanged)
    /// The whole card account's available amount as received ("" before an answer).
    Q_PROPERTY(QString totalAvailableAmount READ totalAvailableAmount NOTIFY totalAvailableAmountChanged)
    Q_PROPERTY(bool virtualBalancesReady READ virtualBalancesReady NOTIFY virtualBalancesReadyChanged)
    Q_PROPERTY(QVariantMap expandedCards READ expandedCards NOTIFY expandedCardsChanged)
    Q_PROPERTY(RefreshController* refreshController READ refreshController CONSTANT)
    /// The fee waiver of the current tab's kind ("Invest ≥10,000USDT, waive 100USDT card opening fee").
    Q_PROPERTY(QString promoText READ promoText NOTIFY promoTextChanged)

public:
    explicit VisaAssetController(QObject* parent = nullptr);
    ~VisaAssetController() override;

    /// The registered controller, or nullptr.
    static VisaAssetController* find();

    void onInit() override;
    void onClose() override;
    /// Listens on the app bus for event 218 of a physical card (onMessageEvent).
    void msgListen();

    // ---- reads ----------------------------------------------------------------------------------
    const std::optional<VisaKycCheckEntity>& kycCheck() const { return _kycCheck; }
    const QList<VisaAccountCardData>& cards() const { return _cards; }
    const std::optional<VisaAccountCardData>& currentCard() const { return _currentCard; }
    /// The check's cards that are not cancelling or cancelled, in server order.
    QList<VisaAccountCardData> liveCards() const;
    /// The live card at the selected index (the index falls back to 0 when out of range).
    std::optional<VisaAccountCardData> currentSelectedCard();
    const VisaAccountBalanceData& selectedBalance() const { return _selectedBalance; }
    const VisaAccountBalanceData& virtualBalance() const { return _virtualBalance; }
    const VisaAccountBalanceData& physicalBalance() const { return _physicalBalance; }
    const VisaAccountBalanceData& totalBalance() const { return _totalBalance; }
    const std::optional<VisaAccountConfigData>& virtualOpenParams() const { return _virtualOpenParams; }
    const std::optional<VisaAccountConfigData>& physicalOpenParams() const { return _physicalOpenParams; }
    const std::optional<VisaAccountConfigData>& currentOpenParams() const { return _currentOpenParams; }
    bool virtualOpenParamsLoaded() const { return _virtualOpenParamsLoaded; }
    bool physicalOpenParamsLoaded() const { return _physicalOpenParamsLoaded; }
    bool virtualBalancesLoaded() const { return _virtualBalancesLoaded; }
    bool physicalBalancesLoaded() const { return _physicalBalancesLoaded; }
    bool virtualBalancesLoading() const { return _virtualBalancesLoading; }
    bool physicalBalancesLoading() const { return _physicalBalancesLoading; }
    /// What the application sheet's prefetch brought, and whether each part has finished.
    const std::optional<VisaInvestPositionData>& prefetchedInvestPosition() const { return _prefetchedInvestPosition; }
    const std::optional<SpotAssets>& prefetchedSpotAssets() const { return _prefetchedSpotAssets; }
    bool investPrefetchDone() const { return _investPrefetchDone; }
    bool spotPrefetchDone() const { return _spotPrefetchDone; }
    bool openCardPromptShown() const;

    bool hasTransferKycCache() const { return _kycCheck.has_value(); }
    bool showCardSection() const;
    int virtualCardCount() const;
    bool canApplyVirtualCard() const { return virtualCardCount() < 5; }
    QString physicalApplyStatus() const;
    QVariantList virtualCardRows() const;
    QVariantList physicalCardRows() const;
    int cardTypeTabIndex() const { return _cardTypeTabIndex; }
    int selectedCardIndex() const { return _selectedCardIndex; }
    QString selectedCardKey() const;
    bool selectedCardFrozen() const { return _selectedCardFrozen; }
    bool showLimits() const;
    QString limitType() const { return _limitType; }
    double limitAmount() const { return _limitAmount; }
    double limitUsedAmount() const { return _limitUsedAmount; }
    double limitAvailable() const { return _limitAvailable; }
    QString totalAvailableAmount() const { return _totalBalance.availableAmount.value_or(QString()); }
    bool virtualBalancesReady() const { return _virtualBalancesLoaded; }
    QVariantMap expandedCards() const { return _expandedCards; }
    RefreshController* refreshController() { return &_refresh; }
    /// Active virtual and physical cards, virtual first.
    QList<VisaAccountCardData> transferEligibleCards() const;
    std::optional<VisaAccountCardData> firstAvailableVisaCard() const;
    /// Available USDT per card id from the cached balances; nothing while a needed kind is not loaded.
    std::optional<QMap<QString, QString>> outgoingAvailableUsdtMapForCards(const QList<VisaAccountCardData>& cards) const;
    /// The card's own available USDT ("12.30"), "--" while unknown.
    QString cardAvailableText(const VisaAccountCardData& card) const;

    // ---- loads ----------------------------------------------------------------------------------
    Q_INVOKABLE void refresh();
    /// Pull to refresh: every card collapses, then the full reload.
    Q_INVOKABLE void pullRefresh();
    QCoro::Task<> refreshAllData();
    QCoro::Task<> getKYCCheck();
    QCoro::Task<> getCardsData();
    QCoro::Task<> visaAllBalances();
    QCoro::Task<> getCurrentCardBalances();
    QCoro::Task<> ensureAllEligibleCardBalances();
    QCoro::Task<> ensureOutboundTransferBalances(QList<VisaAccountCardData> cards);
    /// Loads the card kind's balances unless they are loaded or on their way.
    QCoro::Task<> ensureCardBalancesLoaded(bool physical);
    QCoro::Task<> ensureVirtualBalancesLoaded() { return ensureCardBalancesLoaded(false); }
    QCoro::Task<> ensurePhysicalBalancesLoaded() { return ensureCardBalancesLoaded(true); }
    /// Fetch the virtual / physical cards' balances into their cache.
    QCoro::Task<> getVisaBalances() { return _fetchCardBalances(false); }
    QCoro::Task<> visaEntityBalances() { return _fetchCardBalances(true); }
    void syncSelectedCardBalanceFromCache();
    Q_INVOKABLE void updateLimitInfo(const QString& type);
    QCoro::Task<> ensureOpenParamsForCurrentTab();
    QCoro::Task<> visaGetOpenParams(QString cardType);
    void resetOpenParamsLoadedFlags();
    void resetBalanceLoadedFlags();

    // ---- selection and expansion ----------------------------------------------------------------
    void selectCard(const VisaAccountCardData& card);
    /// QML: selects the live card with that key.
    Q_INVOKABLE void selectCardByKey(const QString& key);
    void setCardTypeTabIndex(int index);
    Q_INVOKABLE void setCardExpanded(const QString& key, bool expanded);
    Q_INVOKABLE bool isCardExpanded(const QString& key) const { return _expandedCards.value(key).toBool(); }
    Q_INVOKABLE void resetExpandedCards();
    /// Benches: a card check as if it had just come in, first card selected, nothing loaded after it.
    void setKycCheckForBench(const VisaKycCheckEntity& check);

    // ---- actions --------------------------------------------------------------------------------
    /// Freezes or unfreezes with the passed freeze check's proof; nothing is sent without a card
    /// id or a proof. True when the service agreed.
    QCoro::Task<bool> putCardsFreeze(QString cardId, bool freeze, QString faResultId);
    /// The PIN sheets for the selected card; nothing without one.
    void showModifyPinSheet();
    void showCreatePinSheet();
    Q_INVOKABLE void showDialogForOpenCard();
    Q_INVOKABLE void showVisaApplyVirtualCardSheet();
    /// The virtual application entry's tap: counted, then the application sheet.
    Q_INVOKABLE void tapVirtualApplyEntry();
    Q_INVOKABLE void showPhysicalVirtualCardSheet();
    /// Where the physical application stands; "Reapply" after a rejection applies again.
    Q_INVOKABLE void showPhysicalApplyStatusDialog();
    /// (open fee, invest threshold) of the kind from the parameters, nothing when none is usable.
    static std::optional<std::pair<Decimal, Decimal>> _visaApplyFreeOpenPromo(const std::optional<VisaAccountConfigData>& config,
                                                                             bool isPhysical);
    QString promoText() const;
    /// An active virtual card whose own entry shows nothing left.
    bool shouldShowRechargeReminder(const VisaAccountCardData& card) const;

    // ---- the application sheet's prefetch --------------------------------------------------------
    void prefetchApplySheetData(bool isPhysical);
    QCoro::Task<> waitApplySheetPrefetch();
    bool tryApplyPrefetchedSpot(const std::function<void(const SpotAssets&)>& callback) const;
    bool tryApplyPrefetchedInvest(const std::function<void(const VisaInvestPositionData&)>& callback) const;

    /// The card key: cardId, else the id as text.
    static QString cardKey(const VisaAccountCardData& card);
    /// Exact "VIRTUAL"; physical upper-cased (not trimmed): "PHYSICAL" or "ENTITY".
    static bool isExactVirtual(const VisaAccountCardData& card);
    static bool isUpperPhysical(const VisaAccountCardData& card);
    /// The activation date of a card: its createTime read as a date and time and written y/MM/dd as
    /// written (no zone change); a text that does not read is shown as sent, none gives "".
    static QString activationDateText(const std::optional<QString>& createTime);
    /// Handles bus event 218 (tests call it directly).
    void onMessageEvent(int code, const QVariant& data);

Q_SIGNALS:
    void cardsChanged();
    void hasKycCheckChanged();
    void showCardSectionChanged();
    void virtualCardsChanged();
    void physicalCardsChanged();
    void virtualCardCountChanged();
    void canApplyVirtualCardChanged();
    void physicalApplyStatusChanged();
    void promoTextChanged();
    void cardTypeTabIndexChanged();
    void selectionChanged();
    void selectedCardIndexChanged();
    void selectedCardKeyChanged();
    void selectedCardFrozenChanged();
    void limitChanged();
    void showLimitsChanged();
    void limitTypeChanged();
    void limitAmountChanged();
    void limitUsedAmountChanged();
    void limitAvailableChanged();
    void balancesChanged();
    void totalAvailableAmountChanged();
    void virtualBalancesReadyChanged();
    void expandedCardsChanged();
    /// The user the state belongs to changed (sign-out, another account).
    void userChanged();
    void applySheetPrefetchFinished();

private:
    void _followUser();
    QCoro::Task<> _fetchCardBalances(bool physical);
    void _showPinSheet(bool create);
    void _clearForUser();
    void _applyOpenParamsDisplayForCurrentTab();
    void _setSelectedCardFrozen(bool frozen);
    QVariantMap _row(const VisaAccountCardData& card) const;
    QCoro::Task<> _runApplySheetPrefetch(bool isPhysical, quint64 generation, quint64 serial);
    QCoro::Task<> _prefetchApplyInvestPosition(quint64 generation);
    QCoro::Task<> _prefetchApplySpotAssets(quint64 generation);
    /// Still the same user and alive after an await.
    bool _current(quint64 generation) const { return _userAnswers.isCurrent(generation); }
    /// The virtual or the physical card's balance and its load flags.
    struct CardBalance
    {
        VisaAccountBalanceData& data;
        bool& loaded;
        bool& loading;
    };
    CardBalance _cardBalance(bool physical);

    QList<VisaAccountCardData> _cards;
    std::optional<VisaAccountCardData> _currentCard;
    VisaAccountBalanceData _selectedBalance, _virtualBalance, _physicalBalance, _totalBalance;
    std::optional<VisaAccountConfigData> _virtualOpenParams, _physicalOpenParams, _currentOpenParams;
    bool _virtualOpenParamsLoaded = false, _physicalOpenParamsLoaded = false;
    bool _prefetchRunning = false, _prefetchFailed = false;
    ReloadGuard _prefetches;
    std::optional<VisaInvestPositionData> _prefetchedInvestPosition;
    std::optional<SpotAssets> _prefetchedSpotAssets;
    bool _investPrefetchDone = false, _spotPrefetchDone = false;
    int _selectedCardIndex = 0;
    bool _virtualBalancesLoaded = false, _physicalBalancesLoaded = false;
    bool _virtualBalancesLoading = false, _physicalBalancesLoading = false;
    QString _limitType = QStringLiteral("monthly");
    double _limitAmount = 0, _limitUsedAmount = 0, _limitAvailable = 0;
    bool _selectedCardFrozen = false;
    QVariantMap _expandedCards;
    int _cardTypeTabIndex = 0;
    RefreshController _refresh;
    std::optional<VisaKycCheckEntity> _kycCheck;
    QList<QMetaObject::Connection> _connections;
    Subscription _messageEventSubscription;
    qint64 _userId = 0;
    ReloadGuard _userAnswers;
    /// Users the open-card prompt was tried for.
    QSet<qint64> _promptedUsers;
    bool _started = false;

    /// Announces each shown value that moved on its own signal, then balancesChanged().
    void publishBalances();
    /// The values as QML last saw them (none before the first announcement).
    struct AnnouncedBalances
    {
        std::optional<QString> totalAvailableAmount;
        std::optional<bool> virtualBalancesReady;
    } _announcedBalances;

    /// Announces each shown value that moved on its own signal, then cardsChanged().
    void publishCards();
    /// The values as QML last saw them (none before the first announcement).
    struct AnnouncedCards
    {
        std::optional<bool> hasKycCheck;
        std::optional<bool> showCardSection;
        std::optional<QVariantList> virtualCards;
        std::optional<QVariantList> physicalCards;
        std::optional<int> virtualCardCount;
        std::optional<bool> canApplyVirtualCard;
        std::optional<QString> physicalApplyStatus;
        std::optional<QString> promoText;
    } _announcedCards;

    /// Announces each shown value that moved on its own signal, then limitChanged().
    void publishLimit();
    /// The values as QML last saw them (none before the first announcement).
    struct AnnouncedLimit
    {
        std::optional<bool> showLimits;
        std::optional<QString> limitType;
        std::optional<double> limitAmount;
        std::optional<double> limitUsedAmount;
        std::optional<double> limitAvailable;
    } _announcedLimit;

    /// Announces each shown value that moved on its own signal, then selectionChanged().
    void publishSelection();
    /// The values as QML last saw them (none before the first announcement).
    struct AnnouncedSelection
    {
        std::optional<int> selectedCardIndex;
        std::optional<QString> selectedCardKey;
        std::optional<bool> selectedCardFrozen;
    } _announcedSelection;
};
