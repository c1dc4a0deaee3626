#include "common/network/http/http_engine.h"

#include "common/network/submit_paths.h"
#include "common/network/tls_warm_up.h"
#include "platform/core/clock.h"

#include <QCoro/QCoroNetworkReply>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cstring>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>

QCoro::Task<std::optional<HttpResponse>> HttpInterceptor::onError(HttpError& error)
{
    Q_UNUSED(error);
    co_return std::nullopt;
}

namespace {

struct ReplyDeleter
{
    void operator()(QNetworkReply* r) const
    {
        if (r)
            r->deleteLater();
    }
};
using ReplyPtr = std::unique_ptr<QNetworkReply, ReplyDeleter>;

enum class Stage { connecting, sending, receiving };

// Shared between the request's coroutine and the reply's signal handlers.
struct Transfer
{
    Stage stage = Stage::connecting;
    bool bodyWritten = false;
    std::optional<HttpErrorType> abortedAs;
    Timer timer;
};

// A request body that can be read once only. The transport resends a request on its own when a
// connection drops before the answer; it cannot rewind this body, so a request that may change
// something on the server fails instead of reaching it twice.
class OneShotBody : public QIODevice
{
public:
    explicit OneShotBody(QByteArray data) : _data(std::move(data)) { open(QIODevice::ReadOnly); }
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return _data.size() - _pos + QIODevice::bytesAvailable(); }
    bool reset() override { return false; }

protected:
    qint64 readData(char* out, qint64 max) override
    {
        const qint64 n = std::min<qint64>(max, _data.size() - _pos);
        if (n <= 0)
            return _pos >= _data.size() ? -1 : 0;
        memcpy(out, _data.constData() + _pos, size_t(n));
        _pos += n;
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray _data;
    qint64 _pos = 0;
};

bool isIdempotent(const QByteArray& method)
{
    const QByteArray m = method.toUpper();
    return m == "GET" || m == "HEAD" || m == "OPTIONS";
}

// The form as multipart bytes, with the Content-Type that names its boundary.
std::optional<QByteArray> encodeMultipart(const FormData& form, QByteArray* contentType, QString* error)
{
    const QByteArray boundary = "ravu-" + QByteArray::number(QRandomGenerator::global()->generate64(), 16) +
                                QByteArray::number(QRandomGenerator::global()->generate64(), 16);
    const auto quoted = [](const QString& v) { return v.toUtf8().replace('"', "%22").replace("\r", "").replace("\n", ""); };
    QByteArray body;
    for (const auto& [name, value] : form.fields) {
        body += "--" + boundary + "\r\nContent-Disposition: form-data; name=\"" + quoted(name) + "\"\r\n\r\n" +
                value.toUtf8() + "\r\n";
    }
    for (const auto& f : form.files) {
        QFile file(f.filePath);
        if (!file.open(QIODevice::ReadOnly)) {
            *error = QStringLiteral("cannot read the file to upload: ") + file.errorString();
            return std::nullopt;
        }
        const QString fileName = f.fileName.isEmpty() ? QFileInfo(f.filePath).fileName() : f.fileName;
        body += "--" + boundary + "\r\nContent-Disposition: form-data; name=\"" + quoted(f.fieldName) +
                "\"; filename=\"" + quoted(fileName) + "\"\r\nContent-Type: " + f.contentType + "\r\n\r\n" +
                file.readAll() + "\r\n";
    }
    body += "--" + boundary + "--\r\n";
    *contentType = "multipart/form-data; boundary=" + boundary;
    return body;
}

HttpErrorType typeOfNetworkError(QNetworkReply::NetworkError e, bool* socketCause)
{
    *socketCause = false;
    switch (e) {
    case QNetworkReply::SslHandshakeFailedError:
        return HttpErrorType::badCertificate;
    case QNetworkReply::OperationCanceledError:
        return HttpErrorType::cancel;
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::TimeoutError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::UnknownNetworkError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
    case QNetworkReply::ContentReSendError: // the connection dropped after the body went out
        *socketCause = true;
        return HttpErrorType::connectionError;
    case QNetworkReply::BackgroundRequestNotAllowedError:
    case QNetworkReply::TooManyRedirectsError:
    case QNetworkReply::InsecureRedirectError:
    case QNetworkReply::UnknownProxyError:
    case QNetworkReply::ProxyAuthenticationRequiredError:
        return HttpErrorType::connectionError;
    default:
        return HttpErrorType::unknown;
    }
}

} // namespace

HttpEngine::HttpEngine(QObject* parent) : QObject(parent) {}

QNetworkAccessManager* HttpEngine::nam()
{
    // Made with the first request: engines exist from the start, and a manager costs milliseconds.
    if (!_nam) {
        _nam = new QNetworkAccessManager(this);
        _nam->setProxy(_proxy);
        _nam->setAutoDeleteReplies(false);
    }
    return _nam;
}

