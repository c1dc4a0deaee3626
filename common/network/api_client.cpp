/*
 * Sends the app's HTTP requests, turns the answers into data and decides how a failure is told.
 * The verb methods and upload run through _request, which returns the business data; rawGet and
 * rawPost run through _rawRequest, which returns the whole envelope. Both build the options,
 * fetch, drop an answer whose sign-in has ended, decode, and hand a failure to _handleException.
 * Paths that submit_paths knows as submits follow stricter rules: they are not sent twice, they
 * keep their answer after a sign-out, and submit_failure words their failures.
 */
#include "common/network/api_client.h"

#include "common/config/flavors.h"
#include "common/log/logger.h"
#include "common/network/interceptors/common_interceptor.h"
#include "common/network/interceptors/curl_logger_interceptor.h"
#include "common/network/interceptors/mvt_log_interceptor.h"
#include "common/network/interceptors/network_error_interceptor.h"
#include "common/network/interceptors/ravu_retry_interceptor.h"
#include "common/network/interceptors/tingyun_interceptor.h"
#include "common/network/request_locale.h"
#include "common/network/smart_domain/speed_test_domain_manager.h"
#include "common/network/submit_failure.h"
#include "common/network/submit_paths.h"
#include "common/service/auth_session.h"
#include "common/service/user_service.h"
#include "common/service/user_session.h"
#include "common/utils/common_util.h"
#include "common/utils/device_utils.h"
#include "common/utils/instance_slot.h"
#include "common/utils/storage/key_value_storage.h"
#include "common/widgets/common_snack_bar.h"
#include "common/widgets/loading.h"
#include "common/widgets/loading_scope.h"
#include "l10n/lt.h"
#include "l10n/lt_runtime.h"
#include "platform/get/get.h"

#include <QCoroFuture>
#include <QFileInfo>
#include <QHash>
#include <QtConcurrent>

namespace {

constexpr qint64 kTimeoutMs = 10'000;
constexpr qint64 kUploadTimeoutMs = 60'000;
// Answers past this size are decoded on a worker: a long list would otherwise stall frames.
constexpr qsizetype kWorkerDecodeBytes = 256 * 1024;

// Only printable ASCII goes into a header value.
QString printableAscii(const QString& text)
{
    // Other characters are dropped, not replaced: "Café 5" becomes "Caf 5", and a name with no
    // printable ASCII becomes empty.
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        if (c.unicode() >= 0x20 && c.unicode() <= 0x7E)
            out.append(c);
    }
    return out.trimmed();
}

// A request asked under a sign-in that has ended since (a sign-out, another account) ends as a
// silent cancel, whatever it brings back: its answer is that account's data and must not land in the
// account signed in now, and its 401 must not sign that one out. A submit keeps its answer and its
// failures (what became of a tap is always told), all but a 401.
bool itsSignInEnded(const RequestOptions& asked)
{
    const quint64 session = CommonInterceptor::sessionOf(asked);
    // A session of 0 does not count as ended. Any other must equal the current one: a request
    // stamped 3 is stale once the session is 4.
    return session != 0 && session != UserSession::session();
}

bool isSubmit(const RequestOptions& asked)
{
    // Only the path is matched, without the query, so parameters do not change whether a request
    // is a submit.
    return submit_paths::match(asked.method, asked.uri().path()).has_value();
}

HttpError signInEnded(const RequestOptions& asked)
{
    return HttpError(HttpErrorType::cancel, asked, QStringLiteral("its sign-in has ended"));
}

void dropIfItsSignInEnded(const HttpResponse& response)
{
    // The throw lands in the caller's own HttpError handler, so a stale answer takes the same way
    // out as a transport failure.
    if (itsSignInEnded(response.requestOptions) && !isSubmit(response.requestOptions))
        throw signInEnded(response.requestOptions);
}

// Call it only from inside a catch block, since current_exception() is null elsewhere. For a
// submit whose sign-in has ended, a 500 keeps its own failure while a 401 becomes the silent
// cancel; for another request both become the cancel.
std::exception_ptr unlessItsSignInEnded(const HttpError& failure)
{
    const RequestOptions& asked = failure.requestOptions;
    const bool unauthorised = failure.response && failure.response->statusCode == 401;
    if (itsSignInEnded(asked) && (unauthorised || !isSubmit(asked)))
        return std::make_exception_ptr(signInEnded(asked));
    return std::current_exception();
}

