#pragma once
// The one HTTP client of the app. Every repository sends its REST requests through it: the path is
// joined to the current line's base URL, the per-request headers are added, the interceptors run
// (common headers, error report, curl print, request log, timing, retries), the envelope is decoded
// and its business code applied, and every failure becomes an ApiException that is shown as an
// error snack bar, handed to the caller's callback, or rethrown. 401 signs the user out.
//
//   auto data = co_await ApiClient::instance().get("/v1/spot/order/list", ApiClient::GetOptions::withoutLoading());
//   if (!data) co_return; // failed, and already handled
#include "common/network/api_exception.h"
#include "common/network/api_response.h"
#include "common/network/http/http_engine.h"

#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <functional>
#include <memory>
#include <optional>

/// Returns true when it handled the failure itself (then nothing is shown).
using ApiErrorCallback = std::function<bool(const ApiException&)>;
/// The callback of a request whose failure the caller handles itself (a default, a log line): nothing is shown.
inline bool hideApiError(const ApiException&)
{
    return true;
}

/// The options of a verb with one field set and no loading overlay while the request runs.
template <class Options, class Value>
Options optionsWithoutLoading(Value Options::*field, Value value)
{
    Options o;
    o.*field = std::move(value);
    o.isShowLoading = false;
    return o;
}

struct ApiGetOptions
{
    QVariantMap queryParameters;
    /// Query names sent first, in this order (the rest follow in key order).
    QStringList queryOrder;
    HttpHeaders headers;
    std::shared_ptr<CancelToken> cancelToken;
    bool isShowLoading = true;
    ApiErrorCallback errorCallback;
    bool isReThrowError = false;
    /// Sees the answer's raw text on success (the data objects come back with their keys sorted).
    std::function<void(const QByteArray&)> onBody;

    /// A GET that shows no loading overlay while it runs (a failure is still shown; quietGet hides both).
    static ApiGetOptions withoutLoading(QVariantMap queryParameters = {})
    {
        return optionsWithoutLoading(&ApiGetOptions::queryParameters, std::move(queryParameters));
    }
};
struct ApiPostOptions
{
    RequestBody data;
    QVariantMap queryParameters;
    QStringList queryOrder;
    HttpHeaders headers;
    std::shared_ptr<CancelToken> cancelToken;
    bool isShowLoading = true;
    bool isUpload = false;
    ApiErrorCallback errorCallback;
    bool isReThrowError = false;
    std::function<void(qint64, qint64)> onSendProgress;
    /// Sees the answer's raw text on success, for callers that need the key order the data
    /// objects lose (they come back sorted).
    std::function<void(const QByteArray&)> onBody;

    /// A POST that shows no loading overlay while it runs (a failure is still shown).
    static ApiPostOptions withoutLoading(RequestBody data = {})
    {
        return optionsWithoutLoading(&ApiPostOptions::data, std::move(data));
    }
};
struct ApiPutOptions
{
    RequestBody data;
    HttpHeaders headers;
    bool isShowLoading = true;
    ApiErrorCallback errorCallback;
    bool isReThrowError = false;

    /// A PUT that shows no loading overlay while it runs (a failure is still shown).
    static ApiPutOptions withoutLoading(RequestBody data = {})
    {
        return optionsWithoutLoading(&ApiPutOptions::data, std::move(data));
    }
};
struct ApiDeleteOptions
{
    RequestBody data;
    HttpHeaders headers;
    bool isShowLoading = true;
    ApiErrorCallback errorCallback;

    /// A DELETE that shows no loading overlay while it runs (a failure is still shown).
    static ApiDeleteOptions withoutLoading(RequestBody data = {})
    {
        return optionsWithoutLoading(&ApiDeleteOptions::data, std::move(data));
    }
};
struct ApiRawPostOptions
{
    std::shared_ptr<CancelToken> cancelToken;
    ApiErrorCallback errorCallback;
    HttpHeaders headers;
};

class ApiClient
{
public:
    using ErrorCallback = ApiErrorCallback;
    using GetOptions = ApiGetOptions;
    using PostOptions = ApiPostOptions;
    using PutOptions = ApiPutOptions;
    using DeleteOptions = ApiDeleteOptions;
    using RawPostOptions = ApiRawPostOptions;
    /// The envelope's data, or nothing after a handled failure.
    using Data = std::optional<QJsonObject>;

    /// The process-wide client, built on first use.
    static ApiClient& instance();

    QCoro::Task<Data> get(QString path, GetOptions options = {});
    QCoro::Task<Data> post(QString path, PostOptions options = {});
    QCoro::Task<Data> put(QString path, PutOptions options = {});
    QCoro::Task<Data> delete_(QString path, DeleteOptions options = {});
    /// A multipart form with the one field "file" (file name: the path's last segment), 60 s time-outs.
    QCoro::Task<Data> upload(QString path, QString file, HttpHeaders headers = {}, bool isShowLoading = true,
                             std::function<void(qint64, qint64)> onSendProgress = {}, QVariantMap queryParameters = {});
    /// The whole envelope, whatever its code; never shows the loading overlay.
    /// queryOrder: query names sent first, in this order (the rest follow in key order).
    QCoro::Task<std::optional<ApiResponse>> rawGet(QString path, std::shared_ptr<CancelToken> cancelToken = nullptr,
                                                   ErrorCallback errorCallback = {}, QVariantMap queryParameters = {},
                                                   QStringList queryOrder = {});
    QCoro::Task<std::optional<ApiResponse>> rawPost(QString path, RequestBody data, bool isShowLoading = true,
                                                    RawPostOptions options = {});

    /// The engine all requests go through.
    HttpEngine& engine() { return *_dio; }

    /// The headers built before every request, then the caller's (which win).
    QCoro::Task<HttpHeaders> _handleHeader(HttpHeaders headers);
    /// A 200 gives the decoded envelope; any other success status the generic failure.
    static ApiResponse _handleResponse(const HttpResponse& response);
    /// _handleResponse, on a worker for large answers.
    static QCoro::Task<ApiResponse> _decodeResponse(const HttpResponse& response);
    /// Code 0 gives the data as a map; any other code raises the mapped ApiException.
    static QJsonObject _handleBusinessResponse(const ApiResponse& envelope);
    /// Whether a failed attempt may be sent again.
    static bool retryRule(const HttpError& error, int attempt);
    /// "PROXY <ip>:<port>" when the debug proxy is set, else empty.
    QString proxyRule() const { return _proxyRule; }

    /// Test hook: the next instance() builds a fresh client (reading the proxy setting again).
    static void resetForTest();

private:
    ApiClient();
    /// The post's options hold every option a verb has.
    struct Request : ApiPostOptions
    {
        QByteArray method;
        QString path;
    };
    QCoro::Task<Data> _request(Request r);
    QCoro::Task<std::optional<ApiResponse>> _rawRequest(Request r);
    QCoro::Task<RequestOptions> _options(const Request& r, qint64 timeoutMs);
    bool _handleException(const std::exception_ptr& error, bool isReThrowError, const ErrorCallback& errorCallback);
    static void _showError(const ApiException& ex);
    void _setDioOptions();

    std::unique_ptr<HttpEngine> _dio;
    QString _proxyRule;
};
