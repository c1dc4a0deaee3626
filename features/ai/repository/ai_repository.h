#pragma once
// Requests of the AI product client used outside its screens.
#include <QCoro/QCoroTask>
#include <QString>
#include <optional>

class AiRepository
{
public:
    static inline const QString inviteFatherPath = QStringLiteral("/v1/invite/public/invite/direct/father_v2");

    /// The inviter's code of the signed-in user ("" when none); nothing when the request failed.
    static QCoro::Task<std::optional<QString>> getUserInviteFather();
};
