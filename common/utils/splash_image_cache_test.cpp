/*
 * Exercises the picture and text cache against a local HTTP sandbox and a temporary storage
 * folder. The fixture serves two real pictures, an HTML page posing as one and a 404, and counts
 * the requests, so the tests can check both what lands on disk and how often the network was used.
 * Coroutines are run to completion with QCoro::waitFor, which keeps each step in order.
 */
#include "common/utils/splash_image_cache.h"

#include "common/utils/storage/temp_storage_test.h"
#include "tests/support/sandbox_fixture.h"
#include "tests/support/test_images.h"

#include <QDir>
#include <QImage>
#include <gtest/gtest.h>

namespace {

// Used both for the served answer and the expected file content, so the comparisons need pngBytes
// to give the same bytes for the same image.
QByteArray png(const QColor& colour)
{
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(colour);
    return test_images::pngBytes(image);
}

// A missing file reads as empty, so comparing with non-empty expected bytes also proves that the
// file exists.
QByteArray contentOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// GoogleTest builds a new fixture object for each test, so the storage and the download counter
// start afresh every time.
class SplashImageCacheTest : public SandboxTest
{
protected:
    void SetUp() override
    {
        // The base set-up comes first, before sandbox() is used to add the route.
        SandboxTest::SetUp();
        sandbox().addRoute("GET", "/ads/*", [this](const SandboxRequest& r) {
            // Counted before the name is examined, so requests answered with 404 are included.
            ++downloads;
            const QString name = r.pathArgs.value(0);
            if (name == "red.png")
                return SandboxReply::raw(200, png(Qt::red), "image/png");
            if (name == "blue.png")
                return SandboxReply::raw(200, png(Qt::blue), "image/png");
            // Status 200 and a .png name with an HTML body: only the check of the bytes can refuse
            // this one.
            if (name == "page.png")
                return SandboxReply::raw(200, "<html>sign in</html>", "text/html");
            return SandboxReply::raw(404, "missing");
        });
        base = sandbox().baseUrl().toString();
    }
    QString url(const QString& name) const { return base + "/ads/" + name; }

