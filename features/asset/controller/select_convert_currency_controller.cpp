/*
 * Backs a sheet for picking a crypto valuation or a fiat currency. show parks the options in a
 * static slot, the constructor takes them out, and two loads started there replace the provisional
 * lists when real data is at hand. The row getters compute their result from the lists, the search
 * text and the options at each call, so listsChanged is what makes the view read them again. A
 * choice goes to CurrencyService, except that a fiat choice goes to the caller's callback when one
 * is set.
 */
#include "features/asset/controller/select_convert_currency_controller.h"

#include "common/base/error_zone.h"
#include "common/repository/token_repository.h"
#include "common/service/currency_service.h"
#include "common/utils/navigation.h"
#include "common/widgets/dialog/bottom_sheets.h"
#include "common/widgets/tag_debouncer.h"
#include "l10n/lt_runtime.h"
#include "platform/core/property_update.h"
#include "platform/get/get.h"

#include <QCoro/QCoroSignal>
#include <QPointer>

namespace {

// One slot for the whole process: a second setPendingOptions before a controller is built replaces
// the first options.
SelectConvertCurrencyController::Options& pending()
{
    static SelectConvertCurrencyController::Options o;
    return o;
}

TokenModel placeholder(const char* lower, const char* code)
{
    TokenModel t;
    t.currency = QString::fromLatin1(lower);
    t.displayName = QString::fromLatin1(code);
    return t;
}

} // namespace

SelectConvertCurrencyController::SelectConvertCurrencyController(QObject* parent) : QObject(parent)
{
    // The exchange leaves default options in the slot, so a controller built later without
    // setPendingOptions does not inherit this sheet's callback or exclusions.
    _options = std::exchange(pending(), Options());
    // The provisional lists must be set before the loads start: _initCryptoCurrencyList fills
    // _crypto at once when the service already holds tokens, and a later assignment here would
    // overwrite that.
    _crypto = {placeholder("btc", "BTC"), placeholder("usdt", "USDT")};
    _fiat = {BusinessConfig::defaultFiatCurrency()};
    AppErrorZone::run(_initCryptoCurrencyList());
    AppErrorZone::run(initFiatCurrencyList());
}

SelectConvertCurrencyController::~SelectConvertCurrencyController()
{
    *_alive = false;
    TagDebouncer::instance().cancel(debounceKey);
}

void SelectConvertCurrencyController::setPendingOptions(Options options)
{
    pending() = std::move(options);
}

QCoro::Task<> SelectConvertCurrencyController::show(Options options)
{
    // Read before the options are moved away on the next line.
    const bool hide = options.hideCryptoSection;
    setPendingOptions(std::move(options));
    RoutePage content;
    content.component = QUrl(QStringLiteral("qrc:/App/features/asset/widgets/SelectConvertCurrencyBottomDialog.qml"));
    content.properties.insert(QStringLiteral("hideCryptoSection"), hide);
    BottomDialogOptions o;
    o.fixedHeightFraction = 0.85;
    o.isScrollControlled = true;
    o.enableDrag = false;
    const QString title = LtRuntime::textByKey(QStringLiteral("select_convert_currency"));
    (void)co_await Navigation::await(QStringLiteral("SelectConvertCurrencyBottomDialog"), showBottomDialog(content, title, o));
}

void SelectConvertCurrencyController::setHideCryptoSection(bool hide)
{
    updateProperty(this, _options.hideCryptoSection, hide, &SelectConvertCurrencyController::listsChanged);
}

QCoro::Task<> SelectConvertCurrencyController::_initCryptoCurrencyList()
{
    CurrencyService* c = Get::tryFind<CurrencyService>();
    if (!c)
        co_return;
    // The outer loop runs over the codes, so the result order is fixed: a token list of USDT, ETH,
    // BTC gives BTC, USDT. The first token matching a code wins, and a code without a token gets
    // no entry.
    const auto fill = [this, c] {
        QList<TokenModel> found;
        for (const char* code : {"btc", "usdt"})
            for (const TokenModel& t : c->tokenList())
                if (t.currency.value_or(QString()).toLower() == QLatin1String(code)) {
                    found.append(t);
                    break;
                }
        setCryptoCurrencyList(found);
    };
    if (!c->tokenList().isEmpty()) {
        fill();
        co_return;
    }
    // The first non-empty list, whenever it comes; nothing waits past the sheet's life.
    auto once = std::make_shared<QMetaObject::Connection>();
    *once = connect(c, &CurrencyService::tokenListChanged, this, [c, fill, once] {
        // An empty list keeps the connection, so the wait goes on until tokens arrive.
        if (c->tokenList().isEmpty())
            return;
        // Disconnected before filling, so later token list changes do not replace the choices
        // again.
        disconnect(*once);
        fill();
    });
}

