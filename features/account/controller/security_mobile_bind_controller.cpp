/*
 * Binds a mobile number or replaces the bound one, with one routine for both modes. The country is
 * preselected from the server's list or chosen in a picker, and its id is sent along with the
 * number. A submit passes the form check and the submit guard, exchanges the codes for a result
 * id, sends the bind or update request, reloads the bind states and announces the result.
 * Coroutines that return to the controller's fields after a wait rely on the shared alive flag.
 */
#include "features/account/controller/security_mobile_bind_controller.h"

#include "common/base/page_controller_binding.h"
#include "common/log/logger.h"
#include "common/utils/navigation.h"
#include "common/utils/validate_util.h"
#include "common/widgets/common_snack_bar.h"
#include "common/widgets/loading.h"
#include "features/account/apis/user_repository.h"
#include "features/account/controller/account_flow.h"
#include "features/account/controller/country_picker.h"
#include "features/account/controller/security_center_home_controller.h"
#include "features/account/controller/security_ga_controllers.h"
#include "features/account/controller/security_ga_success_controller.h"
#include "platform/get/get.h"


namespace {

const bool kSecurityMobileBindControllerRegistered =
    PageControllerRegistry::add<SecurityMobileBindController>([] { return new SecurityMobileBindController(); });

} // namespace

SecurityMobileBindController::SecurityMobileBindController(QObject* parent) : SecurityBindFormController(parent) {}

void SecurityMobileBindController::onInit()
{
    SecurityBindFormController::onInit();
    account_flow::start(_getCountryInfo());
}

QCoro::Task<> SecurityMobileBindController::_getCountryInfo()
{
    const std::shared_ptr<bool> alive = this->alive();
    const std::optional<RegisterCountryResp> resp = co_await UserRepository::listCountries(false);
    if (!*alive || !resp)
        co_return;
    // The whole answer is kept even when no country below matches, because _handleSelectCountry
    // hands it to the picker.
    _registerCountryResp = resp;
    for (const CountryInfo& c : resp->countryList.value_or(QList<CountryInfo>())) {
        // The first entry in list order that equals either id is taken: with IP country 5, default
        // country 9 and a list that runs 3, 9, 5, the choice is 9. Entries without an id are
        // skipped, and without a match the selection stays as it was.
        if (c.countryId && ((resp->ipCountryId && *c.countryId == *resp->ipCountryId)
                            || (resp->defaultCountryId && *c.countryId == *resp->defaultCountryId))) {
            setSelectCountry(c);
            break;
        }
    }
}

void SecurityMobileBindController::setSelectCountry(const std::optional<CountryInfo>& country)
{
    _selectCountry = country;
    Q_EMIT countryChanged();
}

void SecurityMobileBindController::setArguments(const QVariantMap& arguments)
{
    applyMode(arguments, QStringLiteral("mobileFaBizType"), FaBizType::BIND_MOBILE, FaBizType::UPDATE_MOBILE);
}

QString SecurityMobileBindController::mobileError(const QString& mobile) const
{
    // Emptiness is tested first, so a blank field asks for a number instead of reporting a wrong
    // format. An empty return value means the number is valid.
    if (mobile.isEmpty())
        return lt(QStringLiteral("placeholder_input_mobile"));
    if (!ValidateUtil::isValidMobile(mobile))
        return lt(QStringLiteral("error_message_mobile_format"));
    return {};
}

void SecurityMobileBindController::_handleSelectCountry()
{
    account_flow::start([](SecurityMobileBindController* self, std::shared_ptr<bool> alive) -> QCoro::Task<> {
        QVariantMap args;
        // If the list has not arrived yet, the key is still present but holds an invalid QVariant.
        args.insert(QStringLiteral("registerCountryResp"),
                    self->_registerCountryResp ? QVariant::fromValue(*self->_registerCountryResp) : QVariant());
        const std::optional<CountryInfo> country = co_await country_picker::pick(std::move(args));
        // Coming back without a choice clears the country.
        if (*alive)
            self->setSelectCountry(country);
    }(this, alive()));
}

void SecurityMobileBindController::_handleSendCode(bool isMobile, bool isNew, const QString& newMobile)
{
    sendCode(isMobile, isNew, newMobile, MsgType::USER_2004, MsgType::USER_2005);
}

