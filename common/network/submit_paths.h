#pragma once
// The requests a user's tap sends that must not go twice: every one is guarded by a SubmitGuard in
// its controller, its failure is always said, and the HTTP client never sends it again by itself.
// Those that move money (or open, close or change a position) also read a 5xx, a time-out and a
// lost answer as "outcome unknown".
//
// A new submit goes here with its method; common/network/README.md lists the controllers that send them.
#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

struct SubmitPath
{
    QByteArray method;
    /// Request path; a "*" segment matches one segment other than except.
    QString path;
    bool movesMoney = false;
    /// A segment "*" does not match (a list living beside the submit).
    QString except = {};
};

namespace submit_paths {

const QList<SubmitPath>& all();

/// The entry a request matches (path without query; the line's base path may come first). An empty
/// method matches an entry of any method.
std::optional<SubmitPath> match(const QByteArray& method, const QString& path);

} // namespace submit_paths
