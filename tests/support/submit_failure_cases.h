#pragma once
// The ways a tap's request fails that its screen must say, each once: a 5xx, a dropped connection,
// a refusal carrying the server's reason, and an answer that cannot be read; with the text the user
// is shown for each (the shared network text, or the reason).
#include "sandbox/src/sandbox_types.h"

#include <QString>
#include <utility>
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

/// The ways a submit is booked and then left without an answer that reads, each said as "outcome
/// unknown": a 500, no answer in time (held: the test runs out the client's clock, then releases
/// it), a closed or a reset connection, and an empty or a cut-short 200. Each answers one request.
std::vector<SubmitFailureCase> bookedUnansweredCases();

/// Reads answered 200 with something that does not read: broken JSON, a page of HTML, and data
/// nested 200,000 deep. Each stays until the test clears the sandbox's faults.
std::vector<std::pair<const char*, SandboxHttpFault>> brokenAnswerCases();

/// A submit booked and then answered 200 without a code: no body, "{}", and an object with only a
/// message and data. Nothing in them reads as booked or refused. Each answers one request.
std::vector<std::pair<const char*, SandboxHttpFault>> codelessAnswerCases();

/// Readies one case on path before its tap: no toast shown yet, the sandbox's record of requests
/// empty, the case's fault in place.
void armFailure(SandboxServer& sandbox, const QString& path, const SubmitFailureCase& failure);
