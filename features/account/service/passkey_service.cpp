/*
 * Runs the two WebAuthn ceremonies, sign-in and registration, between the back end and the
 * platform authenticator. Each fetches options from a begin call, turns them into an authenticator
 * request with a normalised relying-party id, and gets back a response that is written as JSON
 * text with a fixed key order. That text goes to a finish call, or to the caller when only a
 * verification is wanted. The inner steps throw; loginWithPasskey, getPasskeyCredentialString and
 * registerPasskey turn the exceptions into snack bars. The service has no data members, so a
 * ceremony's state lives in arguments and locals, and each attempt fetches fresh options.
 */
#include "features/account/service/passkey_service.h"

#include "common/utils/safe_convert.h"

#include "common/config/flavors.h"
#include "common/log/logger.h"
#include "common/market/record_readers.h"
#include "common/network/api_client.h"
#include "common/service/analytics_service.h"
#include "common/utils/login_history_util.h"
#include "common/widgets/common_snack_bar.h"
#include "features/account/controller/account_flow.h"
#include "features/account/login/authorize_controller.h"
#include "platform/core/ordered_json.h"
#include "platform/vendors/passkey/passkey_authenticator.h"

#include <QJsonArray>
#include <QUrl>
#include <stdexcept>

namespace {

// Wrong types surface as std::invalid_argument, the same exception passkeyRecordInt throws, so a
// reader of fromJson has one type to expect for a bad record.
constexpr auto passkeyRecordText = &record::strictAs<std::invalid_argument, &record::text>;

// Reads a whole number by way of double, the form in which the strict reader hands over a JSON
// number. No value gives nullopt, while a number that does not fit qint64, such as 1e30, throws:
// the two cases must stay apart, or a corrupt id would look like a missing one.
std::optional<qint64> passkeyRecordInt(const QJsonObject& o, const char* key)
{
    const std::optional<double> d = record::strictAs<std::invalid_argument, &record::number>(o, key);
    if (!d)
        return std::nullopt;
    const std::optional<qint64> n = truncatedInt64(*d);
    if (!n)
        throw std::invalid_argument(std::string("passkey record: ") + key + " is out of range");
    return n;
}

// The credential wrapper both ceremonies send, keys in this order, around the ceremony's own response.
QString publicKeyCredentialText(const QString& id, const QString& rawId, OrderedJson response)
{
    OrderedJson credential = OrderedJson::object();
    credential["id"] = id.toStdString();
    credential["rawId"] = rawId.toStdString();
    credential["response"] = std::move(response);
    // No extension results are passed on; the key is still sent, as an empty object.
    credential["clientExtensionResults"] = OrderedJson::object();
    credential["type"] = "public-key";
    return dumpCompactString(credential);
}

// The assertion as the back end reads it, keys in this order.
QString passkeyCredentialText(const PasskeyAssertionResponse& r)
{
    OrderedJson response = OrderedJson::object();
    response["clientDataJSON"] = r.clientDataJSON.toStdString();
    response["authenticatorData"] = r.authenticatorData.toStdString();
    response["signature"] = r.signature.toStdString();
    response["userHandle"] = r.userHandle.toStdString();
    return publicKeyCredentialText(r.id, r.rawId, std::move(response));
}

// The new credential as the back end reads it, keys in this order.
QString passkeyRegistrationText(const PasskeyRegistrationResponse& r)
{
    OrderedJson transports = OrderedJson::array();
    for (const QString& t : r.transports)
        transports.push_back(t.toStdString());
    OrderedJson response = OrderedJson::object();
    response["clientDataJSON"] = r.clientDataJSON.toStdString();
    response["attestationObject"] = r.attestationObject.toStdString();
    response["transports"] = std::move(transports);
    return publicKeyCredentialText(r.id, r.rawId, std::move(response));
}

} // namespace

PasskeyModel PasskeyModel::fromJson(const QJsonObject& json)
{
    PasskeyModel m;
    m.id = passkeyRecordInt(json, "id");
    m.username = passkeyRecordText(json, "username");
    m.deviceId = passkeyRecordText(json, "deviceId");
    m.userId = passkeyRecordInt(json, "userId");
    m.displayName = passkeyRecordText(json, "displayName");
    m.credentialId = passkeyRecordText(json, "credentialId");
    m.handle = passkeyRecordText(json, "handle");
    m.publicKey = passkeyRecordText(json, "publicKey");
    m.createTime = passkeyRecordInt(json, "createTime");
    m.updateTime = passkeyRecordInt(json, "updateTime");
    return m;
}

