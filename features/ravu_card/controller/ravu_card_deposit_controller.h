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
    Q_PROPERTY(bool hasCard READ hasCard NOTIFY changed)
    Q_PROPERTY(bool isVirtualCard READ isVirtualCard NOTIFY changed)
    Q_PROPERTY(bool canSwitch READ canSwitch NOTIFY changed)
    Q_PROPERTY(QString hideCardNumber READ hideCardNumber NOTIFY changed)
    Q_PROPERTY(QString cardBalanceText READ cardBalanceText NOTIFY changed)
    Q_PROPERTY(QString cardCoin READ cardCoin NOTIFY changed)
    Q_PROPERTY(QString cryptoCurrency READ cryptoCurrency CONSTANT)
    Q_PROPERTY(QString fiatCurrency READ fiatCurrency NOTIFY changed)
    Q_PROPERTY(QString availableUsdtText READ availableUsdtText NOTIFY changed)
    Q_PROPERTY(QString availableFiatText READ availableFiatText NOTIFY changed)
    Q_PROPERTY(QString depositAmount READ depositAmount WRITE setDepositAmount NOTIFY changed)
    Q_PROPERTY(int amountPrecision READ amountPrecision CONSTANT)
    Q_PROPERTY(QString minDepositText READ minDepositText NOTIFY changed)
    Q_PROPERTY(bool isAmountOver READ isAmountOver NOTIFY changed)
    Q_PROPERTY(QString errorText READ errorText NOTIFY changed)
    Q_PROPERTY(QString feeText READ feeText NOTIFY changed)
    Q_PROPERTY(QString totalSpendText READ totalSpendText NOTIFY changed)
    Q_PROPERTY(QString exchangeRateText READ exchangeRateText NOTIFY changed)
    Q_PROPERTY(QString feeRateText READ feeRateText NOTIFY changed)
    Q_PROPERTY(bool depositEnabled READ depositEnabled NOTIFY changed)
    Q_PROPERTY(bool rateTimerActive READ rateTimerActive NOTIFY changed)

public:
    explicit RavuCardDepositController(QObject* parent = nullptr);

    /// The page's arguments: "myCardList" may carry the user's cards (maps as the card list gives them).
    Q_INVOKABLE void start(const QVariantMap& arguments);
    void setCards(const QList<RavuCardCardItem>& cards);
    QCoro::Task<> initDepositData();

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

    const std::optional<RavuCardCardItem>& selectedCard() const { return _selectedCard; }
    const Decimal& exchangeRate() const { return _exchangeRate; }
    const Decimal& availableUsdt() const { return _availableUsdt; }
    const Decimal& feeRate() const { return _feeRate; }
    const Decimal& minDepositAmount() const { return _minDepositAmount; }

Q_SIGNALS:
    void changed();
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
};
