/*
 * Translates chat texts through a web service whose requests are signed with the configured key
 * pair. init stores the configuration and has to run before translate, which first looks in the
 * cache, then joins a request already running for the same target and text, and only then starts
 * one. _translateText builds, signs and posts the request; its outcome reaches the callers through
 * a shared Waiters record. callMethodSync serves the calls made by name: the style of the
 * translation box, the check whether a text can be translated, and the clearing of the cache.
 */
#include "features/message/plugins/my_text_translate_plugin.h"

#include "common/base/error_zone.h"
#include "common/config/flavors.h"
#include "common/network/tls_warm_up.h"
#include "common/utils/json_record.h"
#include "common/utils/storage/key_value_storage.h"
#include "platform/core/build_settings.h"
#include "platform/core/clock.h"

#include <QCoro/QCoroNetworkReply>
#include <QCryptographicHash>
#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageAuthenticationCode>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QPointer>
#include <QUrl>
#include <coroutine>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace {

// Signed by sign and sent by _translateText; the two must be the same bytes or the signature no
// longer fits the request.
const QByteArray kContentType = "application/json; charset=utf-8";
const QString kService = QStringLiteral("tmt");
const QString kAction = QStringLiteral("TextTranslate");
const QString kVersion = QStringLiteral("2018-03-21");
// These names must match the header lines of the canonical text in sign, in the same order.
const QString kSignedHeaders = QStringLiteral("content-type;host;x-tc-action");

QByteArray hmac(const QByteArray& key, const QByteArray& message)
{
    return QMessageAuthenticationCode::hash(message, key, QCryptographicHash::Sha256);
}

QByteArray sha256Hex(const QByteArray& data)
{
    return QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex();
}

// Holds a borrowed pointer: the destructor clears it, nothing here deletes it.
MyTextTranslatePlugin*& currentSlot()
{
    static MyTextTranslatePlugin* plugin = nullptr;
    return plugin;
}

} // namespace

// The outcome of one request, shared by the callers waiting for it. An empty error means that
// result counts. There is no lock, so the request and its callers must run on one thread.
struct MyTextTranslatePlugin::Waiters
{
    bool done = false;
    QString result;
    QString error;
    std::vector<std::coroutine_handle<>> handles;

    // Holds a share of the record, so that it outlives its removal from _inFlight. A finished
    // record does not suspend the caller at all.
    struct Awaiter
    {
        std::shared_ptr<Waiters> w;
        bool await_ready() const noexcept { return w->done; }
        void await_suspend(std::coroutine_handle<> h) { w->handles.push_back(h); }
        void await_resume() const {}
    };
    // done is set before anyone resumes, so a caller arriving meanwhile does not queue. The list
    // is moved out first because a resumed coroutine runs at once and could change it; a second
    // finish finds no old handles.
    void finish()
    {
        done = true;
        for (std::coroutine_handle<> h : std::exchange(handles, {}))
            h.resume();
    }
};

MyTextTranslatePlugin::MyTextTranslatePlugin(QObject* parent) : QObject(parent)
{
}

MyTextTranslatePlugin::~MyTextTranslatePlugin()
{
    if (currentSlot() == this)
        currentSlot() = nullptr;
    // Nobody is left waiting on a plug-in that is gone.
    for (const auto& w : std::exchange(_inFlight, {})) {
        w->error = QStringLiteral("translate error: plug-in closed");
        w->finish();
    }
}

MyTextTranslatePlugin* MyTextTranslatePlugin::current()
{
    return currentSlot();
}

void MyTextTranslatePlugin::setCurrent(MyTextTranslatePlugin* plugin)
{
    currentSlot() = plugin;
}

