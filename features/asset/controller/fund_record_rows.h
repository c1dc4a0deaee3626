#pragma once
// What the record tabs share: the page merge, the row and filter maps, the choice and "other filters"
// sheets and the amount texts. Not exposed to QML.
#include "common/utils/date_util.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <QUrl>
#include <QVariantList>
#include <QVariantMap>
#include <optional>
#include <utility>

namespace fund_record_rows {

inline constexpr int kPageSize = 20;

/// A first page replaces the list; a next page brings its paging state and appends its records.
template <class List>
void mergePage(std::optional<List>& list, List page, bool first)
{
    if (first || !list) {
        list = std::move(page);
        return;
    }
    if constexpr (requires { page.totalCount; }) {
        list->totalCount = page.totalCount;
        list->pageCount = page.pageCount;
    } else {
        list->hasNext = page.hasNext;
    }
    if (!list->items)
        list->items = std::move(page.items);
    else if (page.items)
        list->items->append(*page.items);
}

/// An amount with grouping and every decimal it carries ("0" when unreadable).
QString grouped(const std::optional<QString>& amount);
QString upper(const std::optional<QString>& s);
QVariantMap filter(const QString& key, const QString& label);
QVariantMap choice(const QString& key, const QString& name, bool selected);
/// One row of a plain record tab (title, time, amount, status and their colour roles).
QVariantMap row(const QString& title, const QString& time, const QString& amount, const QString& amountRole,
                const QString& status, const QString& statusRole);
/// One row of a bill tab (title, time, amount; no status), the amount coloured by the bill's side.
/// A bill row; its amount in the credit role for "ADD", else the debit role.
QVariantMap billRow(const QString& title, const QString& time, const QString& amount, const std::optional<QString>& side,
                    const QString& creditRole = QStringLiteral("cyan3"), const QString& debitRole = QStringLiteral("red3"));

/// The choice sheet: the chosen key, or nothing when dismissed.
QCoro::Task<std::optional<QString>> pickChoice(QVariantList choices, QString title, bool scrollControlled = false);

struct OtherFilterResult
{
    QString key;
    DateRange range;
};

/// An options-and-date sheet ("Other Filters", each record tab its own: `sheet`): the option and range
/// confirmed, or nothing.
QCoro::Task<std::optional<OtherFilterResult>> pickOtherFilter(QUrl sheet, QString heading, QVariantList options,
                                                               QString selected, DateRange range);

std::optional<QString> orNone(const QString& s);
QString currencyLabel(const QString& currency);

} // namespace fund_record_rows
