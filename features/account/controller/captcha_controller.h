#pragma once
// Runs the captcha before a code is sent or a password sign-in is submitted, has the back end check
// the answer and hands the certificate ("pass_token") to the caller. One per screen that needs it.
//
// Only an answer the back end accepted reaches onSuccess; a rejected one counts as a failed
// attempt (errorListener, then "MaxRetryError" at 10).
#include "common/base/base_controller.h"
#include "platform/vendors/captcha/captcha_plugin.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QVariantMap>
#include <functional>
#include <memory>
#include <optional>

class CaptchaController : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(int errorCount READ errorCount NOTIFY errorCountChanged)

public:
    using OnSuccess = std::function<void(const QVariantMap&)>;
    using ErrorListener = std::function<void(const QString&, int)>;
    static constexpr int maxErrors = 10;

    explicit CaptchaController(QObject* parent = nullptr);
    ~CaptchaController() override;
    /// The one registered under tag, which the screens of a road share; made on first use.
    static CaptchaController* shared(const QString& tag = {});
    /// The screen's own, under a tag of its own (made on first use), so failed attempts on one screen
    /// never count on another; releaseOf removes it when the screen closes.
    static CaptchaController* of(const QObject* screen);
    static void releaseOf(const QObject* screen);

    void onInit() override;
    void onClose() override;

    /// Callers inside a coroutine pass named callbacks: GCC 12 destroys closures built inside a
    /// co_await expression twice.
    QCoro::Task<> verify(const OnSuccess& onSuccess, const ErrorListener& errorListener = {}, bool isLogin = false);
    void initPlatformState();
    void handleResult(const QVariantMap& message);
    void handleError(const QVariantMap& message);
    QCoro::Task<> validateCaptchaResult(QVariantMap result);
    void handleTimesExceeded(int count);
    void close();

    int errorCount() const { return _errorCount; }
    bool hasInstance() const { return _captchaPlugin != nullptr; }
    CaptchaPlugin* plugin() const { return _captchaPlugin.get(); }

Q_SIGNALS:
    void errorCountChanged();

private:
    QCoro::Task<> _ensureCaptchaReady();
    void _configurationChanged(const QVariantMap& call);
    void _reportStayDuration();
    void _reportCaptchaFail(const QString& code);
    void _reportCaptchaSuccess();
    void _logCaptchaClick();
    void _countFailure();
    void setErrorCount(int n);
    QString eventName(const char* suffix) const;

    std::unique_ptr<CaptchaPlugin> _captchaPlugin;
    QString _pluginCaptchaId;
    int _errorCount = 0;
    OnSuccess _onSuccess;
    ErrorListener _errorListener;
    std::optional<qint64> _verifyStartTime;
    bool _isLogin = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
