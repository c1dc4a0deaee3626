/*
 * Checks how the cache is measured, formatted and cleared, using real files in a TempStorage, and
 * then the image helpers: saving bytes, decoding base64 and choosing placeholders. writeFile lays
 * down files of known size so that totals can be compared exactly. errorOf turns the exception of
 * a failing task into text that a test can compare.
 */
#include "common/utils/cache_util.h"

#include "common/theme/app_theme_data.h"
#include "common/theme/screen_util.h"
#include "common/utils/image_loader.h"
#include "common/utils/splash_image_cache.h"
#include "common/utils/storage/temp_storage_test.h"
#include "platform/core/app_paths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Creates the missing parent folders first. A failed ASSERT_TRUE leaves only this helper, not the
// test that called it. The file is closed on return, so its full size is on disk.
void writeFile(const QString& path, qint64 size)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(size, 'x'));
}

// QCoro's waitFor never returns for a task that throws, so the error is caught inside.
template<class T>
std::string errorOf(QCoro::Task<T> task)
{
    // The lambda captures nothing and takes the task as a parameter, so the coroutine frame owns
    // it. An empty string means that nothing was thrown.
    auto wrapped = [](QCoro::Task<T> t) -> QCoro::Task<std::string> {
        try {
            co_await t;
        } catch (const std::exception& e) {
            co_return std::string(e.what());
        }
        co_return std::string();
    };
    return QCoro::waitFor(wrapped(std::move(task)));
}

// A unit changes only above 1024, not at it: 1048576 bytes are exactly 1024 KB and stay KB, while
// one byte more gives 1.00MB. GB is the last unit, so 2048 GB is not divided again.
TEST(CacheUtil, FormatSize)
{
    const std::pair<qint64, const char*> cases[] = {
        {0, "0.00KB"},
        {512, "0.50KB"},
        {1024, "1.00KB"},
        {1048576, "1024.00KB"},
        {1048577, "1.00MB"},
        {1610612736, "1.50GB"},
        {qint64(2048) * 1024 * 1024 * 1024, "2048.00GB"},
    };
    for (const auto& [bytes, text] : cases)
        EXPECT_EQ(CacheUtil::formatSize(bytes), text) << bytes;
}

TEST(CacheUtil, ClearingEmptiesTheTempFolderAndTheOpenScreenFilesOnly)
{
    TempStorage storage;
    QTemporaryDir outside;
    ASSERT_TRUE(outside.isValid());
    const QString precious = outside.filePath("precious.txt");
    // These 7 bytes lie outside the temporary folder and are reachable from it only through the
    // links made below.
    writeFile(precious, 7);
    const QString kept = AppPaths::documents() + "/ravu_notes.txt";
    writeFile(kept, 5);

    const QString temp = AppPaths::temp();
    // The three files add up to 1000 + 24 + 3 = 1027 bytes, one of them nested and one hidden, so
    // a walk that misses either gives a smaller total.
    writeFile(temp + "/a.bin", 1000);
    writeFile(temp + "/nested/deeper/b.bin", 24);
    writeFile(temp + "/.hidden", 3);
    ASSERT_TRUE(QFile::link(precious, temp + "/link_to_outside"));
    ASSERT_TRUE(QFile::link(outside.path(), temp + "/nested/link_to_folder"));
    QCoro::waitFor(SplashImageCache::cacheSplashAdId("9"));
    QCoro::waitFor(SplashImageCache::cachePopupTitle("t"));

    EXPECT_EQ(QCoro::waitFor(CacheUtil::total()), 1027) << "links count nothing and are not followed";

    QCoro::waitFor(CacheUtil::clear());
    EXPECT_EQ(QCoro::waitFor(CacheUtil::total()), 0);
    EXPECT_TRUE(QDir(temp + "/nested/deeper").exists()) << "folders stay, emptied";
    EXPECT_TRUE(QDir(temp).entryList(QDir::Files | QDir::Hidden | QDir::System).isEmpty());
    // isSymLink looks at the link itself; exists would follow it and could miss a link whose
    // target is gone.
    EXPECT_FALSE(QFileInfo(temp + "/link_to_outside").isSymLink());
    EXPECT_EQ(QFileInfo(precious).size(), 7) << "a link's target outside the app is untouched";
    EXPECT_TRUE(QFileInfo::exists(outside.path())) << "a linked folder is not entered";
    EXPECT_TRUE(QFileInfo::exists(kept)) << "documents stay";
    EXPECT_EQ(QCoro::waitFor(SplashImageCache::getCachedSplashAdId()), "") << "the open-screen files are cleared too";
}

