/*
 * Maps socket kinds to URL paths and back, reads headers, query numbers and JSON bodies, and
 * builds the replies that routes return. sandboxSocketPath() is the table that both the log names
 * and the reverse lookup rest on. Replies take shape in two steps: a factory stores a status with
 * either a JSON document or raw bytes, and serialise() later turns that into the body. Success and
 * failure share one envelope, which gets its "ts" only in that second step.
 */
#include "sandbox/src/sandbox_types.h"

#include "sandbox/src/sandbox_json.h"

#include <QJsonArray>
#include <QJsonDocument>

QString sandboxSocketPath(SandboxSocketKind kind)
{
    switch (kind) {
    case SandboxSocketKind::SpotPublic: return QStringLiteral("/spot/public");
    case SandboxSocketKind::SpotPrivate: return QStringLiteral("/spot/private");
    case SandboxSocketKind::FuturesPublic: return QStringLiteral("/futures/public");
    case SandboxSocketKind::FuturesPrivate: return QStringLiteral("/futures/private");
    case SandboxSocketKind::EventContract: return QStringLiteral("/event-contract/ws");
    }
    return {};
}

QString sandboxSocketName(SandboxSocketKind kind)
{
    // Drops the leading slash: "/spot/public" becomes "spot/public".
    return sandboxSocketPath(kind).mid(1);
}

std::optional<SandboxSocketKind> sandboxSocketKindForPath(const QString& rawPath)
{
    QString path = rawPath;
    // "/spot/public//" is cut to "/spot/public"; the size test leaves a bare "/" alone.
    while (path.size() > 1 && path.endsWith(u'/'))
        path.chop(1);
    // A new kind has to be added to this list as well as to the switch above, or its path is taken
    // for unknown.
    for (auto kind : {SandboxSocketKind::SpotPublic, SandboxSocketKind::SpotPrivate, SandboxSocketKind::FuturesPublic,
                      SandboxSocketKind::FuturesPrivate, SandboxSocketKind::EventContract}) {
        if (path == sandboxSocketPath(kind))
            return kind;
    }
    // The simulated futures market connects to "<host>/fstream-mock/public|private".
    if (path == QLatin1String("/fstream-mock/public"))
        return SandboxSocketKind::FuturesPublic;
    // These aliases work one way only: sandboxSocketPath() gives "/futures/private" for the kind
    // returned here.
    if (path == QLatin1String("/fstream-mock/private"))
        return SandboxSocketKind::FuturesPrivate;
    return std::nullopt;
}

QByteArray sandboxHeader(const SandboxHeaders& headers, const QByteArray& name)
{
    // The first match wins, whatever its case. An absent header and an empty one both give an
    // empty result.
    for (const auto& [key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

static QJsonValue bodyJsonValue(const QByteArray& bytes)
{
    // Wrapping lets scalars through, which QJsonDocument alone refuses.
    QJsonParseError err;
    // The body 7 is parsed as [7] and gives 7. The size test turns away an empty body, which
    // becomes [], and "1,2", which becomes two values.
    const auto doc = QJsonDocument::fromJson("[" + bytes + "]", &err);
    if (err.error != QJsonParseError::NoError || !doc.isArray() || doc.array().size() != 1)
        return QJsonValue(QJsonValue::Undefined);
    return doc.array().at(0);
}

qint64 SandboxRequest::queryInt(const char* key, qint64 fallback) const
{
    bool ok = false;
    const qint64 v = query.queryItemValue(QLatin1String(key)).toLongLong(&ok);
    // The fallback covers a missing key, text such as "12abc" and numbers too large for 64 bits.
    return ok ? v : fallback;
}

QJsonValue SandboxRequest::json() const
{
    return bodyJsonValue(body);
}

QJsonValue SandboxRecord::json() const
{
    return bodyJsonValue(body);
}

SandboxReply SandboxReply::ok(const QJsonValue& data)
{
    return okJson(sandboxToOrderedJson(data));
}

SandboxReply SandboxReply::okJson(const nlohmann::ordered_json& data)
{
    SandboxReply r;
    nlohmann::ordered_json env = nlohmann::ordered_json::object();
    env["code"] = 0;
    env["msg"] = "success";
    env["msgInfo"] = nullptr;
    env["data"] = data;
    r.json = std::move(env);
    // The flag is what makes serialise() add "ts"; the time is not known yet here.
    r.envelope = true;
    return r;
}

SandboxReply SandboxReply::fail(int code, const QString& msg, const QJsonValue& msgInfo, int httpStatus)
{
    SandboxReply r;
    // The HTTP status is independent of the envelope's code, so an error code can travel under any
    // status.
    r.status = httpStatus;
    nlohmann::ordered_json env = nlohmann::ordered_json::object();
    env["code"] = code;
    env["msg"] = msg.toStdString();
    env["msgInfo"] = sandboxToOrderedJson(msgInfo);
    env["data"] = nullptr;
    r.json = std::move(env);
    r.envelope = true;
    return r;
}

SandboxReply SandboxReply::unauthorized()
{
    return fail(401, QStringLiteral("unauthorized"), QJsonValue(QJsonValue::Undefined), 401);
}

SandboxReply SandboxReply::logInAgain()
{
    return fail(401, QStringLiteral("Please log in again."), QJsonValue(QJsonValue::Undefined), 401);
}

SandboxReply SandboxReply::pleaseSignIn()
{
    return fail(401, QStringLiteral("Please sign in"), QJsonValue(QJsonValue::Undefined), 401);
}

SandboxReply SandboxReply::logInFirst()
{
    return fail(401, QStringLiteral("Please log in first."), QJsonValue(QJsonValue::Undefined), 401);
}

SandboxReply SandboxReply::wrongCode()
{
    return fail(2001, QStringLiteral("The verification code is incorrect or has expired."));
}

SandboxReply SandboxReply::verificationExpired()
{
    return fail(2004, QStringLiteral("The verification has expired, please start again."));
}

SandboxReply SandboxReply::document(const nlohmann::ordered_json& doc, int status)
{
    SandboxReply r;
    r.status = status;
    r.json = doc;
    return r;
}

SandboxReply SandboxReply::raw(int status, const QByteArray& body, const QByteArray& contentType)
{
    // json stays unset, so serialise() returns these bytes unchanged.
    SandboxReply r;
    r.status = status;
    r.body = body;
    r.contentType = contentType;
    return r;
}

QByteArray SandboxReply::serialise(qint64 ts) const
{
    if (!json)
        return body;
    if (envelope && json->is_object()) {
        // Works on a copy, so the same reply can be serialised again with another time.
        // ordered_json keeps insertion order, which puts "ts" last.
        nlohmann::ordered_json env = *json;
        env["ts"] = ts;
        return sandboxDump(env);
    }
    return sandboxDump(*json);
}
