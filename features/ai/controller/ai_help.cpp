/*
 * Two fire-and-forget helpers: each starts a coroutine through AppErrorZone::run and returns at
 * once, without waiting for the page or dialog.
 */
#include "features/ai/controller/ai_help.h"

#include "common/base/error_zone.h"
#include "common/utils/navigation.h"
#include "common/widgets/alert.h"
#include "l10n/lt_text.h"

#include <QVariantMap>

namespace ai_help {

void openArticle(QCoro::Task<QString> (*address)(), const QString& title)
{
    // The lambda captures nothing: its parameters are copied into the coroutine frame, so title
    // outlives the caller's reference while address() is awaited.
    AppErrorZone::run([](QCoro::Task<QString> (*address)(), QString title) -> QCoro::Task<> {
        const QString url = co_await address();
        const QVariantMap args{{QStringLiteral("url"), url}, {QStringLiteral("title"), title}};
        (void)co_await Navigation::to(QStringLiteral("/webView"), args);
    }(address, title));
}

void explain(const QString& title, const QString& content, const QString& button)
{
    AlertOptions o;
    o.title = title;
    o.content = content;
    AppErrorZone::run([](QString button, AlertOptions o) -> QCoro::Task<> {
        (void)co_await showBasicDialog(std::move(button), std::move(o));
    }(button.isEmpty() ? lt("i_know") : button, o));
}

} // namespace ai_help
