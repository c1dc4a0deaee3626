// QML types of the red packet screens, registered by hand so their folders stay off App's include path.
#include "features/red_package/controller/create_red_package_controller.h"
#include "features/red_package/controller/red_package_controller.h"
#include "features/red_package/controller/red_package_detail_controller.h"
#include "features/red_package/controller/red_package_history_controller.h"
#include "features/red_package/controller/red_package_share.h"
#include "features/red_package/controller/red_packet_security_verification.h"
#include "features/red_package/controller/select_red_package_currency_controller.h"

#include <QCoreApplication>
#include <QtQml/qqml.h>

namespace {
// Uncreatable types can be named in QML, for typed properties or enums, but an attempt to
// instantiate one fails with the given message.
void registerRedPackageQmlTypes()
{
    // Startup functions run again if the process constructs another QCoreApplication, so this flag
    // keeps the registration to one pass.
    static bool done = false;
    if (done)
        return;
    done = true;
    qmlRegisterType<RedPackageShareActions>("App", 1, 0, "RedPackageShareActions");
    // The QML name differs from the C++ class here: QML must write SaveRedPackageImageActions.
    qmlRegisterType<SaveRedPackageImageDialog>("App", 1, 0, "SaveRedPackageImageActions");
    const QString byLocator = QStringLiteral("found through the page's controller binding");
    qmlRegisterUncreatableType<RedPackageController>("App", 1, 0, "RedPackageController", byLocator);
    qmlRegisterUncreatableType<CreateRedPackageController>("App", 1, 0, "CreateRedPackageController", byLocator);
    qmlRegisterUncreatableType<SelectRedPackageCurrencyController>("App", 1, 0, "SelectRedPackageCurrencyController",
                                                                   byLocator);
    qmlRegisterUncreatableType<RedPackageHistoryController>("App", 1, 0, "RedPackageHistoryController", byLocator);
    qmlRegisterUncreatableType<RedPackageDetailController>("App", 1, 0, "RedPackageDetailController", byLocator);
    qmlRegisterUncreatableType<RedPacketSecurityVerificationController>("App", 1, 0,
                                                                        "RedPacketSecurityVerificationController", byLocator);
}
} // namespace

// Runs the registration from the QCoreApplication constructor, or at once if the application
// already exists when this code loads. QML loaded after that point can therefore import these
// types without an explicit call from main.
Q_COREAPP_STARTUP_FUNCTION(registerRedPackageQmlTypes)
