#pragma once
// The referral commission page ("/home/inviteCommissionPage", "/home/newInvitePage"): the invite
// profile, both rebate levels and rates, the invitation totals, the rebate overview, the AI-bot
// earnings split, and the invited users of the direct and indirect tabs with a search by uid.
//
// Paging: each referral tab and the search keep their own page counter, moved only by a page that
// came back, so a failed page is asked for again. Every reset (refresh, tab switch, new search text)
// bumps an epoch; an answer for an older epoch, another tab or another search text is dropped, so
// the rows always belong to what is selected.
#include "common/utils/reload_guard.h"
#include "common/base/base_controller.h"
#include "common/widgets/pulltorefresh/refresh_controller.h"
#include "features/invite/models/invite_models.h"
#include "features/invite/widgets/invite_commission_pie_chart.h"
#include "features/my_team/models/my_team_records.h"
#include "platform/core/clock.h"

#include <QCoro/QCoroTask>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <optional>

/// What the page draws, as ready texts: the invite card, both rebate levels and rates, the
/// invitation totals, the AI-bot earnings split and the rebate overview.
struct InviteCommissionView
{
    Q_GADGET
    QML_VALUE_TYPE(inviteCommissionView)
    Q_PROPERTY(QString inviteCode MEMBER inviteCode)
    Q_PROPERTY(QString inviteCodeShort MEMBER inviteCodeShort)
    Q_PROPERTY(QString inviteLink MEMBER inviteLink)
    Q_PROPERTY(QString inviteLinkShort MEMBER inviteLinkShort)
    Q_PROPERTY(QString aiLevelName MEMBER aiLevelName)
    Q_PROPERTY(QString aiRate MEMBER aiRate)
    Q_PROPERTY(QString contractLevelName MEMBER contractLevelName)
    Q_PROPERTY(QString contractRate MEMBER contractRate)
    Q_PROPERTY(QString totalInvitations MEMBER totalInvitations)
    Q_PROPERTY(QString totalEarnings MEMBER totalEarnings)
    Q_PROPERTY(QString aiDirect MEMBER aiDirect)
    Q_PROPERTY(QString aiIndirect MEMBER aiIndirect)
    Q_PROPERTY(QString aiTier MEMBER aiTier)
    Q_PROPERTY(QString rebateTotal MEMBER rebateTotal)
    Q_PROPERTY(QString rebateYesterday MEMBER rebateYesterday)
    Q_PROPERTY(QString rebateInvited MEMBER rebateInvited)

public:
    QString inviteCode, inviteCodeShort, inviteLink, inviteLinkShort;
    QString aiLevelName, aiRate, contractLevelName, contractRate;
    QString totalInvitations, totalEarnings;
    QString aiDirect, aiIndirect, aiTier;
    QString rebateTotal, rebateYesterday, rebateInvited;
    bool operator==(const InviteCommissionView&) const = default;
};

class InviteCommissionController : public BaseController
{
    Q_OBJECT
    // What the page draws, as ready texts.
    Q_PROPERTY(InviteCommissionView view READ view NOTIFY viewChanged)
    Q_PROPERTY(InviteRingChart commissionChart READ commissionChart NOTIFY commissionChartChanged)
    Q_PROPERTY(InviteRingChart rebateChart READ rebateChart NOTIFY rebateChartChanged)
    Q_PROPERTY(QVariantList users READ users NOTIFY usersChanged)
    Q_PROPERTY(bool shouldShowInvitedUsersLoadMore READ shouldShowInvitedUsersLoadMore NOTIFY shouldShowInvitedUsersLoadMoreChanged)
    Q_PROPERTY(int invitedReferralTabIndex READ invitedReferralTabIndex NOTIFY invitedReferralTabIndexChanged)
    Q_PROPERTY(int currentPage READ currentPage NOTIFY currentPageChanged)
    Q_PROPERTY(QString searchText READ searchText NOTIFY searchTextChanged)
    Q_PROPERTY(bool isSearching READ isSearching NOTIFY isSearchingChanged)
    Q_PROPERTY(bool isLoadingMore READ isLoadingMore NOTIFY isLoadingMoreChanged)
    Q_PROPERTY(bool isRefreshing READ isRefreshing NOTIFY isRefreshingChanged)
    Q_PROPERTY(RefreshController* refreshController READ refreshController CONSTANT)

public:
    static constexpr qint64 searchDebounceMs = 500;
    static constexpr qint64 distributionStartMs = 1577811600000;
    static constexpr int pageSize = 20;

    explicit InviteCommissionController(QObject* parent = nullptr);
    ~InviteCommissionController() override;

    void onInit() override;
    void onClose() override;

    std::optional<InviteRebateOverview> rebateOverview;
    std::optional<InvitationEarnings> invitationEarnings;
    std::optional<TotalInvitedUser> totalInvitedUser;
    std::optional<TotalInviteVipLevel> totalInviteVipLevel;
    std::optional<InviteRebateBasicInfo> rebateBasicInfo;
    std::optional<InviteProfileInfo> inviteProfileInfo;
    std::optional<MyTeamPieChartData> veVozPieChartData;
    QList<InvitedUser> invitedUsers;
    QList<InvitedUser> allInvitedUsers;
    QList<InvitedUser> searchResults;

