#pragma once
// The whole state of one outbound transfer (card USDT to an Alipay or PayPal account), shared by the
// flow's six screens: registered by type by the start page, found by the later ones and removed
// when the flow is left or finished. It loads the paying cards and balances, the remittance
// parameters, payer, payees and recent orders, keeps what the user typed, and places the order.
// Figures are exact decimals, cut toward zero for display.
#include "common/network/repo_result.h"
#include "common/network/submit_guard.h"
#include "common/models/token_model.h"
#include "common/repository/token_repository.h"
#include "features/visa/models/visa_account_card_entity.h"
#include "features/visa/visa_outbound_transfer/controller/visa_outbound_transfer_view.h"
#include "features/visa/visa_outbound_transfer/models/visa_outbound_transfer_models.h"
#include "platform/get/get.h"

#include <QCoro/QCoroTask>
#include <QMap>
#include <QObject>
#include <QVariantList>
#include <coroutine>
#include <functional>
#include <vector>
#include <memory>

class CancelToken;

/// One parameters load that later callers wait for: finish() wakes them all, once.
struct ParamsJoin
{
    bool done = false;
    std::vector<std::coroutine_handle<>> waiters;
    void finish()
    {
        if (done)
            return;
        done = true;
        const auto woken = std::move(waiters);
        waiters.clear();
        for (std::coroutine_handle<> h : woken)
            h.resume();
    }
    struct Wait
    {
        ParamsJoin* join; // kept alive by the waiter's own reference
        bool await_ready() const noexcept { return join->done; }
        void await_suspend(std::coroutine_handle<> h) { join->waiters.push_back(h); }
        void await_resume() const noexcept {}
    };
};

/// The passkey road, replaceable in tests (this desktop has no platform authenticator).
struct VisaOutboundPasskeyPort
{
    std::function<QCoro::Task<bool>()> hasUsablePasskey;
    std::function<QCoro::Task<std::optional<QString>>(QString userName)> credential;
    static VisaOutboundPasskeyPort& current();
    static void resetForTest();
};

class VisaOutboundTransferFlowController : public QObject, public GetLifeCycle
{
    Q_OBJECT
    Q_PROPERTY(int revision READ revision NOTIFY changed)
    Q_PROPERTY(QString amountText READ amountText WRITE setAmountText NOTIFY changed)
    Q_PROPERTY(QString walletType READ walletType WRITE setWalletType NOTIFY changed)
    Q_PROPERTY(QString selectedCardId READ selectedCardId NOTIFY changed)
    Q_PROPERTY(QString selectedCardAvailableUsdt READ selectedCardAvailableUsdt NOTIFY changed)
    Q_PROPERTY(bool isQuoteLoading READ isQuoteLoading NOTIFY changed)
    Q_PROPERTY(bool isPasskeyAvailable READ isPasskeyAvailable NOTIFY changed)
    Q_PROPERTY(bool isOrderInFlight READ isOrderInFlight NOTIFY changed)
    /// Every text the flow's pages show, rebuilt on each change.
    Q_PROPERTY(VisaOutboundTransferView view READ view NOTIFY viewChanged)

public:
    static constexpr int recentPageSize = 20;
    static constexpr int passkeyDelayMs = 400;

    explicit VisaOutboundTransferFlowController(QString initialCardId = {}, QObject* parent = nullptr);
    ~VisaOutboundTransferFlowController() override;

    void onInit() override;
    void onClose() override;

    int revision() const { return _revision; }
    /// The card to select when the cards arrive (the start route's "cardId").
    QString initialCardId() const { return _initialCardId; }

    // Cards and balances.
    /// Active, and a virtual or a physical card.
    static bool isSelectableOutgoingCard(const VisaAccountCardData& card) { return card.isOutboundTransferEligible(); }
    static QList<VisaAccountCardData> filterAndSortOutgoingTransferCards(const QList<VisaAccountCardData>& cards);
    static QList<VisaAccountCardData> sortOutgoingTransferCards(const QList<VisaAccountCardData>& cards);
    const QList<VisaAccountCardData>& outgoingCards() const { return _outgoingCards; }
    void setOutgoingCards(const QList<VisaAccountCardData>& cards);
    QString selectedCardId() const { return _selectedCardId; }
    std::optional<VisaAccountCardData> selectedCard() const;
    QCoro::Task<> selectCard(QString cardId);
    QCoro::Task<> refreshSelectedCardBalance();
    QString selectedCardAvailableUsdt() const { return _selectedCardAvailableUsdt; }
    void setSelectedCardAvailableUsdt(const QString& text)
    {
        _selectedCardAvailableUsdt = text;
        _touch();
    }
    const QMap<QString, QString>& outgoingAvailableUsdtByCard() const { return _outgoingAvailableUsdtByCard; }

