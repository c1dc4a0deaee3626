#include "common/service/push_notification_tap.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

// A push extension's members as the tap reads them: ids come as texts or numbers.
TEST(PushNotificationTap, AScalarMemberReadsAsItsText)
{
    const QJsonObject o = QJsonDocument::fromJson(R"({"i": 9007199254740993, "f": 1.5, "s": "c2c_7", "t": true,
                                                     "z": null, "a": [1]})").object();
    const struct
    {
        const char* key;
        const char* text;
    } cases[] = {{"i", "9007199254740993"}, {"f", "1.5"}, {"s", "c2c_7"}, {"t", "true"}, {"z", ""}, {"a", ""}, {"missing", ""}};
    for (const auto& c : cases)
        EXPECT_EQ(PushNotificationTap::textOf(o.value(QLatin1String(c.key))), QString::fromUtf8(c.text)) << c.key;
}

} // namespace
