/*
 * Backs the order dialogs: modify, pair picker, filter, confirmation, side choice and coin notice.
 * The state classes hold what a sheet's QML binds to, while the free functions open a sheet with a
 * property map and translate the map it closes with back into C++ types. Choices travel through
 * these maps as plain integers and strings, with -1 or an empty string for "no restriction".
 * Callback-style openers go through whenClosedWithMap(), which stays silent when a sheet is
 * dismissed.
 */
#include "features/trade/spot/pages/dialogs/spot_order_dialogs.h"

#include "common/base/error_zone.h"
#include "common/widgets/date_scroll_view/date_range_picker.h"
#include "common/widgets/dialog/bottom_sheets.h"
#include "features/trade/common/apis/config_repositories.h"
#include "features/trade/common/utils/dateformat.h"
#include "features/trade/spot/pages/dialogs/coin_tips_dialog.h"
#include "features/trade/spot/utils/nft_utils.h"
#include "features/trade/common/widgets/date_filter_view.h"
#include "features/trade/spot/widgets/orders/spot_order_lists.h"
#include "platform/core/property_update.h"
#include "platform/preferences/preferences.h"
#include "l10n/lt_text.h"

#include <QDate>
#include <QDateTime>
#include <QJSValue>
#include <QPointer>

// ---- modify ------------------------------------------------------------------------------------

ModifyOrderDialogState::ModifyOrderDialogState(QObject* parent) : QObject(parent) {}

// Destruction takes the same path as closing, so the notifier connection and the ticker follow end
// even if the sheet never called close().
ModifyOrderDialogState::~ModifyOrderDialogState() { close(); }

void ModifyOrderDialogState::setOrder(const QVariantMap& order)
{
    _order = order;
    // The configuration is looked up again for each order, because the names and precisions below
    // all come from it. It may be absent, which is why those getters have fallbacks.
    _config = SpotMarketConfigRepository::instance().getSpotMarketConfig(symbol());
    Q_EMIT changed();
}

void ModifyOrderDialogState::setIsCurrentSymbol(bool current)
{
    updateProperty(this, _current, current, &ModifyOrderDialogState::changed);
}

void ModifyOrderDialogState::setCurrentMarketPrice(const QString& price)
{
    updateProperty(this, _price, price, &ModifyOrderDialogState::changed);
}

void ModifyOrderDialogState::setPrice(const QString& price)
{
    // An unchanged text returns early, which stops a two-way binding from signalling back and
    // forth.
    if (_priceInput == price)
        return;
    _priceInput = price;
    Q_EMIT priceChanged();
    Q_EMIT changed(); // the initial texts follow
}

void ModifyOrderDialogState::setQuantity(const QString& quantity)
{
    if (_quantityInput == quantity)
        return;
    _quantityInput = quantity;
    Q_EMIT quantityChanged();
    Q_EMIT changed();
}

void ModifyOrderDialogState::setTickersChangeController(TickersChangeController* controller)
{
    // Setting the same controller again would otherwise add nothing but a reconnect and a needless
    // signal.
    if (_tickersChange == controller)
        return;
    // The old connection is cut first, or a replaced notifier would go on changing the price. A
    // null controller is allowed and leaves the sheet without a page price.
    QObject::disconnect(_tickersConn);
    _tickersChange = controller;
    if (controller)
        _tickersConn = connect(controller, &TradeNotifier::announced, this, [this] {
            // The page's price is of the page's symbol: only an order of that symbol follows it.
            if (_current && _tickersChange && _tickersChange->price())
                setCurrentMarketPrice(*_tickersChange->price());
        });
    Q_EMIT tickersChangeControllerChanged();
}

QString ModifyOrderDialogState::displayName() const
{
    return _config ? _config->displayName.value_or(QString()) : QString();
}
QString ModifyOrderDialogState::baseCurrency() const
{
    return _config ? _config->baseCurrency.value_or(QString()).toUpper() : QString();
}
QString ModifyOrderDialogState::quoteCurrency() const
{
    return _config ? _config->quoteCurrency.value_or(QString()).toUpper() : QString();
}
int ModifyOrderDialogState::pricePrecision() const
{
    // Eight decimals apply when the configuration, or its precision, is absent.
    return _config && _config->pricePrecision ? int(*_config->pricePrecision) : 8;
}
int ModifyOrderDialogState::quantityPrecision() const
{
    return _config && _config->quantityPrecision ? int(*_config->quantityPrecision) : 8;
}

