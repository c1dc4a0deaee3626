/*
 * Shows a tip in a confirm dialog opened through Navigation, and finishes when that await does.
 */
#include "features/trade/futures/pages/information/futures_info_reminder.h"

#include "common/utils/navigation.h"
#include "common/widgets/alert.h"
#include "l10n/lt_text.h"

namespace futures_infors {
namespace {
// Drops the dialog's own result and returns an empty QVariant, giving Navigation::await a QVariant
// task.
QCoro::Task<QVariant> shown(AlertOptions o)
{
    (void)co_await showBasicDialog(lt("confirm"), std::move(o));
    co_return QVariant();
}
} // namespace

QCoro::Task<> showReminder(QString text)
{
    AlertOptions o;
    o.title = lt("hint");
    o.content = std::move(text);
    (void)co_await Navigation::await(QStringLiteral("futures reminder"), shown(std::move(o)));
}
} // namespace futures_infors