HttpEngine::~HttpEngine() = default;

void HttpEngine::abortAll()
{
    ++_aborts; // requests still waiting to start end as well
    if (!_nam)
        return;
    // An aborted request's awaiter may send another one at once (a failed check that falls back to
    // loading): those end too, or they would outlive the engine with their awaiters never resumed.
    for (int round = 0; round < 16; ++round) {
        bool aborted = false;
        const auto replies = _nam->findChildren<QNetworkReply*>(Qt::FindDirectChildrenOnly);
        for (const QPointer<QNetworkReply> reply : replies) {
            if (reply && reply->isRunning()) {
                reply->abort();
                aborted = true;
            }
        }
        if (!aborted)
            break;
    }
}

void HttpEngine::addInterceptor(std::shared_ptr<HttpInterceptor> interceptor)
{
    _interceptors.push_back(std::move(interceptor));
}

void HttpEngine::setProxy(const QNetworkProxy& proxy)
{
    _proxy = proxy;
    if (_nam)
        _nam->setProxy(proxy);
}

QNetworkProxy HttpEngine::proxy() const
{
    return _proxy;
}

QCoro::Task<HttpResponse> HttpEngine::fetch(RequestOptions options)
{
    // The chain is copied: an interceptor added meanwhile joins the next request only.
    const auto chain = _interceptors;
    std::optional<HttpError> failure;
    try {
        for (const auto& i : chain)
            i->onRequest(options);
    } catch (const HttpError& e) {
        failure = e;
    } catch (const std::exception& e) {
        failure = HttpError(HttpErrorType::unknown, options, QString::fromUtf8(e.what()));
    }
    if (!failure) {
        try {
            HttpResponse response = co_await send(options);
            for (const auto& i : chain)
                i->onResponse(response);
            co_return response;
        } catch (const HttpError& e) {
            failure = e;
        }
    }
    for (const auto& i : chain) {
        if (auto resolved = co_await i->onError(*failure))
            co_return std::move(*resolved);
    }
    throw *failure;
}

