/*
 * Offers the fiat currencies and passes the chosen one to the currency service. The controller
 * stores only the list; which row is selected is worked out from the service on each read, so a
 * change there just has to emit currencyListChanged() to refresh the page.
 */
#include "features/account/preference/preference_currency_controller.h"

#include "common/base/page_controller_binding.h"
#include "common/repository/token_repository.h"
#include "common/service/currency_service.h"
#include "features/account/controller/account_flow.h"
#include "platform/router/router.h"

#include <QPointer>

namespace {

const bool kPreferenceCurrencyControllerRegistered = PageControllerRegistry::add<PreferenceCurrencyController>(
    [] { return new PreferenceCurrencyController(); });

} // namespace

// Starting with the default currency gives the page one row to show until the full list arrives.
PreferenceCurrencyController::PreferenceCurrencyController(QObject* parent)
    : BaseController(parent), _currencyList{BusinessConfig::defaultFiatCurrency()}
{
    if (CurrencyService* currency = Get::tryFind<CurrencyService>())
        connect(currency, &CurrencyService::currentFiatCurrencyChanged, this,
                &PreferenceCurrencyController::currencyListChanged);
}

void PreferenceCurrencyController::onInit()
{
    BaseController::onInit();
    account_flow::start(_initData());
}

QCoro::Task<> PreferenceCurrencyController::_initData()
{
    QPointer<PreferenceCurrencyController> self(this);
    const QList<FiatCurrency> list = co_await TokenRepository::getFiatCurrencyList(true);
    // An empty answer is dropped, so the default row, or a list loaded earlier, stays in place.
    if (!self || list.isEmpty())
        co_return;
    _currencyList = list;
    Q_EMIT currencyListChanged();
}

QVariantList PreferenceCurrencyController::currencyListForQml() const
{
    const CurrencyService* currency = Get::tryFind<CurrencyService>();
    // When the service is not registered, the default currency is marked as selected.
    const QString current = currency ? currency->currentFiatCurrencySymbol()
                                     : BusinessConfig::defaultFiatCurrency().symbol.value_or(QString());
    QVariantList out;
    for (const FiatCurrency& f : _currencyList) {
        const QString symbol = f.symbol.value_or(QString());
        out.append(QVariantMap{{QStringLiteral("symbol"), symbol},
                               {QStringLiteral("logo"), f.logo.value_or(QString())},
                               {QStringLiteral("selected"), symbol == current}});
    }
    return out;
}

// An index out of range leaves the page open. A valid one closes it even when no service is there
// to take the choice.
void PreferenceCurrencyController::choose(int index)
{
    if (index < 0 || index >= _currencyList.size())
        return;
    if (CurrencyService* currency = Get::tryFind<CurrencyService>())
        currency->chooseFiatCurrency(_currencyList.at(index));
    Router::instance().back();
}
