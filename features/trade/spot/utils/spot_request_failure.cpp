#include "features/trade/spot/utils/spot_request_failure.h"

#include "common/widgets/common_snack_bar.h"
#include "l10n/lt.h"

namespace spot_failure {

std::optional<QString> serverText(const std::exception_ptr& error)
{
    if (!error)
        return std::nullopt;
    try {
        std::rethrow_exception(error);
    } catch (const ApiException& e) {
        if (e.msg && !e.msg->isEmpty() && !CommonSnackBar::isSuppressedError(*e.msg))
            return *e.msg;
    } catch (...) {
    }
    return std::nullopt;
}

QString text(const std::exception_ptr& error)
{
    return serverText(error).value_or(Lt::of().network_exception_tip());
}

void show(const QString& text)
{
    CommonSnackBar::showTopSnackBar(text, CommonSnackBar::errorIcon);
}

} // namespace spot_failure
