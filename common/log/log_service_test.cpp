#include "common/log/log_service.h"

#include "common/log/console_capture_test.h"
#include "common/log/log_zip.h"
#include "common/log/log_zip_uploader.h"
#include "common/utils/scoped_time_zone_test.h"
#include "common/utils/storage/temp_storage_test.h"
#include "platform/core/app_lifecycle.h"
#include "platform/get/get.h"
#include "tests/support/virtual_time.h"

#include <QCoro/QCoroTask>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

QCoro::Task<QString> fixedId(QString id)
{
    co_return id;
}

QString readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

void touch(const QString& path, const QByteArray& bytes = "x\n")
{
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
}

// 12:00 on 5 March 2025 in Shanghai (UTC+8), where the tests run.
const QDateTime kNoonLocal = QDateTime(QDate(2025, 3, 5), QTime(4, 0), Qt::UTC);

class LogServiceTest : public VirtualTimeTest
{
protected:
    void SetUp() override
    {
        VirtualTimeTest::SetUp();
        LogService::resetForTest();
        LogService::setDeviceIdProvider([] { return fixedId(QStringLiteral("dev-1")); });
        clock().setNow(kNoonLocal);
        QCoro::waitFor(log().init());
    }
    void TearDown() override
    {
        LogService::resetForTest();
        LogZipUploader::setUi({});
        Get::reset();
        VirtualTimeTest::TearDown();
    }

    LogService& log() { return LogService::instance(); }
    QString logDir() const { return storage.root() + "/documents/logs"; }
    QString todayFile() const { return logDir() + "/2025-03-05@dev-1.log"; }

    ScopedTimeZone zone{"Asia/Shanghai"};
    TempStorage storage;
};

TEST_F(LogServiceTest, LinesAndFileNamesUseLocalTimeAndTheDeviceId)
{
    EXPECT_TRUE(QFileInfo(logDir()).isDir());
    MvtLog::logBusiness("switch");
    EXPECT_EQ(QCoro::waitFor(log().flush()), true);
    EXPECT_EQ(readAll(todayFile()), QStringLiteral("[12:00:00.000][INFO] %1@switch\n").arg(kNoonLocal.toMSecsSinceEpoch()));

    // Just after local midnight the UTC date is still the day before; the file follows the local date.
    clock().setNow(QDateTime(QDate(2025, 3, 5), QTime(16, 30, 1, 7), Qt::UTC));
    MvtLog::e("late");
    QCoro::waitFor(log().flush());
    EXPECT_EQ(readAll(logDir() + "/2025-03-06@dev-1.log"), "[00:30:01.007][ERROR] late\n");

    EXPECT_EQ(LogService::formatLine(kNoonLocal, LogLevel::debug, "m"), "[12:00:00.000][DEBUG] m");
    EXPECT_EQ(LogService::formatLine(kNoonLocal, LogLevel::warn, "m"), "[12:00:00.000][WARN] m");
}

TEST_F(LogServiceTest, ThirtyLinesMakeOneAppendAndTheRestWait)
{
    for (int i = 1; i <= 29; ++i)
        MvtLog::d(QString::number(i));
    EXPECT_FALSE(QFile::exists(todayFile()));
    EXPECT_EQ(log().bufferedLineCount(), 29);

    QCoro::waitFor(MvtLog::i("30"));
    MvtLog::i("31");
    const QStringList lines = readAll(todayFile()).split('\n');
    ASSERT_EQ(lines.size(), 31); // 30 lines and the final line feed
    EXPECT_EQ(lines.first(), "[12:00:00.000][DEBUG] 1");
    EXPECT_EQ(lines.at(29), "[12:00:00.000][INFO] 30");
    EXPECT_EQ(lines.last(), "");
    EXPECT_EQ(log().bufferedLineCount(), 1);
}

TEST_F(LogServiceTest, GoingToTheBackgroundWritesTheBuffer)
{
    MvtLog::i("a");
    MvtLog::i("b");
    AppLifecycle::instance().simulate(AppLifecycle::State::paused);
    pumpEvents();
    AppLifecycle::instance().simulate(AppLifecycle::State::resumed);
    EXPECT_EQ(readAll(todayFile()), "[12:00:00.000][INFO] a\n[12:00:00.000][INFO] b\n");
    EXPECT_EQ(log().bufferedLineCount(), 0);
}

TEST_F(LogServiceTest, OnlyFilesDatedMoreThanThreeDaysAgoAreDeletedAtStart)
{
    LogService::resetForTest();
    for (const char* name : {"2025-03-01@d.log", "2025-03-02@d.log", "2025-03-05@d.log", "@d.log", "notes@d.log", "2025-02-01.txt"})
        touch(logDir() + "/" + name);
    QCoro::waitFor(log().init());
    QStringList left = QDir(logDir()).entryList(QDir::Files);
    left.sort();
    EXPECT_EQ(left, QStringList({"2025-02-01.txt", "2025-03-02@d.log", "2025-03-05@d.log", "@d.log", "notes@d.log"}));

    // Whole days from the file date's local midnight: a file of 5 March goes from 9 March 00:00.
    const QString file = logDir() + "/2025-03-05@d.log";
    EXPECT_TRUE(LogService::deleteExpiredFiles({file}, QDateTime(QDate(2025, 3, 8), QTime(23, 59, 59, 999), Qt::LocalTime)).isEmpty());
    EXPECT_EQ(LogService::deleteExpiredFiles({file}, QDateTime(QDate(2025, 3, 9), QTime(0, 0), Qt::LocalTime)), QStringList{file});
}

