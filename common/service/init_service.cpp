#include "common/service/init_service.h"

#include "features/account/apis/authorize_repository.h"
#include "platform/core/build_settings.h"

#include <memory>

namespace account_init {

namespace {
std::unique_ptr<InitService> g_init;
}

InitService::InitService() : _captchaKey(defaultCaptchaKey()) {}

InitService& InitService::instance()
{
    if (!g_init)
        g_init.reset(new InitService());
    return *g_init;
}

void InitService::resetForTest()
{
    g_init.reset();
}

QString InitService::defaultCaptchaKey()
{
    return BuildSettings::captchaId();
}

QCoro::Task<> InitService::applyCaptcha()
{
    const std::optional<ApplyCaptchaResp> resp = co_await AuthorizeRepository::applyCaptcha();
    const QString key = resp && resp->sdkKey && !resp->sdkKey->isEmpty() ? *resp->sdkKey : defaultCaptchaKey();
    // The service may have been replaced while this waited (tests); the instance is looked up anew.
    InitService::instance().setCaptchaKey(key);
}

} // namespace account_init
