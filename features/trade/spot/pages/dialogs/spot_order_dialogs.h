#pragma once
// The states of the order lists' dialogs: modify an open order, pick a pair, the history filter
// sheet, and the coin notice's "not again today".
#include "common/market/spot_market_config.h"
#include "common/widgets/item_list_model.h"
#include "features/trade/common/apis/follow_delegates.h"
#include "features/trade/common/apis/spot_trade_repository.h"
#include "features/trade/common/apis/ticker_repository.h"
#include "features/trade/common/notifier/trade_notifiers.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <memory>

/// Which sections the filter sheet shows: everything for the order history, no order type and
/// status for the deal history, the dates alone for "other".
enum class ScreenType { all, deal, other };

inline QString screenTypeKey(ScreenType t)
{
    return t == ScreenType::deal ? QStringLiteral("deal") : t == ScreenType::other ? QStringLiteral("other") : QStringLiteral("all");
}

/// Unknown keys read as all.
inline ScreenType screenTypeFromKey(const QString& key)
{
    return key == QLatin1String("deal") ? ScreenType::deal : key == QLatin1String("other") ? ScreenType::other : ScreenType::all;
}

/// The modify sheet: initial texts at the symbol's precisions, the live latest price, and the
/// three-entry confirmation map (sent as typed; the back end judges the values).
class ModifyOrderDialogState : public QObject, public TickerListener
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantMap order READ order WRITE setOrder NOTIFY changed)
    Q_PROPERTY(bool isCurrentSymbol READ isCurrentSymbol WRITE setIsCurrentSymbol NOTIFY changed)
    Q_PROPERTY(QString currentMarketPrice READ currentMarketPrice WRITE setCurrentMarketPrice NOTIFY changed)
    /// The order's current price and quantity as the opener hands them (its price and origQty).
    Q_PROPERTY(QString price READ price WRITE setPrice NOTIFY priceChanged)
    Q_PROPERTY(QString quantity READ quantity WRITE setQuantity NOTIFY quantityChanged)
    /// The trade page's ticker notifier, followed while the order is of the page's symbol.
    Q_PROPERTY(QObject* tickersChangeController READ tickersChangeControllerObject WRITE
                   setTickersChangeControllerObject NOTIFY tickersChangeControllerChanged)
    Q_PROPERTY(QString displayName READ displayName NOTIFY changed)
    Q_PROPERTY(bool isBuy READ isBuy NOTIFY changed)
    Q_PROPERTY(QString baseCurrency READ baseCurrency NOTIFY changed)
    Q_PROPERTY(QString quoteCurrency READ quoteCurrency NOTIFY changed)
    Q_PROPERTY(int pricePrecision READ pricePrecision NOTIFY changed)
    Q_PROPERTY(int quantityPrecision READ quantityPrecision NOTIFY changed)
    Q_PROPERTY(QString initialPrice READ initialPrice NOTIFY changed)
    Q_PROPERTY(QString initialQuantity READ initialQuantity NOTIFY changed)
    Q_PROPERTY(QString latestPriceText READ latestPriceText NOTIFY changed)
public:
    explicit ModifyOrderDialogState(QObject* parent = nullptr);
    ~ModifyOrderDialogState() override;

    QVariantMap order() const { return _order; }
    void setOrder(const QVariantMap& order);
    bool isCurrentSymbol() const { return _current; }
    void setIsCurrentSymbol(bool current);
    QString currentMarketPrice() const { return _price; }
    void setCurrentMarketPrice(const QString& price);
    QString price() const { return _priceInput; }
    void setPrice(const QString& price);
    QString quantity() const { return _quantityInput; }
    void setQuantity(const QString& quantity);
    TickersChangeController* tickersChangeController() const { return _tickersChange; }
    void setTickersChangeController(TickersChangeController* controller);
    QObject* tickersChangeControllerObject() const { return _tickersChange; }
    void setTickersChangeControllerObject(QObject* controller)
    {
        setTickersChangeController(qobject_cast<TickersChangeController*>(controller));
    }
    QString displayName() const;
    bool isBuy() const { return _order.value(QStringLiteral("side")).toString() == QLatin1String("BUY"); }
    QString baseCurrency() const;
    QString quoteCurrency() const;
    int pricePrecision() const;
    int quantityPrecision() const;
    QString initialPrice() const;
    QString initialQuantity() const;
    QString latestPriceText() const;

    Q_INVOKABLE QVariantMap confirmation(const QString& price, const QString& quantity) const;
    /// Starts the order symbol's own ticker when it is not the trade page's symbol.
    Q_INVOKABLE void open();
    Q_INVOKABLE void close();

    void didReceiveTickerData(const TickerModel& ticker) override;

