#pragma once
// The state of the withdrawal form, both generations: the currency's networks with their fees, the
// network the typed address matches, the internal-address and receiver checks, the minimum, the
// balance and the daily limit, the arrival amount, the enabling of Withdraw, the risk lock, the
// USDT tiers and the verification method, and last the request.
//
// The road from the Withdraw tap to the result is owned here too, so one submission is in flight
// per form: the tap flushes the pending address and memo edits and waits for the address match of
// that address, Confirm freezes the order, and the request is built from the frozen order alone;
// when the live form no longer equals it, nothing is sent and the user confirms again.
#include "common/network/submit_guard.h"
#include "common/base/base_controller.h"
#include "common/models/token_model.h"
#include "common/network/api_response.h"
#include "common/repository/token_repository.h"
#include "features/account/models/fa_models.h"
#include "features/asset/apis/withdraw_repository.h"
#include "features/asset/controller/withdraw/chain_withdraw_network.h"
#include "platform/decimal/decimal.h"

#include <QCoro/QCoroTask>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <memory>
#include <optional>

namespace withdraw_form {
enum class BindPrompt;
}

/// The order as confirmed: what the request is built from.
struct WithdrawOrder
{
    WithdrawType type = WithdrawType::chain;
    std::optional<qint64> tokenId;
    std::optional<qint64> networkId;
    QString address, memo;
    InternalWithdrawAccountType accountType = InternalWithdrawAccountType::uid;
    std::optional<QString> countryCode;
    QString amountText, fee, arrival;
    std::optional<qint64> addressId;

    friend bool operator==(const WithdrawOrder&, const WithdrawOrder&) = default;
};

/// The scam warning as the form draws it: the text around its learn-more link.
struct WithdrawScamWarning
{
    Q_GADGET
    QML_VALUE_TYPE(withdrawScamWarning)
    Q_PROPERTY(QString before MEMBER before)
    Q_PROPERTY(QString link MEMBER link)
    Q_PROPERTY(QString after MEMBER after)

public:
    QString before, link, after;
    bool operator==(const WithdrawScamWarning&) const = default;
};

/// How a send ended: accepted (with the server's envelope), or its error: refused (with the server's
/// text), failed before it reached the server, or without an answer (it may have been booked).
struct WithdrawSubmitResult
{
    bool success = false;
    /// The booked withdrawal's envelope.
    std::optional<ApiResponse> response;
    /// Why it was not booked; none when nothing was sent or it was.
    std::optional<RepoError> error;
    /// The form changed after Confirm; nothing was sent.
    bool orderChanged = false;

    bool outcomeUnknown() const { return error && error->unknown(); }
    bool refused() const { return error && error->refused(); }
};

