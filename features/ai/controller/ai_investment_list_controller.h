#pragma once
// The current and ended order tabs of the investment list hub: one page of orders of the chosen
// product created within the chosen dates, reloaded on pull, on a filter change and on event 229.
#include "common/base/base_controller.h"
#include "features/ai/controller/ai_dated_list.h"
#include "features/ai/models/ai_records.h"
#include "common/models/bottom_sheet_entity.h"

#include <QVariantList>
#include <QVariantMap>

namespace ai_investment {

/// Whether the order was created within the range; an order whose date does not read is kept.
bool createdWithin(const AiOrderListItems& order, const DateRange& range);
/// Effective daily rate in percent (the flash-sale subsidy added).
double effectiveDailyRate(const AiOrderListItems& order);
/// "+<profit>" in the AI amount format.
QString expectedProfitText(const AiOrderListItems& order);
/// The annual rate text of the current list (flash-sale formula) or the history list (as stated).
QString annualRateText(const AiOrderListItems& order, bool current);
/// The daily rate text of a fixed-term order.
QString dailyRateText(const AiOrderListItems& order);
/// Every text of one order card.
QVariantMap cardOf(const AiOrderListItems& order, bool current);
/// A date-time text as the cards show it: a zone-less text as written, a zoned one in UTC.
QString displayDate(const QString& iso);

} // namespace ai_investment

class AiInvestmentListController : public AiDatedListController
{
    Q_OBJECT
    Q_PROPERTY(QString productName READ productName NOTIFY filterChanged)
    Q_PROPERTY(QVariantList productRows READ productRows NOTIFY filterChanged)

public:
    AiInvestmentListController(bool current, QObject* parent);
    void onInit() override;
    void onClose() override;

    bool isCurrent() const { return _current; }
    QVariantList rows() const override;
    int count() const override { return int(_shown.size()); }
    const QList<AiOrderListItems>& orders() const { return _shown; }
    QString productName() const { return _chosen.displayName(); }
    QVariantList productRows() const;
    const QList<BottomSheetEntity>& productChoices() const { return _choices; }

    QCoro::Task<> getAiProductList();
    QCoro::Task<> getAiOrderList();
    void reload() override;
    Q_INVOKABLE void chooseProduct(int index);
    Q_INVOKABLE void openProductSheet();
    Q_INVOKABLE void openDateSheet();
    Q_INVOKABLE void openOrder(int index);

Q_SIGNALS:
    void filterChanged();

private:
    bool _current;
    QList<AiOrderListItems> _shown;
    QList<BottomSheetEntity> _choices;
    BottomSheetEntity _chosen;
};

class AICurInvestmentListPageController : public AiInvestmentListController
{
    Q_OBJECT
public:
    explicit AICurInvestmentListPageController(QObject* parent = nullptr) : AiInvestmentListController(true, parent) {}
};

class AIHisInvestmentListPageController : public AiInvestmentListController
{
    Q_OBJECT
public:
    explicit AIHisInvestmentListPageController(QObject* parent = nullptr) : AiInvestmentListController(false, parent) {}
};

/// The selection shared by a tab bar and its page view.
class AiTabController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int index READ index WRITE setIndex NOTIFY indexChanged)
    Q_PROPERTY(int length READ length CONSTANT)

public:
    AiTabController(int length, QObject* parent) : QObject(parent), _length(length) {}
    int index() const { return _index; }
    /// An index outside the tabs is ignored.
    void setIndex(int index);
    int length() const { return _length; }

Q_SIGNALS:
    void indexChanged();

private:
    int _length;
    int _index = 0;
};

/// The hub's frame: its four titles and the selected tab, which always starts on the first.
class AIInvestmentListPageController : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(QStringList titles READ titles CONSTANT)
    Q_PROPERTY(QObject* tabController READ tabControllerObject NOTIFY tabControllerChanged)

public:
    explicit AIInvestmentListPageController(QObject* parent = nullptr);
    void onInit() override;
    const QStringList& titles() const { return _titles; }
    AiTabController* tabController() const { return _tabController; }
    QObject* tabControllerObject() const { return _tabController; }

Q_SIGNALS:
    void tabControllerChanged();

private:
    QStringList _titles;
    AiTabController* _tabController = nullptr;
};
