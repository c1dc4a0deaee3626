/*
 * Keeps advertisement pictures and small text values as separate files, and decides from a stored
 * address whether a picture must be fetched again. Both pictures go through one download
 * coroutine, which a Picture record supplies with paths and log texts. The file helpers below
 * throw on failure, and the coroutines above them catch, log and return a fallback. The files are
 * the only state shared between calls, so a value written by one call is read back from disk by
 * the next.
 */
#include "common/utils/splash_image_cache.h"

#include "common/base/error_zone.h"
#include "common/log/logger.h"
#include "common/network/http/plain_http_client.h"
#include "platform/core/app_paths.h"

#include <QBuffer>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QSaveFile>
#include <exception>
#include <stdexcept>

namespace {

const QString kSplashImage = QStringLiteral("splash_image.png");
const QString kSplashInfo = QStringLiteral("splash_image_info.txt");
const QString kPopupImage = QStringLiteral("home_popup_image.png");
const QString kPopupInfo = QStringLiteral("home_popup_info.txt");
const QString kSplashLinkUrl = QStringLiteral("splash_link_url_data.txt");
const QString kSplashAdId = QStringLiteral("splash_ad_id_data.txt");
const QString kSplashTemplateCode = QStringLiteral("splash_template_code_data.txt");
const QString kPopupLinkUrl = QStringLiteral("popup_link_url_data.txt");
const QString kPopupTitle = QStringLiteral("popup_title_data.txt");
const QString kPopupContent = QStringLiteral("popup_content_data.txt");
const QString kSplashLinkData = QStringLiteral("splash_link_data.json");

// The folder is asked for on every call instead of being kept, so paths follow whatever AppPaths
// reports at that moment.
QString inCache(const QString& name)
{
    return QDir(AppPaths::cache()).filePath(name);
}

QString inDocuments(const QString& name)
{
    return QDir(AppPaths::documents()).filePath(name);
}

// What differs between the two downloads. The const char* members must point to text that outlives
// the coroutine; the string literals used below do.
struct Picture
{
    QString imagePath;
    QString infoPath;
    const char* start;
    const char* status;
    const char* stored;
    const char* verified;
    const char* failed;
};

// The initialisers are positional, so their order must match the fields of Picture; swapping two
// log texts would still compile.
Picture splashPicture()
{
    return {inCache(kSplashImage), inDocuments(kSplashInfo), "开始下载开屏图片: ", "开屏图片下载状态码: ",
            "开屏图片缓存成功: ", "开屏缓存文件验证 - 存在: ", "缓存开屏图片失败: "};
}

Picture popupPicture()
{
    return {inCache(kPopupImage), inDocuments(kPopupInfo), "开始下载首页弹窗图片: ", "首页弹窗图片下载状态码: ",
            "首页弹窗图片缓存成功: ", "首页弹窗缓存文件验证 - 存在: ", "缓存首页弹窗图片失败: "};
}

QString text(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// Takes the exception as a pointer so that a catch (...) block can hand over whatever was thrown
// through std::current_exception().
QString reasonOf(std::exception_ptr error)
{
    return AppError::fromException(std::move(error)).text;
}

/// Replaces the file's whole content; the old content stays when the write fails.
void writeText(const QString& path, const QString& content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    // QSaveFile writes to a temporary file and puts it in place only at commit(). Leaving by the
    // throw destroys it uncommitted, which drops the partial data.
    QSaveFile file(path);
    // An empty text is no error: write() returns 0, which is not below 0, and an empty file is
    // committed.
    if (!file.open(QIODevice::WriteOnly) || file.write(content.toUtf8()) < 0 || !file.commit())
        throw std::runtime_error(file.errorString().toStdString());
}

QString readText(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(file.errorString().toStdString());
    return QString::fromUtf8(file.readAll());
}

/// Deletes the file when it is there; true when it was deleted.
bool removeIfPresent(const QString& path)
{
    QFileInfo info(path);
    // exists() follows links and is false for a link whose target is gone. The isSymLink() test
    // lets such a dangling link be removed too, and remove() deletes the link, not its target.
    if (!info.exists() && !info.isSymLink())
        return false;
    QFile file(path);
    if (!file.remove())
        throw std::runtime_error(file.errorString().toStdString());
    return true;
}

/// Whether the bytes are a picture Qt can decode; anything else must not reach the splash page.
bool isPicture(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // The dimensions come from the format handler without asking for the decoded image. Data in no
    // known format, or with an unknown or zero width or height, is refused.
    return reader.canRead() && reader.size().isValid() && !reader.size().isEmpty();
}

// The parameters are taken by value because the coroutine resumes after the network wait, when a
// caller's own variables may be gone. Each check runs before the first write, so a refused answer
// leaves both the old picture and its address in place.
QCoro::Task<std::optional<QString>> download(QString url, Picture p)
{
    try {
        logger.d(text(p.start) + url);
        const QUrl address(url);
        const QString scheme = address.scheme().toLower();
        // The scheme is checked before a request is built, so file: and ftp: addresses end here.
        // An empty string makes an invalid QUrl and ends here as well.
        if (!address.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
            throw std::runtime_error("not a web address");

        PlainRequest request;
        request.url = address;
        request.connectTimeoutMs = SplashImageCache::kConnectTimeoutMs;
        request.idleTimeoutMs = SplashImageCache::kIdleTimeoutMs;
        const HttpResponse response = co_await PlainHttpClient::get(request);
        logger.d(text(p.status) + QString::number(response.statusCode));
        // Another status is an ordinary outcome: it returns nothing, and only the status line
        // above is logged, with no error entry.
        if (response.statusCode != 200)
            co_return std::nullopt;
        // The limit is inclusive: 20 * 1024 * 1024 is 20971520, so a body of 20971520 bytes passes
        // and one of 20971521 is refused. The test runs once the whole body has arrived.
        if (response.body.size() > SplashImageCache::kMaxPictureBytes)
            throw std::runtime_error("picture too large");
        // A 200 answer can still carry something else, such as a sign-in page from a network
        // portal, so the bytes are examined and not the status alone.
        if (!isPicture(response.body))
            throw std::runtime_error("the answer is not a picture");

        QDir().mkpath(QFileInfo(p.imagePath).absolutePath());
        QSaveFile picture(p.imagePath);
        // A short write counts as a failure here, and the previous picture is replaced only when
        // commit() succeeds.
        if (!picture.open(QIODevice::WriteOnly) || picture.write(response.body) != response.body.size() || !picture.commit())
            throw std::runtime_error(picture.errorString().toStdString());
        logger.d(text(p.stored) + p.imagePath);
        const QFileInfo written(p.imagePath);
        logger.d(text(p.verified) + (written.exists() ? QStringLiteral("true") : QStringLiteral("false"))
                 + QStringLiteral(", 大小: ") + QString::number(written.size()) + QStringLiteral(" bytes"));
        // The address goes last: a failure before it leaves the old one, so the next check downloads again.
        writeText(p.infoPath, url);
        co_return p.imagePath;
    } catch (...) {
        logger.e(text(p.failed) + reasonOf(std::current_exception()));
    }
    co_return std::nullopt;
}

// The body has no co_await, so the write is already done when the task is returned. A failure is
// logged with the caller's prefix and does not reach the awaiting code.
QCoro::Task<> store(QString path, QString content, const char* failure)
{
    try {
        writeText(path, content);
    } catch (...) {
        logger.e(text(failure) + reasonOf(std::current_exception()));
    }
    co_return;
}

QCoro::Task<QString> load(QString path, const char* failure)
{
    // A value that was never stored is normal, so it gives "" without an error entry. Callers
    // cannot tell it from a stored empty text.
    if (!QFileInfo::exists(path))
        co_return QString();
    try {
        co_return readText(path);
    } catch (...) {
        logger.e(text(failure) + reasonOf(std::current_exception()));
    }
    co_return QString();
}

// Logs only when a file was really deleted, so clearing an already empty cache stays silent. A
// failed deletion throws on to the caller.
void remove(const QString& path, const char* logLine)
{
    if (removeIfPresent(path))
        logger.d(text(logLine));
}

// The template code belongs to the advertisement, so only that branch removes it; the pop-up's
// title, content and link stay in both cases.
void clearPicture(bool forHomePopup)
{
    if (forHomePopup) {
        remove(inCache(kPopupImage), "首页弹窗图片删除成功");
        remove(inDocuments(kPopupInfo), "首页弹窗信息文件删除成功");
    } else {
        remove(inCache(kSplashImage), "开屏图片删除成功");
        remove(inDocuments(kSplashInfo), "开屏信息文件删除成功");
        remove(inCache(kSplashTemplateCode), "开屏 templateCode 文件删除成功");
    }
}

} // namespace

// Only builds and logs the path; the picture may not exist there.
QString SplashImageCache::getCachedImagePath()
{
    const QString path = inCache(kSplashImage);
    logger.d(QStringLiteral("缓存图片完整路径: ") + path);
    return path;
}

QString SplashImageCache::getCacheInfoPath()
{
    return inDocuments(kSplashInfo);
}

QString SplashImageCache::getHomePopupImagePath()
{
    const QString path = inCache(kPopupImage);
    logger.d(QStringLiteral("首页弹窗图片完整路径: ") + path);
    return path;
}

QString SplashImageCache::getHomePopupInfoPath()
{
    return inDocuments(kPopupInfo);
}

// Looks at the address file alone, never at the picture, and compares the whole text: a stored
// address ending in "?v=1" differs from one ending in "?v=2" and gives true. A read error also
// falls through to true, so doubt leads to a new download.
QCoro::Task<bool> SplashImageCache::needUpdate(QString url, bool forHomePopup)
{
    const QString info = forHomePopup ? getHomePopupInfoPath() : getCacheInfoPath();
    if (!QFileInfo::exists(info))
        co_return true;
    try {
        co_return readText(info) != url;
    } catch (...) {
        qDebug().noquote() << QStringLiteral("检查图片更新失败: ") + reasonOf(std::current_exception());
    }
    co_return true;
}

QCoro::Task<std::optional<QString>> SplashImageCache::cacheImage(QString url)
{
    co_return co_await download(url, splashPicture());
}

QCoro::Task<std::optional<QString>> SplashImageCache::cacheHomePopupImage(QString url)
{
    co_return co_await download(url, popupPicture());
}

QCoro::Task<> SplashImageCache::clearCache(bool forHomePopup)
{
    try {
        clearPicture(forHomePopup);
    } catch (...) {
        logger.e(QStringLiteral("清除缓存图片失败: ") + reasonOf(std::current_exception()));
    }
    co_return;
}

QCoro::Task<> SplashImageCache::clearAllSplashCache()
{
    try {
        clearPicture(false);
        clearPicture(true);
        remove(inCache(kSplashLinkUrl), "开屏linkUrl文件删除成功");
        remove(inCache(kSplashAdId), "开屏adId文件删除成功");
        // clearPicture(false) has normally removed this file already; removing a missing file does
        // nothing and logs nothing.
        remove(inCache(kSplashTemplateCode), "开屏 templateCode 文件删除成功");
        remove(inCache(kPopupLinkUrl), "弹窗linkUrl文件删除成功");
        remove(inCache(kPopupTitle), "弹窗标题文件删除成功");
        remove(inCache(kPopupContent), "弹窗内容文件删除成功");
        remove(inCache(kSplashLinkData), "linkData文件删除成功");
        logger.d(QStringLiteral("所有开屏相关缓存清除完成"));
    } catch (...) {
        logger.e(QStringLiteral("清除所有开屏缓存失败: ") + reasonOf(std::current_exception()));
    }
    co_return;
}

QCoro::Task<> SplashImageCache::cacheSplashLinkUrl(QString link)
{
    co_await store(inCache(kSplashLinkUrl), link, "缓存 linkUrl 失败: ");
}

QCoro::Task<> SplashImageCache::cachePopupLinkUrl(QString link)
{
    co_await store(inCache(kPopupLinkUrl), link, "缓存 linkUrl 失败: ");
}

QCoro::Task<> SplashImageCache::cacheSplashAdId(QString id)
{
    co_await store(inCache(kSplashAdId), id, "缓存 ad_id 失败: ");
}

QCoro::Task<> SplashImageCache::cacheSplashTemplateCode(QString code)
{
    co_await store(inCache(kSplashTemplateCode), code, "缓存开屏 templateCode 失败: ");
}

// Does its own try block instead of calling store() because it also logs success; the order
// matters, as the success line must follow a completed write.
QCoro::Task<> SplashImageCache::cachePopupTitle(QString title)
{
    try {
        writeText(inCache(kPopupTitle), title);
        logger.d(QStringLiteral("弹窗标题缓存成功: ") + title);
    } catch (...) {
        logger.e(QStringLiteral("缓存弹窗标题失败: ") + reasonOf(std::current_exception()));
    }
    co_return;
}

QCoro::Task<> SplashImageCache::cachePopupContent(QString content)
{
    try {
        writeText(inCache(kPopupContent), content);
        logger.d(QStringLiteral("弹窗内容缓存成功: ") + content);
    } catch (...) {
        logger.e(QStringLiteral("缓存弹窗内容失败: ") + reasonOf(std::current_exception()));
    }
    co_return;
}

// Uses removeIfPresent() directly, so a successful deletion leaves no log line, unlike the
// clearing functions.
QCoro::Task<> SplashImageCache::removeSplashTemplateCodeFile()
{
    try {
        removeIfPresent(inCache(kSplashTemplateCode));
    } catch (...) {
        logger.e(QStringLiteral("删除开屏 templateCode 缓存失败: ") + reasonOf(std::current_exception()));
    }
    co_return;
}

QCoro::Task<QString> SplashImageCache::getCachedSplashLinkUrl()
{
    co_return co_await load(inCache(kSplashLinkUrl), "读取缓存 linkUrl 失败: ");
}

QCoro::Task<QString> SplashImageCache::getCachedSplashAdId()
{
    co_return co_await load(inCache(kSplashAdId), "读取缓存 ad_id 失败: ");
}

QCoro::Task<QString> SplashImageCache::getCachedSplashTemplateCode()
{
    co_return co_await load(inCache(kSplashTemplateCode), "读取缓存开屏 templateCode 失败: ");
}

// The static gives every caller a reference to the same object, valid until program exit. The
// braces fill the fields by position, so reordering VideoPlayerOptions would swap the two values.
const VideoPlayerOptions& silentSplashVideoPlayerOptions()
{
    static const VideoPlayerOptions options{/*mixWithOthers*/ true, /*allowBackgroundPlayback*/ false};
    return options;
}