// Empty fields are written under their keys too, through valueOrNull, so the object has the same
// ten keys whatever the record held.
OrderedJson PasskeyModel::toJson() const
{
    const auto put = [](const auto& v) { return toOrderedJson(valueOrNull(v)); };
    return {{"id", put(id)},
            {"username", put(username)},
            {"deviceId", put(deviceId)},
            {"userId", put(userId)},
            {"displayName", put(displayName)},
            {"credentialId", put(credentialId)},
            {"handle", put(handle)},
            {"publicKey", put(publicKey)},
            {"createTime", put(createTime)},
            {"updateTime", put(updateTime)}};
}

PasskeyService& PasskeyService::instance()
{
    // Built on the first call and kept until the program ends.
    static PasskeyService service;
    return service;
}

// Answers false without asking the authenticator in the prodOfficial flavor. An exception from the
// authenticator also counts as "not supported", so callers can test the result without a try block
// of their own.
QCoro::Task<bool> PasskeyService::isPasskeySupported()
{
    if (F::currentFlavor == Flavor::prodOfficial)
        co_return false;
    try {
        co_return co_await PasskeyAuthenticator::instance().isSupported();
    } catch (...) {
        co_return false;
    }
}

// Posts to the same begin path as getLoginOptions but drops the options and keeps only whether
// they came. userName is taken by value, as in the other coroutines here: the coroutine frame then
// owns it across each co_await, where a reference could outlive the caller's string.
QCoro::Task<QString> PasskeyService::checkPasskey(QString userName)
{
    // Shared between this coroutine and the error callback, so the string lives as long as either
    // holds it. It stays empty if the post yields no data without the callback having run.
    auto message = std::make_shared<QString>();
    ApiClient::PostOptions o;
    o.data = QJsonValue(QJsonObject{{QStringLiteral("userName"), userName}});
    o.errorCallback = [message](const ApiException& e) {
        *message = e.message; // the server's raw text ("uaa_1007"), not its display form
        return true;
    };
    const auto data = co_await ApiClient::instance().post(QStringLiteral("/v1/uaa/webauthn/login/begin"), std::move(o));
    co_return data ? QStringLiteral("success") : *message;
}

QCoro::Task<QJsonObject> PasskeyService::getLoginOptions(QString userName)
{
    ApiClient::PostOptions o;
    o.data = QJsonValue(QJsonObject{{QStringLiteral("userName"), userName}});
    const auto data = co_await ApiClient::instance().post(QStringLiteral("/v1/uaa/webauthn/login/begin"), std::move(o));
    // The text thrown here is not shown by the callers in this class: loginWithPasskey reports it
    // as fail_reason, and getPasskeyCredentialString only searches it for a cancellation.
    if (!data)
        throw std::runtime_error(lt(QStringLiteral("request_failed")).toStdString());
    co_return *data;
}

// Reduces what the server sends as relying-party id to a bare host, since WebAuthn takes a domain
// there, without scheme, port or path. An input of blanks gives an empty string, which _assert and
// registerPasskey both treat as an error.
QString PasskeyService::_normalizeRpId(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return t;
    const QUrl direct(t, QUrl::StrictMode);
    if (direct.isValid() && !direct.host().isEmpty())
        return direct.host();
    // With a scheme in front, "example.com:443" now parses as host and port and gives
    // "example.com".
    const QUrl secure(QStringLiteral("https://") + t, QUrl::StrictMode);
    if (secure.isValid() && !secure.host().isEmpty())
        return secure.host();
    QString rest = t;
    for (const QString& scheme : {QStringLiteral("https://"), QStringLiteral("http://")}) {
        if (rest.startsWith(scheme))
            rest = rest.mid(scheme.size());
    }
    rest = rest.section(QLatin1Char('/'), 0, 0);
    return rest.section(QLatin1Char(':'), 0, 0);
}

