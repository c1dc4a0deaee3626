#pragma once
// The transfer page's state: both accounts, the coin, the typed amount, what the source holds of
// the coin, the futures-bonus warnings, the cards and the physical card's fee. It owns the submit:
// one transfer at a time, from the tap until the request, the 500 ms wait and the refresh end, so
// a second tap can never send a second transfer.
#include "common/base/base_controller.h"
#include "common/models/token_model.h"
#include "common/network/submit_guard.h"
#include "features/asset/apis/transfer_data_source.h"
#include "features/asset/models/transfer/account_type.h"
#include "platform/decimal/decimal.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <map>
#include <memory>
#include <optional>

class TransferController : public BaseController
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int fromAccount READ fromAccountIndex NOTIFY fromAccountChanged)
    Q_PROPERTY(int toAccount READ toAccountIndex NOTIFY toAccountChanged)
    Q_PROPERTY(QString fromAccountName READ fromAccountName NOTIFY fromAccountNameChanged)
    Q_PROPERTY(QString toAccountName READ toAccountName NOTIFY toAccountNameChanged)
    /// {id, currency, displayName, logo, transferEnabled}; empty while no coin is chosen.
    Q_PROPERTY(QVariantMap currency READ currencyMap NOTIFY currencyChanged)
    Q_PROPERTY(bool currencySuspended READ currencySuspended NOTIFY currencySuspendedChanged)
    Q_PROPERTY(QString amount READ amount WRITE setAmount NOTIFY amountChanged)
    Q_PROPERTY(QString availableAmountText READ availableAmountText NOTIFY availableAmountChanged)
    Q_PROPERTY(int precision READ precision NOTIFY precisionChanged)
    Q_PROPERTY(bool isAmountOver READ isAmountOver NOTIFY isAmountOverChanged)
    Q_PROPERTY(bool canSubmit READ canSubmit NOTIFY canSubmitChanged)
    Q_PROPERTY(bool submitting READ submitting NOTIFY submittingChanged)
    Q_PROPERTY(bool showFutureNotOpenTip READ showFutureNotOpenTip NOTIFY futureOpenChanged)
    Q_PROPERTY(bool showGiftLossTip READ showGiftLossTip NOTIFY showGiftLossTipChanged)
    Q_PROPERTY(bool showBonusInvalidTip READ showBonusInvalidTip NOTIFY showBonusInvalidTipChanged)
    Q_PROPERTY(bool disabledByBonus READ disabledByBonus NOTIFY disabledByBonusChanged)
    Q_PROPERTY(QString giftGrantText READ giftGrantText NOTIFY giftGrantTextChanged)
    Q_PROPERTY(QString giftTipText READ giftTipText NOTIFY giftTipTextChanged)
    Q_PROPERTY(bool showPhysicalFee READ showPhysicalFee NOTIFY showPhysicalFeeChanged)
    Q_PROPERTY(QString feeText READ feeText NOTIFY feeTextChanged)
    Q_PROPERTY(QString estimatedAmountText READ estimatedAmountText NOTIFY estimatedAmountTextChanged)
    Q_PROPERTY(int sheetRevision READ sheetRevision NOTIFY sheetAmountsChanged)

