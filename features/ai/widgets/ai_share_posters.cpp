#include "features/ai/widgets/ai_share_posters.h"

#include "l10n/lt_runtime.h"
#include "platform/router/router.h"

QCoro::Task<> AiOrderShareInviteInComeBottomDialog::show(QString headline)
{
    Router& router = Router::instance();
    if (router.isBottomSheetOpen())
        router.closeBottomSheet();
    const RoutePage page{QUrl(url), {{"headline", headline}}};
    co_await router.bottomSheet(page);
}

QCoro::Task<> AiShareInviteBottomDialog::show()
{
    co_await AiOrderShareInviteInComeBottomDialog::show(LtRuntime::textByKey(QStringLiteral("ai_text_share")));
}

QCoro::Task<> AiOrderShareInviteBottomDialog::show(QString orderId)
{
    Q_UNUSED(orderId)
    co_await AiOrderShareInviteInComeBottomDialog::show(LtRuntime::textByKey(QStringLiteral("ai_text_share")));
}
