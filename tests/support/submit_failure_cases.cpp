/*
 * Builds tables of faults for the sandbox server and puts one of them in place on a path. Each row
 * pairs a label with a fault, and the submit tables with a shown text add what the user must then
 * read. The rows differ in whether the server handles the request before the answer fails: a plain
 * failure expects the network text, while one after handling expects the "outcome unknown" text.
 * armFailure takes rows of the kind that carries a text.
 */
#include "tests/support/submit_failure_cases.h"

#include "common/network/submit_failure.h"
#include "common/widgets/common_snack_bar.h"
#include "l10n/lt.h"
#include "sandbox/src/sandbox_server.h"

std::vector<SubmitFailureCase> submitFailureCases(const QString& refusal, bool with503)
{
    const QString network = Lt::of().network_exception_tip();
    SandboxHttpFault unreadable = SandboxHttpFault::withStatus(200, 1);
    // The object never closes, so parsing fails although the status is 200, and the row expects
    // the same text as a 500.
    unreadable.body = QByteArray("{\"code\": 0, \"data\"");
    std::vector<SubmitFailureCase> cases{{"500", SandboxHttpFault::withStatus(500, 1), network}};
    if (with503)
        cases.push_back({"503", SandboxHttpFault::withStatus(503, 1), network});
    cases.push_back({"connection dropped", SandboxHttpFault::dropped(1), network});
    cases.push_back({"refused", SandboxHttpFault::refused(990001, refusal, 1), refusal});
    cases.push_back({"unreadable answer", unreadable, network});
    return cases;
}

std::vector<SubmitFailureCase> bookedUnansweredCases()
{
    const QString unknown = submit_failure::outcomeUnknownText();
    const auto answered = [](const QByteArray& body) {
        SandboxHttpFault f = SandboxHttpFault::failedAfterHandling(200, 1);
        f.body = body;
        return f;
    };
    return {{"500 after booking", SandboxHttpFault::failedAfterHandling(500, 1), unknown},
            {"no answer in time", SandboxHttpFault::heldAnswer(1), unknown},
            {"connection closed after booking", SandboxHttpFault::lostAfterHandling(1), unknown},
            {"connection reset after booking", SandboxHttpFault::resetAfterHandling(1), unknown},
            {"booked, an empty 200", answered(QByteArray()), unknown},
            {"booked, a 200 cut short", answered(R"({"code":0,"msg":"success","data":{"id)"), unknown}};
}

std::vector<std::pair<const char*, SandboxHttpFault>> brokenAnswerCases()
{
    // No count is passed here, unlike the 1 in the other tables, so a page that asks again gets
    // the same broken answer.
    const auto answered = [](const QByteArray& body) {
        SandboxHttpFault f = SandboxHttpFault::withStatus(200);
        f.body = body;
        return f;
    };
    constexpr int kDepth = 200'000;
    // The brackets balance, so this is well-formed JSON of about 400 KB; only its depth stops it,
    // as Qt's parser gives up beyond 1024 levels.
    const QByteArray deep = R"({"code":0,"msg":"success","data":)" + QByteArray(kDepth, '[') + QByteArray(kDepth, ']') + '}';
    return {{"broken JSON", answered(R"({"code":0,"msg":"success","data":[{"symbol":"btc_us)")},
            {"a page of HTML", answered("<!DOCTYPE html><html><body><h1>502 Bad Gateway</h1></body></html>")},
            {"data 200,000 deep", answered(deep)}};
}

std::vector<std::pair<const char*, SandboxHttpFault>> codelessAnswerCases()
{
    const auto booked = [](const QByteArray& body) {
        SandboxHttpFault f = SandboxHttpFault::failedAfterHandling(200, 1);
        f.body = body;
        return f;
    };
    return {{"an empty 200", booked(QByteArray())},
            {"{}", booked("{}")},
            {"a 200 without code", booked(R"({"msg":"success","data":true})")}};
}

void armFailure(SandboxServer& sandbox, const QString& path, const SubmitFailureCase& failure)
{
    // Clearing comes first, so a toast or request left by the previous case cannot pass for this
    // one's.
    SnackBarState::instance().resetForTest();
    sandbox.clearReceived();
    sandbox.injectHttpFault(path, failure.fault);
}