TEST_F(LogServiceTest, SecretsNeverReachTheFileOrTheConsole)
{
    ConsoleCapture console;
    MvtLog::d(R"({"eventName":"api","url":"https://h/x?listenKey=lk-123","responseMsg":"{\"data\":{\"accessToken\":\"at-456\"}}"})");
    MvtLog::e("-H \"Authorization: Bearer at-456\"");
    QCoro::waitFor(log().flush());
    const QString file = readAll(todayFile());
    EXPECT_TRUE(file.contains("listenKey=***"));
    for (const QString& text : {file, console.all()}) {
        EXPECT_FALSE(text.contains("lk-123"));
        EXPECT_FALSE(text.contains("at-456"));
    }
}

TEST_F(LogServiceTest, AFailedAppendLosesThoseLinesOnly)
{
    QDir(logDir()).removeRecursively();
    touch(logDir()); // a file where the folder was
    MvtLog::i("lost");
    EXPECT_FALSE(QCoro::waitFor(log().flush()));
    EXPECT_EQ(log().bufferedLineCount(), 0);

    QFile::remove(logDir());
    QDir().mkpath(logDir());
    MvtLog::i("kept");
    EXPECT_TRUE(QCoro::waitFor(log().flush()));
    EXPECT_EQ(readAll(todayFile()), "[12:00:00.000][INFO] kept\n");
}

TEST_F(LogServiceTest, TheArchiveHoldsEveryLogFileAndNothingElse)
{
    touch(logDir() + "/2025-03-04@dev-1.log", "old day\n");
    touch(logDir() + "/notes.txt", "not a log");
    touch(logDir() + "/logs.zip", "stale");
    MvtLog::i("today");
    QCoro::waitFor(log().flush());

    const QString archive = QCoro::waitFor(LogZipUploader().createEncryptedZip());
    EXPECT_EQ(archive, logDir() + "/logs.zip");
    const auto entries = readZip(archive);
    ASSERT_TRUE(entries.has_value());
    QMap<QString, QByteArray> byName;
    for (const ZipEntry& e : *entries)
        byName.insert(e.name, e.bytes);
    EXPECT_EQ(byName.keys(), QStringList({"2025-03-04@dev-1.log", "2025-03-05@dev-1.log"}));
    EXPECT_EQ(byName.value("2025-03-04@dev-1.log"), "old day\n");
    EXPECT_EQ(byName.value("2025-03-05@dev-1.log"), "[12:00:00.000][INFO] today\n");
}

class FakeUploadRepository : public LogUploadRepository
{
public:
    std::optional<QJsonObject> answer;
    QStringList uploaded;
    QCoro::Task<std::optional<QJsonObject>> uploadLog(const QString& archivePath) override
    {
        uploaded.push_back(archivePath);
        co_return answer;
    }
};

struct UiRecord
{
    QStringList calls;
    LogUploadUi ui()
    {
        return {[this] { calls.push_back("loading"); }, [this] { calls.push_back("dismiss"); },
                [this](const QString& t) { calls.push_back("error:" + t); },
                [this](const QString& t) { calls.push_back("success:" + t); }};
    }
};

TEST_F(LogServiceTest, UploadReportsItsOutcomeAndNeverThrows)
{
    UiRecord ui;
    LogZipUploader::setUi(ui.ui());
    FakeUploadRepository repo;

    // No log files: the error is logged, and shown only with the overlay.
    QCoro::waitFor(LogZipUploader(&repo).upload(false));
    EXPECT_TRUE(ui.calls.isEmpty());
    QCoro::waitFor(LogZipUploader(&repo).upload(true));
    EXPECT_EQ(ui.calls, QStringList({"loading", "error:日志上传失败", "dismiss"}));
    EXPECT_TRUE(repo.uploaded.isEmpty());

    // Files and a server that accepts: the success is shown and logged with the archive's path.
    touch(logDir() + "/2025-03-05@dev-1.log");
    ui.calls.clear();
    repo.answer = QJsonObject{{"ok", true}};
    QCoro::waitFor(LogZipUploader(&repo).upload(true));
    EXPECT_EQ(ui.calls, QStringList({"loading", "success:日志上传成功", "dismiss"}));
    EXPECT_EQ(repo.uploaded, QStringList{logDir() + "/logs.zip"});

    // A refused upload shows the error even when silent; the repository can come from the locator.
    ui.calls.clear();
    repo.answer.reset();
    Get::put<LogUploadRepository>(&repo, {}, false, Get::Ownership::Borrowed);
    QCoro::waitFor(LogZipUploader().upload(false));
    EXPECT_EQ(ui.calls, QStringList({"error:日志上传失败"}));

    QCoro::waitFor(log().flush());
    const QString file = readAll(todayFile());
    EXPECT_TRUE(file.contains("[ERROR] 日志上传失败：No log files to compress"));
    EXPECT_TRUE(file.contains("[INFO] 日志上传成功：" + logDir() + "/logs.zip"));
}

} // namespace
