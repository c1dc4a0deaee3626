/*
 * Turns the shared spot order book and ticker into what a trade column shows: fixed-length ask and
 * bid rows, a formatted last price with its trend, and titles. Provider listeners raise change
 * signals, and the row signals also refill the two row models, so a new book and a new mode take
 * the same path. Taps and choosers run the other way: a row or dialog index is checked against
 * current data, then stored or sent out as a signal. Text getters compute from the providers and
 * the current market config on each call.
 */
#include "features/trade/spot/widgets/spot_trade_right_widget_state.h"

#include "common/base/error_zone.h"
#include "common/extensions/string_ext.h"
#include "common/service/currency_service.h"
#include "common/theme/screen_util.h"
#include "features/trade/common/apis/config_repositories.h"
#include "features/trade/common/global_state/spot_provider.h"
#include "features/trade/common/notifier/trade_notifiers.h"
#include "features/trade/common/utils/dateformat.h"
#include "features/trade/common/widgets/item_choose_dialog.h"
#include "features/trade/spot/utils/nft_utils.h"
#include "l10n/lt.h"
#include "platform/core/property_update.h"
#include "platform/decimal/decimal.h"
#include "platform/get/get.h"

#include <cmath>

namespace {
// Falls back from the configured display name to the currency code, then to an empty string. An
// unknown currency therefore leaves empty brackets in the titles.
QString displayName(const std::optional<QString>& currency)
{
    if (!currency)
        return QString();
    const auto config = CurrencyConfigRepository::instance().getCurrencyConfig(*currency);
    return config ? config->displayName.value_or(config->currency.value_or(QString())) : QString();
}
} // namespace

SpotTradeRightWidgetState::SpotTradeRightWidgetState(QObject* parent) : QObject(parent)
{
    const auto asks = [this] { _askRowModel.setRows(rowValues(spotListSellProvider().value(), askRowCount(), true)); };
    const auto bids = [this] { _bidRowModel.setRows(rowValues(spotListBuyProvider().value(), bidRowCount(), false)); };
    // The refills are connected to this object's own signals before anything else can connect, so
    // with direct connections the models are already current when later slots run.
    connect(this, &SpotTradeRightWidgetState::askRowsChanged, this, asks);
    connect(this, &SpotTradeRightWidgetState::bidRowsChanged, this, bids);
    // The signals fire only on later changes, so the models are filled once by hand from what the
    // providers hold now.
    asks();
    bids();
    _asks = spotListSellProvider().listen([this](const QList<DepthItemModel>&) { Q_EMIT askRowsChanged(); });
    _bids = spotListBuyProvider().listen([this](const QList<DepthItemModel>&) { Q_EMIT bidRowsChanged(); });
    _ticker = spotTickerProvider().listen([this](const std::optional<TickerModel>&) { onTicker(); });
    if (auto* currency = Get::tryFind<CurrencyService>()) {
        _fiatConn = connect(currency, &CurrencyService::currentFiatCurrencyChanged, this, &SpotTradeRightWidgetState::tickerChanged);
        // A rate update matters only if it touches the quote currency, since the fiat text
        // converts from that coin. Without a config the update is ignored.
        _ratesConn = connect(currency, &CurrencyService::convertMapChanged, this, [this](const QStringList& coins) {
            if (_config && CurrencyService::rateMoved(coins, _config->quoteCurrency.value_or(QString())))
                Q_EMIT tickerChanged();
        });
    }
    onTicker();
}

SpotTradeRightWidgetState::~SpotTradeRightWidgetState()
{
    *_alive = false;
    // The slots read members of this class, and QObject's own clean-up runs only after those
    // members are destroyed, so these connections are cut here first.
    QObject::disconnect(_precisionConn);
    QObject::disconnect(_symbolConn);
    QObject::disconnect(_fiatConn);
    QObject::disconnect(_ratesConn);
}