Q_SIGNALS:
    void changed();
    void priceChanged();
    void quantityChanged();
    void tickersChangeControllerChanged();

private:
    QString symbol() const { return _order.value(QStringLiteral("symbol")).toString(); }
    QVariantMap _order;
    std::optional<SpotMarketConfig> _config;
    bool _current = false;
    QString _price, _priceInput, _quantityInput;
    std::unique_ptr<SpotTickerRepository> _ticker;
    QPointer<TickersChangeController> _tickersChange;
    QMetaObject::Connection _tickersConn;
};

/// The pair picker: a case-insensitive search over the spot pairs and the current choice.
class SpotSymbolSelectDialogState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString selectedSymbol READ selectedSymbol WRITE setSelectedSymbol NOTIFY changed)
    Q_PROPERTY(QString search READ search WRITE setSearch NOTIFY changed)
    Q_PROPERTY(bool isSearchEmpty READ isSearchEmpty NOTIFY changed)
    Q_PROPERTY(int count READ count NOTIFY changed)
    Q_PROPERTY(ItemListModel* model READ model CONSTANT)
public:
    explicit SpotSymbolSelectDialogState(QObject* parent = nullptr);
    /// The pairs on offer (every cached spot configuration by default).
    void setConfigs(const QList<SpotMarketConfig>& configs);
    /// The same from QML: a QList<SpotMarketConfig> in a variant (the opener's), anything else keeps the default.
    Q_INVOKABLE void setConfigsValue(const QVariant& configs);
    QString selectedSymbol() const { return _selected; }
    /// Marks symbol when it is on offer, else "All Pairs".
    void setSelectedSymbol(const QString& symbol);
    QString search() const { return _search; }
    void setSearch(const QString& text);
    bool isSearchEmpty() const { return _search.isEmpty(); }
    int count() const { return int(_shown.size()); }
    ItemListModel* model() { return &_model; }
    const QList<SpotMarketConfig>& shown() const { return _shown; }

Q_SIGNALS:
    void changed();

private:
    void rebuild();
    QList<SpotMarketConfig> _configs, _shown;
    QString _selected, _search;
    ItemListModel _model;
};

/// The "Other Filters" sheet's working copies: side, order type, status and date range.
class SpotScreenDialogState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantMap values READ values WRITE setValues NOTIFY changed)
    Q_PROPERTY(QString screenType READ screenType NOTIFY changed)
    Q_PROPERTY(bool showsDirection READ showsDirection NOTIFY changed)
    Q_PROPERTY(bool showsOrderSections READ showsOrderSections NOTIFY changed)
    Q_PROPERTY(int side READ side WRITE setSide NOTIFY changed)
    Q_PROPERTY(int orderType READ orderType WRITE setOrderType NOTIFY changed)
    Q_PROPERTY(QString orderStatus READ orderStatus WRITE setOrderStatus NOTIFY changed)
    Q_PROPERTY(qint64 startTime READ startTime NOTIFY changed)
    Q_PROPERTY(qint64 endTime READ endTime NOTIFY changed)
    Q_PROPERTY(QString startText READ startText NOTIFY changed)
    Q_PROPERTY(QString endText READ endText NOTIFY changed)
    Q_PROPERTY(bool isLast7 READ isLast7 NOTIFY changed)
    Q_PROPERTY(bool isLast30 READ isLast30 NOTIFY changed)
    Q_PROPERTY(bool isLast90 READ isLast90 NOTIFY changed)
