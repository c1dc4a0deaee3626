#pragma once
// What a repository call came to: its value, or a RepoError that says what kind of failure it was
// and whether the user was already told. A caller reads from the type alone whether it still has to
// say something: a repository never leaves a failure half said.
//
//   // the repository: the client says the failure as it says any (a submit's as a submit's)
//   static QCoro::Task<RepoResult<Transfer>> transfer(TransferRequest request)
//   {
//       auto failure = std::make_shared<RepoError>();
//       ApiClient::PostOptions options;
//       options.errorCallback = RepoError::keptIn(failure);   // kept with shown = true
//       const auto data = co_await ApiClient::instance().post(path, std::move(options));
//       if (!data)
//           co_return *failure;
//       co_return Transfer::fromJson(*data);
//   }
//
//   // its caller
//   const auto result = co_await TransferRepository::transfer(request);
//   if (!result) {
//       if (result.error().unknown())
//           reloadRecords();                                  // it may have been booked
//       result.error().showUnlessShown();                     // says it only when nobody did
//       co_return;
//   }
//   showDone(result->id);
//
// A repository that keeps a failure quiet (its error callback handles it) returns RepoError::of(e)
// with shown = false; the caller then says it, or decides silence is right. SubmitOutcome is the
// same answer for a submit with nothing to return: RepoResult<>::outcome() and SubmitOutcome::ofFailure
// read a failure through RepoError.
#include "common/network/api_exception.h"
#include "common/network/submit_outcome.h"

#include <QString>
#include <cassert>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <variant>

struct RepoError
{
    enum class Kind {
        refused, ///< the server answered and turned it down (its text, when it gave one, is in serverText)
        unknown, ///< it left and may have been booked: a 5xx, a time-out after sending, a lost or unreadable answer
        failed,  ///< anything else: never sent, a transport failure before the server acted, a cancel, an expired session
    };

    Kind kind = Kind::failed;
    /// The server's own text, when it gave one to show.
    std::optional<QString> serverText;
    /// The user was already told (or there is nobody to tell: a cancel, a signed-out session, which
    /// the client says itself).
    bool shown = false;
    /// The server's business code of a refusal, for a caller that acts on one refusal of its own.
    std::optional<qint64> code;

    bool refused() const { return kind == Kind::refused; }
    bool unknown() const { return kind == Kind::unknown; }
    bool failed() const { return kind == Kind::failed; }

    static RepoError refusedWith(std::optional<QString> text = std::nullopt, bool shown = false)
    {
        return {Kind::refused, std::move(text), shown, std::nullopt};
    }
    static RepoError unknownOne(bool shown = false) { return {Kind::unknown, std::nullopt, shown, std::nullopt}; }
    static RepoError failedOne(bool shown = false) { return {Kind::failed, std::nullopt, shown, std::nullopt}; }

    /// The error of the failure an error callback is handed (asked inside the callback, where the
    /// client's transport facts are at hand). A cancel and an expired session read as shown.
    static RepoError of(const ApiException& e, bool shown = false);
    /// The same for a failure raised (an engine failure, one the client rethrew, a captured one).
    static RepoError of(const std::exception_ptr& error, bool shown = false);
    /// An error callback that keeps the failure in *into and leaves saying it to the client (so the
    /// kept error reads as shown). *into as made by default stands for an expired session, which the
    /// client handles without calling back.
    static std::function<bool(const ApiException&)> keptIn(std::shared_ptr<RepoError> into);
    /// An error callback that keeps the failure in *into and says nothing (shown = false): the caller
    /// says it, or decides that silence is right.
    static std::function<bool(const ApiException&)> quietlyKeptIn(std::shared_ptr<RepoError> into);
    /// A success answer to the submit at path that does not read: it may have been booked. Said as
    /// SubmitOutcome::ofUnreadableAnswer says it (errorCallback may take it over), and unknown.
    static RepoError ofUnreadableAnswer(const QString& path,
                                        const std::function<bool(const ApiException&)>& errorCallback = {});

    /// What the user reads for it: the outcome-unknown text, the server's text, else the network
    /// failure text.
    QString text() const;
    /// Says text() as a failed submit is said, unless the user was told already; then it reads as shown.
    void showUnlessShown();

    /// The same failure as a submit's outcome (a failure that is not unknown reads as refused).
    SubmitOutcome outcome() const;
};

/// A repository call's value, or its error.
template <class T = void>
class [[nodiscard]] RepoResult
{
public:
    RepoResult(T value) : _v(std::in_place_index<0>, std::move(value)) {}
    RepoResult(RepoError error) : _v(std::in_place_index<1>, std::move(error)) {}

    bool ok() const { return _v.index() == 0; }
    explicit operator bool() const { return ok(); }

    const T& value() const&
    {
        assert(ok());
        return std::get<0>(_v);
    }
    T& value() &
    {
        assert(ok());
        return std::get<0>(_v);
    }
    T&& value() &&
    {
        assert(ok());
        return std::get<0>(std::move(_v));
    }
    const T& operator*() const& { return value(); }
    T& operator*() & { return value(); }
    const T* operator->() const { return &value(); }
    T* operator->() { return &value(); }
    T valueOr(T fallback) const& { return ok() ? value() : std::move(fallback); }
    /// The value, or nothing (the error dropped: for callers that only ever acted on "no value").
    std::optional<T> toOptional() && { return ok() ? std::optional<T>(std::move(*this).value()) : std::nullopt; }

    const RepoError& error() const&
    {
        assert(!ok());
        return std::get<1>(_v);
    }
    RepoError& error() &
    {
        assert(!ok());
        return std::get<1>(_v);
    }

private:
    std::variant<T, RepoError> _v;
};

/// A call with nothing to return: done, or its error. Made by default it is done.
template <>
class [[nodiscard]] RepoResult<void>
{
public:
    RepoResult() = default;
    RepoResult(RepoError error) : _error(std::move(error)) {}
    static RepoResult done() { return {}; }

    bool ok() const { return !_error; }
    explicit operator bool() const { return ok(); }

    const RepoError& error() const&
    {
        assert(!ok());
        return *_error;
    }
    RepoError& error() &
    {
        assert(!ok());
        return *_error;
    }

    /// The same as a submit's outcome: booked, refused or unknown.
    SubmitOutcome outcome() const { return ok() ? SubmitOutcome::bookedOne() : _error->outcome(); }

private:
    std::optional<RepoError> _error;
};
