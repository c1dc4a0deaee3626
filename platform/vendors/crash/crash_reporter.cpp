/*
 * Notes each crash-reporter call through record() and keeps two flags, started and collecting, for
 * tests to read.
 */
#include "platform/vendors/crash/crash_reporter.h"

CrashReporter& CrashReporter::instance()
{
    return VendorSlot<CrashReporter, RecordingCrashReporter>::get();
}

CrashReporter* CrashReporter::setInstance(CrashReporter* reporter)
{
    return VendorSlot<CrashReporter, RecordingCrashReporter>::set(reporter);
}

QCoro::Task<> RecordingCrashReporter::initialize()
{
    record(QStringLiteral("initialize"));
    // Follows reachable() at the time of each call, so a repeated start can also clear the flag.
    // The task completes either way; initialized() tells the outcome.
    _initialized = reachable();
    co_return;
}

QCoro::Task<> RecordingCrashReporter::setCollectionEnabled(bool enabled)
{
    record(QStringLiteral("setCollectionEnabled"), {{QStringLiteral("enabled"), enabled}});
    // Independent of initialize(): the switch may be set before a start and survives it.
    _collectionEnabled = enabled;
    co_return;
}

void RecordingCrashReporter::recordError(const QString& error, const QString& stack, bool fatal,
                                         const QJsonObject& information)
{
    record(QStringLiteral("recordError"), {{QStringLiteral("error"), error},
                                           {QStringLiteral("stack"), stack},
                                           {QStringLiteral("fatal"), fatal},
                                           {QStringLiteral("information"), information}});
}
