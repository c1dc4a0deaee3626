#pragma once
// The invite hub's own poster sheets over the share kit's controller: ShareContractInviteController
// the five futures posters (built on the device, holding the share flag), ShareNodeController the
// node programme poster.
#include "features/share/controller/share_invite_controller.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>

class ShareContractInviteController : public ShareInviteController
{
    Q_OBJECT
public:
    using ShareInviteController::ShareInviteController;

    /// Builds the five local posters; asks nothing.
    QCoro::Task<> _getInviteProfileCodeShare() override;
    /// The five posters of the futures invite, in the language in force now.
    void buildContractPosters();
    static QList<inviteBannerEntity> contractPosters();
};

class ShareNodeController : public ShareInviteController
{
    Q_OBJECT
    Q_PROPERTY(QString nodeName READ nodeName NOTIFY changed)
public:
    using ShareInviteController::ShareInviteController;
    QString nodeName() const { return _nodeName; }
    QCoro::Task<> getNodeInfo();

protected:
    bool holdsShareFlag() const override { return false; }
    void startSecondLoad() override;

private:
    QString _nodeName;
};
