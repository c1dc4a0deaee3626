/*
 * Gives each test a freshly reset router and service registry under virtual time, with "/" already
 * open. A test runs as a guest until it calls signIn().
 */
#pragma once
// The app's route table on the app navigator, with a guest or a signed-in user.
#include "common/constant/router_name.h"
#include "common/log/console_capture_test.h"
#include "common/service/url_router_service.h"
#include "common/service/user_service.h"
#include "platform/get/get.h"
#include "platform/router/router.h"
#include "tests/support/virtual_time.h"

#include <QJsonObject>

class RoutingTest : public VirtualTimeTest
{
protected:
    void SetUp() override
    {
        VirtualTimeTest::SetUp();
        Get::reset();
        Router::instance().reset();
        Router::instance().setRoutes(RouterName::routerNames());
        Router::instance().toNamed(QStringLiteral("/"));
        // Has to come after Get::reset(), which empties the registry. The fixture keeps a plain
        // pointer and never deletes it.
        user = Get::put(new UserService(), {}, true);
        URLRouterService::setNavigation({});
        RouterName::resetForTest();
    }
    // The base class goes last, so the router and the registry are reset while virtual time is
    // still in place.
    void TearDown() override
    {
        URLRouterService::setNavigation({});
        RouterName::resetForTest();
        Router::instance().reset();
        Get::reset();
        VirtualTimeTest::TearDown();
    }
    void signIn()
    {
        user->setAuthToken(AuthorizeToken::fromJson(
            {{"accessToken", "access-1"}, {"refreshToken", "refresh-1"}, {"userVO", QJsonObject{{"userId", 7}}}}));
    }
    QStringList stackNames() const { return Router::instance().stackNames(); }
    QString top() const { return Router::instance().currentRoute(); }

    UserService* user = nullptr;
};

#include <ostream>
// GoogleTest finds this by argument lookup and prints readable text in failure messages.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}
