#pragma once
// The futures order-book column: funding rate and countdown (time to delivery for a delivery
// contract), the ask levels, last and mark price, the bid levels, the merge step and the display
// mode. It follows the contract's depth while shown, publishes the best prices, and a tap fills the
// order form's price and (through FuturesFillValue) its quantity.
#include "common/widgets/item_list_model.h"
#include "features/trade/common/controller/mini_k_line_market_controller.h"
#include "features/trade/futures/apis/futures_depth_repository.h"
#include "features/trade/futures/global_state/futures_state.h"
#include "features/trade/common/widgets/depth_choose_type.h"
#include "platform/core/clock.h"
#include "platform/get/subscription.h"

#include <QObject>
#include <QPointer>
#include <optional>
#include <utility>
#include <QQmlParserStatus>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <memory>


/// One shown level of a side: its texts as drawn and the depth bar's share of the width.
struct FuturesBookRow
{
    Q_GADGET
    QML_VALUE_TYPE(futuresBookRow)
    Q_PROPERTY(QString price MEMBER price)
    Q_PROPERTY(QString amount MEMBER amount)
    Q_PROPERTY(double ratio MEMBER ratio)

public:
    QString price = QStringLiteral("--");
    QString amount = QStringLiteral("--");
    double ratio = 0;
    // An equal list keeps the view's rows: every second's countdown re-reads the sides.
    bool operator==(const FuturesBookRow&) const = default;
};

/// The rows of one side of the book share one row height, scaled to the screen's height.
class FuturesTradeBookCellWidgetState : public QObject
{
    Q_OBJECT
    Q_PROPERTY(double rowHeight READ rowHeight CONSTANT)

public:
    explicit FuturesTradeBookCellWidgetState(QObject* parent = nullptr);
    double rowHeight() const { return _rowHeight; }

private:
    double _rowHeight;
};

class FuturesTradeBookStackWidgetState : public QObject, public QQmlParserStatus, public DepthListener
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(int marketType READ marketType WRITE setMarketType NOTIFY changed)
    Q_PROPERTY(int rowsPerSide READ rowsPerSide WRITE setRowsPerSide NOTIFY changed)
    Q_PROPERTY(bool delivery READ delivery NOTIFY changed)
    // The countdown, the prices and the rows notify on their own: a second's countdown must not make
    // the view read the rows again, and a depth update changes only the rows whose texts moved.
    Q_PROPERTY(QString headerText READ headerText NOTIFY headerChanged)
    Q_PROPERTY(ItemListModel* askRows READ askRows CONSTANT)
    Q_PROPERTY(ItemListModel* bidRows READ bidRows CONSTANT)
    Q_PROPERTY(QString lastPrice READ lastPrice NOTIFY pricesChanged)
    Q_PROPERTY(int lastTrend READ lastTrend NOTIFY pricesChanged)
    Q_PROPERTY(QString markPrice READ markPrice NOTIFY pricesChanged)
    Q_PROPERTY(QString priceUnit READ priceUnit NOTIFY changed)
    Q_PROPERTY(QString amountUnit READ amountUnit NOTIFY changed)
    Q_PROPERTY(QString stepText READ stepText NOTIFY changed)
    Q_PROPERTY(int displayMode READ displayMode NOTIFY changed)
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY changed)
    Q_PROPERTY(MiniKlineMarketController* miniKline READ miniKline WRITE setMiniKline NOTIFY miniKlineChanged)

