/*
 * Runs a captcha check for sign-in or sign-up: it builds the plugin for the current key, starts
 * it, has the back end validate a passed answer and hands the caller that answer with its
 * certificate. verify() is the entry; the plugin's callbacks then lead through handleResult or
 * handleError to the stored listeners. The plugin, the listeners and the failure count are shared
 * by these steps, so the order of storing, counting and clearing matters. Coroutines and plugin
 * callbacks hold a copy of the _alive flag and test it before they touch the controller again.
 */
#include "features/account/controller/captcha_controller.h"

#include "common/base/error_zone.h"
#include "common/base/page_controller_binding.h"
#include "common/log/logger.h"
#include "common/service/analytics_service.h"
#include "common/service/init_service.h"
#include "common/theme/app_theme_data.h"
#include "common/utils/language_utils.h"
#include "common/widgets/common_snack_bar.h"
#include "features/account/apis/authorize_repository.h"
#include "l10n/lt_text.h"
#include "platform/core/clock.h"
#include "platform/core/property_update.h"
#include "platform/get/get.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>

namespace {

const bool kCaptchaControllerRegistered = PageControllerRegistry::add<CaptchaController>([] { return new CaptchaController(); });

// Log lines carry at most the last six characters of a key: "abcdefghi" gives "defghi".
QString keySuffix(const QString& id)
{
    return id.size() <= 6 ? id : id.right(6);
}

} // namespace

CaptchaController::CaptchaController(QObject* parent) : BaseController(parent) {}

CaptchaController* CaptchaController::shared(const QString& tag)
{
    return Get::findOrPut<CaptchaController>([] { return new CaptchaController(); }, tag);
}

namespace {
// The tag is the screen's address in hex, so a screen at 0x1f40 gets "captcha:1f40".
QString screenTag(const QObject* screen)
{
    return QStringLiteral("captcha:") + QString::number(reinterpret_cast<quintptr>(screen), 16);
}
} // namespace

CaptchaController* CaptchaController::of(const QObject* screen)
{
    return shared(screenTag(screen));
}

// Needs the same pointer that was given to of(). An address can be reused, so an entry left behind
// could be found by a later, unrelated screen.
void CaptchaController::releaseOf(const QObject* screen)
{
    Get::remove<CaptchaController>(screenTag(screen));
}

// Coroutines and plugin callbacks share this flag through their own shared_ptr, so it stays
// readable after the controller is gone and tells them to stop.
CaptchaController::~CaptchaController()
{
    *_alive = false;
}

void CaptchaController::onInit()
{
    BaseController::onInit();
    initPlatformState();
}

void CaptchaController::onClose()
{
    BaseController::onClose();
    close();
}

void CaptchaController::setErrorCount(int n)
{
    updateProperty(this, _errorCount, n, &CaptchaController::errorCountChanged);
}

// The prefix follows the latest verify() call: "fail" becomes "login_geetest_fail" or
// "register_geetest_fail".
QString CaptchaController::eventName(const char* suffix) const
{
    return (_isLogin ? QStringLiteral("login_geetest_") : QStringLiteral("register_geetest_")) + QLatin1String(suffix);
}

QCoro::Task<> CaptchaController::verify(const OnSuccess& onSuccess, const ErrorListener& errorListener, bool isLogin)
{
    // The parameters are references and may dangle once the coroutine suspends, so they are copied
    // before the first co_await.
    _onSuccess = onSuccess;
    _errorListener = errorListener;
    _isLogin = isLogin;
    logger.i(QStringLiteral("CaptchaController [Captcha] verify: isLogin=%1, errorCount=%2, keySuffix=%3")
                 .arg(isLogin ? QStringLiteral("true") : QStringLiteral("false"))
                 .arg(_errorCount)
                 .arg(keySuffix(InitService::instance().captchaKey())));
    // A count below the limit carries over, so failures of successive runs add up. Only a run that
    // starts at the limit begins again from zero; otherwise its first failure would end it at
    // once.
    if (_errorCount >= maxErrors)
        setErrorCount(0);

    const std::shared_ptr<bool> alive = _alive;
    co_await _ensureCaptchaReady();
    if (!*alive)
        co_return;

    if (!_captchaPlugin) {
        logger.i(QStringLiteral("CaptchaController [Captcha] verifyFail: notInit"));
        if (_errorListener)
            _errorListener(QStringLiteral("CaptchaNotInitialized"), _errorCount);
        CommonSnackBar::showError(lt("gt4_init_fail"));
        co_return;
    }
    // Taken after the plugin is ready, so the reported stay does not include the wait for the key.
    _verifyStartTime = Clock::instance().nowMs();
    try {
        _captchaPlugin->verify();
    } catch (const std::exception& e) {
        _reportCaptchaFail(QStringLiteral("VerifyException"));
        if (_errorListener)
            _errorListener(QString::fromUtf8(e.what()), _errorCount);
        CommonSnackBar::showError(lt("ravu_network_unstable"));
        // Drops the plugin that threw; the next verify() finds none and builds a new one.
        close();
    }
}

