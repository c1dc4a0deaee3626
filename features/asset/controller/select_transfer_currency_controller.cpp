/*
 * Loads the coins of the source account with their balances, narrows and orders them for the
 * search text, and hands the picked coin back through the router. attach decodes the route
 * argument, start stores the pair of accounts, and _initAssetList waits for the tokens, runs one
 * builder for the pair and stores the result through setList. Rows are not cached: shown and rows
 * work them out from the stored list and the search text on every read, and rowsChanged asks the
 * view to read again. A shared alive flag guards the work that can finish after the controller is
 * gone.
 */
#include "features/asset/controller/select_transfer_currency_controller.h"

#include "common/base/error_zone.h"
#include "common/extensions/number_format_extension.h"
#include "common/log/logger.h"
#include "common/service/currency_service.h"
#include "common/widgets/common_snack_bar.h"
#include "common/widgets/tag_debouncer.h"
#include "features/asset/apis/transfer_data_source.h"
#include "features/asset/controller/transfer_controller.h"
#include "features/asset/utils/amount_value.h"
#include "features/asset/utils/asset_texts.h"
#include "l10n/lt_runtime.h"
#include "platform/core/property_update.h"
#include "platform/get/get.h"
#include "platform/router/router.h"

#include <algorithm>

namespace {
// An absent code becomes empty text, so it never equals a literal such as "usdt", and codes
// compare without regard to letter case.
QString lower(const std::optional<QString>& s)
{
    return s.value_or(QString()).toLower();
}
} // namespace

SelectTransferCurrencyController::SelectTransferCurrencyController(QObject* parent) : QObject(parent)
{
    // Each instance gets its own tag ("transfer_currency_search_1", then "_2"), so typing in one
    // picker or destroying it cannot cancel the pending search of another.
    static int counter = 0;
    _debounceTag = QString::fromUtf8("transfer_currency_search_%1").arg(++counter);
}

SelectTransferCurrencyController::~SelectTransferCurrencyController()
{
    *_alive = false;
    // Drops a search still waiting for its delay. The flag is lowered first, so a callback that
    // ran anyway would find it false and leave the object alone.
    TagDebouncer::instance().cancel(_debounceTag);
}

void SelectTransferCurrencyController::attach(const QVariant& arguments)
{
    const QVariantList pair = arguments.toList();
    // A missing or non-numeric entry falls back, and so does an index that values() does not hold.
    // An empty argument therefore starts the picker as spot to future.
    const auto at = [&](int i, AccountType fallback) {
        bool ok = false;
        const int v = pair.value(i).toInt(&ok);
        return ok ? account_type::values().value(v, fallback) : fallback;
    };
    start(at(0, AccountType::spot), at(1, AccountType::future));
}

void SelectTransferCurrencyController::start(AccountType from, AccountType to)
{
    // Both accounts must be in place before the coroutine starts, because it picks the builder
    // from them.
    _from = from;
    _to = to;
    AppErrorZone::run(_initAssetList());
}

QCoro::Task<> SelectTransferCurrencyController::_initAssetList()
{
    // The coroutine keeps its own share of the flag, which stays readable after the controller is
    // destroyed. Members may be touched after a co_await only once the flag has been checked,
    // hence a check after the token wait and another before setList.
    const std::shared_ptr<bool> alive = _alive;
    const QList<TokenModel> tokens = co_await waitForTokenList();
    if (!*alive)
        co_return;
    std::optional<QList<TransferCurrency>> list;
    // The card test has to come before the switch. A transfer from spot to visa would otherwise
    // land in the spot case and list every coin instead of USDT alone.
    if (_from == AccountType::visa || _to == AccountType::visa) {
        list = co_await _initVisaCardAssetList(tokens);
    } else {
        switch (_from) {
        case AccountType::spot: list = co_await _initSpotAssetList(tokens); break;
        case AccountType::future: list = co_await _initFutureAssetList(tokens); break;
        case AccountType::ai: list = co_await _initAiAssetList(tokens); break;
        case AccountType::finance: list = co_await _initFinanceAssetList(tokens); break;
        // A card as the source was taken by the branch above; the case only completes the switch.
        case AccountType::visa: break;
        }
    }
    // The page may have closed while the balances were on their way.
    if (*alive && list)
        setList(*list);
}

QCoro::Task<std::optional<QList<TransferCurrency>>>
SelectTransferCurrencyController::_initSpotAssetList(QList<TokenModel> tokens)
{
    // Read before the wait: nothing after the co_await touches a member, so this builder needs no
    // alive check of its own.
    const bool earn = _from == AccountType::finance || _to == AccountType::finance;
    const auto assets = co_await TransferDataSource::instance().getSpotAssets(true);
    QList<TransferCurrency> out;
    for (const TokenModel& t : tokens) {
        if (earn && lower(t.currency) == QLatin1String("dudi"))
            continue;
        // Stays empty when the balances did not arrive or hold no entry for the coin. The coin is
        // listed all the same, so a search can still find it by name.
        QString balance;
        if (assets && assets->assets)
            for (const SpotAsset& a : *assets->assets)
                if (a.currencyId && a.currencyId == t.id) {
                    balance = a.availableAmount.value_or(QString());
                    break;
                }
        out.append({t, balance});
    }
    co_return out;
}