public:
    using QObject::QObject;
    QVariantMap values() const;
    /// screenType ("all", "deal", "other"), symbol, side, orderType, orderStatus, startTime, endTime.
    void setValues(const QVariantMap& values);
    QString screenType() const { return screenTypeKey(_type); }
    bool showsDirection() const { return _type != ScreenType::other; }
    bool showsOrderSections() const { return _type == ScreenType::all; }
    int side() const { return _side; }
    void setSide(int side);
    int orderType() const { return _orderType; }
    void setOrderType(int type);
    QString orderStatus() const { return _status; }
    void setOrderStatus(const QString& status);
    qint64 startTime() const { return _start; }
    qint64 endTime() const { return _end; }
    QString startText() const;
    QString endText() const;
    bool isLast7() const { return _last7; }
    bool isLast30() const { return _last30; }
    bool isLast90() const { return _last90; }

    Q_INVOKABLE void setLastDays(int days);
    /// A range from the date picker (ms since the epoch).
    Q_INVOKABLE void setRange(qint64 startMs, qint64 endMs);
    /// Opens the date range picker on the working range, editing the start or the end.
    Q_INVOKABLE void pickRange(bool isSelectStart);
    Q_INVOKABLE void reset();
    /// The ScreenData handed back on Confirm.
    Q_INVOKABLE QVariantMap result() const { return values(); }

Q_SIGNALS:
    void changed();

private:
    void setLastDayState();
    ScreenType _type = ScreenType::all;
    QString _symbol, _status;
    int _side = -1, _orderType = -1;
    qint64 _start = 0, _end = 0;
    bool _last7 = false, _last30 = false, _last90 = false;
};

/// Opens "Other Filters" on a tab's filters, the sections chosen by type; onConfirm receives the
/// confirmed filters. Dismissing the sheet hands nothing back. Absent times start on the last 30 days.
void spotScreenSelect(std::function<void(const ScreenData&)> onConfirm, std::optional<QDateTime> endTime,
                      std::optional<SpotMarketConfig> marketConfig, ScreenType type, std::optional<QDateTime> startTime,
                      std::optional<QString> orderStatus = std::nullopt, std::optional<OrderType> orderType = std::nullopt,
                      std::optional<TradeSide> side = std::nullopt);
/// Opens the pair filter on configs with selectedConfig marked (none: "All Pairs"); onSelect receives
/// the chosen configuration, or none for "All Pairs". Dismissing the sheet hands nothing back.
void spotSymbolSelect(std::function<void(const std::optional<SpotMarketConfig>&)> onSelect,
                      std::optional<SpotMarketConfig> selectedConfig, QList<SpotMarketConfig> configs);
/// Opens "Order Confirmation" on an order about to be sent (state: 0 buy, 1 sell; orderType: 0 limit,
/// 1 market; unitIndex: the market quantity's unit, 0 base, 1 quote). The result holds "isChecked",
/// the "do not remind again" tick; a dismissed sheet gives nothing.
QCoro::Task<std::optional<QVariantMap>> showOrderConfirmationDialog(QString quantity, int unitIndex, QString feeAmount,
                                                                    int orderType, QString price,
                                                                    std::optional<QString> nftId, int state,
                                                                    std::optional<SpotMarketConfig> marketConfig,
                                                                    QString totalWithFee, QString total);

/// Opens "Modify order" for an open order as a bare sheet (it draws its own title bar, corners and
/// keyboard room). Confirm hands {orderId, price, quantity} to host->modifyOrder(map); the host closes
/// the sheet after a successful request. Returns when the sheet closes.
QCoro::Task<> showModifyOrderDialog(QString quantity, QString price, bool isCurrentSymbol, QVariantMap order,
                                    QObject* host, TickersChangeController* tickersChangeController,
                                    QString initCurrentMarketPrice = {});

/// The order lists' sheet openers for QML.
class SpotOrderDialogs : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;
    Q_INVOKABLE void showModifyOrderDialog(const QString& quantity, const QString& price, bool isCurrentSymbol,
                                           const QVariantMap& order, QObject* host,
                                           QObject* tickersChangeController = nullptr,
                                           const QString& initCurrentMarketPrice = {});
};

/// Opens "Direction" on the current side (-1 for all); onSelect receives {"selectSide", "index"}.
/// Dismissing the sheet hands nothing back.
void showDirectionSelectDialog(int selectSide, std::function<void(const QVariantMap&)> onSelect);

/// The coin notice's stored "not again today".
class SpotCoinTips : public QObject
{
    Q_OBJECT
    QML_ELEMENT
public:
    using QObject::QObject;
    /// Supply basis and pause times (UTC+8) of a code; other codes take those of "xfr".
    Q_INVOKABLE static QString supplyTime(const QString& coin);
    Q_INVOKABLE static QString pauseTime(const QString& coin);
    /// Stores today's date for "auscm" and "xfr"; other codes store nothing.
    Q_INVOKABLE static void doNotShowToday(const QString& coin);
};
