/*
 * Runs the page that creates a price alert for one symbol. The route parameters fix the symbol and
 * market, after which start loads that symbol's alerts and listens to the matching market feed,
 * whose entries supply the live price, quote currency and precision. Typed text is filtered by
 * those rules, checked against the latest price and sent through the repository, and the alert
 * list is then loaded again. Ticker subscriptions follow page visibility, while the feed listeners
 * last until onClose.
 */
#include "features/trade/pricewarning/controller/price_warning_create_logic.h"

#include "common/base/error_zone.h"
#include "common/base/page_controller_binding.h"
#include "common/network/websocket/market_web_sockets.h"
#include "common/theme/screen_util.h"
#include "common/utils/navigation.h"
#include "common/widgets/dialog/bottom_sheets.h"
#include "common/widgets/show_ok_dialog.h"
#include "features/trade/pricewarning/apis/price_warning_repository.h"
#include "features/trade/pricewarning/apis/price_warning_type.h"
#include "features/trade/pricewarning/controller/price_warning_list_logic.h"
#include "l10n/lt_runtime.h"
#include "platform/core/property_update.h"
#include "platform/router/router.h"

#include <QLoggingCategory>
#include <QPointer>
#include <QRegularExpression>

// The category is defined in the repository source, so both log under one name.
Q_DECLARE_LOGGING_CATEGORY(lcPriceWarning)

static const bool kPriceWarningCreateLogicRegistered = PageControllerRegistry::add<PriceWarningCreateLogic>([] { return new PriceWarningCreateLogic; });

// An equal price fails both checks: with a latest price of 100, rise-to rejects 100 and accepts
// 100.5, while drop-to accepts 99.5. The other kinds pass unchecked.
QString priceWarningCheckKey(PriceWarningType type, double value, double latest)
{
    if (type == PriceWarningType::riseTo && !(value > latest))
        return QStringLiteral("trade_pw_input_error_1");
    if (type == PriceWarningType::dropTo && !(value < latest))
        return QStringLiteral("trade_pw_input_error_2");
    return {};
}

// Each part of the pattern is optional, so it matches any text, if need be with an empty result.
// With 2 decimals "12.345" becomes "12.34", "1.2.3" becomes "1.2" and "abc" becomes "". The lower
// bound of 0 keeps a negative precision from breaking the pattern.
QString priceWarningFilterInput(const QString& text, int decimals)
{
    const QRegularExpression re(QStringLiteral("^\\d*\\.?\\d{0,%1}").arg(qMax(0, decimals)));
    return re.match(text).captured(0);
}

namespace {
// Keeps absent or non-numeric text apart from a real id of 0, which a bare toLongLong would merge.
std::optional<qint64> idOf(const std::optional<QString>& text)
{
    bool ok = false;
    const qint64 v = text ? text->toLongLong(&ok) : 0;
    return ok ? std::optional<qint64>(v) : std::nullopt;
}
} // namespace

PriceWarningCreateLogic::PriceWarningCreateLogic(QObject* parent) : BaseController(parent) {}

void PriceWarningCreateLogic::onInit()
{
    BaseController::onInit();
    const auto params = Router::instance().parameters();
    start(params.value(QStringLiteral("symbolId")), params.value(QStringLiteral("bizType")));
}

bool PriceWarningCreateLogic::start(const QString& symbolId, const QString& bizType)
{
    if (symbolId.isEmpty() || bizType.isEmpty()) {
        Router::instance().back();
        return false;
    }
    // Both members are set before the load and the listeners start, since each of those reads
    // them.
    _symbolId = symbolId;
    _bizType = priceWarningBizTypeFromKey(bizType);
    AppErrorZone::run(fetchCurrentSymbolList());
    // One market is followed, matching the alert's kind. The callbacks capture this directly, so
    // the subscriptions must be cancelled before the object goes away; onClose does that.
    if (_bizType == PriceWarningBizType::spot)
        _spotData = SpotMarketDataSource::get().stream().listen([this](const std::shared_ptr<SpotMarketData>& d) {
            if (d)
                onSpotData(*d);
        });
    else
        _futureData = FutureMarketDataSource::get().stream().listen([this](const std::shared_ptr<FutureMarketData>& d) {
            if (d)
                onFutureData(*d);
        });
    return true;
}

