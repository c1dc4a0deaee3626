#pragma once
// The activity centre: the user's tasks with each task's reward coupon, reward totals, the invite
// window with the new-user amount and the user's new-user state; claims, task jumps and the links
// to the new-user activity and the coupon page. A failed load keeps what is shown.
#include "common/network/submit_guard.h"
#include "common/base/base_controller.h"
#include "features/activity/models/activity_models.h"

#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class ActivityCenterController : public BaseController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the activity centre page")
    Q_PROPERTY(int currentTab READ currentTab NOTIFY currentTabChanged)
    Q_PROPERTY(QString totalRewardsText READ totalRewardsText NOTIFY activityAssetChanged)
    Q_PROPERTY(QString usedRewardsText READ usedRewardsText NOTIFY activityAssetChanged)
    Q_PROPERTY(bool newUserCardShown READ newUserCardShown NOTIFY newUserInfoChanged)
    Q_PROPERTY(QString newUserAmountText READ newUserAmountText NOTIFY activityInviteTimeChanged)
    /// One map per task: taskId, title, description, showsProgress, progress, progressText,
    /// showsCoupon, hasCoupon, couponValue, couponName, couponDays, couponGrey, couponStamp,
    /// buttonText, buttonDark, buttonClaims (the button claims the reward).
    Q_PROPERTY(QVariantList taskCards READ taskCards NOTIFY taskCardsChanged)
    /// A claim is on its way (or, after an unknown outcome, the cards are being asked again): the
    /// claim buttons take no tap.
    Q_PROPERTY(bool claiming READ claiming NOTIFY claimingChanged)

public:
    explicit ActivityCenterController(QObject* parent = nullptr);

    void onInit() override;

    /// The four loads side by side; each failure is logged and the others still finish.
    QCoro::Task<> refreshData();
    /// The screen became more than half visible.
    Q_INVOKABLE void pageShown();

    const QList<ActivityTaskItem>& myActivityTasks() const { return _tasks; }
    const QList<std::pair<qint64, ActivityAwaitCouponItem>>& taskCoupons() const { return _taskCoupons; }
    const std::optional<ActivityAssetData>& activityAsset() const { return _asset; }
    const std::optional<ActivityInviteTimeData>& activityInviteTime() const { return _inviteTime; }
    const std::optional<ActivityCheckData>& newUserInfo() const { return _newUserInfo; }
    int currentTab() const { return _currentTab; }
    Q_INVOKABLE void switchTab(int index);

    std::optional<ActivityAwaitCouponItem> getTaskCoupon(qint64 taskId) const;
    bool isCouponExpired(const ActivityAwaitCouponItem& coupon) const;
    void _addTaskCoupon(qint64 taskId, const ActivityAwaitCouponItem& coupon);

    /// The claim of a task's reward (after the connection check).
    QCoro::Task<> claimTask(QString taskId);
    /// Where a task type sends the user.
    void completeTask(qint64 taskType);
    Q_INVOKABLE void completeTaskAll();
    Q_INVOKABLE void viewMyCoupons();
    /// A task card's button, as its label says.
    Q_INVOKABLE void pressTaskButton(int index);
    /// A task card's rules icon: the activity rules page about that task.
    Q_INVOKABLE void openTaskRules(int index);

    QString totalRewardsText() const;
    QString usedRewardsText() const;
    bool newUserCardShown() const { return _newUserInfo && _newUserInfo->inActivity(); }
    QString newUserAmountText() const;
    QVariantList taskCards() const { return _taskCards; }
    bool claiming() const { return _submit.busy(); }

    QCoro::Task<> _checkActivityTime();
    QCoro::Task<> _getMyActivity();
    QCoro::Task<> _checkNewUserInfo();
    QCoro::Task<> _getMyActInfoAsset();
    QCoro::Task<> _loadTaskCoupons(QList<ActivityTaskItem> tasks);
    QCoro::Task<> _checkInfoReceive(qint64 taskId);
    static QCoro::Task<bool> _checkNetworkConnection();

Q_SIGNALS:
    void currentTabChanged();
    void activityAssetChanged();
    void newUserInfoChanged();
    void activityInviteTimeChanged();
    void taskCardsChanged();
    void claimingChanged();

private:
    void rebuildCards();
    /// Tasks with their coupons, the new-user state and the totals again, waited for.
    QCoro::Task<> refreshClaimed();

    QList<ActivityTaskItem> _tasks;
    QList<std::pair<qint64, ActivityAwaitCouponItem>> _taskCoupons;
    std::optional<ActivityAssetData> _asset;
    std::optional<ActivityInviteTimeData> _inviteTime;
    std::optional<ActivityCheckData> _newUserInfo;
    int _currentTab = 0;
    QVariantList _taskCards;
    SubmitGuard _submit{[this] { Q_EMIT claimingChanged(); }};
};
