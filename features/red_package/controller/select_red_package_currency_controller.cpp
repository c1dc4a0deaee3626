/*
 * Backs the coin picker: it joins the token list with the spot balances and hands QML one card per
 * coin. onInit starts the load, which waits for CurrencyService if its list is still empty, then
 * fill fetches the balances, buildList filters and sorts, and cardsChanged makes QML read the
 * cards again. Search text and the set of open cards are applied when the cards are read, so
 * neither alters the stored list. The _alive flag is shared with pending work, which must test it
 * before touching the controller.
 */
#include "features/red_package/controller/select_red_package_currency_controller.h"

#include "common/base/page_controller_binding.h"
#include "common/extensions/number_format_extension.h"
#include "common/log/logger.h"
#include "common/service/currency_service.h"
#include "common/widgets/tag_debouncer.h"
#include "features/asset/repository/asset_repository.h"
#include "features/red_package/controller/red_package_common.h"
#include "platform/core/property_update.h"
#include "platform/router/router.h"

namespace {
const bool kSelectRedPackageCurrencyControllerRegistered = PageControllerRegistry::add<SelectRedPackageCurrencyController>(
    [] { return new SelectRedPackageCurrencyController; });
// Scheduling and cancelling must use the same tag, or onClose would leave a pending search
// running.
const QString kSearchTag = QStringLiteral("search_currency");

QString grouped(const QString& text)
{
    return DecimalNumberFormatExtension::format(Decimal::fromString(text.trimmed()), 18, 0, true);
}
} // namespace

SelectRedPackageCurrencyController::SelectRedPackageCurrencyController(QObject* parent) : BaseController(parent) {}

// Coroutines and delayed searches hold their own copy of the shared flag, so they can still read
// it once the controller is gone and stop there.
SelectRedPackageCurrencyController::~SelectRedPackageCurrencyController()
{
    *_alive = false;
}

void SelectRedPackageCurrencyController::onInit()
{
    BaseController::onInit();
    red_packet::start(_loadCurrencyList());
}

void SelectRedPackageCurrencyController::onClose()
{
    TagDebouncer::instance().cancel(kSearchTag);
    disconnect(_tokens);
    BaseController::onClose();
}

void SelectRedPackageCurrencyController::setSearchText(const QString& text)
{
    // The search text and the cards share one notify signal, so a new search also refreshes the
    // rows.
    updateProperty(this, _search, text, &SelectRedPackageCurrencyController::cardsChanged);
}

QCoro::Task<> SelectRedPackageCurrencyController::_loadCurrencyList()
{
    CurrencyService* service = Get::tryFind<CurrencyService>();
    if (!service)
        co_return;
    // With no tokens yet, a refresh is requested and the load is parked on the service's signal. A
    // signal that still brings an empty list is ignored and the wait goes on; the first filled one
    // drops the connection and starts the load again, which then reaches fill.
    if (service->tokenList().isEmpty()) {
        service->refreshTokenList();
        _tokens = connect(service, &CurrencyService::tokenListChanged, this, [this, service] {
            if (service->tokenList().isEmpty())
                return;
            disconnect(_tokens);
            red_packet::start(_loadCurrencyList());
        });
        co_return;
    }
    fill(service->tokenList());
}

void SelectRedPackageCurrencyController::fill(const QList<TokenModel>& tokens)
{
    // The token list is passed by value so that it outlives the caller while the balances are
    // fetched.
    red_packet::start([](SelectRedPackageCurrencyController* self, std::shared_ptr<bool> alive,
                         QList<TokenModel> tokens) -> QCoro::Task<> {
        try {
            const std::optional<SpotAssets> spot = co_await AssetRepository::instance().getSpotAssets(nullptr, true);
            // The controller may have been destroyed during the request, so this test has to come
            // before any use of self.
            if (!*alive)
                co_return;
            // Missing balances count as an empty list: the coins are still offered, just without
            // amounts from the account.
            const QList<SpotAsset> assets = spot ? spot->assets.value_or(QList<SpotAsset>()) : QList<SpotAsset>();
            const QList<CurrencyBalanceModel> list = buildList(tokens, assets);
            // Coins with a balance start open. The key is the token's own spelling, the same one
            // that cards passes to isExpanded; a changed case would miss it.
            for (const CurrencyBalanceModel& m : list)
                if (m.hasAvailableBalance())
                    self->_expanded.insert(m.token.currency.value_or(QString()));
            self->_list = list;
            Q_EMIT self->cardsChanged();
        } catch (const std::exception& e) {
            logger.d(QStringLiteral("red packet: the coin list could not be built: ") + QString::fromUtf8(e.what()));
        }
    }(this, _alive, tokens));
}