public:
    explicit TransferController(QObject* parent = nullptr);
    ~TransferController() override;

    /// Route input of the page: parameters (fromAccount, toAccount, coin, selectedCardId) and the
    /// arguments map (fromVisa). Registers the controller (which starts it) and applies the parameters.
    Q_INVOKABLE void attach(const QVariantMap& parameters, const QVariant& arguments);
    /// The page is gone: ends the registration, which closes the controller.
    Q_INVOKABLE void detach();

    /// Start-up at registration; reads the route arguments attach() was given.
    void onInit() override;
    /// The base close, then event 220 when the page was opened from the card flow.
    void onClose() override;
    QCoro::Task<> initToAccountAndCoin(std::optional<QString> fromAccount, std::optional<QString> toAccount,
                                       std::optional<QString> coin, std::optional<QString> selectedCardId = std::nullopt);
    Q_INVOKABLE void swapFromToAccount();
    void setFromAccount(AccountType account);
    void setToAccount(AccountType account);
    void setCurrency(const std::optional<TokenModel>& token);
    void setAmount(const QString& text);
    void setSelectedCard(const std::optional<TransferCard>& card);

    /// Fills the account sheet's amounts; entries appear as replies arrive.
    void preloadSheetAvailableAmounts(const QList<AccountType>& accounts, const TokenModel& token,
                                      const QList<TransferCard>& cards);
    std::optional<Decimal> getSheetAvailableAmount(AccountType account, const QString& currencyCode,
                                                   const std::optional<TransferCard>& card = std::nullopt) const;
    static QString _sheetAmountKey(AccountType account, const QString& currencyCode,
                                   const std::optional<TransferCard>& card = std::nullopt);

    /// The futures and card accounts take only USDT: why the chosen coin cannot move with that
    /// account (future or visa) on either side, none when it can or that account is not involved.
    std::optional<QString> usdtOnlyRefusal(AccountType account) const;
    /// Submits; true only when the server accepted it. Refuses while another one runs.
    QCoro::Task<bool> transfer();
    /// The Confirm tap: the futures USDT rule, the bonus confirmation, then transfer(); emits
    /// transferSucceeded on success.
    QCoro::Task<> onConfirm();
    Q_INVOKABLE void confirm();

    QCoro::Task<> getCardsData();
    QCoro::Task<> getKYCCheck();
    QCoro::Task<> visaGetOpenParams();

    /// The card's USDT entry (the first USDT one when the card has none of its own), exactly.
    static Decimal _usdtAvailableDecimalForVisaCard(const std::optional<QList<TransferBalance>>& balances,
                                                    const std::optional<TransferCard>& card);
    /// Available amount of token in account; applied only while both are still the ones shown.
    QCoro::Task<> _getCurrencyAvailableAmount(AccountType account, TokenModel token, bool showLoading);

    // ---- for the page ----
    /// Rows of the account sheet: {account, cardId, name, available, selected}.
    Q_INVOKABLE QVariantList accountChoices(bool isFrom) const;
    Q_INVOKABLE void chooseAccount(bool isFrom, int account, const QString& cardId);
    Q_INVOKABLE void openAccountSheet(bool isFrom);
    Q_INVOKABLE void openCurrencyPicker();
    /// A picked coin (its JSON map); a different coin clears the amount.
    Q_INVOKABLE void applyPickedCurrency(const QVariant& picked);
    /// The field's text for "All": the available text without grouping or trailing zeros.
    Q_INVOKABLE QString allAmountText() const;
    /// The start-up warning when a non-USDT coin was asked for a futures source.
    Q_INVOKABLE bool shouldShowStartTip(const QString& coinParameter) const;
    /// Shows that warning once when it applies.
    Q_INVOKABLE void showStartTip(const QString& coinParameter) const;
    Q_INVOKABLE void openHistory() const;

    /// The accounts defaults are chosen among, in this order.
    static const QList<AccountType>& accountList()
    {
        static const QList<AccountType> list{AccountType::spot, AccountType::future, AccountType::ai, AccountType::visa};
        return list;
    }
    AccountType fromAccount() const { return _from; }
    AccountType toAccount() const { return _to; }
    int fromAccountIndex() const { return int(_from); }
    int toAccountIndex() const { return int(_to); }
    QString fromAccountName() const { return accountName(_from); }
    QString toAccountName() const { return accountName(_to); }
    const std::optional<TokenModel>& currency() const { return _currency; }
    QVariantMap currencyMap() const;
    bool currencySuspended() const { return _currency && _currency->transferEnabled.value_or(0) != 1; }
    QString amount() const { return _amount; }
    const Decimal& availableAmount() const { return _available; }
    QString availableAmountText() const { return _availableText; }
    int precision() const { return _precision; }
    bool isAmountOver() const { return _isAmountOver; }
    bool canSubmit() const { return _canSubmit && !_submit.busy(); }
    bool submitting() const { return _submit.busy(); }
    std::optional<bool> isFutureOpen() const { return _isFutureOpen; }
    const std::optional<FuturesContractGiftInfo>& giftInfo() const { return _giftInfo; }
    bool showFutureNotOpenTip() const;
    bool showGiftLossTip() const { return _showGiftLossTip; }
    bool showBonusInvalidTip() const { return _showBonusInvalidTip; }
    bool disabledByBonus() const { return _disabledByBonus; }
    QString giftGrantText() const;
    QString giftTipText() const;
    const QList<TransferCard>& cards() const { return _cards; }
    const std::optional<TransferCard>& selectedCard() const { return _selectedCard; }
    bool showPhysicalFee() const;
    const Decimal& fee() const { return _fee; }
    const Decimal& estimatedAmount() const { return _estimated; }
    QString feeText() const;
    QString estimatedAmountText() const;
    int sheetRevision() const { return _sheetRevision; }
    /// The account sheet's amounts by _sheetAmountKey.
    const std::map<QString, Decimal>& sheetAvailableAmounts() const { return _sheet; }
    bool fromVisa() const { return _fromVisa; }

    /// Asks the user to confirm clearing the futures bonus; the default shows the dialog.
    std::function<QCoro::Task<bool>()> confirmClearBonus;
    /// The wait between an accepted transfer and the refresh.
    static constexpr qint64 refreshDelayMs = 500;

