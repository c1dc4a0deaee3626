#pragma once
// The new account's user id as the sign-up answer names it, for the attribution report.
#include "common/models/authorize_token.h"

#include <QString>

namespace register_report {

/// The user record's "userId" as text: a whole number's digits or an id text as sent; empty for
/// anything else (a fraction, a flag, no record), so no made-up id is reported.
QString registeredUserId(const AuthorizeToken& token);

} // namespace register_report
