#pragma once
// The state of the binary-options trade screen: the remembered pair, direction and period, the
// periods, the pair's live ticker while the screen is visible, the available USDT from the spot
// balance channel for the screen's whole life, the amount check and ordering.
#include "common/base/base_controller.h"
#include "common/market/spot_symbol.h"
#include "common/models/token_model.h"
#include "common/network/submit_guard.h"
#include "common/network/websocket/app_web_socket_channel.h"
#include "common/network/websocket/spot_balance_ws.h"
#include "common/network/websocket/symbol_ticker.h"
#include "features/trade/common/controller/mini_k_line_market_controller.h"
#include "features/trade/options/controller/options_position_detail_controller.h"
#include "features/trade/options/models/options_config.h"
#include "features/trade/options/models/options_order.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QVariantMap>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <optional>

/// The ticker card's texts: price, change (sign, change, rate), its colour role ("positive",
/// "negative", "neutral"), high, low, and the two volumes with their titles.
struct OptionsTickerTexts
{
    Q_GADGET
    QML_VALUE_TYPE(optionsTickerTexts)
    Q_PROPERTY(QString price MEMBER price)
    Q_PROPERTY(QString change MEMBER change)
    Q_PROPERTY(QString changeColor MEMBER changeColor)
    Q_PROPERTY(QString high MEMBER high)
    Q_PROPERTY(QString low MEMBER low)
    Q_PROPERTY(QString baseVol MEMBER baseVol)
    Q_PROPERTY(QString quoteVol MEMBER quoteVol)
    Q_PROPERTY(QString highTitle MEMBER highTitle)
    Q_PROPERTY(QString lowTitle MEMBER lowTitle)
    Q_PROPERTY(QString baseVolTitle MEMBER baseVolTitle)
    Q_PROPERTY(QString quoteVolTitle MEMBER quoteVolTitle)

public:
    QString price, change, changeColor, high, low, baseVol, quoteVol;
    QString highTitle, lowTitle, baseVolTitle, quoteVolTitle;
};

class OptionsTradeController : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(QString symbolName READ symbolName NOTIFY symbolNameChanged)
    Q_PROPERTY(QString displayPair READ displayPair NOTIFY symbolNameChanged)
    Q_PROPERTY(QVariantList periods READ periods NOTIFY optionsConfigsChanged)
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectedTimeChanged)
    Q_PROPERTY(bool orderTypeUp READ orderTypeUp NOTIFY orderTypeUpChanged)
    Q_PROPERTY(QString availableText READ availableText NOTIFY availableTextChanged)
    Q_PROPERTY(QString amountError READ amountError NOTIFY amountChanged)
    Q_PROPERTY(bool amountValid READ amountValid NOTIFY amountChanged)
    Q_PROPERTY(bool showMiniKLine READ showMiniKLine NOTIFY showMiniKLineChanged)
    /// The ticker card's texts (optionsTickerCard).
    Q_PROPERTY(OptionsTickerTexts tickerCard READ tickerCard NOTIFY symbolTickerChanged)
    Q_PROPERTY(MiniKlineMarketController* miniKlineController READ miniKlineController CONSTANT)
    Q_PROPERTY(QString usdtLogo READ usdtLogo NOTIFY usdtTokenChanged)
    Q_PROPERTY(int usdtTokenId READ usdtTokenId NOTIFY usdtTokenChanged)
    Q_PROPERTY(bool hasSelectedTime READ hasSelectedTime NOTIFY selectedTimeChanged)