void PriceWarningCreateLogic::onClose()
{
    _unsubscribePairsTicker();
    _spotData.cancel();
    _futureData.cancel();
    BaseController::onClose();
}

// Picks this page's symbol out of a full market update. When the symbol is absent the entry held
// so far stays, so the header and price do not go blank. The input rules are signalled as well,
// because suffix and decimals read the entry.
void PriceWarningCreateLogic::onSpotData(const SpotMarketData& data)
{
    const auto id = idOf(_symbolId);
    if (!id)
        return;
    for (const auto& e : data.displaySymbols) {
        if (e && e->symbol.id == *id) {
            _spot = e;
            Q_EMIT marketItemChanged();
            Q_EMIT inputRulesChanged();
            return;
        }
    }
}

// The futures counterpart of onSpotData; the id to compare comes from priceWarningFutureId instead
// of a symbol field.
void PriceWarningCreateLogic::onFutureData(const FutureMarketData& data)
{
    const auto id = idOf(_symbolId);
    if (!id)
        return;
    for (const auto& e : data.displaySymbols) {
        if (priceWarningFutureId(e) == *id) {
            _future = e;
            Q_EMIT marketItemChanged();
            Q_EMIT inputRulesChanged();
            return;
        }
    }
}

// Fills a list row with just the market parts so that this page and the alert list share one
// header builder.
PriceWarningHeader PriceWarningCreateLogic::header() const
{
    PriceWarningRow row;
    row.bizType = _bizType;
    row.spot = _spot;
    row.future = _future;
    return PriceWarningListLogic::headerOf(row);
}

QString PriceWarningCreateLogic::typeName() const { return priceWarningTypeName(_warningType); }
int PriceWarningCreateLogic::typeCode() const { return priceWarningTypeCode(_warningType); }
QString PriceWarningCreateLogic::placeholder() const { return priceWarningTypePlaceholder(_warningType); }

QString PriceWarningCreateLogic::suffix() const
{
    QString quote;
    if (_future)
        quote = _future->json.value(QStringLiteral("quoteCoin")).toString();
    else if (_spot)
        quote = _spot->symbol.quoteCurrency;
    return priceWarningTypeSuffix(_warningType, quote);
}

// Percent kinds take 2 decimals whatever the symbol. For futures a numeric quoteCoinPrecision
// wins, then pricePrecision, then 2; spot uses the quote currency's precision or 2. Before a
// market entry arrives the answer is 2 as well.
int PriceWarningCreateLogic::decimals() const
{
    if (priceWarningTypeIsPercent(_warningType))
        return 2;
    if (_future) {
        const QJsonValue v = _future->json.value(QStringLiteral("quoteCoinPrecision"));
        return v.isDouble() ? v.toInt() : int(_future->json.value(QStringLiteral("pricePrecision")).toInteger(2));
    }
    if (_spot)
        return int(_spot->symbol.quoteCurrencyPrecision.value_or(2));
    return 2;
}

void PriceWarningCreateLogic::setPriceText(const QString& text)
{
    const QString filtered = priceWarningFilterInput(text, decimals());
    const bool changed = filtered != _priceText;
    _priceText = filtered;
    _canSubmit = !_priceText.isEmpty();
    setErrorText(QString());
    // The signal also goes out when filtering undid the edit. With "1.23" stored and 2 decimals,
    // typing "1.234" filters back to "1.23": the stored text is unchanged, but the field still
    // shows the extra digit and needs to read the property again.
    if (changed || filtered != text)
        Q_EMIT priceTextChanged();
}

void PriceWarningCreateLogic::setErrorText(const QString& text)
{
    updateProperty(this, _errorText, text, &PriceWarningCreateLogic::errorTextChanged);
}

QVariantList PriceWarningCreateLogic::alerts() const
{
    QVariantList out;
    for (const auto& a : _currentSymbolList)
        out.append(PriceWarningListLogic::tileOf(a));
    return out;
}

QString PriceWarningCreateLogic::bizTypeKey() const { return priceWarningBizTypeKey(_bizType); }

