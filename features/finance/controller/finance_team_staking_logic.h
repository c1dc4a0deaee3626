#pragma once
// A member's staking detail ("/finance/myteam/personalPledgeDetail"), the staking users of a
// member's team ("/finance/myteam/staking/list") and the team's staking orders by group and
// status ("/finance/team/staking/list") with their shared filter.
#include "common/base/base_controller.h"
#include "common/utils/date_util.h"
#include "features/finance/controller/finance_paged_list.h"
#include "features/finance/controller/finance_team_views.h"
#include "features/finance/models/finance_order_state.h"
#include "features/finance/models/finance_team_model.h"
#include "features/finance/models/page_model.h"
#include "platform/core/clock.h"

#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <optional>

/// The member at the top of the staking detail: nickname, level badge and "UID: n".
struct FinanceTeamMemberHead
{
    Q_GADGET
    QML_VALUE_TYPE(financeTeamMemberHead)
    Q_PROPERTY(QString nickname MEMBER nickname)
    /// The member's level number for its badge; empty when the record has none.
    Q_PROPERTY(QVariant level MEMBER level)
    Q_PROPERTY(QString uid MEMBER uid)

public:
    QString nickname;
    QVariant level;
    QString uid;
    bool operator==(const FinanceTeamMemberHead&) const = default;
};

/// Opens the order detail sheet for one team staking order.
void showFinanceTeamStakingOrder(const FinanceTeamStakingContentModel& order);

class FinanceUserPledgeLogic : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(FinanceTeamMemberHead user READ userHead NOTIFY userChanged)
    Q_PROPERTY(QString currentValue READ currentValue NOTIFY stakingUserInfoChanged)
    Q_PROPERTY(QString historyValue READ historyValue NOTIFY stakingUserInfoChanged)
    Q_PROPERTY(QVariantList currentOrders READ currentOrders NOTIFY stakingUserInfoChanged)
    Q_PROPERTY(QVariantList historyOrders READ historyOrders NOTIFY stakingUserInfoChanged)
    // The two section flags outlive the page: they hold for every member until the app restarts.
    Q_PROPERTY(bool currentExpanded READ currentExpanded WRITE setCurrentExpanded NOTIFY expandedChanged)
    Q_PROPERTY(bool historyExpanded READ historyExpanded WRITE setHistoryExpanded NOTIFY expandedChanged)

public:
    using BaseController::BaseController;
    void onInit() override;

    /// Takes the member from the route's {"user": member}; without one, uid 0.
    void readArguments(const QVariant& arguments);
    const FinanceTeamSearchMemberModel& user() const { return _user; }
    FinanceTeamMemberHead userHead() const;
    QString currentValue() const;
    QString historyValue() const;
    QVariantList currentOrders() const;
    QVariantList historyOrders() const;
    const std::optional<FinanceTeamStakingUserInfoModel>& stakingUserInfo() const { return _info; }
    static bool currentExpanded() { return s_currentExpanded; }
    static bool historyExpanded() { return s_historyExpanded; }
    void setCurrentExpanded(bool v);
    void setHistoryExpanded(bool v);
    static void resetExpandedForTest() { s_currentExpanded = s_historyExpanded = true; }

    QCoro::Task<> requestCurrentstakingInfo();
    Q_INVOKABLE void openOrder(int section, int index);

Q_SIGNALS:
    void userChanged();
    void stakingUserInfoChanged();
    void expandedChanged();

private:
    static bool s_currentExpanded;
    static bool s_historyExpanded;
    FinanceTeamSearchMemberModel _user;
    std::optional<FinanceTeamStakingUserInfoModel> _info;
};

/// The staking users page: three tabs over one member's team.
class FinanceMyTeamStakingDetailLogic : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(int tabIndex READ tabIndex WRITE setTabIndex NOTIFY tabIndexChanged)
    Q_PROPERTY(QStringList tabs READ getTabs NOTIFY stakingInfoChanged)

public:
    using BaseController::BaseController;
    void onInit() override;
    qint64 uid() const { return _uid; }
    int tabIndex() const { return _tabIndex; }
    void setTabIndex(int index);
    /// The three tab titles with their counts.
    Q_INVOKABLE QStringList getTabs() const { return finance_team::stakingUserTitles(_stakingInfo); }
    void teamStakingInfo(const FinanceTeamStakingInfoModel& info);

Q_SIGNALS:
    void tabIndexChanged();
    void stakingInfoChanged();

private:
    int _tabIndex = 0;
    qint64 _uid = 0;
    std::optional<FinanceTeamStakingInfoModel> _stakingInfo;
};