// The shared front half of sign-in and verification: fetch options, build the request, ask the
// authenticator. The coroutine stores emptyRpId as a bare pointer, so the text must outlive the
// task; both callers pass string literals.
QCoro::Task<PasskeyAssertionResponse> PasskeyService::_assert(QString userName, const char* emptyRpId)
{
    const QJsonObject options = co_await getLoginOptions(userName);
    // A missing or non-object value becomes an empty object here, so the challenge test below also
    // covers options without this wrapper.
    const QJsonObject request = options.value(QStringLiteral("publicKeyCredentialRequestOptions")).toObject();
    if (!request.value(QStringLiteral("challenge")).isString())
        throw std::runtime_error("login challenge is missing");
    PasskeyAssertionRequest req;
    req.challenge = request.value(QStringLiteral("challenge")).toString();
    req.rpId = _normalizeRpId(request.value(QStringLiteral("rpId")).toString());
    if (req.rpId.isEmpty())
        throw std::runtime_error(emptyRpId);
    // An absent key leaves the request's allowCredentials at its default, whereas a present but
    // empty array assigns an empty list. In WebAuthn the list names the credentials that may
    // answer; without one, the authenticator offers those it finds for the relying party.
    if (request.contains(QStringLiteral("allowCredentials"))) {
        QList<PasskeyCredentialDescriptor> allowed;
        for (const QJsonValue& v : request.value(QStringLiteral("allowCredentials")).toArray()) {
            const QJsonObject c = v.toObject();
            PasskeyCredentialDescriptor d;
            d.id = c.value(QStringLiteral("id")).toString();
            d.type = c.value(QStringLiteral("type")).toString();
            for (const QJsonValue& t : c.value(QStringLiteral("transports")).toArray())
                d.transports.append(t.toString());
            allowed.append(d);
        }
        req.allowCredentials = allowed;
    }
    co_return co_await PasskeyAuthenticator::instance().authenticate(req);
}

// Only exchanges the assertion for the token fields. The app is not signed in until
// loginWithPasskey passes them to AuthorizeController.
QCoro::Task<QJsonObject> PasskeyService::completeLogin(PasskeyAssertionResponse response, QString userName)
{
    const QString credential = passkeyCredentialText(response);
    ApiClient::PostOptions o;
    // QJsonObject sorts its keys, so "credential" precedes "userName" here; the order inside the
    // credential is untouched because it is already text.
    o.data = QJsonValue(QJsonObject{
        {QStringLiteral("credential"), credential}, {QStringLiteral("userName"), userName}});
    const auto data = co_await ApiClient::instance().post(QStringLiteral("/v1/uaa/webauthn/login/finish"), std::move(o));
    if (!data)
        throw std::runtime_error(lt(QStringLiteral("passkey_login_failed")).toStdString());
    co_return *data;
}

// Success returns from inside the try block. Each handler only records what went wrong and falls
// through, so one place below reports the failure to analytics and picks the snack bar.
QCoro::Task<bool> PasskeyService::loginWithPasskey(QString userName)
{
    if (!co_await isPasskeySupported()) {
        CommonSnackBar::showError(lt(QStringLiteral("device_not_support_passkey")));
        co_return false;
    }
    QString failure;
    // Stays empty for exceptions that are not a PasskeyError, such as a missing challenge or a
    // refused finish call; those end in the general failure message.
    std::optional<PasskeyError::Kind> kind;
    try {
        const PasskeyAssertionResponse response = co_await _assert(userName, "login rpId is empty");
        const QJsonObject token = co_await completeLogin(response, userName);
        // The sign-in must complete before the navigation, so that the pages opened next find the
        // session in place. Success is logged and shown only after both.
        co_await AuthorizeController::instance().login(AuthorizeToken::fromJson(token));
        account_flow::navigateAfterLogin();
        AnalyticsService::instance().logEvent(QStringLiteral("login_success"),
                                              {{QStringLiteral("login_method"), QStringLiteral("passkey")}});
        CommonSnackBar::showSuccess(lt(QStringLiteral("passkey_login_success")));
        co_return true;
    } catch (const PasskeyError& e) {
        failure = QString::fromUtf8(e.what());
        kind = e.kind();
        // The wording can overrule the kind: a message such as "User canceled" contains "cancel"
        // and counts as a cancellation whatever e.kind() said. The user then gets a warning
        // instead of an error.
        if (e.code().toLower().contains(QStringLiteral("cancelled")) || failure.toLower().contains(QStringLiteral("cancel")))
            kind = PasskeyError::Kind::cancelled;
    } catch (const std::exception& e) {
        failure = QString::fromUtf8(e.what());
    }
    AnalyticsService::instance().logEvent(QStringLiteral("login_fail"), {{QStringLiteral("login_method"), QStringLiteral("passkey")},
                                                                        {QStringLiteral("fail_reason"), failure}});
    if (kind == PasskeyError::Kind::cancelled)
        CommonSnackBar::showWarn(lt(QStringLiteral("passkey_verification_canceled")));
    else if (kind == PasskeyError::Kind::noCredentials)
        CommonSnackBar::showWarn(lt(QStringLiteral("no_passkey_detected")));
    else
        CommonSnackBar::showError(lt(QStringLiteral("passkey_login_failed")));
    co_return false;
}

