#pragma once
// What a failed spot request tells the user. The HTTP client shows a server's refusal in the
// server's words, but keeps quiet about a 5xx, a dropped connection and a generic text: for an
// order or a list the user is waiting on, that silence reads as success or as a hang.
#include "common/network/api_exception.h"

#include <QString>
#include <exception>

namespace spot_failure {

/// The server's refusal text, when the failure carries one the client shows.
std::optional<QString> serverText(const std::exception_ptr& error);

/// The server's refusal text, else the network failure text.
QString text(const std::exception_ptr& error);

/// An error toast with text, shown even where the client's filter would drop a generic text.
void show(const QString& text);

} // namespace spot_failure
