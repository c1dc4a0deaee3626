#pragma once
// The three device permissions the app asks for, and the prompt that leads a user who refused one
// to the app's page in the system settings.
//
//   AppPermission::camera.check(this, Permission::camera, [this] { openScanner(); });
#include "platform/vendors/permissions/device_permissions.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <functional>

enum class AppPermissionStatus { granted, denied };

/// Granted, limited and provisional count as granted; everything else as denied.
AppPermissionStatus appPermissionStatusOf(PermissionStatus status);

struct PermissionPromptCallbacks
{
    /// After the user chose to open the system settings.
    std::function<void()> onAfterSetting;
    /// After the user chose not to.
    std::function<void()> onCancel;
};

class AppPermission
{
public:
    enum class Value { camera, photos, notification };

    static const AppPermission camera;
    static const AppPermission photos;
    static const AppPermission notification;

    constexpr explicit AppPermission(Value value) : _value(value) {}

    Value value() const { return _value; }
    /// The system permission it checks.
    Permission permission() const;
    /// The key of the prompt's message.
    QString messageKey() const;

    QCoro::Task<AppPermissionStatus> status() const;

    /// Runs onGranted when the permission is granted, or becomes granted when permissionToRequest
    /// is asked for; otherwise shows the settings prompt. Completes once the prompt is shown,
    /// without waiting for the user.
    QCoro::Task<> check(const QObject* context, Permission permissionToRequest, std::function<void()> onGranted,
                        PermissionPromptCallbacks callbacks = {}) const;

    /// As check, but completes only when the prompt (if any) has closed, however it closed.
    /// Gives whether onGranted ran.
    QCoro::Task<bool> checkAndWait(const QObject* context, Permission permissionToRequest, std::function<void()> onGranted,
                                   PermissionPromptCallbacks callbacks = {}) const;

    /// Shows the settings prompt; the task completes when it closes.
    QCoro::Task<> permissionSettingPrompt(const QObject* context, PermissionPromptCallbacks callbacks = {}) const;

    bool operator==(const AppPermission& o) const { return _value == o._value; }

private:
    Value _value;
};

inline constexpr AppPermission AppPermission::camera{AppPermission::Value::camera};
inline constexpr AppPermission AppPermission::photos{AppPermission::Value::photos};
inline constexpr AppPermission AppPermission::notification{AppPermission::Value::notification};

/// Pops the top route when the navigator can (it is not the first route); does nothing otherwise.
void popHybrid(const QObject* context);

/// Asks for the notification permission once per installation (on the first visit of the
/// message page).
class NotificationPermissionManager
{
public:
    static NotificationPermissionManager& instance();

    QCoro::Task<bool> checkNotificationPermission();
    /// True until the permission has been asked for once.
    QCoro::Task<bool> isFirstLaunch();
    /// Asks (with the settings prompt after a refusal), then marks it as asked whatever the outcome.
    /// True when it was granted without the prompt.
    QCoro::Task<bool> requestNotificationPermission(const QObject* context);
    void markPermissionRequested();

private:
    NotificationPermissionManager() = default;
};

/// The tracking-consent request, shown at most once.
class IdfaUtils
{
public:
    static constexpr const char* kHasRequestedKey = "has_requested_idfa_permission";

    static QCoro::Task<TrackingStatus> requestPermission();
    static bool hasRequestedPermission();

private:
    static void _markPermissionRequested();
};
