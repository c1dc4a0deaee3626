#include "features/account/apis/adjust_device_register_repository.h"

#include "common/network/network_fixture_test.h"
#include "common/service/attribution_services.h"
#include "platform/vendors/attribution/adjust_sdk.h"
#include "platform/vendors/recording/recording_vendor.h"

#include <gtest/gtest.h>

namespace {

const QString kPath = QStringLiteral("/v1/track/public/adjust/device/register");

class AdjustDeviceRegisterTest : public NetworkTest
{
protected:
    RecordingAdjustSdk adjust;
    ScopedVendor<AdjustSdk> _adjust{adjust};
};

} // namespace

TEST_F(AdjustDeviceRegisterTest, TheDeviceIdComesFromTheAttributionServiceAndGoesInKeyOrder)
{
    // A started SDK is not enough: with no service registered, nothing is reported.
    auto* service = new AdjustService();
    await(service->init());
    ASSERT_TRUE(service->initialized());
    AdjustDeviceRegisterRepository::reportAfterLogin(7);

    // A registered service that never started (no token for this bundle) has no id to give.
    PackageInfoData unknown;
    unknown.packageName = QStringLiteral("com.example.unknown");
    packageInfo.setData(unknown);
    auto* idle = new AdjustService();
    await(idle->init());
    ASSERT_FALSE(idle->initialized());
    Get::put(idle);
    AdjustDeviceRegisterRepository::reportAfterLogin(7);

    Get::remove<AdjustService>({}, true);
    Get::put(service);
    const std::optional<QString> adid = await(service->getAdjustId());
    ASSERT_TRUE(adid.has_value());
    AdjustDeviceRegisterRepository::reportAfterLogin(7);
    ASSERT_TRUE(waitFor([&] { return !sandbox().requests(kPath).isEmpty(); }));
    ASSERT_TRUE(waitFor([&] { return everyRequestAnswered(); }));
    const QList<SandboxRecord> sent = sandbox().requests(kPath);
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent.first().body, QByteArray(R"({"userId":7,"deviceId":")") + adid->toUtf8() + R"(","osType":"ios"})");
}
