#include "common/network/smart_domain/network_ping.h"

#include "common/network/http/plain_http_client.h"

#include <QElapsedTimer>

QCoro::Task<int> getRequestUrlLatency(QString url, std::shared_ptr<CancelToken> cancelToken)
{
    // Real time even under a virtual clock: this measures the network, it is not a timer.
    QElapsedTimer stopwatch;
    stopwatch.start();
    try {
        PlainRequest request;
        request.url = QUrl(url);
        request.connectTimeoutMs = 3000;
        request.headers.set("check_agent", "app_traffic");
        request.cancelToken = std::move(cancelToken);
        const HttpResponse response = co_await PlainHttpClient::get(request);
        if (response.statusCode == 200)
            co_return int(stopwatch.elapsed());
    } catch (const HttpError&) {
    }
    co_return 5000;
}
