#pragma once
// The notification page ("/preference/notification"): the device's notification permission as
// the platform reports it, the notification language and the three switches the back end keeps.
#include "common/base/base_controller.h"
#include "common/network/submit_guard.h"
#include "features/message/models/notice_config_dto.h"

class PreferenceNotificationController : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(QString notificationLanguageName READ notificationLanguageName NOTIFY changed)
    Q_PROPERTY(QString notificationLanguageCode READ notificationLanguageCode NOTIFY changed)
    Q_PROPERTY(bool marketingEmails READ marketingEmails NOTIFY changed)
    Q_PROPERTY(bool devicePermission READ devicePermission NOTIFY changed)
    Q_PROPERTY(bool systemMessage READ systemMessage NOTIFY changed)
    Q_PROPERTY(bool operationalUpdates READ operationalUpdates NOTIFY changed)

public:
    explicit PreferenceNotificationController(QObject* parent = nullptr) : BaseController(parent) {}

    void onInit() override;

    QString notificationLanguageName() const { return _notificationLanguageName; }
    QString notificationLanguageCode() const { return _notificationLanguageCode; }
    bool marketingEmails() const { return _marketingEmails; }
    bool devicePermission() const { return _devicePermission; }
    bool systemMessage() const { return _systemMessage; }
    bool operationalUpdates() const { return _operationalUpdates; }

    QCoro::Task<> refreshLanguage();
    QCoro::Task<> getNotificationConfig();
    QCoro::Task<> checkPermissionStatus();
    QCoro::Task<bool> setNotificationConfig(NoticeConfigDTO dto);
    /// One switch's change: shown once the back end took it; one change at a time.
    QCoro::Task<> change(QString channel, QString type, bool value);
    /// The live permission; the stored flag only records that the app has asked.
    void changeDevicePermission(bool granted);

    Q_INVOKABLE void changeSystemMessage(bool value);
    Q_INVOKABLE void changeOperationalUpdates(bool value);
    Q_INVOKABLE void changeMarketingEmails(bool value);
    /// The page came into view.
    Q_INVOKABLE void pageShown();
    Q_INVOKABLE void tapDevicePermission();
    Q_INVOKABLE void tapNotificationLanguage();
    Q_INVOKABLE void showPushTips();

Q_SIGNALS:
    void changed();

private:
    void _initData();
    QCoro::Task<> _openLanguage();
    QCoro::Task<> _askPermission();

    QString _notificationLanguageName;
    QString _notificationLanguageCode;
    bool _marketingEmails = false;
    bool _devicePermission = false;
    bool _systemMessage = false;
    bool _operationalUpdates = false;
    SubmitGuard _change;
};
