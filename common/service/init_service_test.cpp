/*
 * Checks the settings service against a sandbox back end: the defaults, the saving of changes and
 * the captcha identifier's way in and back. The shared start helper registers the service and
 * returns once its captcha request has been seen, which can be before the answer is processed.
 * Tests that need the answer therefore wait for its effect. The last test concerns the locale
 * stream alone and uses no InitService.
 */
#include "common/service/init_service.h"

#include "common/network/network_fixture_test.h"
#include "common/theme/app_theme_data.h"
#include "common/utils/preference_util.h"
#include "l10n/locale_controller.h"
#include "platform/core/build_settings.h"
#include "platform/preferences/preferences.h"

#include <gtest/gtest.h>

namespace {

class InitServiceTest : public NetworkTest
{
protected:
    InitService* start()
    {
        auto* service = Get::put(new InitService());
        // Seeing the request also shows that registration alone triggers onInit, as nothing here
        // calls it.
        EXPECT_TRUE(waitFor([&] { return !sandbox().requests(InitService::captchaApplyPath).isEmpty(); }));
        return service;
    }
};

} // namespace

TEST_F(InitServiceTest, AFreshInstallStartsWithTheDefaults)
{
    // Set before start(), because the service sends its request as soon as it is registered.
    sandbox().injectHttpFault(InitService::captchaApplyPath, SandboxHttpFault::withStatus(404));
    InitService* service = start();
    EXPECT_EQ(service->klineColorType(), KlineColorType::greenUpRedDown);
    EXPECT_EQ(service->spotOrderLayoutType(), OrderLayoutType::right);
    EXPECT_EQ(service->futureOrderLayoutType(), OrderLayoutType::right);
    EXPECT_EQ(service->captchaKey(), BuildSettings::captchaId());
    EXPECT_EQ(sandbox().requests(InitService::captchaApplyPath).first().query.queryItemValue("type"), QStringLiteral("2"));
    EXPECT_EQ(service->positivePath(), QStringLiteral("assets/images/trade/bg_trade_blue.svg"));

    service->setSpotOrderLayoutType(OrderLayoutType::left);
    // Read from the preferences and not from the service, to show that the choice was saved under
    // its key.
    EXPECT_EQ(Preferences::instance()->getString(InitService::spotOrderLayoutKey, QString()), QStringLiteral("left"));
    await(service->setKlineColorType(KlineColorType::redUpGreenDown));
    EXPECT_EQ(service->positivePath(), QStringLiteral("assets/images/trade/bg_trade_red.svg"));
    EXPECT_EQ(PreferenceUtil::getKlineColorType(), KlineColorType::redUpGreenDown);
}

TEST_F(InitServiceTest, TheCaptchaKeyFollowsTheBackEnd)
{
    InitService* service = start();
    // Waits for the sandbox's identifier first; otherwise the built-in one checked at the end
    // could simply be the starting value.
    ASSERT_TRUE(waitFor([&] { return service->captchaKey() == QStringLiteral("5c1f0e7a9d3b48e2a6f4c8b01d7e9a35"); }));
    // An answer without "sdkKey" puts the built-in identifier back.
    sandbox().addRoute("GET", InitService::captchaApplyPath,
                       [](const SandboxRequest&) { return SandboxReply::ok(QJsonObject{{"enabled", false}}); });
    // Called directly and awaited, so the new answer has been applied when the next line compares.
    await(service->applyCaptcha());
    EXPECT_EQ(service->captchaKey(), BuildSettings::captchaId());
}

TEST_F(InitServiceTest, LocaleChangesReachOnlyTheListenersPresent)
{
    // If the stream replayed its latest value, "ja_JP" would turn up in heard and fail the
    // comparison below.
    LocaleController::updateAppLocale(AppLocale::fromName(QStringLiteral("ja_JP"))); // nobody listens yet
    QStringList heard;
    Subscription sub = LocaleController::localeStream().listen([&](const AppLocale& l) { heard << l.toString(); });
    LocaleController::updateAppLocale(AppLocale::fromName(QStringLiteral("vi_VN")));
    // Lets pending events run, so that a queued delivery would have arrived before the check.
    ScopedVirtualClock::pumpEvents();
    EXPECT_EQ(heard, QStringList{"vi_VN"});
}
