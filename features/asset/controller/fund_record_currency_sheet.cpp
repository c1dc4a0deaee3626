/*
 * Backs a bottom sheet where the user picks one coin or all of them. The static show() opens the
 * sheet and waits; the controller builds its rows from the currency service's token list, the
 * current choice and the search text, and pick() closes the sheet with a map that show() turns
 * back into a currency code. An empty code means all coins throughout, so a dismissed sheet is
 * told apart by a missing map key. A change of list, choice or search is announced through the one
 * signal rowsChanged.
 */
#include "features/asset/controller/fund_record_currency_sheet.h"

#include "common/extensions/date_time_ext.h"
#include "common/extensions/number_format_extension.h"
#include "common/service/currency_service.h"
#include "common/network/smart_domain/speed_test_domain_manager.h"
#include "common/service/url_router_service.h"
#include "common/base/error_zone.h"
#include "common/utils/navigation.h"
#include "l10n/lt_text.h"
#include "platform/core/clock.h"
#include "common/widgets/date_filter_widget.h"
#include "common/widgets/dialog/bottom_sheets.h"
#include "common/widgets/show_ok_dialog.h"
#include "common/widgets/common_snack_bar.h"
#include "common/widgets/tag_debouncer.h"
#include "l10n/lt.h"
#include "platform/vendors/clipboard/clipboard.h"
#include "features/asset/fund_records/event_contract_bill_title.h"
#include "features/asset/models/transfer/account_type.h"
#include "features/asset/repository/asset_repository.h"
#include "features/common/pages/select_date_sheets.h"
#include "features/common/pages/select_symbol_bottom_dialog.h"
#include "l10n/lt_runtime.h"
#include "platform/get/get.h"
#include "features/asset/apis/withdraw_repository.h"
#include "platform/router/router.h"

#include "features/asset/controller/fund_record_rows.h"

#include <QJsonObject>

using namespace fund_record_rows;

// ---- the currency sheet ----------------------------------------------------------------------

SelectCurrencyController::SelectCurrencyController(QObject* parent) : QObject(parent)
{
    // show() does not wait for the refresh it starts, so the sheet can open on an empty list; this
    // connection brings the coins in once they arrive.
    if (auto* currencies = Get::tryFind<CurrencyService>())
        connect(currencies, &CurrencyService::tokenListChanged, this, &SelectCurrencyController::rowsChanged);
}

void SelectCurrencyController::setCurrency(const QString& c)
{
    _currency = c;
    Q_EMIT rowsChanged();
}

void SelectCurrencyController::setSearchText(const QString& text)
{
    const QString tag = QString::fromLatin1(searchDebounceTag);
    // For "bt " the rows follow "bt" at once, and "bt " with its space is applied after the pause
    // unless another change comes first.
    applySearch(text.trimmed());
    // Nothing left to set later (the clear button's own change among them): no pending search either.
    if (text == _search) {
        TagDebouncer::instance().cancel(tag);
        return;
    }
    // The debouncer is shared and can outlive this object, so the callback holds a weak pointer
    // and does nothing once _alive has gone with the controller.
    std::weak_ptr<bool> alive = _alive;
    TagDebouncer::instance().debounce(tag, searchDebounceMs, [this, alive, text] {
        if (!alive.expired())
            applySearch(text);
    });
}

void SelectCurrencyController::clearSearch()
{
    TagDebouncer::instance().cancel(QString::fromLatin1(searchDebounceTag));
    applySearch(QString());
}

void SelectCurrencyController::applySearch(const QString& text)
{
    if (_search == text)
        return;
    _search = text;
    Q_EMIT rowsChanged();
}

QVariantList SelectCurrencyController::rows() const
{
    QVariantList rows;
    auto* currencies = Get::tryFind<CurrencyService>();
    if (!currencies)
        return rows;
    for (const TokenModel& t : currencies->tokenList()) {
        const QString name = t.displayName.value_or(QString());
        // Matches anywhere in the display name, ignoring case: "tc" finds "BTC".
        if (!_search.isEmpty() && !name.toUpper().contains(_search.toUpper()))
            continue;
        const QString c = t.currency.value_or(QString());
        rows << QVariantMap{{QStringLiteral("currency"), c}, {QStringLiteral("name"), name},
                            {QStringLiteral("selected"), !c.isEmpty() && c == _currency}};
    }
    // The all-coins row appears only in an unfiltered, non-empty list, so neither a search nor an
    // unloaded list shows it alone.
    if (!rows.isEmpty() && _search.isEmpty())
        rows.prepend(QVariantMap{{QStringLiteral("currency"), QString()}, {QStringLiteral("name"), lt("asset_all_currency")},
                                 {QStringLiteral("selected"), _currency.isEmpty()}});
    return rows;
}

void SelectCurrencyController::pick(const QString& currency)
{
    Router::instance().closeBottomSheet(QVariantMap{{QStringLiteral("currency"), currency}});
}

// Takes the code by value because the coroutine is suspended while the sheet is open and a
// reference could outlive its string.
QCoro::Task<std::optional<QString>> SelectCurrencyController::show(QString currency)
{
    if (auto* currencies = Get::tryFind<CurrencyService>(); currencies && currencies->tokenList().isEmpty())
        currencies->refreshTokenList();
    RoutePage page;
    page.component = url;
    page.properties.insert(QStringLiteral("currency"), currency);
    BottomDialogOptions o;
    o.fixedHeightFraction = 0.85;
    o.enableDrag = false;
    o.isScrollControlled = true;
    const QVariant r = co_await showBottomDialog(page, QString(), o);
    const QVariantMap m = r.toMap();
    // pick() puts the key in even for "", so only its absence means that no choice was made.
    if (!m.contains(QStringLiteral("currency")))
        co_return std::nullopt;
    co_return m.value(QStringLiteral("currency")).toString();
}
