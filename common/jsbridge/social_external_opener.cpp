/*
 * Builds one URL from a platform name and a loose link and hands it to the external launcher. The
 * link's forms are tried in a fixed order, from full addresses down to bare handles, and the
 * platform chooses the home page only for handles. Callers get a result value for a link that
 * yields no URL as well as for a launch that is refused or throws.
 */
#include "common/jsbridge/social_external_opener.h"

#include "platform/core/build_settings.h"
#include "platform/vendors/url_launcher/url_launcher.h"

namespace {

bool isTelegram(const QString& platform)
{
    return platform == QLatin1String("telegram");
}

// Anything but "telegram" gets the X home, which serves "x" and "twitter" alike, so other names
// must be rejected beforehand.
QString home(const QString& platform)
{
    return isTelegram(platform) ? BuildSettings::string(QStringLiteral("telegramHome"))
                                : BuildSettings::string(QStringLiteral("xHome"));
}

/// Whether text starts with one of the hosts followed by "/".
bool startsWithHost(const QString& text, const QStringList& hosts)
{
    // The caller passes lower-case text. The added slash keeps a host "t.me" from matching
    // "t.mexico/a".
    for (const QString& host : hosts) {
        if (text.startsWith(host.toLower() + QLatin1Char('/')))
            return true;
    }
    return false;
}

} // namespace

QString toString(SocialExternalOpenResult result)
{
    switch (result) {
    case SocialExternalOpenResult::ok:
        return QStringLiteral("SocialExternalOpenResult.ok");
    case SocialExternalOpenResult::invalidArgs:
        return QStringLiteral("SocialExternalOpenResult.invalidArgs");
    case SocialExternalOpenResult::launchFailed:
        return QStringLiteral("SocialExternalOpenResult.launchFailed");
    }
    return {};
}

std::optional<QUrl> SocialExternalOpener::normalizeSocialExternalUri(const QString& platformName, const QString& link)
{
    const QString platform = platformName.trimmed().toLower();
    if (platform != QLatin1String("telegram") && platform != QLatin1String("twitter") && platform != QLatin1String("x"))
        return std::nullopt;
    QString s = link.trimmed();
    if (s.isEmpty())
        return std::nullopt;

    // Strict parsing rejects a malformed handle instead of repairing it.
    auto handleUrl = [&](QString handle) -> std::optional<QUrl> {
        handle = handle.trimmed();
        if (handle.isEmpty())
            return std::nullopt;
        const QUrl url(home(platform) + QLatin1Char('/') + handle, QUrl::StrictMode);
        return url.isValid() ? std::optional<QUrl>(url) : std::nullopt;
    };

    // Used for the host comparison only; the URL is built from s, since the case of a path can
    // matter.
    const QString lower = s.toLower();
    QString text;
    if (s.startsWith(QLatin1String("tg:")) || s.startsWith(QLatin1String("http://")) || s.startsWith(QLatin1String("https://"))) {
        text = s;
    } else if (s.startsWith(QLatin1String("//"))) {
        text = QStringLiteral("https:") + s;
    } else if (startsWithHost(lower, BuildSettings::stringList(QStringLiteral("telegramHosts")))
               || startsWithHost(lower, BuildSettings::stringList(QStringLiteral("xHosts")))) {
        text = QStringLiteral("https://") + s;
    } else if (s.startsWith(QLatin1Char('@'))) {
        return handleUrl(s.mid(1));
    } else if (!s.contains(QLatin1Char('/')) && !s.contains(QLatin1Char('.'))) {
        // With neither slash nor dot the text cannot be a host with a path, so "ravu" is taken as
        // a handle.
        return handleUrl(s);
    } else {
        text = QStringLiteral("https://") + s;
    }
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid())
        return std::nullopt;
    return url;
}

// The texts are taken by value because the coroutine may start or resume after the caller's own
// are gone.
QCoro::Task<SocialExternalOpenResult> SocialExternalOpener::open(QString platform, QString link)
{
    const std::optional<QUrl> url = normalizeSocialExternalUri(platform, link);
    if (!url)
        co_return SocialExternalOpenResult::invalidArgs;
    try {
        // Awaited inside the try, so an exception raised while the launch is pending is caught
        // too.
        const bool launched = co_await UrlLauncher::instance().launch(*url, LaunchMode::externalApplication);
        co_return launched ? SocialExternalOpenResult::ok : SocialExternalOpenResult::launchFailed;
    } catch (...) {
        co_return SocialExternalOpenResult::launchFailed;
    }
}