QCoro::Task<std::optional<QList<TransferCurrency>>>
SelectTransferCurrencyController::_initFutureAssetList(QList<TokenModel> tokens)
{
    const auto list = co_await TransferDataSource::instance().getFutureAssets(true);
    QList<TransferCurrency> out;
    for (const TokenModel& t : tokens) {
        if (lower(t.currency) != QLatin1String("usdt"))
            continue;
        QString balance;
        if (list)
            for (const FutureAsset& f : *list)
                if (lower(f.coin) == lower(t.currency)) {
                    balance = f.amount.value_or(QString());
                    break;
                }
        out.append({t, balance});
    }
    co_return out;
}

namespace {
/// Every coin but "dudi", each with its balance in the AI or earn account (empty text without one).
QList<TransferCurrency> exceptDudiWithBalances(const QList<TokenModel>& tokens,
                                                       const std::optional<QList<TransferBalance>>& list)
{
    QList<TransferCurrency> out;
    for (const TokenModel& t : tokens) {
        if (lower(t.currency) == QLatin1String("dudi"))
            continue;
        QString balance;
        if (list)
            for (const TransferBalance& b : *list)
                if (b.currency.toLower() == lower(t.currency)) {
                    balance = b.available.toPlainString(true);
                    break;
                }
        out.append({t, balance});
    }
    return out;
}
} // namespace

QCoro::Task<std::optional<QList<TransferCurrency>>>
SelectTransferCurrencyController::_initAiAssetList(QList<TokenModel> tokens)
{
    const auto list = co_await TransferDataSource::instance().getAiBalances();
    co_return exceptDudiWithBalances(tokens, list);
}

QCoro::Task<std::optional<QList<TransferCurrency>>>
SelectTransferCurrencyController::_initFinanceAssetList(QList<TokenModel> tokens)
{
    const auto list = co_await TransferDataSource::instance().getFinanceBalances();
    co_return exceptDudiWithBalances(tokens, list);
}

QCoro::Task<std::optional<QList<TransferCurrency>>>
SelectTransferCurrencyController::_initVisaCardAssetList(QList<TokenModel> tokens)
{
    // The first token with this code wins, and its id is what the spot balances are matched
    // against below.
    std::optional<TokenModel> usdt;
    for (const TokenModel& t : tokens)
        if (lower(t.currency) == QLatin1String("usdt")) {
            usdt = t;
            break;
        }
    if (!usdt) {
        logger.w(QString::fromUtf8("USDT token not found in token list"));
        // An empty list differs from no list: it still reaches setList, so showEmpty can turn
        // true. Returning nothing would leave the page as if it were still loading.
        co_return QList<TransferCurrency>();
    }
    TransferDataSource& src = TransferDataSource::instance();
    // Read before the balances are asked: the page may close while they are on their way.
    const AccountType from = _from, to = _to;
    // Only an exception ends in the empty list. Where a list of balances is scanned below, a
    // missing reply or one without USDT leaves the balance at its default, and the USDT row is
    // made anyway.
    try {
        Decimal balance;
        if (from == AccountType::visa) {
            TransferController* transfer = Get::tryFind<TransferController>();
            // The selection is copied before the request, so the reply is read for the card it was
            // asked for even if the user selects another meanwhile. Without a transfer controller
            // or a selected card, the virtual card balances are asked.
            const std::optional<TransferCard> selected = transfer ? transfer->selectedCard() : std::nullopt;
            std::optional<QList<TransferBalance>> reply;
            if (selected && selected->isPhysical())
                reply = co_await src.getPhysicalCardBalances();
            else
                reply = co_await src.getVirtualCardBalances();
            balance = TransferController::_usdtAvailableDecimalForVisaCard(reply, selected);
        } else if (from == AccountType::spot) {
            const auto assets = co_await src.getSpotAssets(true);
            if (assets && assets->assets)
                for (const SpotAsset& a : *assets->assets)
                    if (a.currencyId == usdt->id) {
                        balance = amountOrZero(a.availableAmount);
                        break;
                    }
        } else if (from == AccountType::future) {
            const auto list = co_await src.getFutureAssets(true);
            if (list)
                for (const FutureAsset& f : *list)
                    if (f.coin.value_or(QString()) == QLatin1String("USDT")) {
                        balance = amountOrZero(f.amount);
                        break;
                    }
        } else {
            // Of the accounts handled in _initAssetList, only ai and finance are left here, so
            // anything but ai means finance. Just the chosen request is made.
            QCoro::Task<std::optional<QList<TransferBalance>>> asking =
                from == AccountType::ai ? src.getAiBalances() : src.getFinanceBalances();
            const auto list = co_await asking;
            if (list)
                for (const TransferBalance& b : *list)
                    if (b.currency.toUpper() == QLatin1String("USDT")) {
                        balance = b.available;
                        break;
                    }
        }
        logger.d(QString::fromUtf8("Visa currency list initialized - from: %1, to: %2, USDT balance: %3")
                     .arg(account_type::toString(from), account_type::toString(to), balance.toPlainString(true)));
        co_return QList<TransferCurrency>{TransferCurrency{*usdt, balance.toPlainString(true)}};
    } catch (const std::exception& e) {
        logger.w(QString::fromUtf8("Error initializing visa card asset list: ") + QString::fromUtf8(e.what()));
        co_return QList<TransferCurrency>();
    }
}

