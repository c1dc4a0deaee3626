#include "common/service/attribution_services.h"

#include "common/utils/storage/temp_storage_test.h"
#include "l10n/locale_controller.h"
#include "platform/core/build_settings.h"
#include "platform/preferences/preferences.h"
#include "platform/vendors/attribution/adjust_sdk.h"
#include "platform/vendors/attribution/appsflyer_sdk.h"
#include "platform/vendors/attribution/facebook_app_events_sdk.h"
#include "platform/vendors/fingerprint/device_fingerprint_sdk.h"
#include "platform/vendors/package_info/package_info.h"
#include "tests/support/await_task.h"

#include <QDateTime>
#include <QJsonDocument>
#include <gtest/gtest.h>

namespace {

class RefusingFacebook : public RecordingFacebookAppEventsSdk
{
public:
    bool refuse = true;
    bool logEvent(const QString& name, const QVariantMap& parameters = {}) override
    {
        RecordingFacebookAppEventsSdk::logEvent(name, parameters);
        return !refuse;
    }
};

class AttributionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        _storage.open();
        Get::reset();
        Preferences::resetForTest();
        setBundle(BuildSettings::primaryBundleId());
    }
    void TearDown() override
    {
        Get::reset();
        Preferences::resetForTest();
    }
    void setBundle(const QString& id)
    {
        PackageInfoData data;
        data.packageName = id;
        packageInfo.setData(data);
    }
    template<class T>
    T* registered(T* service)
    {
        test_tasks::await(service->init());
        return Get::put(service);
    }

    TempStorage _storage;
    RecordingPackageInfo packageInfo;
    RecordingAdjustSdk adjust;
    RecordingAppsFlyerSdk appsflyer;
    RefusingFacebook facebook;
    RecordingDeviceFingerprintSdk fingerprint;
    ScopedVendor<PackageInfo> _p{packageInfo};
    ScopedVendor<AdjustSdk> _a{adjust};
    ScopedVendor<AppsFlyerSdk> _f{appsflyer};
    ScopedVendor<FacebookAppEventsSdk> _fb{facebook};
    ScopedVendor<DeviceFingerprintSdk> _fp{fingerprint};
};

} // namespace

TEST_F(AttributionTest, RegistrationIsMirroredToAppEventsWithFlatParameters)
{
    auto* fb = registered(new FacebookAppEventsService());
    EXPECT_EQ(facebook.callsOf("logEvent").first().args.value("name").toString(), QStringLiteral("fb_mobile_activate_app"));
    auto* af = registered(new AppsflyerService(BuildSettings::appsflyerDevKey()));
    ASSERT_TRUE(af->initialized());
    EXPECT_EQ(test_tasks::await(af->getAppsFlyerId()),
              QStringLiteral("id") + BuildSettings::appsflyerAppId(BuildSettings::primaryBundleId()) + "#1700000000000-1234567");

    const QVariantMap extra{{"username_type", "email"},
                            {"registration_method", "google"},
                            {"tags", QVariantList{"a", 1}},
                            {"missing", QVariant()},
                            {"at", QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5), Qt::UTC)}};
    EXPECT_TRUE(test_tasks::await(af->trackUserRegistered(extra, "email", "42")));
    const QJsonObject sent = appsflyer.callsOf("logEvent").last().args;
    EXPECT_TRUE(QJsonDocument(sent).toJson(QJsonDocument::Compact).contains(R"("registration_method":"google")"));

    const QVariantMap mirrored = AppsflyerService::_facebookParametersFromEventValues(extra);
    EXPECT_EQ(mirrored.value("tags").toString(), QStringLiteral(R"(["a",1])"));
    EXPECT_EQ(mirrored.value("missing").toString(), QString());
    EXPECT_EQ(mirrored.value("at").toString(), QStringLiteral("2026-01-02T03:04:05.000Z"));
    EXPECT_EQ(mirrored.value("username_type").toString(), QStringLiteral("email"));
    EXPECT_TRUE(mirrored.value("__appsflyer_mirror_json__").toString().contains(R"("tags":["a",1])"));
    EXPECT_EQ(facebook.callsOf("logEvent").last().args.value("name").toString(), AppsflyerService::registrationEvent);
    EXPECT_TRUE(fb->initialized());

    // Without the app-events service nothing is mirrored, and the event still counts.
    Get::remove<FacebookAppEventsService>({}, true);
    const qsizetype before = facebook.callsOf("logEvent").size();
    EXPECT_TRUE(test_tasks::await(af->trackUserRegistered({}, "mobile", "43")));
    EXPECT_EQ(facebook.callsOf("logEvent").size(), before);
}

