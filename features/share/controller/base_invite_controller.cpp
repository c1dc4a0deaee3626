/*
 * Builds invite links by appending a code to a base from AppLinks, with the registration page
 * standing in for an empty base, and defines the counter behind ShareComponentFlag.
 */
#include "features/share/controller/base_invite_controller.h"

#include "common/network/smart_domain/speed_test_domain_manager.h"
#include "common/service/app_links.h"

int ShareComponentFlag::_holders = 0;

namespace {
QString withCode(QString base, const QString& code)
{
    // A link without its address would send friends nowhere.
    if (base.isEmpty())
        base = BaseInviteController::fallbackBaseLink();
    // The base must not carry a query already, since this starts one.
    return base + QStringLiteral("?inviteCode=") + code;
}
} // namespace

QString BaseInviteController::fallbackBaseLink()
{
    return SpeedTestDomainManager::instance().getH5Url(QStringLiteral("/en/account/register"));
}

QString BaseInviteController::getInviteLink(const QString& code)
{
    return withCode(AppLinks::instance().inviteBaseLink(), code);
}

QString BaseInviteController::getInviteNewLink(const QString& code)
{
    return withCode(AppLinks::instance().inviteNewBaseLink(), code);
}
