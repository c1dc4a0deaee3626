#pragma once
// The card top-up: the user's issued cards, the card products' fee rate and minimum, the USDT held
// in the card account and the rate into the card's currency; the figures come from
// ravu_card_deposit. The rate is polled every 30 s while the page is fully shown with the app in
// front; a rate answer for a card type that is no longer selected is dropped.
#include "common/network/submit_guard.h"
#include "common/base/base_controller.h"
#include "features/ravu_card/models/card_center_item.h"
#include "features/ravu_card/models/ravu_card_models.h"
#include "platform/decimal/decimal.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QTimer>
#include <QVariantMap>
#include <optional>

class RavuCardDepositController : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(bool hasCard READ hasCard NOTIFY hasCardChanged)
    Q_PROPERTY(bool isVirtualCard READ isVirtualCard NOTIFY isVirtualCardChanged)
    Q_PROPERTY(bool canSwitch READ canSwitch NOTIFY canSwitchChanged)
    Q_PROPERTY(QString hideCardNumber READ hideCardNumber NOTIFY hideCardNumberChanged)
    Q_PROPERTY(QString cardBalanceText READ cardBalanceText NOTIFY cardBalanceTextChanged)
    Q_PROPERTY(QString cardCoin READ cardCoin NOTIFY cardCoinChanged)
    Q_PROPERTY(QString cryptoCurrency READ cryptoCurrency CONSTANT)
    Q_PROPERTY(QString fiatCurrency READ fiatCurrency NOTIFY fiatCurrencyChanged)
    Q_PROPERTY(QString availableUsdtText READ availableUsdtText NOTIFY availableUsdtTextChanged)
    Q_PROPERTY(QString availableFiatText READ availableFiatText NOTIFY availableFiatTextChanged)
    Q_PROPERTY(QString depositAmount READ depositAmount WRITE setDepositAmount NOTIFY depositAmountChanged)
    Q_PROPERTY(int amountPrecision READ amountPrecision CONSTANT)
    Q_PROPERTY(QString minDepositText READ minDepositText NOTIFY minDepositTextChanged)
    Q_PROPERTY(bool isAmountOver READ isAmountOver NOTIFY isAmountOverChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY errorTextChanged)
    Q_PROPERTY(QString feeText READ feeText NOTIFY feeTextChanged)
    Q_PROPERTY(QString totalSpendText READ totalSpendText NOTIFY totalSpendTextChanged)
    Q_PROPERTY(QString exchangeRateText READ exchangeRateText NOTIFY exchangeRateTextChanged)
    Q_PROPERTY(QString feeRateText READ feeRateText NOTIFY feeRateTextChanged)
    Q_PROPERTY(bool depositEnabled READ depositEnabled NOTIFY depositEnabledChanged)
    Q_PROPERTY(bool rateTimerActive READ rateTimerActive NOTIFY rateTimerActiveChanged)