    TempStorage storage;
    int downloads = 0;
    QString base;
};

TEST_F(SplashImageCacheTest, PictureIsDownloadedOnceAndAgainOnlyWhenItsAddressChanges)
{
    // With no address file yet, both kinds of picture need a download.
    EXPECT_TRUE(QCoro::waitFor(SplashImageCache::needUpdate(url("red.png"), false)));
    EXPECT_TRUE(QCoro::waitFor(SplashImageCache::needUpdate(url("red.png"), true)));

    const std::optional<QString> path = QCoro::waitFor(SplashImageCache::cacheImage(url("red.png")));
    ASSERT_TRUE(path);
    EXPECT_EQ(*path, QDir(storage.root()).filePath("cache/splash_image.png"));
    EXPECT_EQ(contentOf(*path), png(Qt::red));
    EXPECT_EQ(contentOf(SplashImageCache::getCacheInfoPath()), url("red.png").toUtf8());
    EXPECT_TRUE(SplashImageCache::getCacheInfoPath().startsWith(storage.root() + "/documents/"));

    EXPECT_FALSE(QCoro::waitFor(SplashImageCache::needUpdate(url("red.png"), false)));
    EXPECT_TRUE(QCoro::waitFor(SplashImageCache::needUpdate(url("red.png"), true))) << "the pop-up has its own address";
    EXPECT_TRUE(QCoro::waitFor(SplashImageCache::needUpdate(url("blue.png"), false)));

    // The system purged the cache folder but the address survived: nothing is fetched again.
    QFile::remove(*path);
    EXPECT_FALSE(QCoro::waitFor(SplashImageCache::needUpdate(url("red.png"), false)));

    ASSERT_TRUE(QCoro::waitFor(SplashImageCache::cacheHomePopupImage(url("blue.png"))));
    EXPECT_EQ(contentOf(SplashImageCache::getHomePopupImagePath()), png(Qt::blue));
    EXPECT_FALSE(QCoro::waitFor(SplashImageCache::needUpdate(url("blue.png"), true)));
    // One request for red and one for blue; the needUpdate calls in between fetched nothing.
    EXPECT_EQ(downloads, 2);
}

// A good picture is stored first, so that every later failure has something it could damage.
TEST_F(SplashImageCacheTest, FailedOrUntrustworthyDownloadsChangeNothing)
{
    ASSERT_TRUE(QCoro::waitFor(SplashImageCache::cacheImage(url("red.png"))));
    const QByteArray before = contentOf(SplashImageCache::getCachedImagePath());

    // The two names take different exits: the first stops at the status, the second passes it and
    // fails the picture check.
    for (const char* bad : {"missing.png", "page.png"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(QCoro::waitFor(SplashImageCache::cacheImage(url(bad))), std::nullopt);
        EXPECT_EQ(contentOf(SplashImageCache::getCachedImagePath()), before);
        EXPECT_EQ(contentOf(SplashImageCache::getCacheInfoPath()), url("red.png").toUtf8());
    }
    // The first two addresses are refused for their scheme and the empty one as invalid, while the
    // http one gets as far as a connection attempt, which is expected to fail.
    for (const char* address : {"file:///etc/passwd", "ftp://127.0.0.1/a.png", "http://127.0.0.1:1/a.png", ""})
        EXPECT_EQ(QCoro::waitFor(SplashImageCache::cacheImage(address)), std::nullopt) << address;
    EXPECT_EQ(contentOf(SplashImageCache::getCacheInfoPath()), url("red.png").toUtf8());
}

// Follows the text values from missing, through written and overwritten, to cleared, with both
// pictures present so that partial and full clearing can be told apart.
TEST_F(SplashImageCacheTest, TextValuesAndClearing)
{
    EXPECT_EQ(QCoro::waitFor(SplashImageCache::getCachedSplashLinkUrl()), "");
    EXPECT_EQ(QCoro::waitFor(SplashImageCache::getCachedSplashAdId()), "");
    EXPECT_EQ(QCoro::waitFor(SplashImageCache::getCachedSplashTemplateCode()), "");

    QCoro::waitFor(SplashImageCache::cacheSplashLinkUrl("https://h5.test/promo?x=1"));
    // Shorter than the value before it, 22 characters against 25: an overwrite that did not cut
    // the file would leave "x=1" at the end.
    QCoro::waitFor(SplashImageCache::cacheSplashLinkUrl("https://h5.test/promo2"));
    QCoro::waitFor(SplashImageCache::cacheSplashAdId("42"));
    QCoro::waitFor(SplashImageCache::cacheSplashTemplateCode("T-7"));
    QCoro::waitFor(SplashImageCache::cachePopupLinkUrl("https://h5.test/popup"));
    QCoro::waitFor(SplashImageCache::cachePopupTitle("标题"));
    QCoro::waitFor(SplashImageCache::cachePopupContent("line\nline"));
    EXPECT_EQ(QCoro::waitFor(SplashImageCache::getCachedSplashLinkUrl()), "https://h5.test/promo2") << "the last write wins whole";
    EXPECT_EQ(QCoro::waitFor(SplashImageCache::getCachedSplashAdId()), "42");
    EXPECT_EQ(QCoro::waitFor(SplashImageCache::getCachedSplashTemplateCode()), "T-7");
    // The class has no getter for the title, so the file is read directly, which also fixes its
    // name and UTF-8 encoding.
    EXPECT_EQ(contentOf(storage.root() + "/cache/popup_title_data.txt"), QString("标题").toUtf8());

    ASSERT_TRUE(QCoro::waitFor(SplashImageCache::cacheImage(url("red.png"))));
    // The pop-up picture must exist here, or the later check that clearing the advertisement
    // spares it would mean nothing.
    ASSERT_TRUE(QCoro::waitFor(SplashImageCache::cacheHomePopupImage(url("blue.png"))));

    QCoro::waitFor(SplashImageCache::clearCache(false));
    EXPECT_FALSE(QFile::exists(SplashImageCache::getCachedImagePath()));
    EXPECT_FALSE(QFile::exists(SplashImageCache::getCacheInfoPath()));
    EXPECT_EQ(QCoro::waitFor(SplashImageCache::getCachedSplashTemplateCode()), "") << "the template code goes with the picture";
    EXPECT_EQ(QCoro::waitFor(SplashImageCache::getCachedSplashLinkUrl()), "https://h5.test/promo2") << "link and id stay";
    EXPECT_EQ(QCoro::waitFor(SplashImageCache::getCachedSplashAdId()), "42");
    EXPECT_TRUE(QFile::exists(SplashImageCache::getHomePopupImagePath()));

    QCoro::waitFor(SplashImageCache::clearAllSplashCache());
    // The cache folder must hold no files at all, while in the documents folder only .txt and .png
    // files count, so other files there do not fail the test.
    const QStringList left = QDir(storage.root() + "/cache").entryList(QDir::Files)
                             + QDir(storage.root() + "/documents").entryList({"*.txt", "*.png"}, QDir::Files);
    EXPECT_TRUE(left.isEmpty()) << left.join(", ").toStdString();
    QCoro::waitFor(SplashImageCache::clearAllSplashCache()); // nothing left: nothing fails
    QCoro::waitFor(SplashImageCache::removeSplashTemplateCodeFile());

    EXPECT_TRUE(silentSplashVideoPlayerOptions().mixWithOthers);
    EXPECT_FALSE(silentSplashVideoPlayerOptions().allowBackgroundPlayback);
    // Compares addresses, not values: repeated calls must return the same object.
    EXPECT_EQ(&silentSplashVideoPlayerOptions(), &silentSplashVideoPlayerOptions());
}

} // namespace
