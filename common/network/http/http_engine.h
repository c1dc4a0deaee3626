#pragma once
// The app's HTTP engine on QNetworkAccessManager: one request in, one response or HttpError out,
// through a chain of interceptors.
//
// Time-outs run on the app clock (virtual in tests) and are told apart by the stage the request
// has reached: until the request has been written it is connecting, then it is sending its body,
// then it waits for the response (the receive time-out restarts whenever response data arrives).
// A request that may have been written is never reported unsent (neverSent): a request sent once
// only and carrying no body, whose write the transport does not report, counts as possibly written.
// A status outside 200-299 is a badResponse failure that carries the response.
#include "common/network/http/http_types.h"

#include <QCoro/QCoroTask>
#include <QNetworkProxy>
#include <QObject>
#include <memory>
#include <vector>

class QNetworkAccessManager;

/// One link of the chain. Request hooks run in order before the send, response hooks in order
/// after it; failure hooks run in order and each may resolve the failure with a response (the
/// remaining hooks are then skipped) or replace the failure it passes on.
class HttpInterceptor
{
public:
    virtual ~HttpInterceptor() = default;
    virtual void onRequest(RequestOptions& options) { Q_UNUSED(options); }
    virtual void onResponse(HttpResponse& response) { Q_UNUSED(response); }
    virtual QCoro::Task<std::optional<HttpResponse>> onError(HttpError& error);
};

class HttpEngine : public QObject
{
    Q_OBJECT

public:
    explicit HttpEngine(QObject* parent = nullptr);
    ~HttpEngine() override;

    void addInterceptor(std::shared_ptr<HttpInterceptor> interceptor);
    const std::vector<std::shared_ptr<HttpInterceptor>>& interceptors() const { return _interceptors; }

    /// Every connection goes through this proxy (NoProxy by default; the system proxy is never used).
    void setProxy(const QNetworkProxy& proxy);
    QNetworkProxy proxy() const;

    /// Runs the request through the interceptors and the network. Throws HttpError.
    QCoro::Task<HttpResponse> fetch(RequestOptions options);
    /// The network alone, without interceptors. Throws HttpError.
    QCoro::Task<HttpResponse> send(RequestOptions options);

    /// Ends every running request as cancelled, so whatever awaits one finishes (before the engine
    /// goes, or its coroutines would wait forever).
    void abortAll();

    /// Requests written to a connection so far (test seam: a request has left the client).
    int requestsWritten() const { return _written; }

Q_SIGNALS:
    void requestWritten();

private:
    QNetworkAccessManager* nam();

    QNetworkAccessManager* _nam = nullptr;
    QNetworkProxy _proxy = QNetworkProxy::NoProxy;
    std::vector<std::shared_ptr<HttpInterceptor>> _interceptors;
    int _written = 0;
    quint64 _aborts = 0;
};