// Text that is no JSON object changes nothing and gives an empty map. Otherwise the key pair is
// replaced even by empty texts, while a missing region or target keeps its earlier value.
QVariantMap MyTextTranslatePlugin::init(const QString& configText)
{
    const QJsonDocument doc = QJsonDocument::fromJson(configText.toUtf8());
    if (configText.isEmpty() || !doc.isObject())
        return {};
    const QJsonObject o = doc.object();
    // The config names its keys in either case: the first given as a text counts.
    const auto text = [&o](std::initializer_list<const char*> keys) {
        return json_record::firstOf(o, keys, &json_record::stringValue).value_or(QString());
    };
    _secretId = text({"SecretId", "secretId"});
    _secretKey = text({"SecretKey", "secretKey"});
    const QString region = text({"Region", "region"});
    if (!region.isEmpty())
        _region = region;
    const QString target = text({"Target", "target"});
    if (!target.isEmpty())
        _defaultTarget = target;
    // A null is passed over: {"AppID": null, "projectId": 7} gives 7, but {"AppID": true,
    // "projectId": 7} stops at true and keeps the old id.
    for (const char* key : {"AppID", "appId", "ProjectId", "projectId"}) {
        const QJsonValue v = o.value(QLatin1String(key));
        if (v.isUndefined() || v.isNull())
            continue;
        // The first id given decides; one that is no whole number leaves the default.
        if (const std::optional<qint64> id = json_record::integerOrTextValue(v))
            _projectId = *id;
        break;
    }
    return o.toVariantMap();
}

QVariantMap MyTextTranslatePlugin::translateBoxStyle() const
{
    // Values fall back one by one, so a style that sets only "radius" keeps the other defaults. A
    // numeric text such as "12" also counts, by QVariant's conversion.
    const auto number = [](const QVariantMap& m, const char* key, double fallback) {
        bool ok = false;
        const double v = m.value(QLatin1String(key)).toDouble(&ok);
        return ok && m.contains(QLatin1String(key)) ? v : fallback;
    };
    const auto colour = [](const QVariantMap& m, const char* key, const char* fallback) {
        const QString v = m.value(QLatin1String(key)).toString();
        return v.isEmpty() ? QString::fromLatin1(fallback) : v;
    };
    return {{"paddingH", number(_boxPadding, "horizontal", 10)},
            {"paddingV", number(_boxPadding, "vertical", 8)},
            {"radius", number(_boxDecoration, "radius", 5)},
            {"color", colour(_boxDecoration, "color", "#1F000000")},
            {"textColor", colour(_translateTextStyle, "color", "#DE000000")},
            {"fontSize", number(_translateTextStyle, "fontSize", 14)},
            {"styled", !_boxPadding.isEmpty() || !_boxDecoration.isEmpty() || !_translateTextStyle.isEmpty()}};
}

QVariantMap MyTextTranslatePlugin::callMethodSync(const QString& methodName, const QString& data, const QVariant& methodValue)
{
    if (methodName == QLatin1String("setTranslateBoxStyle")) {
        QVariantMap in;
        if (methodValue.typeId() == QMetaType::QVariantMap) {
            in = methodValue.toMap();
        } else {
            const QJsonDocument doc = QJsonDocument::fromJson(data.toUtf8());
            // Nothing readable was given, so the style stays as it is; an empty object {} does go
            // on and resets all three parts.
            if (!doc.isObject())
                return {{"ok", true}};
            in = doc.object().toVariantMap();
        }
        // A part not given, or not a map, goes back to its default.
        const auto part = [&in](const char* key) {
            const QVariant v = in.value(QLatin1String(key));
            return v.typeId() == QMetaType::QVariantMap ? v.toMap() : QVariantMap();
        };
        _boxPadding = part("boxPadding");
        _boxDecoration = part("boxDecoration");
        _translateTextStyle = part("translateTextStyle");
        return {{"ok", true}};
    }
    if (methodName == QLatin1String("checkTranslateEnable") || methodName == QLatin1String("checkTransiateEnable")) {
        QVariantMap in = methodValue.toMap();
        if (in.value(QStringLiteral("message")).typeId() != QMetaType::QString)
            in = QJsonDocument::fromJson(data.toUtf8()).object().toVariantMap();
        const QString message = in.value(QStringLiteral("message")).typeId() == QMetaType::QString ? in.value(QStringLiteral("message")).toString() : QString();
        const QString target = in.value(QStringLiteral("targetLanguage")).typeId() == QMetaType::QString
                                   ? mapAppLanguageToTencentTarget(in.value(QStringLiteral("targetLanguage")).toString(), QLocale().name())
                                   : QString();
        return {{"enable", !message.trimmed().isEmpty() && isSupported(target)}};
    }
    // Requests already running are not cancelled: their callers still get their answers, but the
    // check in translate keeps those out of the emptied cache, and a new call for the same text
    // sends its own request.
    if (methodName == QLatin1String("clearTranslateCache")) {
        _cache.clear();
        _inFlight.clear();
        _reported.clear();
        return {{"ok", true}};
    }
    return {{"ok", false}};
}