class WithdrawFormController : public BaseController, public ChainWithdrawNetworkMixin
{
    Q_OBJECT
    Q_PROPERTY(bool isV2 READ isV2 CONSTANT)
    Q_PROPERTY(QString withdrawType READ withdrawTypeKey NOTIFY withdrawTypeChanged)
    Q_PROPERTY(QString title READ title NOTIFY titleChanged)
    Q_PROPERTY(QString displayName READ displayName NOTIFY displayNameChanged)
    Q_PROPERTY(QString amountText READ amountText NOTIFY amountTextChanged)
    Q_PROPERTY(int amountPrecision READ amountPrecision NOTIFY amountPrecisionChanged)
    Q_PROPERTY(QString chainAddress READ chainAddress NOTIFY chainAddressChanged)
    Q_PROPERTY(QString memo READ memo NOTIFY memoChanged)
    Q_PROPERTY(bool addressMismatch READ addressMismatch NOTIFY addressMismatchChanged)
    Q_PROPERTY(bool showInternalAddressNote READ showInternalAddressNote NOTIFY showInternalAddressNoteChanged)
    Q_PROPERTY(bool hasNetwork READ hasNetwork NOTIFY hasNetworkChanged)
    Q_PROPERTY(QString networkName READ networkName NOTIFY networkNameChanged)
    Q_PROPERTY(bool memoNeeded READ memoNeeded NOTIFY memoNeededChanged)
    Q_PROPERTY(QString withdrawFee READ withdrawFee NOTIFY withdrawFeeChanged)
    Q_PROPERTY(QString feeText READ feeText NOTIFY feeTextChanged)
    Q_PROPERTY(QString arrivalText READ arrivalText NOTIFY arrivalTextChanged)
    Q_PROPERTY(QString arrivalAmount READ arrivalAmount NOTIFY arrivalAmountChanged)
    Q_PROPERTY(QString availableLimitStr READ availableLimitStr NOTIFY availableLimitStrChanged)
    Q_PROPERTY(QString amountMessage READ amountMessage NOTIFY amountMessageChanged)
    Q_PROPERTY(bool amountOutlined READ amountOutlined NOTIFY amountOutlinedChanged)
    Q_PROPERTY(QString fiatText READ fiatText NOTIFY fiatTextChanged)
    Q_PROPERTY(bool showHighAmountWarning READ showHighAmountWarning NOTIFY showHighAmountWarningChanged)
    Q_PROPERTY(bool withdrawEnabled READ withdrawEnabled NOTIFY withdrawEnabledChanged)
    Q_PROPERTY(bool submitting READ submitting NOTIFY submittingChanged)
    Q_PROPERTY(QString securityBanner READ securityBanner NOTIFY securityBannerChanged)
    Q_PROPERTY(bool showVerificationSection READ shouldShowWithdrawVerificationSection NOTIFY showVerificationSectionChanged)
    Q_PROPERTY(bool biometricAvailable READ isBiometricWithdrawAvailable NOTIFY biometricAvailableChanged)
    Q_PROPERTY(bool biometricChosen READ biometricChosen NOTIFY biometricChosenChanged)
    Q_PROPERTY(int internalAccountType READ internalAccountTypeIndex NOTIFY internalAccountTypeChanged)
    Q_PROPERTY(QString internalAccountTypeName READ internalAccountTypeName NOTIFY internalAccountTypeNameChanged)
    Q_PROPERTY(QString internalAccount READ internalAccount NOTIFY internalAccountChanged)
    Q_PROPERTY(QString countryCodeText READ countryCodeText NOTIFY countryCodeTextChanged)
    Q_PROPERTY(bool emailError READ emailError NOTIFY emailErrorChanged)
    Q_PROPERTY(WithdrawScamWarning scamWarning READ scamWarning CONSTANT)

public:
    ~WithdrawFormController() override;

    void onInit() override;
    void onClose() override;

    bool isV2() const { return _v2; }
    /// The route arguments: "type" (key or server number) and "token" (a token map).
    Q_INVOKABLE void attach(const QVariant& arguments);

