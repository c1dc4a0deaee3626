#include "features/visa/controller/visa_services.h"

#include "features/visa/controller/visa_flow_details_controller.h"
#include "features/visa/controller/visa_fund_flow_page_controller.h"
#include "features/visa/controller/visa_fund_tab_controller.h"
#include "platform/get/get.h"

#include <QPointer>
#include <QQmlEngine>
#include "features/visa/controller/visa_manager_card_controller.h"
#include "features/visa/controller/visa_cardholder_info_controller.h"
#include "features/visa/controller/visa_profile_controller.h"
#include "features/visa/controller/visa_submission_success_controller.h"

namespace {
template<class C>
C* started(C* c)
{
    c->onInit();
    return c;
}

// A new controller in the locator for as long as its page lives: the locator starts it, and closes
// and deletes it when the page goes (unless a newer page registered its own).
template<class C>
C* registeredForPage(C* made, QObject* page)
{
    QQmlEngine::setObjectOwnership(made, QQmlEngine::CppOwnership);
    Get::put(made);
    if (page) {
        QPointer<C> mine(made);
        QObject::connect(page, &QObject::destroyed, [mine] {
            if (mine && Get::tryFind<C>() == mine.data())
                Get::remove<C>();
        });
    }
    return made;
}

// Started now, closed (its requests' token released) when the page goes, before it is deleted with it.
template<class C>
C* startedForPage(C* made, QObject* page)
{
    started(made);
    if (page)
        QObject::connect(page, &QObject::destroyed, made, [made] { made->onClose(); });
    return made;
}
} // namespace

QObject* VisaServices::fundFlow(QObject* page) const
{
    return startedForPage(new VisaFundFlowPageController(page), page);
}

QObject* VisaServices::fundTab(QObject* page) const
{
    if (VisaFundTabController* known = Get::tryFind<VisaFundTabController>())
        return known;
    VisaFundTabController* made = Get::put(new VisaFundTabController());
    QQmlEngine::setObjectOwnership(made, QQmlEngine::CppOwnership);
    if (page)
        QObject::connect(page, &QObject::destroyed, [] { Get::remove<VisaFundTabController>(); });
    return made;
}

QObject* VisaServices::flowDetails(QObject* page, const QVariant& arguments) const
{
    return registeredForPage(new VisaFlowDetailsController(arguments), page);
}

QObject* VisaServices::fundDetails(QObject* page, const QVariant& arguments) const
{
    return registeredForPage(new VisaFundDetailsController(arguments), page);
}

QObject* VisaServices::profile(QObject* page) const
{
    return registeredForPage(new VisaProfileController(), page);
}

QObject* VisaServices::manageCard(QObject* page, const QVariant& arguments) const
{
    return registeredForPage(new VisaManagerCardController(arguments), page);
}

QString VisaServices::freezeSwitchImage(bool frozen, bool dark) const
{
    return QStringLiteral("assets/image/") + (dark ? QStringLiteral("dark") : QStringLiteral("light")) + QLatin1Char('/')
           + (frozen ? QStringLiteral("icon_freeze_card") : QStringLiteral("icon_unfreeze_card")) + QStringLiteral(".png");
}

QObject* VisaServices::submissionSuccess(QObject* page, const QVariant& arguments) const
{
    return started(new VisaSubmissionSuccessController(arguments, page));
}

QObject* VisaServices::cardholderInfo(QObject* page, const QVariant& arguments) const
{
    auto* c = started(new VisaCardholderInfoController(arguments, page));
    QObject::connect(page, &QObject::destroyed, c, [c] { c->onClose(); });
    return c;
}
