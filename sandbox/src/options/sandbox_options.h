#pragma once
// Binary options for signed-in users: the periods (GET "/v1/spot/order/binary-options/config"),
// ordering (POST "/v1/spot/order/binary-options"), one order and the order pages. Orders are paid
// from the user's spot USDT and settled at expiry by the simulator's spot price.
#include "platform/decimal/decimal.h"
#include "sandbox/src/sandbox_part.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

class SandboxServer;

class SandboxOptions : public QObject
{
    Q_OBJECT

public:
    struct Period
    {
        qint64 id;
        const char* timeType;
        qint64 seconds;
        const char* minAmount;
        const char* maxAmount;
        const char* odds;
        const char* fee;
    };
    struct Order
    {
        qint64 id = 0, configId = 0, createdTime = 0, settlementTime = 0;
        QString symbol;
        bool up = true;
        Decimal amount, odds, price, settlementPrice, income, fee;
        int status = 0; // 0 new, 1 running, 2 settled
        bool win = false;
        QString timeType;
    };

    explicit SandboxOptions(SandboxServer& server);
    static inline const QString kPartName = QStringLiteral("sandboxOptions");
    static SandboxOptions& of(SandboxServer& server) { return sandboxPartOf<SandboxOptions>(server); }
    static const QList<Period>& periods();

    void reset();
    /// Settles every open order whose time has come.
    void settle();
    const QList<Order>& orders(const QString& user) const;

    void installRoutes();

private:
    QList<Order>& book(const QString& user);
    SandboxServer& _server;
    QHash<QString, QList<Order>> _orders; // newest first
    qint64 _nextId = 51000001;
};

void registerSandboxOptions(SandboxServer& server);