    // Values.
    WithdrawType withdrawType() const { return _withdrawType; }
    QString withdrawTypeKey() const { return withdraw_type::key(_withdrawType); }
    const std::optional<TokenModel>& token() const { return _token; }
    QVariantMap tokenMap() const;
    QString title() const;
    QString displayName() const;
    QString amountText() const { return _amountText; }
    const Decimal& amount() const { return _amount; }
    int amountPrecision() const { return _amountPrecision; }
    QString chainAddress() const { return _chainAddress; }
    QString memo() const { return _memo; }
    bool addressMismatch() const;
    bool showInternalAddressNote() const;
    bool hasNetwork() const { return _chainNetwork.has_value(); }
    QString networkName() const;
    bool memoNeeded() const { return _chainNetwork && _chainNetwork->network.isNeedMemo == 1; }
    /// The fee as the server sent it; "0" while the fee settings could not be loaded.
    QString withdrawFee() const { return _withdrawFee; }
    QString feeText() const;
    QString arrivalText() const;
    QString arrivalAmount() const { return _arrivalAmount; }
    QString availableLimitStr() const { return _availableLimitStr; }
    const Decimal& availableAmount() const { return _availableAmount; }
    const Decimal& minWithdrawAmount() const { return _minWithdrawAmount; }
    QString minWithdrawAmountStr() const { return _minWithdrawAmountStr; }
    const std::optional<WithdrawLimit>& withdrawLimit() const { return _withdrawLimit; }
    QString amountMessage() const;
    bool amountOutlined() const { return !amountMessage().isEmpty(); }
    QString fiatText() const;
    bool showHighAmountWarning() const;
    bool withdrawEnabled() const { return _withdrawEnabled; }
    bool submitting() const { return _submit.busy(); }
    bool showSecurityTip() const { return _showSecurityTip; }
    std::optional<QString> riskRule() const { return _riskRule; }
    int bannedHours() const { return _bannedHours; }
    QString securityBanner() const;
    std::optional<bool> isInternalChainAddress() const { return _isInternalChainAddress; }
    InternalWithdrawAccountType internalAccountType() const { return _internalAccountType; }
    int internalAccountTypeIndex() const { return static_cast<int>(_internalAccountType); }
    QString internalAccountTypeName() const { return internal_account_type::displayName(_internalAccountType); }
    QString internalAccount() const { return _internalAccount; }
    std::optional<QString> internalAccountUserId() const { return _internalAccountUserId; }
    std::optional<QString> countryCode() const { return _countryCode; }
    QString countryCodeText() const;
    bool emailError() const;
    int withdrawPrimaryAmount() const { return _withdrawPrimaryAmount; }
    int withdrawAdvancedAmount() const { return _withdrawAdvancedAmount; }
    WithdrawVerificationMethod withdrawVerificationMethod() const { return _method; }
    bool biometricChosen() const { return _method == WithdrawVerificationMethod::biometric; }
    bool isBiometricWithdrawAvailable() const { return _biometricAvailable; }
    const QList<UserFaModel>& userFaList() const { return _userFaList; }
    const std::optional<WithdrawAddress>& withdrawAddress() const { return _withdrawAddress; }
    const std::optional<QList<CurrencyNetworkFeeRate>>& networkFeeRates() const { return _networkFeeRates; }
    /// amount × the currency's USDT rate (0 without a rate).
    Decimal usdtValue() const;
    bool shouldShowWithdrawVerificationSection() const;
    bool isPhoneOnlyRegisteredUser() const;

    // The picker's members.
    const std::optional<QList<WithdrawNetwork>>& relationNetworkList() const override { return _relationNetworkList; }
    const std::optional<QList<WithdrawAddressMatch>>& addressMatchNetworkList() const override { return _addressMatchNetworkList; }
    const std::optional<WithdrawNetwork>& chainNetwork() const override { return _chainNetwork; }
    void pickNetwork(const WithdrawNetwork& network) override;
    QString networkCurrencyCode() const override;

    // What the page writes.
    void changeToken(const TokenModel& token);
    Q_INVOKABLE void changeWithdrawType(const QString& key);
    void changeWithdrawType(WithdrawType type);
    bool changeInternalAccountType(InternalWithdrawAccountType type);
    /// The account-type sheet's choice: the new kind with the text its input holds.
    Q_INVOKABLE void chooseInternalAccountType(int index, const QString& inputText);
    Q_INVOKABLE void setAmountText(const QString& text);
    /// The address field's edit: applied 300 ms after the last change.
    Q_INVOKABLE void editChainAddress(const QString& text);
    /// A scan or the clear icon: applied at once (a pending edit is dropped).
    Q_INVOKABLE void setChainAddressNow(const QString& text);
    /// The scan icons: a code read after the camera permission fills "address" or "memo" at once.
    Q_INVOKABLE void scanInto(const QString& field);
    Q_INVOKABLE void editMemo(const QString& text);
    Q_INVOKABLE void setMemoNow(const QString& text);
    Q_INVOKABLE void setInternalAccount(const QString& text);
    /// The text the input of a receiver kind holds (0 UID, 1 e-mail, 2 phone number).
    Q_INVOKABLE QString inputTextOf(int index) const { return index >= 0 && index < 3 ? _inputTexts[index] : QString(); }
    Q_INVOKABLE void setCountryCode(const QString& code);
    Q_INVOKABLE void selectWithdrawVerificationMethod(bool biometric);
    void selectWithdrawVerificationMethod(WithdrawVerificationMethod method);
    /// "All": the available amount cut to the precision, no grouping, no trailing zeros.
    Q_INVOKABLE QString allAmountText() const;
    /// Applies the pending address and memo edits now.
    void flushPendingInputs();
    QCoro::Task<> setWithdrawAddress(WithdrawAddress entry);
    void setChainNetwork(const std::optional<WithdrawNetwork>& network);

