#pragma once
// The reward list ("/home/inviteRewardDetailPage"): every invite reward, filtered by status, code
// and type, paged by a cursor (the last loaded reward's id), with the totals, the unclaimed count
// and single claims through the hub. A refresh or a filter change starts a new generation, so a
// page asked for before it is dropped when it arrives.
#include "common/base/base_controller.h"
#include "common/network/submit_guard.h"
#include "common/utils/reload_guard.h"
#include "common/widgets/pulltorefresh/refresh_controller.h"
#include "features/invite/controller/invite_commission_texts.h"
#include "features/invite/models/invite_models.h"

#include <QCoro/QCoroTask>
#include <QVariantList>
#include <QVariantMap>

class RewardDetailPageController : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(QVariantList rewards READ rewards NOTIFY rewardsChanged)
    Q_PROPERTY(int rewardCount READ rewardCount NOTIFY rewardsChanged)
    Q_PROPERTY(InviteCommissionTexts commission READ commission NOTIFY commissionChanged)
    Q_PROPERTY(int notReceivedCount READ notReceivedCount NOTIFY notReceivedChanged)
    Q_PROPERTY(double scrollOpacity READ scrollOpacity NOTIFY scrollOpacityChanged)
    Q_PROPERTY(RefreshController* refreshController READ refreshController CONSTANT)
    Q_PROPERTY(QVariantList filters READ filters NOTIFY filtersChanged)
    /// A claim is on its way (or, after an unknown outcome, the list is being asked again).
    Q_PROPERTY(bool claiming READ claiming NOTIFY claimingChanged)

public:
    explicit RewardDetailPageController(QObject* parent = nullptr);

    static RewardDetailPageController* find();
    void onInit() override;
    void onClose() override;

    InviteFilterModel statusFilter;
    InviteFilterModel codeFilter;
    InviteFilterModel typeFilter;
    InviteFilterItem allFilterItem{-1, {}, true};
    qint64 fromId = -1;

    const QList<InviteRewardItem>& rewardList() const { return _rewardList; }
    QVariantList rewards() const;
    int rewardCount() const { return int(_rewardList.size()); }
    InviteCommissionTexts commission() const;
    int notReceivedCount() const { return int(_notReceivedRewardInfo.allCnt.value_or(0)); }
    double scrollOpacity() const { return _scrollOpacity; }
    /// Reward pages asked for and not answered yet (dropped ones included).
    int loadsInFlight() const { return _inFlight; }
    RefreshController* refreshController() { return _refresh; }
    /// The three filters in their map form (status, code, type).
    QVariantList filters() const;
    bool claiming() const { return _claiming.busy(); }

    void _initFilters();
    QCoro::Task<> _getInviteCodeList();
    QCoro::Task<> getRewardList(bool isRefresh = true);
    QCoro::Task<> getCommissionInfo();
    QCoro::Task<> notReceivedReward();
    /// Takes the filter sheet's answer (null: dismissed, nothing changes).
    void applyFilters(const QVariant& answer);

    Q_INVOKABLE void onRefresh();
    Q_INVOKABLE void onLoad();
    Q_INVOKABLE void toFilter();
    Q_INVOKABLE void claim(int index);
    Q_INVOKABLE void onScrolled(double offset, double scaledPoints120);
    Q_INVOKABLE void openSharePoster();

Q_SIGNALS:
    void rewardsChanged();
    void commissionChanged();
    void notReceivedChanged();
    void scrollOpacityChanged();
    void filtersChanged();
    void claimingChanged();

private:
    RefreshController* _refresh;
    QList<InviteRewardItem> _rewardList;
    InviteCommissionData _commission;
    NotReceivedRewardInfo _notReceivedRewardInfo;
    double _scrollOpacity = 0;
    ReloadGuard _reloadGuard;
    int _inFlight = 0;
    SubmitGuard _claiming{[this] { Q_EMIT claimingChanged(); }};
};

/// The filter sheet of the invite lists: a section of chips per filter; Confirm answers the
/// edited filters, any other close nothing.
class InviteFilterBottomDialog
{
public:
    static QCoro::Task<std::optional<QList<InviteFilterModel>>> show(QList<InviteFilterModel> filters);
};
