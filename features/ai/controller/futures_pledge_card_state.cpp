#include "features/ai/controller/futures_pledge_card_state.h"

#include "common/base/error_zone.h"
#include "common/service/user_session.h"
#include "features/ai/repository/ai_pledge_status.h"
#include "features/asset/repository/asset_repository.h"
#include "features/asset/utils/asset_texts.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcFuturesPledgeCard, "ravu.futures.body")

FuturesPledgeCardState::FuturesPledgeCardState(QObject* parent) : QObject(parent) {}

FuturesPledgeCardState::~FuturesPledgeCardState()
{
    *_alive = false;
}

void FuturesPledgeCardState::refresh()
{
    const quint64 generation = _answers.supersede();
    AppErrorZone::run([](FuturesPledgeCardState* self, std::shared_ptr<bool> alive, quint64 generation) -> QCoro::Task<> {
        const auto current = [&] { return *alive && self->_answers.isCurrent(generation); };
        std::optional<AiPledgeAccountOverviewModel> overview;
        try {
            overview = co_await AssetRepository::instance().getAiPledgeAccountOverview();
        } catch (const std::exception& e) {
            qCWarning(lcFuturesPledgeCard) << "pledge overview not loaded:" << e.what();
        }
        if (!current())
            co_return;
        const AiPledgeStatus status = co_await ai_pledge_status::fetch();
        if (!current())
            co_return;
        const std::optional<AiPledgeAccountOverviewData> data = overview ? overview->data : std::nullopt;
        const bool shown = UserSession::signedIn() && status.registered.value_or(false)
                           && status.hasBeenPledged.value_or(false) && data.has_value();
        self->publish(shown, shown ? asset_texts::pledgeCardTexts(*data) : PledgeCardTexts());
    }(this, _alive, generation));
}

void FuturesPledgeCardState::clear()
{
    _answers.dropAll(); // answers still on their way belong to what is cleared
    publish(false, {});
}

void FuturesPledgeCardState::publish(bool shown, PledgeCardTexts texts)
{
    // A refresh with the same figures leaves the card as it is.
    if (shown == _shown && texts == _texts)
        return;
    _shown = shown;
    _texts = std::move(texts);
    Q_EMIT changed();
}