namespace {
QString initial(const QVariant& value, int scale)
{
    DecimalFormat f;
    f.scale = scale;
    // Grouping is turned off because the text fills an input field, where it must remain a plain
    // number. A value that cannot be formatted gives an empty text.
    f.isNeedGroupSeparator = false;
    return StringExt::toDecimalString(value.toString(), f).value_or(QString());
}
} // namespace

QString ModifyOrderDialogState::initialPrice() const
{
    // A price set through setPrice() wins over the order's own. With an order price of 1.5 and no
    // input the field starts from 1.5; after setPrice("1.6") it starts from 1.6.
    return initial(_priceInput.isEmpty() ? _order.value(QStringLiteral("price")) : QVariant(_priceInput), pricePrecision());
}
QString ModifyOrderDialogState::initialQuantity() const
{
    // The same rule as for the price, with the order's original quantity "origQty" as the
    // fallback.
    return initial(_quantityInput.isEmpty() ? _order.value(QStringLiteral("origQty")) : QVariant(_quantityInput),
                   quantityPrecision());
}

QString ModifyOrderDialogState::latestPriceText() const
{
    // Price and quote currency each show as empty when absent; without a configuration the
    // price still shows, at 18 digits.
    const QString quote = quoteCurrency();
    DecimalFormat f;
    f.scale = _config && _config->pricePrecision ? int(*_config->pricePrecision) : 18;
    f.minDigits = f.scale;
    const QString price = _price.isEmpty() ? QString() : StringExt::toDecimalString(_price, f).value_or(QString());
    // With a price of 100.5 and quote USDT the text is the formatted price, a space and "USDT". If
    // either part is missing the other stands alone, without the space.
    if (price.isEmpty())
        return quote;
    return quote.isEmpty() ? price : price + QLatin1Char(' ') + quote;
}

QVariantMap ModifyOrderDialogState::confirmation(const QString& price, const QString& quantity) const
{
    // The price and quantity are passed through as given, with no rounding or checking here; the
    // order id comes from the stored order.
    return {{QStringLiteral("orderId"), _order.value(QStringLiteral("orderId")).toString()},
            {QStringLiteral("price"), price},
            {QStringLiteral("quantity"), quantity}};
}

void ModifyOrderDialogState::open()
{
    // An order of the page's symbol gets its price from the page's notifier, so a ticker of its
    // own is started just for other symbols. Without a symbol there is nothing to follow.
    if (_current || symbol().isEmpty())
        return;
    // A repository left from an earlier open() is reused, so a second call does not create another
    // one.
    if (!_ticker)
        _ticker = std::make_unique<SpotTickerRepository>(this);
    _ticker->startTickerFollow(symbol());
}

void ModifyOrderDialogState::close()
{
    // Closed: later ticker announcements of the page no longer reach the sheet.
    QObject::disconnect(_tickersConn);
    // The follow is stopped while the repository still exists, then the object is dropped. With
    // both steps guarded or harmless on null, close() can run twice, as it does when the sheet
    // closes and the state is destroyed later.
    if (_ticker)
        _ticker->stopTickerFollow();
    _ticker.reset();
}

void ModifyOrderDialogState::didReceiveTickerData(const TickerModel& ticker)
{
    // Ticks of another symbol, or without a last price, are ignored so that they cannot overwrite
    // the price shown for this order.
    if (ticker.symbol != symbol() || !ticker.lastPrice)
        return;
    setCurrentMarketPrice(*ticker.lastPrice);
}

// ---- pair picker -------------------------------------------------------------------------------

