#pragma once
// The about page ("/preference/about"): the installed version, the manual update check with its
// dialog, the legal pages and the log upload.
#include "common/base/base_controller.h"
#include "common/models/app_version_info.h"

#include <QVariantMap>

class PreferenceAboutController : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(QString appVersion READ appVersion NOTIFY appVersionChanged)

public:
    explicit PreferenceAboutController(QObject* parent = nullptr) : BaseController(parent) {}

    void onInit() override;

    QString appVersion() const { return _appVersion; }

    QCoro::Task<std::optional<AppVersionInfo>> checkLatestAppVersion();
    /// The manual check: one at a time, never while its dialog shows.
    Q_INVOKABLE void checkForUpdates();
    QCoro::Task<> runUpdateCheck();
    Q_INVOKABLE void openWebPage(const QString& titleKey, const QString& which);
    Q_INVOKABLE void uploadLogs();
    Q_INVOKABLE void copyPushToken();
    Q_INVOKABLE void openDebug();
    /// The dialog's Update: opens the store page (closing an optional dialog first).
    Q_INVOKABLE void launchAppStore(const QString& url, bool closeFirst);

    /// Shared by every about page.
    static bool checkRunning() { return _checkRunning; }
    static bool dialogShowing() { return _dialogShowing; }
    static void resetForTest() { _checkRunning = _dialogShowing = false; }

Q_SIGNALS:
    void appVersionChanged();

private:
    QString _appVersion;
    static bool _checkRunning;
    static bool _dialogShowing;
};