    // Typed values and wallet.
    QString amountText() const { return _amountText; }
    void setAmountText(const QString& text);
    QString cryptoSymbol() const { return _cryptoSymbol; }
    QString walletType() const { return _walletType; }
    void setWalletType(const QString& type);
    bool isPayPal() const { return VisaRemittanceWallet::isPayPal(_walletType); }
    QString remittanceReceiveCurrency() const { return VisaRemittanceWallet::receiveCurrency(_walletType); }
    QString remittancePaymentMethod() const { return VisaRemittanceWallet::paymentMethod(_walletType); }
    QString remittancePayeeCountry() const { return VisaRemittanceWallet::payeeCountry(_walletType); }
    const FiatCurrency& calculatorFiat() const { return _calculatorFiat; }
    /// The calculator fiat's code, "USD" when it has none.
    QString previewFiatCode() const
    {
        const QString code = _calculatorFiat.symbol.value_or(QString()).trimmed();
        return code.isEmpty() ? QStringLiteral("USD") : code;
    }
    void setCalculatorFiat(const FiatCurrency& fiat);
    QCoro::Task<> applyRemittanceCalculatorFiat();

    // Parameters and quote.
    const std::optional<VisaRemittanceParams>& remittanceParams() const { return _remittanceParams; }
    void setRemittanceParams(const std::optional<VisaRemittanceParams>& params);
    bool hasRemittanceParams() const;
    /// The running parameters request's token, and the load ensureRemittanceParams joins.
    const std::shared_ptr<CancelToken>& paramsCancelToken() const { return _paramsCancelToken; }
    const std::shared_ptr<ParamsJoin>& paramsInFlight() const { return _paramsInFlight; }
    QCoro::Task<> ensureRemittanceParams();
    QCoro::Task<> refreshRemittanceParams();
    const std::optional<VisaRemittanceQuote>& remittanceQuote() const { return _remittanceQuote; }
    void setRemittanceQuote(const std::optional<VisaRemittanceQuote>& quote);
    bool isQuoteLoading() const { return _isQuoteLoading; }
    void setQuoteLoading(bool loading);
    bool isRemittanceQuoteReady() const;
    /// Asks for a quote of the current figures; a newer ask cancels an older one. False when blocked
    /// or when no quote came back.
    QCoro::Task<bool> requestQuote();

    // Payer and payee.
    VisaRemittancePayerInput payerInput() const { return _payer; }
    QString payerFirstName() const { return _payer.firstName; }
    QString payerLastName() const { return _payer.lastName; }
    QString payerCertType() const { return _payer.certType; }
    QString payerCertNumber() const { return _payer.certNumber; }
    QString payerRegion() const { return _payer.region; }
    QString payerBirthday() const { return _payer.birthday; }
    QString payerMobile() const { return _payer.mobile; }
    /// The dialling code, without "+".
    QString payerNationCode() const { return _payer.nationCode; }
    void setPayerInput(const VisaRemittancePayerInput& payer);
    QString payeeFirstName() const { return _payeeFirstName; }
    QString payeeLastName() const { return _payeeLastName; }
    QString payeeAccountNo() const { return _payeeAccountNo; }
    void setPayee(const QString& firstName, const QString& lastName, const QString& accountNo);
    QString remittancePayerId() const { return _remittancePayerId; }
    QString remittancePayeeAccountId() const { return _remittancePayeeAccountId; }
    bool hasRemittancePayerId() const { return !_remittancePayerId.trimmed().isEmpty(); }
    bool hasRemittancePayeeAccountId() const { return !_remittancePayeeAccountId.trimmed().isEmpty(); }
    void saveRemittancePayerId(const OptText& id);
    void saveRemittancePayeeAccountId(const OptText& id);
    /// Registers the payer fields and keeps the id the service answers.
    QCoro::Task<bool> submitRemittancePayer();
    QCoro::Task<bool> submitRemittancePayee(bool oftenUse);
    QCoro::Task<bool> resolveRemittanceIds();
    QCoro::Task<bool> ensureRemittanceIdsForTransfer();
    void syncRemittancePayeeAccountIdFromList();
    QCoro::Task<> loadRemittancePayees();
    const QList<VisaRemittancePayee>& remittancePayees() const { return _remittancePayees; }
    bool isPayeeInRemittanceList(std::optional<QString> accountNo = {}, std::optional<QString> firstName = {},
                                 std::optional<QString> lastName = {}) const;
    void applyRemittancePayee(const VisaRemittancePayee& payee);
    QCoro::Task<bool> addCurrentPayeeAsFavorite();
    QCoro::Task<bool> removeRemittancePayee(VisaRemittancePayee payee);
    int recipientFormTick() const { return _recipientFormTick; }
    void bumpRecipientFormTick();
    /// "first|last|account": names trimmed and lower-cased, the account trimmed as it is.
    static QString _payeeListDedupeKey(const VisaRemittancePayee& payee);
    static QList<VisaRemittancePayee> _dedupeRemittancePayees(const QList<VisaRemittancePayee>& payees);
    std::optional<VisaRemittancePayer> _matchRemittancePayer(const QList<VisaRemittancePayer>& payers) const;