    // Loads.
    QCoro::Task<> updateAvailableAndLimit();
    QCoro::Task<> refreshBiometricWithdrawOption();
    QCoro::Task<> getFaCheckItemData();
    QCoro::Task<> getUserFaList();
    /// The fee settings once more when they failed (at a network choice or a tap).
    QCoro::Task<> retryNetworkFeeIfNeeded();

    // The road.
    /// The current form as an order (the entry id only while the form still matches the entry).
    WithdrawOrder currentOrder() const;
    void freezeOrder() { _frozen = currentOrder(); }
    /// The request of an order.
    WithdrawRequest requestOf(const WithdrawOrder& order, const std::optional<QString>& faResultId) const;
    /// Minimum, balance and limit of the order: empty when it may go, else the message key.
    QString orderRefusal(const WithdrawOrder& order) const;
    /// Sends the frozen order (the current one when none is frozen) with the proof.
    QCoro::Task<WithdrawSubmitResult> submitWithdrawRequest(std::optional<QString> faResultId);
    /// Two-factor codes into a proof, then the frozen order.
    QCoro::Task<WithdrawSubmitResult> handleWithdraw(QString emailCode, QString mobileCode, QString googleCode,
                                                     QString faCheckId);
    QCoro::Task<std::optional<QString>> ensureWithdrawPasskeyGate();
    void logWithdrawDualVerification(const QString& failReason, const QString& verifyResult, const QString& orderId);
    static QString regularWithdrawFailReason(const WithdrawSubmitResult& result);
    static QString withdrawOrderIdFromApiResponse(const std::optional<ApiResponse>& response);
    /// The Withdraw tap: gates, confirmation, verification (one at a time).
    Q_INVOKABLE void withdraw();
    QCoro::Task<> handleWithdrawTap();
    /// Navigation after a send, from the verification page (true) or the passkey road.
    QCoro::Task<> finishSubmission(WithdrawSubmitResult result, bool fromVerificationPage);
    /// The records after a send without an answer.
    static QCoro::Task<> openRecordsAfterUnknownOutcome();
    /// The confirmation sheet's rows: {label, number, value}.
    Q_INVOKABLE QVariantList confirmRows() const;
    Q_INVOKABLE bool confirmIsChain() const { return _withdrawType == WithdrawType::chain; }

    // Page taps that leave the form.
    Q_INVOKABLE void openHelp();
    Q_INVOKABLE void openRecords();
    Q_INVOKABLE void openTwoFactorHelp();
    Q_INVOKABLE void openNetworkPicker();
    Q_INVOKABLE void openAddressBook(bool internal);
    Q_INVOKABLE void openCountryPicker();
    Q_INVOKABLE void openLearnMore();
    Q_INVOKABLE void showMemoTip();
    Q_INVOKABLE void showInternalAddressTip();
    Q_INVOKABLE void openAccountTypeSheet();

    /// The scam warning split around the literal learn-more phrase (its full stop optional).
    static WithdrawScamWarning learnMoreParts(const QString& warning, const QString& phrase);
    WithdrawScamWarning scamWarning() const;