// Leaves a plugin that matches the current key, asking for a key first while a default one is in
// use. With no key it returns without building, and verify() reports a missing plugin if there was
// none before.
QCoro::Task<> CaptchaController::_ensureCaptchaReady()
{
    InitService& init = InitService::instance();
    // The plugin's own id is tested too, because it may have been built under a default key before
    // the current key changed.
    if (init.isDefaultCaptchaKey(init.captchaKey()) || init.isDefaultCaptchaKey(_pluginCaptchaId)) {
        const std::shared_ptr<bool> alive = _alive;
        co_await InitService::instance().applyCaptcha();
        if (!*alive)
            co_return;
        const QString key = InitService::instance().captchaKey();
        logger.i(QStringLiteral("CaptchaController [Captcha] applyCaptcha: ok=%1, keySuffix=%2")
                     .arg(key.isEmpty() ? QStringLiteral("false") : QStringLiteral("true"), keySuffix(key)));
    }
    // Read again, since the key may have changed during the wait above.
    const QString id = InitService::instance().captchaKey();
    if (id.isEmpty())
        co_return;
    if (_captchaPlugin && _pluginCaptchaId == id)
        co_return;
    logger.i(QStringLiteral("CaptchaController [Captcha] recreatePlugin: from=%1 to=%2")
                 .arg(keySuffix(_pluginCaptchaId), keySuffix(id)));
    // Building is synchronous here, so concurrent callers cannot start two rebuilds.
    if (_captchaPlugin) {
        try {
            _captchaPlugin->close();
        } catch (...) {
            // The old plugin goes anyway; a new one replaces it.
            logger.w(QStringLiteral("CaptchaController [Captcha] recreatePlugin: the old plugin failed to close"));
        }
        _captchaPlugin.reset();
    }
    initPlatformState();
}

// Builds a plugin for the current key and wires its callbacks; does nothing while the key is
// empty. Language and dark style are read at this moment, not on each verify().
void CaptchaController::initPlatformState()
{
    const QString id = InitService::instance().captchaKey();
    if (id.isEmpty())
        return;
    _pluginCaptchaId = id;
    CaptchaConfig config;
    config.captchaId = id;
    config.language = LanguageUtils::getGt4LanguageCode(QLocale().name());
    if (config.language.isEmpty())
        config.language = QStringLiteral("en");
    config.darkStyle = isDarkMode();
    _captchaPlugin = CaptchaPlugin::create(config);
    try {
        _captchaPlugin->onShow = [] { logger.d(QStringLiteral("Captcha did show")); };
        // The callbacks capture a raw this, so each checks the flag before using it.
        const std::shared_ptr<bool> alive = _alive;
        _captchaPlugin->onResult = [this, alive](const QVariantMap& message) {
            if (*alive)
                handleResult(message);
        };
        _captchaPlugin->onError = [this, alive](const QVariantMap& message) {
            if (*alive)
                handleError(message);
        };
        _captchaPlugin->onChannelCall = [this, alive](const QVariantMap& call) {
            if (*alive)
                _configurationChanged(call);
        };
    } catch (const std::exception& e) {
        logger.d(QStringLiteral("Event handler exception ") + QString::fromUtf8(e.what()));
    }
}

// Status "1" only means the plugin accepted the attempt; the back end still has to confirm it. Any
// other status counts as a failure, which the listener hears of only when the limit is reached.
void CaptchaController::handleResult(const QVariantMap& message)
{
    // The answer itself is a one-time token: only its status is logged.
    const QString status = message.value(QStringLiteral("status")).toString();
    logger.d(QStringLiteral("Captcha result: status=") + status);
    if (status == QStringLiteral("1")) {
        QVariantMap result;
        const QVariantMap raw = message.value(QStringLiteral("result")).toMap();
        for (auto it = raw.begin(); it != raw.end(); ++it)
            result.insert(it.key(), it.value().toString());
        AppErrorZone::run(validateCaptchaResult(result));
        return;
    }
    logger.d(QStringLiteral("Captcha 'onResult' state: ") + status);
    _countFailure();
}

void CaptchaController::_countFailure()
{
    setErrorCount(_errorCount + 1);
    if (_errorCount >= maxErrors)
        handleTimesExceeded(_errorCount);
}

