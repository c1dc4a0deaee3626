/*
 * Supplies the content of two poster sheets: five posters built on the device, and a node name
 * fetched from the repository. The local build takes the place of the profile request, so its
 * coroutine finishes without suspending. The node request runs on its own and touches the
 * controller only if it is still alive when the answer comes.
 */
#include "features/invite/controller/invite_poster_controllers.h"

#include "common/base/error_zone.h"
#include "common/log/logger.h"
#include "features/invite/apis/invite_repository.h"
#include "features/invite/controller/invite_guarded_load.h"
#include "l10n/lt_runtime.h"

#include <QPointer>

QList<inviteBannerEntity> ShareContractInviteController::contractPosters()
{
    QList<inviteBannerEntity> out;
    for (int i = 0; i < 5; ++i) {
        inviteBannerEntity b;
        b.globalKey = newPosterKey();
        b.imgPath = QStringLiteral("assets/image/light/contract_invite_back%1.png").arg(i);
        b.title = LtRuntime::textByKey(QStringLiteral("contract_share_invite_title_%1").arg(i));
        b.desc = LtRuntime::textByKey(QStringLiteral("contract_share_invite_content_%1").arg(i));
        out.append(b);
    }
    return out;
}

void ShareContractInviteController::buildContractPosters()
{
    _banners = contractPosters();
    _dotIndex = 0;
    // first() needs a non-empty list, which the fixed loop of five guarantees.
    _posterKey = _banners.first().globalKey;
    Q_EMIT changed();
}

QCoro::Task<> ShareContractInviteController::_getInviteProfileCodeShare()
{
    buildContractPosters();
    co_return;
}

void ShareNodeController::startSecondLoad()
{
    AppErrorZone::run(getNodeInfo());
}

QCoro::Task<> ShareNodeController::getNodeInfo()
{
    QPointer<ShareNodeController> self(this);
    const std::optional<NodeInfoModeEntity> node = co_await invite_load::guarded("node figures", InviteRepository::getNodeInfo());
    // An empty result keeps the earlier name, while an answer without a name clears it.
    if (!self || !node)
        co_return;
    _nodeName = node->nodeName.value_or(QString());
    Q_EMIT changed();
}
