// QML types of the team screens, registered by hand so their folders stay off App's include path.
#include "features/ai/widgets/set_nink_name_dialog.h"
#include "features/my_team/controller/my_team_controller.h"
#include "features/my_team/controller/my_team_notify_controller.h"
#include "features/my_team/controller/my_team_team_records_controllers.h"
#include "features/my_team/controller/my_team_user_level_controller.h"
#include "features/my_team/controller/my_team_user_detail_controller.h"
#include "common/utils/my_utils.h"
#include "features/my_team/widget/bar_chart.h"
#include "features/my_team/widget/inverted_equilateral_triangle_painter.h"
#include "features/my_team/widget/line_chart_with_interaction.h"
#include "features/my_team/widget/my_team_member.h"
#include "features/my_team/widget/my_team_revenue.h"

#include <QCoreApplication>
#include <QtQml/qqml.h>

namespace {
// Registers the C++ types of the team screens in the QML module App 1.0, once per process, as soon
// as the application object is constructed and so before a page can load. States and controllers
// are uncreatable: QML may name them as property types but has to be given the instance. The chart
// and triangle items and the date range state can be created in QML, and the utilities are a
// singleton.
void registerMyTeamQmlTypes()
{
    // Startup functions run again for each application object constructed in the process; the flag
    // turns later runs into no-ops.
    static bool done = false;
    if (done)
        return;
    done = true;
    // The engine calls this on first use and owns what it returns, so it has to be a new object
    // and not a shared one.
    qmlRegisterSingletonType<MyTeamUtils>("App", 1, 0, "MyTeamUtils", [](QQmlEngine*, QJSEngine*) -> QObject* { return new MyTeamUtils; });
    // QML reports this text as the error when a page tries to create one of these types.
    const QString byLocator = QStringLiteral("found through the page's controller binding");
    qmlRegisterUncreatableType<MyTeamMainPageState>("App", 1, 0, "MyTeamMainPageState", byLocator);
    qmlRegisterUncreatableType<MyTeamUserDetailController>("App", 1, 0, "MyTeamUserDetailController", byLocator);
    qmlRegisterUncreatableType<MyTeamController>("App", 1, 0, "MyTeamController", byLocator);
    qmlRegisterUncreatableType<MyTeamMemberState>("App", 1, 0, "MyTeamMemberState", byLocator);
    qmlRegisterUncreatableType<SetNinkNameDialogController>("App", 1, 0, "SetNinkNameDialogController", byLocator);
    qmlRegisterUncreatableType<MyTeamUserLevelState>("App", 1, 0, "MyTeamUserLevelState", byLocator);
    qmlRegisterUncreatableType<MyTeamIncomeAnalysisState>("App", 1, 0, "MyTeamIncomeAnalysisState", byLocator);
    qmlRegisterUncreatableType<MyTeamRewardDetailState>("App", 1, 0, "MyTeamRewardDetailState", byLocator);
    qmlRegisterUncreatableType<MyTeamReleaseRecordState>("App", 1, 0, "MyTeamReleaseRecordState", byLocator);
    qmlRegisterType<TeamDateRangeState>("App", 1, 0, "TeamDateRangeState");
    qmlRegisterUncreatableType<MyTeamNotifyController>("App", 1, 0, "MyTeamNotifyController", byLocator);
    qmlRegisterUncreatableType<MyTeamRevenueState>("App", 1, 0, "MyTeamRevenueState", byLocator);
    qmlRegisterType<BarChartWidget>("App", 1, 0, "BarChartWidget");
    qmlRegisterType<LineChartWithInteraction>("App", 1, 0, "LineChartWithInteraction");
    qmlRegisterType<InvertedEquilateralTrianglePainter>("App", 1, 0, "InvertedEquilateralTrianglePainter");
}
} // namespace

// The function is local to this file, so this static hook is its only caller; if the linker drops
// the object file, the types are unknown to QML.
Q_COREAPP_STARTUP_FUNCTION(registerMyTeamQmlTypes)
