#pragma once
// The earn team home ("/finance/myTeam") with its two tabs, and the member list
// ("/finance/myteam/list") with its three searchable tabs and the remark sheet.
#include "common/base/base_controller.h"
#include "features/finance/controller/finance_paged_list.h"
#include "features/finance/controller/finance_team_views.h"
#include "features/finance/models/finance_team_model.h"
#include "platform/core/clock.h"

#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <optional>

/// What the level badge asks: its icon and, for a badge given the level record, the level sheet.
class FinanceTeamLevelBadge : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;
    /// The icon of level when given, else of the record's level, else of level 0.
    Q_INVOKABLE static QString icon(const QVariant& level, const QVariant& levelModel);
    /// The level sheet for the record (a FinanceTeamLevelModel); nothing without one.
    Q_INVOKABLE static void showLevelSheet(const QVariant& levelModel);
};

/// The team home's controller, registered under "myTeam"; the order-data tab reads it too.
class FinanceMyTeamLogic : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(int tabIndex READ tabIndex WRITE setTabIndex NOTIFY tabIndexChanged)
    Q_PROPERTY(QStringList tabs READ getTabs CONSTANT)
    Q_PROPERTY(double toolbarOpacity READ toolbarOpacity NOTIFY toolbarOpacityChanged)
    Q_PROPERTY(FinanceTeamHeader header READ header NOTIFY teamLevelChanged)
    /// The level record for the header's badge (a FinanceTeamLevelModel), empty before it came.
    Q_PROPERTY(QVariant levelModel READ levelModel NOTIFY levelModelChanged)
    Q_PROPERTY(QVariantList orderStatistics READ orderStatistics NOTIFY orderStatisticsChanged)
    Q_PROPERTY(QVariantList expiredOrderStatistics READ expiredOrderStatistics NOTIFY orderStatisticsChanged)
    Q_PROPERTY(QString activeOrders READ activeOrders NOTIFY teamOverviewChanged)
    Q_PROPERTY(QString stakingEarnings READ stakingEarnings NOTIFY teamOverviewChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)

public:
    // The badge's record arrives with the team level.
    FinanceMyTeamLogic() { connect(this, &FinanceMyTeamLogic::teamLevelChanged, this, &FinanceMyTeamLogic::levelModelChanged); }
    static inline const QString controllerTag = QStringLiteral("myTeam");
    using BaseController::BaseController;
    void onInit() override;

    int tabIndex() const { return _tabIndex; }
    void setTabIndex(int index);
    Q_INVOKABLE QStringList getTabs() const;
    double toolbarOpacity() const { return _toolbarOpacity; }
    /// The page's scroll listener: a vertical offset in pixels.
    Q_INVOKABLE void onScroll(double offset);
    FinanceTeamHeader header() const;
    /// Creates the order rows when absent, filled from the figures already held.
    Q_INVOKABLE void initStatisticsData();
    QVariantList orderStatistics() const { return _orderStatistics.value_or(QVariantList()); }
    QVariantList expiredOrderStatistics() const { return _expiredOrderStatistics.value_or(QVariantList()); }
    QString activeOrders() const;
    QString stakingEarnings() const;
    bool loading() const { return _pending > 0; }

    const std::optional<FinanceTeamOverviewModel>& teamOverview() const { return _teamOverview; }
    const std::optional<FinanceTeamLevelModel>& teamLevel() const { return _teamLevel; }
    QVariant levelModel() const { return _teamLevel ? QVariant::fromValue(*_teamLevel) : QVariant(); }
    const std::optional<FinanceTeamYesterdayStatisticModel>& yesterdayStatistic() const { return _yesterday; }

    QCoro::Task<> requestTeamOverview();
    QCoro::Task<> requestTeamLevel();
    QCoro::Task<> requestYesterdayStatistic();
    /// Pull to refresh: the overview, the level and yesterday's figures again.
    Q_INVOKABLE void refresh();

    Q_INVOKABLE void showMemberTips();
    Q_INVOKABLE void showYesterdayTips();
    Q_INVOKABLE void openMemberList();
    Q_INVOKABLE void openTeamOrders();

Q_SIGNALS:
    void tabIndexChanged();
    void toolbarOpacityChanged();
    void teamOverviewChanged();
    void teamLevelChanged();
    void levelModelChanged();
    void yesterdayStatisticChanged();
    void orderStatisticsChanged();
    void loadingChanged();

private:
    void started();
    void finished();
    /// One of the page's figures: counted as loading while asked, then kept in field and signalled
    /// when it came back. True when it was kept.
    template <class T>
    QCoro::Task<bool> requestFigure(QCoro::Task<std::optional<T>> (*request)(), std::optional<T> FinanceMyTeamLogic::*field,
                                    void (FinanceMyTeamLogic::*changed)());

    int _tabIndex = 0;
    double _toolbarOpacity = 1.0;
    int _pending = 0;
    std::optional<FinanceTeamOverviewModel> _teamOverview;
    std::optional<FinanceTeamLevelModel> _teamLevel;
    std::optional<FinanceTeamYesterdayStatisticModel> _yesterday;
    std::optional<QVariantList> _orderStatistics, _expiredOrderStatistics;
};

/// The members tab: yesterday's new users, the team's size, its split and conversion.
class FinanceMyTeamMemberLogic : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(QVariantList userTypeStatistics READ userTypeStatistics NOTIFY statisticsChanged)
    Q_PROPERTY(QVariantList userStageStatistics READ userStageStatistics NOTIFY statisticsChanged)
    Q_PROPERTY(QStringList yesterdayCounts READ yesterdayCounts NOTIFY yesterdayStatisticChanged)
    Q_PROPERTY(QString totalPeople READ totalPeople NOTIFY statisticsChanged)