SpotSymbolSelectDialogState::SpotSymbolSelectDialogState(QObject* parent) : QObject(parent)
{
    // The reader serves rows straight from _shown, and it is installed before setConfigs() because
    // that call already resets the model. A row outside the list yields an invalid value instead
    // of an out-of-range access.
    _model.setReader([this](int row) -> QVariant {
        if (row < 0 || row >= _shown.size())
            return {};
        const auto& c = _shown[row];
        const QString symbol = c.symbol.value_or(QString());
        // For display "BTC_USDT" becomes "BTC/USDT"; the symbol itself is left as it is, since it
        // identifies the pair in the result.
        QString name = c.displayName.value_or(QString()).replace(QLatin1Char('_'), QLatin1Char('/'));
        // The check for a non-empty selection matters: a configuration without a symbol reads as
        // an empty string and would otherwise be marked when nothing is selected.
        return QVariantMap{{QStringLiteral("symbol"), symbol},
                           {QStringLiteral("name"), name},
                           {QStringLiteral("selected"), !_selected.isEmpty() && symbol == _selected}};
    });
    // The picker starts with all configured markets, until a caller supplies its own list.
    setConfigs(SpotMarketConfigRepository::instance().getAllMarketConfig());
}

void SpotSymbolSelectDialogState::setConfigs(const QList<SpotMarketConfig>& configs)
{
    _configs = configs;
    rebuild();
}

void SpotSymbolSelectDialogState::setConfigsValue(const QVariant& configs)
{
    // A value of another type is ignored and the present list stays in place.
    if (configs.canConvert<QList<SpotMarketConfig>>())
        setConfigs(configs.value<QList<SpotMarketConfig>>());
}

void SpotSymbolSelectDialogState::setSelectedSymbol(const QString& symbol)
{
    // The selection is accepted just when a current configuration carries that symbol; otherwise
    // it is cleared. The test uses the list held at this moment, and a later setConfigs() does not
    // repeat it.
    QString found;
    for (const auto& c : std::as_const(_configs)) {
        if (!symbol.isEmpty() && c.symbol == symbol)
            found = symbol;
    }
    _selected = found;
    rebuild();
}

void SpotSymbolSelectDialogState::setSearch(const QString& text)
{
    if (_search == text)
        return;
    _search = text;
    rebuild();
}

void SpotSymbolSelectDialogState::rebuild()
{
    _shown.clear();
    // The search ignores case and matches anywhere in the name or the symbol, so "btc" finds
    // "BTC_USDT". An empty search matches all names, because every string contains the empty
    // string.
    const QString needle = _search.toLower();
    for (const auto& c : std::as_const(_configs)) {
        const QString name = c.displayName.value_or(QString()), symbol = c.symbol.value_or(QString());
        // Entries with neither name nor symbol are dropped, since an empty search would list them
        // as blank rows.
        if (!c.displayName && !c.symbol)
            continue;
        if (name.toLower().contains(needle) || symbol.toLower().contains(needle))
            _shown.append(c);
    }
    // The model is reset after _shown is complete, because the reader indexes that list with the
    // row numbers announced here.
    _model.reset(int(_shown.size()));
    Q_EMIT changed();
}

// ---- filter sheet ------------------------------------------------------------------------------

QVariantMap SpotScreenDialogState::values() const
{
    return {{QStringLiteral("screenType"), screenTypeKey(_type)},     {QStringLiteral("symbol"), _symbol},
            {QStringLiteral("side"), _side},           {QStringLiteral("orderType"), _orderType},
            {QStringLiteral("orderStatus"), _status},  {QStringLiteral("startTime"), _start},
            {QStringLiteral("endTime"), _end}};
}

void SpotScreenDialogState::setValues(const QVariantMap& v)
{
    // Accepts the map values() produces as well as a partial one: a missing side or order type
    // becomes -1, and missing texts become empty.
    _type = screenTypeFromKey(v.value(QStringLiteral("screenType")).toString());
    _symbol = v.value(QStringLiteral("symbol")).toString();
    _side = v.value(QStringLiteral("side"), -1).toInt();
    _orderType = v.value(QStringLiteral("orderType"), -1).toInt();
    _status = v.value(QStringLiteral("orderStatus")).toString();
    // Each missing time falls back separately to its end of the 30-day range, so a given end time
    // can be combined with the default start.
    const auto [s, e] = getSubtractDayMsecs(30);
    _start = v.value(QStringLiteral("startTime"), s).toLongLong();
    _end = v.value(QStringLiteral("endTime"), e).toLongLong();
    // Recomputes the shortcut flags and emits changed() once, after all the fields are in place.
    setLastDayState();
}

