#include "common/network/repo_result.h"

#include "common/log/logger.h"
#include "common/network/submit_failure.h"
#include "common/network/submit_paths.h"
#include "l10n/lt.h"

RepoError RepoError::of(const ApiException& e, bool shown)
{
    RepoError error;
    error.serverText = submit_failure::serverText(e);
    // The client says an expired session itself and nobody waits on a cancel.
    error.shown = shown || e.code == 401 || e.code == -100;
    if (submit_failure::isOutcomeUnknown(e))
        error.kind = Kind::unknown;
    else if (e.code && *e.code >= 0 && e.code != 401) {
        error.kind = Kind::refused; // transport failures carry negative codes; the rest is the server's answer
        error.code = e.code;
    }
    return error;
}

RepoError RepoError::of(const std::exception_ptr& error, bool shown)
{
    RepoError result = of(ApiException::from(error), shown);
    // A raised failure carries its transport facts itself; a hook or a dialog that threw booked nothing.
    if (submit_failure::isOutcomeUnknown(error))
        result.kind = Kind::unknown;
    else if (result.unknown())
        result.kind = Kind::failed;
    return result;
}

std::function<bool(const ApiException&)> RepoError::keptIn(std::shared_ptr<RepoError> into)
{
    *into = failedOne(true);
    return [into = std::move(into)](const ApiException& e) {
        *into = of(e, true);
        return false;
    };
}

std::function<bool(const ApiException&)> RepoError::quietlyKeptIn(std::shared_ptr<RepoError> into)
{
    *into = failedOne(true);
    return [into = std::move(into)](const ApiException& e) {
        *into = of(e);
        return true;
    };
}

RepoError RepoError::ofUnreadableAnswer(const QString& path, const std::function<bool(const ApiException&)>& errorCallback)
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
    RepoError error = unknownOne();
    if (!handled)
        error.showUnlessShown();
    return error;
}

QString RepoError::text() const
{
    if (unknown())
        return submit_failure::outcomeUnknownText();
    return serverText.value_or(Lt::of().network_exception_tip());
}

void RepoError::showUnlessShown()
{
    if (!shown)
        submit_failure::show(text());
    shown = true;
}

SubmitOutcome RepoError::outcome() const
{
    return unknown() ? SubmitOutcome::unknownOne() : SubmitOutcome::refusedWith(serverText);
}
