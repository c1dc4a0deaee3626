#pragma once
// The futures order form of one market kind: the margin-mode and leverage row, Open/Close, Limit
// and Market, price and quantity with the percentage slider, TP/SL on entry, the balance, the two
// order buttons with their rows and time in force, and the placement (account gate, checks,
// confirmation, request). Every order value lives in the futures state; this keeps only texts.
#include "common/network/submit_guard.h"
#include "features/trade/futures/global_state/futures_order_draft.h"
#include "features/trade/futures/global_state/futures_state.h"
#include "features/trade/futures/widgets/futures_buy_sell_button_state.h"
#include "platform/get/subscription.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <memory>
#include <optional>

/// The texts above the order buttons: balance, leverage row, labels and precisions.
struct FuturesFormTexts
{
    Q_GADGET
    QML_VALUE_TYPE(futuresFormTexts)
    Q_PROPERTY(QString coin MEMBER coin)
    Q_PROPERTY(bool signedIn MEMBER signedIn)
    Q_PROPERTY(QString balance MEMBER balance)
    Q_PROPERTY(bool showTransfer MEMBER showTransfer)
    Q_PROPERTY(bool longIsolated MEMBER longIsolated)
    Q_PROPERTY(QString marginMode MEMBER marginMode)
    Q_PROPERTY(QString leverLong MEMBER leverLong)
    Q_PROPERTY(QString leverShort MEMBER leverShort)
    Q_PROPERTY(QString unit MEMBER unit)
    Q_PROPERTY(bool unitCont MEMBER unitCont)
    Q_PROPERTY(QString countLabel MEMBER countLabel)
    Q_PROPERTY(int countPrecision MEMBER countPrecision)
    Q_PROPERTY(int pricePrecision MEMBER pricePrecision)
    Q_PROPERTY(QString priceUnit MEMBER priceUnit)

public:
    QString coin;
    /// Held here so that a sign-in with an empty balance still tells the form's texts.
    bool signedIn = false;
    QString balance;
    bool showTransfer = false;
    bool longIsolated = false;
    QString marginMode, leverLong, leverShort, unit;
    /// The quantity is typed in contracts.
    bool unitCont = false;
    QString countLabel;
    int countPrecision = 0, pricePrecision = 0;
    QString priceUnit;
    bool operator==(const FuturesFormTexts&) const = default;
    /// The same texts by name.
    QVariantMap toMap() const;
};

class FuturesTradeFormStackWidgetState : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int marketType READ marketType WRITE setMarketType NOTIFY marketTypeChanged)
    Q_PROPERTY(bool signedIn READ signedIn NOTIFY signedInChanged)
    Q_PROPERTY(int orderSide READ orderSide NOTIFY orderSideChanged)
    Q_PROPERTY(int orderType READ orderType NOTIFY orderTypeChanged)
    Q_PROPERTY(QString priceText READ priceText NOTIFY priceTextChanged)
    Q_PROPERTY(QString countText READ countText NOTIFY countTextChanged)
    Q_PROPERTY(int sliderPercent READ sliderPercent NOTIFY sliderPercentChanged)
    // The form's own texts: a new price moves the buttons' rows, and the form's bindings need not run for it.
    Q_PROPERTY(FuturesFormTexts formTexts READ formTexts NOTIFY formTextsChanged)
    Q_PROPERTY(FuturesBuySellButtonWidgetState* buttons READ buttons CONSTANT)
    Q_PROPERTY(bool tpSlOn READ tpSlOn NOTIFY tpSlOnChanged)
    Q_PROPERTY(QString tpText READ tpText NOTIFY tpTextChanged)
    Q_PROPERTY(QString slText READ slText NOTIFY slTextChanged)
    Q_PROPERTY(int pricePulse READ pricePulse NOTIFY pulsed)
    Q_PROPERTY(int countPulse READ countPulse NOTIFY pulsed)
    Q_PROPERTY(QString triggerText READ triggerText NOTIFY triggerTextChanged)
    Q_PROPERTY(bool planMarket READ planMarket NOTIFY planMarketChanged)
    Q_PROPERTY(QString triggerKindTitle READ triggerKindTitle NOTIFY triggerKindTitleChanged)
    Q_PROPERTY(bool submitting READ submitting NOTIFY submittingChanged)

