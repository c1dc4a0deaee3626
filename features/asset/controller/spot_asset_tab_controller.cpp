/*
 * Keeps the spot account's totals and its coin rows ready for the view. load fetches the balances
 * and setSpotAssets takes them in: the totals are worked out at once, while the list first waits
 * for token details and the transition list, then passes through _recomputeShown for the hide
 * switch and the order. The row model reads _shown through rowMap on demand, so a change of fiat
 * currency, rates or masking resets the rows without rebuilding the list. _balances and _rebuilds
 * number the running work, so that overtaken answers are dropped.
 */
#include "features/asset/controller/spot_asset_tab_controller.h"

#include "common/base/error_zone.h"
#include "common/extensions/number_format_extension.h"
#include "common/repository/token_repository.h"
#include "common/service/currency_service.h"
#include "common/utils/navigation.h"
#include "common/utils/storage/key_value_storage.h"
#include "features/account/login/authorize_controller.h"
#include "features/asset/controller/asset_controller.h"
#include "features/asset/repository/asset_repository.h"
#include "features/asset/utils/asset_currency.h"
#include "features/asset/utils/asset_texts.h"
#include "features/asset/utils/stored_switch.h"
#include "platform/router/router.h"

#include <algorithm>

using namespace asset_texts;

namespace {
// The USDT value that both the filter and the order go by. A missing asset or amount counts as
// zero.
Decimal valueOf(const SpotAssetModel& m)
{
    return StringDecimalExtension::toDecimalOrZero(m.asset ? m.asset->convertUsdtAmount.value_or(QString()) : QString());
}
} // namespace

SpotAssetTabController::SpotAssetTabController(QObject* parent) : BaseController(parent)
{
    // value() gives a default model for a row past the end, so a late read by the view yields an
    // empty row instead of an invalid access.
    _rows.setReader([this](int row) -> QVariant { return rowMap(_shown.value(row)); });
}

SpotAssetTabController::~SpotAssetTabController()
{
    *_alive = false;
    // Matters when onClose never ran; after onClose the list is empty and the loop does nothing.
    for (const auto& c : std::as_const(_connections))
        disconnect(c);
}

void SpotAssetTabController::onInit()
{
    BaseController::onInit();
    // A second call would connect everything twice and recompute twice for each change.
    if (_started)
        return;
    _started = true;
    _hide = KeyValueStorage::instance().getBool(hideKey, false);
    // Signing out first outdates the balance requests still running, then clears totals and list.
    // A reply that arrives later fails the generation check in getSpotAssets.
    _loginSubscription = AuthorizeController::instance().loginObserver().listen([this](const LoginEvent& e) {
        if (!e.loggedIn) {
            _balances.dropAll();
            setSpotAssets(std::nullopt);
        }
    });
    const auto retotal = [this] { _recomputeTotals(); };
    if (CurrencyService* c = Get::tryFind<CurrencyService>()) {
        // The chosen crypto currency shows only in the total, so the rows are left alone. Fiat
        // currency and rates also enter each row's fiat text, which is why those handlers reset
        // the rows too.
        _connections << connect(c, &CurrencyService::currentCryptoCurrencyChanged, this, retotal);
        _connections << connect(c, &CurrencyService::currentCryptoCurrencyInfoChanged, this, retotal);
        _connections << connect(c, &CurrencyService::currentFiatCurrencyChanged, this, [this] {
            _recomputeTotals();
            _rows.reset(rowCount());
        });
        _connections << connect(c, &CurrencyService::convertMapChanged, this, [this] {
            _recomputeTotals();
            _rows.reset(rowCount());
        });
    }
    if (AssetController* a = AssetController::find())
        _connections << connect(a, &AssetController::hideAssetAmountChanged, this, [this] {
            _recomputeTotals();
            _rows.reset(rowCount());
        });
}

void SpotAssetTabController::onClose()
{
    _loginSubscription = Subscription();
    for (const auto& c : std::as_const(_connections))
        disconnect(c);
    _connections.clear();
    BaseController::onClose();
}

void SpotAssetTabController::setHideLessThanOneUsdt(bool hide)
{
    if (!stored_switch::set(_hide, hide, hideKey))
        return;
    // Only the rows depend on the switch; the totals go on counting the coins it hides.
    Q_EMIT hideLessThanOneUsdtChanged();
    _recomputeShown();
}