/// One tab of the staking users, tagged with its type ("1", "2", "3").
class FinanceMyTeamStakingListLogic : public FinanceTeamPagedListLogic
{
    Q_OBJECT
    Q_PROPERTY(QVariantList members READ members NOTIFY membersChanged)
    Q_PROPERTY(int type READ type CONSTANT)

public:
    explicit FinanceMyTeamStakingListLogic(int type = 1, QObject* parent = nullptr);
    void onInit() override;
    int type() const { return _type; }
    qint64 uid() const { return _uid; }
    QVariantList members() const;
    const QList<FinanceTeamSearchMemberModel>& memberRecords() const { return _members; }

    Q_INVOKABLE void openDetail(int index);

Q_SIGNALS:
    void membersChanged();

private:
    QCoro::Task<> requestPage(int page) override { return requestTeamStakingInfo(page); }
    QCoro::Task<> requestTeamStakingInfo(int page);

    int _type;
    qint64 _uid = 0;
    std::optional<FinanceTeamStakingInfoModel> _stakingInfo;
    QList<FinanceTeamSearchMemberModel> _members;
    Timer _start;
};

/// The filter every team order list reads. It lives for the run; the orders page puts it back
/// to the last seven days, every coin and every product once each time the route opens.
struct FinanceTeamStakingFilter
{
    std::optional<DateRange> filterDateRange;
    std::optional<QString> filterCoin;
    std::optional<int> filterProductType;

    static FinanceTeamStakingFilter& shared();
    void reset();
    DateRange dateRange() const;
    QString coin() const { return filterCoin.value_or(QString()); }
    int productType() const { return filterProductType.value_or(0); }
};

/// The team orders page: the two groups and the filter sheet.
class FinanceTeamStakingDetailLogic : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(int tabIndex READ tabIndex WRITE setTabIndex NOTIFY tabIndexChanged)
    Q_PROPERTY(QStringList stateTitles READ stateTitles CONSTANT)

public:
    using BaseController::BaseController;
    void onInit() override;
    int tabIndex() const { return _tabIndex; }
    void setTabIndex(int index);
    QStringList stateTitles() const;
    Q_INVOKABLE void showFilter();
    QCoro::Task<> filterSheet();
    /// What a confirmed filter does: keep it and refresh every list that exists.
    void applyFilter(const DateRange& range, const QString& coin, int productType);

Q_SIGNALS:
    void tabIndexChanged();

private:
    int _tabIndex = 0;
};

/// One group's status tabs; tagged with the group's name.
class FinanceTeamStakingItemLogic : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(int selectedIndex READ selectedIndex WRITE setSelectedIndex NOTIFY selectedIndexChanged)
    Q_PROPERTY(QStringList statusTitles READ statusTitles CONSTANT)
    Q_PROPERTY(QStringList listTags READ listTags CONSTANT)

public:
    explicit FinanceTeamStakingItemLogic(FinanceOrderState state = FinanceOrderState::inProgress, QObject* parent = nullptr)
        : BaseController(parent), _state(state)
    {
    }
    FinanceOrderState state() const { return _state; }
    int selectedIndex() const { return _selectedIndex; }
    void setSelectedIndex(int index);
    QStringList statusTitles() const { return FinanceOrderStateEx::statusTitles(_state); }
    QStringList listTags() const { return FinanceOrderStateEx::listTags(_state); }

Q_SIGNALS:
    void selectedIndexChanged();

private:
    FinanceOrderState _state;
    int _selectedIndex = 0;
};

/// One status list of team orders.
class FinanceTeamStakingContentLogic : public FinanceTeamPagedListLogic
{
    Q_OBJECT
    Q_PROPERTY(QVariantList orders READ orders NOTIFY ordersChanged)

public:
    explicit FinanceTeamStakingContentLogic(FinanceOrderState state = FinanceOrderState::inProgress,
                                            FinanceOrderStatus status = FinanceOrderStatus::all, QObject* parent = nullptr);
    void onInit() override;
    QVariantList orders() const;
    const QList<FinanceTeamStakingContentModel>& orderRecords() const { return _orders; }
    /// The latest page answer, unset before the first.
    const std::optional<Page<FinanceTeamStakingContentModel>>& pageData() const { return _pageData; }

    Q_INVOKABLE void openOrder(int index);
    /// Asks for one page of the list's orders with the shared filter; page 1 replaces the rows.
    QCoro::Task<> requestListData(int page);

Q_SIGNALS:
    void ordersChanged();

private:
    QCoro::Task<> requestPage(int page) override { return requestListData(page); }

    FinanceOrderState _state;
    FinanceOrderStatus _status;
    QList<FinanceTeamStakingContentModel> _orders;
    std::optional<Page<FinanceTeamStakingContentModel>> _pageData;
    Timer _start;
};
