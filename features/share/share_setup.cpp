// QML types of the share kit, registered by hand so its folders stay off App's include path.
#include "features/share/controller/invite_share_actions.h"
#include "features/share/controller/share_invite_controller.h"

#include <QCoreApplication>
#include <QtQml/qqml.h>

namespace {
void registerShareQmlTypes()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    qmlRegisterType<PosterBoundary>("App", 1, 0, "PosterBoundary");
    qmlRegisterType<InviteShareActions>("App", 1, 0, "InviteShareActions");
    qmlRegisterType<SimpleShareDialog>("App", 1, 0, "SimpleShareDialogState");
    qmlRegisterUncreatableType<ShareInviteController>("App", 1, 0, "ShareInviteController",
                                                      QStringLiteral("found through the page's controller binding"));
}
} // namespace

Q_COREAPP_STARTUP_FUNCTION(registerShareQmlTypes)