// Storing a list, even an empty one, marks the loading as done: showEmpty stays false until then.
// The one signal serves both rows and showEmpty.
void SelectTransferCurrencyController::setList(QList<TransferCurrency> list)
{
    _list = std::move(list);
    Q_EMIT rowsChanged();
}

QList<TransferCurrency> SelectTransferCurrencyController::shown() const
{
    QList<TransferCurrency> out;
    if (!_list)
        return out;
    // Without a search text only coins with a balance above zero are shown, in the order of the
    // token list.
    if (_search.trimmed().isEmpty()) {
        for (const TransferCurrency& c : *_list)
            if (amountOrZero(c.balance) > Decimal())
                out.append(c);
        return out;
    }
    // A search looks at the display name only and drops the balance condition: "bt" finds a coin
    // shown as BTC even at zero. A coin without a display name never matches.
    const QString q = _search.toUpper();
    for (const TransferCurrency& c : *_list)
        if (c.token.displayName && c.token.displayName->toUpper().contains(q))
            out.append(c);
    // The operands are swapped to put the largest balance first. The sort is stable, so equal
    // balances keep the token list's order: 0, 5, 0, 7 becomes 7, 5, 0, 0 with the two zeros in
    // their former order.
    std::stable_sort(out.begin(), out.end(),
                     [](const TransferCurrency& a, const TransferCurrency& b) { return amountOrZero(b.balance) < amountOrZero(a.balance); });
    return out;
}

QVariantList SelectTransferCurrencyController::rows() const
{
    QVariantList rows;
    CurrencyService* currency = Get::tryFind<CurrencyService>();
    for (const TransferCurrency& c : shown()) {
        const int p = c.token.maxPrecision ? int(*c.token.maxPrecision) : 8;
        const QString code = lower(c.token.currency);
        // Remains empty without a currency service, so the view gets no "≈" either. An empty
        // balance is converted as "0".
        QString fiat;
        if (currency)
            fiat = QString::fromUtf8("≈")
                   + CurrencyService::getFiatAmount(c.balance.isEmpty() ? QString::fromUtf8("0") : c.balance, code,
                                                    currency->currentFiatCurrency(), currency->convertMap(), true);
        // The keys are the names the view reads. A coin counts as suspended unless its transfer
        // flag is exactly 1, so an absent flag suspends it too.
        rows.append(QVariantMap{{QString::fromUtf8("id"), QVariant::fromValue(c.token.id.value_or(0))},
                                {QString::fromUtf8("name"), c.token.displayName.value_or(QString())},
                                {QString::fromUtf8("fullName"), c.token.fullName.value_or(QString())},
                                {QString::fromUtf8("logo"), c.token.logo.value_or(QString())},
                                {QString::fromUtf8("suspended"), c.token.transferEnabled.value_or(0) != 1},
                                {QString::fromUtf8("balance"), StringDecimalExtension::formatDownOrZeroStr(c.balance, p)},
                                {QString::fromUtf8("fiat"), fiat},
                                {QString::fromUtf8("usdt"), code == QLatin1String("usdt")}});
    }
    return rows;
}

void SelectTransferCurrencyController::setInputText(const QString& text)
{
    // The input text changes at once while the rows follow later. When nothing changed, the delay
    // is not started again.
    if (!updateProperty(this, _input, text, &SelectTransferCurrencyController::inputTextChanged))
        return;
    const std::shared_ptr<bool> alive = _alive;
    // The text is captured by value, so the search uses what was typed when the delay began.
    // Typing "b" and then "bt" within 500 ms searches once, for "bt".
    TagDebouncer::instance().debounce(_debounceTag, searchDebounceMs, [this, alive, text] {
        if (*alive)
            setSearchText(text);
    });
}

void SelectTransferCurrencyController::setSearchText(const QString& text)
{
    _search = text;
    Q_EMIT rowsChanged();
}

void SelectTransferCurrencyController::pick(qint64 id)
{
    if (!_list)
        return;
    // Looks through the whole list, not the shown rows, so a tap still finds its coin if the
    // filter has changed since. A coin without an id, whose row carries 0, is never the match.
    for (const TransferCurrency& c : *_list) {
        if (c.token.id != id)
            continue;
        // The refusal returns without going back, so the picker stays open for another choice.
        if (_to == AccountType::future && lower(c.token.currency) != QLatin1String("usdt")) {
            CommonSnackBar::showWarn(LtRuntime::textByKey(QString::fromUtf8("transfer_future_account_only_support_usdt_tip")));
            return;
        }
        Router::instance().back(c.token.toJson().toVariantMap());
        return;
    }
}
