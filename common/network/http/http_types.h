#pragma once
// Value types of the app's HTTP engine: request options, response, failure, form data and the
// cancel token. Everything here is copied freely; bodies are shared byte arrays.
#include <QByteArray>
#include <QJsonValue>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QUrl>
#include <QVariantMap>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <variant>

/// Headers in insertion order; names compare without regard to case, and setting a name again
/// replaces its value where it stands.
class HttpHeaders
{
public:
    using Pair = QPair<QByteArray, QByteArray>;

    HttpHeaders() = default;
    HttpHeaders(std::initializer_list<Pair> pairs);

    void set(const QByteArray& name, const QByteArray& value);
    /// Sets every header of other, replacing values of the same names.
    void merge(const HttpHeaders& other);
    bool remove(const QByteArray& name);
    bool contains(const QByteArray& name) const;
    /// The value; empty when absent.
    QByteArray value(const QByteArray& name) const;
    std::optional<QByteArray> find(const QByteArray& name) const;

    const QList<Pair>& pairs() const { return _pairs; }
    bool isEmpty() const { return _pairs.isEmpty(); }
    qsizetype size() const { return _pairs.size(); }

    bool operator==(const HttpHeaders& o) const { return _pairs == o._pairs; }

private:
    QList<Pair> _pairs;
};

/// One file part of a multipart form: the bytes are read from path when the form is sent.
struct MultipartFile
{
    QString fieldName;
    QString filePath;
    QString fileName;
    QByteArray contentType = "application/octet-stream";
};

/// A multipart form body. A form is consumed by sending it, so a repeated send takes clone().
struct FormData
{
    QList<QPair<QString, QString>> fields;
    QList<MultipartFile> files;

    FormData clone() const { return *this; }
    /// The text fields as a JSON object (files as their file names), for printing.
    QJsonValue describe() const;
};

/// The request body: none, JSON (objects and arrays encoded, text sent as is), a form, or bytes.
using RequestBody = std::variant<std::monostate, QJsonValue, FormData, QByteArray>;

/// Cancels the requests that carry it. Shared by the caller and every request it hands it to.
class CancelToken : public QObject
{
    Q_OBJECT

public:
    static std::shared_ptr<CancelToken> create() { return std::make_shared<CancelToken>(); }

    void cancel(const QString& reason = QStringLiteral("cancelled"));
    bool isCancelled() const { return _cancelled; }
    QString reason() const { return _reason; }

Q_SIGNALS:
    void cancelled();

private:
    bool _cancelled = false;
    QString _reason;
};

struct RequestOptions
{
    QByteArray method = "GET";
    /// The full address without the query ("https://host/v1/path").
    QString url;
    /// Query parameters; values as their text form. Names in queryOrder go first, in that order, the rest
    /// follow in key order.
    QVariantMap queryParameters;
    QStringList queryOrder;
    HttpHeaders headers;
    RequestBody data;
    qint64 connectTimeoutMs = 10'000;
    qint64 sendTimeoutMs = 10'000;
    qint64 receiveTimeoutMs = 10'000;
    std::shared_ptr<CancelToken> cancelToken;
    std::function<void(qint64 sent, qint64 total)> onSendProgress;
    /// Values that travel with the request through the interceptors and into repeated sends.
    QVariantMap extra;

    /// The address with the query.
    QUrl uri() const;
    bool hasBody() const { return !std::holds_alternative<std::monostate>(data); }
    bool isMultipart() const { return std::holds_alternative<FormData>(data); }
    /// The body as it goes on the wire (a form as its field description).
    QByteArray bodyBytes() const;
};

struct HttpResponse
{
    int statusCode = 0;
    HttpHeaders headers;
    QByteArray body;
    RequestOptions requestOptions;
};

/// How a request failed, as the engine tells it.
enum class HttpErrorType { connectionTimeout, sendTimeout, receiveTimeout, badCertificate, badResponse, cancel,
                           connectionError, unknown };

/// "connectionTimeout", "badResponse", ...
QString httpErrorTypeName(HttpErrorType type);

/// A failed request. Thrown by the engine; interceptors see it before the caller does.
class HttpError : public std::exception
{
public:
    HttpError(HttpErrorType type, RequestOptions requestOptions, QString message = {},
              std::optional<HttpResponse> response = std::nullopt);

    HttpErrorType type;
    RequestOptions requestOptions;
    std::optional<HttpResponse> response;
    QString message;
    /// A connection error caused by the socket (refused, host not found, reset, ...).
    bool socketCause = false;
    /// True only when the request provably never left this device: the connection was refused or
    /// could not be made in time, so no byte of it reached a server.
    bool neverSent = false;

    const char* what() const noexcept override;

private:
    mutable QByteArray _what;
};
