#pragma once
// Sharing a link to one social app, and saving a picture to the photo gallery.
#include "platform/vendors/recording/recording_vendor.h"

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QString>
#include <QVariantMap>
#include <functional>
#include <optional>

class SocialShare
{
public:
    enum class App { telegram, x, whatsapp };
    virtual ~SocialShare() = default;

    /// Shares the link to the app; calls onNotInstalled (and shares nothing) when the app is missing.
    /// Platform failures throw.
    virtual QCoro::Task<> share(App app, QString link, std::function<void()> onNotInstalled) = 0;
    /// The X app's own share with a message and a picture file (only when the app is there).
    virtual QCoro::Task<> shareToX(QString message, QString imagePath) = 0;

    static QString appName(App app);
    /// The app of a name appName gives ("x", "telegram", "whatsapp"); nothing for any other.
    static std::optional<App> appNamed(const QString& name);
    static SocialShare& instance();
    static SocialShare* setInstance(SocialShare* share);
};

/// The desktop form: the app's web share page opens in the browser (through the URL launcher);
/// "not installed" when no browser takes it. Records every call.
class LocalSocialShare : public SocialShare, public RecordingVendor
{
public:
    LocalSocialShare() : RecordingVendor(QStringLiteral("social_share")) {}

    QCoro::Task<> share(App app, QString link, std::function<void()> onNotInstalled) override;
    QCoro::Task<> shareToX(QString message, QString imagePath) override;
    /// The web address that shares the link to the app.
    static QString shareUrl(App app, const QString& link);
};

class GallerySaver
{
public:
    virtual ~GallerySaver() = default;

    /// Answers {"isSuccess": bool, "filePath": text}.
    virtual QCoro::Task<QVariantMap> saveImage(QByteArray bytes, QString name) = 0;

    static GallerySaver& instance();
    static GallerySaver* setInstance(GallerySaver* saver);
};

/// Saves into <documents>/gallery/; a test can refuse the permission.
class LocalGallerySaver : public GallerySaver, public RecordingVendor
{
public:
    LocalGallerySaver() : RecordingVendor(QStringLiteral("gallery")) {}

    QCoro::Task<QVariantMap> saveImage(QByteArray bytes, QString name) override;
    void setAllowed(bool allowed) { _allowed = allowed; }

private:
    bool _allowed = true;
};
