#pragma once
// The sandbox's identity verification: one KYC record per user (a fresh sign-up unverified, the
// demo account with the basic level passed), the provider switch, liveness tokens per country,
// OCR of our own fixture ID pictures, the basic and advanced submissions (under review until a
// test hook decides) and the KYC reset. The user is always the bearer token's, never a header's.
//
// Test hooks (the signed-in user's record, by token):
//   POST "/sandbox/kyc/provider" {"provider": "TENCENT" | "TONGDUN" | "JUMIO"}
//   POST "/sandbox/kyc/review"   {"level": "basic" | "advanced", "approve": bool, "reason": text}
//   POST "/sandbox/kyc/reset"    {"status": "NEVER" | "PENDING_REVIEW" | "EXECUTED" | "REJECTED",
//                                 "prepareStatus": "PASS" | ..., "failReason": text}
#include <QColor>
#include <QString>
#include <functional>
#include <optional>

class SandboxServer;
struct SandboxRequest;

namespace sandbox_kyc {
/// The front of the fixture ID card is filled with this colour; OCR recognises it.
inline const QColor kFixtureIdColour{0x2E, 0x7D, 0x5B};
/// The country whose liveness is not supported (countryId of the country list).
inline constexpr qint64 kUnsupportedLivenessCountryId = 7;
} // namespace sandbox_kyc

struct KycAccounts
{
    std::function<std::optional<qint64>(const SandboxRequest&)> userOf;
    std::function<bool(qint64 userId)> isDemo;
};

/// Adds the KYC routes with fresh state (a server reset calls it again); gives the basic level's
/// status of a user (2 approved), for the card routes.
std::function<int(qint64 userId)> installKycRoutes(SandboxServer& server, KycAccounts accounts);