const QHash<qint64, QString>& aiAccountCodes()
{
    static const QHash<qint64, QString> codes = [] {
        QHash<qint64, QString> h;
        // Both ends are included, which makes 15 codes; 800003 maps to the text key
        // "error_800003".
        for (qint64 code = 800000; code <= 800014; ++code)
            h.insert(code, QStringLiteral("error_%1").arg(code));
        return h;
    }();
    return codes;
}

// Keyed by the envelope's msg, not its code. The digits run against each other: PIN_CODE_FAIL1
// leads to the text for 4 attempts and PIN_CODE_FAIL4 to the one for 1 attempt, so keep the pairs
// as they are when adding one.
const QHash<QString, QString>& messageCodes()
{
    static const QHash<QString, QString> codes = {
        {QStringLiteral("ATC_RECEIVE_COUPON_001"), QStringLiteral("WELFARE_COUPON_1004")},
        {QStringLiteral("PIN_CODE_FAIL1"), QStringLiteral("pin_code_fail_4_attempts")},
        {QStringLiteral("PIN_CODE_FAIL2"), QStringLiteral("pin_code_fail_3_attempts")},
        {QStringLiteral("PIN_CODE_FAIL3"), QStringLiteral("pin_code_fail_2_attempts")},
        {QStringLiteral("PIN_CODE_FAIL4"), QStringLiteral("pin_code_fail_1_attempt")},
        {QStringLiteral("PIN_CODE_FAIL_MAX"), QStringLiteral("pin_code_fail_max_attempts")},
        {QStringLiteral("ACTIVE_CODE_FAIL1"), QStringLiteral("active_code_fail_4_attempts")},
        {QStringLiteral("ACTIVE_CODE_FAIL2"), QStringLiteral("active_code_fail_3_attempts")},
        {QStringLiteral("ACTIVE_CODE_FAIL3"), QStringLiteral("active_code_fail_2_attempts")},
        {QStringLiteral("ACTIVE_CODE_FAIL4"), QStringLiteral("active_code_fail_1_attempt")},
        {QStringLiteral("ACTIVE_CODE_FAIL_MAX"), QStringLiteral("active_code_fail_max_attempts")},
        {QStringLiteral("VISA_CARD_HOLDER_NAME_INVALID"), QStringLiteral("payment_cardholder_name_required_en")},
    };
    return codes;
}

// Covers 1300000 to 1300018. The next code, 1300019, is absent because _handleBusinessResponse
// shows the server's own msg for it.
const QHash<qint64, QString>& redPacketCodes()
{
    static const QHash<qint64, QString> codes = {
        {1300000, QStringLiteral("red_package_feature_disabled")},
        {1300001, QStringLiteral("red_package_not_exist")},
        {1300002, QStringLiteral("red_package_creating")},
        {1300003, QStringLiteral("red_package_all_received_error")},
        {1300004, QStringLiteral("red_package_expired")},
        {1300005, QStringLiteral("red_package_already_received")},
        {1300006, QStringLiteral("red_package_receive_failed_error")},
        {1300007, QStringLiteral("red_package_insufficient_balance")},
        {1300008, QStringLiteral("red_package_create_failed")},
        {1300009, QStringLiteral("red_package_system_busy")},
        {1300010, QStringLiteral("red_package_operation_too_frequent")},
        {1300011, QStringLiteral("red_package_already_received_error")},
        {1300012, QStringLiteral("red_package_user_restricted_create")},
        {1300013, QStringLiteral("red_package_user_restricted_receive")},
        {1300014, QStringLiteral("red_package_invalid_2fa")},
        {1300015, QStringLiteral("red_package_currency_not_supported")},
        {1300016, QStringLiteral("red_package_count_exceed_max")},
        {1300017, QStringLiteral("red_package_amount_below_min")},
        {1300018, QStringLiteral("red_package_amount_exceed_max")},
    };
    return codes;
}

ApiException mapped(const ApiResponse& envelope, const QString& key)
{
    // The tables hold text keys, and the wording is looked up at each failure, so a table built
    // once does not fix the text.
    const QString text = LtRuntime::textByKey(key);
    // The server's code is kept beside the mapped text, so an error callback can still branch on
    // it.
    return ApiException(envelope.code, text, text);
}

