#include "features/visa/controller/visa_manager_card_controller.h"

#include "common/base/error_zone.h"
#include "common/service/user_service.h"
#include "common/widgets/common_snack_bar.h"
#include "common/widgets/alert.h"
#include "features/visa/apis/visa_repository.h"
#include "features/visa/widgets/visa_sheet_entries.h"
#include "l10n/lt_text.h"
#include "platform/core/build_settings.h"

#include <QJSValue>

VisaManagerCardController::VisaManagerCardController(const QVariant& arguments, QObject* parent) : BaseController(parent)
{
    // Arguments that went through QML arrive as script values.
    const QVariant plain = arguments.metaType() == QMetaType::fromType<QJSValue>() ? arguments.value<QJSValue>().toVariant()
                                                                                   : arguments;
    _tailNumber = plain.toMap().value(QStringLiteral("tailNumber")).toString();
}

VisaManagerCardController::~VisaManagerCardController()
{
    *_alive = false;
}

void VisaManagerCardController::onInit()
{
    BaseController::onInit();
    if (UserService* user = Get::tryFind<UserService>())
        _user = user->userInfo();
    AppErrorZone::run(getCardsData());
}

QCoro::Task<> VisaManagerCardController::getCardsData()
{
    const std::shared_ptr<bool> alive = _alive;
    const auto list = co_await VisaRepository::getCards();
    if (!*alive || !list)
        co_return;
    _cards = *list;
    if (!_cards.isEmpty()) {
        _selected = _cards.first();
        Q_EMIT selectedCardChanged();
    }
}

bool VisaManagerCardController::isFrozen() const
{
    const QString s = _selected.status.value_or(QString());
    return s == QLatin1String("FREEZING") || s == QLatin1String("FROZEN") || s == QLatin1String("PENDING");
}

bool VisaManagerCardController::canToggle() const
{
    return !_selected.cardId.value_or(QString()).trimmed().isEmpty();
}

QCoro::Task<bool> VisaManagerCardController::putCardsFreeze(QString cardId, bool freeze, QString faResultId)
{
    const std::shared_ptr<bool> alive = _alive;
    const bool ok = co_await VisaRepository::putCardsFreeze(cardId, freeze, faResultId);
    if (!*alive || !ok)
        co_return false;
    CommonSnackBar::showSuccess(lt(freeze ? "visa_freeze_1" : "visa_unfreeze_1"));
    if (_selected.cardId == cardId) {
        _selected.status = freeze ? QStringLiteral("FROZEN") : QStringLiteral("ACTIVE");
        Q_EMIT selectedCardChanged();
    }
    co_return true;
}

void VisaManagerCardController::toggle()
{
    AppErrorZone::run(toggleFlow());
}

QCoro::Task<> VisaManagerCardController::toggleFlow()
{
    if (!canToggle() || _busy)
        co_return;
    _busy = true;
    const std::shared_ptr<bool> alive = _alive;
    UserService* user = Get::tryFind<UserService>();
    const QString email = user ? user->userInfo().email().value_or(QString()) : QString();
    const QString cardId = *_selected.cardId;
    const auto proof = co_await VisaSecurityVerificationForCardSheet::show(email, isFrozen(), _tailNumber);
    if (!*alive)
        co_return;
    if (!proof || proof->isEmpty() || _selected.cardId != cardId) {
        _busy = false;
        co_return;
    }
    const bool freeze = !isFrozen();
    AlertOptions o;
    o.title = lt(freeze ? "visa_freeze_2" : "visa_unfreeze_2");
    o.content = freeze ? lt("visa_email_1") + BuildSettings::supportEmail() : lt("visa_unfreeze_3");
    o.negativeText = lt("cancel");
    const auto answer = co_await showBasicDialog(lt("confirm"), o);
    if (!*alive)
        co_return;
    if (answer && *answer == lt("confirm"))
        (void)co_await putCardsFreeze(cardId, freeze, *proof);
    if (*alive)
        _busy = false;
}
