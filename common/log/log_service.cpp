#include "common/log/log_service.h"

#include "common/log/logger.h"
#include "common/log/redact.h"
#include "common/utils/storage/key_value_storage.h"
#include "platform/core/app_lifecycle.h"
#include "platform/core/app_paths.h"
#include "platform/core/clock.h"
#include "platform/core/injection_points.h"
#include "platform/core/time_units.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QObject>

namespace {

std::unique_ptr<LogService> g_instance;
LogService::DeviceIdProvider g_deviceIdProvider;
std::function<void()> g_networkMonitorStarter;
bool g_warnedNotReady = false;

// The id ends up in a file name.
QString fileSafe(QString id)
{
    id.replace(QLatin1Char('/'), QLatin1Char('_'));
    id.replace(QLatin1Char('\\'), QLatin1Char('_'));
    id = id.trimmed();
    return id.isEmpty() ? QStringLiteral("unknown") : id;
}

} // namespace

LogService& LogService::instance()
{
    if (!g_instance)
        g_instance.reset(new LogService());
    return *g_instance;
}

void LogService::resetForTest()
{
    g_instance.reset();
    g_deviceIdProvider = nullptr;
    g_networkMonitorStarter = nullptr;
    g_warnedNotReady = false;
}

void LogService::setDeviceIdProvider(DeviceIdProvider provider)
{
    g_deviceIdProvider = std::move(provider);
    InjectionPoints::report(QStringLiteral("LogService::setDeviceIdProvider"), bool(g_deviceIdProvider));
}

void LogService::setNetworkMonitorStarter(std::function<void()> starter)
{
    g_networkMonitorStarter = std::move(starter);
    InjectionPoints::report(QStringLiteral("LogService::setNetworkMonitorStarter"), bool(g_networkMonitorStarter));
}

QString LogService::fileNameFor(const QDateTime& t, const QString& deviceId)
{
    return t.toLocalTime().toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char('@') + deviceId + QStringLiteral(".log");
}

QString LogService::formatLine(const QDateTime& t, LogLevel level, const QString& message)
{
    return QLatin1Char('[') + t.toLocalTime().toString(QStringLiteral("HH:mm:ss.zzz")) + QStringLiteral("][")
        + LogLevelName::label(level) + QStringLiteral("] ") + message;
}

QStringList LogService::deleteExpiredFiles(const QStringList& paths, const QDateTime& now)
{
    QStringList deleted;
    const qint64 nowMs = now.toMSecsSinceEpoch();
    for (const QString& path : paths) {
        QString name = QFileInfo(path).fileName();
        name.remove(QStringLiteral(".log"));
        const QDate date = QDate::fromString(name.section(QLatin1Char('@'), 0, 0), QStringLiteral("yyyy-MM-dd"));
        if (!date.isValid())
            continue;
        const qint64 midnightMs = QDateTime(date, QTime(0, 0), Qt::LocalTime).toMSecsSinceEpoch();
        const qint64 days = (nowMs - midnightMs) / kDayMs;
        if (days > keepDays && QFile::remove(path))
            deleted.push_back(path);
    }
    return deleted;
}

QCoro::Task<> LogService::init()
{
    if (g_networkMonitorStarter)
        g_networkMonitorStarter();

    const QString dir = AppPaths::documents() + QStringLiteral("/logs");
    if (!QFileInfo(dir).isDir() && !QDir().mkpath(dir))
        logger.e(QStringLiteral("log folder cannot be created: ") + dir);
    _logDir = dir;

    const QStringList expired = deleteExpiredFiles(co_await getAllLogFiles(), Clock::instance().now());
    for (const QString& path : expired)
        logger.d(QStringLiteral("old log file deleted: ") + QFileInfo(path).fileName());

    // Lines still buffered when the app leaves the foreground (it may be killed there) or quits would be lost.
    _pauseSubscription = Subscription(QObject::connect(
        &AppLifecycle::instance(), &AppLifecycle::stateChanged, &AppLifecycle::instance(), [](AppLifecycle::State s) {
            if (s == AppLifecycle::State::paused || s == AppLifecycle::State::detached)
                LogService::instance().flush();
        }));
}

QCoro::Task<> LogService::write(const QString& message, LogLevel level)
{
    const QString clean = redactSecrets(message);
    _buffer.push_back(formatLine(Clock::instance().now(), level, clean));
    logger.logRedacted(level, clean);
    if (_buffer.size() >= bufferLimit)
        co_await flush();
}

QCoro::Task<QString> LogService::deviceId()
{
    if (g_deviceIdProvider) {
        DeviceIdProvider provider = g_deviceIdProvider; // the hook may be replaced while we wait
        try {
            co_return fileSafe(co_await provider());
        } catch (const std::exception& e) {
            logger.e(QStringLiteral("device id unavailable for the log file: ") + QString::fromUtf8(e.what()));
            co_return fileSafe(QString());
        }
    }
    co_return fileSafe(KeyValueStorage::instance().getString(QStringLiteral("device.deviceID"), QString(), true));
}

QCoro::Task<bool> LogService::flush()
{
    if (_buffer.isEmpty())
        co_return true;
    // Taken before the first wait: lines written meanwhile go to the next flush, and two flushes
    // never write the same line.
    QStringList lines;
    lines.swap(_buffer);
    const QDateTime now = Clock::instance().now();

    if (_logDir.isEmpty()) {
        if (!g_warnedNotReady) {
            g_warnedNotReady = true;
            logger.w(QStringLiteral("log lines dropped: the log service has not been initialised"));
        }
        co_return false;
    }

    const QString id = co_await deviceId();
    QFile file(_logDir + QLatin1Char('/') + fileNameFor(now, id));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) {
        logger.e(QStringLiteral("log append failed: ") + file.errorString());
        co_return false;
    }
    const QByteArray bytes = (lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8();
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        logger.e(QStringLiteral("log append failed: ") + file.errorString());
        co_return false;
    }
    co_return true;
}

QCoro::Task<QStringList> LogService::getAllLogFiles()
{
    QStringList out;
    if (_logDir.isEmpty())
        co_return out;
    const QFileInfoList entries = QDir(_logDir).entryInfoList(QDir::Files | QDir::Hidden, QDir::Unsorted);
    for (const QFileInfo& info : entries) {
        if (info.absoluteFilePath().endsWith(QStringLiteral(".log")))
            out.push_back(info.absoluteFilePath());
    }
    co_return out;
}

void MvtLog::logBusiness(const QString& text)
{
    LogService::instance().write(QString::number(Clock::instance().nowMs()) + QLatin1Char('@') + text, LogLevel::info);
}
