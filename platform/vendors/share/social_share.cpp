/*
 * Shares to social apps by building a web link and handing it to the installed URL launcher, and
 * saves images into a gallery folder under the app's documents. Both parts record the request
 * before acting, so the log also shows attempts that fail. Sharing reports failure through a
 * callback, saving through a result map.
 */
#include "platform/vendors/share/social_share.h"

#include "platform/core/app_paths.h"
#include "platform/vendors/url_launcher/url_launcher.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <QUrlQuery>

QString SocialShare::appName(App app)
{
    switch (app) {
    case App::telegram:
        return QStringLiteral("telegram");
    case App::whatsapp:
        return QStringLiteral("whatsapp");
    case App::x:
        break;
    }
    return QStringLiteral("x");
}

std::optional<SocialShare::App> SocialShare::appNamed(const QString& name)
{
    // Names are compared through appName, so both directions stay in step. The match is
    // case-sensitive: "telegram" is found, "Telegram" is not. A new app has to be added to this
    // list as well.
    for (const App app : {App::telegram, App::x, App::whatsapp})
        if (name == appName(app))
            return app;
    return std::nullopt;
}

SocialShare& SocialShare::instance()
{
    return VendorSlot<SocialShare, LocalSocialShare>::get();
}

SocialShare* SocialShare::setInstance(SocialShare* share)
{
    return VendorSlot<SocialShare, LocalSocialShare>::set(share);
}

QString LocalSocialShare::shareUrl(App app, const QString& link)
{
    QUrlQuery q;
    if (app == App::whatsapp) {
        QUrl url(QStringLiteral("https://wa.me/"));
        // Encoded beforehand so that the link's own separators stay inside the value: "a=1&b=2"
        // becomes "a%3D1%26b%3D2". A bare "&" would start a second parameter. The encoded text is
        // pure ASCII, so fromLatin1 loses nothing.
        q.addQueryItem(QStringLiteral("text"), QString::fromLatin1(QUrl::toPercentEncoding(link)));
        url.setQuery(q);
        return url.toString(QUrl::FullyEncoded);
    }
    QUrl url(app == App::telegram ? QStringLiteral("https://t.me/share/url") : QStringLiteral("https://x.com/intent/post"));
    q.addQueryItem(QStringLiteral("url"), QString::fromLatin1(QUrl::toPercentEncoding(link)));
    url.setQuery(q);
    return url.toString(QUrl::FullyEncoded);
}

QCoro::Task<> LocalSocialShare::share(App app, QString link, std::function<void()> onNotInstalled)
{
    record(QStringLiteral("share"), {{QStringLiteral("app"), appName(app)}, {QStringLiteral("link"), link}});
    const QUrl url(shareUrl(app, link), QUrl::StrictMode);
    QCoro::Task<bool> launching = UrlLauncher::instance().launch(url, LaunchMode::externalApplication);
    const bool launched = co_await launching;
    // The callback is optional, and calling an empty std::function would throw.
    if (!launched && onNotInstalled)
        onNotInstalled();
}

QCoro::Task<> LocalSocialShare::shareToX(QString message, QString imagePath)
{
    // The desktop has no X app; the web share takes the text only.
    record(QStringLiteral("shareToX"), {{QStringLiteral("message"), message}, {QStringLiteral("image"), imagePath}});
    const QUrl url(shareUrl(App::x, message), QUrl::StrictMode);
    QCoro::Task<bool> launching = UrlLauncher::instance().launch(url, LaunchMode::externalApplication);
    co_await launching;
}

GallerySaver& GallerySaver::instance()
{
    return VendorSlot<GallerySaver, LocalGallerySaver>::get();
}

GallerySaver* GallerySaver::setInstance(GallerySaver* saver)
{
    return VendorSlot<GallerySaver, LocalGallerySaver>::set(saver);
}

QCoro::Task<QVariantMap> LocalGallerySaver::saveImage(QByteArray bytes, QString name)
{
    // Only the file name is ours to choose: a path in it would leave the gallery folder.
    const QString safeName = QFileInfo(name).fileName().isEmpty() ? QStringLiteral("image.png") : QFileInfo(name).fileName();
    // Just the size is recorded, which keeps the image data out of the call list and the log.
    record(QStringLiteral("saveImage"), {{QStringLiteral("name"), safeName}, {QStringLiteral("size"), bytes.size()}});
    // This answer has no "filePath" entry, unlike the one at the end.
    if (!_allowed || bytes.isEmpty())
        co_return QVariantMap{{QStringLiteral("isSuccess"), false}};
    const QString dir = AppPaths::documents() + QStringLiteral("/gallery");
    // A folder that cannot be created shows up as the open failing below.
    QDir().mkpath(dir);
    QFile file(dir + QLatin1Char('/') + safeName);
    // WriteOnly truncates, so a second image of the same name replaces the first. A short write
    // counts as failure, and the path is then empty.
    const bool ok = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    co_return QVariantMap{{QStringLiteral("isSuccess"), ok}, {QStringLiteral("filePath"), ok ? file.fileName() : QString()}};
}
