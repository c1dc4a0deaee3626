#pragma once
// The TLS back end (a plug-in and the crypto libraries behind it) loaded on a thread of its own.
//
// Loading it holds the dynamic loader's lock for milliseconds, and while it is held no other thread
// can start a thread or load a library: the UI thread would stall in the middle of the start-up.
// So the host defers it: until the back end is loaded, HTTPS and WSS users wait for ready()
// without blocking instead of loading it on their own thread. Where nothing was deferred (tests,
// tools), ready() answers at once and Qt loads the back end on first use, as it always does.
#include <QCoro/QCoroTask>

class QUrl;

namespace TlsWarmUp {

/// From now on, encrypted connections wait for start() and the load it begins. If start() has not
/// been called after fallbackMs, it starts by itself, so nothing waits for ever.
void defer(int fallbackMs = 2000);

/// Starts loading on a thread of its own (once). The application object waits for that thread
/// before it ends. Without an application object the back end is loaded here and now.
void start();

/// Whether the back end is loaded or nothing waits for it.
bool isReady();

/// Resolves once an encrypted connection no longer loads the back end on the caller's thread.
QCoro::Task<> ready();

/// Whether a connection to this address would use TLS.
bool isEncrypted(const QUrl& url);

/// Whether a connection to this address has to wait for ready() before it opens.
bool mustWait(const QUrl& url);

} // namespace TlsWarmUp