// The request whose failure is being handled (set around _handleException, which runs synchronously),
// so the failure of a submit is said by the submit rule.
class CurrentRequest
{
public:
    CurrentRequest(const QByteArray& method, const QString& path) : _previous(current())
    {
        // Set to none when the path is no submit, so an outer request's value does not leak into
        // this one; the destructor puts the outer value back.
        current() = submit_paths::match(method, path);
    }
    ~CurrentRequest() { current() = _previous; }
    CurrentRequest(const CurrentRequest&) = delete;
    CurrentRequest& operator=(const CurrentRequest&) = delete;
    static std::optional<SubmitPath> submit() { return current(); }

private:
    static std::optional<SubmitPath>& current()
    {
        // One slot per thread, shared by all the coroutines that run on it. A guard held across a
        // co_await would let another request's failure be handled under this one's rule.
        thread_local std::optional<SubmitPath> c;
        return c;
    }
    std::optional<SubmitPath> _previous;
};


// A submit answered without a code (an empty body, "{}", an object with only a "msg") was neither
// booked nor refused as far as anyone can tell: it reads as an answer that does not read, so its
// outcome is unknown, whichever call sent it. Its caller must never take it for a refusal.
void throwUnlessASubmitIsAnswered(const ApiResponse& envelope, const QByteArray& method, const QString& path)
{
    // This tests whether a code is present, not its value: code 0 passes, and so does an error
    // code, which is a clear refusal.
    if (!envelope.code && submit_paths::match(method, path))
        throw ApiFormatError("a submit's answer carries no code");
}

/// A request of the verb carrying every option its verb's options hold; each verb has its own set,
/// so an option added to one is copied without touching the others.
template <class Request, class Options>
Request requestOf(const char* method, QString path, Options& o)
{
    Request r;
    r.method = method;
    r.path = std::move(path);
    // The options are moved from, so the caller must not use them afterwards. Headers and the
    // error callback are taken without a check, so each options type has to have both.
    r.headers = std::move(o.headers);
    r.errorCallback = std::move(o.errorCallback);
    // The test is made at compile time: when an options type lacks the member, the branch is left
    // out and the request keeps its default. A new option needs a branch of its own here to reach
    // the request.
    if constexpr (requires { o.data; })
        r.data = std::move(o.data);
    if constexpr (requires { o.queryParameters; })
        r.queryParameters = std::move(o.queryParameters);
    if constexpr (requires { o.queryOrder; })
        r.queryOrder = std::move(o.queryOrder);
    if constexpr (requires { o.cancelToken; })
        r.cancelToken = std::move(o.cancelToken);
    if constexpr (requires { o.isShowLoading; })
        r.isShowLoading = o.isShowLoading;
    if constexpr (requires { o.isUpload; })
        r.isUpload = o.isUpload;
    if constexpr (requires { o.isReThrowError; })
        r.isReThrowError = o.isReThrowError;
    if constexpr (requires { o.onSendProgress; })
        r.onSendProgress = std::move(o.onSendProgress);
    if constexpr (requires { o.onBody; })
        r.onBody = std::move(o.onBody);
    return r;
}
} // namespace

ApiClient& ApiClient::instance()
{
    return lastingSlotInstance<ApiClient>([] { return new ApiClient(); });
}

void ApiClient::resetForTest()
{
    // Requests still awaited end as cancelled first, so the coroutines awaiting them finish.
    if (ApiClient* client = lastingInstanceSlot<ApiClient>())
        client->_dio->abortAll();
    // The slot is emptied before the client is destroyed, so nothing that runs during the
    // destruction can find it there. With no client this deletes null, which does nothing.
    delete std::exchange(lastingInstanceSlot<ApiClient>(), nullptr);
}

ApiClient::ApiClient() : _dio(std::make_unique<HttpEngine>())
{
    _setDioOptions();
    _dio->addInterceptor(std::make_shared<CommonInterceptor>());
    _dio->addInterceptor(std::make_shared<NetworkErrorInterceptor>());
    // Decided at compile time: where the logger is disabled, no such interceptor is added.
    if constexpr (CurlLoggerDioInterceptor::enabled())
        _dio->addInterceptor(std::make_shared<CurlLoggerDioInterceptor>());
    _dio->addInterceptor(std::make_shared<MvtLogInterceptor>());
    _dio->addInterceptor(std::make_shared<TingyunInterceptor>());
    // The interceptor gets a plain pointer back to the engine it is added to, and retryRule tells
    // it whether a failed request may go again.
    _dio->addInterceptor(std::make_shared<RavuRetryInterceptor>(_dio.get(), &ApiClient::retryRule));
}

