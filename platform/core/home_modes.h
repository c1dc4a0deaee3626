#pragma once
// Everything under the app's home (AppPaths::root()) is its user's only: it holds the user-info
// cache, logs and tokens. keepOwnerOnly() runs first at start-up and sets the process's creation
// rule (umask 077), so every store, preference file, log and cache entry is made 0600 and every
// folder 0700 without each writer asking; what an older version left open is closed on a worker.
#include <QFuture>
#include <QString>

namespace HomeModes {

/// From now on files are created 0600 and folders 0700; the returned walk makes the files and
/// folders already under the home so.
QFuture<void> keepOwnerOnly();
/// That walk over one tree, on the calling thread: folders 0700, files 0600. A link is neither
/// followed nor changed, and another user's file is left alone.
void closeModes(const QString& top);

} // namespace HomeModes