QCoro::Task<> SelectConvertCurrencyController::initFiatCurrencyList()
{
    const std::shared_ptr<bool> alive = _alive;
    const QList<FiatCurrency> list = co_await TokenRepository::getFiatCurrencyList(true);
    // An empty answer is dropped, which keeps the default fiat currency from the constructor on
    // show.
    if (!*alive || list.isEmpty())
        co_return;
    setFiatCurrencyList(list);
}

void SelectConvertCurrencyController::setCryptoCurrencyList(const QList<TokenModel>& list)
{
    _crypto = list;
    Q_EMIT listsChanged();
}

void SelectConvertCurrencyController::setFiatCurrencyList(const QList<FiatCurrency>& list)
{
    _fiat = list;
    Q_EMIT listsChanged();
}

void SelectConvertCurrencyController::onSearchChanged(const QString& text)
{
    // The callback runs after the debounce delay, when the sheet may already be closed; the
    // QPointer then reads null and the text is dropped.
    QPointer<SelectConvertCurrencyController> self(this);
    TagDebouncer::instance().debounce(debounceKey, debounceMs, [self, text] {
        if (self)
            self->setSearchTextNow(text);
    });
}

void SelectConvertCurrencyController::clearSearch()
{
    // Cancelled first, otherwise a search still waiting in the debouncer would bring the old text
    // back after the clear.
    TagDebouncer::instance().cancel(debounceKey);
    setSearchTextNow(QString());
}

void SelectConvertCurrencyController::setSearchTextNow(const QString& text)
{
    updateProperty(this, _searchText, text, &SelectConvertCurrencyController::listsChanged);
}

QVariantList SelectConvertCurrencyController::cryptoRows() const
{
    QVariantList out;
    const CurrencyService* c = Get::tryFind<CurrencyService>();
    // Without a registered CurrencyService the USDT row is the one marked.
    const QString selected = cryptoCurrencyCode(c ? c->currentCryptoCurrency() : CryptoCurrency::usdt);
    const QString needle = _searchText.toLower();
    for (const TokenModel& t : _crypto) {
        const QString name = t.displayName.value_or(QString());
        // The exclusion set is compared with an upper-case code, so its entries must be upper
        // case: "USDT" hides the coin, "usdt" does not. A token without a currency is judged by
        // its display name.
        const QString code = t.currency ? t.currency->toUpper() : name.toUpper();
        if (_options.excludedCryptoSymbols.contains(code))
            continue;
        if (!needle.isEmpty() && !name.toLower().contains(needle))
            continue;
        out.append(QVariantMap{{"currency", t.currency.value_or(QString())},
                               {"displayName", name},
                               {"logo", t.logo.value_or(QString())},
                               {"selected", name.toUpper() == selected}});
    }
    return out;
}

QVariantList SelectConvertCurrencyController::fiatRows() const
{
    QVariantList out;
    const CurrencyService* c = Get::tryFind<CurrencyService>();
    const QString needle = _searchText.toLower();
    for (int i = 0; i < _fiat.size(); ++i) {
        const FiatCurrency& f = _fiat.at(i);
        // With a search active, a currency that has no symbol is left out.
        if (!needle.isEmpty() && !(f.symbol && f.symbol->toLower().contains(needle)))
            continue;
        bool selected;
        // In override mode the mark follows the caller's current currency, ignoring case; with
        // none given, no currency that has a symbol is marked. The ordinary mode compares with the
        // service's symbol exactly.
        if (_options.onFiatSelected)
            selected = (_options.currentFiatOverride ? _options.currentFiatOverride->symbol.value_or(QString()) : QString()).toUpper()
                       == f.symbol.value_or(QString()).toUpper();
        else
            selected = c && c->currentFiatCurrencySymbol() == f.symbol.value_or(QString());
        // The index is the position in the unfiltered _fiat, which is what chooseFiat expects.
        // With USD, EUR, JPY and the search "jp", the single row carries index 2, not 0.
        out.append(QVariantMap{{"index", i},
                               {"symbol", f.symbol.value_or(QString())},
                               {"logo", f.logo.value_or(QString())},
                               {"selected", selected}});
    }
    return out;
}

bool SelectConvertCurrencyController::chooseCrypto(const QString& currencyCode)
{
    // Case is ignored, and any code other than USDT selects BTC.
    if (CurrencyService* c = Get::tryFind<CurrencyService>())
        c->setCurrentCryptoCurrency(currencyCode.toUpper() == QLatin1String("USDT") ? CryptoCurrency::usdt : CryptoCurrency::btc);
    return true;
}

bool SelectConvertCurrencyController::chooseFiat(int index)
{
    // The list may have been replaced since the row was built, so the index is checked against the
    // present size; false keeps the sheet open.
    if (index < 0 || index >= _fiat.size())
        return false;
    // A copy, so the value stays valid even if the receiver's reaction replaces _fiat.
    const FiatCurrency f = _fiat.at(index);
    if (_options.onFiatSelected)
        _options.onFiatSelected(f);
    else if (CurrencyService* c = Get::tryFind<CurrencyService>())
        c->setCurrentFiatCurrency(f);
    return true;
}
