#include "features/trade/futures/pages/information/futures_info_reminder.h"

#include "common/widgets/alert.h"
#include "l10n/lt_text.h"

namespace futures_infors {
QCoro::Task<> showReminder(QString text)
{
    AlertOptions o;
    o.title = lt("hint");
    o.content = std::move(text);
    try {
        co_await showBasicDialog(lt("confirm"), o);
    } catch (const std::exception&) {
    }
}
} // namespace futures_infors
