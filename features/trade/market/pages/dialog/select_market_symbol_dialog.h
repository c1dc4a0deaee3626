#pragma once
// The symbol picker sheet: a search box over the tabs Favs (spot and futures), Spot and Futures.
// While the sheet lives its state registers the picker controller, the picker's sort order and
// the picker's two sector holders, and owns the four lists; all of them go when it closes.
// A pick in the opener's market (or any pick from the K-line page) goes back to the opener; a pick
// in the other market from a trade page opens that market's trade page instead.
#include "common/market/market_symbol_sort_type.h"
#include "features/trade/market/controller/dialog/select_market_symbol_controller.h"

#include <QCoro/QCoroTask>
#include <QJSValue>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QUrl>
#include <QtQml/qqmlregistration.h>
#include <functional>

class StarSymbolController;

class SelectMarketSymbolDialogState : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QString symbol MEMBER _symbol NOTIFY configChanged)
    Q_PROPERTY(bool isFuture MEMBER _isFuture NOTIFY configChanged)
    Q_PROPERTY(bool fromKline MEMBER _fromKline NOTIFY configChanged)
    Q_PROPERTY(bool sheetVisible READ sheetVisible WRITE setSheetVisible NOTIFY sheetVisibleChanged)
    Q_PROPERTY(SelectMarketSymbolController* picker READ picker NOTIFY readyChanged)
    Q_PROPERTY(MarketSymbolHeaderSortController* sortController READ sortController NOTIFY readyChanged)
    Q_PROPERTY(MarketSymbolListController* starSpotList READ starSpotList NOTIFY readyChanged)
    Q_PROPERTY(MarketSymbolListController* starFutureList READ starFutureList NOTIFY readyChanged)
    Q_PROPERTY(MarketSymbolListController* spotList READ spotList NOTIFY readyChanged)
    Q_PROPERTY(MarketSymbolListController* futureList READ futureList NOTIFY readyChanged)

public:
    static inline const QString spotPlateTag = QStringLiteral("select_market_symbol_dialog_spot_plate");
    static inline const QString futurePlateTag = QStringLiteral("select_market_symbol_dialog_future_plate");

    enum class PickAction { handBack, openSpotTrade, openFutureTrade };
    /// From a trade page a pick in the other market opens that market's trade page; any other pick
    /// goes back to the opener.
    static PickAction pickAction(bool fromKline, bool openerFuture, bool rowFuture);

    explicit SelectMarketSymbolDialogState(QObject* parent = nullptr);
    ~SelectMarketSymbolDialogState() override;

    SelectMarketSymbolController* picker() const { return _picker; }
    MarketSymbolHeaderSortController* sortController() const { return _sort; }
    MarketSymbolListController* starSpotList() const { return _starSpot; }
    MarketSymbolListController* starFutureList() const { return _starFuture; }
    MarketSymbolListController* spotList() const { return _spot; }
    MarketSymbolListController* futureList() const { return _future; }
    bool sheetVisible() const { return _sheetVisible; }
    void setSheetVisible(bool visible);

    /// Registers the controllers and builds the lists (the QML component calls it when complete).
    void start();
    /// Closes the sheet and hands the symbol back or opens the other market's trade page.
    Q_INVOKABLE void pick(const QString& symbol, bool future);
    /// Adds the symbol to the favourites of its market, or removes it.
    Q_INVOKABLE void toggleStar(const QString& symbol, bool future);
    Q_INVOKABLE void searchChanged(const QString& text);
    /// Closes the lists and removes what the sheet registered (also when the sheet goes).
    Q_INVOKABLE void onClose();

    void classBegin() override {}
    void componentComplete() override { start(); }

Q_SIGNALS:
    void configChanged();
    void sheetVisibleChanged();
    void readyChanged();

private:

    QString _symbol;
    bool _isFuture = false;
    bool _fromKline = false;
    bool _sheetVisible = false;
    bool _started = false;
    QPointer<SelectMarketSymbolController> _picker;
    QPointer<MarketSymbolHeaderSortController> _sort;
    QPointer<SelectMarketSpotStarSymbolController> _starSpot;
    QPointer<SelectMarketFutureStarSymbolController> _starFuture;
    SelectMarketSpotPlateSymbolController* _spot = nullptr;
    SelectMarketFuturePlateSymbolController* _future = nullptr;
};

class SelectMarketSymbolDialog
{
public:
    static inline const QUrl url{QStringLiteral("qrc:/App/features/trade/market/pages/dialog/SelectMarketSymbolDialog.qml")};
    using Callback = std::function<void(const QString& symbol, MarketSymbolType type)>;
    /// Opens the picker for the opener's symbol and market; completes when the sheet closes.
    static QCoro::Task<> show(QString symbol, MarketSymbolType marketType, Callback onSelected, bool fromKline = false);
};

/// The opener for QML:  SelectMarketSymbolPicker.show(symbol, isFuture, fromKline, (symbol, isFuture) => ...)
class SelectMarketSymbolPicker : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    explicit SelectMarketSymbolPicker(QObject* parent = nullptr) : QObject(parent) {}
    Q_INVOKABLE void show(const QString& symbol, bool isFuture, bool fromKline, const QJSValue& onSelected = {});
};