// Partial rows are dropped. In mode 0 the two sides share the height: if 11.8 rows fit in a half,
// each side gets 11. Otherwise one side takes the column, less two rows: 25.4 gives 25 - 2 = 23. A
// column too short for its fixed parts gives 0, not a negative count.
int SpotTradeRightWidgetState::rowsPerSide(int mode, double widthUnit, double heightUnit)
{
    const double row = rowHeight * heightUnit;
    if (mode == 0)
        return std::max(0, int(std::floor(((columnHeight - 113 * heightUnit) / 2) / row)));
    return std::max(0, int(std::floor((columnHeight - 84 * widthUnit) / row)) - 2);
}

int SpotTradeRightWidgetState::askRowCount() const
{
    if (_mode == int(DepthChooseType::onlySeeBuyorder))
        return 0;
    const ScreenUtil& s = ScreenUtil::instance();
    return rowsPerSide(_mode, s.w(1), s.h(1));
}

int SpotTradeRightWidgetState::bidRowCount() const
{
    if (_mode == int(DepthChooseType::onlySeeSellOrder))
        return 0;
    const ScreenUtil& s = ScreenUtil::instance();
    return rowsPerSide(_mode, s.w(1), s.h(1));
}

void SpotTradeRightWidgetState::setMarketConfig(const std::optional<SpotMarketConfig>& config)
{
    _config = config;
    Q_EMIT configChanged();
    // The price and fiat texts read the config too, so they must be refreshed along with the
    // titles.
    Q_EMIT tickerChanged();
}

void SpotTradeRightWidgetState::setSteps(const QStringList& steps)
{
    updateProperty(this, _steps, steps, &SpotTradeRightWidgetState::configChanged);
}

void SpotTradeRightWidgetState::setControllers(DepthPrecisionController* precision, SymbolChangeController* symbol)
{
    // The old controllers are disconnected first; otherwise they could still change the selection,
    // and setting the same one twice would run the slot twice.
    QObject::disconnect(_precisionConn);
    QObject::disconnect(_symbolConn);
    _precision = precision;
    _symbol = symbol;
    if (precision) {
        _precisionConn = connect(precision, &DepthPrecisionController::announced, this, [this] {
            if (_precision && _precision->step())
                setSelectItem(*_precision->step(), 0);
        });
        // Takes over a step the controller already has, but only when nothing is selected, so
        // swapping controllers does not discard the user's choice.
        if (_selectItem.isEmpty() && precision->step())
            setSelectItem(*precision->step(), 0);
    }
    if (symbol) {
        // A symbol change drops the old selection even if no step is known yet. The selection is
        // then empty until the precision controller announces one.
        _symbolConn = connect(symbol, &SymbolChangeController::announced, this, [this] {
            setSelectItem(_precision && _precision->step() ? *_precision->step() : QString(), 0);
        });
    }
}

void SpotTradeRightWidgetState::setSelectItem(const QString& step, int index)
{
    _selectItem = step;
    _stepIndex = index;
    Q_EMIT stepChanged();
    // An empty step is a reset: stepChanged still goes out, but listeners of stepReported never
    // receive an empty value.
    if (!step.isEmpty())
        Q_EMIT stepReported(step);
}

// Returns exactly count rows, padding with placeholders when the book is shorter. With bottomUp,
// level 0 lands on the last row: for count 5 and 3 levels, rows 0 and 1 are placeholders and rows
// 2, 3, 4 show levels 2, 1, 0.
QList<RoleListModel::Row> SpotTradeRightWidgetState::rowValues(const QList<DepthItemModel>& side, int count,
                                                               bool bottomUp) const
{
    QList<RoleListModel::Row> out;
    out.reserve(count);
    for (int i = 0; i < count; ++i) {
        const int level = bottomUp ? count - 1 - i : i;
        if (level < side.size()) {
            const DepthItemModel& m = side.at(level);
            out.append({m.price, m.amountAbbr, std::clamp(m.ratio, 0.0, 1.0), m.isMine, false});
        } else {
            out.append({QStringLiteral("--"), QStringLiteral("--"), 0.0, false, true});
        }
    }
    return out;
}

