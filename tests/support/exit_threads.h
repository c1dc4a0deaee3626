#pragma once
// Letting other threads finish leaving before the process does.
//
// Qt starts its threads detached: QThread::wait() returns once the thread's run has ended, while the
// thread itself is still on its way out of the process. At exit LeakSanitizer stops every thread to
// scan its stack, and its tracer can crash on a thread that is half gone (seen under heavy parallel
// load after a passing test: the global thread pool and the QML loader thread end with the
// application, the HTTP client's network thread with static destruction). settle() waits until every
// other thread is gone or has been asleep, unchanged, for a while; threads that live as long as the
// process (GLib's bus threads, the animation renderer of Qt Lottie, a network manager kept for the
// process) sleep in their loops, and a sleeping thread is safe to stop.
#include <string>
#include <vector>

namespace exit_threads {

struct Thread
{
    int tid = 0;
    std::string name;
    char state = '?'; ///< as /proc reports it: R running, S asleep, D waiting on I/O, Z leaving…
};

/// Every thread of the process but the calling one.
std::vector<Thread> others();
/// Waits (polling) until the other threads are gone or asleep and unchanged for quietMs, at most
/// maxMs. Returns the threads that were not asleep when it gave up (empty when settled).
std::vector<Thread> settle(int maxMs = 10000, int quietMs = 30);
/// Registers settle() to run at exit after the static destructors of everything started later,
/// before the leak check; a thread that never settled is named on stderr.
void settleAtExit();

} // namespace exit_threads
