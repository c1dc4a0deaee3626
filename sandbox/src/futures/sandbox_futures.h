#pragma once
// The futures account engine of a running sandbox and the public bracket lists it answers.
#include "sandbox/src/futures/sandbox_futures_engine.h"

class SandboxServer;

/// The engine of the process's sandbox (one per process, reset with the server).
SandboxFuturesEngine& sandboxFuturesEngine();
void registerSandboxFutures(SandboxServer& server);
