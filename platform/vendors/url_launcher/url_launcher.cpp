/*
 * Decides whether an address can be opened, opens it on the desktop, and records every canLaunch
 * and launch with its result. The recording launcher answers from its settings and opens nothing.
 * The desktop launcher asks hasHandler first, which may run a helper process without blocking the
 * event loop, and only then passes the address to QDesktopServices.
 */
#include "platform/vendors/url_launcher/url_launcher.h"

#include <QCoroProcess>
#include <QDesktopServices>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>

namespace {

bool usable(const QUrl& url)
{
    // A relative address such as "page.html" can be a valid QUrl, yet has no scheme to choose an
    // application by.
    return url.isValid() && !url.scheme().isEmpty();
}

} // namespace

bool isLaunchableServerAddress(const QUrl& url)
{
    return url.isValid() && url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0 && !url.host().isEmpty();
}

UrlLauncher& UrlLauncher::instance()
{
    return VendorSlot<UrlLauncher, RecordingUrlLauncher>::get();
}

UrlLauncher* UrlLauncher::setInstance(UrlLauncher* launcher)
{
    return VendorSlot<UrlLauncher, RecordingUrlLauncher>::set(launcher);
}

QString RecordingUrlLauncher::modeName(LaunchMode mode)
{
    switch (mode) {
    case LaunchMode::platformDefault: return QStringLiteral("platformDefault");
    case LaunchMode::inAppWebView: return QStringLiteral("inAppWebView");
    case LaunchMode::externalApplication: return QStringLiteral("externalApplication");
    case LaunchMode::externalNonBrowserApplication: return QStringLiteral("externalNonBrowserApplication");
    }
    return {};
}

bool RecordingUrlLauncher::answer(const QUrl& url) const
{
    // A scheme without an entry counts as handled, so only those set to false are refused. QUrl's
    // scheme is lower-cased to match the keys.
    return usable(url) && reachable() && _schemes.value(url.scheme().toLower(), true);
}

QCoro::Task<bool> RecordingUrlLauncher::canLaunch(QUrl url)
{
    const bool ok = answer(url);
    record(QStringLiteral("canLaunch"), {{QStringLiteral("url"), url.toString()}, {QStringLiteral("result"), ok}});
    co_return ok;
}

QCoro::Task<bool> RecordingUrlLauncher::launch(QUrl url, LaunchMode mode)
{
    const bool ok = answer(url);
    record(QStringLiteral("launch"), {{QStringLiteral("url"), url.toString()},
                                      {QStringLiteral("mode"), modeName(mode)},
                                      {QStringLiteral("result"), ok}});
    co_return ok;
}

QList<QUrl> RecordingUrlLauncher::launched() const
{
    QList<QUrl> out;
    // Works from the recorded calls: refused launches are left out, and each address is rebuilt
    // from its recorded text.
    for (const VendorCall& c : callsOf(QStringLiteral("launch")))
        if (c.args.value(QStringLiteral("result")).toBool())
            out.append(QUrl(c.args.value(QStringLiteral("url")).toString()));
    return out;
}

QCoro::Task<bool> DesktopUrlLauncher::hasHandler(QUrl url)
{
    if (!usable(url))
        co_return false;
    const QString scheme = url.scheme().toLower();
    // Web and mail addresses are taken as handled without asking the system, so the result can
    // still turn false in launch if openUrl fails.
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https") || scheme == QLatin1String("mailto"))
        co_return true;
    // Local files are refused outright, whatever application could open them.
    if (scheme == QLatin1String("file"))
        co_return false;
    // Other schemes (tg:, whatsapp:, ...) open only when an application registered for them.
    const QString xdgMime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    // Without the xdg-mime tool there is no way to ask, and the answer is no.
    if (xdgMime.isEmpty())
        co_return false;
    QProcess process;
    auto coro = qCoro(process);
    // For "tg:" this runs xdg-mime query default x-scheme-handler/tg, which prints the desktop
    // entry registered for the scheme.
    const QStringList args{QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("x-scheme-handler/") + scheme};
    if (!co_await coro.start(xdgMime, args))
        co_return false;
    // Waits at most three seconds, then ends the helper and reports no handler, so a stuck tool
    // cannot hold up the caller for good.
    if (!co_await coro.waitForFinished(std::chrono::milliseconds(3000))) {
        process.kill();
        co_return false;
    }
    // Exit code 0 is not enough: empty output means that no application is registered.
    co_return process.exitCode() == 0 && !process.readAllStandardOutput().trimmed().isEmpty();
}

QCoro::Task<bool> DesktopUrlLauncher::canLaunch(QUrl url)
{
    QCoro::Task<bool> check = hasHandler(url);
    const bool ok = co_await check;
    // Recorded after the wait, because the entry includes the result. When calls overlap, entries
    // therefore follow the order of completion, not of calling.
    record(QStringLiteral("canLaunch"), {{QStringLiteral("url"), url.toString()}, {QStringLiteral("result"), ok}});
    co_return ok;
}

QCoro::Task<bool> DesktopUrlLauncher::launch(QUrl url, LaunchMode mode)
{
    QCoro::Task<bool> check = hasHandler(url);
    // The && keeps openUrl from running when there is no handler. The result is true only if the
    // desktop accepted the address as well.
    const bool ok = co_await check && QDesktopServices::openUrl(url);
    record(QStringLiteral("launch"), {{QStringLiteral("url"), url.toString()},
                                      {QStringLiteral("mode"), modeName(mode)},
                                      {QStringLiteral("result"), ok}});
    co_return ok;
}
