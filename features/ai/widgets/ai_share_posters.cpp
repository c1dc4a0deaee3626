#include "features/ai/widgets/ai_share_posters.h"

#include "platform/router/router.h"

QCoro::Task<> AiOrderShareInviteInComeBottomDialog::show(QString headline)
{
    Router& router = Router::instance();
    if (router.isBottomSheetOpen())
        router.closeBottomSheet();
    const RoutePage page{QUrl(url), {{"headline", headline}}};
    co_await router.bottomSheet(page);
}