QVariantList SpotTradeRightWidgetState::rows(const QList<DepthItemModel>& side, int count, bool bottomUp) const
{
    QVariantList out;
    for (const RoleListModel::Row& row : rowValues(side, count, bottomUp)) {
        QVariantMap map;
        // Values are paired with role names by position, so the order of kRowRoles must match the
        // order in which rowValues fills a row.
        for (qsizetype i = 0; i < kRowRoles.size(); ++i)
            map.insert(QString::fromLatin1(kRowRoles.at(i)), row.at(i));
        out.append(map);
    }
    return out;
}

QVariantList SpotTradeRightWidgetState::askRows() const
{
    return rows(spotListSellProvider().value(), askRowCount(), true);
}

QVariantList SpotTradeRightWidgetState::bidRows() const
{
    return rows(spotListBuyProvider().value(), bidRowCount(), false);
}

void SpotTradeRightWidgetState::onTicker()
{
    const auto& ticker = spotTickerProvider().value();
    if (ticker) {
        // Prices are compared only within one symbol; a first ticker or a new pair resets the
        // trend to 0. An equal price keeps the last direction: 100, 101, 101 gives 0, 1, 1.
        if (previousTicker && previousTicker->symbol == ticker->symbol) {
            const Decimal now = Decimal::fromString(ticker->lastPrice.value_or(QString()));
            const Decimal before = Decimal::fromString(previousTicker->lastPrice);
            if (now > before)
                _trend = 1;
            else if (now < before)
                _trend = 2;
        } else {
            _trend = 0;
        }
        // Must come after the comparison, which needs the earlier price.
        previousTicker = StepLast{ticker->lastPrice.value_or(QString()), ticker->symbol};
        // The currency names come from a cache that may have filled since the pair was set; told
        // only when they did, not on every ticker.
        const QStringList titles{priceTitle(), quantityTitle()};
        if (titles != _titles) {
            _titles = titles;
            Q_EMIT configChanged();
        }
    }
    Q_EMIT tickerChanged();
}

QString SpotTradeRightWidgetState::lastPriceText() const
{
    const auto& ticker = spotTickerProvider().value();
    if (!ticker || !ticker->lastPrice)
        return QStringLiteral("--");
    auto config = SpotMarketConfigRepository::instance().getSpotMarketConfig(ticker->symbol);
    // The held config is used only if it belongs to the ticker's symbol. During a pair switch the
    // two can differ, and the wrong pair's precision would be applied.
    if (!config && _config && _config->symbol == ticker->symbol)
        config = _config;
    DecimalFormat f;
    f.scale = int(config && config->pricePrecision ? *config->pricePrecision : 0);
    // Matching the minimum digits to the scale asks for a constant number of decimals, so the text
    // keeps its width as the price moves.
    f.minDigits = f.scale;
    f.mode = RoundingMode::round;
    return StringNullExtension::ifNull(StringExt::toDecimalString(*ticker->lastPrice, f));
}

QString SpotTradeRightWidgetState::fiatText() const
{
    const auto& ticker = spotTickerProvider().value();
    const auto* currency = Get::tryFind<CurrencyService>();
    const QString quote = _config ? _config->quoteCurrency.value_or(QString()) : QString();
    const QString amount = ticker ? ticker->lastPrice.value_or(QString()) : QString();
    if (!currency)
        return QStringLiteral("≈0.00");
    return QStringLiteral("≈") + CurrencyService::getFiatAmount(amount, quote, currency->currentFiatCurrency(), currency->convertMap());
}

QString SpotTradeRightWidgetState::priceTitle() const
{
    return Lt::of().price() + QStringLiteral("\n(") + displayName(_config ? _config->quoteCurrency : std::nullopt) + u')';
}

QString SpotTradeRightWidgetState::quantityTitle() const
{
    return Lt::of().count() + QStringLiteral("\n(") + displayName(_config ? _config->baseCurrency : std::nullopt) + u')';
}

