#pragma once
// The sandbox's ready-made sessions put into the app, for fixtures that start signed in. The app's
// network side must point at the sandbox already (useSandboxSettings() or a ScopedSandbox's).
#include <QJsonObject>
#include <QString>
#include <optional>

namespace demo_session {

/// The demo account: e-mail, SMS number and authenticator bound, balances, orders and a team seeded.
inline const QString kDemo = QStringLiteral("/sandbox/demo/session");
/// A newly registered account: no orders, no history.
inline const QString kFresh = QStringLiteral("/sandbox/signup/session");

/// The session the sandbox hands out at path (its answer's data: the tokens and userVO), or nothing
/// after reporting a test failure.
std::optional<QJsonObject> fetch(const QString& path = kDemo);

/// The app's authorisation API and a UserService, each where none is registered, so that a sign-in
/// also fetches the user's info and the user is seen as the running app sees them.
void registerSignInServices();

/// Signs the session in as the login page does (AuthorizeController::login with the registered
/// services). False after reporting a test failure; callers ASSERT_TRUE it.
bool signIn(const QString& path = kDemo);

/// What the account switcher does (AuthorizeController::switchAccount): the account signed in now
/// signs out, the session at path signs in. False after reporting a test failure.
bool switchTo(const QString& path);

/// Only hands the session's token to the registered UserService: signed in for requests, without a
/// sign-in's own requests. False after reporting a test failure.
bool useToken(const QString& path = kDemo);

} // namespace demo_session