// Only the bare "zh" depends on the locale, through the last part of its name: "zh_TW" and
// "zh_Hant_HK" give "zh-TW", "zh_CN" gives "zh". Other codes pass unchanged.
QString MyTextTranslatePlugin::mapAppLanguageToTencentTarget(const QString& language, const QString& localeName)
{
    if (language.isEmpty())
        return QString();
    if (language != QLatin1String("zh"))
        return language;
    const QString region = localeName.section(QLatin1Char('_'), -1);
    if (region == QLatin1String("TW") || region == QLatin1String("HK") || region == QLatin1String("MO"))
        return QStringLiteral("zh-TW");
    return QStringLiteral("zh");
}

// sign hashes exactly these bytes, so the body must be posted as returned and not serialised
// again.
QByteArray MyTextTranslatePlugin::requestBody(const QString& text, const QString& target, qint64 projectId)
{
    nlohmann::ordered_json body = nlohmann::ordered_json::object();
    body["SourceText"] = text.toStdString();
    body["Source"] = "auto";
    body["Target"] = target.toStdString();
    body["ProjectId"] = projectId;
    return QByteArray::fromStdString(body.dump());
}

MyTextTranslatePlugin::Signed MyTextTranslatePlugin::sign(const QString& secretId, const QString& secretKey, const QString& host,
                                                          const QByteArray& body, qint64 timestamp)
{
    // The scope needs the UTC day of the very timestamp that is signed: at 07:00 in a zone eight
    // hours ahead of UTC it is still the previous day.
    const QString date = QDateTime::fromSecsSinceEpoch(timestamp, Qt::UTC).toString(QStringLiteral("yyyy-MM-dd"));
    // Method, path, empty query, headers, header names and body hash, in this fixed layout. The
    // path / is fixed too, so the configured address must not have another. The action is
    // lower-cased here only; the header sent keeps its case.
    const QByteArray canonical = QByteArray("POST\n/\n\n") + "content-type:" + kContentType + "\nhost:" + host.toUtf8() +
                                 "\nx-tc-action:" + kAction.toLower().toUtf8() + "\n\n" + kSignedHeaders.toUtf8() + "\n" + sha256Hex(body);
    const QString scope = date + QLatin1Char('/') + kService + QStringLiteral("/tc3_request");
    const QByteArray toSign = QByteArray("TC3-HMAC-SHA256\n") + QByteArray::number(timestamp) + "\n" + scope.toUtf8() + "\n" + sha256Hex(canonical);
    // The raw digest of one step is the key of the next, in the order date, service, fixed ending;
    // only the final signature is written in hex.
    QByteArray key = hmac(QByteArray("TC3") + secretKey.toUtf8(), date.toUtf8());
    key = hmac(key, kService.toUtf8());
    key = hmac(key, "tc3_request");
    const QString signature = QString::fromLatin1(hmac(key, toSign).toHex());
    Signed s;
    s.body = body;
    s.timestamp = QString::number(timestamp);
    s.authorization = QStringLiteral("TC3-HMAC-SHA256 Credential=") + secretId + QLatin1Char('/') + scope + QStringLiteral(", SignedHeaders=") +
                      kSignedHeaders + QStringLiteral(", Signature=") + signature;
    return s;
}