public:
    using BaseController::BaseController;
    void onInit() override;

    QVariantList userTypeStatistics() const { return finance_team::userTypeRows(_teamOverview); }
    QVariantList userStageStatistics() const { return finance_team::userStageRows(_teamOverview); }
    /// New registrations, new earn users and new stakers, as plain numbers.
    QStringList yesterdayCounts() const;
    QString totalPeople() const;

    QCoro::Task<> requestTeamOverview();
    QCoro::Task<> requestYesterdayStatistic();
    Q_INVOKABLE void refresh();
    Q_INVOKABLE void showUserTips();

Q_SIGNALS:
    void statisticsChanged();
    void yesterdayStatisticChanged();

private:
    std::optional<FinanceTeamOverviewModel> _teamOverview;
    std::optional<FinanceTeamYesterdayStatisticModel> _yesterday;
};

/// The member list page: three tabs filtered by one search text.
class FinanceMyTeamListLogic : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(int tabIndex READ tabIndex WRITE setTabIndex NOTIFY tabIndexChanged)
    Q_PROPERTY(QStringList tabs READ getTabs NOTIFY searchModelChanged)
    Q_PROPERTY(QString searchText READ searchText NOTIFY searchTextChanged)

public:
    static inline const QList<int> tabTypes = {1, 2, 3};
    using BaseController::BaseController;

    int tabIndex() const { return _tabIndex; }
    /// A tab chosen in the tab bar: the stored search reaches a tab shown for the first time.
    void setTabIndex(int index);
    Q_INVOKABLE QStringList getTabs() const { return finance_team::memberListTitles(_searchModel); }
    QString searchText() const { return _searchText; }
    /// The latest answer of any tab; it feeds the tab titles.
    const std::optional<FinanceTeamSearchModel>& searchModel() const { return _searchModel; }
    /// Applies the text, as typed, to every tab that exists.
    Q_INVOKABLE void searchOnSubmitted(const QString& text);
    void setSearchModel(const FinanceTeamSearchModel& model);

Q_SIGNALS:
    void tabIndexChanged();
    void searchModelChanged();
    void searchTextChanged();

private:
    int _tabIndex = 0;
    QString _searchText;
    std::optional<FinanceTeamSearchModel> _searchModel;
    Timer _tabTimer;
};

/// One member-list tab, tagged with its type ("1", "2", "3").
class FinanceMyTeamMemberListLogic : public FinanceTeamPagedListLogic
{
    Q_OBJECT
    Q_PROPERTY(QVariantList members READ members NOTIFY membersChanged)
    Q_PROPERTY(FinanceTeamListHeader header READ header NOTIFY searchModelChanged)
    Q_PROPERTY(int type READ type CONSTANT)

public:
    explicit FinanceMyTeamMemberListLogic(int type = 1, QObject* parent = nullptr);
    void onInit() override;

    int type() const { return _type; }
    QVariantList members() const;
    const QList<FinanceTeamSearchMemberModel>& memberRecords() const { return _members; }
    FinanceTeamListHeader header() const { return finance_team::memberListHeader(_type, _searchModel); }
    QString searchText() const { return _searchText; }
    /// The tab's latest answer; it feeds the tab header.
    const std::optional<FinanceTeamSearchModel>& searchModel() const { return _searchModel; }
    /// A new text starts a refresh; the same text again does nothing.
    void setSearchText(const QString& text);

    Q_INVOKABLE void showHeaderTip();
    Q_INVOKABLE void editRemark(int index);
    Q_INVOKABLE void openStakeDetail(int index);
    Q_INVOKABLE void openTeamStaking(int index);
    /// The remark saved from a card, shown in place of the nickname.
    void setRemark(qint64 uid, const QString& remark);
    /// Asks for one page of the tab's members with its search text; page 1 replaces the rows.
    QCoro::Task<> requestMemberList(int page);

Q_SIGNALS:
    void membersChanged();
    void searchModelChanged();

private:
    QCoro::Task<> requestPage(int page) override { return requestMemberList(page); }

    int _type;
    QString _searchText;
    std::optional<FinanceTeamSearchModel> _searchModel;
    QList<FinanceTeamSearchMemberModel> _members;
    QHash<qint64, QString> _remarks;
    Timer _start;
};

/// The remark sheet's controller; each sheet makes its own, so every sheet starts empty.
class FinanceEditMemberRemarkLogic : public BaseController
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QString counter READ counter NOTIFY textChanged)
    Q_PROPERTY(QVariantMap member READ member WRITE setMember NOTIFY memberChanged)
    Q_PROPERTY(bool saving READ saving NOTIFY savingChanged)

public:
    static constexpr int maxLength = 20;
    using BaseController::BaseController;

    QString text() const { return _text; }
    /// Longer texts are cut to the limit.
    void setText(const QString& text);
    /// "n/20" while there is text, else empty.
    QString counter() const;
    QVariantMap member() const { return _member; }
    void setMember(const QVariantMap& member);
    bool saving() const { return _saving; }
    /// The remark saved: the text as typed, or the member's nickname when empty.
    Q_INVOKABLE QString remark() const;

    QCoro::Task<bool> requestEditMemberRemark(qint64 userId, QString remark);
    /// Saves remark(); `saved` carries the remark when the server took it.
    Q_INVOKABLE void save() { saveRemark(remark()); }
    /// Saves the given remark for the member (one request at a time).
    Q_INVOKABLE void saveRemark(const QString& remark);

Q_SIGNALS:
    void textChanged();
    void memberChanged();
    void savingChanged();
    void saved(const QString& remark);

private:
    QString _text;
    QVariantMap _member;
    bool _saving = false;
};
