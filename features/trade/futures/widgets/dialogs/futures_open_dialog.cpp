#include "features/trade/futures/widgets/dialogs/futures_open_dialog.h"

#include "common/service/user_service.h"
#include "common/widgets/common_snack_bar.h"
#include "common/widgets/tag_debouncer.h"
#include "features/trade/common/widgets/alert.h"
#include "features/trade/futures/apis/futures_repository.h"
#include "features/trade/futures/notifier/open_future_notifier.h"
#include "l10n/lt_runtime.h"
#include "platform/get/get.h"

namespace {
QString lt(const char* key)
{
    return LtRuntime::textByKey(QString::fromLatin1(key));
}

KlineMarketType requestKind(KlineMarketType kind)
{
    return kind == KlineMarketType::simUType || kind == KlineMarketType::simCType ? KlineMarketType::simUType
                                                                                   : KlineMarketType::uType;
}

QCoro::Task<> runGate(KlineMarketType kind)
{
    const auto* user = Get::tryFind<UserService>();
    if (!user || !user->isLogin())
        co_return;
    std::optional<bool> open;
    try {
        open = co_await FuturesRepository(requestKind(kind)).isOpenFutures();
    } catch (const std::exception&) {
        co_return;
    }
    KlineMarketTypeOpenFuture::setIsOpenFuture(kind, open);
    if (open == false)
        co_await showOpenFuturesAlert(kind);
}
} // namespace

void validIsOpenFutures(KlineMarketType marketType)
{
    TagDebouncer::instance().debounce(kFuturesValidIsOpenTag, 1000, [marketType] { runGate(marketType); });
}

QCoro::Task<> showOpenFuturesAlert(KlineMarketType kind)
{
    AlertOptions o;
    o.title = lt("future_open_title");
    o.content = lt("future_open_content");
    o.negativeText = lt("not_open_futures");
    o.negativeOnPressed = [] { closeAlert(QStringLiteral("refuse")); };
    o.positiveOnPressed = [] { closeAlert(QStringLiteral("open")); };
    std::optional<QString> r;
    try {
        r = co_await showBasicDialog(lt("future_open_confirm"), o);
    } catch (const std::exception&) {
        co_return;
    }
    if (r == QStringLiteral("refuse")) {
        KlineMarketTypeOpenFuture::setIsRefuseOpenFuture(kind, true);
        co_return;
    }
    if (r != QStringLiteral("open"))
        co_return;
    std::optional<bool> opened;
    try {
        opened = co_await FuturesRepository(requestKind(kind)).openFutures();
    } catch (const std::exception&) {
    }
    if (opened == true) {
        KlineMarketTypeOpenFuture::setIsOpenFuture(kind, true);
        CommonSnackBar::showSuccess(lt("open_futures_success"));
    } else {
        CommonSnackBar::showError(lt("open_futures_fail"));
    }
}
