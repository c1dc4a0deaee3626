#include "common/network/submit_outcome.h"

#include "common/network/submit_failure.h"

SubmitOutcome SubmitOutcome::ofFailure(const ApiException& e)
{
    if (submit_failure::isOutcomeUnknown(e))
        return unknownOne();
    return refusedWith(submit_failure::serverText(e));
}

std::function<bool(const ApiException&)> SubmitOutcome::keptIn(std::shared_ptr<SubmitOutcome> into)
{
    return [into = std::move(into)](const ApiException& e) {
        *into = ofFailure(e);
        return false;
    };
}