// Prefers the live ticker. Spot then falls back to the symbol's close and finally "0"; futures go
// straight to "0". No value means that no market entry has arrived, and createSubmit then skips
// its price check.
std::optional<QString> PriceWarningCreateLogic::latestPrice() const
{
    if (_spot)
        return _spot->ticker.c ? _spot->ticker.c->toPlainString(true)
                               : _spot->symbol.close.value_or(QStringLiteral("0"));
    if (_future)
        return _future->ticker.c ? _future->ticker.c->toPlainString(true) : QStringLiteral("0");
    return std::nullopt;
}

QCoro::Task<> PriceWarningCreateLogic::fetchCurrentSymbolList()
{
    // The page can be destroyed while the request is pending, so members are touched after the
    // await only if this pointer is still set.
    QPointer<PriceWarningCreateLogic> self(this);
    std::optional<QList<PriceWarningModel>> list;
    try {
        list = co_await PriceWarningRepository::list(_symbolId, _bizType, true);
    } catch (const std::exception& e) {
        qCCritical(lcPriceWarning) << "alert list failed:" << e.what();
    }
    // A failed request or a thrown error leaves the list empty here, and the alerts already shown
    // stay in place.
    if (self && list) {
        _currentSymbolList = std::move(*list);
        Q_EMIT currentSymbolListChanged();
    }
}

// The local checks run first and the request last, so a rejected value or id never reaches the
// network. A failed price check shows its message in the error text; the other failures just give
// false.
QCoro::Task<bool> PriceWarningCreateLogic::createSubmit()
{
    QPointer<PriceWarningCreateLogic> self(this);
    if (const auto latest = latestPrice()) {
        const double value = _priceText.toDouble();
        const QString key = priceWarningCheckKey(_warningType, value, latest->toDouble());
        if (!key.isEmpty()) {
            setErrorText(LtRuntime::textByKey(key));
            co_return false;
        }
    }
    const auto id = idOf(_symbolId);
    if (!id) {
        qCCritical(lcPriceWarning) << "alert not sent: the symbol id is not a number";
        co_return false;
    }
    // The hold stays in scope across the awaited request, so a second submit during that time
    // finds it taken and gives false instead of adding the alert twice.
    const auto hold = _create.tryHold();
    if (!hold)
        co_return false;
    bool added = false;
    try {
        added = co_await PriceWarningRepository::add(_bizType, _isRepeat, _priceText, *id, _warningType);
    } catch (const std::exception& e) {
        qCCritical(lcPriceWarning) << "alert not sent:" << e.what();
        co_return false;
    }
    if (!self || !added)
        co_return false;
    // The reload is started without being awaited, so the caller learns of the success at once.
    // Clearing the text also resets the error and canSubmit through setPriceText.
    AppErrorZone::run(fetchCurrentSymbolList());
    setPriceText(QString());
    co_return true;
}

// No ids, or an empty list, means all alerts currently loaded; deleteOne passes a single id. The
// ids are collected before the first await, so later changes to the loaded list do not alter the
// request.
QCoro::Task<> PriceWarningCreateLogic::deleteItems(std::optional<QList<qint64>> ids)
{
    QPointer<PriceWarningCreateLogic> self(this);
    QList<qint64> list = ids.value_or(QList<qint64>());
    if (list.isEmpty())
        for (const auto& a : _currentSymbolList)
            list.append(a.id);
    const auto hold = _delete.tryHold();
    if (!hold)
        co_return;
    try {
        co_await PriceWarningRepository::delete_(list);
    } catch (const std::exception& e) {
        qCCritical(lcPriceWarning) << "alert delete failed:" << e.what();
    }
    // The list is loaded again even after a failed delete, so the page shows what the back end
    // still has. The hold lasts through this reload too.
    if (self)
        co_await fetchCurrentSymbolList();
}

void PriceWarningCreateLogic::onTypeSelected(PriceWarningType type)
{
    // Picking the current kind again emits nothing.
    if (type == _warningType)
        return;
    _warningType = type;
    Q_EMIT warningTypeChanged();
    // Suffix and decimals depend on the kind as well as on the market entry, so they have their
    // own signal, raised from both places.
    Q_EMIT inputRulesChanged();
}

// A code outside 1 to 5 selects price-to.
void PriceWarningCreateLogic::selectTypeCode(int code) { onTypeSelected(priceWarningTypeFromCode(code)); }

void PriceWarningCreateLogic::toggleRepeat()
{
    _isRepeat = !_isRepeat;
    Q_EMIT isRepeatChanged();
}