void SpotScreenDialogState::setSide(int side)
{
    _side = side;
    Q_EMIT changed();
}
void SpotScreenDialogState::setOrderType(int type)
{
    _orderType = type;
    Q_EMIT changed();
}
void SpotScreenDialogState::setOrderStatus(const QString& status)
{
    _status = status;
    Q_EMIT changed();
}

QString SpotScreenDialogState::startText() const
{
    // The milliseconds are converted in local time, so the day shown is the user's calendar day.
    return QDateTime::fromMSecsSinceEpoch(_start).toString(QStringLiteral("yyyy-MM-dd"));
}
QString SpotScreenDialogState::endText() const
{
    return QDateTime::fromMSecsSinceEpoch(_end).toString(QStringLiteral("yyyy-MM-dd"));
}

void SpotScreenDialogState::setLastDays(int days)
{
    // Both ends come from one call and so describe the same window; setLastDayState() then
    // refreshes the flags and notifies.
    std::tie(_start, _end) = getSubtractDayMsecs(days);
    setLastDayState();
}

void SpotScreenDialogState::setRange(qint64 startMs, qint64 endMs)
{
    _start = startMs;
    _end = endMs;
    setLastDayState();
}

void SpotScreenDialogState::pickRange(bool isSelectStart)
{
    // The picker may still be open when this state is destroyed, hence the QPointer checked after
    // the await. Everything the coroutine needs is an argument, because the temporary lambda does
    // not survive its first suspension. Dismissing the picker leaves the range unchanged.
    AppErrorZone::run([](QPointer<SpotScreenDialogState> self, QDateTime start, QDateTime end, bool editStart) -> QCoro::Task<> {
        const auto range = co_await DateRangePicker::show(start, end, editStart);
        if (self && range)
            self->setRange(range->startTime, range->endTime);
    }(this, QDateTime::fromMSecsSinceEpoch(_start), QDateTime::fromMSecsSinceEpoch(_end), isSelectStart));
}

void SpotScreenDialogState::reset()
{
    // Clears the filters and goes back to 30 days but keeps the screen type. The change signal
    // comes from setLastDays(), so these assignments need none of their own.
    _symbol.clear();
    _status.clear();
    _side = _orderType = -1;
    setLastDays(30);
}

void SpotScreenDialogState::setLastDayState()
{
    // A shortcut counts as active when both ends equal its range to the millisecond, whether it
    // was tapped or picked by hand. A range equal to none of the three leaves all flags off.
    auto is = [this](int n) {
        const auto [s, e] = getSubtractDayMsecs(n);
        return _start == s && _end == e;
    };
    _last7 = is(7), _last30 = is(30), _last90 = is(90);
    Q_EMIT changed();
}

namespace {
// Hands the map a sheet closed with to its opener; a dismissed sheet hands nothing.
void whenClosedWithMap(QCoro::Task<QVariant> shown, std::function<void(const QVariantMap&)> onResult)
{
    // The task and the callback are moved in as coroutine arguments, so they live in its frame
    // until the sheet closes. Captures would disappear with the temporary lambda.
    AppErrorZone::run([](QCoro::Task<QVariant> shown, std::function<void(const QVariantMap&)> done) -> QCoro::Task<> {
        QVariant result = co_await std::move(shown);
        // The sheet closes from QML, which may hand its map over as a script value.
        if (result.metaType() == QMetaType::fromType<QJSValue>())
            result = result.value<QJSValue>().toVariant();
        // The type is tested instead of converting at once, since toMap() would turn a dismissal
        // into an empty map and the callback could not tell the two apart. An empty callback is
        // skipped.
        if (result.typeId() == QMetaType::QVariantMap && done)
            done(result.toMap());
    }(std::move(shown), std::move(onResult)));
}
} // namespace

