#include "features/ai/repository/ai_pledge_status.h"

#include "features/ai/repository/ai_repository.h"
#include "features/home/controller/home_controller.h"

#include <QLoggingCategory>
#include <QPointer>

Q_LOGGING_CATEGORY(lcAiPledgeStatus, "ravu.ai.pledge.status")

namespace {
QCoro::Task<std::optional<bool>> quietly(QCoro::Task<std::optional<bool>> task, const char* what)
{
    try {
        co_return co_await std::move(task);
    } catch (const std::exception& e) {
        qCWarning(lcAiPledgeStatus) << what << "not read:" << e.what();
        co_return std::nullopt;
    }
}
} // namespace

QCoro::Task<AiPledgeStatus> ai_pledge_status::fetch()
{
    AiPledgeStatus out;
    // The home controller may go while the first answer is awaited: it is looked up again.
    if (HomeController* home = HomeController::find())
        out.hasBeenPledged = co_await quietly(home->fetchAiPledgeHasBeenPledgedStatus(), "pledged");
    else
        out.hasBeenPledged = co_await quietly(AiRepository::getAiPledgeHasBeenPledged(), "pledged");
    if (HomeController* home = HomeController::find())
        out.registered = co_await quietly(home->fetchAiPledgeRegistrationStatus(), "registration");
    else
        out.registered = co_await quietly(AiRepository::getAiPledgeRegistrationStatus(), "registration");
    co_return out;
}