// Stops after the assertion and leaves sending it to the caller: no finish call, no token, no
// navigation and no analytics event.
QCoro::Task<std::optional<QString>> PasskeyService::getPasskeyCredentialString(QString userName)
{
    if (!co_await isPasskeySupported()) {
        CommonSnackBar::showError(lt(QStringLiteral("device_not_support_passkey")));
        co_return std::nullopt;
    }
    QString failure;
    bool noCredentials = false;
    try {
        co_return passkeyCredentialText(co_await _assert(userName, "authenticate rpId is empty"));
    } catch (const PasskeyError& e) {
        // Message and code are joined so that one text search below covers both. A cancelled kind
        // appends its own word, so it is recognised even when neither text mentions it.
        failure = QString::fromUtf8(e.what()) + QLatin1Char(' ') + e.code();
        noCredentials = e.kind() == PasskeyError::Kind::noCredentials;
        if (e.kind() == PasskeyError::Kind::cancelled)
            failure += QStringLiteral(" cancelled");
    } catch (const std::exception& e) {
        failure = QString::fromUtf8(e.what());
    }
    const QString lower = failure.toLower();
    // Tested before the cancellation words, so a missing passkey wins if both apply;
    // loginWithPasskey decides the other way round. A cancellation is shown here as an error, not
    // as a warning.
    if (noCredentials)
        CommonSnackBar::showWarn(lt(QStringLiteral("no_passkey_detected")));
    else if (lower.contains(QStringLiteral("cancelled")) || lower.contains(QStringLiteral("canceled")))
        CommonSnackBar::showError(lt(QStringLiteral("passkey_verification_canceled")));
    else
        CommonSnackBar::showError(lt(QStringLiteral("request_failed")));
    co_return std::nullopt;
}

QCoro::Task<QJsonObject> PasskeyService::getRegisterOptions(QString userName)
{
    ApiClient::PostOptions o;
    o.data = QJsonValue(QJsonObject{{QStringLiteral("userName"), userName}});
    o.errorCallback = hideApiError;
    const auto data = co_await ApiClient::instance().post(QStringLiteral("/v1/uaa/webauthn/register/begin"), std::move(o));
    if (!data)
        throw std::runtime_error(lt(QStringLiteral("request_failed")).toStdString());
    co_return *data;
}

// Returns true or throws, never false, which is why registerPasskey does not look at the result.
QCoro::Task<bool> PasskeyService::completeRegister(PasskeyRegistrationResponse response, QString userName)
{
    ApiClient::PostOptions o;
    // In this key order: a QJsonObject would sort them.
    OrderedJson body = OrderedJson::object();
    body["userName"] = userName.toStdString();
    body["credential"] = passkeyRegistrationText(response).toStdString();
    o.data = dumpCompact(body);
    const auto data = co_await ApiClient::instance().post(QStringLiteral("/v1/uaa/webauthn/register/finish"), std::move(o));
    if (!data)
        throw std::runtime_error(lt(QStringLiteral("passkey_register_failed")).toStdString());
    // Reached only once the server has accepted the credential, so a user name is not remembered
    // for a passkey the server refused.
    PasskeyUsernameUtil::savePasskeyUsername(userName);
    co_return true;
}