public:
    explicit RavuCardDepositController(QObject* parent = nullptr);

    /// The page's arguments: "myCardList" may carry the user's cards (maps as the card list gives them).
    Q_INVOKABLE void start(const QVariantMap& arguments);
    void setCards(const QList<RavuCardCardItem>& cards);
    QCoro::Task<> _initDepositData();

    Q_INVOKABLE QString getMaxDepositAmount() const;
    Q_INVOKABLE void switchCard();
    QCoro::Task<> switchCardTask();
    QCoro::Task<bool> deposit();
    /// Confirm: does nothing while disabled; emits deposited() after an accepted top-up.
    Q_INVOKABLE void submit();

    Q_INVOKABLE void onWidgetCreateOrVisible();
    Q_INVOKABLE void onWidgetInvisible();
    void onClose() override;

    bool hasCard() const { return _selectedCard.has_value(); }
    bool isVirtualCard() const { return _selectedCard && _selectedCard->cardType() == RavuCardVisaCardType::virtual_; }
    bool canSwitch() const { return _myCardList && _myCardList->size() >= 2; }
    QString hideCardNumber() const { return _selectedCard ? _selectedCard->hideCardNumber() : QString(); }
    QString cardBalanceText() const;
    QString cardCoin() const { return _selectedCard ? _selectedCard->coin.toUpper() : QStringLiteral("USD"); }
    QString cryptoCurrency() const { return QStringLiteral("USDT"); }
    QString fiatCurrency() const { return _fiatCurrency; }
    QString availableUsdtText() const;
    QString availableFiatText() const;
    QString depositAmount() const { return _depositAmount; }
    void setDepositAmount(const QString& amount);
    int amountPrecision() const { return 2; }
    QString minDepositText() const;
    bool isAmountOver() const;
    QString errorText() const;
    QString feeText() const;
    QString totalSpendText() const;
    QString exchangeRateText() const;
    QString feeRateText() const;
    bool depositEnabled() const;
    bool rateTimerActive() const { return _rateTimer.isActive(); }
    /// Refreshes the rate every 30 s while the page is visible.
    const QTimer& rateTimer() const { return _rateTimer; }

    const std::optional<RavuCardCardItem>& selectedCard() const { return _selectedCard; }
    const Decimal& exchangeRate() const { return _exchangeRate; }
    const Decimal& availableUsdt() const { return _availableUsdt; }
    const Decimal& feeRate() const { return _feeRate; }
    const Decimal& minDepositAmount() const { return _minDepositAmount; }

Q_SIGNALS:
    void changed();
    void hasCardChanged();
    void isVirtualCardChanged();
    void canSwitchChanged();
    void hideCardNumberChanged();
    void cardBalanceTextChanged();
    void cardCoinChanged();
    void fiatCurrencyChanged();
    void availableUsdtTextChanged();
    void availableFiatTextChanged();
    void depositAmountChanged();
    void minDepositTextChanged();
    void isAmountOverChanged();
    void errorTextChanged();
    void feeTextChanged();
    void totalSpendTextChanged();
    void exchangeRateTextChanged();
    void feeRateTextChanged();
    void depositEnabledChanged();
    void rateTimerActiveChanged();
    void deposited();

private:
    QCoro::Task<> _getMyCardList();
    QCoro::Task<> _getCardCenterList();
    QCoro::Task<> _getAvailableAmount();
    QCoro::Task<> _getExchangeRate(RavuCardVisaCardType cardType);
    QCoro::Task<> _updateCardRelatedData(bool showLoading);
    void _trySwitchCard();
    void _selectCard(std::optional<RavuCardCardItem> card);
    void _setExchangeRate(const Decimal& rate);

    std::optional<QList<RavuCardCardItem>> _myCardList;
    std::optional<QList<CardCenterItem>> _cardCenterList;
    std::optional<RavuCardCardItem> _selectedCard;
    QString _fiatCurrency = QStringLiteral("HKD");
    QString _depositAmount;
    Decimal _availableUsdt;
    Decimal _minDepositAmount;
    Decimal _exchangeRate;
    Decimal _feeRate;
    // The rate and fee-rate lines stay empty until their inputs first change.
    bool _rateLineSet = false;
    bool _feeRateLineSet = false;
    bool _started = false;
    QTimer _rateTimer;
    SubmitGuard _submit;

    /// Announces each shown value that moved on its own signal, then changed().
    void publish();
    /// The values as QML last saw them (none before the first announcement).
    struct Announced
    {
        std::optional<bool> hasCard;
        std::optional<bool> isVirtualCard;
        std::optional<bool> canSwitch;
        std::optional<QString> hideCardNumber;
        std::optional<QString> cardBalanceText;
        std::optional<QString> cardCoin;
        std::optional<QString> fiatCurrency;
        std::optional<QString> availableUsdtText;
        std::optional<QString> availableFiatText;
        std::optional<QString> depositAmount;
        std::optional<QString> minDepositText;
        std::optional<bool> isAmountOver;
        std::optional<QString> errorText;
        std::optional<QString> feeText;
        std::optional<QString> totalSpendText;
        std::optional<QString> exchangeRateText;
        std::optional<QString> feeRateText;
        std::optional<bool> depositEnabled;
        std::optional<bool> rateTimerActive;
    } _announced;
};
