/*
 * Resolves a coin or ETF symbol to a currency, loads its description through coroutines and turns
 * the result into display rows. The inputs must be set before start(), which runs once and reads
 * cached market and currency configuration straight away. Every answer passes through apply(),
 * which stores the model, picks the view and emits changed(). The getters hold no results of their
 * own: they build their texts from the model and the configuration on each read.
 */
#include "features/trade/common/coin_introduction/coin_introduction_page_state.h"

#include "common/base/error_zone.h"
#include "common/extensions/string_ext.h"
#include "common/log/logger.h"
#include "common/service/currency_service.h"
#include "features/trade/common/apis/config_repositories.h"
#include "features/trade/common/apis/spot_repository.h"
#include "features/trade/common/models/app_info_manager.h"
#include "features/trade/common/utils/dateformat.h"
#include "l10n/lt_runtime.h"
#include "platform/core/property_update.h"
#include "platform/get/get.h"

#include <QDateTime>

namespace {
constexpr int kMaxValueChars = 36;

// The caption is translated when the row is built, so it follows the language in force at the time
// of the read.
QVariantMap infoRow(const char* key, const QString& value, bool link = false)
{
    return QVariantMap{{QStringLiteral("caption"), LtRuntime::textByKey(QLatin1String(key))},
                       {QStringLiteral("value"), value},
                       {QStringLiteral("link"), link}};
}

// An absent number stays absent instead of becoming zero, which lets rowValue() show its
// placeholder.
std::optional<QString> decimalText(const std::optional<QString>& v, const DecimalFormat& f = {})
{
    return v ? StringExt::toDecimalString(*v, f) : std::nullopt;
}

} // namespace

CoinIntroductionPageState::CoinIntroductionPageState(QObject* parent)
    : QObject(parent)
{
}

void CoinIntroductionPageState::setCoin(const QString& coin)
{
    updateProperty(this, _coin, coin, &CoinIntroductionPageState::inputsChanged);
}

void CoinIntroductionPageState::setIsEtf(bool on)
{
    updateProperty(this, _isEtf, on, &CoinIntroductionPageState::inputsChanged);
}

void CoinIntroductionPageState::setEtfNetAssetController(EtfNetAssetController* c)
{
    if (_etf == c)
        return;
    // Without this, a replaced controller that is still alive would go on triggering rebuilds.
    disconnect(_etfLink);
    _etf = c;
    // The connection dies with this object, so a notification never reaches a tab that has gone.
    if (c)
        _etfLink = connect(c, &EtfNetAssetController::changed, this, [this] { Q_EMIT changed(); });
    Q_EMIT inputsChanged();
}

void CoinIntroductionPageState::start()
{
    // A later change of coin or isEtf does not load again; a new coin needs a new state object.
    if (_started)
        return;
    _started = true;
    // For an ETF the input is a trading symbol, so the currency comes from the market
    // configuration: btc3s_usdt gives btc3s. The view type is set now so that the placeholder rows
    // already have the ETF layout.
    if (_isEtf) {
        const auto config = SpotMarketConfigRepository::instance().getSpotMarketConfig(_coin);
        _currency = config && config->baseCurrency ? *config->baseCurrency : QString();
        _infoType = CoinInfoType::byEtf;
    } else {
        _currency = _coin;
    }
    // A dash stands for no coin. Nothing is requested, so the model stays empty and the rows keep
    // their loading text.
    if (_currency != QLatin1String("-")) {
        if (!_isEtf)
            AppErrorZone::run(loadSupportChain());
        // This one currency, in any letter case, takes its description from the currency
        // information instead of the detail request.
        if (_currency.compare(QLatin1String("mvt"), Qt::CaseInsensitive) == 0)
            AppErrorZone::run(loadInfo());
        else
            AppErrorZone::run(loadDetailChain());
        if (const auto c = CurrencyConfigRepository::instance().getCurrencyConfig(_currency))
            _logo = c->logo.value_or(QString());
    }
    // The configured display name is preferred; without one the code is shown in capitals, so abc
    // becomes ABC.
    const auto named = CurrencyConfigRepository::instance().getCurrencyConfig(_currency);
    _currencyName = named && named->displayName ? *named->displayName : _currency.toUpper();
    Q_EMIT changed();
}