void ApiClient::_setDioOptions()
{
    // A debug proxy, written by the test build's debug page; read once per start. A production
    // build ignores a stored proxy: it would route every token through an unchecked host.
    if (F::currentFlavor != Flavor::qa)
        return;
    auto& store = KeyValueStorage::instance();
    const QString ip = store.getString(QStringLiteral("proxyIp"));
    const QString port = store.getString(QStringLiteral("proxyPort"));
    if (!ip.isEmpty()) {
        // The proxy is kept in two forms, as a rule text of the shape "PROXY host:port" and as the
        // engine's own setting, so a change must reach both.
        _proxyRule = QStringLiteral("PROXY ") + ip + QLatin1Char(':') + port;
        _dio->setProxy(QNetworkProxy(QNetworkProxy::HttpProxy, ip, quint16(port.toUInt())));
    }
}

bool ApiClient::retryRule(const HttpError& error, int attempt)
{
    // The rule judges the kind of failure only and sets no limit on the number of attempts.
    Q_UNUSED(attempt);
    // A submit's path goes once whatever the method and failure: a second send could book it twice
    // (a red packet claim and a reward claim are GETs).
    if (submit_paths::match({}, error.requestOptions.uri().path()))
        return false;
    // A request that may change something on the server goes again only when it provably never
    // left the device; otherwise a second send could move money twice.
    const QByteArray method = error.requestOptions.method.toUpper();
    // The method was upper-cased, so "post" is caught too. For these verbs neverSent alone
    // decides: a timeout after the request went out is not repeated, although the same timeout on
    // a GET is.
    if (method == "POST" || method == "PUT" || method == "DELETE" || method == "PATCH")
        return error.neverSent;
    switch (error.type) {
    case HttpErrorType::connectionTimeout:
    case HttpErrorType::sendTimeout:
    case HttpErrorType::receiveTimeout:
        return true;
    default:
        break;
    }
    // A GET answered with 503 goes again and one answered with 404 does not. A failure without a
    // response, such as a cancel, ends here as false.
    return error.response && (error.response->statusCode == 500 || error.response->statusCode == 503);
}

// The headers are taken by value because the coroutine suspends several times before it uses them;
// a reference could outlive the caller's object.
QCoro::Task<HttpHeaders> ApiClient::_handleHeader(HttpHeaders headers)
{
    const QString deviceId = co_await DeviceUtils::getDeviceId();
    const QString versionName = co_await CommonUtil::getAppVersionName();
    const QString versionCode = co_await CommonUtil::getAppVersionCode();
    const QString deviceName = co_await DeviceUtils::getDeviceName();
    const QString userAgent = co_await CommonUtil::getUserAgent();
    // Looked up after the last co_await, so the uid is that of the account signed in at this
    // moment and the pointer is not held across a suspension. With no service or no sign-in the
    // uid is empty text.
    UserService* user = Get::tryFind<UserService>();
    const QString uid = user && user->isLogin() ? QString::number(user->getUserId()) : QString();

    HttpHeaders h;
    h.set("Accept-Language", acceptLanguageFor(currentRequestLocale()).toUtf8());
    h.set("Content-Type", "application/json");
    h.set("app-os", "ios");
    h.set("client-code", deviceId.toUtf8());
    h.set("device-id", deviceId.toUtf8());
    h.set("app-version-name", versionName.toUtf8());
    h.set("app-version-code", versionCode.toUtf8());
    h.set("client-device-name", printableAscii(deviceName).toUtf8());
    h.set("user-agent", printableAscii(userAgent).toUtf8());
    h.set("isEnterprise", F::currentFlavor == Flavor::prodOfficial ? "true" : "false");
    h.set("check_agent", "app_traffic");
    h.set("uid", uid.toUtf8());
    // Merged after all the defaults are set, so the caller's headers are the last to be applied.
    h.merge(headers);
    co_return h;
}