QCoro::Task<QString> MyTextTranslatePlugin::translate(QString text, QString target)
{
    const QString key = target + QStringLiteral("::") + text;
    if (const auto hit = _cache.constFind(key); hit != _cache.constEnd())
        co_return *hit;
    std::shared_ptr<Waiters> w = _inFlight.value(key);
    if (!w) {
        w = std::make_shared<Waiters>();
        _inFlight.insert(key, w);
        QPointer<MyTextTranslatePlugin> self(this);
        // The lambda captures nothing: its parameters are copied into the coroutine's frame,
        // whereas captures would vanish with the lambda object at the end of this statement.
        AppErrorZone::run([](QPointer<MyTextTranslatePlugin> self, std::shared_ptr<Waiters> w, QString key, QString text, QString target) -> QCoro::Task<> {
            try {
                if (!self)
                    throw std::runtime_error("translate error: plug-in closed");
                QCoro::Task<QString> request = self->_translateText(text, target);
                w->result = co_await request;
                // Only a non-blank answer is cached, so a failed text can be asked for again. The
                // comparison with w drops an answer whose entry was cleared or replaced while the
                // request ran.
                if (self && !w->result.trimmed().isEmpty() && self->_inFlight.value(key) == w)
                    self->_cache.insert(key, w->result);
            } catch (const std::exception& e) {
                w->error = QString::fromUtf8(e.what());
            }
            // Removed before finish, so that a resumed caller asking again cannot join a request
            // that is over.
            if (self && self->_inFlight.value(key) == w)
                self->_inFlight.remove(key);
            w->finish();
        }(self, w, key, text, target));
    }
    typename Waiters::Awaiter waiting{w};
    // If the request failed before its first suspension, the record is already done and this goes
    // straight on. After the wait the plug-in may be gone, so only w and locals are used below.
    co_await waiting;
    if (!w->error.isEmpty())
        throw std::runtime_error(w->error.toStdString());
    if (w->result.trimmed().isEmpty())
        throw std::runtime_error("translate error: translate failed");
    const QString result = w->result; // a copy: co_return would move the shared text out
    co_return result;
}

QCoro::Task<QString> MyTextTranslatePlugin::_translateText(QString text, QString target)
{
    if (_secretId.isEmpty() || _secretKey.isEmpty())
        throw std::runtime_error("translate error: translate config missing: secretId/secretKey");
    const QUrl url(BuildSettings::string(QStringLiteral("chatTranslateApiUrl")));
    if (!url.isValid() || url.host().isEmpty())
        throw std::runtime_error("translate error: translate config missing: api address");
    const bool qa = F::currentFlavor == Flavor::qa;
    // Plain HTTP only to a test server of the QA build.
    if (url.scheme() != QLatin1String("https") && !qa)
        throw std::runtime_error("translate error: the translation service must use HTTPS");
    if (!_http)
        _http = new QNetworkAccessManager(this);
    // A debugging proxy, in the QA build only.
    QNetworkProxy proxy(QNetworkProxy::NoProxy);
    if (qa) {
        const QString ip = KeyValueStorage::instance().getString(QStringLiteral("proxyIp"));
        const QString port = KeyValueStorage::instance().getString(QStringLiteral("proxyPort"));
        if (!ip.isEmpty())
            proxy = QNetworkProxy(QNetworkProxy::HttpProxy, ip, quint16(port.toUInt()));
    }
    _http->setProxy(proxy);
    // The signed host must equal the Host header, which has the port only when the address names
    // one; port() is -1 otherwise.
    const QString host = url.port() > 0 ? url.host() + QLatin1Char(':') + QString::number(url.port()) : url.host();
    // The clock gives milliseconds and the signature takes whole seconds: 1700000000999 becomes
    // 1700000000. The timestamp header below must carry this same value.
    const Signed s = sign(_secretId, _secretKey, host, requestBody(text, target, _projectId), Clock::instance().nowMs() / 1000);
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, kContentType);
    request.setRawHeader("Authorization", s.authorization.toUtf8());
    request.setRawHeader("X-TC-Action", kAction.toUtf8());
    request.setRawHeader("X-TC-Version", kVersion.toUtf8());
    request.setRawHeader("X-TC-Region", _region.toUtf8());
    request.setRawHeader("X-TC-Timestamp", s.timestamp.toUtf8());
    request.setRawHeader("check_agent", "app_traffic");
    request.setTransferTimeout(15000);
    if (TlsWarmUp::mustWait(url))
        co_await TlsWarmUp::ready();
    ++_requestsSent;
    QNetworkReply* reply = _http->post(request, s.body);
    co_await reply;
    const QByteArray answer = reply->readAll();
    const QNetworkReply::NetworkError error = reply->error();
    const QString errorText = reply->errorString();
    reply->deleteLater();
    // An error answer that has a body goes on to the parsing, where a missing TargetText ends in
    // the general failure.
    if (error != QNetworkReply::NoError && answer.isEmpty())
        throw std::runtime_error(("translate error: " + errorText).toStdString());
    const QJsonValue target_ = QJsonDocument::fromJson(answer).object().value(QLatin1String("Response")).toObject().value(QLatin1String("TargetText"));
    if (!target_.isString())
        throw std::runtime_error("translate error: translate failed");
    co_return target_.toString();
}
