/*
 * Permission requests are simulated from memory: current() looks up the status, and request()
 * replaces a denied one with the prepared answer and counts the prompt. Tracking consent follows
 * the same pattern with its own status, answer and counter. Calls record their result under the
 * names produced by the functions at the top, so changing one of those strings changes the
 * recorded entries.
 */
#include "platform/vendors/permissions/device_permissions.h"

#include <QJsonObject>

QString permissionName(Permission p)
{
    // There is no default branch, so compilers can warn when a new enumerator is not handled. A
    // value outside the enum falls through to the empty string.
    switch (p) {
    case Permission::camera: return QStringLiteral("camera");
    case Permission::photos: return QStringLiteral("photos");
    case Permission::notification: return QStringLiteral("notification");
    case Permission::contacts: return QStringLiteral("contacts");
    case Permission::microphone: return QStringLiteral("microphone");
    }
    return {};
}

QString permissionStatusName(PermissionStatus s)
{
    switch (s) {
    case PermissionStatus::denied: return QStringLiteral("denied");
    case PermissionStatus::granted: return QStringLiteral("granted");
    case PermissionStatus::limited: return QStringLiteral("limited");
    case PermissionStatus::provisional: return QStringLiteral("provisional");
    case PermissionStatus::restricted: return QStringLiteral("restricted");
    case PermissionStatus::permanentlyDenied: return QStringLiteral("permanentlyDenied");
    }
    return {};
}

QString trackingStatusName(TrackingStatus s)
{
    switch (s) {
    case TrackingStatus::notDetermined: return QStringLiteral("notDetermined");
    case TrackingStatus::restricted: return QStringLiteral("restricted");
    case TrackingStatus::denied: return QStringLiteral("denied");
    case TrackingStatus::authorized: return QStringLiteral("authorized");
    }
    return {};
}

DevicePermissions& DevicePermissions::instance()
{
    return VendorSlot<DevicePermissions, RecordingDevicePermissions>::get();
}

DevicePermissions* DevicePermissions::setInstance(DevicePermissions* permissions)
{
    return VendorSlot<DevicePermissions, RecordingDevicePermissions>::set(permissions);
}

PermissionStatus RecordingDevicePermissions::current(Permission permission) const
{
    // A permission with no entry counts as denied, which is what lets its first request() prompt.
    return _status.value(permission, PermissionStatus::denied);
}

QCoro::Task<PermissionStatus> RecordingDevicePermissions::status(Permission permission)
{
    const PermissionStatus s = current(permission);
    record(QStringLiteral("status"),
           {{QStringLiteral("permission"), permissionName(permission)}, {QStringLiteral("result"), permissionStatusName(s)}});
    co_return s;
}

QCoro::Task<PermissionStatus> RecordingDevicePermissions::request(Permission permission)
{
    PermissionStatus s = current(permission);
    // Only a permission never decided can still be asked; every other status answers at once.
    const bool prompt = s == PermissionStatus::denied;
    if (prompt) {
        // Without a prepared answer the user is taken to agree. The answer is stored, so later
        // status() calls see it. With permanentlyDenied prepared, the first request prompts and
        // the second answers at once, leaving the count at 1. With denied prepared, the status
        // stays askable and each request prompts again.
        s = _answer.value(permission, PermissionStatus::granted);
        _status.insert(permission, s);
        // operator[] starts a missing counter at 0, so the first prompt makes it 1.
        _prompts[permission] += 1;
    }
    // "prompted" tells an answer just given from a status that was already settled, since the
    // result alone can be the same.
    record(QStringLiteral("request"), {{QStringLiteral("permission"), permissionName(permission)},
                                       {QStringLiteral("prompted"), prompt},
                                       {QStringLiteral("result"), permissionStatusName(s)}});
    co_return s;
}

QCoro::Task<bool> RecordingDevicePermissions::openAppSettings()
{
    record(QStringLiteral("openAppSettings"));
    // Opens nothing; the answer is whatever reachable() reports.
    co_return reachable();
}

QCoro::Task<TrackingStatus> RecordingDevicePermissions::trackingStatus()
{
    record(QStringLiteral("trackingStatus"), {{QStringLiteral("result"), trackingStatusName(_tracking)}});
    co_return _tracking;
}

QCoro::Task<TrackingStatus> RecordingDevicePermissions::requestTracking()
{
    // The system shows this prompt once per installation, whatever the answer was.
    const bool prompt = _tracking == TrackingStatus::notDetermined && _trackingPrompts == 0;
    // The counter matters when the prepared answer is notDetermined: the status then looks
    // unasked, and only the count of 1 stops a second prompt.
    if (prompt) {
        _tracking = _trackingAnswer;
        ++_trackingPrompts;
    }
    record(QStringLiteral("requestTracking"),
           {{QStringLiteral("prompted"), prompt}, {QStringLiteral("result"), trackingStatusName(_tracking)}});
    co_return _tracking;
}