void CoinIntroductionPageState::apply(std::optional<CoinIntroductionModel> model, CoinInfoType type)
{
    // An empty answer must not wipe out a model that the other chain has already delivered.
    if (!model)
        return;
    _model = std::move(model);
    // An ETF page keeps its own view whichever request supplied the model.
    _infoType = _isEtf ? CoinInfoType::byEtf : type;
    Q_EMIT changed();
}

QCoro::Task<> CoinIntroductionPageState::loadSupportChain()
{
    // The page can close during any wait below. The guarded pointer turns null then, so it is
    // tested before members are used again.
    QPointer<CoinIntroductionPageState> self(this);
    const QString currency = _currency;
    SpotRepository repo;
    try {
        const auto supported = co_await repo.currencySupported(currency);
        if (!self)
            co_return;
        // A missing answer counts as unsupported and falls through to loadInfo(). A supported
        // currency leaves the model to the detail chain, and a failed check ends this chain
        // without trying the native information.
        if (supported && *supported) {
            // The overview carries nothing this tab shows.
            co_await repo.currencyOverview(currency);
            co_return;
        }
    } catch (const std::exception& e) {
        logger.e(QStringLiteral("coin introduction: support check failed: ") + QString::fromUtf8(e.what()));
        co_return;
    }
    if (self)
        co_await self->loadInfo();
}

QCoro::Task<> CoinIntroductionPageState::loadInfo()
{
    QPointer<CoinIntroductionPageState> self(this);
    std::optional<CurrencyInfo> info;
    try {
        // The temporary repository lives until the end of the full expression, so it survives the
        // suspension inside it.
        info = co_await SpotRepository().getCurrencyInfo(_currency);
    } catch (const std::exception& e) {
        logger.e(QStringLiteral("coin introduction: currency information failed: ") + QString::fromUtf8(e.what()));
        co_return;
    }
    if (self && info)
        self->apply(CoinIntroductionModel::fromInfo(*info), CoinInfoType::byNative);
}

QCoro::Task<> CoinIntroductionPageState::loadDetailChain()
{
    QPointer<CoinIntroductionPageState> self(this);
    // The detail request always needs a fiat code; this one serves when no currency service is
    // registered.
    QString fiat = QStringLiteral("USD");
    if (auto* currency = Get::tryFind<CurrencyService>())
        fiat = currency->currentFiatCurrencySymbol().toUpper();
    std::optional<CoinIntroductionModel> detail;
    try {
        detail = co_await SpotRepository().getCurrencyDetail(_currency, fiat);
    } catch (const std::exception& e) {
        logger.e(QStringLiteral("coin introduction: coin detail failed: ") + QString::fromUtf8(e.what()));
        co_return;
    }
    // The detail may be empty here; apply() then leaves the state as it was.
    if (self)
        self->apply(std::move(detail), CoinInfoType::byCoingecko);
}

QString CoinIntroductionPageState::displayName(const std::optional<QString>& currency) const
{
    if (!currency)
        return {};
    const auto c = CurrencyConfigRepository::instance().getCurrencyConfig(*currency);
    return c && c->displayName ? *c->displayName : currency->toUpper();
}

QString CoinIntroductionPageState::subtitle() const
{
    // Outside the ETF view the subtitle is the full name, or empty until one is known. The ETF
    // view always yields a text, with a dash for each missing part: base BTC and leverage 3 read
    // as "Short BTC(3X Leverage)" in English.
    if (_infoType != CoinInfoType::byEtf)
        return _model && _model->fullName ? *_model->fullName : QString();
    QString base = QStringLiteral("-");
    if (_model && _model->baseCurrency) {
        if (const auto c = CurrencyConfigRepository::instance().getCurrencyConfig(*_model->baseCurrency); c && c->displayName)
            base = *c->displayName;
    }
    const QString lev = _model && _model->maxLeverage ? QString::number(*_model->maxLeverage) : QStringLiteral("-");
    // Both texts carry their placeholder as plain text.
    auto fill = [](const char* key, const QString& value) {
        return LtRuntime::textByKey(QLatin1String(key)).replace(QStringLiteral("%1$s"), value);
    };
    return fill("be_short", base) + u'(' + fill("leverage_number", lev) + u')';
}

QString CoinIntroductionPageState::rowValue(bool loading, const std::optional<QString>& value)
{
    // Loading is tested first, so a value passed in during loading is ignored. A present but empty
    // value stays empty, because only an absent one gets the two dashes.
    if (loading)
        return QStringLiteral("----");
    if (!value)
        return QStringLiteral("--");
    // The limit is inclusive: 36 characters stay whole, while 37 become the first 36 plus three
    // dots, 39 in all.
    if (value->size() > kMaxValueChars)
        return value->left(kMaxValueChars) + QStringLiteral("...");
    return *value;
}

