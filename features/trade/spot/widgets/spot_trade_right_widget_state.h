#pragma once
// The order book column beside the order form: a fixed number of ask and bid rows around the last
// price, the grouping step and the display mode. It reads the book sides and the ticker that the
// trade page publishes, and reports taps as prices for the form.
#include "common/market/spot_market_config.h"
#include "common/widgets/role_list_model.h"
#include "features/trade/common/apis/depth_producer.h"
#include "features/trade/common/widgets/depth_choose_type.h"
#include "platform/get/subscription.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <optional>

class DepthPrecisionController;
class SymbolChangeController;

/// The last price and the symbol of a ticker, as the last-price row last drew them.
struct StepLast
{
    QString lastPrice;
    QString symbol;
};

class SpotTradeRightWidgetState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    /// Rows top to bottom: {price, amount, ratio, isMine, placeholder}. Asks come best-last.
    /// Each side tells its own change: a push redraws each side's rows once.
    Q_PROPERTY(QVariantList askRows READ askRows NOTIFY askRowsChanged)
    Q_PROPERTY(QVariantList bidRows READ bidRows NOTIFY bidRowsChanged)
    /// The same rows by role (price, amount, ratio, isMine, placeholder) for the column: a push tells
    /// only the rows and fields that moved.
    Q_PROPERTY(RoleListModel* askRowModel READ askRowModel CONSTANT)
    Q_PROPERTY(RoleListModel* bidRowModel READ bidRowModel CONSTANT)
    Q_PROPERTY(QString lastPriceText READ lastPriceText NOTIFY tickerChanged)
    /// 0 no trend, 1 up, 2 down.
    Q_PROPERTY(int priceTrend READ priceTrend NOTIFY tickerChanged)
    Q_PROPERTY(QString fiatText READ fiatText NOTIFY tickerChanged)
    Q_PROPERTY(QString selectItem READ selectItem NOTIFY stepChanged)
    Q_PROPERTY(int stepIndex READ stepIndex NOTIFY stepChanged)
    Q_PROPERTY(QStringList steps READ steps NOTIFY configChanged)
    Q_PROPERTY(int displayMode READ displayMode NOTIFY modeChanged)
    Q_PROPERTY(QString bookStyleIcon READ bookStyleIcon NOTIFY modeChanged)
    Q_PROPERTY(QString priceTitle READ priceTitle NOTIFY configChanged)
    Q_PROPERTY(QString quantityTitle READ quantityTitle NOTIFY configChanged)
    Q_PROPERTY(bool tradingPaused READ tradingPaused NOTIFY configChanged)
    Q_PROPERTY(QString pausedSymbol READ pausedSymbol NOTIFY configChanged)
    Q_PROPERTY(bool isNft READ isNft NOTIFY configChanged)

public:
    static constexpr double columnHeight = 372;
    static constexpr double rowHeight = 20;
    static inline const QByteArrayList kRowRoles{"price", "amount", "ratio", "isMine", "placeholder"};

    explicit SpotTradeRightWidgetState(QObject* parent = nullptr);
    ~SpotTradeRightWidgetState() override;

    /// Rows per side for a display mode, with the screen's width and height units.
    static int rowsPerSide(int mode, double widthUnit, double heightUnit);
    int askRowCount() const;
    int bidRowCount() const;

    void setMarketConfig(const std::optional<SpotMarketConfig>& config);
    void setSteps(const QStringList& steps);
    void setControllers(DepthPrecisionController* precision, SymbolChangeController* symbol);

    QVariantList askRows() const;
    QVariantList bidRows() const;
    RoleListModel* askRowModel() { return &_askRowModel; }
    RoleListModel* bidRowModel() { return &_bidRowModel; }
    QString lastPriceText() const;
    int priceTrend() const { return _trend; }
    QString fiatText() const;
    QString selectItem() const { return _selectItem; }
    int stepIndex() const { return _stepIndex; }
    QStringList steps() const { return _steps; }
    int displayMode() const { return _mode; }
    QString bookStyleIcon() const { return DepthChooseTypeEx::bookStyleIcon(DepthChooseType(_mode)); }
    QString priceTitle() const;
    QString quantityTitle() const;
    bool tradingPaused() const { return _config && _config->tradingEnabled == false; }
    QString pausedSymbol() const;
    bool isNft() const;

    /// Taps by shown row (top to bottom).
    Q_INVOKABLE void tapAsk(int row);
    Q_INVOKABLE void tapBid(int row);
    Q_INVOKABLE void tapLastPrice();
    /// The choosers: open the item sheets and apply a pick.
    Q_INVOKABLE void openStepChooser();
    Q_INVOKABLE void openModeChooser();
    Q_INVOKABLE void chooseStep(int index);
    Q_INVOKABLE void chooseMode(int index);
    Q_INVOKABLE QStringList modeTitles() const;

Q_SIGNALS:
    void askRowsChanged();
    void bidRowsChanged();
    void modeChanged();
    void tickerChanged();
    void stepChanged();
    void configChanged();
    /// A level was tapped: its price (with separators) and amount.
    void depthTapped(const QString& price, const QString& amount);
    void lastPriceTapped(const QString& price);
    /// The step in use (told at every change).
    void stepReported(const QString& step);

private:
    QList<RoleListModel::Row> rowValues(const QList<DepthItemModel>& side, int count, bool bottomUp) const;
    QVariantList rows(const QList<DepthItemModel>& side, int count, bool bottomUp) const;
    void onTicker();
    void tapLevel(const QList<DepthItemModel>& side, int index);
    void setSelectItem(const QString& step, int index);

    std::optional<SpotMarketConfig> _config;
    QStringList _steps;
    QString _selectItem;
    int _stepIndex = 0;
    int _mode = 0;
    int _trend = 0;
    std::optional<StepLast> previousTicker;
    QStringList _titles; ///< the column titles as last told by a ticker
    QPointer<DepthPrecisionController> _precision;
    QPointer<SymbolChangeController> _symbol;
    QMetaObject::Connection _precisionConn, _symbolConn, _fiatConn, _ratesConn;
    Subscription _asks, _bids, _ticker;
    RoleListModel _askRowModel{kRowRoles}, _bidRowModel{kRowRoles};
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
