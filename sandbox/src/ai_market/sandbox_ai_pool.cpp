/*
 * Serves the two reward-pool lists and tells whether the day's team report is ready. Both list
 * routes go through one paging helper, which finds the caller's book, works out the asked slice
 * and calls the route's record builder for each index in it. Records are computed from their index
 * and the server's clock, so no list is stored between requests.
 */
#include "sandbox/src/ai_market/sandbox_ai_ledger.h"

#include "sandbox/src/sandbox_server.h"

#include <QDateTime>
#include <QTimeZone>
#include <QJsonArray>
#include <QJsonObject>

// The SVIP reward pool of a user with a team: 45 days of injections and 38 of releases, newest
// first, paged by pageIndex and pageSize (five and four pages at the app's 10, more than it reads).
void SandboxAiLedger::installPoolRoutes()
{
    SandboxServer& srv = _server;
    constexpr qint64 day = 86'400'000LL;
    const auto guest = [] { return SandboxReply::logInAgain(); };
    const auto page = [this, guest](const SandboxRequest& r, int total, const std::function<QJsonObject(int)>& record) {
        Book* b = bookOf(r);
        if (!b)
            return guest();
        const int count = b->hasTeam ? total : 0;
        // A missing or unreadable number parses as 0 and is raised to 1. Without a team the count
        // is 0, so records is empty while pages still says 1.
        const int size = std::clamp(r.query.queryItemValue(QStringLiteral("pageSize")).toInt(), 1, 50);
        const int index = std::max(1, r.query.queryItemValue(QStringLiteral("pageIndex")).toInt());
        QJsonArray records;
        // Page 5 at size 10 asks for 40 to 49 and is cut at 45, which leaves five records.
        for (int i = (index - 1) * size; i < std::min(count, index * size); ++i)
            records.append(record(i));
        const int pages = (count + size - 1) / size;
        return SandboxReply::ok(QJsonObject{{"records", records}, {"current", index}, {"pages", std::max(pages, 1)},
                                            {"size", size}, {"total", count}});
    };
    // Local dates, so the newest injection is today's wherever the device is.
    const auto dateOf = [this](int daysAgo) {
        return QDateTime::fromMSecsSinceEpoch(_server.nowMs() - daysAgo * day).toString(QStringLiteral("yyyy-MM-dd"));
    };
    srv.addRoute("GET", QStringLiteral("/v1/invest/edge-pool/settle-command/in"), [page, dateOf](const SandboxRequest& r) {
        return page(r, 45, [&](int i) {
            // 7 and 9 share no factor, so nine days in a row get nine different amounts: index 0
            // gives 1234.50, index 1 gives 3406.25.
            const double fixed = 1234.5 + 310.25 * ((i * 7) % 9);
            const double ratio = i % 4 == 0 ? 0.01 : 0.005;
            return QJsonObject{{"settleDate", dateOf(i)}, {"newFixedAmount", QString::number(fixed, 'f', 2)},
                               {"inAmount", QString::number(fixed * ratio, 'f', 4)}, {"rewardRatio", ratio}};
        });
    });
    srv.addRoute("GET", QStringLiteral("/v1/invest/edge-pool/settle-command/out"), [page, dateOf](const SandboxRequest& r) {
        return page(r, 38, [&](int i) {
            // histMaxAum below equals the aum of the next older record: 1479800 against 1485200 at
            // index 0.
            const double aum = 1280000 + 5400.0 * (38 - i);
            return QJsonObject{{"settleDate", dateOf(i + 1)}, {"outAmount", QString::number(12.5 + i * 1.75, 'f', 2)},
                               {"newFixedAmount", QString::number(2200 + i * 45.5, 'f', 2)}, {"aum", QString::number(aum, 'f', 2)},
                               {"histMaxAum", QString::number(aum - 5400.0, 'f', 2)}, {"growthRate", 0.0042 + i * 0.0001},
                               {"beforePoolAmount", QString::number(25000 - i * 120.0, 'f', 2)}};
        });
    });
}

bool SandboxAiLedger::teamReportFinished() const
{
    // A set value overrides the clock; otherwise the answer is true from 05:00 UTC until midnight
    // UTC.
    if (_teamReportFinished)
        return *_teamReportFinished;
    const QDateTime now = QDateTime::fromMSecsSinceEpoch(_server.nowMs(), QTimeZone::utc());
    return now.time().hour() >= 5;
}
