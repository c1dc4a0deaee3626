/*
 * Holds the country-of-residence step of sign-up, from loading the country list to handing the
 * choice to the form route. Starting the page launches the load, whose reply may preselect a
 * country. That preselection and the user's own pick both pass through setSelectedCountry, so the
 * label and map shown in QML change in one place. next() then needs a selection, but not a loaded
 * list.
 */
#include "features/account/controller/register_controller.h"
#include "platform/core/property_update.h"

#include "common/config/flavors.h"
#include "common/constant/router_name.h"
#include "common/jsbridge/web_origin_policy.h"
#include "common/base/page_controller_binding.h"
#include "common/log/logger.h"
#include "common/network/smart_domain/speed_test_domain_manager.h"
#include "common/service/analytics_service.h"
#include "common/service/attribution_services.h"
#include "common/service/init_service.h"
#include "common/utils/login_history_util.h"
#include "common/utils/navigation.h"
#include "common/utils/validate_util.h"
#include "common/widgets/common_snack_bar.h"
#include "common/widgets/loading.h"
#include "features/account/apis/authorize_repository.h"
#include "features/account/apis/user_repository.h"
#include "features/account/controller/account_flow.h"
#include "features/account/controller/captcha_controller.h"
#include "features/account/controller/login_controller.h"
#include "features/account/login/authorize_controller.h"
#include "features/account/service/passkey_service.h"
#include "common/service/event_bus.h"
#include "common/service/message_event.h"
#include "platform/core/clock.h"
#include "platform/get/get.h"
#include "platform/router/router.h"
#include "platform/vendors/third_party_sign_in/third_party_sign_in.h"

#include "features/account/controller/register_flow_internal.h"

#include <algorithm>


// ---- country of residence -------------------------------------------------------------------------

void RegisterCountryController::onInit()
{
    BaseController::onInit();
    account_flow::start(_getCountryInfo());
}

QCoro::Task<> RegisterCountryController::_getCountryInfo()
{
    const std::shared_ptr<bool> alive = _alive;
    const std::optional<RegisterCountryResp> resp = co_await UserRepository::listCountries(true);
    if (!*alive)
        co_return;
    // Stored even when the request gave nothing; next() then passes an invalid QVariant for the
    // list.
    _registerCountryResp = resp;
    if (resp) {
        if (const auto preselected = resp->preselected())
            setSelectedCountry(preselected);
    }
}

// Presence decides, not content: with no name and nameEn "France" the label is "France", while a
// name that is set but empty is returned as it is.
QString RegisterCountryController::selectedCountryLabel() const
{
    if (_selected && _selected->name)
        return *_selected->name;
    if (_selected && _selected->nameEn)
        return *_selected->nameEn;
    return QStringLiteral("--");
}

void RegisterCountryController::setSelectedCountry(const std::optional<CountryInfo>& country)
{
    // An empty value keeps the current selection, so selectCountry() can forward the picker's
    // result unchecked.
    if (!country)
        return;
    _selected = country;
    // Emitted after the assignment because handlers read the getters; choosing the same country
    // again still emits all three.
    Q_EMIT selectedCountryChanged();
    Q_EMIT selectedCountryLabelChanged();
    Q_EMIT changed();
}

void RegisterCountryController::selectCountry()
{
    // The coroutine takes its state as parameters, which are copied into its frame; captures would
    // die with the temporary lambda at the first suspension.
    account_flow::start([](RegisterCountryController* self, std::shared_ptr<bool> alive) -> QCoro::Task<> {
        const std::optional<CountryInfo> chosen = co_await register_flow::pickCountry(self->_registerCountryResp);
        if (*alive)
            self->setSelectedCountry(chosen);
    }(this, _alive));
}

void RegisterCountryController::next()
{
    if (!_selected) {
        CommonSnackBar::showError(lt(QStringLiteral("tips_select_country")));
        return;
    }
    // The check above makes dereferencing _selected valid here.
    Navigation::open(QStringLiteral("/register/form"), QVariantMap{{QStringLiteral("registerCountryResp"),
                                          _registerCountryResp ? QVariant::fromValue(*_registerCountryResp) : QVariant()},
                                         {QStringLiteral("selectedCountry"), QVariant::fromValue(*_selected)}});
}

void RegisterCountryController::toLogin()
{
    Navigation::replace(kLoginRoute);
}