public:
    static inline const QString kModeKey = QStringLiteral("kCurrentDepthChoose");

    explicit FuturesTradeBookStackWidgetState(QObject* parent = nullptr);
    ~FuturesTradeBookStackWidgetState() override;

    int marketType() const { return int(_kind); }
    void setMarketType(int kind);
    int rowsPerSide() const { return _rows; }
    void setRowsPerSide(int rows);
    bool delivery() const;
    /// The rate and countdown line, e.g. "0.0100%/07:59:12".
    QString headerText() const { return _rateText + _countdown; }
    /// The shown rows of a side (FuturesBookRow values, top first), as the row models hold them.
    QVariantList asks() const;
    QVariantList bids() const;
    ItemListModel* askRows() { return &_rowModels[0]; }
    ItemListModel* bidRows() { return &_rowModels[1]; }
    QString lastPrice() const { return _last; }
    /// 1 risen, -1 fallen, 0 unchanged since the first price.
    int lastTrend() const { return _trend; }
    QString markPrice() const { return _mark; }
    QString priceUnit() const;
    QString amountUnit() const;
    QString stepText() const;
    int displayMode() const { return _mode; }
    bool active() const { return _active; }
    /// Shown: draws the levels and, while following, follows the depth; hidden: stops both.
    void setActive(bool active);
    bool following() const { return _following; }
    /// Off: the book opens no depth feed of its own and draws the levels handed to it.
    void setFollowing(bool following);
    /// The body's mini chart, told the best ask and bid of every update with both sides.
    MiniKlineMarketController* miniKline() const { return _miniKline; }
    void setMiniKline(MiniKlineMarketController* controller);

    /// A tap on the shown row of a side (0 at the top).
    Q_INVOKABLE void tapRow(bool ask, int row);
    Q_INVOKABLE void tapLastPrice();
    Q_INVOKABLE void chooseStep();
    Q_INVOKABLE void chooseMode();
    Q_INVOKABLE void showFundingTip();
    Q_INVOKABLE void showMarkTip();
    void applyStep(int index);
    void applyMode(int mode);

    /// The merge steps of a contract, finest first.
    static QStringList stepsOf(const FuturesSymbolModel& symbol);
    /// "HH:mm:ss" of a remaining time, never below zero.
    static QString countdownText(qint64 remainingMs);
    /// The time to delivery: "3 D", "5 H", "42 m", "<1m" or "--".
    static QString deliveryText(qint64 remainingSeconds);
    /// Rows of a side as shown (tests): the entries in display order, "--" where none.
    DepthRepository* repository() { return _depth.get(); }

    // Made by QML, the book follows nothing until its bindings (among them "active") are in place.
    void classBegin() override { _completed = false; }
    void componentComplete() override;

    // DepthListener
    void didReceiveDepthData(const QList<DepthItem>& asks, const QList<DepthItem>& bids, const QString& symbol) override;
    void didReceiveFormattedDepthData(const QList<DepthItemModel>& bids, const QList<DepthItemModel>& asks) override;

Q_SIGNALS:
    void changed();
    void headerChanged();
    void pricesChanged();
    void miniKlineChanged();
    /// Each second the funding countdown stands at the settlement, until the next one is known.
    void fundingSettled();

private:
    const FuturesState& state() const { return futuresStateProvider(_kind).state(); }
    void follow();
    void startFollow();
    void onSymbol(const FuturesState& s);
    void onPrices(const FuturesState& s);
    void onFundRate(const FuturesState& s);
    /// No rate or settlement known yet (a new contract or market kind).
    void resetFunding();
    void tick();
    void showCountdown(qint64 now);
    QList<FuturesBookRow> shown(bool ask) const;
    /// Hands the rows to the row models, which tell the view only of the rows whose texts changed.
    void publishRows();

    KlineMarketType _kind = KlineMarketType::uType;
    QPointer<MiniKlineMarketController> _miniKline;
    /// The last best ask and bid the book heard, for a chart attached after them.
    std::optional<std::pair<double, double>> _bestAskBid;
    int _rows = 8;
    QList<DepthItemModel> _asks, _bids, _rawAsks, _rawBids;
    QString _convertedFor;
    ItemListModel _rowModels[2];
    QString _symbol, _rateText = QStringLiteral("--/"), _countdown = QStringLiteral("--");
    QString _last, _mark, _previousLast, _unitShown;
    int _trend = 0;
    int _decimals = 4, _stepIndex = 0;
    int _mode = int(DepthChooseType::defaultText);
    bool _active = true;
    bool _following = true;
    bool _completed = true;
    qint64 _nextCollection = 0;
    std::unique_ptr<FuturesDepthRepository> _depth;
    std::vector<Subscription> _subs;
    Timer _timer;
};