// Takes the response by reference and may suspend, so the caller has to keep it alive until the
// result is there; both callers hold it as a local.
QCoro::Task<ApiResponse> ApiClient::_decodeResponse(const HttpResponse& response)
{
    // A status other than 200 goes the direct way whatever its size, as _handleResponse throws
    // without parsing the body. A 200 with 262,144 bytes or more is parsed on the worker.
    if (response.statusCode != 200 || response.body.size() < kWorkerDecodeBytes)
        co_return _handleResponse(response);
    using Decoded = std::variant<ApiResponse, std::string>;
    // The job captures a body of its own and does not refer to the response, which belongs to the
    // awaiting coroutine.
    QFuture<Decoded> job = QtConcurrent::run([body = response.body]() -> Decoded {
        try {
            return ApiResponse::fromBody(body);
        } catch (const ApiFormatError& e) {
            // A format failure crosses the threads as its text and is thrown again on the awaiting
            // side, so callers see an ApiFormatError on either way of decoding.
            return std::string(e.what());
        }
    });
    // The result is taken out of the future, not copied: the copy left in the future's store would
    // be the tree's last hold, freed on this thread whenever the future's watcher goes (even while
    // a worker is parsing the next answer and contends for the same heap).
    co_await QFuture<void>(job);
    // Taking the result leaves the future without one, so this can be done only once.
    Decoded decoded = job.takeResult();
    if (const auto* failure = std::get_if<std::string>(&decoded))
        throw ApiFormatError(*failure);
    co_return std::move(std::get<ApiResponse>(decoded));
}

ApiResponse ApiClient::_handleResponse(const HttpResponse& response)
{
    if (response.statusCode == 200)
        return ApiResponse::fromBody(response.body);
    throw ApiException::from(ErrorInfo(-99));
}

QJsonObject ApiClient::_handleBusinessResponse(const ApiResponse& envelope)
{
    // The code is optional, and an absent one does not equal 0, so an envelope without a code
    // falls through to the throws below.
    if (envelope.code == 0) {
        if (envelope.data.isObject())
            return envelope.data.toObject();
        if (envelope.data.isNull() || envelope.data.isUndefined())
            return {};
        // Callers get an object in each case: a bare list [1,2] is wrapped as {"data":[1,2]}, and
        // null data gives an empty object.
        return QJsonObject{{QStringLiteral("data"), envelope.data}};
    }
    // The order of the lookups decides which text wins: the account codes, then msg, then the red
    // packet codes. Code 1300005 with the msg "PIN_CODE_FAIL1" therefore gets the PIN text.
    if (envelope.code) {
        if (auto it = aiAccountCodes().constFind(*envelope.code); it != aiAccountCodes().constEnd())
            throw mapped(envelope, *it);
    }
    if (envelope.msg) {
        if (auto it = messageCodes().constFind(*envelope.msg); it != messageCodes().constEnd())
            throw mapped(envelope, *it);
    }
    if (envelope.code) {
        if (auto it = redPacketCodes().constFind(*envelope.code); it != redPacketCodes().constEnd())
            throw mapped(envelope, *it);
        // The server's msg serves as both texts here, where the general case below takes
        // errorMsg() for the second.
        if (*envelope.code == 1300019) {
            const QString msg = envelope.msg.value_or(QString());
            throw ApiException(envelope.code, msg, msg);
        }
    }
    throw ApiException(envelope.code, envelope.msg.value_or(QString()), envelope.errorMsg());
}

QCoro::Task<RequestOptions> ApiClient::_options(const Request& r, qint64 timeoutMs)
{
    RequestOptions o;
    o.method = r.method;
    // The base address is asked for on each request, so a switch of domain applies from the next
    // one.
    o.url = SpeedTestDomainManager::instance().baseUrl() + r.path;
    o.headers = co_await _handleHeader(r.headers);
    // Copied, not moved, because the caller still needs its request after the fetch for the
    // callbacks and the failure handling.
    o.queryParameters = r.queryParameters;
    o.queryOrder = r.queryOrder;
    o.data = r.data;
    // The connect limit follows the request's own flag, while the other two follow the argument.
    // For an upload sent through _request all three are 60,000 ms.
    o.connectTimeoutMs = r.isUpload ? kUploadTimeoutMs : kTimeoutMs;
    o.sendTimeoutMs = timeoutMs;
    o.receiveTimeoutMs = timeoutMs;
    o.cancelToken = r.cancelToken;
    o.onSendProgress = r.onSendProgress;
    co_return o;
}