QList<CurrencyBalanceModel> SelectRedPackageCurrencyController::buildList(const QList<TokenModel>& tokens,
                                                                         const QList<SpotAsset>& assets)
{
    QList<CurrencyBalanceModel> list;
    for (const TokenModel& t : tokens) {
        // The comparison is made in upper case, so "usdt" qualifies; a token without a currency
        // becomes an empty string and is skipped.
        const QString upper = t.currency.value_or(QString()).toUpper();
        if (upper != QLatin1String("MVT") && upper != QLatin1String("USDT"))
            continue;
        CurrencyBalanceModel m;
        m.token = t;
        // The first asset of the same coin wins, whatever its case. Without a match the token is
        // still listed, with the model's initial amounts.
        auto it = std::find_if(assets.begin(), assets.end(), [&](const SpotAsset& a) { return red_packet::sameCoin(a.currency, t.currency); });
        if (it != assets.end()) {
            m.availableAmount = m.spotAvailableAmount = it->availableAmount.value_or(QStringLiteral("0"));
            m.usdtAmount = m.spotUsdtAmount = it->convertUsdtAmount.value_or(QStringLiteral("0"));
        }
        list << m;
    }
    // Coins with a balance come first, the larger USDT total leading. Coins without one compare as
    // equal, and the stable sort keeps them in token list order. For example, MVT with nothing and
    // USDT worth 12 come out as USDT, MVT.
    std::stable_sort(list.begin(), list.end(), [](const CurrencyBalanceModel& a, const CurrencyBalanceModel& b) {
        const bool ha = a.hasAvailableBalance(), hb = b.hasAvailableBalance();
        if (ha != hb)
            return ha;
        if (ha)
            return a.totalUsdtAmount() > b.totalUsdtAmount();
        return false;
    });
    return list;
}

QList<CurrencyBalanceModel> SelectRedPackageCurrencyController::getFilteredList() const
{
    if (_search.trimmed().isEmpty())
        return _list;
    // Either the currency or the display name may contain the text, in any case: "sd" finds USDT.
    const QString needle = _search.toUpper();
    QList<CurrencyBalanceModel> out;
    for (const CurrencyBalanceModel& m : _list) {
        if (m.token.currency.value_or(QString()).toUpper().contains(needle)
            || m.token.displayName.value_or(QString()).toUpper().contains(needle))
            out << m;
    }
    return out;
}

bool SelectRedPackageCurrencyController::isExpanded(const QString& currency) const
{
    // During a search every card found is open. A toggle made meanwhile still changes the stored
    // set, but shows once the search is blank again.
    if (!_search.trimmed().isEmpty())
        return true;
    return _expanded.contains(currency);
}

void SelectRedPackageCurrencyController::toggleExpand(const QString& currency)
{
    QSet<QString> next = _expanded;
    if (next.contains(currency))
        next.remove(currency);
    else
        next.insert(currency);
    _expanded = next;
    Q_EMIT cardsChanged();
}

QVariantList SelectRedPackageCurrencyController::cards() const
{
    QVariantList out;
    for (const CurrencyBalanceModel& m : getFilteredList()) {
        const QString currency = m.token.currency.value_or(QString());
        // A zero or negative value gives an empty line rather than "$0".
        const Decimal usdt = Decimal::fromString(m.spotUsdtAmount.trimmed());
        out << QVariantMap{{QStringLiteral("currency"), currency},
                           {QStringLiteral("title"), currency.toUpper()},
                           {QStringLiteral("displayName"), m.token.displayName.value_or(QString())},
                           {QStringLiteral("logo"), m.token.logo.value_or(QString())},
                           {QStringLiteral("expanded"), isExpanded(currency)},
                           {QStringLiteral("spotAmount"), grouped(m.spotAvailableAmount)},
                           {QStringLiteral("usdtLine"), usdt.isPositive() ? QStringLiteral("$") + grouped(m.spotUsdtAmount) : QString()}};
    }
    return out;
}

void SelectRedPackageCurrencyController::searchEdited(const QString& text)
{
    // The delayed call keeps its own reference to the flag, since the timer can outlast the
    // controller.
    const std::shared_ptr<bool> alive = _alive;
    TagDebouncer::instance().debounce(kSearchTag, 300, [this, alive, text] {
        if (*alive)
            setSearchText(text);
    });
}

void SelectRedPackageCurrencyController::toggle(const QString& currency)
{
    toggleExpand(currency);
}

void SelectRedPackageCurrencyController::pick(int index)
{
    // The index counts the rows as filtered, so it must be resolved against the same list that
    // cards walks, not against _list. An index outside it, such as one from a row that has since
    // been filtered away, is ignored.
    const QList<CurrencyBalanceModel> list = getFilteredList();
    if (index < 0 || index >= list.size())
        return;
    const TokenModel& t = list[index].token;
    QVariantMap result{{QStringLiteral("currency"), t.currency.value_or(QString())}};
    // The logo key is left out when the token has none, so a receiver must allow for its absence.
    if (t.logo)
        result.insert(QStringLiteral("logo"), *t.logo);
    Router::instance().back(result);
}
