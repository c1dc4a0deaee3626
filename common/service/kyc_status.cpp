/*
 * Gives access to the KYC status provider through a replaceable finder, and turns a status into
 * its label, colour and qualified name. The finder runs on every lookup, so no provider is cached
 * here. The three conversions keep no state and each has a fallback for values outside the enum.
 */
#include "common/service/kyc_status.h"

#include "platform/core/injection_points.h"

namespace {

std::function<KycStatusProvider*()>& finderSlot()
{
    // A function-local static is built on first use, so the slot is ready however early setFinder
    // or find is called.
    static std::function<KycStatusProvider*()> finder;
    return finder;
}

} // namespace

KycStatusProvider* KycStatusProvider::find()
{
    // Null when no finder is set, and also when the finder itself returns null, so callers must
    // check the result.
    return finderSlot() ? finderSlot()() : nullptr;
}

void KycStatusProvider::setFinder(std::function<KycStatusProvider*()> finder)
{
    finderSlot() = std::move(finder);
    // Asks the slot, not the parameter, which has just been moved from. An empty finder clears the
    // slot and is reported as false.
    InjectionPoints::report(QStringLiteral("KycStatusProvider::setFinder"), bool(finderSlot()));
}

namespace UserKycAuthStatusEx {

QString description(UserKycAuthStatus status)
{
    switch (status) {
    case UserKycAuthStatus::unverified: return QStringLiteral("Unverified");
    case UserKycAuthStatus::basicUnderReview: return QStringLiteral("Basic Under Review");
    case UserKycAuthStatus::basicRejected: return QStringLiteral("Basic Rejected");
    case UserKycAuthStatus::basicVerification: return QStringLiteral("Basic Verification");
    case UserKycAuthStatus::advancedUnderReview: return QStringLiteral("Advanced Under Review");
    case UserKycAuthStatus::advancedRejected: return QStringLiteral("Advanced Rejected");
    case UserKycAuthStatus::advancedVerification: return QStringLiteral("Advanced Verification");
    }
    // Reached only by a number cast to the enum that matches no case.
    return QString();
}

QColor textColor(UserKycAuthStatus status)
{
    switch (status) {
    case UserKycAuthStatus::basicUnderReview:
    // Basic and advanced share a colour for the same stage. The value is read as alpha, red,
    // green, blue, so the leading FF makes it opaque.
    case UserKycAuthStatus::advancedUnderReview: return QColor::fromRgba(0xFFFECA39);
    case UserKycAuthStatus::basicRejected:
    case UserKycAuthStatus::advancedRejected: return QColor::fromRgba(0xFFFC495C);
    case UserKycAuthStatus::basicVerification:
    case UserKycAuthStatus::advancedVerification: return QColor::fromRgba(0xFF00BDDE);
    case UserKycAuthStatus::unverified: break;
    }
    return QColor::fromRgba(0xFFA0A3A7);
}

QString toString(UserKycAuthStatus status)
{
    // Indexed by the enum's numeric value, so the order must match the declaration: value 2 gives
    // "UserKycAuthStatus.basicRejected". A new status needs an entry here and a higher bound
    // below; outside the range the name falls back to "unverified".
    static const char* const names[] = {"unverified", "basicUnderReview", "basicRejected", "basicVerification",
                                        "advancedUnderReview", "advancedRejected", "advancedVerification"};
    const int i = int(status);
    return QStringLiteral("UserKycAuthStatus.") + QLatin1String(i >= 0 && i < 7 ? names[i] : "unverified");
}

} // namespace UserKycAuthStatusEx