TEST(CacheUtil, AFileThatCannotBeDeletedIsLeftAndTheClearingGoesOn)
{
    TempStorage storage;
    const QString locked = AppPaths::temp() + "/locked";
    writeFile(locked + "/a.bin", 10);
    writeFile(AppPaths::temp() + "/free.bin", 20);
    QCoro::waitFor(SplashImageCache::cacheSplashAdId("9"));
    // On Unix, deleting a file needs write access to its folder. Without it the folder can still
    // be listed, so clear finds a.bin but cannot remove it.
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner);
    // A user such as root can write whatever the mode says, and the deletion would then succeed.
    // The mode is restored before the skip too.
    if (QFileInfo(locked).isWritable()) {
        QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        GTEST_SKIP() << "running with permissions that ignore the folder's mode";
    }
    // Only a.bin counts: free.bin goes, and folders are never counted. This and the checks below
    // are EXPECTs, so a failure still reaches the line that restores the mode.
    EXPECT_EQ(QCoro::waitFor(CacheUtil::clear()), 1);
    EXPECT_FALSE(QFileInfo::exists(AppPaths::temp() + "/free.bin"));
    EXPECT_TRUE(QFileInfo::exists(locked + "/a.bin"));
    EXPECT_EQ(QCoro::waitFor(SplashImageCache::getCachedSplashAdId()), "") << "the open-screen files are cleared all the same";
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST(ImageUtils, SavesInsideItsOwnFolderOnly)
{
    TempStorage storage;
    const QString path = QCoro::waitFor(ImageUtils::saveImageByByte("\x89PNG", "shot.png"));
    EXPECT_EQ(path, AppPaths::documents() + "/images/shot.png");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("\x89PNG"));
    EXPECT_EQ(QCoro::waitFor(ImageUtils::saveImageByByte("new", "shot.png")), path) << "a file of that name is replaced";

    // Names that climb out, name a subfolder, are empty or use a backslash must all end in an
    // error rather than be cleaned up and saved.
    for (const char* name : {"../escape.png", "a/b.png", "..", ".", "", "..\\x.png"})
        EXPECT_NE(errorOf(ImageUtils::saveImageByByte("x", name)), "") << name;
    EXPECT_FALSE(QFileInfo::exists(storage.root() + "/escape.png"));
    // A name that is a file of documents lands beside the images, not on that file.
    EXPECT_EQ(QCoro::waitFor(ImageUtils::saveImageByByte("x", "secure_store.json")), AppPaths::documents() + "/images/secure_store.json");
    EXPECT_FALSE(QFileInfo::exists(AppPaths::documents() + "/secure_store.json"));
}

TEST(ImageUtils, Base64TextsAndDataUrls)
{
    // The length is given because the bytes contain a zero, where a plain C string would end.
    const QByteArray bytes("\x89PNG\r\n\x1a\n\x00\x01", 10);
    const QString b64 = QString::fromLatin1(bytes.toBase64());
    EXPECT_EQ(ImageUtils::getBase64U8List(b64), bytes);
    EXPECT_EQ(ImageUtils::getBase64U8List("data:image/png;base64," + b64), bytes);
    // In a data URL the text after a second comma is ignored.
    EXPECT_EQ(ImageUtils::getBase64U8List("data:image/png;base64," + b64 + ",trailing"), bytes);
    EXPECT_EQ(ImageUtils::getBase64U8List("iVBOR*w0K"), std::nullopt);
    // Empty text gives no value, not an empty byte array.
    EXPECT_EQ(ImageUtils::getBase64U8List(QString("")), std::nullopt);
    EXPECT_EQ(ImageUtils::getBase64U8List(std::nullopt), std::nullopt);
}

TEST(ImageLoader, PlaceholdersFollowTheThemeAndTheScreen)
{
    TempStorage storage;
    ScreenUtil::instance().configure(450, 900); // scale 1.2
    const PlaceholderImage coin = ImageLoader::emptyCoin(nullptr);
    EXPECT_EQ(coin.source, AppThemeData::instance().asset("assets/images/common/ic_coin_empty.png"));
    EXPECT_DOUBLE_EQ(coin.width, 24 * 1.2);
    // Only the width is given, so the height keeps its default and is still scaled: 24 * 1.2 =
    // 28.8.
    const PlaceholderImage wide = ImageLoader::emptyCoin(nullptr, 40.0);
    EXPECT_DOUBLE_EQ(wide.width, 40) << "a given size is taken as it is";
    EXPECT_DOUBLE_EQ(wide.height, 24 * 1.2);

    EXPECT_EQ(ImageLoader::emptyCountry(nullptr).color, QColor::fromRgba(0xFFC4C4C4));
    EXPECT_DOUBLE_EQ(ImageLoader::emptyCountry(nullptr).width, 18 * 1.2);
    EXPECT_EQ(ImageLoader::defaultCurrency().source, "assets/images/common/ic_default_currency.svg");
    const PlaceholderImage head = ImageLoader::emptyUserHomeHead(nullptr);
    EXPECT_EQ(head.source, "assets/images/user_header.svg");
    EXPECT_EQ(head.color, AppThemeData::lightColors().textSecondary());
    EXPECT_EQ(ImageLoader::emptyImg(nullptr).color, AppThemeData::lightColors().bg2());
    // ScreenUtil is shared by the whole process; the scale of 1.2 must not reach other tests.
    ScreenUtil::instance().resetForTest();
}

} // namespace