// Opens the filter sheet on the caller's current filters and rebuilds a ScreenData when it is
// confirmed. Optional values become sentinels on the way in and turn back into unset optionals on
// the way out, so a side of -1 leaves data.side empty.
void spotScreenSelect(std::function<void(const ScreenData&)> onConfirm, std::optional<QDateTime> endTime,
                      std::optional<SpotMarketConfig> marketConfig, ScreenType type, std::optional<QDateTime> startTime,
                      std::optional<QString> orderStatus, std::optional<OrderType> orderType, std::optional<TradeSide> side)
{
    // The sheet's state takes its working copies as one map (the QML content is opened by property map):
    // side 0 buy, 1 sell, -1 both; order type 0 limit, 1 market, -1 all; times in ms.
    QVariantMap values{{QStringLiteral("screenType"), screenTypeKey(type)},
                       {QStringLiteral("symbol"), marketConfig ? marketConfig->symbol.value_or(QString()) : QString()},
                       {QStringLiteral("side"), side ? (*side == TradeSide::buy ? 0 : 1) : -1},
                       {QStringLiteral("orderType"), orderType ? (*orderType == OrderType::limit ? 0 : 1) : -1},
                       {QStringLiteral("orderStatus"), orderStatus.value_or(QString())}};
    // An absent time is left out of the map instead of being sent as 0, so that setValues() can
    // apply its 30-day default.
    if (startTime)
        values.insert(QStringLiteral("startTime"), startTime->toMSecsSinceEpoch());
    if (endTime)
        values.insert(QStringLiteral("endTime"), endTime->toMSecsSinceEpoch());
    BottomDialogOptions options;
    options.isScrollControlled = true;
    RoutePage content{QUrl(QStringLiteral("qrc:/App/features/trade/spot/widgets/orders/SpotScreenDialog.qml")),
                      {{QStringLiteral("values"), values}}};
    whenClosedWithMap(showBottomDialog(content, lt("select_other"), options), [confirm = std::move(onConfirm)](const QVariantMap& v) {
        if (!confirm)
            return;
        ScreenData data;
        const QString symbol = v.value(QStringLiteral("symbol")).toString();
        if (!symbol.isEmpty()) {
            // A symbol with no known configuration still yields one, holding nothing but the
            // symbol, so the chosen pair is not lost.
            SpotMarketConfig config = SpotMarketConfigRepository::instance().getSpotMarketConfig(symbol).value_or(SpotMarketConfig{});
            config.symbol = symbol;
            data.marketConfig = config;
        }
        const int s = v.value(QStringLiteral("side"), -1).toInt();
        // 0 gives buy and 1 gives sell; -1, a missing key or any other number leaves the side
        // unset, which means both.
        if (s == 0 || s == 1)
            data.side = s == 0 ? TradeSide::buy : TradeSide::sell;
        const int t = v.value(QStringLiteral("orderType"), -1).toInt();
        // The same scheme for the type: 0 is limit, 1 is market, and anything else leaves it
        // unset.
        if (t == 0 || t == 1)
            data.orderType = t == 0 ? OrderType::limit : OrderType::market;
        const QString status = v.value(QStringLiteral("orderStatus")).toString();
        if (!status.isEmpty())
            data.orderStatus = status;
        // Unlike the filters above, the two times are set in all cases, from the milliseconds the
        // sheet returned.
        data.startTime = QDateTime::fromMSecsSinceEpoch(v.value(QStringLiteral("startTime")).toLongLong());
        data.endTime = QDateTime::fromMSecsSinceEpoch(v.value(QStringLiteral("endTime")).toLongLong());
        confirm(data);
    });
}

