#pragma once
// The trial bonus detail page and bills page: what they show, their loading and paging. A
// response that arrives after the page went is dropped; failures show nothing and empty the view.
#include "common/utils/date_util.h"
#include "common/utils/reload_guard.h"
#include "common/widgets/pulltorefresh/refresh_controller.h"
#include "features/trade/futures/models/futures_contract_gift.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

/// The trial bonus card's texts: amounts with 2 decimals, the validity column when bonus is available.
struct FuturesGiftCardTexts
{
    Q_GADGET
    QML_VALUE_TYPE(futuresGiftCardTexts)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString available MEMBER available)
    Q_PROPERTY(QString historical MEMBER historical)
    Q_PROPERTY(QString used MEMBER used)
    Q_PROPERTY(bool showValidity MEMBER showValidity)
    Q_PROPERTY(QString validity MEMBER validity)

public:
    QString title, available, historical, used;
    bool showValidity = false;
    QString validity;
    bool operator==(const FuturesGiftCardTexts&) const = default;
};

/// The detail page's summary: amounts in their shortest form ("12.345", "0.0"), the status text and
/// the currency.
struct FuturesGiftSummaryTexts
{
    Q_GADGET
    QML_VALUE_TYPE(futuresGiftSummaryTexts)
    Q_PROPERTY(QString currency MEMBER currency)
    Q_PROPERTY(QString available MEMBER available)
    Q_PROPERTY(QString used MEMBER used)
    Q_PROPERTY(QString coverable MEMBER coverable)
    Q_PROPERTY(QString own MEMBER own)
    Q_PROPERTY(QString status MEMBER status)

public:
    QString currency, available, used, coverable, own, status;
    bool operator==(const FuturesGiftSummaryTexts&) const = default;
};

namespace contract_gift_view {
FuturesGiftCardTexts card(const FuturesContractGiftInfo& info);
/// One bill as the bill card shows it.
QVariantMap bill(const FuturesContractGiftBillItem& item);
} // namespace contract_gift_view

class FuturesContractGiftDetailPageState : public QObject
{
    Q_OBJECT
    Q_PROPERTY(FuturesGiftSummaryTexts info READ info NOTIFY infoChanged)
    Q_PROPERTY(QVariantList bills READ bills NOTIFY changed)
    Q_PROPERTY(RefreshController* refresher READ refresher CONSTANT)

public:
    explicit FuturesContractGiftDetailPageState(QObject* parent = nullptr);
    ~FuturesContractGiftDetailPageState() override;

    FuturesGiftSummaryTexts info() const;
    QVariantList bills() const;
    RefreshController* refresher() { return &_refresher; }
    const std::optional<FuturesContractGiftInfo>& summary() const { return _info; }

    Q_INVOKABLE void load(bool showLoading);
    Q_INVOKABLE void openBills();

Q_SIGNALS:
    void infoChanged();
    /// The bills.
    void changed();

private:
    std::optional<FuturesContractGiftInfo> _info;
    QList<FuturesContractGiftBillItem> _bills;
    RefreshController _refresher;
};

class FuturesContractGiftBillsPageState : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariantList items READ items NOTIFY changed)
    Q_PROPERTY(bool hasNext READ hasNext NOTIFY changed)
    Q_PROPERTY(QString filterLabel READ filterLabel NOTIFY changed)
    Q_PROPERTY(bool filterIsAll READ filterIsAll NOTIFY changed)
    Q_PROPERTY(QString dateText READ dateText NOTIFY changed)
    Q_PROPERTY(bool dateSet READ dateSet NOTIFY changed)
    Q_PROPERTY(QStringList filterLabels READ filterLabels CONSTANT)
    Q_PROPERTY(int filterIndex READ filterIndex NOTIFY changed)
    Q_PROPERTY(RefreshController* refresher READ refresher CONSTANT)

public:
    explicit FuturesContractGiftBillsPageState(QObject* parent = nullptr);
    ~FuturesContractGiftBillsPageState() override;

    QVariantList items() const;
    int count() const { return int(_items.size()); }
    bool hasNext() const { return _hasNext; }
    QString filterLabel() const;
    /// The chosen kind, all at first.
    FuturesContractGiftBillFilterType filterType() const { return _filterType; }
    /// The chosen range in epoch milliseconds, 0 to 0 (no date filter) at first.
    DateRange dateRange() const { return _dateRange; }
    bool filterIsAll() const { return _filterType == FuturesContractGiftBillFilterType::all; }
    QString dateText() const;
    bool dateSet() const { return _dateRange.startTime > 0 && _dateRange.endTime > 0; }
    QStringList filterLabels() const;
    int filterIndex() const { return int(_filterType); }
    RefreshController* refresher() { return &_refresher; }

    /// From the first page; with the loading overlay unless the user pulled down.
    Q_INVOKABLE void refresh(bool isRefresh = false);
    Q_INVOKABLE void loadMore();
    Q_INVOKABLE void chooseFilter(int index);
    /// Epoch milliseconds; 0 to 0 clears the range.
    Q_INVOKABLE void setDateRange(qint64 start, qint64 end);
    Q_INVOKABLE void openFilterSheet();
    Q_INVOKABLE void openDateSheet();

Q_SIGNALS:
    void changed();

private:
    FuturesContractGiftBillsQuery query() const;

    QList<FuturesContractGiftBillItem> _items;
    bool _hasNext = false;
    DateRange _dateRange;
    FuturesContractGiftBillFilterType _filterType = FuturesContractGiftBillFilterType::all;
    RefreshController _refresher;
    ReloadGuard _answers;
};
