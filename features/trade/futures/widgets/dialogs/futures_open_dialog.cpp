#include "features/trade/futures/widgets/dialogs/futures_open_dialog.h"

#include "common/base/error_zone.h"
#include "common/service/user_service.h"
#include "common/widgets/common_snack_bar.h"
#include "common/widgets/tag_debouncer.h"
#include "common/widgets/visibility_detector.h"
#include "common/widgets/alert.h"
#include "features/trade/futures/apis/futures_repository.h"
#include "features/trade/futures/notifier/open_future_notifier.h"
#include "features/user_guide/user_intro.h"
#include "l10n/lt_text.h"
#include "platform/core/app_lifecycle.h"
#include "platform/get/get.h"

#include <QQuickItem>
#include <memory>
#include <vector>

namespace {

KlineMarketType requestKind(KlineMarketType kind)
{
    return kind == KlineMarketType::simUType || kind == KlineMarketType::simCType ? KlineMarketType::simUType
                                                                                   : KlineMarketType::uType;
}

// One gate dialog at a time: a second run while it is up (a later burst) does not stack another.
bool g_gateDialogUp = false;

QQuickItem* itemOf(QObject* context)
{
    for (QObject* o = context; o; o = o->parent()) {
        if (auto* item = qobject_cast<QQuickItem*>(o))
            return item;
    }
    return nullptr;
}

QCoro::Task<> gateDialog(KlineMarketType kind)
{
    if (g_gateDialogUp)
        co_return;
    g_gateDialogUp = true;
    co_await showOpenFuturesAlert(kind);
    g_gateDialogUp = false;
}

QCoro::Task<> showTour(QPointer<QQuickItem> page)
{
    // Shows itself once per user; whether it did matters to nobody here.
    (void)co_await UserIntro(IntroStepType::future).show(page);
}

void startTour(QPointer<LifecycleWrapper> owner)
{
    if (!owner)
        return;
    whenFuturesOwnerShown(owner, [owner] {
        if (owner)
            AppErrorZone::run(showTour(QPointer<QQuickItem>(owner.data())));
    });
}

QCoro::Task<> dialogThenTour(KlineMarketType kind, bool ask, QPointer<LifecycleWrapper> owner)
{
    if (ask)
        co_await gateDialog(kind);
    startTour(owner);
}

QCoro::Task<> runGate(KlineMarketType kind, QPointer<QObject> context, bool withContext)
{
    const auto* user = Get::tryFind<UserService>();
    if (!user || !user->isLogin())
        co_return;
    QPointer<LifecycleWrapper> owner = futuresVisibilityOwner(context);
    std::optional<bool> open;
    try {
        open = co_await FuturesRepository(requestKind(kind)).isOpenFutures();
    } catch (const std::exception&) {
        co_return;
    }
    KlineMarketTypeOpenFuture::setIsOpenFuture(kind, open);
    const bool ask = open == false;
    if (!owner) {
        // A page that went while the answer was on its way gets no dialog.
        if (ask && (!withContext || context))
            co_await gateDialog(kind);
        co_return;
    }
    whenFuturesOwnerShown(owner, [kind, ask, owner] { AppErrorZone::run(dialogThenTour(kind, ask, owner)); });
}
} // namespace

LifecycleWrapper* futuresVisibilityOwner(QObject* context)
{
    // A page either sits inside its watcher or keeps it as a child of its own root item.
    for (QQuickItem* i = itemOf(context); i; i = i->parentItem()) {
        if (auto* w = qobject_cast<LifecycleWrapper*>(i))
            return w;
        for (QQuickItem* child : i->childItems()) {
            if (auto* w = qobject_cast<LifecycleWrapper*>(child))
                return w;
        }
    }
    return nullptr;
}

bool futuresOwnerShown(const LifecycleWrapper* owner)
{
    return owner && AppLifecycle::instance().state() == AppLifecycle::State::resumed &&
           VisibilityDetector::fractionOnScreen(owner) >= 1;
}

void whenFuturesOwnerShown(LifecycleWrapper* owner, std::function<void()> fn)
{
    if (!owner)
        return;
    if (futuresOwnerShown(owner)) {
        fn();
        return;
    }
    // Every connection has the owner as context: when the page goes, they go, and fn with them.
    struct Wait
    {
        std::function<void()> fn;
        std::vector<QMetaObject::Connection> links;
    };
    auto wait = std::make_shared<Wait>(Wait{std::move(fn), {}});
    QPointer<LifecycleWrapper> guard(owner);
    auto check = [wait, guard] {
        if (!guard || !wait->fn || !futuresOwnerShown(guard))
            return;
        auto run = std::exchange(wait->fn, {});
        for (const auto& c : std::exchange(wait->links, {}))
            QObject::disconnect(c);
        run();
    };
    wait->links.push_back(QObject::connect(owner, &VisibilityDetector::visibleFractionChanged, owner, check));
    wait->links.push_back(QObject::connect(owner, &LifecycleWrapper::stateChanged, owner, check));
    wait->links.push_back(QObject::connect(&AppLifecycle::instance(), &AppLifecycle::stateChanged, owner, check));
}

void validIsOpenFutures(KlineMarketType marketType)
{
    TagDebouncer::instance().debounce(kFuturesValidIsOpenTag, 1000,
                                      [marketType] { AppErrorZone::run(runGate(marketType, nullptr, false)); });
}

void validIsOpenFutures(KlineMarketType marketType, QObject* context)
{
    QPointer<QObject> ctx(context);
    TagDebouncer::instance().debounce(kFuturesValidIsOpenTag, 1000, [marketType, ctx, with = context != nullptr] {
        AppErrorZone::run(runGate(marketType, ctx, with));
    });
}

QCoro::Task<> showOpenFuturesAlert(KlineMarketType kind)
{
    AlertOptions o;
    o.title = lt("future_open_title");
    o.content = lt("future_open_content");
    o.negativeText = lt("not_open_futures");
    o.negativeOnPressed = [] { closeAlert(QStringLiteral("refuse")); };
    o.positiveOnPressed = [] { closeAlert(QStringLiteral("open")); };
    // A tap outside closes it with neither answer, so no flag changes.
    o.dismissible = true;
    const std::optional<QString> r = co_await showBasicDialog(lt("future_open_confirm"), o);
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
        // Left unset: the failure toast below says it.
    }
    if (opened == true) {
        KlineMarketTypeOpenFuture::setIsOpenFuture(kind, true);
        CommonSnackBar::showSuccess(lt("open_futures_success"));
    } else {
        CommonSnackBar::showError(lt("open_futures_fail"));
    }
}