void spotSymbolSelect(std::function<void(const std::optional<SpotMarketConfig>&)> onSelect,
                      std::optional<SpotMarketConfig> selectedConfig, QList<SpotMarketConfig> configs)
{
    // An absent selection and a configuration without a symbol both reach the picker as an empty
    // string, which marks no row.
    const QString selectedSymbol = selectedConfig ? selectedConfig->symbol.value_or(QString()) : QString();
    // A bare sheet: the picker draws its own title bar, corners and height.
    AppBottomSheetSettings settings;
    settings.isScrollControlled = true;
    settings.useSafeArea = true;
    settings.backgroundColor = Qt::transparent;
    RoutePage content{QUrl(QStringLiteral("qrc:/App/features/trade/spot/widgets/orders/SpotSymbolSelectDialog.qml")),
                      {{QStringLiteral("selectedSymbol"), selectedSymbol},
                       {QStringLiteral("configs"), QVariant::fromValue(configs)}}};
    // The callback keeps its own copy of the configurations, because it runs after this function
    // has returned.
    whenClosedWithMap(showAppBottomSheet(content, settings), [select = std::move(onSelect), configs](const QVariantMap& r) {
        if (!select)
            return;
        // The sheet returns just a symbol, which is resolved against the same list the picker was
        // given. An empty or unknown symbol calls select with no value, while a dismissed sheet
        // does not call it at all.
        const QString symbol = r.value(QStringLiteral("symbol")).toString();
        std::optional<SpotMarketConfig> chosen;
        for (const auto& c : configs) {
            if (!symbol.isEmpty() && c.symbol == symbol) {
                // If two configurations share a symbol, the first in the list wins.
                chosen = c;
                break;
            }
        }
        select(chosen);
    });
}

namespace {
// The currency's display name from its configuration; empty when unknown.
QString currencyName(const std::optional<QString>& coin)
{
    if (!coin)
        return {};
    // The result is the display name, not the code, and it is empty for a missing coin, an unknown
    // coin or one without a name, so callers need no check of their own.
    const auto c = CurrencyConfigRepository::instance().getCurrencyConfig(*coin);
    return c ? c->displayName.value_or(QString()) : QString();
}
} // namespace

QCoro::Task<std::optional<QVariantMap>> showOrderConfirmationDialog(QString quantity, int unitIndex, QString feeAmount,
                                                                    int orderType, QString price,
                                                                    std::optional<QString> nftId, int state,
                                                                    std::optional<SpotMarketConfig> marketConfig,
                                                                    QString totalWithFee, QString total)
{
    // The configuration is flattened to the four strings the dialog is given, with absent ones as
    // empty text.
    QVariantMap symbol;
    if (marketConfig) {
        symbol.insert(QStringLiteral("symbol"), marketConfig->symbol.value_or(QString()));
        symbol.insert(QStringLiteral("baseCurrency"), marketConfig->baseCurrency.value_or(QString()));
        symbol.insert(QStringLiteral("quoteCurrency"), marketConfig->quoteCurrency.value_or(QString()));
        symbol.insert(QStringLiteral("type"), marketConfig->type.value_or(QString()));
    }
    // An absent nftId or marketConfig is passed as an invalid QVariant, so QML can tell it from an
    // empty string or an empty map. The currency names are resolved here, before the sheet opens.
    const QVariantMap properties{
        {QStringLiteral("quantity"), quantity},
        {QStringLiteral("unitIndex"), unitIndex},
        {QStringLiteral("feeAmount"), feeAmount},
        {QStringLiteral("orderType"), orderType},
        {QStringLiteral("price"), price},
        {QStringLiteral("nftId"), nftId ? QVariant(*nftId) : QVariant()},
        {QStringLiteral("state"), state},
        {QStringLiteral("marketConfig"), marketConfig ? QVariant(symbol) : QVariant()},
        {QStringLiteral("totalWithFee"), totalWithFee},
        {QStringLiteral("total"), total},
        {QStringLiteral("baseName"), currencyName(marketConfig ? marketConfig->baseCurrency : std::nullopt)},
        {QStringLiteral("quoteName"), currencyName(marketConfig ? marketConfig->quoteCurrency : std::nullopt)},
        {QStringLiteral("noteMarket"), marketConfig && NftUtils::isNft(marketConfig->type)},
    };
    RoutePage content{QUrl(QStringLiteral("qrc:/App/features/trade/spot/pages/dialogs/OrderConfirmationDialog.qml")),
                      properties};
    QVariant result = co_await showBottomDialog(content, lt("order_confirmation"));
    // The same unwrapping as in whenClosedWithMap(), repeated because this function returns its
    // result to an awaiting caller instead of calling back.
    if (result.metaType() == QMetaType::fromType<QJSValue>())
        result = result.value<QJSValue>().toVariant();
    // Anything but a map, such as the result of a dismissal, becomes an empty optional, so a
    // caller can treat a value as an answer from the dialog.
    if (result.typeId() != QMetaType::QVariantMap)
        co_return std::nullopt;
    co_return result.toMap();
}