    /// Test hooks: the passkey assertion's source and the submit's gate.
    using PasskeyCredential = std::function<QCoro::Task<std::optional<QString>>(QString userName)>;
    static void setPasskeyCredentialSourceForTest(PasskeyCredential source);

Q_SIGNALS:
    /// Any state of the form moved (C++ waits on it; QML binds to each value's own signal).
    void changed();
    void withdrawTypeChanged();
    void titleChanged();
    void displayNameChanged();
    void amountTextChanged();
    void amountPrecisionChanged();
    void chainAddressChanged();
    void memoChanged();
    void addressMismatchChanged();
    void showInternalAddressNoteChanged();
    void hasNetworkChanged();
    void networkNameChanged();
    void memoNeededChanged();
    void withdrawFeeChanged();
    void feeTextChanged();
    void arrivalTextChanged();
    void arrivalAmountChanged();
    void availableLimitStrChanged();
    void amountMessageChanged();
    void amountOutlinedChanged();
    void fiatTextChanged();
    void showHighAmountWarningChanged();
    void withdrawEnabledChanged();
    void securityBannerChanged();
    void showVerificationSectionChanged();
    void biometricAvailableChanged();
    void biometricChosenChanged();
    void internalAccountTypeChanged();
    void internalAccountTypeNameChanged();
    void internalAccountChanged();
    void countryCodeTextChanged();
    void emailErrorChanged();
    /// Texts the controller put into the inputs: "address", "memo", "uid", "email", "phone".
    void inputFilled(const QString& field, const QString& text);
    void matchSettled();
    void submittingChanged();

protected:
    explicit WithdrawFormController(bool v2, QObject* parent = nullptr);

private:
    /// A typed field not yet applied: applied once the typing rests, or at once when flushed.
    struct PendingEdit
    {
        explicit PendingEdit(QString debounceTag) : tag(std::move(debounceTag)) {}
        QString tag;
        QString text;
        bool pending = false;
    };
    using ApplyEdit = void (WithdrawFormController::*)(const QString&);
    void debouncePendingEdit(PendingEdit& edit, const QString& text, ApplyEdit apply);
    /// Drops the edit not yet applied.
    static void dropEdit(PendingEdit& edit);
    /// Applies the edit not yet applied now.
    void flushEdit(PendingEdit& edit, ApplyEdit apply);

    void setToken(const std::optional<TokenModel>& token);
    void setChainAddress(const QString& text);
    void setMemo(const QString& text);
    void onAddressOrTokenChanged();
    void applyMatchRule();
    void startAddressTypeCheck();
    void startReceiverCheck();
    void recomputeAmountRelated();
    void recomputeArrival();
    void recomputeEnabled();
    void recomputeAvailableText();
    QCoro::Task<> getTokenRelatedInfo(TokenModel token);
    QCoro::Task<> loadFeeRates();
    QCoro::Task<> initSecurityTip();
    QCoro::Task<> getMatchAddressNetwork(qint64 tokenId, QString address);
    QCoro::Task<> checkChainAddressType(qint64 networkId, QString address, QString memo);
    QCoro::Task<> checkInternalTransferUser(QString account, std::optional<QString> countryCode);
    void attachChainFees();
    /// The bind prompt when a tier asks for it; true when the tap stops there.
    QCoro::Task<bool> gateMidTier(const Decimal& usdt);
    QCoro::Task<bool> gateLargeTier(const Decimal& usdt);
    QCoro::Task<bool> gateTier(Decimal usdt, withdraw_form::BindPrompt tier);
    QCoro::Task<> applyBind2FaResult(QVariant result);
    QCoro::Task<bool> showConfirmSheet();
    void ensureVerificationControllers();
    bool faBound(const char* type) const;
    /// Announces each shown value that moved on its own signal, then changed().
    void emitChanged();

