#pragma once
// The spot order form: side, order type, amount unit, the price, quantity and total texts, the
// maximum figures and the slider, and the submission from the tap to the placed order. The
// figures come from spot_calc; dialogs, sign-in and the request go through hooks so the form
// runs the same way under a test.
#include "common/market/spot_market_config.h"
#include "common/extensions/string_ext.h"
#include "common/network/repo_result.h"
#include "common/network/submit_guard.h"
#include "features/trade/spot/utils/spot_order_calc.h"
#include "features/trade/spot/widgets/spot_input_min_hint_widget.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <memory>
#include <optional>

/// What one order sends: "quantity", "quoteQty" and "price" are absent (JSON null) when unused.
struct SpotOrderRequest
{
    QString symbol, side, type, timeInForce, bizType = QStringLiteral("SPOT");
    std::optional<QString> price, quantity, quoteQty;
    std::optional<QString> nftId = QString(); ///< "" unless selling a note; absent for no note chosen
    int sideCode = 0, orderTypeCode = 0;
    QJsonObject toJson() const;
};

class SpotTradeLeftWidgetState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int side READ side NOTIFY changed)
    Q_PROPERTY(int orderType READ orderType NOTIFY orderTypeChanged)
    Q_PROPERTY(int unitIndex READ unitIndex NOTIFY changed)
    Q_PROPERTY(QString priceText READ priceText WRITE editPrice NOTIFY changed)
    Q_PROPERTY(QString quantityText READ quantityText WRITE editQuantity NOTIFY changed)
    Q_PROPERTY(QString totalText READ totalText WRITE editTotal NOTIFY changed)
    Q_PROPERTY(QString canBuyValue READ canBuyText NOTIFY tickerChanged)
    Q_PROPERTY(QString canSellValue READ canSellText NOTIFY tickerChanged)
    Q_PROPERTY(QString availableText READ availableText NOTIFY changed)
    Q_PROPERTY(bool quantityConforms READ quantityConforms NOTIFY changed)
    Q_PROPERTY(QString adjustedQuantity READ adjustedQuantityText NOTIFY changed)
    Q_PROPERTY(int sliderPercent READ sliderPercent NOTIFY changed)
    Q_PROPERTY(bool submitting READ submitting NOTIFY changed)
    Q_PROPERTY(bool tradingDisabled READ tradingDisabled NOTIFY changed)
    Q_PROPERTY(QString baseCurrency READ baseCurrency NOTIFY changed)
    Q_PROPERTY(QString quoteCurrency READ quoteCurrency NOTIFY changed)
    Q_PROPERTY(QString submitLabel READ submitLabel NOTIFY changed)
    Q_PROPERTY(QString lastPriceText READ lastPriceText NOTIFY tickerChanged)
    /// Digits the price and quantity inputs take (16 when the symbol gives none).
    Q_PROPERTY(int priceDecimals READ priceDecimals NOTIFY changed)
    Q_PROPERTY(int quantityDecimals READ quantityDecimals NOTIFY changed)
    /// The app-wide minimum-order hint the form writes.
    Q_PROPERTY(SpotInputMinHintWidget* minHint READ minHint CONSTANT)
    /// A note market: the quantity's unit opens the note or face-value choice.
    Q_PROPERTY(bool nftMode READ nftMode NOTIFY changed)
    /// Note markets: the face values to buy, listed in the panel under the quantity field.
    Q_PROPERTY(QStringList faceValues READ faceValues NOTIFY changed)
    /// Note mode: the fee and the total including it, as shown (rounded up).
    Q_PROPERTY(QString feeAmountText READ feeAmountText NOTIFY changed)
    Q_PROPERTY(QString totalWithFeeText READ totalWithFeeText NOTIFY changed)
    /// The quantity step as the step error line shows it ("" without a step).
    Q_PROPERTY(QString quantityStepText READ quantityStepText NOTIFY changed)
    /// Display names of the pair's currencies (empty when a currency is not configured).
    Q_PROPERTY(QString baseUnitName READ baseUnitName NOTIFY changed)
    Q_PROPERTY(QString quoteUnitName READ quoteUnitName NOTIFY changed)
    /// The fiat line under the price: "≈" + the price in the selected fiat currency and its symbol.
    Q_PROPERTY(QString priceFiatText READ priceFiatText NOTIFY changed)