QCoro::Task<> showModifyOrderDialog(QString quantity, QString price, bool isCurrentSymbol, QVariantMap order,
                                    QObject* host, TickersChangeController* tickersChangeController,
                                    QString initCurrentMarketPrice)
{
    AppBottomSheetSettings settings;
    settings.isScrollControlled = true;
    settings.backgroundColor = Qt::transparent;
    // The notifier is stored explicitly as a QObject pointer, the type in which generic QML
    // properties hold objects. The pointers are passed on without taking ownership, so the host
    // and the notifier must outlive their use by the sheet.
    RoutePage content{QUrl(QStringLiteral("qrc:/App/features/trade/spot/pages/dialogs/ModifyOrderDialog.qml")),
                      {{QStringLiteral("quantity"), quantity},
                       {QStringLiteral("price"), price},
                       {QStringLiteral("isCurrentSymbol"), isCurrentSymbol},
                       {QStringLiteral("order"), order},
                       {QStringLiteral("host"), QVariant::fromValue(host)},
                       {QStringLiteral("tickersChangeController"), QVariant::fromValue<QObject*>(tickersChangeController)},
                       {QStringLiteral("initCurrentMarketPrice"), initCurrentMarketPrice}}};
    (void)co_await showAppBottomSheet(content, settings);
}

void SpotOrderDialogs::showModifyOrderDialog(const QString& quantity, const QString& price, bool isCurrentSymbol,
                                             const QVariantMap& order, QObject* host, QObject* tickersChangeController,
                                             const QString& initCurrentMarketPrice)
{
    // The leading :: selects the free coroutine, since inside this class the plain name means the
    // member itself. qobject_cast gives null for an object of another type, and the state accepts
    // a null notifier.
    AppErrorZone::run(::showModifyOrderDialog(quantity, price, isCurrentSymbol, order, host,
                                              qobject_cast<TickersChangeController*>(tickersChangeController),
                                              initCurrentMarketPrice));
}

void showDirectionSelectDialog(int selectSide, std::function<void(const QVariantMap&)> onSelect)
{
    RoutePage content{QUrl(QStringLiteral("qrc:/App/features/trade/spot/pages/dialogs/DirectionSelectDialog.qml")),
                      {{QStringLiteral("selectSide"), selectSide}}};
    // The callback receives the sheet's map unchanged, and it is not called when the sheet is
    // dismissed.
    whenClosedWithMap(showBottomDialog(content, lt("direction")), std::move(onSelect));
}

// ---- coin notice -------------------------------------------------------------------------------

QString SpotCoinTips::supplyTime(const QString& coin)
{
    // The comparison ignores case, so "AUSCM" gets the morning window; any other coin gets 18:00.
    return coin.toLower() == QLatin1String("auscm") ? QStringLiteral("9:50 ~ 10:30") : QStringLiteral("18:00");
}

QString SpotCoinTips::pauseTime(const QString& coin)
{
    // Each pause window encloses the matching supply time: 9:00 to 10:50 around 9:50 to 10:30, and
    // 17:00 to 18:50 around 18:00. Change the two methods together.
    return coin.toLower() == QLatin1String("auscm") ? QStringLiteral("9:00 ~ 10:50") : QStringLiteral("17:00 ~ 18:50");
}

void SpotCoinTips::doNotShowToday(const QString& coin)
{
    // The app clock is the device clock (virtual in tests), as the check on a symbol switch reads it.
    const QString today = coin_tips::today().toString(QStringLiteral("yyyy-MM-dd"));
    // The keys are stored in lower case, so "XFR" has to become "xfr" before the lookup. A coin
    // without a notice of its own is ignored.
    const QString c = coin.toLower();
    if (!coin_tips::keys().contains(c))
        return;
    // The flag and the date belong together: coin_tips::keysToShow() hides the notice just while
    // both hold. With the flag alone, an older stored date would differ from today and the notice
    // would return at the next check. The date format must stay the same as the one used there.
    coin_tips::setTodayNotShow(c, true);
    coin_tips::setShowTime(c, today);
}
