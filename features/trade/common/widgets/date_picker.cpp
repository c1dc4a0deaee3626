/*
 * Shows the date wheel sheet and passes a confirmed choice to a callback. The entry point fills in
 * absent options and starts a coroutine through AppErrorZone, so it returns before a date is
 * chosen.
 */
#include "features/trade/common/widgets/date_picker.h"

#include "app/error_zone.h"
#include "platform/core/clock.h"
#include "platform/router/router.h"

#include <QVariantMap>

namespace {

const QUrl kPickerUrl(QStringLiteral("qrc:/App/features/trade/common/widgets/DatePickerForDate.qml"));

// Callback and properties are taken by value, since the coroutine goes on after its caller has
// returned.
QCoro::Task<> run(DatePickerConfirm onConfirm, QVariantMap properties)
{
    QCoro::Task<QVariant> shown = Router::instance().bottomSheet(RoutePage{kPickerUrl, properties});
    const QVariant result = co_await shown;
    const QVariantMap picked = result.toMap();
    // A sheet closed without a result gives an empty map, so the missing date key marks a cancel.
    // An empty std::function is caught here too, as calling it would throw.
    if (!picked.contains(QStringLiteral("date")) || !onConfirm)
        co_return; // cancelled or dismissed
    QList<int> indexes;
    for (const QVariant& v : picked.value(QStringLiteral("indexes")).toList())
        indexes.append(v.toInt());
    onConfirm(picked.value(QStringLiteral("date")).toDateTime(), indexes);
}

} // namespace

void showDatePickerForDate(DatePickerConfirm onConfirm, DatePickerForDateOptions options)
{
    const QVariantMap properties{
        {QStringLiteral("initialDateTime"), options.initialDateTime.value_or(Clock::instance().now().toLocalTime())},
        {QStringLiteral("minDateTime"), options.minDateTime.value_or(QDateTime(QDate(1900, 1, 1), QTime(0, 0)))},
        {QStringLiteral("maxDateTime"), options.maxDateTime.value_or(QDateTime(QDate(2100, 1, 1), QTime(0, 0)))},
    };
    AppErrorZone::run(run(std::move(onConfirm), properties));
}