public:
    /// Places the order: done, or its failure, which the form says unless it was said.
    using Sender = std::function<QCoro::Task<RepoResult<>>(SpotOrderRequest)>;
    /// Price warning for a side: nothing when cancelled, else whether "do not remind" was ticked.
    using WarningDialog = std::function<QCoro::Task<std::optional<bool>>(int side)>;
    /// Order confirmation: nothing when closed without a result, else its "isChecked".
    using ConfirmDialog = std::function<QCoro::Task<std::optional<bool>>(QVariantMap summary)>;
    using Action = std::function<void()>;
    using IsLogin = std::function<bool()>;

    explicit SpotTradeLeftWidgetState(QObject* parent = nullptr);
    ~SpotTradeLeftWidgetState() override;

    // ---- inputs of the page ----
    void setMarketConfig(const std::optional<SpotMarketConfig>& config);
    const std::optional<SpotMarketConfig>& marketConfig() const { return _config; }
    /// Currency code (lower case) → available amount text; nothing before the first answer.
    void setAvailableBalances(const std::optional<QHash<QString, QString>>& balances);
    void setQuantityStep(std::optional<double> step);
    /// A ticker of `symbol`; ignored unless it is the configured symbol.
    void setTicker(const QString& symbol, const std::optional<QString>& last);
    void setContinuousOrders(bool on) { _continuous = on; }
    void setNftMode(bool on)
    {
        if (on != _nft) {
            _nft = on;
            _nftId.clear();
            Q_EMIT changed();
        }
    }
    bool nftMode() const { return _nft; }
    /// Note markets: the user's notes ({nftId, amount, available, ...}) to sell and the face values to buy.
    void setNftChoices(const QVariantList& notes, const QStringList& faceValues)
    {
        _notes = notes;
        _faceValues = faceValues;
    }
    const QString& nftId() const { return _nftId; }
    /// A note chosen to sell (its amount becomes the quantity) or a face value to buy.
    void chooseNote(const QString& nftId, const QString& amount);
    Q_INVOKABLE void chooseFaceValue(const QString& value);
    const QStringList& faceValues() const { return _faceValues; }

    // ---- hooks ----
    void setSender(Sender s) { _send = std::move(s); }
    void setWarningDialog(WarningDialog d) { _warning = std::move(d); }
    /// The price warning's tick box, as last reported by its content.
    Q_INVOKABLE void tradeMostChecked(bool ticked) { _mostTicked = ticked; }
    bool mostTicked() const { return _mostTicked; }
    void setConfirmDialog(ConfirmDialog d) { _confirm = std::move(d); }
    void setOpenLogin(Action a) { _openLogin = std::move(a); }
    void setIsLogin(IsLogin f) { _isLogin = std::move(f); }
    void setPauseMs(int ms) { _pauseMs = ms; }

    // ---- user actions ----
    Q_INVOKABLE void tapSide(int side);
    Q_INVOKABLE void selectOrderType(int type);
    Q_INVOKABLE void selectUnit(int unitIndex);
    /// The market order's unit: opens "Unit Settings" and applies a choice.
    Q_INVOKABLE void openUnitDialog();
    Q_INVOKABLE void editPrice(const QString& text);
    /// Typed into the quantity field (it has focus).
    Q_INVOKABLE void editQuantity(const QString& text);
    /// Typed into the total field (it has focus); a note market's total takes no typing.
    Q_INVOKABLE void editTotal(const QString& text);
    Q_INVOKABLE void sliderMoved(int percent);
    Q_INVOKABLE void sliderReleased();
    Q_INVOKABLE void quantityFocusLost();
    /// The total field gained or lost focus: a pending step adjustment of the quantity is applied.
    Q_INVOKABLE void totalFocusChanged(bool quantityFocused);
    /// A price picked in the book or from the last price.
    Q_INVOKABLE void depthClick(const QString& price, const QString& symbol);
    Q_INVOKABLE void clearInput();
    /// The submit button's steps in one: trading off → nothing, signed out → sign-in, checks, then onSubmit.
    Q_INVOKABLE void submit();
    QCoro::Task<bool> submitTask();
    /// The button's check: the note form's or the regular form's.
    Q_INVOKABLE bool canSubmit();
    /// The button's submission after its check: ignored while an earlier one is still under way.
    Q_INVOKABLE void onSubmit();
    QCoro::Task<bool> onSubmitTask();
    Q_INVOKABLE bool isLogin() const { return loggedIn(); }
    Q_INVOKABLE void openLogin()
    {
        if (_openLogin)
            _openLogin();
    }

    // ---- figures ----
    int side() const { return _side; }
    int orderType() const { return _orderType; }
    int unitIndex() const { return _unitIndex; }
    QString priceText() const { return _price; }
    QString quantityText() const { return _quantity; }
    QString totalText() const { return _total; }
    std::optional<QString> canBuyValue() const { return _max.canBuyValue; }
    std::optional<QString> canSellValue() const { return _max.canSellValue; }
    /// The maximum row's figures: the shared decimal format with its defaults, "0" when absent.
    QString canBuyText() const;
    QString canSellText() const;
    QString availableText() const;
    bool quantityConforms() const { return _conforms; }
    std::optional<QString> adjustedQuantity() const { return _adjusted; }
    QString adjustedQuantityText() const { return _adjusted.value_or(QString()); }
    int sliderPercent() const { return _slider; }
    bool submitting() const { return _submit.busy(); }
    bool tradingDisabled() const { return _config && _config->tradingEnabled == false; }
    QString baseCurrency() const;
    QString quoteCurrency() const;
    QString submitLabel() const;
    std::optional<QString> lastPrice() const { return _last; }
    QString lastPriceText() const { return StringNullExtension::ifNull(_last); }
    SpotInputMinHintWidget* minHint() const { return &SpotInputMinHintWidget::instance(); }
    int priceDecimals() const { return int(_config && _config->pricePrecision ? *_config->pricePrecision : 16); }
    int quantityDecimals() const { return int(_config && _config->quantityPrecision ? *_config->quantityPrecision : 16); }
    spot_calc::Precisions precisions() const;
    QString available(const QString& currency) const;

    /// The request the current texts make (the market conversions use the last price).
    std::optional<SpotOrderRequest> composeOrder() const;
    /// The checks before a regular order, in their order: the message of the first that fails,
    /// none when the order may go (weighed with the quantity the step check proposed).
    std::optional<QString> orderRefusal() const;
    /// The order button's check: takes the proposed quantity, then false after showing the refusal.
    bool canOnclick();
    /// The checks before a note order: the message of the first that fails, none when it may go.
    std::optional<QString> nftOrderRefusal() const;
    /// The note order button's check: false after showing the refusal.
    bool canOnClickNft();
    /// Note mode: fee and total including fee ("0" outside note mode).
    QString feeAmount() const { return _feeAmount; }
    QString totalWithFee() const { return _totalWithFee; }
    QString feeAmountText() const;
    QString totalWithFeeText() const;
    QString quantityStepText() const;
    /// What the confirmation sheet lists, in its display formats.
    QVariantMap confirmationSummary() const;
    QString priceFiatText() const;
    QString baseUnitName() const;
    QString quoteUnitName() const;
    /// The order type's information: a dialog titled with the type, holding its note.
    Q_INVOKABLE void showOrderTypeNote();
    /// Whether the warning path allows going on (true without a deviation or within the hour).
    QCoro::Task<bool> tradeMostTip();

    /// The available row's plus: signed out opens sign-in; otherwise "Increase Available Balance"
    /// for the currency the row shows (the quote currency when buying, the base when selling).
    Q_INVOKABLE void _handleIncreaseBalance();
    using IncreaseBalanceOpener = std::function<void(qint64 currencyId, QString coin)>;
    void setIncreaseBalanceOpener(IncreaseBalanceOpener o) { _increaseBalance = std::move(o); }

