#pragma once

#include "common/widgets/common_snack_bar.h"
#include "l10n/lt_runtime.h"

#include <QString>

namespace activity_notice {

// The navigator's plain snack bar: the "reminder" title over the message, no icon, for 3 s.
inline void showTitled(const QString& messageKey)
{
    SnackBarMessage m{SnackBarKind::info, LtRuntime::textByKey(messageKey), QString()};
    m.title = LtRuntime::textByKey(QStringLiteral("activity_notice_title"));
    m.shownMs = 3000;
    SnackBarState::instance().recordCall(m);
    SnackBarState::instance().post(m);
}

} // namespace activity_notice
