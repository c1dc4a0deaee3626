/*
 * Builds the two invite links: each getter takes its base from the test override or else from the
 * home controller, and withCode appends the code, putting the fallback link in place of an empty
 * base.
 */
#include "features/invite/controller/base_invite_controller.h"

#include "common/network/smart_domain/speed_test_domain_manager.h"
#include "features/home/controller/home_controller.h"
#include "platform/get/get.h"

namespace {
struct TestLinks
{
    bool set = false;
    QString invite, fresh;
};
TestLinks& testLinks()
{
    static TestLinks links;
    return links;
}

QString withCode(QString base, const QString& code)
{
    // A link without its address would send friends nowhere.
    if (base.isEmpty())
        base = BaseInviteController::fallbackBaseLink();
    return base + QStringLiteral("?inviteCode=") + code;
}
} // namespace

QString BaseInviteController::fallbackBaseLink()
{
    return SpeedTestDomainManager::instance().getH5Url(QStringLiteral("/en/account/register"));
}

void BaseInviteController::setBaseLinksForTest(QString invite, QString fresh)
{
    // The braces evaluate left to right, so both strings are tested for emptiness before the moves
    // empty them. Two empty strings switch the override off.
    testLinks() = TestLinks{!invite.isEmpty() || !fresh.isEmpty(), std::move(invite), std::move(fresh)};
}

QString BaseInviteController::getInviteLink(const QString& code)
{
    // An override that sets only the fresh link still counts here, and the empty invite base then
    // ends at the fallback link.
    if (testLinks().set)
        return withCode(testLinks().invite, code);
    const HomeController* home = Get::tryFind<HomeController>();
    return withCode(home ? home->inviteBaseLink() : QString(), code);
}

QString BaseInviteController::getInviteNewLink(const QString& code)
{
    if (testLinks().set)
        return withCode(testLinks().fresh, code);
    const HomeController* home = Get::tryFind<HomeController>();
    return withCode(home ? home->inviteNewBaseLink() : QString(), code);
}
