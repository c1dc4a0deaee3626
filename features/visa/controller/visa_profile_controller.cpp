#include "features/visa/controller/visa_profile_controller.h"

#include "common/base/error_zone.h"
#include "features/visa/apis/visa_repository.h"
#include "l10n/lt_runtime.h"

namespace {
QVariantMap row(const char* key, const std::optional<QString>& value)
{
    return QVariantMap{{"label", LtRuntime::textByKey(QString::fromLatin1(key))},
                       {"value", value.value_or(QStringLiteral("--"))}};
}
} // namespace

VisaProfileController::VisaProfileController(QObject* parent) : BaseController(parent) {}

void VisaProfileController::onInit()
{
    BaseController::onInit();
    AppErrorZone::run(getCardHolders());
}

QCoro::Task<> VisaProfileController::getCardHolders()
{
    const std::shared_ptr<bool> alive = _alive;
    const auto holder = co_await VisaRepository::getCardHolders();
    if (!*alive || !holder)
        co_return;
    _cardholder = *holder;
    Q_EMIT cardholderChanged();
}

QVariantList VisaProfileController::detailRows() const
{
    const auto& m = _cardholder.mobile;
    const QString phone = QStringLiteral("+") + (m ? m->nationCode.value_or(QString()) : QString()) + QLatin1Char(' ')
                          + (m ? m->mobile.value_or(QString()) : QString());
    return {row("ravu_card_verify_country", _cardholder.region), row("kyc_verify_name", _cardholder.firstName),
            row("kyc_verify_lastname", _cardholder.lastName), row("kyc_verify_birthday", _cardholder.birth),
            row("withdraw_account_email", _cardholder.email),
            QVariantMap{{"label", LtRuntime::textByKey(QStringLiteral("withdraw_account_phone_num"))}, {"value", phone}}};
}

QVariantList VisaProfileController::addressRows() const
{
    const auto& a = _cardholder.billAddress;
    const auto v = [&a](std::optional<QString> VisaAccountCardHolderBillAddress::*field) {
        return a ? (*a).*field : std::optional<QString>();
    };
    return {row("country_region", v(&VisaAccountCardHolderBillAddress::country)),
            row("visa_province", v(&VisaAccountCardHolderBillAddress::state)),
            row("kyc_city", v(&VisaAccountCardHolderBillAddress::city)),
            row("ravu_card_detail_address", v(&VisaAccountCardHolderBillAddress::address)),
            row("kyc_post_code", v(&VisaAccountCardHolderBillAddress::postcode))};
}
