#pragma once
// Bringing funds in and moving them: the coins' deposit networks (usable and closed ones, memo
// networks, contracts, confirmations, minimums), a stable deposit address per user and network
// (none for LTC and a memo network without its memo, for the not-available path), the deposit
// configuration, the provider purchase (coins, fiat, switchable buy and identity flags, the
// provider page and its orders) and the transfer between a user's own accounts.
//
// Test hooks: SandboxDeposit::of(server).credit(...) and POST "/sandbox/deposit/credit"
// {"currency", "amount", "userId"?} (the request's session, else the demo account) credit a deposit
// to spot with its record; POST "/sandbox/otc/status" {"buyStatus", "kycStatus"} switches the
// purchase flags.
#include "platform/decimal/decimal.h"
#include "sandbox/src/sandbox_part.h"

#include <QHash>
#include <QObject>
#include <QString>

class SandboxServer;
struct SandboxRequest;

class SandboxDeposit : public QObject
{
    Q_OBJECT

public:
    explicit SandboxDeposit(SandboxServer& server);
    static inline const QString kPartName = QStringLiteral("sandboxDeposit");
    static SandboxDeposit& of(SandboxServer& server) { return sandboxPartOf<SandboxDeposit>(server); }

    int buyStatus = 1;
    int kycStatus = 0;
    QString depositAccount = QStringLiteral("SPOT");
    /// Physical card balance and the frozen parts of both cards, per user id.
    struct Cards
    {
        Decimal physical = Decimal::fromString("80"), virtualFrozen = Decimal::fromString("12.5"),
                physicalFrozen = Decimal::fromString("3");
    };
    Cards& cards(qint64 userId);
    static inline const QString feeRate = QStringLiteral("0.01");

    /// Credits amount of coin to every spot session of the user and records the deposit.
    void credit(qint64 userId, const QString& coin, const Decimal& amount);
    void reset();
    void installRoutes();

private:
    SandboxServer& _server;
    QHash<qint64, Cards> _cards;
};

void registerSandboxDeposit(SandboxServer& server);