public:
    /// Where placement leaves the app; tests and the trade body replace them.
    struct Hooks
    {
        /// The trade body's full refresh after an order was placed.
        std::function<void(KlineMarketType)> refresh{};
        /// The account gate (runs when the account is not known to be open).
        std::function<void(KlineMarketType)> gate{};
        std::function<void()> signIn{};
        std::function<void(KlineMarketType, StoreType)> openLeverage{}, openMarginMode{};
        /// The confirmation sheet of the draft: none when dismissed, else whether "don't show again" was ticked.
        std::function<QCoro::Task<std::optional<bool>>(const FuturesOrderDraft&)> confirmDraft{};
    };
    static void setHooks(Hooks hooks);
    static Hooks defaultHooks();

    explicit FuturesTradeFormStackWidgetState(QObject* parent = nullptr);
    ~FuturesTradeFormStackWidgetState() override;

    int marketType() const { return int(_kind); }
    void setMarketType(int kind);
    bool signedIn() const;
    int orderSide() const { return int(state().orderSide); }
    int orderType() const { return int(state().orderType); }
    QString priceText() const { return _price; }
    QString countText() const { return _count; }
    int sliderPercent() const { return _slider; }
    /// Every shown text by name: the form's texts and the buttons' rows.
    QVariantMap texts() const;
    FuturesFormTexts formTexts() const { return _texts; }
    /// The order buttons and their rows.
    FuturesBuySellButtonWidgetState* buttons() const { return _buttons; }
    bool tpSlOn() const { return state().isEnabledProfitLoss; }
    QString tpText() const;
    QString slText() const;
    int pricePulse() const { return _pricePulse; }
    int countPulse() const { return _countPulse; }
    /// The trigger order's inputs: its trigger price, market or limit execution, the price kind.
    QString triggerText() const { return state().triggerPriceInputValue; }
    bool planMarket() const { return state().isPlanMarketPrice; }
    QString triggerKindTitle() const;

    Q_INVOKABLE void selectOrderSide(int side);
    Q_INVOKABLE void selectOrderType(int type);
    /// The selector sheet's information icon: the order-type explanation.
    Q_INVOKABLE void explainOrderType();
    Q_INVOKABLE void editPrice(const QString& text);
    Q_INVOKABLE void editCount(const QString& text);
    Q_INVOKABLE void priceFocusChanged(bool focused);
    Q_INVOKABLE void countFocusChanged(bool focused);
    Q_INVOKABLE void slide(int percent);
    Q_INVOKABLE void selectStrategy(int index);
    Q_INVOKABLE void setTpSlOn(bool on);
    Q_INVOKABLE void editTp(const QString& text);
    Q_INVOKABLE void editSl(const QString& text);
    Q_INVOKABLE void tapBalance();
    Q_INVOKABLE void tapUnit();
    Q_INVOKABLE void tapLeverage();
    Q_INVOKABLE void tapMarginMode();
    Q_INVOKABLE void tapStrategy();
    Q_INVOKABLE void showMarginTip();
    /// Fills the price with the last price (rounded up to the tick).
    Q_INVOKABLE void fillLastPrice();
    Q_INVOKABLE void placeOrder(bool isBuy);
    /// An order is on its way (from the tap through its confirmation to the answer).
    bool submitting() const { return _submit.busy(); }
    Q_INVOKABLE void editTrigger(const QString& text);
    Q_INVOKABLE void togglePlanMarket();
    /// Opens the trigger-price kind sheet; the chosen kind goes into the state.
    Q_INVOKABLE void tapTriggerKind();

    /// The checks and confirmation, then the request (the trade body's placement).
    QCoro::Task<> onTapAddOrder(bool isBuy);
    /// Sends the draft: its contracts, as confirmed; true when the back end took it.
    QCoro::Task<bool> fetchAddOrder(FuturesOrderDraft draft);
    /// The preference that decides whether an order type is confirmed first.
    static QString confirmKeyOf(FuturesOrderType type);
    /// The time in force a limit or market order goes out with.
    static QString timeInForceOf(const FuturesState& state);
    /// The trigger order's kind from its side, execution and trigger against the last price.
    static QString planEntrustType(bool isBuy, bool marketExecution, const Decimal& trigger, const Decimal& last);
    /// A book tap's quantity text: the sum cut to the count precision, capped at the opening maximum.
    static QString fillCountText(const FuturesState& state, bool isAsk, const Decimal& amount);

Q_SIGNALS:
    void marketTypeChanged();
    void signedInChanged();
    void orderSideChanged();
    void orderTypeChanged();
    void priceTextChanged();
    void countTextChanged();
    void sliderPercentChanged();
    void formTextsChanged();
    void tpSlOnChanged();
    void tpTextChanged();
    void slTextChanged();
    void triggerTextChanged();
    void planMarketChanged();
    void triggerKindTitleChanged();
    void submittingChanged();
    void pulsed();

private:
    const FuturesState& state() const { return futuresStateProvider(_kind).state(); }
    FuturesSateNotifier& notifier() const { return futuresStateProvider(_kind); }
    void follow();
    void recompute();
    /// Tells of each property whose value moved since it was last told.
    void announce();
    void setCount(const QString& text);
    void resetSlider();
    QCoro::Task<> onFillValue(bool isAsk, Decimal amount);
    QCoro::Task<> onOrderPlaced();

    KlineMarketType _kind = KlineMarketType::uType;
    QString _price, _count;
    int _slider = 0;
    FuturesFormTexts _texts;
    /// The values last told, one a property.
    struct Shown
    {
        bool signedIn = false, tpSlOn = false, planMarket = false;
        int orderSide = -1, orderType = -1, slider = -1;
        QString price, count, tp, sl, trigger, triggerKind;
    } _shown;
    FuturesBuySellButtonWidgetState* _buttons = nullptr;
    QString _lastSymbol;
    int _pricePulse = 0, _countPulse = 0;
    std::vector<Subscription> _subs;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
    SubmitGuard _submit{[this] { Q_EMIT submittingChanged(); }};
};
