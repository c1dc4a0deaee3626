#include "features/ai/widgets/ai_dialogs.h"

#include "common/base/error_zone.h"
#include "common/widgets/alert.h"
#include "l10n/lt_runtime.h"

void AiDialogs::explain(const QString& title, const QString& content)
{
    AlertOptions o;
    o.title = title;
    o.content = content;
    AppErrorZone::run([](AlertOptions o) -> QCoro::Task<> {
        (void)co_await showBasicDialog(LtRuntime::textByKey(QStringLiteral("i_know")), o);
    }(o));
}
