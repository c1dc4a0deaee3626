#pragma once
// The remittance from a card to a saved payee in CNY: the two card slots and the selected card
// type, the payee (recommended at start), the payee rates and limits, the per-transfer minimum of
// the selected type and the figures of ravu_card_transfer. Cards and rates refresh every 30 s
// while the page is fully shown.
#include "common/network/submit_guard.h"
#include "common/base/base_controller.h"
#include "features/ravu_card/controller/ravu_card_funds_logic.h"
#include "features/ravu_card/controller/ravu_card_payee_logic.h"
#include "features/ravu_card/models/ravu_card_fund_models.h"

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QTimer>
#include <QVariantMap>
#include <optional>

class ravuCardTransferController : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(bool hasBothCards READ hasBothCards NOTIFY hasBothCardsChanged)
    Q_PROPERTY(bool isVirtualCard READ isVirtualCard NOTIFY isVirtualCardChanged)
    Q_PROPERTY(bool hasCardType READ hasCardType NOTIFY hasCardTypeChanged)
    Q_PROPERTY(QString cardTypeTitle READ cardTypeTitle NOTIFY cardTypeTitleChanged)
    Q_PROPERTY(QString hideCardNumber READ hideCardNumber NOTIFY hideCardNumberChanged)
    Q_PROPERTY(QString cardBalanceText READ cardBalanceText NOTIFY cardBalanceTextChanged)
    Q_PROPERTY(QString currentUnit READ currentUnit NOTIFY currentUnitChanged)
    Q_PROPERTY(QVariantMap selectedPayee READ selectedPayeeMap NOTIFY selectedPayeeChanged)
    Q_PROPERTY(bool hasPayee READ hasPayee NOTIFY hasPayeeChanged)
    Q_PROPERTY(QString minimumText READ minimumText NOTIFY minimumTextChanged)
    Q_PROPERTY(bool isBelowMinimum READ isBelowMinimum NOTIFY isBelowMinimumChanged)
    Q_PROPERTY(bool isSubmitEnabled READ isSubmitEnabled NOTIFY isSubmitEnabledChanged)
    Q_PROPERTY(QString displayTransferFee READ displayTransferFee NOTIFY displayTransferFeeChanged)
    Q_PROPERTY(QString displayActualDeduction READ displayActualDeduction NOTIFY displayActualDeductionChanged)
    Q_PROPERTY(QString displayActualReceipt READ displayActualReceipt NOTIFY displayActualReceiptChanged)
    Q_PROPERTY(QString exchangeRate READ exchangeRate NOTIFY exchangeRateChanged)
    Q_PROPERTY(QString feeRate READ feeRate NOTIFY feeRateChanged)
    Q_PROPERTY(QString limitSingle READ limitSingle NOTIFY limitSingleChanged)
    Q_PROPERTY(QString limitPaySingle READ limitPaySingle NOTIFY limitPaySingleChanged)
    Q_PROPERTY(QString limitDay READ limitDay NOTIFY limitDayChanged)
    Q_PROPERTY(QString limitYear READ limitYear NOTIFY limitYearChanged)
    Q_PROPERTY(bool refreshTimerActive READ refreshTimerActive NOTIFY refreshTimerActiveChanged)
    /// The loaded limits as maps of limitType (server key), payeeLimit and currency, for the notes.
    Q_PROPERTY(QVariantList payeeLimits READ payeeLimitsList NOTIFY payeeLimitsChanged)

