#pragma once
// Price alerts kept per signed-in user: list ("/v1/spot/convert-price/symbol/price/alarm/list",
// filtered by symbolId and bizType when given), add and delete ("...alarm/delete?ids=1,2").
// A new user starts with a few alerts, one of them on a spot symbol no longer listed.
#include "sandbox/src/sandbox_part.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <nlohmann/json.hpp>

class SandboxServer;

class SandboxPriceWarning : public QObject
{
    Q_OBJECT

public:
    static constexpr qint64 kDelistedSymbolId = 999;

    explicit SandboxPriceWarning(SandboxServer& server);
    static inline const QString kPartName = QStringLiteral("sandboxPriceWarning");
    static SandboxPriceWarning& of(SandboxServer& server) { return sandboxPartOf<SandboxPriceWarning>(server); }
    void reset();
    /// The alerts of a user, oldest first (created with the starting alerts).
    QList<nlohmann::ordered_json>& alerts(const QString& user);

    void installRoutes();

private:
    SandboxServer& _server;
    QHash<QString, QList<nlohmann::ordered_json>> _alerts;
    qint64 _nextId = 8801;
};

void registerSandboxPriceWarning(SandboxServer& server);
