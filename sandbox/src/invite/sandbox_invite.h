#pragma once
// The invite back end: an invite book per signed-in user (the profile, up to 20 invite codes with
// their split, remark and default, rewards of both kinds with claims, records per code, the
// commission and unclaimed summaries, node figures), the share posters with their pictures, and the
// referral and rebate figures. The demo account starts with three codes and 45 rewards over three
// cursor pages; any other account with one code and no rewards. Without a session the profile
// answers the demo's (what the web pages' share buttons read); everything else answers 401.
#include <QString>

class SandboxServer;

void registerSandboxInvite(SandboxServer& server);

namespace sandbox_invite {
inline constexpr int kMaxCodes = 20;
/// Business codes of refused requests.
inline constexpr int kTooManyCodes = 20301;
inline constexpr int kAlreadyClaimed = 20302;
inline constexpr int kUnknownReward = 20303;
inline constexpr int kUnknownCode = 20304;
inline constexpr int kBadParameter = 20305;
/// The demo account's default invitation code.
inline const QString kDemoCode = QStringLiteral("RAVU8K2Q");
/// The one code any other account starts with, made from its user id.
QString freshCode(qint64 userId);
/// The invitation code an account is given at sign-up, the one every page that shows the user's
/// own code answers with (the demo's first code, else one made from the user id).
QString signUpCode(SandboxServer& server, qint64 userId);
/// The invitation code an account bound as its inviter, one per account whichever product bound it
/// (earn's stake, AI hosting); "" until one is bound.
QString boundParent(SandboxServer& server, qint64 userId);
void bindParent(SandboxServer& server, qint64 userId, const QString& code);
} // namespace sandbox_invite
