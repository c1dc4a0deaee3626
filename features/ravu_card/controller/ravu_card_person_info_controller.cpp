/*
 * Loads the card-KYC record once when the page opens and turns it into display texts, with "-" for
 * a missing value. The texts are stored by setPersonInfo, while the name and picture are read from
 * the user service at each call.
 */
#include "features/ravu_card/controller/ravu_card_person_info_controller.h"
#include <QPointer>

#include "common/base/error_zone.h"
#include "common/base/page_controller_binding.h"
#include "common/models/user_info.h"
#include "common/service/user_service.h"
#include "common/utils/validate_util.h"
#include "features/ravu_card/apis/ravu_card_repository.h"
#include "features/ravu_card/controller/ravu_card_zone.h"

namespace {
const bool kRavuCardPersonInfoControllerRegistered =
    PageControllerRegistry::add<ravuCardPersonInfoController>([] { return new ravuCardPersonInfoController(); });
} // namespace

ravuCardPersonInfoController::ravuCardPersonInfoController(QObject* parent) : BaseController(parent) {}

void ravuCardPersonInfoController::onInit()
{
    BaseController::onInit();
    ravu_card_zone::run(this, &ravuCardPersonInfoController::_getPersonInfo);
}

QCoro::Task<> ravuCardPersonInfoController::_getPersonInfo()
{
    QPointer<ravuCardPersonInfoController> self(this);
    auto info = co_await RavuCardRepository::getKycInfo(cancelToken());
    if (self)
        setPersonInfo(std::move(info));
}

// With none, the stored record is cleared but the texts stay as they were and no signal goes out.
void ravuCardPersonInfoController::setPersonInfo(std::optional<OpenCardReq> info)
{
    _personInfo = std::move(info);
    if (!_personInfo)
        return;
    const QString phone = _personInfo->phone.value_or(QString());
    const QString code = _personInfo->countryCode.value_or(QString());
    // The prefix is built only when there is a country code: "44" gives "+44 " before the masked
    // number, an empty code gives the masked number alone.
    const QString prefix = code.isEmpty() ? QString() : QStringLiteral("+") + code + QLatin1Char(' ');
    _phoneText = phone.isEmpty() ? QStringLiteral("-") : prefix + ValidateUtil::hidePhoneNumber(phone);
    const QString email = _personInfo->email.value_or(QString());
    _emailText = email.isEmpty() ? QStringLiteral("-") : email;
    const QString address = _personInfo->fullAddress.value_or(QString());
    _addressText = address.isEmpty() ? QStringLiteral("-") : address;
    Q_EMIT changed();
    // The picture has its own signal although it is not part of the record; emitting it here makes
    // QML read headImg() again from the user service.
    Q_EMIT headImgChanged();
}

QString ravuCardPersonInfoController::userName() const
{
    // Looked up at each call and not kept, so a missing user service gives an empty name.
    UserService* user = Get::tryFind<UserService>();
    return user ? user->userInfo().displayUserName() : QString();
}

QString ravuCardPersonInfoController::headImg() const
{
    UserService* user = Get::tryFind<UserService>();
    return user ? user->userInfo().headImg().value_or(QString()) : QString();
}
