/*
 * Loads the saved display settings, keeps them in memory for the screens and announces changes
 * through one signal. onInit takes the colour scheme and the spot layout straight from the
 * preferences, while the futures layout and the captcha identifier arrive later from coroutines.
 * Until then the getters return the built-in defaults, so a screen has to listen to changed and
 * read again. The setters update memory and emit first, then save.
 */
#include "common/service/init_service.h"

#include "common/base/error_zone.h"
#include "common/log/logger.h"
#include "common/network/api_client.h"
#include "common/theme/app_theme_data.h"
#include "common/utils/preference_util.h"
#include "platform/core/build_settings.h"
#include "platform/core/property_update.h"
#include "platform/preferences/preferences.h"

namespace {
std::unique_ptr<InitService> g_standIn;
}

InitService::InitService(QObject* parent) : QObject(parent), _captchaKey(BuildSettings::captchaId()) {}

InitService& InitService::instance()
{
    if (InitService* registered = Get::tryFind<InitService>())
        return *registered;
    if (!g_standIn)
        g_standIn = std::make_unique<InitService>();
    return *g_standIn;
}

void InitService::resetForTest()
{
    g_standIn.reset();
}

QString InitService::defaultCaptchaKey()
{
    return BuildSettings::captchaId();
}

void InitService::setCaptchaKey(const QString& key)
{
    updateProperty(this, _captchaKey, key, &InitService::changed);
}

InitService::~InitService()
{
    *_alive = false;
}

void InitService::onInit()
{
    const KlineColorType scheme = PreferenceUtil::getKlineColorType();
    // Not awaited: a QCoro task starts at once and this one never suspends, so the scheme is
    // stored before the next line.
    setKlineColorType(scheme);
    AppThemeData::changeKlineTypeColor(scheme == KlineColorType::greenUpRedDown);

    AppErrorZone::run(this, [this]() -> OwnedTask {
        _futureLayout = co_await PreferenceUtil::getFutureOrderLayoutType();
        Q_EMIT changed();
    });
    Preferences* prefs = Preferences::instance();
    // Missing preferences and a missing entry both fall back to "right".
    const QString spot = prefs ? prefs->getString(spotOrderLayoutKey).value_or(QStringLiteral("right")) : QStringLiteral("right");
    _spotLayout = OrderLayoutTypeEx::fromString(spot);
    Q_EMIT changed();

    AppErrorZone::run(applyCaptcha());
}

QCoro::Task<> InitService::applyCaptcha()
{
    // The service may be destroyed while the request is under way, so the weak pointer lives in
    // the coroutine and is tested before any member is used.
    std::weak_ptr<bool> alive = _alive;
    const ApiClient::GetOptions o = ApiClient::GetOptions::withoutLoading({{QStringLiteral("type"), 2}});
    const ApiClient::Data data = co_await ApiClient::instance().get(captchaApplyPath, o);
    // Without data the current identifier stays; only an answer that lacks a usable "sdkKey" puts
    // the built-in one back.
    if (alive.expired() || !data)
        co_return;
    const QJsonValue key = data->value(QStringLiteral("sdkKey"));
    setCaptchaKey(key.isString() && !key.toString().isEmpty() ? key.toString() : defaultCaptchaKey());
}

QCoro::Task<> InitService::setKlineColorType(KlineColorType type)
{
    _klineColorType = type;
    Q_EMIT changed();
    PreferenceUtil::setKlineColorType(type);
    co_return;
}

void InitService::setSpotOrderLayoutType(OrderLayoutType layout)
{
    _spotLayout = layout;
    Q_EMIT changed();
    // Without preferences the choice still holds in memory, but is not saved. The stored name must
    // be one that OrderLayoutTypeEx::fromString can read back in onInit.
    if (Preferences* prefs = Preferences::instance())
        prefs->setString(spotOrderLayoutKey, orderLayoutTypeName(layout));
}

void InitService::setFutureOrderLayoutType(OrderLayoutType layout)
{
    _futureLayout = layout;
    Q_EMIT changed();
    PreferenceUtil::setFutureOrderLayoutType(layout);
}

QString InitService::positivePath() const
{
    // Only redUpGreenDown picks red here; any other value, an empty optional included, gives blue.
    // negativePath mirrors this, so the two must change together.
    return _klineColorType == KlineColorType::redUpGreenDown ? QStringLiteral("assets/images/trade/bg_trade_red.svg")
                                                             : QStringLiteral("assets/images/trade/bg_trade_blue.svg");
}

QString InitService::negativePath() const
{
    return _klineColorType == KlineColorType::redUpGreenDown ? QStringLiteral("assets/images/trade/bg_trade_blue.svg")
                                                             : QStringLiteral("assets/images/trade/bg_trade_red.svg");
}
