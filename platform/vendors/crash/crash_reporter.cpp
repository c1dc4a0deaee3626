#include "platform/vendors/crash/crash_reporter.h"

namespace {
using Slot = VendorSlot<CrashReporter, RecordingCrashReporter>;
}

CrashReporter& CrashReporter::instance()
{
    return Slot::get();
}

CrashReporter* CrashReporter::setInstance(CrashReporter* reporter)
{
    return Slot::set(reporter);
}

QCoro::Task<> RecordingCrashReporter::initialize()
{
    record(QStringLiteral("initialize"));
    _initialized = reachable();
    co_return;
}

QCoro::Task<> RecordingCrashReporter::setCollectionEnabled(bool enabled)
{
    record(QStringLiteral("setCollectionEnabled"), {{QStringLiteral("enabled"), enabled}});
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
