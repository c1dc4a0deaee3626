#pragma once
// The sandbox's earn team. The demo account leads a team of 27 direct, 12 indirect and 5 other
// members with levels, avatars, staking figures and 48 staking orders in every status over two
// months; any other account has an empty team. Every answer is about the caller's own team: a uid
// outside it is refused with 93101. Remarks are kept per caller and member and replace the
// member's nickname in later answers.
#include "sandbox/src/sandbox_part.h"

#include <QHash>
#include <QObject>

class SandboxServer;

class SandboxFinanceTeam : public QObject
{
    Q_OBJECT

public:
    static constexpr int kNotInTeam = 93101;
    static constexpr int kRemarkTooLong = 93102;

    explicit SandboxFinanceTeam(SandboxServer& server);
    static inline const QString kPartName = QStringLiteral("sandboxFinanceTeam");
    static SandboxFinanceTeam& of(SandboxServer& server) { return sandboxPartOf<SandboxFinanceTeam>(server); }
    void installRoutes();
    /// The remark the caller gave the member, empty when none.
    QString remark(qint64 callerId, qint64 memberUid) const { return _remarks.value(callerId).value(memberUid); }

private:
    SandboxServer& _server;
    QHash<qint64, QHash<qint64, QString>> _remarks;
};

void registerSandboxFinanceTeam(SandboxServer& server);
