/*
 * Loads a fee rate when the page controller starts and offers it to the view as percent text. Both
 * onInit and onRefresh lead to the same request coroutine, which stores its answer through the
 * setter, and the setter's signal makes bound views read the text again. The help action is
 * independent of that and opens a web page route.
 */
#include "features/ravu_card/controller/ravu_card_landing_logic.h"
#include <QPointer>

#include "common/base/error_zone.h"
#include "common/base/page_controller_binding.h"
#include "common/constant/h5_path.h"
#include "features/ravu_card/apis/ravu_card_repository.h"
#include "features/ravu_card/controller/ravu_card_zone.h"
#include "l10n/lt_runtime.h"
#include "platform/router/router.h"

namespace {
const bool kRavuCardLandingLogicRegistered = PageControllerRegistry::add<ravuCardLandingLogic>([] { return new ravuCardLandingLogic(); });
} // namespace

ravuCardLandingLogic::ravuCardLandingLogic(QObject* parent) : BaseController(parent) {}

void ravuCardLandingLogic::onInit()
{
    BaseController::onInit();
    onRefresh();
}

void ravuCardLandingLogic::onRefresh()
{
    ravu_card_zone::run(this, &ravuCardLandingLogic::_getTransactionFeeRate);
}

QCoro::Task<> ravuCardLandingLogic::_getTransactionFeeRate()
{
    // The page may be closed while the request is pending, so the member is touched only after
    // this pointer is checked.
    QPointer<ravuCardLandingLogic> self(this);
    // A failed request keeps "-" rather than advertising a rate of 0.
    const std::optional<Decimal> rate = co_await RavuCardRepository::getTransactionFeeRate();
    if (self)
        setTransactionFeeRate(rate);
}

void ravuCardLandingLogic::setTransactionFeeRate(std::optional<Decimal> rate)
{
    _transactionFeeRate = std::move(rate);
    Q_EMIT changed();
}

QString ravuCardLandingLogic::feeText() const
{
    if (!_transactionFeeRate)
        return QStringLiteral("-");
    // A rate of 0.015 is shown as "1.5%".
    return (*_transactionFeeRate * Decimal(100)).toPlainString(true) + QLatin1Char('%');
}

void ravuCardLandingLogic::openHelp()
{
    Router::instance().toNamed(QStringLiteral("/webView"),
                               QVariantMap{{"url", H5Path::ravuCardHelpFAQ()},
                                           {"title", LtRuntime::textByKey(QStringLiteral("finance_bonus_faqs"))}});
}
