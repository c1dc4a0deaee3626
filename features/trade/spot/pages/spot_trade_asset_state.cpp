/*
 * Splits the user's balances into the traded pair and the rest, and formats them into display rows
 * when the view asks. setInputs() rebuilds both lists and emits changed(); the view then reads
 * pairRows() and otherRows(), which pass each entry through row(). No formatted text is kept, so a
 * new fiat currency or a moved rate needs only the signal to refresh the amounts. The currency
 * service is optional: without it at construction no such updates are heard, and a row built
 * without it uses 8 decimals and a fiat value of 0.00.
 */
#include "features/trade/spot/pages/spot_trade_asset_state.h"

#include "common/base/error_zone.h"
#include "common/extensions/string_ext.h"
#include "common/service/currency_service.h"
#include "common/utils/navigation.h"
#include "features/trade/common/apis/config_repositories.h"
#include "features/trade/common/utils/dateformat.h"
#include "features/trade/common/utils/spot_trade_prefs.h"
#include "platform/core/property_update.h"
#include "platform/get/get.h"
#include "platform/router/router.h"

#include <QJsonObject>
#include <algorithm>

SpotTradeAssetState::SpotTradeAssetState(QObject* parent) : QObject(parent)
{
    _pairOnly = SpotTradePrefs::getTradeSelectAssets();
    if (auto* currency = Get::tryFind<CurrencyService>()) {
        _fiat = connect(currency, &CurrencyService::currentFiatCurrencyChanged, this, &SpotTradeAssetState::changed);
        // Rates can move for coins that are not on display, so the rows are refreshed only when a
        // moved coin is in one of the lists. The lists are read when the signal arrives, so they
        // are those of the latest setInputs().
        _rates = connect(currency, &CurrencyService::convertMapChanged, this, [this](const QStringList& coins) {
            const auto shown = [&](const QList<SpotHttpBalance>& list) {
                return std::any_of(list.cbegin(), list.cend(),
                                   [&](const SpotHttpBalance& b) { return CurrencyService::rateMoved(coins, b.currency()); });
            };
            if (shown(_pair) || shown(_other))
                Q_EMIT changed();
        });
    }
}

SpotTradeAssetState::~SpotTradeAssetState()
{
    // The rate handler reads _pair and _other, so it is cut off before those members are
    // destroyed. If there was no service, the handles are empty and disconnecting them does
    // nothing.
    QObject::disconnect(_fiat);
    QObject::disconnect(_rates);
}

void SpotTradeAssetState::setInputs(const std::optional<QList<SpotHttpBalance>>& balances,
                                    const std::optional<SpotMarketConfig>& config)
{
    // Without a configuration both codes are empty, and every balance that has a code ends up in
    // the other list.
    const QString base = config ? config->baseCurrency.value_or(QString()) : QString();
    const QString quote = config ? config->quoteCurrency.value_or(QString()) : QString();
    auto pairEntry = [&](const QString& coin) {
        if (balances) {
            for (const SpotHttpBalance& b : *balances) {
                if (b.currency() == coin)
                    return b;
            }
        }
        // A coin the user holds none of: its name and logo, no amount.
        SpotHttpBalance placeholder;
        // The placeholder carries no "availableAmount", and row() relies on that to show "--"
        // instead of a zero. A coin without a configuration stays wholly empty and gets "--" for
        // its names too.
        if (const auto c = CurrencyConfigRepository::instance().getCurrencyConfig(coin)) {
            placeholder.json.insert(QStringLiteral("currency"), c->currency.value_or(QString()));
            placeholder.json.insert(QStringLiteral("logo"), c->logo.value_or(QString()));
            placeholder.json.insert(QStringLiteral("fullName"), c->fullName.value_or(QString()));
        }
        return placeholder;
    };
    // Two entries in every case, base first, whether or not the user holds the coins.
    _pair = {pairEntry(base), pairEntry(quote)};
    _other.clear();
    if (balances) {
        for (const SpotHttpBalance& b : *balances) {
            if (b.currency() != base && b.currency() != quote)
                _other.append(b);
        }
    }
    Q_EMIT changed();
}

QVariantMap SpotTradeAssetState::row(const SpotHttpBalance& b) const
{
    const QString coin = b.currency();
    const auto* currency = Get::tryFind<CurrencyService>();
    // Tells a balance of zero from no balance: a held coin with "0" is formatted as a number, a
    // placeholder shows "--".
    const bool hasAmount = b.json.contains(QStringLiteral("availableAmount"));
    const auto config = CurrencyConfigRepository::instance().getCurrencyConfig(coin);
    QString amount = QStringLiteral("--");
    if (hasAmount) {
        // The coin's own display precision from the token list (8 without one).
        DecimalFormat f;
        f.scale = currency ? currency->getTokenPrecision(coin) : 8;
        amount = StringNullExtension::ifNull(StringExt::toDecimalString(b.availableAmount(), f));
    }
    const QString fiat = currency ? CurrencyService::getFiatAmount(hasAmount ? b.availableAmount() : QStringLiteral("0"), coin,
                                                                   currency->currentFiatCurrency(), currency->convertMap())
                                  : QStringLiteral("0.00");
    // "currency" is upper-cased for display, while "coin" keeps the configuration's own spelling
    // and is empty without a configuration.
    return QVariantMap{{"currency", coin.isEmpty() ? QStringLiteral("--") : coin.toUpper()},
                       {"amount", amount},
                       {"fullName", config && config->fullName ? *config->fullName : QStringLiteral("--")},
                       {"fiat", QStringLiteral("≈") + fiat},
                       {"coin", config ? config->currency.value_or(QString()) : QString()}};
}

QVariantList SpotTradeAssetState::pairRows() const
{
    QVariantList out;
    for (const auto& b : _pair)
        out.append(row(b));
    return out;
}

QVariantList SpotTradeAssetState::otherRows() const
{
    QVariantList out;
    for (const auto& b : _other)
        out.append(row(b));
    return out;
}

void SpotTradeAssetState::setPairOnly(bool on)
{
    updateProperty(this, _pairOnly, on, &SpotTradeAssetState::changed);
}

void SpotTradeAssetState::openCoin(const QString& coin)
{
    // The coin is passed as a parameter because a coroutine copies its parameters into its own
    // frame. A capture would live in the temporary lambda, which is gone once this statement ends,
    // while the navigation may still be waiting.
    AppErrorZone::run([](QString c) -> QCoro::Task<> {
        (void)co_await Navigation::to(QStringLiteral("/asset/spot/coinDetail"), c);
    }(coin));
}