QCoro::Task<ApiClient::Data> ApiClient::_request(Request r)
{
    // A local of the coroutine, so it lasts through the fetch, the decoding and the failure
    // handling, and ends on each way out.
    const LoadingScope overlay(r.isShowLoading, LoadingMaskType::clear);
    logger.d(QStringLiteral("api request: ") + SpeedTestDomainManager::instance().baseUrl() + r.path);
    // Both handlers only store the failure; it is dealt with once, after the try block, whichever
    // step threw it.
    std::exception_ptr failure;
    try {
        RequestOptions options = co_await _options(r, r.isUpload ? kUploadTimeoutMs : kTimeoutMs);
        const HttpResponse response = co_await _dio->fetch(std::move(options));
        // Checked before the decoding, so a stale answer is neither parsed nor passed to onBody.
        dropIfItsSignInEnded(response);
        const ApiResponse envelope = co_await _decodeResponse(response);
        // Has to come before the business check, which would turn a missing code into an
        // ApiException and make an unknown outcome look like a refusal.
        throwUnlessASubmitIsAnswered(envelope, r.method, r.path);
        QJsonObject result = _handleBusinessResponse(envelope);
        // Reached only with code 0, since any other answer has thrown by now. An exception from
        // this callback is handled as a failure of the request.
        if (r.onBody)
            r.onBody(response.body);
        co_return result;
    } catch (const HttpError& e) {
        failure = unlessItsSignInEnded(e);
    } catch (...) {
        failure = std::current_exception();
    }
    bool handled = false;
    {
        // The block ends the guard right after the synchronous handling, before the coroutine goes
        // on.
        const CurrentRequest current(r.method, r.path);
        handled = _handleException(failure, r.isReThrowError, r.errorCallback);
    }
    // None tells the caller that the request failed and the failure has been dealt with; an empty
    // object, by contrast, is a success without data.
    if (handled)
        co_return std::nullopt;
    // Rethrows the stored failure itself, not the ApiException made from it while handling, so the
    // caller can still tell a transport error by its type.
    std::rethrow_exception(failure);
}

QCoro::Task<std::optional<ApiResponse>> ApiClient::_rawRequest(Request r)
{
    const LoadingScope overlay(r.isShowLoading, LoadingMaskType::clear);
    std::exception_ptr failure;
    try {
        RequestOptions options = co_await _options(r, kTimeoutMs);
        // Replaces the limit _options chose from the upload flag, so a raw request has 10,000 ms
        // for each phase.
        options.connectTimeoutMs = kTimeoutMs;
        const HttpResponse response = co_await _dio->fetch(std::move(options));
        dropIfItsSignInEnded(response);
        ApiResponse envelope = co_await _decodeResponse(response);
        throwUnlessASubmitIsAnswered(envelope, r.method, r.path);
        // The envelope is returned whatever its code, so the caller must check it: 1300005 arrives
        // here as a normal result, where _request would throw.
        co_return envelope;
    } catch (const HttpError& e) {
        failure = unlessItsSignInEnded(e);
    } catch (...) {
        failure = std::current_exception();
    }
    {
        const CurrentRequest current(r.method, r.path);
        // The result is not used: a raw request does not rethrow the failure but ends with none
        // after it has been handled.
        _handleException(failure, false, r.errorCallback);
    }
    co_return std::nullopt;
}

bool ApiClient::_handleException(const std::exception_ptr& error, bool isReThrowError, const ErrorCallback& errorCallback)
{
    const ApiException ex = ApiException::from(error);
    logger.e(QStringLiteral("api exception ") + QString::fromUtf8(ex.what()));
    // Comes before the callback and the rethrow: a 401 is shown, logs out when a logout service is
    // set, and counts as handled even if the caller asked for a rethrow.
    if (ex.code == 401) {
        _showError(ex);
        if (const auto& logout = AuthSession::services().logout)
            logout(true);
        return true;
    }
    const submit_failure::Transport transport = submit_failure::transportOf(error);
    {
        // A callback may ask whether the outcome is known; it reads these facts.
        const submit_failure::HandlingScope handling(transport);
        // A callback that returns true takes the failure over: no message is shown here and
        // nothing is rethrown, whatever isReThrowError says. If it returns false, the normal
        // handling goes on.
        if (errorCallback && errorCallback(ex))
            return true;
    }
    if (const auto submit = CurrentRequest::submit()) {
        // A tap's failure is always said, and a money move's unknown outcome as unknown.
        if (const auto text = submit_failure::text(ex, transport, submit->movesMoney))
            submit_failure::show(*text);
    } else {
        _showError(ex);
    }
    // Asking for a rethrow does not silence the message: by now it has been through the display
    // rules, and the caller gets the exception as well.
    return !isReThrowError;
}

