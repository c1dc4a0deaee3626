/*
 * Checks how the push id is read when messageId holds a number, text, boolean, null, array or
 * object.
 */
#include "common/service/push_notification_tap.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

// A push extension's members as the tap reads them: ids come as texts or numbers.
TEST(PushNotificationTap, AScalarMemberReadsAsItsText)
{
    const struct
    {
        // Raw JSON put into the extension as it stands. 9007199254740993 is 2^53 + 1, which a
        // double cannot hold, so its digits survive only if the number never passes through one.
        const char* value;
        std::optional<QString> id;
    } cases[] = {{"9007199254740993", QStringLiteral("9007199254740993")}, {"1.5", QStringLiteral("1.5")},
                 {"\"c2c_7\"", QStringLiteral("c2c_7")}, {"true", QStringLiteral("true")}, {"null", std::nullopt},
                 {"[1]", std::nullopt}, {"{}", std::nullopt}};
    for (const auto& c : cases)
        EXPECT_EQ(PushNotificationTap::extractPushId(QStringLiteral("{\"messageId\": %1}").arg(QLatin1String(c.value))), c.id)
            << c.value;
    EXPECT_EQ(PushNotificationTap::extractPushId(QStringLiteral("{\"other\": 1}")), std::nullopt) << "no id key";
}

} // namespace
