/*
 * Looks up the share name, hands the link to the share layer and waits, turning a thrown
 * std::exception into a log line and a snack bar.
 */
#include "features/message/utils/social_link_share.h"

#include "common/log/logger.h"
#include "common/widgets/common_snack_bar.h"
#include "l10n/lt_runtime.h"
#include "platform/vendors/share/social_share.h"

#include <exception>

namespace message_share {

// Parameters taken by value live in the coroutine's frame, so they outlast the caller's
// temporaries while the share is pending.
QCoro::Task<> toSocialApp(QString app, QString link, std::function<void()> notInstalled)
{
    const std::optional<SocialShare::App> which = SocialShare::appNamed(app);
    if (!which)
        co_return; // the dialogs offer only the apps the share layer knows
    try {
        QCoro::Task<> sharing = SocialShare::instance().share(*which, link, std::move(notInstalled));
        co_await sharing;
    } catch (const std::exception& e) {
        logger.d(QStringLiteral("share failed: ") + QString::fromUtf8(e.what()));
        CommonSnackBar::showError(LtRuntime::textByKey(QStringLiteral("share_failed")));
    }
}

} // namespace message_share
