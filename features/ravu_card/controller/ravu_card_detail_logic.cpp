/*
 * Holds one card and, after a two-factor check, its secrets. The card comes from the route
 * argument and is replaced by each successful refresh. For the secrets, revealTask() opens the
 * security page and waits for its result. On that page RavuCardSecurityController::handleSubmit()
 * finds this controller, has fetchCVV() check the codes, and passes the secrets back as the route
 * result, which revealTask() stores and shows in a dialog.
 */
#include "features/ravu_card/controller/ravu_card_detail_logic.h"

#include "common/base/error_zone.h"
#include "common/base/page_controller_binding.h"
#include "common/utils/common_util.h"
#include "common/widgets/common_snack_bar.h"
#include "common/widgets/show_ok_dialog.h"
#include "features/account/security/user_fa_repository.h"
#include "common/utils/localized_string.h"
#include "features/ravu_card/apis/ravu_card_repository.h"
#include "features/ravu_card/controller/ravu_card_zone.h"
#include "l10n/lt_runtime.h"
#include "platform/router/router.h"

#include <QPointer>
#include <QJSValue>
#include <QJsonObject>
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcRavuCard)

namespace {
const bool kRavuCardDetailLogicRegistered = PageControllerRegistry::add<ravuCardDetailLogic>([] { return new ravuCardDetailLogic(); });
const bool registeredSecurity =
    PageControllerRegistry::add<RavuCardSecurityController>([] { return new RavuCardSecurityController(); });
} // namespace

ravuCardDetailLogic::ravuCardDetailLogic(QObject* parent) : BaseController(parent) {}

void ravuCardDetailLogic::start(const QVariant& argument)
{
    // An object coming from QML can arrive wrapped in a QJSValue, which toMap() turns into an
    // empty map. It is then unwrapped and converted a second time.
    QVariantMap map = argument.toMap();
    if (map.isEmpty() && argument.metaType() == QMetaType::fromType<QJSValue>())
        map = argument.value<QJSValue>().toVariant().toMap();
    const QJsonObject json = QJsonObject::fromVariantMap(map);
    if (json.isEmpty()) {
        Q_EMIT closeRequested();
        return;
    }
    _card = RavuCardCardItem::fromJson(json);
    announceCard();
}

QCoro::Task<> ravuCardDetailLogic::onRefresh()
{
    QPointer<ravuCardDetailLogic> self(this);
    try {
        // Without a card the request goes out with id 0. The pointer is tested after the wait,
        // before _card is written.
        const auto fresh = co_await RavuCardRepository::getMyCardDetail(_card ? _card->id : 0);
        if (self && fresh) {
            _card = *fresh;
            announceCard();
        }
    } catch (const std::exception& e) {
        qCDebug(lcRavuCard) << "card refresh failed:" << e.what();
    }
}

void ravuCardDetailLogic::refresh()
{
    ravu_card_zone::run(this, &ravuCardDetailLogic::onRefresh);
}

// Works in three steps: obtain a check id, exchange it and the codes for a result id, then request
// the secrets with that result id. An empty id at either of the first two steps ends it with
// nullopt. The strings are taken by value because the coroutine still reads them after its first
// suspension.
QCoro::Task<std::optional<ravuCardCVV>> ravuCardDetailLogic::fetchCVV(QString emailCode, QString faCheckId, QString googleCode,
                                                                      QString mobileCode)
{
    QPointer<ravuCardDetailLogic> self(this);
    // An id supplied by the caller is used as it is; only an empty one is requested here.
    if (faCheckId.isEmpty()) {
        const auto item = co_await UserFaRepository::shared().getFaCheckItemResp(QString(), FaBizType::checkRavuCardCVV, QString());
        faCheckId = item ? item->faCheckId.value_or(QString()) : QString();
        if (!self || faCheckId.isEmpty())
            co_return std::nullopt;
    }
    // Email, mobile, Google is the order here, while this method's own parameters put Google
    // before mobile. All are QString, so the compiler does not notice a swap.
    const auto result = co_await UserFaRepository::shared().verifyCodes(
        faCheckId, faBizTypeCode(FaBizType::checkRavuCardCVV), emailCode, mobileCode, googleCode);
    const QString resultId = result ? result->faResultId.value_or(QString()) : QString();
    // self has to be tested before the next lines, which read _card after two possible
    // suspensions.
    if (!self || resultId.isEmpty())
        co_return std::nullopt;
    // Named first: GCC 12 destroys a temporary QString argument of a co_await twice.
    const QString order = _card ? _card->merOrderNo : QString();
    co_return co_await RavuCardRepository::getravuCardCVV(resultId, order);
}

// The one place that writes _secrets, so the signals follow each change.
void ravuCardDetailLogic::setSecrets(std::optional<ravuCardCVV> secrets)
{
    _secrets = std::move(secrets);
    announceSecrets();
}

void ravuCardDetailLogic::resetCVV()
{
    setSecrets(std::nullopt);
}

void ravuCardDetailLogic::reveal()
{
    AppErrorZone::run(revealTask());
}

