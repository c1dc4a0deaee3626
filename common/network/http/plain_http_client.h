#pragma once
// A short-lived HTTP client of its own (no interceptors, no shared connections) for the requests
// that are not calls of the REST API: the line-list document, the line probes, the public-IP
// lookup. Each call opens a fresh engine and closes it when done.
#include "common/network/http/http_types.h"

#include <QCoro/QCoroTask>

struct PlainRequest
{
    QUrl url;
    HttpHeaders headers;
    /// Gives up when the connection is not made in time.
    qint64 connectTimeoutMs = 0;
    /// Gives up when the server stays silent this long once the request is out (0: no limit).
    qint64 idleTimeoutMs = 0;
    std::shared_ptr<CancelToken> cancelToken;
};

class PlainHttpClient
{
public:
    /// GET; any status comes back as a response. Throws HttpError for transport failures.
    static QCoro::Task<HttpResponse> get(PlainRequest request);
};
