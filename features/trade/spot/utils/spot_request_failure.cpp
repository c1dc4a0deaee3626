#include "features/trade/spot/utils/spot_request_failure.h"

#include "common/widgets/common_snack_bar.h"
#include "l10n/lt.h"

namespace spot_failure {

std::optional<QString> serverText(const std::exception_ptr& error)
{
    if (!error)
        return std::nullopt;
    // The client's own failures arrive as they were raised (an engine failure too); read as its exception.
    const ApiException e = ApiException::from(error);
    // Transport failures carry negative codes (a 5xx is one of them); the rest are the server's answer.
    const QString text = e.displayText();
    if (!(e.code && *e.code < 0) && !text.isEmpty() && !CommonSnackBar::isSuppressedError(text))
        return text;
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