QCoro::Task<> ravuCardDetailLogic::revealTask()
{
    QPointer<ravuCardDetailLogic> self(this);
    const QVariant result = co_await Router::instance().toNamed(QStringLiteral("/ravuCard/security"));
    if (!self)
        co_return;
    // The page hands the secrets back as a map; anything else is no secrets.
    const QVariantMap map = result.toMap();
    // Leaving the security page without a result also clears secrets held from an earlier reveal.
    setSecrets(map.isEmpty() ? std::nullopt : std::optional(ravuCardCVV::fromJson(QJsonObject::fromVariantMap(map))));
    if (!_secrets)
        co_return;
    OkDialogOptions o;
    o.titleWidget.source = QUrl(QStringLiteral("qrc:/App/features/ravu_card/widgets/RavuCardSecretsTitle.qml"));
    o.contentWidget.source = QUrl(QStringLiteral("qrc:/App/features/ravu_card/widgets/RavuCardSecretsContent.qml"));
    // The dialog receives copies of the three texts, so a later change of _secrets does not alter
    // what it shows.
    const RavuCardSecretsView shown = secretsView();
    o.contentWidget.properties = {{QStringLiteral("cardNo"), shown.cardNo}, {QStringLiteral("cvv"), shown.cvv},
                                  {QStringLiteral("expiry"), shown.expiry}};
    o.okText = LtRuntime::textByKey(QStringLiteral("ravu_copy_bank_num"));
    // The handlers hold the guarded pointer because the dialog may call them after the controller
    // is destroyed.
    o.onTapOk = [self] {
        if (self)
            self->copyCardNumber();
    };
    o.onTapCancel = [self] {
        if (self)
            self->resetCVV();
    };
    co_await showOkDialog(this, std::move(o));
}

void ravuCardDetailLogic::copyCardNumber()
{
    // remove() edits in place, so it works on a copy and the stored number keeps its spaces: "1111
    // 2222" is copied as "11112222". Without secrets the text is empty.
    CommonUtil::copyWithNotice(_secrets ? QString(_secrets->cardNo).remove(QLatin1Char(' ')) : QString(), LtRuntime::textByKey(QStringLiteral("copy_success")));
}

void ravuCardDetailLogic::openApplyDetail()
{
    Router::instance().toNamed(QStringLiteral("/ravuCard/applyDetail"), {},
                               {{QStringLiteral("merOrderNo"), _card ? _card->merOrderNo : QString()}});
}

void ravuCardDetailLogic::openRecords()
{
    Router::instance().toNamed(QStringLiteral("/ravuCard/transaction/records"));
}

RavuCardDetailView ravuCardDetailLogic::view() const
{
    if (!_card)
        return {};
    const RavuCardCardItem& c = *_card;
    const auto colour = ravu_card_status::color(c.cardStatus());
    RavuCardDetailView v;
    v.typeText = ravu_card_type::displayName(c.cardType());
    v.statusText = ravu_card_status::displayName(c.cardStatus());
    v.statusColor = colour ? colour->name() : QString();
    v.physical = c.cardType() == RavuCardVisaCardType::physical;
    v.faceNumber = c.hideCardNumber();
    v.balance = c.coin + QLatin1Char(' ') + LocalizedString::formatAtScale(c.amount, c.coin, LocalizedString::spotScale(c.coin, true));
    // The placeholder and showLink depend on the same test, so the link appears only beside a real
    // number.
    v.number = c.cardNumber.isEmpty() ? QStringLiteral("-") : c.hideCardNumber();
    v.showLink = !c.cardNumber.isEmpty();
    return v;
}

RavuCardSecretsView ravuCardDetailLogic::secretsView() const
{
    if (!_secrets)
        return {};
    // Filled by position: the order must match the field order in RavuCardSecretsView, whose
    // fields are all QString.
    return {_secrets->cardNoFormat(), _secrets->cvv, _secrets->expiry};
}

void ravuCardDetailLogic::announceCard()
{
    Q_EMIT cardChanged();
    Q_EMIT viewChanged();
}

void ravuCardDetailLogic::announceSecrets()
{
    Q_EMIT secretsChanged();
    Q_EMIT secretsViewChanged();
}

// Returns false on every path, success included. Success shows only in the call to back(), which
// closes the page with the secrets as the result revealTask() is waiting for.
QCoro::Task<bool> RavuCardSecurityController::handleSubmit(QString emailCode, QString mobileCode, QString googleCode,
                                                           std::optional<FaBizType>, QString faCheckId)
{
    // Relies on the detail page's controller still being registered while this page is on top;
    // without it nothing is submitted.
    ravuCardDetailLogic* detail = Get::tryFind<ravuCardDetailLogic>();
    if (!detail)
        co_return false;
    // The codes go in fetchCVV()'s order, with Google before mobile, unlike the parameters above.
    const auto secrets = co_await detail->fetchCVV(emailCode, faCheckId, googleCode, mobileCode);
    if (secrets)
        Router::instance().back(secrets->toJson().toVariantMap());
    co_return false;
}
