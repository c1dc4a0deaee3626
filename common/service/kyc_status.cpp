#include "common/service/kyc_status.h"

#include "platform/core/injection_points.h"

namespace {

std::function<KycStatusProvider*()>& finderSlot()
{
    static std::function<KycStatusProvider*()> finder;
    return finder;
}

} // namespace

KycStatusProvider* KycStatusProvider::find()
{
    return finderSlot() ? finderSlot()() : nullptr;
}

void KycStatusProvider::setFinder(std::function<KycStatusProvider*()> finder)
{
    finderSlot() = std::move(finder);
    InjectionPoints::report(QStringLiteral("KycStatusProvider::setFinder"), bool(finderSlot()));
}