QCoro::Task<bool> SecurityMobileBindController::bindOrUpdate(bool update, QString mobile, QString mobileCode,
                                                             QString emailCode, QString googleCode,
                                                             QString oldMobileCode, QString faCheckId)
{
    Loading::show(LoadingMaskType::clear);
    // Read before the first wait, so a country picked while the requests run does not change this
    // submit. Without a selected country, or when it has no id, 0 is sent.
    const qint64 countryId = _selectCountry ? _selectCountry->countryId.value_or(0) : 0;
    std::optional<QJsonObject> answer;
    try {
        const FaBizType biz = update ? FaBizType::UPDATE_MOBILE : FaBizType::BIND_MOBILE;
        // Two different mobile codes are in play: the one for the old number takes part in this
        // exchange, while the one for the new number goes with the bind or update request below.
        const std::optional<QString> resultId =
            co_await fetchFaResultId(biz, faCheckId, emailCode, oldMobileCode, googleCode);
        if (!resultId) {
            Loading::dismiss();
            co_return false;
        }
        if (update)
            answer = co_await UserFaRepository::shared().updateBindMobile(mobile, mobileCode, *resultId, countryId);
        else
            answer = co_await UserFaRepository::shared().bindMobile(mobile, mobileCode, *resultId, countryId);
        if (answer)
            co_await afterBound(update);
    } catch (const std::exception& e) {
        logger.e((update ? QStringLiteral(">>>>handleUpdateBindMobile:") : QStringLiteral(">>>>handleBindMobile:"))
                 + QString::fromUtf8(e.what()));
        // The answer may already be set when afterBound throws. Without the reset the function
        // would return true after an exception.
        answer.reset();
    } catch (...) {
        logger.e(update ? QStringLiteral(">>>>handleUpdateBindMobile:unknown error")
                        : QStringLiteral(">>>>handleBindMobile:unknown error"));
        answer.reset();
    }
    // Reached after success and after a caught exception alike; only the return without a result
    // id dismisses the overlay by itself.
    Loading::dismiss();
    co_return answer.has_value();
}

// Goes straight to the shared routine. The form check, the submit guard, the blanking of hidden
// fields and the announcement belong to submitMobile, so a direct caller does without them.
QCoro::Task<bool> SecurityMobileBindController::handleBindMobile(QString mobile, QString mobileCode, QString emailCode,
                                                                 QString googleCode, QString oldMobileCode,
                                                                 QString faCheckId)
{
    co_return co_await bindOrUpdate(false, mobile, mobileCode, emailCode, googleCode, oldMobileCode, faCheckId);
}

QCoro::Task<bool> SecurityMobileBindController::handleUpdateBindMobile(QString mobile, QString mobileCode,
                                                                       QString emailCode, QString googleCode,
                                                                       QString oldMobileCode, QString faCheckId)
{
    co_return co_await bindOrUpdate(true, mobile, mobileCode, emailCode, googleCode, oldMobileCode, faCheckId);
}

void SecurityMobileBindController::_handleSubmit(const QString& newMobile, const QString& newMobileCode,
                                                 const QString& emailCode, const QString& googleCode,
                                                 const QString& oldMobileCode)
{
    // The texts arrive as references but are copied into the coroutine's parameters, so they stay
    // valid after the caller has returned and its own strings are gone.
    account_flow::start([](SecurityMobileBindController* self, QString a, QString b, QString c, QString d,
                           QString e) -> QCoro::Task<> { co_await self->submitMobile(a, b, c, d, e); }(
        this, newMobile, newMobileCode, emailCode, googleCode, oldMobileCode));
}

QCoro::Task<bool> SecurityMobileBindController::submitMobile(QString newMobile, QString newMobileCode, QString emailCode,
                                                             QString googleCode, QString oldMobileCode)
{
    // No value means the submit stops here; otherwise true selects the update and false the bind.
    // This runs before the guard, so a form that is turned down never takes the hold.
    const std::optional<bool> submit = submitMode(newMobile, newMobileCode, emailCode, oldMobileCode, googleCode);
    if (!submit)
        co_return false;
    const auto hold = _submit.tryHold();
    if (!hold)
        co_return false;
    const bool update = *submit;
    const std::shared_ptr<bool> alive = this->alive();
    // The check id and the visible codes are read before the first wait, so the whole submit works
    // from one state of the form even if the fields' visibility changes later.
    const QString checkId = faCheckId();
    // Hidden fields count as empty; built before the await (GCC 12 and conditionals in co_await).
    const QString shownEmail = isBindEmail() ? emailCode : QString();
    const QString shownGoogle = isBindGoogle() ? googleCode : QString();
    const QString shownOldMobile = isBindMobile() ? oldMobileCode : QString();
    const bool ok = co_await bindOrUpdate(update, newMobile, newMobileCode, shownEmail, shownGoogle, shownOldMobile, checkId);
    if (!ok)
        co_return false;
    // The reload comes before the announcement, so the registered setting controller has been
    // refreshed by the time the user is led on. Without such a controller the step is skipped.
    if (SecuritySettingController* setting = Get::tryFind<SecuritySettingController>())
        co_await setting->getBindStatus();
    // The flag is handed over because the page may have closed during the waits above. Outcome 4
    // is the mobile bind entry in SecurityGASuccessController::messageKey. The return value is
    // true in any case, as the server has accepted the number.
    announceResult(this, alive, update, QStringLiteral("tips_successfully_changed_mobile"), 4);
    co_return true;
}