Q_SIGNALS:
    void accountsChanged();
    void fromAccountChanged();
    void toAccountChanged();
    void fromAccountNameChanged();
    void toAccountNameChanged();
    void currencyChanged();
    void currencySuspendedChanged();
    void amountChanged();
    void availableAmountChanged();
    void precisionChanged();
    void isAmountOverChanged();
    void canSubmitChanged();
    void submittingChanged();
    void futureOpenChanged();
    void bonusChanged();
    void showGiftLossTipChanged();
    void showBonusInvalidTipChanged();
    void disabledByBonusChanged();
    void giftGrantTextChanged();
    void giftTipTextChanged();
    void feeChanged();
    void showPhysicalFeeChanged();
    void feeTextChanged();
    void estimatedAmountTextChanged();
    void cardsChanged();
    void sheetAmountsChanged();
    /// The transfer went through: the page clears its field and closes.
    void transferSucceeded();

private:
    QString accountName(AccountType account) const;
    void setAvailable(const Decimal& value);
    void runAvailableWorker();
    void runAmountOver();
    void runSubmitEnable();
    void runGiftLossTip();
    void runFee();
    void onFromAccountChanged();
    void applyCards(const QList<TransferCard>& list);
    QCoro::Task<> _setCurrencyToUSDT();
    QCoro::Task<> _checkFutureOpenStatus();
    QCoro::Task<Decimal> _fetchAccountAvailableAmount(AccountType account, TokenModel token, bool showLoading = false);
    /// The transfer an earlier run left unanswered: found in the transfer records, it is said and its
    /// key ends. The page takes no transfer meanwhile.
    QCoro::Task<> _settleCarriedTransfer();

    AccountType _from = AccountType::future;
    AccountType _to = AccountType::spot;
    std::optional<TokenModel> _currency;
    QString _amount;
    Decimal _available;
    QString _availableText;
    int _precision = 8;
    bool _isAmountOver = false;
    bool _canSubmit = false;
    // One transfer in flight; a repeat of an unbooked one carries its bizId, also after a restart.
    SubmitGuard _submit{[this] {
        Q_EMIT submittingChanged();
        Q_EMIT canSubmitChanged();
    }, QStringLiteral("transfer")};
    std::optional<bool> _isFutureOpen;
    std::optional<FuturesContractGiftInfo> _giftInfo;
    bool _showGiftLossTip = false, _showBonusInvalidTip = false, _disabledByBonus = false;
    QList<TransferCard> _cards;
    std::optional<TransferCard> _selectedCard;
    std::optional<Decimal> _physicalFeeRate;
    Decimal _fee, _estimated;
    std::map<QString, Decimal> _sheet;
    int _sheetRevision = 0;
    bool _fromVisa = false;
    bool _registered = false;
    bool _closed = false;
    QVariant _routeArguments;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);

    /// Announces each shown value that moved on its own signal, then accountsChanged().
    void publishAccounts();
    /// The values as QML last saw them (none before the first announcement).
    struct AnnouncedAccounts
    {
        std::optional<int> fromAccount;
        std::optional<int> toAccount;
        std::optional<QString> fromAccountName;
        std::optional<QString> toAccountName;
    } _announcedAccounts;

    /// Announces each shown value that moved on its own signal, then bonusChanged().
    void publishBonus();
    /// The values as QML last saw them (none before the first announcement).
    struct AnnouncedBonus
    {
        std::optional<bool> showGiftLossTip;
        std::optional<bool> showBonusInvalidTip;
        std::optional<bool> disabledByBonus;
        std::optional<QString> giftGrantText;
        std::optional<QString> giftTipText;
    } _announcedBonus;

    /// Announces each shown value that moved on its own signal, then currencyChanged().
    void publishCurrency();
    /// The values as QML last saw them (none before the first announcement).
    struct AnnouncedCurrency
    {
        std::optional<bool> currencySuspended;
    } _announcedCurrency;

    /// Announces each shown value that moved on its own signal, then feeChanged().
    void publishFee();
    /// The values as QML last saw them (none before the first announcement).
    struct AnnouncedFee
    {
        std::optional<bool> showPhysicalFee;
        std::optional<QString> feeText;
        std::optional<QString> estimatedAmountText;
    } _announcedFee;
};