QCoro::Task<HttpResponse> HttpEngine::send(RequestOptions options)
{
    if (options.cancelToken && options.cancelToken->isCancelled())
        throw HttpError(HttpErrorType::cancel, options, options.cancelToken->reason());
    if (TlsWarmUp::mustWait(options.uri())) {
        // Here the request would load the TLS back end on this thread: wait for its own thread.
        QPointer<HttpEngine> self(this);
        const quint64 aborts = _aborts;
        co_await TlsWarmUp::ready();
        if (!self || self->_aborts != aborts)
            throw HttpError(HttpErrorType::cancel, options, QStringLiteral("cancelled"));
        if (options.cancelToken && options.cancelToken->isCancelled())
            throw HttpError(HttpErrorType::cancel, options, options.cancelToken->reason());
    }

    QNetworkRequest request(options.uri());
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    const bool multipart = options.isMultipart();
    for (const auto& [name, value] : options.headers.pairs()) {
        // A form's own Content-Type (with its boundary) wins over any other.
        if (multipart && name.compare("Content-Type", Qt::CaseInsensitive) == 0)
            continue;
        // A null value would drop the header; an empty one is sent as such.
        request.setRawHeader(name, value.isNull() ? QByteArray("") : value);
    }

    QByteArray body;
    if (multipart) {
        QString error;
        QByteArray contentType;
        auto encoded = encodeMultipart(std::get<FormData>(options.data), &contentType, &error);
        if (!encoded)
            throw HttpError(HttpErrorType::unknown, options, error);
        body = std::move(*encoded);
        request.setRawHeader("Content-Type", contentType);
    } else {
        body = options.bodyBytes();
        if (!body.isEmpty() && !options.headers.contains("Content-Type"))
            request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("application/json"));
    }
    const bool hasBody = !body.isEmpty();

    ReplyPtr reply;
    bool oneShot = false;
    // A tap's request goes once even when its method would let the transport repeat it (a claim by GET).
    if (isIdempotent(options.method) && !submit_paths::match(options.method, options.uri().path())) {
        if (options.method.toUpper() == "GET" && !hasBody)
            reply.reset(nam()->get(request));
        else
            reply.reset(nam()->sendCustomRequest(request, options.method, body));
    } else {
        oneShot = true;
        request.setHeader(QNetworkRequest::ContentLengthHeader, body.size());
        request.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
        auto* device = new OneShotBody(std::move(body));
        reply.reset(nam()->sendCustomRequest(request, options.method, device));
        device->setParent(reply.get());
    }

    auto transfer = std::make_shared<Transfer>();
    QPointer<QNetworkReply> guard(reply.get());
    const auto arm = [transfer, guard](qint64 ms, HttpErrorType type) {
        transfer->timer.cancel();
        if (ms <= 0)
            return;
        transfer->timer = Timer::singleShot(ms, [transfer, guard, type]() {
            if (guard && guard->isRunning()) {
                transfer->abortedAs = type;
                guard->abort();
            }
        });
    };
    const auto startReceiving = [transfer, arm, &options]() {
        transfer->stage = Stage::receiving;
        arm(options.receiveTimeoutMs, HttpErrorType::receiveTimeout);
    };

    // Without a body the transport never says when a one-shot request was written: from the start it
    // may have left, so its time-out is one of an unanswered request, after time to connect and answer.
    const bool writeUnseen = oneShot && !hasBody;
    if (writeUnseen)
        arm(options.connectTimeoutMs + options.receiveTimeoutMs, HttpErrorType::receiveTimeout);
    else
        arm(options.connectTimeoutMs, HttpErrorType::connectionTimeout);
    if (writeUnseen) {
        // Once encrypted the request goes out at once: from then on only the receive time-out runs.
        connect(reply.get(), &QNetworkReply::encrypted, this, [transfer, startReceiving]() {
            if (transfer->stage == Stage::connecting)
                startReceiving();
        });
    }
    connect(reply.get(), &QNetworkReply::requestSent, this, [this, transfer, hasBody, arm, startReceiving, &options]() {
        ++_written;
        if (transfer->stage == Stage::connecting) {
            if (hasBody && !transfer->bodyWritten) {
                transfer->stage = Stage::sending;
                arm(options.sendTimeoutMs, HttpErrorType::sendTimeout);
            } else {
                startReceiving();
            }
        }
        Q_EMIT requestWritten();
    });
    connect(reply.get(), &QNetworkReply::uploadProgress, this,
            [transfer, arm, startReceiving, &options](qint64 sent, qint64 total) {
                if (options.onSendProgress && total > 0)
                    options.onSendProgress(sent, total);
                // Progress may be reported before the request counts as sent.
                if (total > 0 && sent >= total)
                    transfer->bodyWritten = true;
                if (transfer->stage != Stage::sending)
                    return;
                if (transfer->bodyWritten)
                    startReceiving();
                else
                    arm(options.sendTimeoutMs, HttpErrorType::sendTimeout);
            });
    // Response data restarts the receive time-out: it limits silence, not the whole transfer.
    const auto onData = [transfer, startReceiving]() {
        if (!transfer->abortedAs)
            startReceiving();
    };
    connect(reply.get(), &QNetworkReply::metaDataChanged, this, onData);
    connect(reply.get(), &QNetworkReply::downloadProgress, this, onData);
    if (options.cancelToken) {
        connect(options.cancelToken.get(), &CancelToken::cancelled, reply.get(), [transfer, guard]() {
            if (guard && guard->isRunning()) {
                transfer->abortedAs = HttpErrorType::cancel;
                guard->abort();
            }
        });
    }

    co_await reply.get();
    transfer->timer.cancel();
    disconnect(reply.get(), nullptr, this, nullptr);

    if (transfer->abortedAs) {
        const HttpErrorType type = *transfer->abortedAs;
        QString message;
        switch (type) {
        case HttpErrorType::connectionTimeout:
            message = QStringLiteral("The connection took longer than %1 ms").arg(options.connectTimeoutMs);
            break;
        case HttpErrorType::sendTimeout:
            message = QStringLiteral("Sending took longer than %1 ms").arg(options.sendTimeoutMs);
            break;
        case HttpErrorType::receiveTimeout:
            message = QStringLiteral("Receiving took longer than %1 ms").arg(options.receiveTimeoutMs);
            break;
        default:
            message = options.cancelToken ? options.cancelToken->reason() : QStringLiteral("cancelled");
        }
        HttpError error(type, options, message);
        error.neverSent = type == HttpErrorType::connectionTimeout;
        throw error;
    }

    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (status.isValid()) {
        HttpResponse response;
        response.statusCode = status.toInt();
        for (const auto& [name, value] : reply->rawHeaderPairs())
            response.headers.set(name, value);
        response.body = reply->readAll();
        response.requestOptions = options;
        if (response.statusCode >= 200 && response.statusCode < 300)
            co_return response;
        const int code = response.statusCode;
        throw HttpError(HttpErrorType::badResponse, options,
                        QStringLiteral("The request answered with the status %1").arg(code), std::move(response));
    }

    bool socketCause = false;
    const HttpErrorType type = typeOfNetworkError(reply->error(), &socketCause);
    HttpError error(type, options, reply->errorString());
    error.socketCause = socketCause;
    error.neverSent = reply->error() == QNetworkReply::ConnectionRefusedError;
    throw error;
}
