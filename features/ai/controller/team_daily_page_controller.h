#pragma once
// The team daily report: one day's summary, top users by new and expired performance, the new
// performance per product and the members whose level changed, page by page. When the back end
// says the day's report is still being made, a dialog blocks the report page and leads out of it.
#include "common/base/base_controller.h"
#include "common/utils/reload_guard.h"
#include "features/ai/models/ai_team_records.h"

#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <optional>

/// The day's summary cards as shown; a fall flag marks a change drawn as a fall.
struct TeamDailySummary
{
    Q_GADGET
    QML_VALUE_TYPE(teamDailySummary)
    Q_PROPERTY(QString profit MEMBER profit)
    Q_PROPERTY(QString profitChange MEMBER profitChange)
    Q_PROPERTY(bool profitFall MEMBER profitFall)
    Q_PROPERTY(QString performance MEMBER performance)
    Q_PROPERTY(QString performanceChange MEMBER performanceChange)
    Q_PROPERTY(bool performanceFall MEMBER performanceFall)
    Q_PROPERTY(QString totalNum MEMBER totalNum)
    Q_PROPERTY(QString newRegNum MEMBER newRegNum)
    Q_PROPERTY(QString newActiveNum MEMBER newActiveNum)
    Q_PROPERTY(QString teamUpNum MEMBER teamUpNum)
    Q_PROPERTY(QString teamDownNum MEMBER teamDownNum)

public:
    QString profit, profitChange;
    bool profitFall = false;
    QString performance, performanceChange;
    bool performanceFall = false;
    QString totalNum, newRegNum, newActiveNum, teamUpNum, teamDownNum;
    bool operator==(const TeamDailySummary&) const = default;
};

/// The distribution dialog's content: its title, the centre's product and share, and one row per
/// product.
struct TeamDailyDistribution
{
    Q_GADGET
    QML_VALUE_TYPE(teamDailyDistribution)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString centreName MEMBER centreName)
    Q_PROPERTY(QString centreShare MEMBER centreShare)
    Q_PROPERTY(QVariantList rows MEMBER rows)

public:
    QString title, centreName, centreShare;
    QVariantList rows;
    bool operator==(const TeamDailyDistribution&) const = default;
};

class TeamDailyPageController : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(int loadState READ loadState NOTIFY loadStateChanged)
    Q_PROPERTY(QString dateText READ dateText NOTIFY dateTextChanged)
    Q_PROPERTY(TeamDailySummary summary READ summary NOTIFY summaryChanged)
    Q_PROPERTY(QVariantList levelRows READ levelRows NOTIFY levelRowsChanged)
    Q_PROPERTY(QStringList tabTitles READ tabTitles CONSTANT)
    Q_PROPERTY(int tabIndex READ tabIndex WRITE setTabIndex NOTIFY tabChanged)
    Q_PROPERTY(QVariantList newTopUsers READ newTopUsers NOTIFY newTopUsersChanged)
    Q_PROPERTY(QVariantList expireTopUsers READ expireTopUsers NOTIFY expireTopUsersChanged)
    Q_PROPERTY(QVariantList userRows READ userRows NOTIFY userRowsChanged)
    Q_PROPERTY(bool isNoMore READ isNoMore NOTIFY isNoMoreChanged)
    Q_PROPERTY(TeamDailyDistribution distribution READ distribution NOTIFY distributionChanged)
    Q_PROPERTY(bool dark READ dark WRITE setDark NOTIFY darkChanged)