void ApiClient::_showError(const ApiException& ex)
{
    // A msg that is not empty settles the matter: the return in this branch keeps ex.message from
    // being shown in its place, even when the msg itself is held back.
    if (ex.msg && !ex.msg->isEmpty()) {
        const Lt& lt = Lt::of();
        const QString& msg = *ex.msg;
        // The msg is compared with the three texts as worded by Lt, not with their keys, and one
        // that equals any of them is not shown.
        if (msg != lt.SYMBOL_001() && msg != lt.OTC_UNKNOWN_ERROR() && msg != lt.unknown_error_msg())
            CommonSnackBar::showError(msg);
        return;
    }
    // The fallback for a failure without a msg; ignore() or an empty message keeps it silent.
    if (!ex.ignore() && !ex.message.isEmpty())
        CommonSnackBar::showError(ex.message);
}

// As in the other verbs, the path and options are taken by value, so they live in the coroutine
// and the caller's temporaries may go.
QCoro::Task<ApiClient::Data> ApiClient::get(QString path, GetOptions o)
{
    co_return co_await _request(requestOf<Request>("GET", std::move(path), o));
}

QCoro::Task<ApiClient::Data> ApiClient::post(QString path, PostOptions o)
{
    co_return co_await _request(requestOf<Request>("POST", std::move(path), o));
}

QCoro::Task<ApiClient::Data> ApiClient::put(QString path, PutOptions o)
{
    co_return co_await _request(requestOf<Request>("PUT", std::move(path), o));
}

// Named with an underscore because delete is a C++ keyword.
QCoro::Task<ApiClient::Data> ApiClient::delete_(QString path, DeleteOptions o)
{
    co_return co_await _request(requestOf<Request>("DELETE", std::move(path), o));
}

QCoro::Task<ApiClient::Data> ApiClient::upload(QString path, QString file, HttpHeaders headers, bool isShowLoading,
                                               std::function<void(qint64, qint64)> onSendProgress,
                                               QVariantMap queryParameters)
{
    FormData form;
    // The name sent is the part after the last slash: "/a/b/pic.png" is sent as "pic.png", and a
    // path without a slash is used whole.
    form.files.append(MultipartFile{QStringLiteral("file"), file, file.section(QLatin1Char('/'), -1)});
    PostOptions o;
    o.data = std::move(form);
    o.queryParameters = std::move(queryParameters);
    o.headers = std::move(headers);
    o.isShowLoading = isShowLoading;
    // This flag is what selects the longer time limits in _request.
    o.isUpload = true;
    o.onSendProgress = std::move(onSendProgress);
    // Goes through post, so an upload gets the same checks and failure messages. It passes no
    // error callback, so a caller learns of a failure only by the result.
    co_return co_await post(std::move(path), std::move(o));
}

QCoro::Task<std::optional<ApiResponse>> ApiClient::rawGet(QString path, std::shared_ptr<CancelToken> cancelToken,
                                                          ErrorCallback errorCallback, QVariantMap queryParameters,
                                                          QStringList queryOrder)
{
    // Filled by hand because the values come as separate arguments; the members not set here keep
    // the defaults of Request.
    Request r;
    r.method = "GET";
    r.path = std::move(path);
    r.queryParameters = std::move(queryParameters);
    r.queryOrder = std::move(queryOrder);
    r.cancelToken = std::move(cancelToken);
    r.isShowLoading = false;
    r.errorCallback = std::move(errorCallback);
    co_return co_await _rawRequest(std::move(r));
}

QCoro::Task<std::optional<ApiResponse>> ApiClient::rawPost(QString path, RequestBody data, bool isShowLoading,
                                                           RawPostOptions o)
{
    Request r = requestOf<Request>("POST", std::move(path), o);
    // Set after requestOf, so these two arguments win over anything the options brought for the
    // same members.
    r.data = std::move(data);
    r.isShowLoading = isShowLoading;
    co_return co_await _rawRequest(std::move(r));
}
