/*
 * Parses small sign-up answers into tokens and compares the reported id text for each, mostly to
 * see that odd values give an empty one.
 */
#include "features/account/controller/registered_user_id.h"

#include <QJsonDocument>
#include <gtest/gtest.h>

namespace {

TEST(RegisteredUserId, OnlyAWholeNumberIsReported)
{
    // 9007199254740993 is 2^53 + 1, which a double cannot hold; a detour through double would end
    // in 992.
    const struct { const char* token; const char* id; } cases[] = {
        {R"({"userVO": {"userId": 10000000903}})", "10000000903"},
        {R"({"userVO": {"userId": 9007199254740993}})", "9007199254740993"},
        {R"({"userVO": {"userId": "42"}})", "42"},
        {R"({"userVO": {"userId": "U-42"}})", ""},
        {R"({"userVO": {"userId": 12.5}})", ""},
        {R"({"userVO": {"userId": 0.4}})", ""},
        {R"({"userVO": {"userId": 1e300}})", ""},
        {R"({"userVO": {"userId": true}})", ""},
        {R"({"userVO": {"userId": null}})", ""},
        {R"({"userVO": {}})", ""},
        {R"({"accessToken": "t"})", ""},
    };
    for (const auto& c : cases) {
        const AuthorizeToken token = AuthorizeToken::fromJson(QJsonDocument::fromJson(c.token).object());
        EXPECT_EQ(register_report::registeredUserId(token), QString::fromLatin1(c.id)) << c.token;
    }
}

} // namespace
