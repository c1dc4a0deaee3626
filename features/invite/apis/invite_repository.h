#pragma once
// The invite back end: invite codes, rewards and claims, the per-code records, the
// commission, referral and rebate figures, and the node figures. Stateless; every call goes through
// the shared client, which reports a failure itself (the call then yields nothing, or false).
// A record of the wrong shape raises JsonTypeError to the caller.
#include "common/network/submit_outcome.h"
#include "common/widgets/pulltorefresh/page_number_paging.h"
#include "features/invite/models/invite_models.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <QVariant>
#include <optional>

class InviteRepository
{
public:
    InviteRepository() = delete;

    /// The user's invite profile and the back end's share contents; the share kit's repository holds
    /// the calls (the share sheets sit below this hub), these forward to it.
    static QCoro::Task<std::optional<InviteProfileInfo>> getInviteProfileInfo();
    static QCoro::Task<std::optional<ShareContentEntity>> getInviteProfileCodeShare();
    static QCoro::Task<std::optional<InviteCodeModel>> getInviteCodeList(pulltorefresh::PagingParams params);
    /// The four yes/no calls answer true only when the server accepted the request.
    static QCoro::Task<bool> addInviteCode(bool isDefault, QString remark, double selfCommissionRate);
    static QCoro::Task<bool> setRemark(qint64 id, std::optional<QString> remark);
    static QCoro::Task<bool> setAsDefault(qint64 id);
    static QCoro::Task<std::optional<InviteRewardModel>> getInviteRewardList(pulltorefresh::PagingParams params);
    /// Booked, refused, or unknown (it may have been claimed); the client has said any failure.
    static QCoro::Task<SubmitOutcome> receiveReward(qint64 id);
    static QCoro::Task<std::optional<NotReceivedRewardInfo>> notReceivedReward();
    static QCoro::Task<std::optional<InviteRecordModel>> getInviteRecordList();
    static QCoro::Task<std::optional<InviteCommissionData>> getCommissionData();
    static QCoro::Task<std::optional<NodeInfoModeEntity>> getNodeInfo();

    // Referral commission and contract rebate figures.
    static QCoro::Task<std::optional<QList<InvitedUser>>> getInvitedUsersList(int pageNum, int pageSize, QString referralType,
                                                                              QString uid = {});
    static QCoro::Task<std::optional<TotalInviteVipLevel>> getTotalInviteVipLevel();
    static QCoro::Task<std::optional<TotalInvitedUser>> getTotalInvitedUser();
    static QCoro::Task<std::optional<InvitationEarnings>> getTotalInvitationEarnings();
    static QCoro::Task<std::optional<InviteRebateBasicInfo>> getInviteRebateBasicInfo();
    static QCoro::Task<std::optional<InviteRebateOverview>> getInviteRebateOverview(QVariant startTime, QVariant endTime = {});
    static QCoro::Task<std::optional<InviteRebateRecordList>> getInviteRebateRecord(QVariant inviteLevel, QVariant startTime,
                                                                                    QVariant endTime, int pageIndex, int pageSize);
    static QCoro::Task<std::optional<InviteUserRecordList>> getInviteUserRecord(QVariant inviteLevel, QVariant startTime,
                                                                                QVariant endTime, int pageIndex, int pageSize);
    static QCoro::Task<std::optional<InviteRebateVipLevelList>> getInviteRebateVipLevel();

    /// "/v1/invite/invite-code/remark/12" and so on.
    static QString codePath(const QString& pathTemplate, qint64 id);
    static inline const QString remarkPath = QStringLiteral("/v1/invite/invite-code/remark/%1$s");
    static inline const QString defaultPath = QStringLiteral("/v1/invite/invite-code/default/%1$s");
};