    const bool _v2;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);

    int _withdrawPrimaryAmount = 2000;
    int _withdrawAdvancedAmount = 10000;
    bool _showSecurityTip = false;
    int _bannedHours = 24;
    std::optional<QString> _riskRule;
    WithdrawType _withdrawType = WithdrawType::chain;
    std::optional<TokenModel> _token;
    QString _amountText;
    Decimal _amount;
    int _amountPrecision = 8;
    QString _chainAddress, _memo;
    PendingEdit _addressEdit{QStringLiteral("withdraw_address")};
    PendingEdit _memoEdit{QStringLiteral("withdraw_memo")};
    std::optional<QList<WithdrawNetwork>> _relationNetworkList;
    std::optional<QList<WithdrawAddressMatch>> _addressMatchNetworkList;
    std::optional<WithdrawNetwork> _chainNetwork;
    std::optional<QList<CurrencyNetworkFeeRate>> _networkFeeRates;
    bool _feeRatesFailed = false;
    std::optional<bool> _isInternalChainAddress;
    QString _withdrawFee = QStringLiteral("0");
    InternalWithdrawAccountType _internalAccountType = InternalWithdrawAccountType::uid;
    QString _internalAccount;
    QString _inputTexts[3];
    std::optional<QString> _internalAccountUserId;
    std::optional<QString> _countryCode;
    std::optional<WithdrawLimit> _withdrawLimit;
    Decimal _minWithdrawAmount;
    QString _minWithdrawAmountStr = QStringLiteral("0");
    Decimal _availableAmount;
    QString _availableLimitStr = QStringLiteral("0.00");
    QString _arrivalAmount = QStringLiteral("0");
    bool _withdrawEnabled = false;
    WithdrawVerificationMethod _method = WithdrawVerificationMethod::regular;
    bool _biometricAvailable = false;
    std::optional<FaCheckItemResp> _faCheckItem;
    QList<UserFaModel> _userFaList;
    std::optional<WithdrawAddress> _withdrawAddress;
    std::shared_ptr<CancelToken> _matchAddressToken, _checkAddressTypeToken;
    /// The address the running match asks about (none when no match runs).
    std::optional<QString> _matchInFlight;
    std::optional<WithdrawOrder> _frozen;
    SubmitGuard _submit{[this] {
        Q_EMIT submittingChanged();
        emitChanged();
    }};
    /// The values as QML last saw them (none before the first announcement): emitChanged() announces only
    /// those that moved.
    struct Announced
    {
        std::optional<QString> withdrawType;
        std::optional<QString> title;
        std::optional<QString> displayName;
        std::optional<QString> amountText;
        std::optional<int> amountPrecision;
        std::optional<QString> chainAddress;
        std::optional<QString> memo;
        std::optional<bool> addressMismatch;
        std::optional<bool> showInternalAddressNote;
        std::optional<bool> hasNetwork;
        std::optional<QString> networkName;
        std::optional<bool> memoNeeded;
        std::optional<QString> withdrawFee;
        std::optional<QString> feeText;
        std::optional<QString> arrivalText;
        std::optional<QString> arrivalAmount;
        std::optional<QString> availableLimitStr;
        std::optional<QString> amountMessage;
        std::optional<bool> amountOutlined;
        std::optional<QString> fiatText;
        std::optional<bool> showHighAmountWarning;
        std::optional<bool> withdrawEnabled;
        std::optional<QString> securityBanner;
        std::optional<bool> showVerificationSection;
        std::optional<bool> biometricAvailable;
        std::optional<bool> biometricChosen;
        std::optional<int> internalAccountType;
        std::optional<QString> internalAccountTypeName;
        std::optional<QString> internalAccount;
        std::optional<QString> countryCodeText;
        std::optional<bool> emailError;
    } _announced;
};

/// The second generation (route "/withdraw_v2"): tiers, passkey road and verification method.
class WithdrawControllerV2 : public WithdrawFormController
{
    Q_OBJECT
public:
    explicit WithdrawControllerV2(QObject* parent = nullptr) : WithdrawFormController(true, parent) {}
};

/// The first generation (route "/withdraw_v1"): confirmation, then the two-factor page.
class WithdrawController : public WithdrawFormController
{
    Q_OBJECT
public:
    explicit WithdrawController(QObject* parent = nullptr) : WithdrawFormController(false, parent) {}
};

namespace withdraw_form {
/// Floor-format: zero text when the value cut to places is zero; else cut to min(places, own
/// scale), padded to places when asked, grouped when asked.
QString floorFormat(const Decimal& value, int places, bool grouping, bool padded, const QString& zeroText);
/// The leading code of a risk rule: the first part (split at "/") not blank after trimming, else
/// the whole rule.
QString leadingRiskCode(const std::optional<QString>& rule);
/// The lock text of a leading code ("" for a code without one).
QString securityLockText(const QString& code, int hours);
/// Which tier stops the Withdraw tap to ask for the authenticator first.
enum class BindPrompt { none, midTier, largeTier };
BindPrompt bindPromptFor(const Decimal& usdt, int primaryAmount, int advancedAmount, bool gaBound, bool emailBound,
                         bool phoneOnly);
/// A user who signed up by phone and has no e-mail: the bound items decide, else the profile.
bool isPhoneOnly(bool emailBound, bool mobileBound, const QString& email, const std::optional<QString>& mobile);
/// The Tag explanation's text: the fixed opening sentence, a line break, then the localised names list.
QString memoTipText();
} // namespace withdraw_form

/// The Tag explanation of the withdrawal and add-address forms; completes when the dialog closes.
QCoro::Task<> showWithdrawMemoTipDialog(const QObject* context);
