#pragma once
// What a failed submit tells the user. A failure the user caused by a tap is always said, even the
// transport failures the HTTP client otherwise keeps quiet about (ApiException::ignore): silence
// after a tap reads as success or as a hang. For a request that moves money a 5xx, a time-out after
// sending, a lost answer or one that cannot be read leaves the outcome unknown: it may have been
// booked, so the user is told that, the screen shows the records, and nothing is sent again by itself.
//
// The HTTP client applies this to every path of submit_paths. A screen that handles a failure itself
// (an error callback) asks isOutcomeUnknown(e) inside the callback, or keeps capture(e) for later, and
// shows it through text() and show().
#include "common/network/api_exception.h"

#include <QString>
#include <exception>
#include <optional>

namespace submit_failure {

/// What the transport knew of a failure beyond its code.
struct Transport
{
    std::optional<int> httpStatus; ///< the status of an answer that was not a success
    bool neverSent = false;        ///< the request provably never left the device
};

/// The transport facts of a failure as the HTTP client raised it (an engine failure); none otherwise.
Transport transportOf(const std::exception_ptr& error);

/// The failure leaves a money-moving request's outcome unknown.
bool isOutcomeUnknown(const ApiException& e, const Transport& transport);
/// The same for any failure: an engine failure, a captured one, or an ApiException (read with the
/// facts of the failure the client is handling, inside an error callback).
bool isOutcomeUnknown(const std::exception_ptr& error);
bool isOutcomeUnknown(const ApiException& e);

/// The failure an error callback is handed, kept with its transport facts for use after the callback.
std::exception_ptr capture(const ApiException& e);

/// While the client hands a failure to an error callback, its transport facts (the scope sets them).
class HandlingScope
{
public:
    explicit HandlingScope(const Transport& transport);
    ~HandlingScope();
    HandlingScope(const HandlingScope&) = delete;
    HandlingScope& operator=(const HandlingScope&) = delete;

private:
    const Transport* _previous;
};

/// The server's refusal text, when the failure carries one to show.
std::optional<QString> serverText(const ApiException& e);
std::optional<QString> serverText(const std::exception_ptr& error);

/// The text for a failed tap: the outcome-unknown text (money-moving requests), the server's refusal,
/// else the network failure text. Nothing for a cancel (nobody waits) and an expired session (the
/// client signs out and says so).
std::optional<QString> text(const ApiException& e, const Transport& transport, bool movesMoney);
/// The same for any failure, never empty: a cancel and an expired session read as the network failure.
QString text(const std::exception_ptr& error, bool movesMoney = false);

/// The shared text for an outcome that is not known.
QString outcomeUnknownText();

/// An error toast, shown even where the client's filter would drop a generic text.
void show(const QString& text);

/// An error callback for a tap whose path stays off submit_paths (a quiet read or a background send
/// shares it): says the failure as a submit's is said and handles it; a 401 is left to the client.
bool sayAsSubmit(const ApiException& e);

} // namespace submit_failure