TEST_F(AttributionTest, FirstLaunchEventsAreSentOncePerInstallation)
{
    auto* fb = registered(new FacebookAppEventsService());
    auto* ad = registered(new AdjustService());
    ASSERT_TRUE(ad->initialized());
    EXPECT_EQ(adjust.config().environment, QStringLiteral("production"));

    // Not taken: the mark stays unset and the next visit tries again.
    fb->logFirstLaunchStartOnHomeOnce();
    EXPECT_FALSE(Preferences::instance()->getBool(FacebookAppEventsService::firstLaunchMark, false));
    facebook.refuse = false;
    fb->logFirstLaunchStartOnHomeOnce();
    fb->logFirstLaunchStartOnHomeOnce();
    int starts = 0;
    for (const auto& c : facebook.callsOf("logEvent"))
        starts += c.args.value("name").toString() == QStringLiteral("start");
    EXPECT_EQ(starts, 2);

    test_tasks::await(ad->logFirstLaunchStartOnHomeOnce());
    test_tasks::await(ad->logFirstLaunchStartOnHomeOnce());
    EXPECT_EQ(adjust.callsOf("trackEvent").size(), 1);
    EXPECT_TRUE(Preferences::instance()->getBool(AdjustService::firstLaunchMark, false));
    EXPECT_TRUE(test_tasks::await(ad->getAdjustId()).has_value());

    // A bundle without an attribution token leaves that service idle.
    setBundle(QStringLiteral("com.example.unknown"));
    auto* idle = registered(new AdjustService());
    EXPECT_FALSE(idle->initialized());
    EXPECT_FALSE(test_tasks::await(idle->getAdjustId()).has_value());
    Preferences::instance()->remove(AdjustService::firstLaunchMark);
    test_tasks::await(idle->logFirstLaunchStartOnHomeOnce());
    EXPECT_EQ(adjust.callsOf("trackEvent").size(), 1);
}

TEST_F(AttributionTest, FingerprintLanguageFollowsTheAppLocale)
{
    struct Case
    {
        const char* locale;
        const char* language;
    };
    const Case cases[] = {{"zh_CN", "zh-Hans"}, {"zh_TW", "zh-Hant"}, {"pt_BR", "ptbr"}, {"vi_VN", "vi"},
                          {"ko_KR", "ko"},      {"es_ES", "es"},      {"br", "en"},       {"tw", "en"},
                          {"kk", "kk"},         {"en", "en"}};
    for (const Case& c : cases) {
        Get::put(new LocaleController(AppLocale::fromName(c.locale)));
        EXPECT_EQ(TrustDeviceService::_getCurrentLanguage(), QString::fromLatin1(c.language)) << c.locale;
    }
    auto* service = new TrustDeviceService();
    Get::put(service, {}, true);
    test_tasks::await(service->init());
    EXPECT_TRUE(fingerprint.started());
    EXPECT_EQ(fingerprint.language(), QStringLiteral("en"));
    const QJsonObject options = fingerprint.callsOf("initWithOptions").last().args;
    EXPECT_EQ(options.value("country").toString(), QStringLiteral("sg"));
}