public:
    static inline const QString symbolKey = QStringLiteral("options.trade.symbol");
    static inline const QString orderTypeKey = QStringLiteral("options.trade.orderType");
    static inline const QString selectConfigKey = QStringLiteral("options.trade.selectConfig");
    static inline const QString settleCurrency = QStringLiteral("usdt");
    static constexpr int amountPrecision = 2;
    static constexpr qint64 balanceRefreshDelayMs = 1500;

    explicit OptionsTradeController(QObject* parent = nullptr);

    void onInit() override;
    void onClose() override;

    QString symbolName() const { return _symbolName; }
    QString displayPair() const;
    const std::optional<SpotSymbol>& spotSymbol() const { return _spotSymbol; }
    const std::optional<SpotSymbolTicker>& symbolTicker() const { return _symbolTicker; }
    const std::optional<QList<OptionsConfig>>& optionsConfigs() const { return _optionsConfigs; }
    const std::optional<OptionsConfig>& selectedTime() const { return _selectedTime; }
    QVariantList periods() const;
    int selectedIndex() const;
    bool orderTypeUp() const { return _orderTypeUp; }
    QString availableText() const { return _availableText; }
    QString amountError() const { return _amountError; }
    bool amountValid() const { return _amountValid; }
    bool showMiniKLine() const { return _showMiniKLine; }
    OptionsTickerTexts tickerCard() const;
    MiniKlineMarketController* miniKlineController() { return &_miniKline; }
    /// The USDT entry of the token list (its id, currency and logo); absent until the list has loaded.
    const std::optional<TokenModel>& usdtToken() const { return _usdtToken; }
    QString usdtLogo() const;
    int usdtTokenId() const;
    bool hasSelectedTime() const { return _selectedTime.has_value(); }
    const std::optional<OptionsOrder>& lastOrder() const { return _lastOrder; }
    bool isFollowingTicker() const { return bool(_tickerSubscription); }
    bool isFollowingBalance() const { return bool(_balanceSubscription); }

    /// The start loads (pair, periods, balance); finishes when all three have.
    QCoro::Task<> _initData();
    /// The user's open spot orders onto the mini chart (signed in only); runs with each ticker follow.
    QCoro::Task<> getTradeEntrust();
    void setSelectedTime(const OptionsConfig& config);
    Q_INVOKABLE void selectPeriod(int index);
    Q_INVOKABLE void setOrderType(bool up);
    Q_INVOKABLE void changeSymbol(const QString& name);
    Q_INVOKABLE void toggleShowMiniKLine();
    Q_INVOKABLE void handleAmountChanged(const QString& text);
    QCoro::Task<std::optional<OptionsOrder>> createOrder(QString amount, OptionsConfig config);
    /// Orders the typed amount on the chosen period; orderCreated carries the order.
    Q_INVOKABLE void submit();
    /// The "All" text: the available amount as a plain decimal (1,234.50 gives 1234.5, 0.00 gives 0).
    Q_INVOKABLE QString allAmountText() const;
    /// The submit button: a warning when no period is chosen or the amount is invalid, else submit().
    /// Gives the warning shown (empty when the order was sent).
    Q_INVOKABLE QString handleSubmit(const QString& fieldText);
    Q_INVOKABLE void openSymbolPicker();
    Q_INVOKABLE void openIncreaseBalance();
    Q_INVOKABLE void openKline();
    Q_INVOKABLE void openOrders();

    /// The position dialog's countdown ended: polls until settled, then the result sheet.
    Q_INVOKABLE void queryCompletedOrder();
    /// The position dialog went: a running poll stops after its current read.
    Q_INVOKABLE void closePosition();
    /// Seconds of a period's countdown (30 when it has none).
    static int countdownSeconds(const OptionsConfig& config);

    /// A balance event of the spot private channel.
    void onBalance(const SpotBalanceWs& balance);
    /// A ticker event of the pair's channel.
    void onTicker(const SpotSymbolTicker& ticker);

    // The screen's lifecycle: the balance for its whole life, the ticker while visible.
    Q_INVOKABLE void onWidgetCreate();
    Q_INVOKABLE void onWidgetCreateOrVisible();
    Q_INVOKABLE void onWidgetInvisible();
    Q_INVOKABLE void onWidgetDestroy();
    // What the screen's lifecycle wrapper calls.
    Q_INVOKABLE void onCreatedOrVisible() { onWidgetCreateOrVisible(); }
    Q_INVOKABLE void onInvisible() { onWidgetInvisible(); }

Q_SIGNALS:
    void symbolNameChanged();
    void symbolTickerChanged();
    void optionsConfigsChanged();
    void selectedTimeChanged();
    void orderTypeUpChanged();
    void availableTextChanged();
    void amountChanged();
    void showMiniKLineChanged();
    void orderCreated(qint64 orderId);
    void amountCleared();
    void usdtTokenChanged();

private:
    QCoro::Task<> _getSymbol(bool showLoading);
    QCoro::Task<> _getOptionsConfig();
    QCoro::Task<> _getSpotAssets(bool validateForm = false);
    void _updateAvailableAmount(const QString& text, bool validateForm);
    void _updateSpotBalance();
    void _subscribeSpotSymbolTicker();
    void _unsubscribeSpotSymbolTicker();
    void _subscribeSpotSymbolBalance();
    void _unsubscribeSpotSymbolBalance();
    void _takeUsdtToken();

    QString _symbolName = QStringLiteral("btc_usdt");
    std::optional<SpotSymbol> _spotSymbol;
    std::optional<SpotSymbolTicker> _symbolTicker;
    std::optional<QList<OptionsConfig>> _optionsConfigs;
    std::optional<OptionsConfig> _selectedTime;
    bool _orderTypeUp = true;
    QString _availableText;
    bool _showMiniKLine = false;
    QString _amountError;
    bool _amountValid = false;
    std::optional<QString> _amountText;
    WsChannelSubscriptionPtr _tickerSubscription, _balanceSubscription;
    quint64 _balanceTimer = 0;
    std::optional<OptionsOrder> _lastOrder;
    std::optional<TokenModel> _usdtToken;
    QMetaObject::Connection _tokenListWait;
    MiniKlineMarketController _miniKline;
    QPointer<OptionsPositionDetailController> _position;
    SubmitGuard _submit;
};

/// The ticker card: price, change (sign, change, rate), colour role, high, low, the two volume
/// titles and volumes. Figures are cut down to the pair's price precision (8 without a pair).
OptionsTickerTexts optionsTickerCard(const std::optional<SpotSymbolTicker>& ticker, const std::optional<SpotSymbol>& symbol);

/// The available text of a balance: floored to 2 decimals, grouped, zero as "0.00".
QString optionsAvailableText(const Decimal& available);