// Takes the map by value because the task is not awaited by handleResult and must own its data
// across the request. The map is sent without "pass_token", which is added only once a certificate
// has come back.
QCoro::Task<> CaptchaController::validateCaptchaResult(QVariantMap result)
{
    logger.d(QStringLiteral("Captcha validateCaptchaResult"));
    QVariantMap params;
    params.insert(QStringLiteral("data"),
                  QString::fromUtf8(QJsonDocument(QJsonObject::fromVariantMap(result)).toJson(QJsonDocument::Compact)));
    params.insert(QStringLiteral("type"), QStringLiteral("2"));
    const std::shared_ptr<bool> alive = _alive;
    const std::optional<QString> certificate = co_await AuthorizeRepository::captchaValidate(params);
    if (!*alive)
        co_return;
    if (!certificate || certificate->isEmpty()) {
        // A rejected answer is a failed attempt, never a pass.
        _reportCaptchaFail(QStringLiteral("ValidateRejected"));
        // The count this failure leads to. If it equals maxErrors, _countFailure() has already
        // told the listener "MaxRetryError", so "CaptchaRejected" is not sent as well.
        const int before = _errorCount + 1;
        _countFailure();
        if (before < maxErrors && _errorListener)
            _errorListener(QStringLiteral("CaptchaRejected"), _errorCount);
        co_return;
    }
    result.insert(QStringLiteral("pass_token"), *certificate);
    _reportCaptchaSuccess();
    setErrorCount(0);
    if (_onSuccess) {
        // The callback may lead to close(), which clears _onSuccess; the copy keeps the function
        // alive while it runs.
        const OnSuccess onSuccess = _onSuccess;
        onSuccess(result);
    }
}

// Plugin errors leave the failure count alone, and the listener gets 0 in its place. The text
// passed on is "msg", or the code when that entry is absent.
void CaptchaController::handleError(const QVariantMap& message)
{
    const QString code = message.value(QStringLiteral("code")).toString();
    logger.i(QStringLiteral("CaptchaController [Captcha] onError: code=") + code);
    if (code == QStringLiteral("-20002")) {
        _reportCaptchaFail(code);
        CommonSnackBar::showError(lt("gt4_init_fail"));
    } else {
        CommonSnackBar::showError(lt("ravu_network_unstable"));
        // These two codes are recorded as a close click rather than as a failure, though the user
        // sees the same message.
        if (code == QStringLiteral("-14460") || code == QStringLiteral("-20100"))
            _logCaptchaClick();
        else
            _reportCaptchaFail(code);
    }
    if (_errorListener)
        _errorListener(message.value(QStringLiteral("msg"), code).toString(), 0);
}

// The listener is called before close(), while the plugin still exists. The count stays at the
// limit until the next verify() resets it.
void CaptchaController::handleTimesExceeded(int count)
{
    _reportCaptchaFail(QStringLiteral("MaxRetryError"));
    if (_errorListener)
        _errorListener(QStringLiteral("MaxRetryError"), count);
    close();
}

void CaptchaController::close()
{
    _reportStayDuration();
    logger.i(QStringLiteral("CaptchaController [Captcha] close: errorCount=%1, hasInstance=%2")
                 .arg(_errorCount)
                 .arg(_captchaPlugin ? QStringLiteral("true") : QStringLiteral("false")));
    // A validation still in flight can then no longer deliver a pass. The error listener is kept.
    _onSuccess = nullptr;
    if (_captchaPlugin) {
        try {
            _captchaPlugin->close();
        } catch (...) {
            logger.w(QStringLiteral("CaptchaController [Captcha] close: the plugin failed to close"));
        }
        _captchaPlugin.reset();
    }
}

void CaptchaController::_configurationChanged(const QVariantMap& call)
{
    if (_captchaPlugin)
        _captchaPlugin->configurationChanged(call);
}

// Clearing the start time makes each run report once: after a pass has reported it, a later
// close() finds nothing to send.
void CaptchaController::_reportStayDuration()
{
    if (!_verifyStartTime)
        return;
    const qint64 duration = Clock::instance().nowMs() - *_verifyStartTime;
    _verifyStartTime.reset();
    AnalyticsService::instance().logEvent(eventName("stay_duration"),
                                          {{QStringLiteral("duration_milliseconds"), duration}});
}

void CaptchaController::_reportCaptchaFail(const QString& code)
{
    AnalyticsService::instance().logEvent(eventName("fail"), {{QStringLiteral("error_code"), code}});
}

void CaptchaController::_reportCaptchaSuccess()
{
    AnalyticsService::instance().logEvent(eventName("pass"));
    _reportStayDuration();
}

void CaptchaController::_logCaptchaClick()
{
    try {
        AnalyticsService::instance().logEvent(eventName("close_click"));
    } catch (...) {
        // An analytics event never stands in the way of closing.
        logger.d(QStringLiteral("CaptchaController [Captcha] close click not recorded"));
    }
}
