/*
 * Builds the maps, labels and sheet results that the record lists share. The small helpers turn
 * optional texts and keys into display values or QVariantMap rows and keep no state. The two
 * coroutines fill a page's properties, open it as a bottom sheet and suspend until it closes, then
 * turn its loosely typed result into an optional where nullopt means that nothing was chosen.
 */
#include "features/asset/controller/fund_record_rows.h"

#include "common/extensions/number_format_extension.h"
#include "common/widgets/date_filter_widget.h"
#include "common/widgets/dialog/bottom_sheets.h"
#include "l10n/lt_text.h"
#include "platform/decimal/decimal.h"
#include "features/asset/utils/amount_value.h"

namespace fund_record_rows {

namespace {
const QUrl kChoiceSheet{QStringLiteral("qrc:/App/features/asset/widgets/SpotBillTypeSheet.qml")};

} // namespace

QString grouped(const std::optional<QString>& amount)
{
    // Handled as Decimal rather than double, so long fractions keep their digits; a missing amount
    // becomes zero.
    const Decimal v = amountOrZero(amount);
    return DecimalNumberFormatExtension::format(v, 18, 0, true);
}

QString upper(const std::optional<QString>& s)
{
    return s.value_or(QString()).toUpper();
}

QVariantMap filter(const QString& key, const QString& label)
{
    return {{QStringLiteral("key"), key}, {QStringLiteral("label"), label}};
}

QVariantMap choice(const QString& key, const QString& name, bool selected)
{
    return {{QStringLiteral("key"), key}, {QStringLiteral("name"), name}, {QStringLiteral("selected"), selected}};
}

/// The choice sheet: the chosen key, or nothing when dismissed.
QCoro::Task<std::optional<QString>> pickChoice(QVariantList choices, QString title, bool scrollControlled)
{
    RoutePage page;
    page.component = kChoiceSheet;
    page.properties.insert(QStringLiteral("choices"), choices);
    page.properties.insert(QStringLiteral("checkSource"), QStringLiteral("assets/image/svg/icon_sheet_select.svg"));
    page.properties.insert(QStringLiteral("checkTintRole"), QStringLiteral("white78"));
    page.properties.insert(QStringLiteral("rowHeight"), 56);
    BottomDialogOptions o;
    o.isScrollControlled = scrollControlled;
    const QVariant r = co_await showBottomDialog(page, title, o);
    // The test is on the type, not the content: an empty string is still a chosen key and must not
    // pass for a dismissal.
    if (r.typeId() != QMetaType::QString)
        co_return std::nullopt;
    co_return r.toString();
}

/// The options-and-date sheet ("Other Filters"): the option and range confirmed, or nothing.
QCoro::Task<std::optional<OtherFilterResult>> pickOtherFilter(QUrl sheet, QString heading, QVariantList options,
                                                               QString selected, DateRange range)
{
    RoutePage page;
    page.component = std::move(sheet);
    page.properties.insert(QStringLiteral("heading"), heading);
    page.properties.insert(QStringLiteral("options"), options);
    page.properties.insert(QStringLiteral("selectedKey"), selected);
    // The range goes into the sheet as a map and comes back the same way, read by
    // DateFilterBarState::fromMap() below.
    page.properties.insert(QStringLiteral("selectedRange"), DateFilterBarState::toMap(range));
    BottomDialogOptions o;
    o.enableDrag = false;
    const QVariant r = co_await showBottomDialog(page, lt("select_other"), o);
    const QVariantMap m = r.toMap();
    // A confirmed result holds the key and the range in one map. Dismissal leaves no key, and a
    // range that cannot be read also counts as nothing chosen, so no half-filled filter reaches
    // the caller.
    if (!m.contains(QStringLiteral("key")))
        co_return std::nullopt;
    const auto picked = DateFilterBarState::fromMap(m);
    if (!picked)
        co_return std::nullopt;
    OtherFilterResult out;
    out.key = m.value(QStringLiteral("key")).toString();
    out.range = *picked;
    co_return out;
}

std::optional<QString> orNone(const QString& s)
{
    // An empty string becomes an absent value, while "BTC" stays "BTC".
    return s.isEmpty() ? std::nullopt : std::optional<QString>(s);
}

QVariantMap row(const QString& title, const QString& time, const QString& amount, const QString& amountRole,
                const QString& status, const QString& statusRole)
{
    return {{QStringLiteral("title"), title},   {QStringLiteral("time"), time},
            {QStringLiteral("amount"), amount}, {QStringLiteral("amountRole"), amountRole},
            {QStringLiteral("status"), status}, {QStringLiteral("statusRole"), statusRole}};
}

QVariantMap billRow(const QString& title, const QString& time, const QString& amount, const std::optional<QString>& side,
                    const QString& creditRole, const QString& debitRole)
{
    // The side is compared exactly, so a missing side, "add" in lower case or any other text takes
    // the debit role.
    return {{QStringLiteral("title"), title},
            {QStringLiteral("time"), time},
            {QStringLiteral("amount"), amount},
            {QStringLiteral("amountRole"), side == QStringLiteral("ADD") ? creditRole : debitRole}};
}

QString currencyLabel(const QString& currency)
{
    // Agrees with the currency sheet, where "" stands for all coins; "btc" becomes "BTC".
    return currency.isEmpty() ? lt("all_coin") : currency.toUpper();
}

} // namespace fund_record_rows
