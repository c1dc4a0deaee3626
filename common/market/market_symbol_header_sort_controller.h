#pragma once
// One market list's order, chosen by tapping the header's column titles and stored under the list's
// tag, so it survives the list being rebuilt and the app being restarted.
#include "common/base/base_controller.h"
#include "common/market/market_symbol_sort_type.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

class MarketSymbolHeaderSortController : public BaseController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("found by the list's tag")
    /// The MarketSymbolSortType as an integer, for the header's icons.
    Q_PROPERTY(int sortType READ sortTypeValue NOTIFY sortTypeChanged)
    Q_PROPERTY(QString tag READ tag CONSTANT)

public:
    /// Tags of the market tab's lists.
    static inline const QString spotListTag = QStringLiteral("MarketSpotPlateSubTabController");
    static inline const QString futureListTag = QStringLiteral("MarketFuturePlateSubTab");
    static inline const QString starSpotTag = QStringLiteral("StarSpotSubTab");
    static inline const QString starFutureTag = QStringLiteral("StarFutureSubTab");

    explicit MarketSymbolHeaderSortController(QString tag, QObject* parent = nullptr);

    /// The controller registered under tag, registered first when there is none.
    static MarketSymbolHeaderSortController* findOrPut(const QString& tag);

    /// Reads the stored order.
    void onInit() override;

    const QString& tag() const { return _tag; }
    /// The storage key; the picker's controller stores under a key of its own.
    virtual QString storageKey() const { return _tag; }
    MarketSymbolSortType sortType() const { return _sortType; }
    int sortTypeValue() const { return int(_sortType); }
    void setSortType(MarketSymbolSortType type);

    Q_INVOKABLE void toggleSortByName();
    Q_INVOKABLE void toggleSortByVolume();
    Q_INVOKABLE void toggleSortByPrice();
    Q_INVOKABLE void toggleSortByChange();

    /// 0 when the column's orders are not the current one, 1 ascending, 2 descending.
    /// Columns: 0 name, 1 volume, 2 price, 3 change.
    Q_INVOKABLE int columnDirection(int column) const;

Q_SIGNALS:
    void sortTypeChanged();

private:
    QString _tag;
    MarketSymbolSortType _sortType = MarketSymbolSortType::none;
};
