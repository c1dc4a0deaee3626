#include "features/message/utils/social_link_share.h"

#include "common/log/logger.h"
#include "common/widgets/common_snack_bar.h"
#include "l10n/lt_runtime.h"
#include "platform/vendors/share/social_share.h"

#include <exception>

namespace message_share {

QCoro::Task<> toSocialApp(QString app, QString link, std::function<void()> notInstalled)
{
    const SocialShare::App which = app == QLatin1String("x") ? SocialShare::App::x : SocialShare::App::telegram;
    try {
        QCoro::Task<> sharing = SocialShare::instance().share(which, link, std::move(notInstalled));
        co_await sharing;
    } catch (const std::exception& e) {
        logger.d(QStringLiteral("share failed: ") + QString::fromUtf8(e.what()));
        CommonSnackBar::showError(LtRuntime::textByKey(QStringLiteral("share_failed")));
    }
}

} // namespace message_share