// Creates the credential from the server's options and has it stored. Unlike the sign-in options,
// the fields are read from the top level of the data, with no wrapper object.
QCoro::Task<bool> PasskeyService::registerPasskey(QString userName)
{
    if (!co_await isPasskeySupported()) {
        CommonSnackBar::showError(lt(QStringLiteral("device_not_support_passkey_general")));
        co_return false;
    }
    try {
        const QJsonObject options = co_await getRegisterOptions(userName);
        // Runs before the authenticator is called, so incomplete options fail without prompting
        // the user.
        for (const char* key : {"challenge", "rp", "user", "pubKeyCredParams"}) {
            if (!options.contains(QLatin1String(key)))
                throw std::runtime_error("registerOptions missing required fields");
        }
        const QJsonObject rp = options.value(QStringLiteral("rp")).toObject();
        const QJsonObject user = options.value(QStringLiteral("user")).toObject();
        PasskeyRegistrationRequest req;
        req.challenge = options.value(QStringLiteral("challenge")).toString();
        req.rpName = rp.value(QStringLiteral("name")).toString();
        req.rpId = _normalizeRpId(rp.value(QStringLiteral("id")).toString());
        if (req.rpId.isEmpty())
            throw std::runtime_error("register rp.id is empty");
        req.userId = user.value(QStringLiteral("id")).toString();
        req.userName = user.value(QStringLiteral("name")).toString();
        req.userDisplayName = user.value(QStringLiteral("displayName")).toString();
        // One entry per accepted key type and signature algorithm, in server order, which WebAuthn
        // reads as order of preference. For example, {"type": "public-key", "alg": -7} becomes the
        // pair "public-key", -7.
        for (const QJsonValue& p : options.value(QStringLiteral("pubKeyCredParams")).toArray())
            req.pubKeyCredParams.append({p.toObject().value(QStringLiteral("type")).toString(),
                                         p.toObject().value(QStringLiteral("alg")).toInt()});
        // A timeout that is absent or not a number leaves the request's own default in force.
        if (options.value(QStringLiteral("timeout")).isDouble())
            req.timeoutMs = options.value(QStringLiteral("timeout")).toInt();
        // In WebAuthn these are credentials the user already has; an authenticator holding one of
        // them declines to create another. An absent key reads as an empty array, so the loop adds
        // nothing.
        for (const QJsonValue& v : options.value(QStringLiteral("excludeCredentials")).toArray()) {
            PasskeyCredentialDescriptor d;
            d.id = v.toObject().value(QStringLiteral("id")).toString();
            d.type = v.toObject().value(QStringLiteral("type")).toString();
            for (const QJsonValue& t : v.toObject().value(QStringLiteral("transports")).toArray())
                d.transports.append(t.toString());
            req.excludeCredentials.append(d);
        }
        // The inner await finishes first: the authenticator creates the credential, then the
        // server stores it. The success message waits for both.
        co_await completeRegister(co_await PasskeyAuthenticator::instance().create(req), userName);
        CommonSnackBar::showSuccess(lt(QStringLiteral("passkey_added_success")));
        co_return true;
    } catch (const PasskeyError& e) {
        // A cancellation is recognised by kind, code or message, as in loginWithPasskey, because
        // any one of them may be the only sign of it.
        if (e.kind() == PasskeyError::Kind::cancelled || e.code().toLower().contains(QStringLiteral("cancelled"))
            || QString::fromUtf8(e.what()).toLower().contains(QStringLiteral("cancel")))
            CommonSnackBar::showWarn(lt(QStringLiteral("passkey_verification_canceled")));
        else
            CommonSnackBar::showError(lt(QStringLiteral("passkey_creation_failed")));
    } catch (const std::exception& e) {
        // The reason stays in the log; the user is told the creation failed, in his own language.
        logger.e(QStringLiteral("passkey registration failed: ") + QString::fromUtf8(e.what()));
        CommonSnackBar::showError(lt(QStringLiteral("passkey_creation_failed")));
    }
    co_return false;
}

// A failed request and an account without passkeys both come back as an empty list, so callers
// cannot tell them apart from the result.
QCoro::Task<QList<PasskeyModel>> PasskeyService::getPasskeys()
{
    const auto data = co_await ApiClient::instance().get(QStringLiteral("/v1/uaa/webauthn/register/list"),
                                                         ApiClient::GetOptions());
    QList<PasskeyModel> out;
    if (!data || !data->value(QStringLiteral("data")).isArray())
        co_return out;
    try {
        for (const QJsonValue& v : data->value(QStringLiteral("data")).toArray())
            out.append(PasskeyModel::fromJson(v.toObject()));
    } catch (const std::exception& e) {
        logger.e(QStringLiteral("passkey list unreadable: ") + QString::fromUtf8(e.what()));
        // All or nothing: if the third of five records is malformed, the two already appended are
        // dropped as well, so callers do not take a partial list for the whole one.
        out.clear();
    }
    co_return out;
}

// The id goes in the query string, giving for example "delete?id=42". True means the call came
// back with data; the content of the answer is not examined.
QCoro::Task<bool> PasskeyService::deletePasskey(qint64 id)
{
    ApiClient::DeleteOptions o;
    const QString path = QStringLiteral("/v1/uaa/webauthn/register/delete?id=") + QString::number(id);
    const auto data = co_await ApiClient::instance().delete_(path, std::move(o));
    co_return data.has_value();
}