Q_SIGNALS:
    void changed();
    // Apart from changed(): bindings on the type must not re-run on every keystroke.
    void orderTypeChanged();
    // Also after each changed(): a ticker moves only the last price and what it buys or sells, so
    // the rest of the form's bindings stay as they are once a second.
    void tickerChanged();
    void warn(const QString& text);
    void succeeded(const QString& text);
    /// The order was not placed: the text shown for it.
    void failed(const QString& text);
    /// The order may have been placed all the same: the records are to be read again.
    void outcomeUnknown();
    /// Buying on a note market: the unit's tap opens the face values under the quantity field.
    void faceValuesRequested();

private:
    void canBuyOrCanSell();
    void stepCheck();
    void recomputeTotal(int precision);
    void nftCount();
    /// Empties the amount, the total and the slider (an NFT form counts its pieces again).
    void clearAmounts();
    /// Shows why an order cannot go (snack bar and warn()); false, for the checks to return.
    bool refuse(const QString& text);
    /// Each says whether the order was placed.
    QCoro::Task<bool> doOrderPre();
    QCoro::Task<bool> doOrder();
    bool loggedIn() const;

    std::optional<SpotMarketConfig> _config;
    std::optional<QHash<QString, QString>> _balances;
    std::optional<double> _step;
    std::optional<QString> _last;
    int _side = 0, _orderType = 0, _unitIndex = 1, _slider = 0;
    QString _price, _quantity, _total;
    bool _conforms = true, _sliderDragging = false, _continuous = false, _nft = false;
    // From the tap until the request and its dialogs are done, further taps send nothing.
    SubmitGuard _submit{[this] { Q_EMIT changed(); }};
    std::optional<QString> _adjusted;
    spot_calc::MaxFigures _max;
    QVariantList _notes;
    QStringList _faceValues;
    QString _nftId;
    QString _feeAmount = QStringLiteral("0"), _totalWithFee = QStringLiteral("0");
    int _pauseMs = 500;
    bool _mostTicked = false;
    Sender _send;
    WarningDialog _warning;
    ConfirmDialog _confirm;
    Action _openLogin;
    IsLogin _isLogin;
    IncreaseBalanceOpener _increaseBalance;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
