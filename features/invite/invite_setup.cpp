// QML types of the invite screens, registered by hand so their folders stay off App's include path.
#include "features/invite/controller/invite_code_list_controller.h"
#include "features/invite/controller/invite_commission_controller.h"
#include "features/invite/controller/invite_poster_sheets.h"
#include "features/invite/controller/invite_rebate_detail_controller.h"
#include "features/invite/controller/select_filter_dialogs.h"
#include "features/invite/controller/invite_code_sheets.h"
#include "features/invite/controller/invite_page_controller.h"
#include "features/invite/controller/reward_detail_page_controller.h"

#include <QCoreApplication>
#include <QtQml/qqml.h>

namespace {
// Runs while the QCoreApplication constructor executes, so the names exist before any QML engine
// made after it loads a document that imports App 1.0.
void registerInviteQmlTypes()
{
    // Qt calls a startup function again for each further QCoreApplication built in the same
    // process, as a test program may do; the flag makes those later calls return without
    // registering anything twice.
    static bool done = false;
    if (done)
        return;
    done = true;
    qmlRegisterType<InvitePosterActions>("App", 1, 0, "InvitePosterActions");
    qmlRegisterType<AddInviteCodeSheetState>("App", 1, 0, "AddInviteCodeSheetState");
    qmlRegisterType<EditRemarkSheetState>("App", 1, 0, "EditRemarkSheetState");
    qmlRegisterType<SelectDateDialogState>("App", 1, 0, "SelectDateDialogState");
    // QML may still name these types, for a property's type or an enum, but declaring one as an
    // element fails with this text as the error.
    const QString byLocator = QStringLiteral("found through the page's controller binding");
    qmlRegisterUncreatableType<InvitePageController>("App", 1, 0, "InvitePageController", byLocator);
    qmlRegisterUncreatableType<InviteCodeListController>("App", 1, 0, "InviteCodeListController", byLocator);
    qmlRegisterUncreatableType<RewardDetailPageController>("App", 1, 0, "RewardDetailPageController", byLocator);
    qmlRegisterUncreatableType<InviteCommissionController>("App", 1, 0, "InviteCommissionController", byLocator);
    qmlRegisterUncreatableType<InviteRebateDetailController>("App", 1, 0, "InviteRebateDetailController", byLocator);
}
} // namespace

Q_COREAPP_STARTUP_FUNCTION(registerInviteQmlTypes)
