#pragma once
// The sandbox's accounts: sign-up, the password sign-in with its two-step check, password reset,
// tokens, profiles, the captcha check and a demo account with balances.
//
// Passwords arrive RSA-encrypted under the sandbox's own key pair (made once per process). Every
// verification code sent is written to the sandbox log; the code "123456" is always accepted
// (kFixedCode), so tests and local runs never need to read the log.
//
// Demo account (signs in like any other): "demo@ravu.test" / "Demo1234", phone "+65 81234567",
// with e-mail and authenticator checks; GET "/sandbox/demo/session" hands out a fresh session of it
// for `scripts/run --demo`.
#include "sandbox/src/sandbox_types.h"

#include <QString>
#include <functional>
#include <optional>

class SandboxServer;

namespace sandbox_accounts {
inline const QString kFixedCode = QStringLiteral("123456");
inline const QString kDemoEmail = QStringLiteral("demo@ravu.test");
inline const QString kDemoPassword = QStringLiteral("Demo1234");
inline const QString kDemoMobile = QStringLiteral("81234567");
inline const QString kDemoCountryCode = QStringLiteral("65");
/// The receiver of the demo account's internal transfers; signs in with an e-mail code only.
inline constexpr qint64 kFriendUserId = 10000000999;
inline const QString kFriendEmail = QStringLiteral("friend@ravu.test");
inline const QString kFriendPassword = QStringLiteral("Friend12345");
/// A captcha answer whose "captcha_output" is this text is refused by the validation.
inline const QString kRejectedCaptchaOutput = QStringLiteral("reject");
} // namespace sandbox_accounts

/// Adds the account routes to server, with fresh state (a reset of the server calls it again).
void installAccountRoutes(SandboxServer& server);

/// The user id of the request's session (its bearer token) on server, or nothing.
std::optional<qint64> sandboxSessionUserId(SandboxServer& server, const SandboxRequest& request);
/// A route that serves only a signed-in session: handler gets its user id, anyone else "log in again".
SandboxHandler sandboxSignedIn(SandboxServer& server,
                               std::function<SandboxReply(const SandboxRequest& request, qint64 userId)> handler);
/// The user id a session's bearer token belongs to on server, or nothing.
std::optional<qint64> sandboxTokenUserId(SandboxServer& server, const QString& token);
/// Whether userId is the demo account of server.
bool sandboxIsDemoUser(SandboxServer& server, qint64 userId);
/// Whether userId was made by a sign-up (not one of the seeded accounts): it starts holding nothing.
bool sandboxIsSignedUpUser(SandboxServer& server, qint64 userId);
/// Takes a two-factor result id granted for a check of that business; the user it was granted to.
std::optional<qint64> sandboxTakeFaResult(SandboxServer& server, const QString& faResultId, int bizType);
/// The name the profile shows for the user (the nickname, else the e-mail's name), or "".
QString sandboxUserNickName(SandboxServer& server, qint64 userId);