public:
    static inline const QString payeeTag = QStringLiteral("ravuCardPayeeController");

    explicit ravuCardTransferController(QObject* parent = nullptr);

    void onInit() override;
    void onClose() override;

    Q_INVOKABLE void handleAmount(const QString& text);
    Q_INVOKABLE void switchCardType();
    void setCardPayee(std::optional<ravuCardPayee> payee);
    QCoro::Task<bool> cardTransfer(QString remark, QString amountText);
    /// The book's answer: a pick, or (back without one) the recommendation from a reloaded list.
    QCoro::Task<> payeeReturned(QVariant result);
    /// Opens the book in picking mode and takes its answer.
    Q_INVOKABLE void selectPayee();
    /// The checks of the submit, then the transfer; emits transferred() when it was accepted.
    Q_INVOKABLE void submit(const QString& remark, const QString& amountText);
    QCoro::Task<bool> submitTask(QString remark, QString amountText);
    /// The submit's checks in their order: the message of the first that fails, none when the
    /// typed amount may go to the chosen payee.
    std::optional<QString> transferRefusal(const QString& amountText) const;

    /// The card's trading rules in the in-app web page.
    Q_INVOKABLE void openHelp();

    Q_INVOKABLE void onWidgetCreateOrVisible();
    Q_INVOKABLE void onWidgetInvisible();

    bool hasBothCards() const { return _virtualCard && _physicalCard; }
    bool isVirtualCard() const { return _selectedCardType == RavuCardVisaCardType::virtual_; }
    bool hasCardType() const { return _selectedCardType.has_value(); }
    QString cardTypeTitle() const;
    std::optional<RavuCardCardItem> currentCardInfo() const { return isVirtualCard() ? _virtualCard : _physicalCard; }
    QString hideCardNumber() const;
    QString cardBalanceText() const;
    QString currentUnit() const { return ravu_card_transfer::currentUnit(currentCardInfo(), _selectedCardType); }
    QVariantMap selectedPayeeMap() const { return _selectedPayee ? _selectedPayee->toJson().toVariantMap() : QVariantMap{}; }
    bool hasPayee() const { return _selectedPayee.has_value(); }
    QString minimumText() const { return _minLimitItem ? _minLimitItem->displayLimitAmount() : QStringLiteral("-"); }
    bool isBelowMinimum() const { return _figures.isBelowMinimum; }
    bool isSubmitEnabled() const { return ravu_card_transfer::isSubmitEnabled(_figures); }
    QString displayTransferFee() const { return ravu_card_transfer::displayUp(_figures.transferFee); }
    QString displayActualDeduction() const { return ravu_card_transfer::displayUp(_figures.actualDeduction); }
    QString displayActualReceipt() const { return ravu_card_transfer::displayDownOrZero(_figures.actualReceipt); }
    QString exchangeRate() const { return ravu_card_transfer::exchangeRateText(currentUnit(), cardPayeeRate()); }
    QString feeRate() const { return ravu_card_transfer::feeRateText(cardPayeeRate()); }
    /// The limits of the selected type (virtual before a type is known), "--" for one not loaded.
    QString limitSingle() const;
    QString limitPaySingle() const;
    QString limitDay() const;
    QString limitYear() const;
    QVariantList payeeLimitsList() const;
    bool refreshTimerActive() const { return _refreshTimer.isActive(); }

    const std::optional<QList<CardPayeeRate>>& payeeRates() const { return _payeeRates; }
    /// The exact figures of the typed amount; only the display texts round.
    const Decimal& transferFeeAmount() const { return _figures.transferFee; }
    const Decimal& actualDeductionAmount() const { return _figures.actualDeduction; }
    const Decimal& actualReceiptAmount() const { return _figures.actualReceipt; }
    std::optional<CardPayeeRate> cardPayeeRate() const { return ravu_card_transfer::rateFor(_payeeRates, _selectedCardType); }
    std::optional<RavuCardVisaCardType> selectedCardType() const { return _selectedCardType; }
    const std::optional<CardPayeeLimitItem>& minLimitItem() const { return _minLimitItem; }
    const std::optional<ravuCardPayee>& selectedPayee() const { return _selectedPayee; }
    ravuCardPayeeLogic* payeeController() const { return _payeeController; }

Q_SIGNALS:
    void changed();
    void hasBothCardsChanged();
    void isVirtualCardChanged();
    void hasCardTypeChanged();
    void cardTypeTitleChanged();
    void hideCardNumberChanged();
    void cardBalanceTextChanged();
    void currentUnitChanged();
    void selectedPayeeChanged();
    void hasPayeeChanged();
    void minimumTextChanged();
    void isBelowMinimumChanged();
    void isSubmitEnabledChanged();
    void displayTransferFeeChanged();
    void displayActualDeductionChanged();
    void displayActualReceiptChanged();
    void exchangeRateChanged();
    void feeRateChanged();
    void limitSingleChanged();
    void limitPaySingleChanged();
    void limitDayChanged();
    void limitYearChanged();
    void payeeLimitsChanged();
    void refreshTimerActiveChanged();
    void transferred();

private:
    /// The minimum of that kind among the payee limits, or none.
    void _getLimitValue(PayeeLimitType kind);
    QCoro::Task<> _initData();
    QCoro::Task<> _getMyCardList(bool selectDefault);
    void _constructCardInfo(const QList<RavuCardCardItem>& cards, bool selectDefault);
    QCoro::Task<> _getExchangeRate();
    QCoro::Task<> _getPayeeLimit();
    void _setCardType(std::optional<RavuCardVisaCardType> type);
    bool limitsOfVirtual() const;

    std::optional<RavuCardVisaCardType> _selectedCardType;
    std::optional<RavuCardCardItem> _virtualCard;
    std::optional<RavuCardCardItem> _physicalCard;
    std::optional<ravuCardPayee> _selectedPayee;
    std::optional<QList<CardPayeeRate>> _payeeRates;
    QList<CardPayeeLimitItem> _payeeLimits;
    std::optional<CardPayeeLimitItem> _minLimitItem;
    ravu_card_transfer::Figures _figures;
    QString _amountText;
    QTimer _refreshTimer;
    QPointer<ravuCardPayeeLogic> _payeeController;
    SubmitGuard _submit;

    /// Announces each shown value that moved on its own signal, then changed().
    void publish();
    /// The values as QML last saw them (none before the first announcement).
    struct Announced
    {
        std::optional<bool> hasBothCards;
        std::optional<bool> isVirtualCard;
        std::optional<bool> hasCardType;
        std::optional<QString> cardTypeTitle;
        std::optional<QString> hideCardNumber;
        std::optional<QString> cardBalanceText;
        std::optional<QString> currentUnit;
        std::optional<QVariantMap> selectedPayee;
        std::optional<bool> hasPayee;
        std::optional<QString> minimumText;
        std::optional<bool> isBelowMinimum;
        std::optional<bool> isSubmitEnabled;
        std::optional<QString> displayTransferFee;
        std::optional<QString> displayActualDeduction;
        std::optional<QString> displayActualReceipt;
        std::optional<QString> exchangeRate;
        std::optional<QString> feeRate;
        std::optional<QString> limitSingle;
        std::optional<QString> limitPaySingle;
        std::optional<QString> limitDay;
        std::optional<QString> limitYear;
        std::optional<bool> refreshTimerActive;
    } _announced;
};
