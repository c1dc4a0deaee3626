#include "common/network/submit_outcome.h"

#include "common/log/logger.h"
#include "common/network/submit_failure.h"
#include "common/network/submit_paths.h"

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

SubmitOutcome SubmitOutcome::ofUnreadableAnswer(const QString& path,
                                                const std::function<bool(const ApiException&)>& errorCallback)
{
    // The submit's pattern only: ids in the path and the answer itself stay out of the log.
    const auto submit = submit_paths::match({}, path);
    logger.w(QStringLiteral("a submit's answer does not read, its outcome is unknown: ") +
             (submit ? submit->path : QStringLiteral("(not a submit path)")));
    // Sent and answered: the failure reads as unknown to the callback as it does here.
    const ApiException unreadable = ApiException::from(ErrorInfo(-99));
    const submit_failure::Transport answered{};
    bool handled = false;
    {
        const submit_failure::HandlingScope handling(answered);
        handled = errorCallback && errorCallback(unreadable);
    }
    if (!handled)
        submit_failure::show(submit_failure::outcomeUnknownText());
    return unknownOne();
}

void SubmitOutcome::raiseUnreadableAnswer(const QString& path)
{
    (void)ofUnreadableAnswer(path);
    std::rethrow_exception(submit_failure::capture(ApiException::from(ErrorInfo(-99))));
}
