// The flash-news switch: only an explicit "off" from the back end turns the section off.
#include "features/home/apis/flash_news_repository.h"
#include "tests/support/await_task.h"
#include "tests/support/sandbox_app_fixture.h"

#include <QJsonArray>
#include <gtest/gtest.h>

using test_tasks::await;

namespace {

class FlashNewsSwitchTest : public SandboxAppTest {};

} // namespace

// Runs each answer through the sandbox route and compares the parsed switch with the expected
// state, then checks that a failed request also leaves the section on.
TEST_F(FlashNewsSwitchTest, OnUnlessTheBackEndSaysOff)
{
    // False and the texts "false" and "no" count as off, whatever the case of "false". The number
    // 0 and a false wrapped in an object or a list are not an explicit off, so they stay on.
    const struct
    {
        const char* name;
        QJsonValue data;
        bool on;
    } cases[] = {
        {"false", false, false},
        {"text false", "false", false},
        {"text FALSE", "FALSE", false},
        {"text no", "no", false},
        {"true", true, true},
        {"text TRUE", "TRUE", true},
        {"a number", 0, true},
        {"an object", QJsonObject{{"open", false}}, true},
        {"null", QJsonValue(), true},
        {"a list", QJsonArray{false}, true},
    };
    for (const auto& c : cases) {
        // The handler captures its own copy, so it does not depend on the loop variable.
        const QJsonValue data = c.data;
        sandbox().addRoute("GET", "/v1/news/api/insight/biz/switch", [data](const SandboxRequest&) { return SandboxReply::ok(data); });
        EXPECT_EQ(await(FlashNewsRepository::checkNewOpen()), c.on) << c.name;
    }
    sandbox().injectHttpFault("/v1/news/api/insight/biz/switch", SandboxHttpFault::withStatus(500, 1));
    EXPECT_TRUE(await(FlashNewsRepository::checkNewOpen())) << "a failed request";
}
