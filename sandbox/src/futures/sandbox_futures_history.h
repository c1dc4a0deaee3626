#pragma once
// The demo account's futures history on each REST base: finished orders (liquidations marked
// forceClose), fills per order, TP/SL orders, take-overs, ADL records and bills, seeded with a few
// pages and kept as the sandbox's orders fill and are cancelled. Open orders are the order engine's.
#include <QString>
#include <map>
#include <nlohmann/json.hpp>
#include <vector>

class SandboxServer;
struct SandboxRequest;
class SandboxReply;

class SandboxFuturesHistory
{
public:
    using json = nlohmann::ordered_json;
    struct Book
    {
        std::vector<json> orders;   ///< newest first; "state" UNFINISHED-kind states are open
        std::map<qint64, std::vector<json>> fills;
        std::vector<json> tpsl;     ///< newest first
        std::vector<json> takeovers;
        std::vector<json> adl;
        std::vector<json> bills;
        qint64 nextId = 9000001;
    };
    /// The book of a base ("v1/future-u", "dapi", "fapp-mock/fapi", "fapp-mock/dapi").
    Book& book(const QString& api) { return _books[api]; }
    /// A seeded history of a few pages per list, times before nowMs.
    void seed(const QString& api, bool usdt, qint64 nowMs);
    /// Records an order (its "orderId" given or made) with its fills and the fee and PnL bills.
    qint64 addOrder(const QString& api, json order, const std::vector<json>& fills);
    void clear() { _books.clear(); }
    /// A page of the order list: open orders ("UNFINISHED", with moreOpen first) or finished ones.
    SandboxReply orderList(const QString& api, const SandboxRequest& r, const std::vector<json>& moreOpen);
    /// Cancels the open orders of a symbol (every symbol when empty); one order by id.
    void cancelOpen(const QString& api, const QString& symbol);
    bool cancelOpen(const QString& api, qint64 orderId);

private:
    std::map<QString, Book> _books;
};

SandboxFuturesHistory& sandboxFuturesHistory();
/// The history routes of every base (called by the futures REST registration).
void registerSandboxFuturesHistory(SandboxServer& server);
/// Seeds every base's history again before the server's now, keeping the routes.
void reseedSandboxFuturesHistory(SandboxServer& server);
