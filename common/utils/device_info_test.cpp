// The device id, identifiers, version texts, network type, public IP and the small helpers.
#include "common/network/network_fixture_test.h"
#include "common/utils/common_util.h"
#include "common/utils/device_utils.h"
#include "common/utils/network_monitor.h"
#include "common/utils/uuid_utils.h"

#include <QRegularExpression>

namespace {

using DeviceInfoTest = NetworkTest;

TEST_F(DeviceInfoTest, TheDeviceIdIsDerivedOnceAndThenKept)
{
    auto& store = KeyValueStorage::instance();
    store.putString(DeviceUtils::deviceIdKey, QString(), true); // an empty stored id counts as none
    EXPECT_EQ(await(DeviceUtils::getDeviceId()), QStringLiteral("6F1B2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D"));
    EXPECT_EQ(store.getString(DeviceUtils::deviceIdKey), QStringLiteral("6F1B2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D"));

    // The stored id wins over a vendor identifier that changed since.
    DeviceUtils::resetForTest();
    DeviceInfoData data = deviceInfo.data();
    data.identifierForVendor = QStringLiteral("NEW-VENDOR");
    deviceInfo.setData(data);
    EXPECT_EQ(await(DeviceUtils::getDeviceId()), QStringLiteral("6F1B2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D"));

    // No stored id and no vendor identifier: a fresh unique id, stored.
    DeviceUtils::resetForTest();
    store.remove(DeviceUtils::deviceIdKey);
    data.identifierForVendor.reset();
    deviceInfo.setData(data);
    const QString id = await(DeviceUtils::getDeviceId());
    EXPECT_TRUE(QRegularExpression("^[0-9a-f]{8}-[0-9a-f]{4}-5[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$").match(id).hasMatch()) << id.toStdString();
    EXPECT_EQ(store.getString(DeviceUtils::deviceIdKey, {}, true), id);
    EXPECT_EQ(await(DeviceUtils::getDeviceId()), id);

    const nlohmann::ordered_json facts = await(DeviceUtils::getDeviceData());
    std::vector<std::string> keys;
    for (const auto& item : facts.items())
        keys.push_back(item.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"name", "systemName", "systemVersion", "model", "localizedModel",
                                              "identifierForVendor", "isPhysicalDevice", "utsname.sysname:",
                                              "utsname.nodename:", "utsname.release:", "utsname.version:",
                                              "utsname.machine:"}));
}

TEST(UuidUtilsTest, GivesFreshAndNameBasedIdentifiers)
{
    const QRegularExpression form("^[0-9a-f]{8}-[0-9a-f]{4}-([0-9a-f])[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$");
    const QString a = UuidUtils::getUuid();
    const QString b = UuidUtils::getUuid();
    EXPECT_NE(a, b);
    EXPECT_EQ(form.match(a).captured(1), QStringLiteral("5"));
    EXPECT_EQ(form.match(UuidUtils::getUuidV1()).captured(1), QStringLiteral("1"));
    EXPECT_EQ(form.match(UuidUtils::getUuidV4()).captured(1), QStringLiteral("4"));
    EXPECT_NE(UuidUtils::getUuidV1(), UuidUtils::getUuidV1());
    EXPECT_EQ(UuidUtils::getUuidV5(QStringLiteral("hello")), QStringLiteral("074171de-bc84-5ea4-b636-1135477620e1"));
}

TEST_F(DeviceInfoTest, VersionTextsNetworkTypeAndPublicIp)
{
    EXPECT_EQ(await(CommonUtil::getAppVersion()), QStringLiteral("v1.0.0(1)"));
    EXPECT_EQ(await(CommonUtil::getUserAgent()), QStringLiteral("Morventa 1.0.0(1);Test Phone"));

    EXPECT_FALSE(NetworkMonitor::networkType());
    await(NetworkMonitor::init());
    EXPECT_EQ(NetworkMonitor::networkType(), QStringLiteral("wifi"));
    connectivity.setKinds({ConnectivityKind::mobile, ConnectivityKind::vpn});
    EXPECT_EQ(NetworkMonitor::networkType(), QStringLiteral("mobile"));
    connectivity.setKinds({ConnectivityKind::ethernet});
    EXPECT_EQ(NetworkMonitor::networkType(), QStringLiteral("none"));

    EXPECT_EQ(await(CommonUtil::getExternalIp()), QStringLiteral("127.0.0.1"));
    const SandboxRecord asked = sandbox().requests(QStringLiteral("/")).first();
    EXPECT_EQ(asked.query.queryItemValue(QStringLiteral("format")), QStringLiteral("json"));
    sandbox().injectHttpFault(QStringLiteral("/"), SandboxHttpFault::withStatus(500));
    EXPECT_EQ(await(CommonUtil::getExternalIp()), QString());
}

TEST(CommonUtilTest, CumulativeYieldByDay)
{
    const qint64 day = 24 * 3600 * 1000;
    const qint64 d1 = 1'700'000'000'000;
    const auto bar = [](std::optional<qint64> t, std::optional<QString> c) { return FuturesKline{t, c}; };
    const auto yields = CommonUtil::buildCumulativeYieldMapByClose(QList<FuturesKline>{
        bar(d1 + 2 * day, "121"),
        bar(d1 + day, "110"),
        bar(d1 - day, "0"),      // a zero close is skipped; the next bar becomes the base
        bar(d1, "100"),
        bar(std::nullopt, "50"), // no time
        bar(d1 + day + 1000, "x"), // not a number
        bar(d1 + 2 * day + 1000, "132"), // the same day again: the later bar wins
    });
    ASSERT_EQ(yields.size(), 3);
    EXPECT_EQ(yields[0].first, QStringLiteral("2023-11-14"));
    EXPECT_DOUBLE_EQ(yields[0].second, 0.0);
    EXPECT_NEAR(yields[1].second, 0.1, 1e-12);
    EXPECT_NEAR(yields[2].second, 0.32, 1e-12);
    EXPECT_TRUE(CommonUtil::buildCumulativeYieldMapByClose(std::nullopt).isEmpty());
}

TEST(CommonUtilTest, OnlyHttpUrlsWithAHostAreImageUrls)
{
    const struct
    {
        std::optional<QString> text;
        bool valid;
    } cases[] = {
        {std::nullopt, false},
        {QStringLiteral("   "), false},
        {QStringLiteral("null"), false},
        {QStringLiteral("/img/a.png"), false},
        {QStringLiteral("ftp://host/a.png"), false},
        {QStringLiteral("https://"), false},
        {QStringLiteral("https://cdn.example/a.png"), true},
        {QStringLiteral(" http://cdn.example/a.png "), true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isValidNetworkImageUrl(c.text), c.valid) << c.text.value_or("<absent>").toStdString();
}

} // namespace
