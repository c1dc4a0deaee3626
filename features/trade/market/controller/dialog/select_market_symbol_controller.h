#pragma once
// The symbol picker's controllers: the picker itself (who opened it, the search text, the live
// all-market tickers while the sheet is on screen with the app in front), its shared sort order
// (stored apart from the market tab's) and its four lists (favourites and "All" of each market).
#include "common/base/base_controller.h"
#include "common/market/market_symbol_header_sort_controller.h"
#include "common/market/market_symbol_sort_type.h"
#include "features/trade/market/controller/all_market_tickers.h"
#include "features/trade/market/controller/market_symbol_list_controller.h"

#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

class SelectMarketSymbolController : public BaseController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the picker sheet")
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY searchTextChanged)
    Q_PROPERTY(bool isFuture READ isFuture CONSTANT)
    Q_PROPERTY(QString symbol READ symbol CONSTANT)
    Q_PROPERTY(bool fromKline READ fromKline CONSTANT)
    Q_PROPERTY(bool followingTickers READ followingTickers NOTIFY followingTickersChanged)
    Q_PROPERTY(int searchMaxLength READ searchMaxLength CONSTANT)

public:
    static constexpr int kSearchMaxLength = 20;

    SelectMarketSymbolController(QString symbol, MarketSymbolType marketType, bool fromKline, QObject* parent = nullptr);
    ~SelectMarketSymbolController() override;

    void onClose() override;

    const QString& searchText() const { return _searchText; }
    /// Cut at 20 characters, then trimmed.
    void setSearchText(const QString& text);
    MarketSymbolType marketType() const { return _marketType; }
    bool isFuture() const { return _marketType == MarketSymbolType::future; }
    const QString& symbol() const { return _symbol; }
    bool fromKline() const { return _fromKline; }
    int searchMaxLength() const { return kSearchMaxLength; }

    /// The sheet reports whether it is on screen; the app's foreground state is followed here.
    void setSheetVisible(bool visible);
    void onWidgetCreateOrVisible();
    void onWidgetInvisible();
    bool followingTickers() const { return _tickers.following(); }

    /// Whether a row is the opener's current symbol in the opener's market.
    bool isCurrent(const QString& rowSymbol, MarketSymbolType rowType) const;

Q_SIGNALS:
    void searchTextChanged();
    void followingTickersChanged();

private:
    QString _symbol;
    MarketSymbolType _marketType;
    bool _fromKline;
    QString _searchText;
    AllMarketTickers _tickers;
};

/// The picker's order, one for all its lists, kept across openings under its own key.
class SelectMarketSymbolHeaderSortController : public MarketSymbolHeaderSortController
{
    Q_OBJECT
public:
    static inline const QString storeKey = QStringLiteral("select_market_sort_type_key");
    explicit SelectMarketSymbolHeaderSortController(QObject* parent = nullptr);
    QString storageKey() const override { return storeKey; }
};

/// A picker list: the market tab's list computation with the picker's search text, order and
/// current symbol; every display level is searchable.
class SelectMarketSymbolListController : public MarketSymbolListController
{
    Q_OBJECT
public:
    SelectMarketSymbolListController(Kind kind, Source source, QObject* parent = nullptr);

protected:
    QString currentSearchText() const override;
    void connectSearchText(QList<QMetaObject::Connection>& connections) override;
    MarketSymbolHeaderSortController* findSortController() override;
    bool searchesEveryLevel() const override { return true; }
    bool isChecked(const MarketListRow& row) const override;

private:
    SelectMarketSymbolController* picker() const;
    mutable QPointer<SelectMarketSymbolController> _picker;
};

/// The Favs tab's spot list; registered by type while the sheet lives.
class SelectMarketSpotStarSymbolController : public SelectMarketSymbolListController
{
    Q_OBJECT
public:
    explicit SelectMarketSpotStarSymbolController(QObject* parent = nullptr)
        : SelectMarketSymbolListController(Kind::spot, Source::stars, parent) {}
};

/// The Favs tab's futures list; registered by type while the sheet lives.
class SelectMarketFutureStarSymbolController : public SelectMarketSymbolListController
{
    Q_OBJECT
public:
    explicit SelectMarketFutureStarSymbolController(QObject* parent = nullptr)
        : SelectMarketSymbolListController(Kind::future, Source::stars, parent) {}
};

/// The Spot tab's "All" list, owned by its page.
class SelectMarketSpotPlateSymbolController : public SelectMarketSymbolListController
{
    Q_OBJECT
public:
    explicit SelectMarketSpotPlateSymbolController(QObject* parent = nullptr)
        : SelectMarketSymbolListController(Kind::spot, Source::market, parent) {}
};

/// The Futures tab's "All" list, owned by its page.
class SelectMarketFuturePlateSymbolController : public SelectMarketSymbolListController
{
    Q_OBJECT
public:
    explicit SelectMarketFuturePlateSymbolController(QObject* parent = nullptr)
        : SelectMarketSymbolListController(Kind::future, Source::market, parent) {}
};
