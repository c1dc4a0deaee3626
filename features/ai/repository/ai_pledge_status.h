#pragma once
// Whether the signed-in user has an AI order pledged and has signed the pledge risk notice, for the
// screens outside the AI area that show pledge figures. The home page's cached answers serve while
// it runs (one request shared per account); without it the AI service is asked directly.
#include <QCoro/QCoroTask>
#include <optional>

struct AiPledgeStatus
{
    std::optional<bool> hasBeenPledged; ///< nothing when the answer failed
    std::optional<bool> registered;     ///< the risk notice signed; nothing when the answer failed
};

namespace ai_pledge_status {
/// Never throws: a failed answer is left unknown.
QCoro::Task<AiPledgeStatus> fetch();
} // namespace ai_pledge_status
