#pragma once
// What a submit that books something for the user (a reward claim) came to, as its screen acts on it:
// booked; refused, with the server's reason when it gave one; or unknown (a 5xx, a time-out after
// sending, a lost or unreadable answer): it may have been booked, so the screen reloads what shows it,
// keeps its button off until that answer is in, and never sends the submit again by itself.
//
//   auto outcome = std::make_shared<SubmitOutcome>();
//   options.errorCallback = SubmitOutcome::keptIn(outcome);   // the client still says the failure
//   const auto data = co_await ApiClient::instance().get(path, std::move(options));
//   co_return data ? SubmitOutcome::bookedOne() : *outcome;
//
// An answer that came back as a success but does not read as what was booked is no refusal either:
//   if (!parsed) co_return SubmitOutcome::ofUnreadableAnswer(path, options.errorCallback);
//
// A repository call that returns something answers with RepoResult (common/network/repo_result.h);
// the two read a failure the same way, through RepoError.
#include "common/network/api_exception.h"

#include <QString>
#include <functional>
#include <memory>
#include <optional>

struct SubmitOutcome
{
    enum class Kind { booked, refused, unknown };

    Kind kind = Kind::refused;
    /// The refusal's reason, when the server gave one.
    std::optional<QString> serverText;

    bool booked() const { return kind == Kind::booked; }
    bool refused() const { return kind == Kind::refused; }
    bool unknown() const { return kind == Kind::unknown; }

    static SubmitOutcome bookedOne() { return {Kind::booked, std::nullopt}; }
    static SubmitOutcome refusedWith(std::optional<QString> text = std::nullopt) { return {Kind::refused, std::move(text)}; }
    static SubmitOutcome unknownOne() { return {Kind::unknown, std::nullopt}; }

    /// The outcome of the failure an error callback is handed (asked inside the callback, where the
    /// client's transport facts are at hand).
    static SubmitOutcome ofFailure(const ApiException& e);
    /// An error callback that keeps the failure's outcome in *into and leaves saying it to the client,
    /// which says a submit's failure once (the unknown outcome as unknown).
    static std::function<bool(const ApiException&)> keptIn(std::shared_ptr<SubmitOutcome> into);
    /// A success answer to the submit at path whose data does not read: the server may have booked
    /// it. Hands errorCallback the failure of an unreadable answer, as the client hands a failure,
    /// says the unknown outcome unless the callback handled it, and returns the unknown outcome.
    static SubmitOutcome ofUnreadableAnswer(const QString& path,
                                            const std::function<bool(const ApiException&)>& errorCallback = {});
    /// The same for a caller that reads failures as exceptions: says it, then raises a failure that
    /// submit_failure::isOutcomeUnknown reads as unknown.
    [[noreturn]] static void raiseUnreadableAnswer(const QString& path);
};
