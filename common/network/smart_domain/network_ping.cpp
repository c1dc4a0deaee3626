#include "common/network/smart_domain/network_ping.h"
#include "common/network/tls_warm_up.h"

#include <QCoreApplication>
#include <QCoroFuture>
#include <QElapsedTimer>
#include <QMutex>
#include <QNetworkAccessManager>
#include <QNetworkCookieJar>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QPromise>
#include <QSslConfiguration>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <optional>
#include <utility>

namespace {

constexpr int kFailedMs = 5000;
constexpr int kConnectTimeoutMs = 3000;

// Keeps nothing, so no probe sends what an earlier one was given.
class NoCookies : public QNetworkCookieJar
{
public:
    using QNetworkCookieJar::QNetworkCookieJar;
    bool setCookiesFromUrl(const QList<QNetworkCookie>&, const QUrl&) override { return false; }
};

// One worker thread for every probe, started on first use and stopped when the app quits.
class ProbeThread
{
public:
    static QObject* context()
    {
        static ProbeThread instance;
        return instance._context;
    }

    // The worker's one manager (a manager runs a thread of its own, so one per probe would start a
    // thread per probe). Called on the worker thread only.
    static QNetworkAccessManager* manager()
    {
        QObject* owner = context();
        auto* nam = owner->findChild<QNetworkAccessManager*>(QString(), Qt::FindDirectChildrenOnly);
        if (!nam) {
            nam = new QNetworkAccessManager(owner);
            nam->setCookieJar(new NoCookies(nam)); // like a fresh manager, a probe carries no cookies
        }
        return nam;
    }

private:
    ProbeThread()
    {
        _thread.setObjectName(QStringLiteral("line-probe"));
        _thread.start();
        _context = new QObject();
        _context->moveToThread(&_thread);
        // Stopped with the application, before static destruction, while Qt is still whole: a
        // manager deleted after Qt's own statics leaves its parts behind. An application that
        // never runs its loop (a test) still goes through its post routines.
        if (auto* app = QCoreApplication::instance()) {
            QObject::connect(app, &QCoreApplication::aboutToQuit, [this] { stop(); });
            qAddPostRoutine([] { s_instance->stop(); });
        }
        s_instance = this;
    }
    static inline ProbeThread* s_instance = nullptr;
    ~ProbeThread() { stop(); }

    void stop()
    {
        if (!_thread.isRunning())
            return;
        QObject* context = _context;
        QMetaObject::invokeMethod(context, [context] { delete context; }, Qt::BlockingQueuedConnection);
        _thread.quit();
        _thread.wait();
    }

    QThread _thread;
    QObject* _context = nullptr;
};

// Shared by the awaiting side and the worker; the worker owns everything Qt inside it.
struct Probe
{
    // Void, with the figure beside it: a promise dropped unfinished (at quit) must read as failed.
    QPromise<void> promise;
    std::atomic_int result{kFailedMs};
    std::atomic_bool cancelled{false};
    QMutex mutex;
    QPointer<QNetworkReply> reply; // guarded by mutex; lives on the worker thread
};

// Runs on the worker thread. Each probe opens a connection of its own, so the connect time is always
// measured: the connection is closed after the answer, never shared over HTTP/2, and a TLS session
// is not resumed from an earlier probe.
void runProbe(const std::shared_ptr<Probe>& probe, const QUrl& url)
{
    // Nothing to measure: answer at once rather than start a request only to abort it.
    const QString scheme = url.scheme();
    if (probe->cancelled || !url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        probe->promise.finish();
        return;
    }
    QNetworkAccessManager* nam = ProbeThread::manager();
    QNetworkRequest request(url);
    request.setRawHeader("check_agent", "app_traffic");
    request.setRawHeader("Connection", "close");
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    if (scheme == QLatin1String("https")) {
        QSslConfiguration tls = request.sslConfiguration();
        tls.setSslOption(QSsl::SslOptionDisableSessionSharing, true);
        tls.setSslOption(QSsl::SslOptionDisableSessionTickets, true);
        request.setSslConfiguration(tls);
    }
    auto stopwatch = std::make_shared<QElapsedTimer>();
    stopwatch->start();
    QNetworkReply* reply = nam->get(request);
    {
        QMutexLocker lock(&probe->mutex);
        probe->reply = reply;
    }

    auto* connectTimer = new QTimer(reply);
    connectTimer->setSingleShot(true);
    QObject::connect(connectTimer, &QTimer::timeout, reply, [reply] { reply->abort(); });
    QObject::connect(reply, &QNetworkReply::requestSent, connectTimer, &QTimer::stop);
    connectTimer->start(kConnectTimeoutMs);

    // The figure is the time to the answer's head; the body is never read.
    auto head = std::make_shared<std::optional<std::pair<int, int>>>(); // status, elapsed ms
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, stopwatch, head] {
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        if (*head || !status.isValid())
            return;
        *head = std::make_pair(status.toInt(), int(stopwatch->elapsed()));
        QMetaObject::invokeMethod(reply, &QNetworkReply::abort, Qt::QueuedConnection);
    });
    QObject::connect(reply, &QNetworkReply::finished, reply, [probe, reply, head] {
        const bool ok = *head && (*head)->first == 200 && !probe->cancelled;
        const int elapsed = *head ? (*head)->second : kFailedMs;
        {
            QMutexLocker lock(&probe->mutex);
            probe->reply.clear();
        }
        probe->result = ok ? elapsed : kFailedMs;
        probe->promise.finish();
        reply->deleteLater();
    });
    // After the connection above: an abort before the start reports "finished" at once.
    if (probe->cancelled)
        reply->abort();
}

} // namespace

QCoro::Task<int> getRequestUrlLatency(QString url, std::shared_ptr<CancelToken> cancelToken)
{
    // Always through the worker, also when it can only fail: the answer comes asynchronously either way.
    const QUrl target(url);
    auto probe = std::make_shared<Probe>();
    probe->cancelled = cancelToken && cancelToken->isCancelled();
    QFuture<void> future = probe->promise.future();
    probe->promise.start();
    QMetaObject::Connection onCancel;
    if (cancelToken) {
        onCancel = QObject::connect(cancelToken.get(), &CancelToken::cancelled, [probe] {
            probe->cancelled = true;
            QMutexLocker lock(&probe->mutex);
            if (QNetworkReply* reply = probe->reply.data())
                QMetaObject::invokeMethod(reply, &QNetworkReply::abort, Qt::QueuedConnection);
        });
    }
    // The worker would load the TLS back end itself, holding the loader's lock the UI thread needs.
    if (TlsWarmUp::mustWait(target))
        co_await TlsWarmUp::ready();
    QObject* context = ProbeThread::context();
    QMetaObject::invokeMethod(context, [probe, target] { runProbe(probe, target); }, Qt::QueuedConnection);

    co_await future;
    QObject::disconnect(onCancel);
    co_return probe->result.load();
}
