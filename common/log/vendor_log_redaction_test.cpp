// Vendor recordings written to disk pass through the log redaction.
#include "common/utils/storage/temp_storage_test.h"
#include "platform/vendors/performance/performance_monitor.h"

#include <QFile>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

// One recorder makes two calls, then its file is read back: what must be masked is gone, while
// harmless fields and key names remain.
TEST(VendorLogRedaction, RecordingsOnDiskCarryNoSecrets)
{
    // Declared first, so it is destroyed last and outlives the recorder.
    TempStorage storage;
    RecordingVendor::setFileLogging(true);
    RecordingPerformanceMonitor performance;
    performance.startRequestTiming(QUrl("https://api.test/v1/user/login?password=hunter2&listenKey=lk-123&symbol=btc_usdt"));
    // "Bearer tok-def" sits under the harmless key "note", so masking by key name alone would let
    // it through.
    performance.reportCustomEvent("login", {{"accessToken", "tok-abc"}, {"note", "Bearer tok-def"}, {"page", "home"}});
    RecordingVendor::setFileLogging(std::nullopt);

    QFile file(RecordingVendor::logFile(performance.kind()));
    // ASSERT leaves the test here on failure, so nothing below reads an unopened file.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray written = file.readAll();
    for (const char* secret : {"hunter2", "lk-123", "tok-abc", "tok-def"})
        EXPECT_FALSE(written.contains(secret)) << secret << " in " << written.toStdString();
    for (const char* kept : {"symbol=btc_usdt", "listenKey=***", "\"page\":\"home\""})
        EXPECT_TRUE(written.contains(kept)) << kept << " missing from " << written.toStdString();
    // In memory the call stays as made, for tests and the session.
    EXPECT_TRUE(performance.calls().first().args.value("url").toString().contains("hunter2"));
}

} // namespace
