#pragma once
// Value types shared by the sandbox server, its routes and its test hooks.
#include <QByteArray>
#include <QJsonValue>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QUrlQuery>
#include <nlohmann/json.hpp>
#include <functional>
#include <optional>

using SandboxHeaders = QList<QPair<QByteArray, QByteArray>>;

/// The socket endpoints the sandbox serves; the line document points the app at them.
enum class SandboxSocketKind { SpotPublic, SpotPrivate, FuturesPublic, FuturesPrivate, EventContract };

/// Path of an endpoint on the server, e.g. "/spot/public".
QString sandboxSocketPath(SandboxSocketKind kind);
/// Short name for log lines and test messages, e.g. "spot/public".
QString sandboxSocketName(SandboxSocketKind kind);
/// The endpoint served under a request path; also accepts the simulated-futures "/fstream-mock/..." paths.
std::optional<SandboxSocketKind> sandboxSocketKindForPath(const QString& path);

/// Case-insensitive header lookup; empty when absent.
QByteArray sandboxHeader(const SandboxHeaders& headers, const QByteArray& name);

/// One HTTP request as a route handler sees it.
struct SandboxRequest
{
    QByteArray method; ///< upper case: "GET", "POST", ...
    QString path;      ///< without the query
    QUrlQuery query;
    SandboxHeaders headers;
    QByteArray body;
    QStringList pathArgs; ///< what the "*" / "**" segments of the route matched

    QByteArray header(const QByteArray& name) const { return sandboxHeader(headers, name); }
    /// A whole-number query item; fallback when it is absent or not a number.
    qint64 queryInt(const char* key, qint64 fallback = 0) const;
    /// The body as JSON; Undefined when it is not JSON.
    QJsonValue json() const;
};

/// What a route answers. Envelope replies get their "ts" when they are sent.
struct SandboxReply
{
    int status = 200;
    QByteArray contentType = "application/json";
    SandboxHeaders headers;
    QByteArray body;                           ///< used when json is absent
    std::optional<nlohmann::ordered_json> json; ///< serialised at send time
    bool envelope = false;                     ///< json is an envelope without "ts" yet
    int delayMs = 0;                           ///< sent this long after the route ran

    /// {code: 0, msg: "success", msgInfo: null, data, ts}.
    static SandboxReply ok(const QJsonValue& data = QJsonValue(QJsonValue::Null));
    static SandboxReply okJson(const nlohmann::ordered_json& data);
    /// A business failure: {code, msg, msgInfo, data: null, ts}. msgInfo may be an object, an array or Undefined.
    static SandboxReply fail(int code, const QString& msg, const QJsonValue& msgInfo = QJsonValue(QJsonValue::Undefined),
                             int httpStatus = 200);
    /// A refused session: HTTP 401 with code 401, in one of the three wordings the services use.
    static SandboxReply unauthorized();
    static SandboxReply logInAgain();
    static SandboxReply pleaseSignIn();
    static SandboxReply logInFirst();
    /// The verification flows' refusals: a code that does not match, a verification too old to go on with.
    static SandboxReply wrongCode();
    static SandboxReply verificationExpired();
    /// A plain JSON document without the envelope (the line-list document is one).
    static SandboxReply document(const nlohmann::ordered_json& doc, int status = 200);
    static SandboxReply raw(int status, const QByteArray& body, const QByteArray& contentType = "text/plain");

    /// The body bytes; ts fills an envelope's "ts".
    QByteArray serialise(qint64 ts) const;
};

using SandboxHandler = std::function<SandboxReply(const SandboxRequest&)>;

/// Failure injected into the HTTP requests of one path.
struct SandboxHttpFault
{
    std::optional<int> status;       ///< answer with this HTTP status (and a failure envelope, or body)
    std::optional<QByteArray> body;  ///< body sent with status instead of the envelope
    int delayMs = 0;                 ///< wait this long before answering (or dropping)
    bool drop = false;               ///< close the connection without an answer
    bool reset = false;              ///< with drop: reset the connection (RST) instead of closing it
    bool handleFirst = false;        ///< with drop: the route runs (books what it books), then no answer;
                                     ///< with hold: the route answers on arrival, the answer waits for release;
                                     ///< with status: the route runs, then the status is the answer
    bool hold = false;               ///< keep the request unanswered until releaseHeld(path)
    std::optional<int> code;         ///< answer HTTP 200 with this business code and msg instead
    QString msg;
    int times = -1;                  ///< requests affected; -1 until cleared

    static SandboxHttpFault withStatus(int s, int times = -1) { SandboxHttpFault f; f.status = s; f.times = times; return f; }
    static SandboxHttpFault refused(int code, const QString& msg, int times = -1)
    {
        SandboxHttpFault f;
        f.code = code;
        f.msg = msg;
        f.times = times;
        return f;
    }
    /// The request is handled (booked), then answered with status s instead of the route's answer.
    static SandboxHttpFault failedAfterHandling(int s, int times = -1)
    {
        SandboxHttpFault f = withStatus(s, times);
        f.handleFirst = true;
        return f;
    }
    /// The request is handled (booked), then answered as a success whose data is the given JSON text
    /// instead of the route's: an answer of a shape the app cannot read.
    static SandboxHttpFault bookedAnswering(const QByteArray& dataJson, int times = -1)
    {
        SandboxHttpFault f = failedAfterHandling(200, times);
        f.body = R"({"code":0,"msg":"success","data":)" + dataJson + '}';
        return f;
    }
    static SandboxHttpFault delayed(int ms, int times = -1) { SandboxHttpFault f; f.delayMs = ms; f.times = times; return f; }
    /// The answer waits for the test's releaseHeld(): a request pending for exactly as long as it needs.
    static SandboxHttpFault held(int times = -1) { SandboxHttpFault f; f.hold = true; f.times = times; return f; }
    /// Held, but answered as the back end stood when the request came: a late answer that tells of a
    /// state changed since (a list asked for before a removal, released after it).
    static SandboxHttpFault heldAnswer(int times = -1)
    {
        SandboxHttpFault f = held(times);
        f.handleFirst = true;
        return f;
    }
    static SandboxHttpFault dropped(int times = -1) { SandboxHttpFault f; f.drop = true; f.times = times; return f; }
    /// The request is handled, then its answer is lost.
    static SandboxHttpFault lostAfterHandling(int times = -1)
    {
        SandboxHttpFault f = dropped(times);
        f.handleFirst = true;
        return f;
    }
    /// The request is handled, then its connection is reset instead of answered.
    static SandboxHttpFault resetAfterHandling(int times = -1)
    {
        SandboxHttpFault f = lostAfterHandling(times);
        f.reset = true;
        return f;
    }
};

/// One thing the sandbox received: an HTTP request, or a socket opening, frame or close.
struct SandboxRecord
{
    enum class Type { Http, SocketOpen, SocketText, SocketBinary, SocketClose };

    Type type = Type::Http;
    QByteArray method;      ///< HTTP only
    QString path;           ///< request path, or the socket's endpoint path
    QString encodedPath;    ///< HTTP only: the path as it came on the wire ("%2F" stays encoded)
    QUrlQuery query;
    SandboxHeaders headers; ///< HTTP headers, or the socket's handshake headers
    QByteArray body;        ///< HTTP body or frame payload
    int connectionId = 0;   ///< sockets only
    std::optional<SandboxSocketKind> socket;
    qint64 atMs = 0;

    QByteArray header(const QByteArray& name) const { return sandboxHeader(headers, name); }
    QJsonValue json() const;
};