void PriceWarningCreateLogic::openTypePicker()
{
    RoutePage content;
    content.component = QUrl(QStringLiteral("qrc:/App/features/trade/pricewarning/pages/PriceWarningTypeFilterPage.qml"));
    content.properties.insert(QStringLiteral("currentType"), priceWarningTypeCode(_warningType));
    AppBottomSheetSettings settings;
    settings.isScrollControlled = true;
    const QPointer<PriceWarningCreateLogic> guard(this);
    // The lambda takes its data as parameters, not captures: a coroutine copies its parameters
    // into its own frame, while captures live in the lambda object, which is gone once this
    // statement ends and the sheet is still open.
    AppErrorZone::run([](QPointer<PriceWarningCreateLogic> self, RoutePage c, AppBottomSheetSettings s) -> QCoro::Task<> {
        const QVariant picked = co_await Navigation::await(QStringLiteral("PriceWarningTypeFilterPage"), showAppBottomSheet(c, s));
        // A sheet closed without a choice gives an invalid or null value, and the kind then stays
        // as it was.
        if (self && picked.isValid() && !picked.isNull())
            self->selectTypeCode(picked.toInt());
    }(guard, content, settings));
}

void PriceWarningCreateLogic::openRepeatDialog()
{
    OkDialogOptions o;
    o.titleWidget.source = QUrl(QStringLiteral("qrc:/App/features/trade/pricewarning/widgets/PriceWarningRepeatTitle.qml"));
    o.content = LtRuntime::textByKey(QStringLiteral("trade_pw_repeat_content"));
    o.okText = LtRuntime::textByKey(QStringLiteral("sure"));
    AppErrorZone::run(showOkDialog(this, o));
}

void PriceWarningCreateLogic::openList()
{
    RouteParameters params;
    params.insert(QStringLiteral("bizType"), bizTypeKey());
    // The parameters are passed by value for the same reason as in openTypePicker.
    AppErrorZone::run([](RouteParameters p) -> QCoro::Task<> {
        (void)co_await Navigation::to(QStringLiteral("/priceWarning/list"), {}, p);
    }(params));
}

// Searches the data source's current snapshot instead of the stored entry, so the name can be
// found before a listener has delivered one. Empty when the id is not numeric, there is no
// snapshot, or the symbol is not in it.
QString PriceWarningCreateLogic::symbolText() const
{
    const auto id = idOf(_symbolId);
    if (!id)
        return {};
    if (_bizType == PriceWarningBizType::spot) {
        if (const auto data = SpotMarketDataSource::instance().current())
            for (const auto& e : data->displaySymbols)
                if (e && e->symbol.id == *id)
                    return e->symbol.symbol;
    } else if (const auto data = FutureMarketDataSource::instance().current()) {
        for (const auto& e : data->displaySymbols)
            if (priceWarningFutureId(e) == *id)
                return e->name;
    }
    return {};
}

// Drops the former subscription first, so repeated visible events do not stack up. Ticks go to the
// shared market data source and not to this object, so the handlers capture nothing and cannot
// outlive what they use.
void PriceWarningCreateLogic::_subscribePairsTicker()
{
    _unsubscribePairsTicker();
    const QString symbol = symbolText();
    if (_bizType == PriceWarningBizType::spot)
        _spotTicker = SpotPublicWs::instance().subscribeTicker(
            [](const SpotSymbolTicker& t) { SpotMarketDataSource::instance().updateMarketList({t}); }, symbol);
    else
        _futureTicker = FuturePublicWs::instance().subscribeTicker(
            [](const FutureSymbolTicker& t) { FutureMarketDataSource::instance().updateMarketList({t}); }, symbol);
}

// Clears both markets' handles, so callers need not know which one is active.
void PriceWarningCreateLogic::_unsubscribePairsTicker()
{
    dropPriceWarningTickers(_spotTicker, _futureTicker);
}

void PriceWarningCreateLogic::onWidgetCreateOrVisible() { _subscribePairsTicker(); }
void PriceWarningCreateLogic::onWidgetInvisible() { _unsubscribePairsTicker(); }

void PriceWarningCreateLogic::onCreatedOrVisible()
{
    onWidgetCreateOrVisible();
    // Each return to the page (the first time too) shows the alerts as they are now.
    AppErrorZone::run(fetchCurrentSymbolList());
}
