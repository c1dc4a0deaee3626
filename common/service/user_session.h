#pragma once
// The one question every repository and controller asks before a request that needs a signed-in
// user. It asks the session service (UserService) each time, so it follows a sign-in or sign-out at
// once, and answers "no" while no session service is registered (early start-up, narrow tests).
#include <QtGlobal>

namespace UserSession {

/// Whether a user is signed in now.
bool signedIn();

/// The sign-in now (UserService::session()), or 0 while nobody is signed in. A request asked under
/// one number and answered under another belongs to a sign-in that has ended.
quint64 session();

/// Whether asked (session() when a request went out) is still the sign-in now. A long-lived store
/// notes it before it asks and drops the outcome, answer or failure, when a sign-out or a switch came
/// first: it belongs to nobody on screen now, and must neither show nor clear anything of the next one.
bool stillCurrent(quint64 asked);

} // namespace UserSession