    QCoro::Task<> loadAllData();
    QCoro::Task<> loadProfileInfo();
    QCoro::Task<> loadOverview();
    QCoro::Task<> loadNewInvitationData();
    QCoro::Task<> loadTotalInviteVipLevel();
    QCoro::Task<> loadRebateBasicInfo();
    QCoro::Task<> loadVeVozPieChartData();
    QCoro::Task<> loadMoreInvitedUsersTask();
    QCoro::Task<> onInvitedReferralTabChangedTask(int index);
    QCoro::Task<> _performSearch(QString text);
    /// The search field's text changed (typing, paste, clearing).
    void _onSearchTextChanged(const QString& fieldText);

    QList<InvitedUser> filteredInvitedUsers() const { return _searchText.isEmpty() ? invitedUsers : searchResults; }
    bool shouldShowInvitedUsersLoadMore() const { return !filteredInvitedUsers().isEmpty(); }
    int invitedReferralTabIndex() const { return _tab; }
    /// The last page that came back of the list on show.
    int currentPage() const { return _searchText.isEmpty() ? _tabPage[_tab] : _searchPage; }
    QString searchText() const { return _searchText; }
    bool isSearching() const { return _isSearching; }
    bool isLoadingMore() const { return _isLoadingMore; }
    bool isRefreshing() const { return _isRefreshing; }
    QString referralType() const { return _tab == 0 ? QStringLiteral("DIRECT") : QStringLiteral("INDIRECT"); }

    InviteCommissionView view() const;
    InviteRingChart commissionChart() const;
    InviteRingChart rebateChart() const;
    QVariantList users() const;

    // Display forms the page shows.
    static QString _formatEarningsDisplay(const QString& text);
    static QString _formatInviteCode(const QString& code);
    static QString shortLink(const QString& link);
    static QString _getDisplayName(const InvitedUser& user);
    /// "Lv.0" while the name is missing or empty.
    static QString levelName(const std::optional<QString>& name);
    static QString aiRate(const std::optional<TotalInviteVipLevel>& level);
    static QString contractRate(const std::optional<InviteRebateBasicInfo>& info);

    QString inviteCode() const;
    RefreshController* refreshController() const { return _refresh; }

    Q_INVOKABLE void refresh();
    Q_INVOKABLE void loadMoreInvitedUsers();
    Q_INVOKABLE void onInvitedReferralTabChanged(int index);
    Q_INVOKABLE void setSearchFieldText(const QString& text) { _onSearchTextChanged(text); }
    Q_INVOKABLE void copyCode();
    Q_INVOKABLE void copyLink();
    Q_INVOKABLE void inviteNow();
    Q_INVOKABLE void openLevelRules();
    Q_INVOKABLE void openAiTeam();
    Q_INVOKABLE void openRebateDetail();

Q_SIGNALS:
    void dataChanged();
    void viewChanged();
    void commissionChartChanged();
    void rebateChartChanged();
    void usersChanged();
    void shouldShowInvitedUsersLoadMoreChanged();
    void invitedReferralTabIndexChanged();
    void currentPageChanged();
    void searchTextChanged();
    void busyChanged();
    void isSearchingChanged();
    void isLoadingMoreChanged();
    void isRefreshingChanged();
    void refreshFinished();

private:
    void setBusy(bool& flag, bool value);
    static QList<InvitedUser> newOnly(const QList<InvitedUser>& have, const QList<InvitedUser>& received);

    int _tab = 0;
    int _tabPage[2] = {1, 1};
    int _searchPage = 1;
    ReloadGuard _tabAnswers;    // superseded by every refresh and tab switch
    ReloadGuard _searchAnswers; // superseded by every new search text and tab switch
    QString _searchText;
    bool _isSearching = false;
    bool _isLoadingMore = false;
    bool _isRefreshing = false;
    bool _closed = false;
    int _refreshes = 0;
    Timer _searchDebounceTimer;
    RefreshController* _refresh;

    /// Announces each shown value that moved on its own signal, then busyChanged().
    void publishBusy();
    /// The values as QML last saw them (none before the first announcement).
    struct AnnouncedBusy
    {
        std::optional<bool> isSearching;
        std::optional<bool> isLoadingMore;
        std::optional<bool> isRefreshing;
    } _announcedBusy;

    /// Announces each shown value that moved on its own signal, then dataChanged().
    void publishData();
    /// The values as QML last saw them (none before the first announcement).
    struct AnnouncedData
    {
        std::optional<InviteCommissionView> view;
        std::optional<InviteRingChart> commissionChart;
        std::optional<InviteRingChart> rebateChart;
    } _announcedData;

    /// Announces each shown value that moved on its own signal, then usersChanged().
    void publishUsers();
    /// The values as QML last saw them (none before the first announcement).
    struct AnnouncedUsers
    {
        std::optional<bool> shouldShowInvitedUsersLoadMore;
        std::optional<int> invitedReferralTabIndex;
        std::optional<int> currentPage;
        std::optional<QString> searchText;
    } _announcedUsers;
};
