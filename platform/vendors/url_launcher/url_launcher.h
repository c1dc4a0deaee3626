#pragma once
// Opening addresses outside the app: web pages in the browser, app links in their apps.
#include "platform/vendors/recording/recording_vendor.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QString>
#include <QUrl>

enum class LaunchMode { platformDefault, inAppWebView, externalApplication, externalNonBrowserApplication };

class UrlLauncher
{
public:
    virtual ~UrlLauncher() = default;

    /// Whether something on this device can open the address.
    virtual QCoro::Task<bool> canLaunch(QUrl url) = 0;
    /// True when the address was handed to an application.
    virtual QCoro::Task<bool> launch(QUrl url, LaunchMode mode = LaunchMode::platformDefault) = 0;

    static UrlLauncher& instance();
    static UrlLauncher* setInstance(UrlLauncher* launcher);
};

/// Whether an address that came from the server may be launched: a well-formed HTTPS address with
/// a host. Server data never opens files, scripts or other schemes on the device.
bool isLaunchableServerAddress(const QUrl& url);

/// Opens nothing: answers from its settings (every valid address with a scheme by default).
class RecordingUrlLauncher : public UrlLauncher, public RecordingVendor
{
public:
    RecordingUrlLauncher() : RecordingVendor(QStringLiteral("url_launcher")) {}

    QCoro::Task<bool> canLaunch(QUrl url) override;
    QCoro::Task<bool> launch(QUrl url, LaunchMode mode = LaunchMode::platformDefault) override;

    /// Test hook: whether addresses of `scheme` can be opened.
    void setSchemeLaunchable(const QString& scheme, bool launchable) { _schemes.insert(scheme.toLower(), launchable); }
    /// The addresses launched so far.
    QList<QUrl> launched() const;

protected:
    static QString modeName(LaunchMode mode);

private:
    bool answer(const QUrl& url) const;

    QHash<QString, bool> _schemes;
};

/// The desktop's handlers: QDesktopServices for opening; web and mail addresses always, other
/// schemes when the desktop has a handler registered for them. Files never: a local file handed
/// to the desktop may be a program.
class DesktopUrlLauncher : public RecordingUrlLauncher
{
public:
    QCoro::Task<bool> canLaunch(QUrl url) override;
    QCoro::Task<bool> launch(QUrl url, LaunchMode mode = LaunchMode::platformDefault) override;

private:
    QCoro::Task<bool> hasHandler(QUrl url);
};
