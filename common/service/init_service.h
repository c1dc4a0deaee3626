#pragma once
// The start-up settings the sign-in screens need: the captcha id the back end hands out. Until it
// has answered, the build's default id stands in, and callers treat that as "not applied for yet".
#include <QCoro/QCoroTask>
#include <QString>

// Its own namespace: the app services have an InitService of their own (app/init_service.h) with
// the same name; the two meet when the start-up services are merged.
namespace account_init {

class InitService
{
public:
    static InitService& instance();

    QString captchaKey() const { return _captchaKey; }
    void setCaptchaKey(const QString& key) { _captchaKey = key; }
    static QString defaultCaptchaKey();
    bool isDefaultCaptchaKey(const QString& key) const { return key.isEmpty() || key == defaultCaptchaKey(); }

    /// Asks the back end for the captcha id and keeps its "sdkKey", or the default id when none came.
    QCoro::Task<> applyCaptcha();

    static void resetForTest();

private:
    InitService();
    QString _captchaKey;
};

} // namespace account_init

using account_init::InitService;
