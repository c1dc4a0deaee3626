#pragma once
// The ways a tap's request fails that its screen must say, each once: a 5xx, a dropped connection,
// a refusal carrying the server's reason, and an answer that cannot be read; with the text the user
// is shown for each (the shared network text, or the reason).
#include "sandbox/src/sandbox_types.h"

#include <QString>
#include <vector>

class SandboxServer;

struct SubmitFailureCase
{
    const char* what;
    SandboxHttpFault fault;
    QString shown;
};

/// Each fault answers one request. with503 adds a second 5xx.
std::vector<SubmitFailureCase> submitFailureCases(const QString& refusal = QStringLiteral("Not now"), bool with503 = false);

/// Readies one case on path before its tap: no toast shown yet, the sandbox's record of requests
/// empty, the case's fault in place.
void armFailure(SandboxServer& sandbox, const QString& path, const SubmitFailureCase& failure);
