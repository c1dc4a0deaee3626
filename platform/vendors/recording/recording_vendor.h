#pragma once
// Shared parts of the local vendor layers.
//
// Every vendor SDK and phone facility the app reaches is an interface of ours in
// platform/vendors/<kind>/ with a local implementation that records what it was asked:
//   - in memory, as a list of {method, args, time} that tests read;
//   - when the build setting "recordVendorCalls" is on, also as one JSON line per call appended to
//     <documents>/vendor_logs/<kind>.jsonl, for looking at a local run afterwards.
// Values named as secret (sign-in signatures, SDK keys, clipboard text) stay in memory only; the
// file gets a placeholder.
//
// Each interface has instance() / setInstance(): the local recorder by default, so tests and CI
// never open a browser or touch the desktop by accident; the host installs the real local ones
// (host/generated_plugin_registrant.cpp).
#include <QDateTime>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

struct VendorCall
{
    QString method;
    QJsonObject args;
    QDateTime time;
};

class RecordingVendor
{
public:
    explicit RecordingVendor(QString kind);
    virtual ~RecordingVendor() = default;
    RecordingVendor(const RecordingVendor&) = delete;
    RecordingVendor& operator=(const RecordingVendor&) = delete;

    const QString& kind() const { return _kind; }

    const QList<VendorCall>& calls() const { return _calls; }
    QList<VendorCall> callsOf(const QString& method) const;
    /// The last call of `method`; empty args and an invalid time when there was none.
    VendorCall lastCall(const QString& method) const;
    int count(const QString& method) const;
    void clearCalls() { _calls.clear(); }

    /// Test hook: false stands for an SDK that cannot be reached. Calls are still recorded, and
    /// operations answer their neutral result (false, nothing, an empty list).
    void setReachable(bool reachable) { _reachable = reachable; }
    bool reachable() const { return _reachable; }

    /// Whether calls also go to the JSON-lines file: the build setting unless a test decided.
    static bool fileLoggingEnabled();
    /// Test hook: force file logging on or off; nullopt returns to the build setting.
    static void setFileLogging(std::optional<bool> enabled);
    /// Rewrites every recorded argument before it reaches the file, so secrets in any value (a
    /// URL's query, a token inside a text) are masked as in the logs. The app installs its log
    /// redaction here; without one, the file gets only the placeholders of `secretKeys`.
    using Redactor = QJsonValue (*)(const QJsonValue&);
    static void setRedactor(Redactor redactor);
    static Redactor redactor();
    /// <documents>/vendor_logs
    static QString logDirectory();
    static QString logFile(const QString& kind);

protected:
    /// Records one call. Keys listed in `secretKeys` are written to the file as a placeholder.
    void record(const QString& method, const QJsonObject& args = {}, const QStringList& secretKeys = {});

private:
    void appendToFile(const VendorCall& call, const QStringList& secretKeys) const;

    QString _kind;
    QList<VendorCall> _calls;
    bool _reachable = true;
};

/// Holder of one interface's current implementation. `Default` is built on first use.
template <typename Interface, typename Default>
class VendorSlot
{
public:
    static Interface& get() { return _current ? *_current : fallback(); }
    static Interface* set(Interface* impl)
    {
        Interface* previous = _current;
        _current = impl;
        return previous;
    }
    static Default& fallback()
    {
        static Default impl;
        return impl;
    }

private:
    static inline Interface* _current = nullptr;
};

/// Test helper: installs an implementation for the scope and puts the previous one back.
///   RecordingAnalyticsSdk analytics;
///   ScopedVendor<AnalyticsSdk> use(analytics);
template <typename Interface>
class ScopedVendor
{
public:
    explicit ScopedVendor(Interface& impl) : _previous(Interface::setInstance(&impl)) {}
    ~ScopedVendor() { Interface::setInstance(_previous); }
    ScopedVendor(const ScopedVendor&) = delete;
    ScopedVendor& operator=(const ScopedVendor&) = delete;

private:
    Interface* _previous;
};
