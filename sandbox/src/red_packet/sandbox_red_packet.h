#pragma once
// The red packet back end on the asset ledger's spot holdings: MVT and USDT with their limits;
// creation takes a two-factor result of the red packet check (type 138), debits spot, splits the
// total at random into shares of at least 0.01 and expires 24 h later, refunding what is left;
// claims credit one share to the claimer or refuse with the red packet codes (1300001...).
// Records page by pageIndex/pageSize, newest first. The demo account holds 5000 MVT and starts
// with 23 sent and 22 claimed packets.
//
// Test hooks: SandboxRedPacket::of(server).expire(code) ends a packet at once (and refunds it);
// setLateClaims(ms) makes a claim act at once but answer ms later. Over HTTP: POST
// "/sandbox/redpacket/expire" {"code"} and POST "/sandbox/redpacket/late-claims" {"delayMs"}.
#include "platform/decimal/decimal.h"
#include "sandbox/src/sandbox_part.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <optional>

class SandboxServer;
struct SandboxRequest;

class SandboxRedPacket : public QObject
{
    Q_OBJECT

public:
    struct Packet
    {
        qint64 id = 0;
        QString code, currency, blessing, senderName, status = QStringLiteral("DISTRIBUTING");
        qint64 senderId = 0, createTime = 0, expireTime = 0;
        Decimal total, remaining, refund;
        int totalCount = 0;
        QList<Decimal> shares; ///< not yet claimed
        QSet<qint64> claimers;
        bool refunded = false;
    };
    struct Claim
    {
        qint64 id = 0, packetId = 0, userId = 0, time = 0;
        Decimal amount;
    };

    static constexpr int kBizType = 138;
    static inline const QString kMinShare = QStringLiteral("0.01");

    explicit SandboxRedPacket(SandboxServer& server);
    static inline const QString kPartName = QStringLiteral("sandboxRedPacket");
    static SandboxRedPacket& of(SandboxServer& server) { return sandboxPartOf<SandboxRedPacket>(server); }

    void reset();
    void installRoutes();
    /// Ends the packet now (its expiry at expireAtMs, or a moment ago), refunding the rest; false
    /// when there is none.
    bool expire(const QString& code, std::optional<qint64> expireAtMs = std::nullopt);
    void setLateClaims(int delayMs) { _lateClaimMs = delayMs; }
    const Packet* packet(const QString& codeOrId) const;

    /// Splits total into count random shares of at least minShare each (two decimals); empty when
    /// the total cannot give every share its minimum.
    static QList<Decimal> split(const Decimal& total, int count, quint32 seed);

private:
    Packet* find(const QString& codeOrId);
    /// Expires packets whose time has passed, refunding their rest to the sender's spot.
    void settle();
    void seedDemo(qint64 userId);
    /// Adds amount of coin to every spot session of the user.
    void creditSpot(qint64 userId, const QString& coin, const Decimal& amount);
    QString newCode();

    SandboxServer& _server;
    QList<Packet> _packets; ///< newest last
    QList<Claim> _claims;
    QSet<qint64> _seeded;
    QSet<QString> _mvtSessions;
    qint64 _nextId = 880001;
    qint64 _nextClaimId = 990001;
    quint32 _seed = 7;
    int _lateClaimMs = 0;
};

void registerSandboxRedPacket(SandboxServer& server);
