/*
 * Records vendor calls in memory and, when file logging is on, appends each as a line of JSON to a
 * file per kind. Every call passes through record, which stores the full arguments first and
 * leaves masking to the file step. The logging switch and the redactor are shared by all recorders
 * of the process, while the call list belongs to one recorder.
 */
#include "platform/vendors/recording/recording_vendor.h"

#include "platform/core/app_paths.h"
#include "platform/core/build_settings.h"
#include "platform/core/clock.h"
#include "platform/core/logging.h"
#include "platform/core/ordered_json.h"
#include "platform/core/injection_points.h"

#include <QDir>
#include <QFile>

namespace {
// Three states: empty follows the build setting, true or false overrides it.
std::optional<bool> g_fileLogging;
// Behind a function: App installs it from a static initialiser, before or after this file's own.
RecordingVendor::Redactor& redactorSlot()
{
    static RecordingVendor::Redactor slot = nullptr;
    return slot;
}
} // namespace

void RecordingVendor::setRedactor(Redactor redactor)
{
    redactorSlot() = redactor;
    InjectionPoints::report(QStringLiteral("RecordingVendor::setRedactor"), redactorSlot() != nullptr);
}

RecordingVendor::Redactor RecordingVendor::redactor()
{
    return redactorSlot();
}

RecordingVendor::RecordingVendor(QString kind) : _kind(std::move(kind)) {}

QList<VendorCall> RecordingVendor::callsOf(const QString& method) const
{
    QList<VendorCall> out;
    for (const VendorCall& c : _calls)
        if (c.method == method)
            out.append(c);
    return out;
}

VendorCall RecordingVendor::lastCall(const QString& method) const
{
    // Walks from the newest entry back, so the first match is the latest call.
    for (auto it = _calls.crbegin(); it != _calls.crend(); ++it)
        if (it->method == method)
            return *it;
    return {};
}

int RecordingVendor::count(const QString& method) const
{
    int n = 0;
    for (const VendorCall& c : _calls)
        n += c.method == method ? 1 : 0;
    return n;
}

bool RecordingVendor::fileLoggingEnabled()
{
    return g_fileLogging.value_or(BuildSettings::recordVendorCalls());
}

void RecordingVendor::setFileLogging(std::optional<bool> enabled)
{
    g_fileLogging = enabled;
}

QString RecordingVendor::logDirectory()
{
    return AppPaths::documents() + QStringLiteral("/vendor_logs");
}

QString RecordingVendor::logFile(const QString& kind)
{
    return logDirectory() + QLatin1Char('/') + kind + QStringLiteral(".jsonl");
}

void RecordingVendor::record(const QString& method, const QJsonObject& args, const QStringList& secretKeys)
{
    VendorCall call{method, args, Clock::instance().now()};
    // Stored before the file is touched, so a failing write cannot lose the call for callsOf,
    // lastCall and count.
    _calls.append(call);
    if (fileLoggingEnabled())
        appendToFile(call, secretKeys);
}

void RecordingVendor::appendToFile(const VendorCall& call, const QStringList& secretKeys) const
{
    // Masking works on this copy, and the entry in memory keeps its real values.
    QJsonObject args = call.args;
    for (const QString& key : secretKeys)
        if (args.contains(key))
            args.insert(key, QStringLiteral("<redacted>"));
    // Runs after the placeholders, over the whole argument object. The redactor has to return an
    // object again, because toObject turns anything else into an empty one.
    if (const Redactor redact = redactor())
        args = redact(args).toObject();

    OrderedJson line = OrderedJson::object();
    line["time"] = call.time.toUTC().toString(Qt::ISODateWithMs).toStdString();
    line["kind"] = _kind.toStdString();
    line["method"] = call.method.toStdString();
    line["args"] = toOrderedJson(args);

    // A recorder must never disturb the app: a file that cannot be written is reported and skipped.
    const QString dir = logDirectory();
    if (!QDir().mkpath(dir)) {
        qCWarning(lcPlatform) << "vendor log folder cannot be created:" << dir;
        return;
    }
    QFile file(logFile(_kind));
    // Append mode keeps the lines of earlier calls and runs.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) {
        qCWarning(lcPlatform) << "vendor log cannot be opened:" << file.fileName() << file.errorString();
        return;
    }
    file.write(dumpCompact(line) + '\n');
}