void SpotAssetTabController::setSpotAssets(const std::optional<SpotAssets>& assets)
{
    // Stored first, because _recomputeTotals reads it.
    _spotAssets = assets;
    _recomputeTotals();
    if (!assets) {
        _rebuilds.dropAll(); // a rebuild still running must not bring the list back
        _list.clear();
        _recomputeShown();
        return;
    }
    // Until the rebuild is done, the previous rows stay next to the new totals.
    AppErrorZone::run(_rebuildSpotAssetListFromSpotAssets(*assets));
}

QCoro::Task<> SpotAssetTabController::getSpotAssets()
{
    const std::shared_ptr<bool> alive = _alive;
    const bool overlay = !_spotAssets.has_value();
    // Taken before the request, so that a sign-out during the wait shows up as a different
    // generation.
    const quint64 generation = _balances.current();
    // An absent reply keeps the balances already held; passing it on would clear the page as a
    // sign-out does.
    const std::optional<SpotAssets> loaded = co_await AssetRepository::instance().getSpotAssetsV2(overlay);
    // Balances asked for before a sign-out (or an account switch) belong to the user who left.
    if (!*alive || !loaded || !_balances.isCurrent(generation))
        co_return;
    setSpotAssets(loaded);
}

void SpotAssetTabController::load()
{
    AppErrorZone::run(getSpotAssets());
}

void SpotAssetTabController::refresh()
{
    if (AssetController* a = AssetController::find())
        a->reload();
    load();
}

QCoro::Task<> SpotAssetTabController::_rebuildSpotAssetListFromSpotAssets(SpotAssets assets)
{
    const std::shared_ptr<bool> alive = _alive;
    // Makes any earlier rebuild outdated, even when the new balances are empty. If a second load
    // arrives while the first waits for its tokens, the first stops at its next check and cannot
    // overwrite the newer list.
    const quint64 version = _rebuilds.supersede();
    const QList<SpotAsset> entries = assets.assets.value_or(QList<SpotAsset>());
    if (entries.isEmpty()) {
        _list.clear();
        _recomputeShown();
        co_return;
    }
    QList<qint64> ids;
    for (const SpotAsset& e : entries)
        if (e.currencyId && !ids.contains(*e.currencyId))
            ids.append(*e.currencyId);
    // Stays empty when the lookup fails; the entries then get a bare token below, and no balance
    // is lost.
    QHash<qint64, TokenModel> tokens;
    if (!ids.isEmpty()) {
        const std::optional<TokenListData> found = co_await TokenRepository::getSpecifiedCurrencies(ids);
        if (!*alive || !_rebuilds.isCurrent(version))
            co_return;
        if (found && found->currencies)
            for (const TokenModel& t : *found->currencies)
                if (t.id)
                    tokens.insert(*t.id, t);
    }
    const std::optional<QList<TransitionCurrencyModel>> transition =
        co_await AssetRepository::instance().getTransitionCurrencies();
    if (!*alive || !_rebuilds.isCurrent(version))
        co_return;
    QList<SpotAssetModel> out;
    QList<QPair<qint64, QString>> seen;
    for (const SpotAsset& e : entries) {
        // Id and code together identify an entry, and the first one wins. Entries (5, "btc"), (5,
        // "btc") and (5, "BTC") give two rows, since the code is compared with its letter case.
        const QPair<qint64, QString> pair{e.currencyId.value_or(-1), e.currency.value_or(QString())};
        if (seen.contains(pair))
            continue;
        seen.append(pair);
        TokenModel token;
        if (e.currencyId && tokens.contains(*e.currencyId)) {
            token = tokens.value(*e.currencyId);
        } else {
            token.id = e.currencyId;
            token.currency = e.currency;
        }
        // The mark comes from the transition list alone, whatever the token carried. If that list
        // did not arrive, no coin is marked.
        token.isTransition = false;
        if (transition && e.currencyId)
            for (const TransitionCurrencyModel& t : *transition)
                if (t.currencyId == e.currencyId)
                    token.isTransition = true;
        out.append({token, e});
    }
    // Replaced in one step after both waits, so the view never sees a half-built list.
    _list = out;
    _recomputeShown();
}

