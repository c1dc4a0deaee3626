#pragma once
// The invite hub ("/home/invitePage" and its older layout "/home/invitePageOld"): the profile, the
// commission and node summaries, records per code, the latest rewards, the unclaimed summary, the
// older layout's three tabs, "Claim Now" and single claims. A claim counts only when the server
// accepts it; then the summaries and the unclaimed count reload. One of unknown outcome reloads the
// rewards too, before another claim is taken.
#include "common/network/submit_guard.h"
#include "common/network/submit_outcome.h"
#include "features/invite/controller/invite_commission_texts.h"
#include "features/invite/models/invite_models.h"
#include "features/share/controller/base_invite_controller.h"

#include <QCoro/QCoroTask>
#include <QVariantList>
#include <QVariantMap>
#include <optional>

class InvitePageController : public BaseInviteController
{
    Q_OBJECT
    /// A claim is on its way (or, after an unknown outcome, the rewards are being asked again).
    Q_PROPERTY(bool claiming READ claiming NOTIFY claimingChanged)
    Q_PROPERTY(int tabIndex READ tabIndex NOTIFY tabIndexChanged)
    Q_PROPERTY(double scrollOpacity READ scrollOpacity WRITE setScrollOpacity NOTIFY scrollOpacityChanged)
    /// The offset the list animates to once drawn (700 when the route asked for a tab, else -1).
    Q_PROPERTY(double scrollTarget READ scrollTarget CONSTANT)
    Q_PROPERTY(QString inviteCode READ inviteCode NOTIFY profileChanged)
    Q_PROPERTY(QString inviteLink READ inviteLink NOTIFY profileChanged)
    Q_PROPERTY(QString selfRateText READ selfRateText NOTIFY profileChanged)
    Q_PROPERTY(QString inviteeRateText READ inviteeRateText NOTIFY profileChanged)
    Q_PROPERTY(QString directInvitedCount READ directInvitedCount NOTIFY nodeInfoChanged)
    Q_PROPERTY(InviteCommissionTexts commission READ commission NOTIFY commissionChanged)
    Q_PROPERTY(QVariantList records READ records NOTIFY recordsChanged)
    Q_PROPERTY(QVariantList rewards READ rewards NOTIFY rewardsChanged)
    Q_PROPERTY(int notReceivedCount READ notReceivedCount NOTIFY notReceivedChanged)

public:
    static constexpr double kScrollTarget = 700;
    explicit InvitePageController(QObject* parent = nullptr);

    static InvitePageController* find();

    void onInit() override;
    void onClose() override;

    int tabIndex() const { return _tabIndex; }
    double scrollOpacity() const { return _scrollOpacity; }
    void setScrollOpacity(double v);
    /// Header fade for a scroll offset: offset / 120 points, within 0..1.
    Q_INVOKABLE void onScrolled(double offset, double scaledPoints120);
    double scrollTarget() const { return _scrollTarget; }

    const InviteProfileInfo& profileInfo() const { return _profileInfo; }
    const InviteCommissionData& commissionData() const { return _commissionData; }
    const NotReceivedRewardInfo& notReceivedRewardInfo() const { return _notReceivedRewardInfo; }
    const NodeInfoModeEntity& nodeInfo() const { return _nodeInfo; }
    const QList<InviteRecordItem>& recordList() const { return _recordList; }
    const QList<InviteRewardItem>& rewardList() const { return _rewardList; }

    QString inviteCode() const { return _profileInfo.inviteCode.value_or(QString()); }
    QString inviteLink() const { return getInviteLink(inviteCode()); }
    QString selfRateText() const { return QString::number(_profileInfo.getSelfRate()) + QLatin1Char('%'); }
    QString inviteeRateText() const { return QString::number(_profileInfo.getInviteeRate()) + QLatin1Char('%'); }
    QString directInvitedCount() const { return _nodeInfo.figure(QStringLiteral("directInvitedCount")); }
    InviteCommissionTexts commission() const { return commissionView(_commissionData); }
    QVariantList records() const;
    QVariantList rewards() const;
    int notReceivedCount() const { return int(_notReceivedRewardInfo.allCnt.value_or(0)); }

    /// The tab a route's "tab" parameter names: 0 for a missing, odd or out-of-range value.
    static int tabFromParameter(const QString& value);
    /// How the totals cards show the summary (absent amounts "0").
    static InviteCommissionTexts commissionView(const InviteCommissionData& data);
    /// How a reward card shows one reward.
    static QVariantMap rewardView(const InviteRewardItem& reward);
    static QVariantMap recordView(const InviteRecordItem& record);

    Q_INVOKABLE void refresh();
    Q_INVOKABLE void changeTab(int index);
    /// Opens the reward list when the kind's total is above zero, else the no-reward dialog.
    Q_INVOKABLE void goToReceiveReward(bool isDeposit);
    Q_INVOKABLE void toInviteSetting();
    Q_INVOKABLE void _goToRewardList(bool withCount = false);
    Q_INVOKABLE void toRules(bool isDeposit);
    /// Claims the reward tab's row (a claimed one sends nothing).
    Q_INVOKABLE void claim(int index);
    bool claiming() const { return _claiming.busy(); }
    Q_INVOKABLE void copy(const QString& text, const QString& toastKey);
    /// Loads the unclaimed summary (the older layout does when it opens).
    Q_INVOKABLE void loadNotReceived();
    Q_INVOKABLE void openSharePoster();
    /// The AI invite poster sheet.
    Q_INVOKABLE void openAiSharePoster();

    /// What the claim came to; booked: the summaries reload; unknown: the rewards and summaries are
    /// asked again before another claim is taken. A claim while one is on its way sends nothing and
    /// gives nothing.
    QCoro::Task<std::optional<SubmitOutcome>> receiveReward(qint64 id);

    QCoro::Task<> _getInviteProfileInfo();
    QCoro::Task<> _getCommissionInfo();
    QCoro::Task<> getNodeInfo();
    QCoro::Task<> _getInviteRecord();
    QCoro::Task<> _getInviteReward();
    QCoro::Task<> _notReceivedReward();
    QCoro::Task<> _showNoRewardDialog(bool isDeposit);

Q_SIGNALS:
    void tabIndexChanged();
    void scrollOpacityChanged();
    void profileChanged();
    void commissionChanged();
    void nodeInfoChanged();
    void recordsChanged();
    void rewardsChanged();
    void notReceivedChanged();
    void claimingChanged();

private:
    int _tabIndex = 0;
    double _scrollOpacity = 0;
    double _scrollTarget = -1;
    InviteProfileInfo _profileInfo;
    InviteCommissionData _commissionData;
    NodeInfoModeEntity _nodeInfo;
    QList<InviteRecordItem> _recordList;
    QList<InviteRewardItem> _rewardList;
    NotReceivedRewardInfo _notReceivedRewardInfo;
    SubmitGuard _claiming{[this] { Q_EMIT claimingChanged(); }};
};