std::optional<QString> CoinIntroductionPageState::issueDate(const std::optional<qint64>& ms)
{
    if (!ms)
        return std::nullopt;
    return QDateTime::fromMSecsSinceEpoch(*ms).toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}

QVariantList CoinIntroductionPageState::rows() const
{
    // Before an answer arrives an empty model stands in, so the same code yields the full set of
    // rows with placeholders and the layout keeps its row count for the current view type.
    const bool loading = !_model;
    const CoinIntroductionModel m = _model.value_or(CoinIntroductionModel{});
    auto v = [loading](const std::optional<QString>& value) { return rowValue(loading, value); };
    QVariantList out;
    switch (_infoType) {
    case CoinInfoType::byNative:
        out << infoRow("k_line_coin_issue_time", v(issueDate(m.publishTime)))
            << infoRow("k_line_coin_total_supply", v(decimalText(m.totalSupply)))
            << infoRow("k_line_coin_total_circulation",
                   v(m.circulatingSupply ? NumExt::toDecimalString(*m.circulatingSupply) : std::nullopt))
            << infoRow("k_line_coin_crowdfunding_price", v(decimalText(m.fundingPrice)))
            << infoRow("k_line_coin_white_paper", v(m.whitePaperLink), true)
            << infoRow("k_line_coin_website", v(m.websiteLink), true)
            << infoRow("k_line_coin_block_query", v(m.blockLink), true);
        break;
    case CoinInfoType::byCoingecko:
        // These figures are shown as received, with no number formatting; only the length limit
        // applies.
        out << infoRow("k_line_introduction_market_rank", v(m.marketRank))
            << infoRow("k_line_introduction_market_cap", v(m.marketCap))
            << infoRow("k_line_introduction_market_advantage", v(m.marketAdvantage))
            << infoRow("k_line_introduction_vol_div_market", v(m.volDivMarket))
            << infoRow("k_line_introduction_total_supply", v(m.totalSupply))
            << infoRow("k_line_introduction_max_supply", v(m.maxSupply))
            << infoRow("k_line_introduction_full_diluted_valuation", v(m.fullyDilutedValuation))
            << infoRow("k_line_introduction_high_all_time", v(m.highAllTime))
            << infoRow("k_line_introduction_low_all_time", v(m.lowAllTime));
        break;
    case CoinInfoType::byEtf: {
        const auto config = m.symbol ? SpotMarketConfigRepository::instance().getSpotMarketConfig(*m.symbol) : std::nullopt;
        DecimalFormat f;
        // Using the pair's precision as both scale and minimum keeps trailing zeros: with a
        // precision of 4, a net worth of 1 reads 1.0000.
        if (config && config->pricePrecision) {
            f.scale = int(*config->pricePrecision);
            f.minDigits = f.scale;
        }
        const QString quote = config && config->quoteCurrency ? displayName(config->quoteCurrency) : QString();
        // The quote name is joined before rowValue() runs, so the length limit counts it too. A
        // missing figure is replaced by ifNull() first, so it never reaches rowValue() as absent.
        auto equity = [&](const std::optional<QString>& n) {
            QString text = StringNullExtension::ifNull(decimalText(n, f));
            if (!quote.isEmpty())
                text += u' ' + quote;
            return loading ? rowValue(true, std::nullopt) : rowValue(false, text);
        };
        out << infoRow("tracking_target", v(m.baseCurrency ? std::optional<QString>(displayName(m.baseCurrency)) : std::nullopt))
            << infoRow("day_management_fee", v(m.managementRate))
            << infoRow("initial_net_value", equity(m.initialNetWorth))
            << infoRow("last_networth", equity(m.latestNetWorth))
            << infoRow("flutter_margin",
                   v(m.maxLeverage ? std::optional<QString>(QString::number(*m.maxLeverage) + u'X') : std::nullopt));
        break;
    }
    }
    return out;
}

QString CoinIntroductionPageState::introduction() const
{
    // The aggregator view has no introduction block even when its model carries a description.
    if (_infoType == CoinInfoType::byCoingecko || !_model || !_model->desc)
        return {};
    return _model->desc->trimmed();
}
