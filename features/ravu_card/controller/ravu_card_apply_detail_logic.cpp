/*
 * Loads one card application by the merOrderNo given to start() and turns it into what a page
 * binds to: title and value rows, and a view struct of texts and visibility flags. An answer goes
 * through setApplication, which stores it, rebuilds the rows and emits the change signals; view()
 * is computed from the stored application when read. Without an order number or an application,
 * closeRequested is emitted instead. kycReCertification creates a new order and moves on to the
 * identity page with that order's number.
 */
#include "features/ravu_card/controller/ravu_card_apply_detail_logic.h"
#include <QPointer>

#include "common/base/error_zone.h"
#include "common/base/page_controller_binding.h"
#include "common/extensions/number_format_extension.h"
#include "common/service/user_service.h"
#include "common/widgets/common_snack_bar.h"
#include "features/ravu_card/apis/ravu_card_repository.h"
#include "features/ravu_card/models/create_order_resp.h"
#include "features/ravu_card/controller/ravu_card_zone.h"
#include "l10n/lt_runtime.h"
#include "platform/router/router.h"

namespace {

// The constant itself is not read: it exists so that its initializer runs during static
// initialization and registers the factory.
const bool kRavuCardApplyDetailLogicRegistered =
    PageControllerRegistry::add<ravuCardApplyDetailLogic>([] { return new ravuCardApplyDetailLogic(); });

// "2024-05-01 10:20" becomes "2024/05/01 10:20"; an empty time, such as that of an unfinished
// application, becomes "-".
QString slashed(const QString& time)
{
    return time.isEmpty() ? QStringLiteral("-") : QString(time).replace(QLatin1Char('-'), QLatin1Char('/'));
}

ListData row(const char* key, const QString& value)
{
    return ListData(QString(), LtRuntime::textByKey(QLatin1String(key)), QString(), value);
}

} // namespace

ravuCardApplyDetailLogic::ravuCardApplyDetailLogic(QObject* parent) : BaseController(parent) {}

void ravuCardApplyDetailLogic::start(const QVariantMap& parameters)
{
    _merOrderNo = parameters.value(QStringLiteral("merOrderNo")).toString();
    if (_merOrderNo.isEmpty()) {
        Q_EMIT closeRequested();
        return;
    }
    ravu_card_zone::run(this, &ravuCardApplyDetailLogic::_fetchApplyQuery);
}

QCoro::Task<> ravuCardApplyDetailLogic::_fetchApplyQuery()
{
    // The page may be destroyed while the query is on its way, so after the co_await no member may
    // be touched until this pointer has been checked.
    QPointer<ravuCardApplyDetailLogic> self(this);
    std::optional<ravuCardApply> application;
    try {
        application = co_await RavuCardRepository::cardApplyQuery(_merOrderNo);
    } catch (const std::exception&) {
        // A thrown error ends like an answer without an application: the page is asked to close.
        // This also holds for the reload from kycReCertificationTask.
        application.reset();
    }
    if (!self)
        co_return;
    if (!application) {
        Q_EMIT closeRequested();
        co_return;
    }
    setApplication(*application);
}

void ravuCardApplyDetailLogic::setApplication(const ravuCardApply& application)
{
    // Must be stored first: _refreshList dereferences the optional without checking it.
    _application = application;
    _refreshList();
}

void ravuCardApplyDetailLogic::_refreshList()
{
    const ravuCardApply& a = *_application;
    _rows = {row("ravu_apply_progress_card_type", ravu_card_type::displayName(a.cardType)),
             row("ravu_apply_progress_card_num", a.cardNumber.isEmpty() ? QStringLiteral("-") : a.cardNumber),
             row("ravu_apply_progress_order_num", a.orderNo),
             row("ravu_apply_progress_create_time", slashed(a.createTime)),
             row("ravu_apply_progress_finish_time", slashed(a.completeTime))};
    // A loaded application moves both.
    Q_EMIT rowsChanged();
    Q_EMIT viewChanged();
    Q_EMIT changed();
}

QVariantList ravuCardApplyDetailLogic::rowMaps() const
{
    QVariantList out;
    for (const ListData& r : _rows)
        out.append(QVariantMap{{"title", r.title}, {"value", r.value}});
    return out;
}

RavuCardApplyView ravuCardApplyDetailLogic::view() const
{
    if (!_application)
        return {};
    const ravuCardApply& a = *_application;
    // A frozen card counts as issued here, so its settlement stays visible.
    const bool issued = a.cardStatus == ravuCardStatus::issued || a.cardStatus == ravuCardStatus::frozen;
    const bool physical = a.cardType == RavuCardVisaCardType::physical;
    const bool rejected = a.cardStatus == ravuCardStatus::kycRejected;
    // Built for any status; showSettlement decides whether the page displays it.
    const QString settlement =
        DecimalNumberFormatExtension::formatDown(StringDecimalExtension::toDecimalOrZero(a.settleAmount), 2, true) +
        QLatin1Char(' ') + a.currency;
    RavuCardApplyView v;
    v.loaded = true;
    v.statusText = ravu_card_status::displayName(a.cardStatus);
    v.icon = ravu_card_status::icon(a.cardStatus);
    v.showSettlement = issued;
    v.settlement = settlement;
    v.showAddress = physical;
    v.address = a.fullAddress;
    v.showShippingTip = physical && !a.cardNumber.isEmpty();
    v.merOrderNo = a.merOrderNo;
    // A rejected physical card gets the "_2" hint and the re-verify button; a rejected virtual
    // card gets the plain hint and no button. Any other status leaves the key empty.
    v.failHintKey = !rejected ? QString()
                    : physical ? QStringLiteral("ravu_apply_progress_fail_hint_2")
                               : QStringLiteral("ravu_apply_progress_fail_hint");
    v.showReVerify = rejected && physical;
    return v;
}

void ravuCardApplyDetailLogic::kycReCertification()
{
    ravu_card_zone::run(this, &ravuCardApplyDetailLogic::kycReCertificationTask);
}

QCoro::Task<> ravuCardApplyDetailLogic::kycReCertificationTask()
{
    UserService* user = Get::tryFind<UserService>();
    QPointer<ravuCardApplyDetailLogic> self(this);
    // The 1 is the physical card's code, matching view(), which offers the new check for physical
    // cards alone. Without a user service the user id sent is 0.
    auto order = co_await RavuCardRepository::createOrder({user ? user->getUserId() : 0, 1});
    if (!order) {
        // Perhaps ordered: the application tells.
        if (self && order.error().unknown())
            co_await _fetchApplyQuery();
        // Only the server's own reason is said; the client said any other failure.
        if (order.error().refused() && !order.error().serverText.value_or(QString()).isEmpty())
            order.error().showUnlessShown();
        co_return;
    }
    // Without an order number the identity page would submit for nothing.
    if (order->merOrderNo.value_or(QString()).isEmpty())
        co_return;
    Router::instance().offNamed(QStringLiteral("/ravuCard/kyc/verify"), {},
                                {{QStringLiteral("kyc.orderNo"), order->merOrderNo.value_or(QString())},
                                 {QStringLiteral("kyc.backTo"), QStringLiteral("/ravuCard/mine")}});
}
