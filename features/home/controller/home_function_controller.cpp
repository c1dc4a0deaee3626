/*
 * Feeds the page that lists all shortcuts and opens the one tapped. The list is loaded through the
 * function repository, on sign-in changes when there is a user service and once otherwise, and is
 * published by a change signal. A tap comes back as a position in that list and leads to the login
 * page, the shortcut's own link or a built-in page.
 */
#include "features/home/controller/home_function_controller.h"
#include "features/home/utils/home_marketing_link_navigation.h"
#include "platform/core/build_settings.h"

#include "common/base/error_zone.h"
#include "common/base/page_controller_binding.h"
#include "common/constant/h5_path.h"
#include "common/constant/router_name.h"
#include "common/log/logger.h"
#include "common/service/url_router_service.h"
#include "common/service/user_service.h"
#include "features/home/repository/function_repository.h"
#include "platform/router/router.h"

// The static initializer registers the factory while the program loads, so no code has to call it.
static const bool kHomeFunctionControllerRegistered =
    PageControllerRegistry::add<HomeFunctionController>([] { return new HomeFunctionController; });

HomeFunctionController::HomeFunctionController(QObject* parent) : BaseController(parent) {}

void HomeFunctionController::onInit()
{
    BaseController::onInit();
    // distinct lets only real changes of the sign-in state through, so a repeated value causes no
    // second load.
    if (UserService* user = Get::tryFind<UserService>())
        _login = user->isLoginStream().distinct().listen([this](bool) { AppErrorZone::run(_loadFunctionList()); });
    else
        AppErrorZone::run(_loadFunctionList());
}

void HomeFunctionController::onClose()
{
    // The listener captures this, so it is cancelled before the base class closes.
    _login.cancel();
    BaseController::onClose();
}

QCoro::Task<> HomeFunctionController::_loadFunctionList()
{
    QPointer<HomeFunctionController> self(this);
    std::optional<QList<HomeFunctionItem>> list;
    try {
        list = co_await FunctionRepository::instance().getFunctionList();
        if (!self)
            co_return;
    } catch (const std::exception& e) {
        logger.w(QStringLiteral("service page: shortcuts did not load: ") + QString::fromUtf8(e.what()));
    }
    // After an exception or an empty answer _all stays as it was and no signal is sent.
    if (!list)
        co_return;
    _all = *list;
    Q_EMIT allFunctionListChanged();
}

// "index" is the position in _all, the number that openFunction expects back. Label 1 means hot
// and 2 means new; any other value sets neither flag.
QVariantList HomeFunctionController::allFunctionVariant() const
{
    QVariantList out;
    for (qsizetype i = 0; i < _all.size(); ++i) {
        const HomeFunctionItem& f = _all.at(i);
        out.append(QVariantMap{{"index", int(i)},
                               {"name", f.name()},
                               {"dayIcon", f.dayIcon},
                               {"nightIcon", f.nightIcon},
                               {"isHot", f.label == 1},
                               {"isNew", f.label == 2}});
    }
    return out;
}

void HomeFunctionController::openFunction(int index)
{
    // The index comes from QML and may be older than the current list, so it is checked against
    // the present size.
    if (index < 0 || index >= _all.size())
        return;
    // A copy, so the rest does not depend on _all staying unchanged.
    const HomeFunctionItem item = _all.at(index);
    UserService* user = Get::tryFind<UserService>();
    const bool signedIn = user && user->isLogin();
    QString target;
    if (item.needLogin && !signedIn) {
        // Returns to the home route before pushing the login page, so login sits directly above
        // it. The shortcut is not opened afterwards; the user taps it again.
        AppErrorZone::run([]() -> QCoro::Task<> {
            Router::instance().popUntil([](const RouteInfo& r) { return r.name == QLatin1String("/"); });
            co_await Router::instance().toNamed(kLoginRoute);
        }());
        return;
    }
    // Only an entry with isDefaulted equal to 1 uses its own link. Others are matched against two
    // markers, and an unmatched one passes an empty target to open. The isEmpty test keeps an
    // empty link from matching an empty help-center domain.
    if (item.isDefaulted == 1)
        target = item.linkUrl();
    else if (item.link == QLatin1String("/service.html"))
        target = H5Path::servicePath();
    else if (!item.link.isEmpty() && item.link == BuildSettings::helpCenterProviderDomain())
        target = H5Path::helpCenterPath();
    AppErrorZone::run(HomeMarketingLinkNavigation::open(target));
}