public:
    static inline const QString routeName = QStringLiteral("/ravu/features/ai/teamDaily/page");
    static inline const QString orderRouteName = QStringLiteral("/ravu/features/ai/teamDaily/order/page");
    static constexpr int pageSize = 10;

    explicit TeamDailyPageController(QObject* parent = nullptr);
    void onInit() override;
    void readArguments(const QVariant& arguments);

    // 0 loading, 1 shown, 2 empty (the summary failed).
    int loadState() const { return _loadState; }
    QString dateText() const { return _dateText; }
    QString datetime() const { return _datetime; }
    qint64 dataDate() const { return _dataDate; }
    int pageNo() const { return _pageNo; }
    /// The day's summary as it came; the page reads it through summary() and levelRows().
    const TeamYestRptInfoEntity& reportInfo() const { return _reportInfo; }
    /// The members whose level changed, page after page; the page reads it through userRows().
    const QList<TeamYestRptPageItems>& userList() const { return _userList; }
    TeamDailySummary summary() const;
    QVariantList levelRows() const;
    QStringList tabTitles() const { return _tabTitles; }
    int tabIndex() const { return _tabIndex; }
    void setTabIndex(int index);
    QVariantList newTopUsers() const { return topRows(_newTopUsers); }
    QVariantList expireTopUsers() const { return topRows(_expireTopUsers); }
    const QList<TopUserPerformanceStatsAddTopUser>& newTopUserList() const { return _newTopUsers; }
    QVariantList userRows() const;
    int userCount() const { return int(_userList.size()); }
    bool isNoMore() const { return _isNoMore; }
    TeamDailyDistribution distribution() const;
    const QList<NewOrdersDistributionItemsDistribution>& distributionList() const { return _distributionList; }
    bool dark() const { return _dark; }
    void setDark(bool dark);
    bool blockingShown() const { return _blockingShown; }

    QCoro::Task<> getTeamYestRptInfo();
    QCoro::Task<> getTeamYestRptPage(bool isMore = false);
    QCoro::Task<> newOrdersDistribution();
    QCoro::Task<> topUserPerformanceStats();
    QCoro::Task<> getTeamIsFinished();

    Q_INVOKABLE void loadMore();
    Q_INVOKABLE void openAllOrders(bool isAddOrder);
    /// The right summary card: the distribution dialog, or "No Data Available".
    Q_INVOKABLE void openDistribution();
    /// The share icon and "Share Now": the team invite posters.
    Q_INVOKABLE void share();
    Q_INVOKABLE void selectDistribution(int index);
    Q_INVOKABLE void copy(const QString& text);
    /// The blocking dialog's button: leaves the report page it blocks.
    Q_INVOKABLE void leaveBlockedPage();

Q_SIGNALS:
    void reportChanged();
    void loadStateChanged();
    void dateTextChanged();
    void summaryChanged();
    void levelRowsChanged();
    void darkChanged();
    void tabChanged();
    void topUsersChanged();
    void newTopUsersChanged();
    void expireTopUsersChanged();
    void usersChanged();
    void userRowsChanged();
    void isNoMoreChanged();
    void distributionChanged();

private:
    QVariantList topRows(const QList<TopUserPerformanceStatsAddTopUser>& list) const;

    TeamYestRptInfoEntity _reportInfo;
    QList<TeamYestRptPageItems> _userList;
    QList<NewOrdersDistributionItemsDistribution> _distributionList;
    QList<TopUserPerformanceStatsAddTopUser> _newTopUsers, _expireTopUsers;
    QStringList _tabTitles;
    int _tabIndex = 0;
    int _loadState = 0;
    QString _dateText, _datetime;
    qint64 _dataDate = 0;
    int _pageNo = 1;
    bool _isNoMore = false;
    ReloadGuard _reloadGuard;
    bool _read = false;
    std::optional<qint64> _time;
    bool _dark = true;
    bool _blockingShown = false;
    quint64 _routeKey = 0;

    /// Announces each shown value that moved on its own signal, then reportChanged().
    void publishReport();
    /// The values as QML last saw them (none before the first announcement).
    struct AnnouncedReport
    {
        std::optional<int> loadState;
        std::optional<QString> dateText;
        std::optional<TeamDailySummary> summary;
        std::optional<QVariantList> levelRows;
        std::optional<bool> dark;
    } _announcedReport;

    /// Announces each shown value that moved on its own signal, then topUsersChanged().
    void publishTopUsers();
    /// The values as QML last saw them (none before the first announcement).
    struct AnnouncedTopUsers
    {
        std::optional<QVariantList> newTopUsers;
        std::optional<QVariantList> expireTopUsers;
    } _announcedTopUsers;

    /// Announces each shown value that moved on its own signal, then usersChanged().
    void publishUsers();
    /// The values as QML last saw them (none before the first announcement).
    struct AnnouncedUsers
    {
        std::optional<QVariantList> userRows;
        std::optional<bool> isNoMore;
    } _announcedUsers;
};
