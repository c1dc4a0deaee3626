#include "tests/support/submit_failure_cases.h"

#include "common/widgets/common_snack_bar.h"
#include "l10n/lt.h"
#include "sandbox/src/sandbox_server.h"

std::vector<SubmitFailureCase> submitFailureCases(const QString& refusal, bool with503)
{
    const QString network = Lt::of().network_exception_tip();
    SandboxHttpFault unreadable = SandboxHttpFault::withStatus(200, 1);
    unreadable.body = QByteArray("{\"code\": 0, \"data\"");
    std::vector<SubmitFailureCase> cases{{"500", SandboxHttpFault::withStatus(500, 1), network}};
    if (with503)
        cases.push_back({"503", SandboxHttpFault::withStatus(503, 1), network});
    cases.push_back({"connection dropped", SandboxHttpFault::dropped(1), network});
    cases.push_back({"refused", SandboxHttpFault::refused(990001, refusal, 1), refusal});
    cases.push_back({"unreadable answer", unreadable, network});
    return cases;
}

void armFailure(SandboxServer& sandbox, const QString& path, const SubmitFailureCase& failure)
{
    SnackBarState::instance().resetForTest();
    sandbox.clearReceived();
    sandbox.injectHttpFault(path, failure.fault);
}
