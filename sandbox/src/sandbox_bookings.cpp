/*
 * Gives selected requests an idempotency key and answers a repeat from memory instead of running
 * its route again. dispatch() builds the key, looks for a booked answer, and otherwise runs the
 * route and books a success.
 */
#include "sandbox/src/sandbox_bookings.h"

#include "sandbox/src/sandbox_server.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <memory>

namespace {

// field names the body member that holds the client's key.
struct KeyedEndpoint
{
    const char* method;
    const char* path;
    const char* field;
};

constexpr KeyedEndpoint kKeyed[] = {
    {"POST", "/v1/spot/fund/balance/transfer", "bizId"},
};

QJsonObject bodyObject(const SandboxRequest& request)
{
    // A body that is neither an object nor text holding one ends up as an empty object, so the
    // request counts as unkeyed.
    QJsonValue v = request.json();
    // Some bodies arrive as a JSON text holding the object.
    if (v.isString())
        v = QJsonDocument::fromJson(v.toString().toUtf8()).object();
    return v.toObject();
}

} // namespace

SandboxBookings& SandboxBookings::of(SandboxServer* server)
{
    // Kept beside the server rather than in it; dropped when the server goes.
    static QHash<SandboxServer*, std::shared_ptr<SandboxBookings>> all;
    auto it = all.find(server);
    if (it == all.end()) {
        it = all.insert(server, std::make_shared<SandboxBookings>());
        // Without this a later server at the same address would inherit old bookings.
        QObject::connect(server, &QObject::destroyed, [server] { all.remove(server); });
    }
    return **it;
}

SandboxReply SandboxBookings::dispatch(const SandboxRequest& request,
                                       const std::function<SandboxReply(const SandboxRequest&)>& route)
{
    const QString key = keyOf(request);
    if (key.isEmpty())
        return route(request);
    if (auto first = repeat(key))
        return *first;
    SandboxReply reply = route(request);
    // A refusal isn't kept, so the same key can be tried again.
    book(key, reply);
    return reply;
}

QString SandboxBookings::keyOf(const SandboxRequest& request)
{
    for (const KeyedEndpoint& e : kKeyed) {
        if (request.method != e.method || request.path != QLatin1String(e.path))
            continue;
        const QString key = bodyObject(request).value(QLatin1String(e.field)).toVariant().toString();
        if (key.isEmpty())
            return {};
        // The uid keeps equal keys of two users apart.
        return QStringLiteral("%1 %2 %3 %4")
            .arg(QString::fromLatin1(request.method), request.path, QString::fromUtf8(request.header("uid")), key);
    }
    return {};
}

std::optional<SandboxReply> SandboxBookings::repeat(const QString& key) const
{
    const auto it = _booked.constFind(key);
    if (it == _booked.constEnd())
        return std::nullopt;
    return *it;
}

void SandboxBookings::book(const QString& key, const SandboxReply& reply)
{
    // The order matters: json is tested before it is dereferenced, and "code" must exist before
    // the const lookup.
    const bool ok = reply.status == 200 && reply.json && reply.json->is_object() && reply.json->contains("code") &&
                    (*reply.json)["code"] == 0;
    if (ok)
        _booked.insert(key, reply);
}