    // Recent orders.
    const QList<VisaOutboundRecentRecipient>& recentOrders() const { return _recentOrders; }
    int recentVisibleCount() const { return _recentVisibleCount; }
    bool recentHasMore() const { return _recentHasMore; }
    bool hasMoreRecent() const;
    QList<VisaOutboundRecentRecipient> visibleRecent() const;
    bool isRecentEditing() const { return _isRecentEditing; }
    void setRecentEditing(bool editing);
    QCoro::Task<> loadRecentOrders();
    QCoro::Task<> showMoreRecent();
    QCoro::Task<> applyRecent(VisaOutboundRecentRecipient recent);

    // Verification and order. One order per flow at a time: beginOrder refuses while one is in
    // flight, from the tap until the order and the navigation after it are over.
    bool isPasskeyAvailable() const { return _isPasskeyAvailable; }
    void setPasskeyAvailable(bool available);
    bool isOrderInFlight() const { return _orderInFlight; }
    bool beginOrder();
    void endOrder();
    QCoro::Task<std::optional<QString>> ensurePasskeyFaResultId();
    /// The order of the quote from the selected card; a failure the client said is shown, one it did
    /// not (nothing to send, a second tap) is not.
    QCoro::Task<RepoResult<VisaOutboundOrderDetail>> submit(QString faResultId);
    const std::optional<VisaOutboundOrderDetail>& outboundOrderDetail() const { return _outboundOrderDetail; }

    // Figures (exact decimals; display texts cut toward zero).
    std::optional<Decimal> netTransferCryptoAmount(std::optional<QString> text = {}) const;
    bool isNetTransferAmountPositive(std::optional<QString> text = {}) const;
    std::optional<Decimal> estimatedReceiveFiatAmount() const;
    OptText remittanceQuoteBlockReason() const;
    std::optional<QJsonObject> buildRemittanceQuoteRequest() const;
    Decimal minTransferAmountUsdtThreshold() const;
    bool isTransferAmountMeetsMinimum(const QString& text) const;
    QString minTransferAmountThresholdDisplayText() const;
    std::optional<Decimal> platformTransferFeeUsdtForAmount() const;
    std::optional<Decimal> quoteGsSurchargeUsdt() const;
    std::optional<Decimal> confirmPageTotalFeeUsdt() const;
    /// The quote's pay amount in USDT when it has one, else the amount plus the total fee.
    std::optional<Decimal> confirmPagePaymentAmount() const;
    bool isConfirmPagePaymentExceedsCardBalance() const;
    OptText confirmPagePaymentAmountText() const;
    OptText confirmPageTransferFeeUsdtText() const;
    /// The quote's receive amount when it has one, else the estimate.
    OptText confirmPageReceiveAmountText() const;
    OptText receiveFiatAmountText() const;
    QString receiveFiatAmountDisplayText() const;
    OptText exchangeFiatEstimateValue() const;
    OptText lockedExchangeRateLine() const;
    void cacheAmountPageExchangeRateLine();
    /// The rate line the amount page left for the confirm page.
    QString amountPageExchangeRateLine() const { return _amountPageExchangeRateLine; }
    QString confirmPageExchangeRateDisplay() const;

