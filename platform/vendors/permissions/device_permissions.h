#pragma once
// System permissions and the tracking-consent request, as the phone reports them. The app maps
// these statuses onto its own granted/denied; nothing here shows app UI.
#include "platform/vendors/recording/recording_vendor.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QString>

enum class Permission { camera, photos, notification, contacts, microphone };

/// `denied` is also the state of a permission never asked for: asking it shows the system prompt.
/// After a refusal phones answer `permanentlyDenied` and stop asking.
enum class PermissionStatus { denied, granted, limited, provisional, restricted, permanentlyDenied };

enum class TrackingStatus { notDetermined, restricted, denied, authorized };

QString permissionName(Permission p);
QString permissionStatusName(PermissionStatus s);
QString trackingStatusName(TrackingStatus s);

class DevicePermissions
{
public:
    virtual ~DevicePermissions() = default;

    virtual QCoro::Task<PermissionStatus> status(Permission permission) = 0;
    /// Shows the system prompt when the permission can still be asked; otherwise answers the status.
    virtual QCoro::Task<PermissionStatus> request(Permission permission) = 0;
    /// Opens the app's page in the system settings; false when that is not possible.
    virtual QCoro::Task<bool> openAppSettings() = 0;

    virtual QCoro::Task<TrackingStatus> trackingStatus() = 0;
    /// Shows the tracking-consent prompt while the status is not determined; the system shows it at
    /// most once per installation, later calls answer the current status.
    virtual QCoro::Task<TrackingStatus> requestTracking() = 0;

    static DevicePermissions& instance();
    static DevicePermissions* setInstance(DevicePermissions* permissions);
};

/// The local implementation: statuses held in memory, every permission grantable.
class RecordingDevicePermissions : public DevicePermissions, public RecordingVendor
{
public:
    RecordingDevicePermissions() : RecordingVendor(QStringLiteral("permissions")) {}

    QCoro::Task<PermissionStatus> status(Permission permission) override;
    QCoro::Task<PermissionStatus> request(Permission permission) override;
    QCoro::Task<bool> openAppSettings() override;
    QCoro::Task<TrackingStatus> trackingStatus() override;
    QCoro::Task<TrackingStatus> requestTracking() override;

    // Test hooks.
    /// The status the system reports now (default: denied, i.e. never asked).
    void setStatus(Permission permission, PermissionStatus status) { _status.insert(permission, status); }
    /// What the user picks when the prompt shows (default: granted).
    void setAnswer(Permission permission, PermissionStatus answer) { _answer.insert(permission, answer); }
    /// What the user picks in the tracking prompt (default: authorized).
    void setTrackingAnswer(TrackingStatus answer) { _trackingAnswer = answer; }

    int promptCount(Permission permission) const { return _prompts.value(permission); }
    int trackingPromptCount() const { return _trackingPrompts; }

private:
    PermissionStatus current(Permission permission) const;

    QHash<Permission, PermissionStatus> _status;
    QHash<Permission, PermissionStatus> _answer;
    QHash<Permission, int> _prompts;
    TrackingStatus _tracking = TrackingStatus::notDetermined;
    TrackingStatus _trackingAnswer = TrackingStatus::authorized;
    int _trackingPrompts = 0;
};