QString SpotTradeRightWidgetState::pausedSymbol() const
{
    // For example, btc_usdt becomes BTC/USDT.
    return _config ? _config->symbol.value_or(QString()).toUpper().replace(u'_', u'/') : QString();
}

bool SpotTradeRightWidgetState::isNft() const { return _config && NftUtils::isNft(_config->type); }

void SpotTradeRightWidgetState::tapLevel(const QList<DepthItemModel>& side, int index)
{
    if (index < 0 || index >= side.size())
        return; // a placeholder
    const DepthItemModel& m = side.at(index);
    // For an NFT pair the abbreviated amount, the one shown in the row, is sent; other pairs send
    // the unabbreviated amount.
    Q_EMIT depthTapped(m.price, isNft() ? m.amountAbbr : m.amount);
}

void SpotTradeRightWidgetState::tapAsk(int row)
{
    // Undoes the bottom-up order of the ask rows: with 5 rows, row 4 is level 0 and row 0 is level
    // 4. A placeholder row maps past the end of the book, which tapLevel ignores.
    tapLevel(spotListSellProvider().value(), askRowCount() - 1 - row);
}

void SpotTradeRightWidgetState::tapBid(int row) { tapLevel(spotListBuyProvider().value(), row); }

void SpotTradeRightWidgetState::tapLastPrice()
{
    const auto& ticker = spotTickerProvider().value();
    Q_EMIT lastPriceTapped(ticker ? ticker->lastPrice.value_or(QString()) : QString());
}

QStringList SpotTradeRightWidgetState::modeTitles() const
{
    // The position chosen in the dialog is passed to chooseMode as the mode value, so this order
    // must match the numeric values of DepthChooseType.
    return {DepthChooseTypeEx::title(DepthChooseType::defaultText), DepthChooseTypeEx::title(DepthChooseType::onlySeeSellOrder),
            DepthChooseTypeEx::title(DepthChooseType::onlySeeBuyorder)};
}

void SpotTradeRightWidgetState::chooseStep(int index)
{
    // The steps can be replaced while the dialog is open, so the index is checked against the list
    // held now.
    if (index < 0 || index >= _steps.size())
        return;
    setSelectItem(_steps.at(index), index);
}

void SpotTradeRightWidgetState::chooseMode(int index)
{
    if (!DepthChooseTypeEx::fromInt(index) || index == _mode)
        return;
    // Set before the signals, because the refills they trigger derive both row counts from the
    // mode.
    _mode = index;
    Q_EMIT modeChanged();
    Q_EMIT askRowsChanged();
    Q_EMIT bidRowsChanged();
}

void SpotTradeRightWidgetState::openStepChooser()
{
    if (isNft() || _steps.isEmpty())
        return;
    ItemChooseOptions o;
    o.title = Lt::of().order_book_depth();
    o.selectedIndex = _stepIndex;
    // The lambda captures nothing and takes its data as parameters, which the coroutine frame
    // keeps across the await; captures would die with the temporary lambda. The weak pointer tells
    // whether this object still exists once the dialog closes, so self is used only after that
    // check.
    AppErrorZone::run([](SpotTradeRightWidgetState* self, std::weak_ptr<bool> alive, QStringList items, ItemChooseOptions options) -> QCoro::Task<> {
        const auto result = co_await showItemChooseDialog(items, options);
        if (!alive.expired() && result)
            self->chooseStep(result->value(QStringLiteral("index")).toInt());
    }(this, _alive, _steps, o));
}

void SpotTradeRightWidgetState::openModeChooser()
{
    ItemChooseOptions o;
    o.title = Lt::of().spot_select_order_book_format();
    o.selectedIndex = _mode;
    AppErrorZone::run([](SpotTradeRightWidgetState* self, std::weak_ptr<bool> alive, QStringList items, ItemChooseOptions options) -> QCoro::Task<> {
        const auto result = co_await showItemChooseDialog(items, options);
        // A dialog closed without a result leaves the mode unchanged.
        if (!alive.expired() && result)
            self->chooseMode(result->value(QStringLiteral("index")).toInt());
    }(this, _alive, modeTitles(), o));
}

