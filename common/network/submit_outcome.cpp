/*
 * Reduces an exception or an unreadable success answer to an outcome through RepoError, then
 * returns it, stores it for a waiting caller or raises it.
 */
#include "common/network/submit_outcome.h"

#include "common/network/repo_result.h"
#include "common/network/submit_failure.h"

SubmitOutcome SubmitOutcome::ofFailure(const ApiException& e)
{
    return RepoError::of(e).outcome();
}

std::function<bool(const ApiException&)> SubmitOutcome::keptIn(std::shared_ptr<SubmitOutcome> into)
{
    // The callback co-owns the target, so a late failure still has somewhere to write.
    return [into = std::move(into)](const ApiException& e) {
        *into = ofFailure(e);
        // False means not handled here, which leaves the message to the client.
        return false;
    };
}

SubmitOutcome SubmitOutcome::ofUnreadableAnswer(const QString& path,
                                                const std::function<bool(const ApiException&)>& errorCallback)
{
    return RepoError::ofUnreadableAnswer(path, errorCallback).outcome();
}

void SubmitOutcome::raiseUnreadableAnswer(const QString& path)
{
    (void)ofUnreadableAnswer(path);
    std::rethrow_exception(submit_failure::capture(ApiException::from(ErrorInfo(-99))));
}
