#pragma once
// What the next cold start needs to show the open-screen advertisement without the network: its
// picture (cache folder) with the address it came from (documents folder, so it outlives a purged
// cache), its link, id and template code; and the home pop-up's picture, title, content and link.
//
// No operation throws: failures are logged and answer the fallback (none, "", or true for
// needUpdate). A picture is downloaded again only when its address changes or its address file is
// missing:
//   if (co_await SplashImageCache::needUpdate(url, false)) co_await SplashImageCache::cacheImage(url);
#include <QCoro/QCoroTask>
#include <QString>
#include <optional>

class SplashImageCache
{
public:
    /// Pictures larger than this are not kept.
    static constexpr qint64 kMaxPictureBytes = 20 * 1024 * 1024;
    static constexpr qint64 kConnectTimeoutMs = 15'000;
    static constexpr qint64 kIdleTimeoutMs = 30'000;

    static QString getCachedImagePath();
    static QString getCacheInfoPath();
    static QString getHomePopupImagePath();
    static QString getHomePopupInfoPath();

    /// True unless the stored address of the picture equals url.
    static QCoro::Task<bool> needUpdate(QString url, bool forHomePopup);
    /// Downloads the advertisement picture; its path, or nothing when it was not stored.
    static QCoro::Task<std::optional<QString>> cacheImage(QString url);
    static QCoro::Task<std::optional<QString>> cacheHomePopupImage(QString url);
    /// Deletes the pop-up picture and its address, or the advertisement picture, its address and
    /// template code.
    static QCoro::Task<> clearCache(bool forHomePopup);
    /// Deletes every file kept here.
    static QCoro::Task<> clearAllSplashCache();

    static QCoro::Task<> cacheSplashLinkUrl(QString link);
    static QCoro::Task<> cachePopupLinkUrl(QString link);
    static QCoro::Task<> cacheSplashAdId(QString id);
    static QCoro::Task<> cacheSplashTemplateCode(QString code);
    static QCoro::Task<> cachePopupTitle(QString title);
    static QCoro::Task<> cachePopupContent(QString content);
    static QCoro::Task<> removeSplashTemplateCodeFile();

    /// The whole content of the file, "" when it is missing or unreadable.
    static QCoro::Task<QString> getCachedSplashLinkUrl();
    static QCoro::Task<QString> getCachedSplashAdId();
    static QCoro::Task<QString> getCachedSplashTemplateCode();
};

/// How the splash and onboarding videos play: mixed with other apps' audio, never in the background.
struct VideoPlayerOptions
{
    bool mixWithOthers = false;
    bool allowBackgroundPlayback = false;
};

/// The one options value every splash and onboarding player is created with (their volume is 0).
const VideoPlayerOptions& silentSplashVideoPlayerOptions();
