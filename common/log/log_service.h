#pragma once
// The local diagnostic log: one file per day in <documents>/logs, named
// "yyyy-MM-dd@<deviceId>.log", lines "[HH:mm:ss.SSS][LEVEL] message" in local time.
//
// Lines are buffered and appended 30 at a time, and whenever the app goes to the background, so
// frequent logging (every request and socket event) does not touch the disk each time. At init the
// files dated more than three whole days ago are deleted. Every line is redacted before it is
// buffered or echoed to the console, so neither the files nor an uploaded archive hold secrets.
//
// Writers use the static front end MvtLog. Everything runs on the UI thread.
#include "common/log/log_level.h"
#include "platform/get/subscription.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class LogService
{
public:
    /// Answers the device id for file names. The device-information utilities install theirs at
    /// start-up; until then the stored id ("device.deviceID") is used, or "unknown".
    using DeviceIdProvider = std::function<QCoro::Task<QString>()>;

    static constexpr int bufferLimit = 30;
    /// Files dated more than this many whole days before today are deleted at init.
    static constexpr int keepDays = 3;

    static LogService& instance();

    /// Prepares the logs folder, starts the network-type monitor and the clean-up of old files
    /// (not awaited), and flushes whenever the app is paused.
    QCoro::Task<> init();

    /// Adds one line; completes after the flush when this line filled the buffer.
    QCoro::Task<> write(const QString& message, LogLevel level);
    /// Appends the buffered lines to today's file. False when the append failed (the lines taken
    /// for it are lost; the reason goes to the console).
    QCoro::Task<bool> flush();
    /// Every "*.log" file directly in the logs folder (absolute paths), in listing order.
    QCoro::Task<QStringList> getAllLogFiles();

    /// <documents>/logs once init has run; empty before.
    QString logDirectory() const { return _logDir; }
    int bufferedLineCount() const { return int(_buffer.size()); }

    /// "yyyy-MM-dd@<deviceId>.log" for the local date of t.
    static QString fileNameFor(const QDateTime& t, const QString& deviceId);
    /// "[HH:mm:ss.SSS][LEVEL] message" for the local time of t (the message as given).
    static QString formatLine(const QDateTime& t, LogLevel level, const QString& message);
    /// Deletes the files of paths whose name starts with a date more than keepDays whole days
    /// before now; names without a date are kept. Returns the deleted paths.
    static QStringList deleteExpiredFiles(const QStringList& paths, const QDateTime& now);

    static void setDeviceIdProvider(DeviceIdProvider provider);
    /// Run by init before anything else (the device-information side's network-type monitor).
    static void setNetworkMonitorStarter(std::function<void()> starter);

    /// Test hook: a fresh service (empty buffer, no folder, no pause listener, default hooks).
    static void resetForTest();

private:
    LogService() = default;
    QCoro::Task<QString> deviceId();

    QString _logDir;
    QStringList _buffer;
    Subscription _pauseSubscription;
};

/// The static front end every part of the app writes through.
class MvtLog
{
public:
    static QCoro::Task<> d(const QString& message) { return LogService::instance().write(message, LogLevel::debug); }
    static QCoro::Task<> i(const QString& message) { return LogService::instance().write(message, LogLevel::info); }
    static QCoro::Task<> e(const QString& message) { return LogService::instance().write(message, LogLevel::error); }
    /// An info line "<epoch ms>@<text>"; started, not awaited.
    static void logBusiness(const QString& text);
};