    // ---- page actions (visa_outbound_transfer_page_actions.cpp) -----------------------------
    /// The registered flow, or a new one for cardId registered now (the start page's lookup).
    static VisaOutboundTransferFlowController* findOrStart(const QString& cardId);
    VisaOutboundTransferView view() const;
    /// The amount as typed on the start or amount page; a typed amount also fetches the missing
    /// remittance parameters in the background.
    Q_INVOKABLE void setAmount(const QString& text)
    {
        setAmountText(text);
        prefetchRemittanceParams();
    }
    /// Starts the parameters load when an amount is typed and they are missing (not awaited; one load
    /// at a time).
    void prefetchRemittanceParams();
    /// The card picker sheet, opened once the balances are fresh; a pick selects that card.
    Q_INVOKABLE void _pickCard();
    /// The shared display-currency sheet, fiat only; the pick changes this flow's estimate alone.
    Q_INVOKABLE void chooseDisplayFiat();
    /// Start page Next: a usable card, then the recipient page.
    Q_INVOKABLE void startNext(const QString& amount);
    Q_INVOKABLE void loadRecipientData();
    /// The recipient page is gone: a step or prefill answered after it is dropped.
    Q_INVOKABLE void recipientLeave();
    /// Switches the wallet and with it the receive currency; the typed payee stays.
    Q_INVOKABLE void chooseWallet(const QString& walletType);
    /// The e-wallet sheet; the chosen row is applied through chooseWallet.
    Q_INVOKABLE void openWalletPicker();
    /// The frequent payee sheet; the chosen payee fills the form.
    Q_INVOKABLE void openFavouritePicker();
    Q_INVOKABLE void editPayer(const QVariantMap& payer);
    Q_INVOKABLE void editPayee(const QString& firstName, const QString& lastName, const QString& accountNo);
    Q_INVOKABLE void addFavourite();
    Q_INVOKABLE void applyFavourite(int index);
    /// Deletes after the yes/no sheet answers Confirm.
    Q_INVOKABLE void removeFavourite(int index);
    Q_INVOKABLE void moreRecent();
    Q_INVOKABLE void openRecent(int index);
    Q_INVOKABLE void deleteRecent(int index);
    /// After the yes/no sheet: deletes the order, then reloads the first page whatever the answer.
    QCoro::Task<> _confirmDeleteRemittanceOrder(QString orderId);
    Q_INVOKABLE void toggleRecentEditing() { setRecentEditing(!_isRecentEditing); }
    /// Recipient page Next. Step 0: the payer (reused while unchanged), then the payee step with
    /// fresh frequent payees and recent transfers; step 1: the payee, then the amount page.
    Q_INVOKABLE void recipientNext();
    /// The recipient page's back: from the payee step to the payer step (true), else false.
    Q_INVOKABLE bool recipientBack();
    int recipientStep() const { return _recipientStep; }
    /// Amount page Next: a usable card and a positive amount, then the minimum once the parameters
    /// are in, then the confirm page.
    Q_INVOKABLE void amountNext(const QString& amount);
    /// Names (letters only), certificate and payee present; recipientNext's and the button's rule.
    bool isRecipientNamesComplete() const;
    /// The same with a usable payee account.
    bool isRecipientComplete() const;
    /// The amount page shows its estimate in the receive currency.
    Q_INVOKABLE void enterAmountPage();
    /// Names and mobile fill only empty fields; region, birthday and dialling code follow the record.
    QCoro::Task<> prefillPayerFromCardholder();
    /// The payer's dialling code from the country picker.
    Q_INVOKABLE void pickPayerCountry();
    /// The yes/no sheet of the delete actions: true only for Confirm.
    static QCoro::Task<bool> confirmDelete(QString question);
    /// "China" for CN, CHN or CHINA in any case, "--" for none, else the region as stored.
    static QString nationalityLabel(const QString& region);
    /// "+" and the code without its own plus signs, or empty.
    static QString dialCodeDisplay(const QString& nationCode);
    Q_INVOKABLE void amountBack();
    /// Confirm page: the receive fiat, then a quote (once per opening of the page).
    Q_INVOKABLE void confirmStart();
    /// The confirm page is gone: its quote request is cancelled and a late answer dropped.
    Q_INVOKABLE void confirmLeave();
    Q_INVOKABLE void confirmNext();
    /// The passkey sheet's Start Verification.
    Q_INVOKABLE void passkeyStart();
    /// The passkey sheet is gone: a check that ends after it sends no order.
    Q_INVOKABLE void passkeySheetClosed();
    QCoro::Task<> _recipientNext();
    QCoro::Task<> _payerNext();
    QCoro::Task<> _amountNext(QString amount);
    QCoro::Task<> _confirmNext();
    /// Next Step's checks, then the passkey sheet or the code verification.
    QCoro::Task<> _onConfirm();
    /// The code verification page, then the order with its result id.
    QCoro::Task<> _regular2fa();
    QCoro::Task<> _passkeyStart();
    QCoro::Task<> _quoteOnEntry(int visit);
    /// Places the order with the proof and replaces the confirm page with the status page.
    QCoro::Task<bool> _placeAndShow(QString faResultId);

