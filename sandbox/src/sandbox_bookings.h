#pragma once
// Requests that carry an idempotency key of their own are booked once per key, as the back end does:
// a repeat with the same key (the app sending it again after an unknown outcome) gets the first
// answer, and its route does not run a second time. Endpoints whose routes keep their own set of
// keys (the event-contract order, the AI earnings withdrawal) are not listed here.
#include "sandbox/src/sandbox_types.h"

#include <QHash>
#include <QString>
#include <functional>
#include <optional>

class SandboxServer;

class SandboxBookings
{
public:
    /// The bookings of one server, made on first use and gone with it.
    static SandboxBookings& of(SandboxServer* server);

    /// The route's answer; for a keyed request already booked, the first answer without running the route.
    SandboxReply dispatch(const SandboxRequest& request, const std::function<SandboxReply(const SandboxRequest&)>& route);

    /// "<method> <path> <uid> <key>" for a request of a keyed endpoint that carries its key, else empty.
    static QString keyOf(const SandboxRequest& request);

    /// The answer the first request with this key got, once it was booked.
    std::optional<SandboxReply> repeat(const QString& key) const;
    /// Keeps reply for key when it is a success; a refused request books nothing.
    void book(const QString& key, const SandboxReply& reply);
    void clear() { _booked.clear(); }

private:
    QHash<QString, SandboxReply> _booked;
};
