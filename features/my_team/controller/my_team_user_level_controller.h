#pragma once
// "/myTeam/main/userLevel": the team level page. MyTeamUserLevelController is the empty controller
// start-up registers for good; the page's data lives in its state, MyTeamUserLevelState: the level
// configuration, the notice, the income shares, the team figures, the invite details per target
// level, and the rows of the level table. Invite details are asked at most once per level at a
// time, and a failed one is asked again only by a pull to refresh or "Please try again".
#include "common/base/base_controller.h"
#include "common/widgets/pulltorefresh/refresh_controller.h"
#include "features/my_team/models/my_team_records.h"
#include "features/my_team/models/team_level_records.h"
#include "features/my_team/utils/team_level_logic.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QSet>
#include <QVariantList>
#include <QVariantMap>
#include <optional>

struct StartupHooks;

class MyTeamUserLevelController : public BaseController
{
    Q_OBJECT
public:
    using BaseController::BaseController;
};

/// Registers MyTeamUserLevelController as a permanent instance when the app starts.
void installTeamLevelStartupHooks(StartupHooks& hooks);

namespace team_level {
/// Opens the team level and commission rules article from a tap, titled as the level page.
void openRulesArticle();
} // namespace team_level

class MyTeamUserLevelState : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)
    Q_PROPERTY(bool showEmpty READ showEmpty NOTIFY showEmptyChanged)
    Q_PROPERTY(int myLevel READ myLevel NOTIFY myLevelChanged)
    Q_PROPERTY(QString levelName READ levelName NOTIFY levelNameChanged)
    Q_PROPERTY(QString levelRate READ levelRate NOTIFY levelRateChanged)
    Q_PROPERTY(QString levelPicture READ levelPicture NOTIFY levelPictureChanged)
    Q_PROPERTY(QString earningsText READ earningsText NOTIFY earningsTextChanged)
    Q_PROPERTY(QVariantList barSegments READ barSegments NOTIFY barSegmentsChanged)
    Q_PROPERTY(QString updateText READ updateText NOTIFY updateTextChanged)
    Q_PROPERTY(QString progressTitle READ progressTitle NOTIFY progressTitleChanged)
    Q_PROPERTY(QVariantList conditionCards READ conditionCards NOTIFY conditionCardsChanged)
    Q_PROPERTY(QVariantList tableRows READ tableRows NOTIFY tableRowsChanged)
    Q_PROPERTY(RefreshController* refreshController READ refreshController CONSTANT)

public:
    explicit MyTeamUserLevelState(QObject* parent = nullptr);
    void onInit() override;
    void onClose() override;

    /// The route's "myLevel" and "myTeamProfit".
    void setRouteParameters(const QString& myLevel, const QString& myTeamProfit);
    QCoro::Task<> getData(bool isRefresh = false);
    /// Puts loaded figures in place without a request (benches).
    void setDataForTest(std::optional<MyTeamUserMemberInfoData> member, std::optional<team_level::VipLevelNoticeData> notice,
                        QList<team_level::TeamVipConfigEntity> configs);

    bool isLoading() const { return _isLoading; }
    bool showEmpty() const;
    int myLevel() const { return int(_myLevel); }
    QString levelName() const;
    QString levelRate() const;
    QString levelPicture() const;
    QString earningsText() const;
    QVariantList barSegments() const;
    QString updateText() const;
    QString progressTitle() const;
    QVariantList conditionCards() const;
    QVariantList tableRows() const;
    qint64 targetLevel() const;
    RefreshController* refreshController() { return &_refresh; }
    const QHash<qint64, MyTeamInviteDetailData>& inviteDetails() const { return _inviteDetails; }
    const QString& myTeamProfit() const { return _myTeamProfit; }

    /// Pull to refresh: false when a load with the overlay is running (reported done at once).
    Q_INVOKABLE void refresh();
    /// "Please try again": the load with the overlay.
    Q_INVOKABLE void retry();
    Q_INVOKABLE void inviteNow();
    Q_INVOKABLE void goToVevoz();
    Q_INVOKABLE void openHelp();
    Q_INVOKABLE void showTeamDirectDialog();
    Q_INVOKABLE void showTeamInviteDialog(int level);

Q_SIGNALS:
    void changed();
    void isLoadingChanged();
    void showEmptyChanged();
    void myLevelChanged();
    void levelNameChanged();
    void levelRateChanged();
    void levelPictureChanged();
    void earningsTextChanged();
    void barSegmentsChanged();
    void updateTextChanged();
    void progressTitleChanged();
    void conditionCardsChanged();
    void tableRowsChanged();
    /// The pull-to-refresh indicator ends.
    void refreshFinished(bool ok);

private:
    QCoro::Task<std::optional<MyTeamInviteDetailData>> _getInviteDetail(qint64 level);
    /// The current figure of the team-invitation condition of a level; asks for the detail once.
    qint64 getVipLevelNum(qint64 level, bool isTimeCondition) const;
    void _askMissingInviteDetail() const;
    void _showLoading();
    void _hideLoading();

    std::optional<MyTeamUserMemberInfoData> _memberInfo;
    std::optional<team_level::VipLevelNoticeData> _levelNotice;
    std::optional<MyTeamPieChartData> _profitDistribution;
    QList<team_level::TeamVipConfigEntity> _vipConfigList;
    QHash<qint64, MyTeamInviteDetailData> _inviteDetails;
    mutable QSet<qint64> _inviteInFlight;
    /// Levels whose last request failed: not asked again until a refresh or retry.
    mutable QSet<qint64> _inviteFailed;
    QString _myTeamProfit;
    qint64 _myLevel = 0;
    bool _isLoading = false;
    bool _closed = false;
    QList<team_level::VipUpgradeRow> _upgradeRows;
    RefreshController _refresh;

    /// Announces each shown value that moved on its own signal, then changed().
    void publish();
    /// The values as QML last saw them (none before the first announcement).
    struct Announced
    {
        std::optional<bool> isLoading;
        std::optional<bool> showEmpty;
        std::optional<int> myLevel;
        std::optional<QString> levelName;
        std::optional<QString> levelRate;
        std::optional<QString> levelPicture;
        std::optional<QString> earningsText;
        std::optional<QVariantList> barSegments;
        std::optional<QString> updateText;
        std::optional<QString> progressTitle;
        std::optional<QVariantList> conditionCards;
        std::optional<QVariantList> tableRows;
    } _announced;
};