    /// The conversion rates in use: the currency service's, or a table a test set.
    ConvertMap rates() const;
    void setRatesForTest(const ConvertMap& rates)
    {
        _ratesOverride = rates;
        _touch();
    }

Q_SIGNALS:
    void changed();
    void viewChanged();

private:
    void _touch();
    QCoro::Task<> _bootstrap();
    QCoro::Task<> _refreshPasskeyOption();
    QCoro::Task<> _loadCards();
    bool _hydrateCardsFromAssetController();
    void _applyInitialCardSelection();
    QCoro::Task<> _syncBalancesFromAssetOrNetwork();
    QCoro::Task<bool> _hydrateBalancesFromAssetController(bool loadIfMissing);
    QCoro::Task<> _refreshOutgoingBalancesByCard();
    QCoro::Task<> _loadRecentOrdersPage(std::optional<qint64> cursor);
    std::optional<Decimal> _localCryptoToReceiveRate() const;
    std::optional<Decimal> _cryptoToUsdRate() const;
    std::optional<Decimal> _gsAmountToUsdt(const std::optional<VisaGsAmount>& amount) const;
    /// A USD amount in USDT at the crypto-to-USD rate, cut at 8 decimals; nothing without a rate.
    std::optional<Decimal> _usdAmountToUsdt(const Decimal& usd) const;
    /// (receive estimate, "RECEIVE_AMOUNT") while the estimate is above zero.
    std::optional<std::pair<Decimal, QString>> _remittanceQuoteAmountPayload() const;
    /// The minimum without a server figure (no build carries a test environment name).
    static inline const Decimal _defaultMinTransferAmountProd = Decimal(20);
    /// The test and dev environments' default; no build carries such an environment name.
    static inline const Decimal _defaultMinTransferAmountTest = Decimal(6);

    QString _initialCardId;
    QList<VisaAccountCardData> _outgoingCards;
    QString _selectedCardId;
    QString _amountText;
    QString _cryptoSymbol = QStringLiteral("USDT");
    QString _walletType = QStringLiteral("ALIPAY");
    FiatCurrency _calculatorFiat;
    std::optional<VisaRemittanceParams> _remittanceParams;
    QString _remittancePayerId;
    QString _remittancePayeeAccountId;
    std::optional<VisaRemittanceQuote> _remittanceQuote;
    bool _isQuoteLoading = false;
    QString _amountPageExchangeRateLine;
    VisaRemittancePayerInput _payer;
    /// The payer fields the current payer id was registered or matched for.
    QString _payeeFirstName, _payeeLastName, _payeeAccountNo;
    QList<VisaRemittancePayee> _remittancePayees;
    QList<VisaOutboundRecentRecipient> _recentOrders;
    bool _isRecentEditing = false;
    int _recentVisibleCount = recentPageSize;
    bool _recentHasMore = false;
    int _recipientFormTick = 0;
    std::optional<VisaOutboundOrderDetail> _outboundOrderDetail;
    bool _isPasskeyAvailable = false;
    bool _orderInFlight = false;
    bool _passkeyBusy = false;
    bool _recipientBusy = false;
    /// 0: the payer form; 1: the payee form.
    int _recipientStep = 0;
    /// Amount page Next is waiting for the parameters.
    bool _amountChecking = false;
    QString _selectedCardAvailableUsdt;
    /// Flag of the country last picked for the dialling code (a record's code shows no flag).
    QString _pickedCountryFlag;
    QMap<QString, QString> _outgoingAvailableUsdtByCard;
    std::shared_ptr<CancelToken> _paramsCancelToken;
    std::shared_ptr<CancelToken> _quoteCancelToken;
    /// Counts openings and closings of the confirm page; a quote fetch of an earlier one stops.
    int _confirmVisit = 0;
    /// The same for the recipient page: its steps, prefill and country pick stop when it is gone.
    int _recipientVisit = 0;
    /// Counts closings of the passkey sheet.
    int _passkeyVisit = 0;
    /// Set while a parameters load runs; later callers wait for its end.
    std::shared_ptr<ParamsJoin> _paramsInFlight;
    std::optional<ConvertMap> _ratesOverride;
    int _revision = 0;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    SubmitGuard _submit;
};