void SpotAssetTabController::_recomputeTotals()
{
    const AssetController* a = AssetController::find();
    const bool hidden = a && a->hideAssetAmount();
    const CurrencyService* c = Get::tryFind<CurrencyService>();
    const CryptoCurrency crypto = c ? c->currentCryptoCurrency() : CryptoCurrency::usdt;
    if (hidden) {
        _total = _totalFiat = kMaskedTotal;
    } else {
        const std::optional<QString> amount =
            _spotAssets ? (crypto == CryptoCurrency::btc ? _spotAssets->totalBtcAmount : _spotAssets->totalUsdtAmount)
                        : std::nullopt;
        _total = amountText(amount, cryptoPrecision(cryptoCurrencyCode(crypto), c ? c->currentCryptoCurrencyInfo() : std::nullopt));
        // The fiat total starts from the USDT total whatever crypto currency is chosen. With btc
        // chosen, _total shows totalBtcAmount while _totalFiat still converts totalUsdtAmount.
        const QString usdt = _spotAssets ? _spotAssets->totalUsdtAmount.value_or(QStringLiteral("0")) : QStringLiteral("0");
        _totalFiat = CurrencyService::getFiatAmount(usdt, QStringLiteral("usdt"), asset_currency::fiat(), c ? c->convertMap() : ConvertMap(), false);
    }
    Q_EMIT textsChanged();
}

void SpotAssetTabController::_recomputeShown()
{
    QList<SpotAssetModel> shown;
    for (const SpotAssetModel& m : std::as_const(_list)) {
        const Decimal v = valueOf(m);
        // With the switch on, a coin worth exactly 1 USDT stays and one worth 0.99 goes. With it
        // off, 0.01 stays and only coins without a positive value go.
        if (_hide ? v >= Decimal(1) : v > Decimal())
            shown.append(m);
    }
    std::stable_sort(shown.begin(), shown.end(),
                     [](const SpotAssetModel& l, const SpotAssetModel& r) { return valueOf(l) > valueOf(r); });
    // Must be set before the reset, because the reader takes its rows and their content from
    // _shown.
    _shown = shown;
    _rows.reset(rowCount());
    Q_EMIT rowsChanged();
}

QVariantMap SpotAssetTabController::rowMap(const SpotAssetModel& m) const
{
    const AssetController* a = AssetController::find();
    const bool hidden = a && a->hideAssetAmount();
    const CurrencyService* c = Get::tryFind<CurrencyService>();
    const int precision = m.token.maxPrecision ? static_cast<int>(*m.token.maxPrecision) : 8;
    const QString total = m.asset ? m.asset->totalAmount.value_or(QString()) : QString();
    QString tag;
    // A transition coin is "delisted" only while its withdraw status is 1. Status 0 gives "closed"
    // with or without the transition mark, and any other status leaves the tag empty.
    if (m.token.withdrawStatus == 1 && m.token.isTransition)
        tag = QStringLiteral("delisted");
    else if (m.token.withdrawStatus == 0)
        tag = QStringLiteral("closed");
    // The code the quantity is converted from; a coin without one is converted as USDT.
    const QString coin = m.token.currency.value_or(QStringLiteral("usdt"));
    // Masking covers quantity and fiat only; names, logo and tag stay visible.
    return {{"displayName", m.token.displayName.value_or(QString())},
            {"fullName", m.token.fullName.value_or(QString())},
            {"logo", m.token.logo.value_or(QString())},
            {"quantity", hidden ? kMaskedRow : amountText(total, precision)},
            {"fiat", hidden ? kMaskedRow
                            : QStringLiteral("≈") + CurrencyService::getFiatAmount(total.isEmpty() ? QStringLiteral("0") : total, coin, asset_currency::fiat(),
                                                                                c ? c->convertMap() : ConvertMap(), false)
                                  + QStringLiteral("  ") + asset_currency::fiat().symbol.value_or(QString())},
            {"tag", tag}};
}

void SpotAssetTabController::openRow(int row)
{
    // The index comes from the view and may be older than the last recompute, so it is checked
    // against the current rows.
    if (row < 0 || row >= _shown.size())
        return;
    // The page gets its own copy of the row, which a later rebuild does not change.
    const QVariant arg = QVariant::fromValue(_shown.at(row));
    Navigation::open(QStringLiteral("/asset/spot/coinDetail"), arg);
}
