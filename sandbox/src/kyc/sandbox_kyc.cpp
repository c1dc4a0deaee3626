/*
 * Plays the identity verification of each user: the submissions, their review and the request for
 * a reset all work on one Record per user. The handlers and the function that installKycRoutes
 * returns share one KycState through a shared pointer, so it lives as long as any of them. User
 * routes pass through withUser, which asks for a session and finds or creates the record before
 * the handler runs. A submission leaves its level under review until the review hook decides it;
 * the real advanced route alone approves the basic level by itself.
 */
#include "sandbox/src/kyc/sandbox_kyc.h"

#include "sandbox/src/sandbox_server.h"
#include "sandbox/src/sandbox_types.h"

#include <QBuffer>
#include <QHash>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <memory>

namespace {

// The two levels move separately but share one failReason, so a new submission or decision on
// either level replaces the reason left by the other.
struct Record
{
    // Codes of both levels: 0 not submitted, 1 under review, 2 approved, 3 refused. A level can be
    // submitted from 0 or 3, and only a level at 1 can be reviewed.
    int status = 0;
    int advance = 0;
    QString failReason;
    // The submitted body as it came, so its keys are those of the request; infoOf picks out and
    // renames the ones it reports.
    QJsonObject basic;
    QJsonObject advanced;
    QJsonObject country;
    QString resetStatus;  // "" = never applied
    QString prepareStatus = QStringLiteral("PASS");
    QString resetFailReason;
    QJsonObject resetApplication;
};

// The provider and the application counter belong to the whole server, not to a user: switching
// the provider shows for everyone, and application ids are unique across users.
struct KycState
{
    QHash<qint64, Record> records;
    QString provider = QStringLiteral("TONGDUN");
    int nextApplication = 1;
};

QJsonObject demoCountry()
{
    return {{"id", 9}, {"countryId", 9}, {"name", "Vietnam"}, {"nameEn", "Vietnam"}, {"code", "84"}, {"shortName", "VN"}};
}

// Finds the user's record or creates it on first use, even when the caller only reads. The demo
// account starts approved at the basic level, everyone else at 0. The reference points into the
// hash, so use it before another record is inserted, which may move the entries.
Record& recordOf(KycState& s, qint64 userId, const KycAccounts& accounts)
{
    auto it = s.records.find(userId);
    if (it == s.records.end()) {
        Record r;
        // The callback is optional, and calling an empty std::function throws, so it is tested
        // first. It is asked only when the record is created.
        if (accounts.isDemo && accounts.isDemo(userId)) {
            r.status = 2;
            r.country = demoCountry();
            r.basic = {{"realName", "Demo User"},  {"firstName", "Demo"}, {"lastName", "User"},
                       {"birthdayMs", qint64(647913600000)}, // 1990-07-15 UTC
                       {"cardType", 2},            {"frontImg", "https://static.example-ravu.com/kyc/demo-front.png"}};
        }
        it = s.records.insert(userId, r);
    }
    return *it;
}

QJsonObject infoOf(const Record& r)
{
    // Sends null where the body has no such text. The fields read directly behave differently: a
    // missing key is undefined, and QJsonObject leaves such a member out of the answer.
    const auto textOrNull = [&](const char* key) {
        const QJsonValue v = r.basic.value(QLatin1String(key));
        return v.isString() ? v : QJsonValue();
    };
    const QJsonValue birthday = r.basic.value("birthdayMs");
    QJsonObject vo{{"realName", r.basic.value("realName")},
                   {"firstName", textOrNull("firstName")},
                   {"lastName", textOrNull("lastName")},
                   {"cardType", r.basic.value("cardType")},
                   {"birthday", birthday.isDouble() ? birthday : QJsonValue()},
                   {"countryId", r.basic.value("countryId")},
                   {"countryCode", r.basic.value("countryCode")},
                   {"status", r.status},
                   {"advanceAuthStatus", r.advance},
                   {"verifyCode", QJsonValue()},
                   {"failReason", r.failReason.isEmpty() ? QJsonValue() : QJsonValue(r.failReason)},
                   {"baseLimitAmount", QJsonValue()},
                   {"advanceLimitAmount", QJsonValue()},
                   {"frontImgUrl", r.basic.value("frontImg")}};
    // Only the inner userAuthInfoVo depends on the user; these outer flags are the same for
    // everybody.
    QJsonObject o{{"isKycBlack", 0}, {"isJumioKycLimit", 0}, {"jumioKycLimitTime", QJsonValue()}, {"isPlatform", 0},
                  {"isSupportLivenessKyc", 1}, {"userAuthInfoVo", vo}};
    if (!r.country.isEmpty())
        o.insert("country", r.country);
    return o;
}

// Whether the Base64 picture is our fixture ID card (its centre in the fixture colour).
bool isFixtureId(const QString& base64)
{
    if (base64.isEmpty())
        return false;
    const QImage image = QImage::fromData(QByteArray::fromBase64(base64.toLatin1()));
    // Data that is not a picture ends here. Past this point the image has at least one pixel, so
    // the centre exists.
    if (image.isNull())
        return false;
    const QColor c = image.pixelColor(image.width() / 2, image.height() / 2);
    const QColor& f = sandbox_kyc::kFixtureIdColour;
    // Each channel may be off by up to 23, as the colour can shift when a picture is compressed: a
    // fixture value of 100 would accept 77 to 123.
    return std::abs(c.red() - f.red()) < 24 && std::abs(c.green() - f.green()) < 24 && std::abs(c.blue() - f.blue()) < 24;
}

} // namespace

// The returned function gives a user's basic status as a number and reads the same records as the
// routes, so a review shows in it at once. Asking about an unknown user creates the record, which
// makes the demo account answer 2 before any request.
std::function<int(qint64)> installKycRoutes(SandboxServer& server, KycAccounts accounts)
{
    auto s = std::make_shared<KycState>();
    // `scripts/run --kyc-provider=...` sets the provider of a local run.
    if (const QString p = qEnvironmentVariable("RAVU_SANDBOX_KYC_PROVIDER").toUpper(); !p.isEmpty())
        s->provider = p;
    auto a = std::make_shared<KycAccounts>(std::move(accounts));

    // Turns a handler that works on a record into a route handler. Without a session, or without a
    // userOf callback, the request is answered with the sign-in reply and no record is created.
    // The record is passed by reference, so what the handler changes is kept.
    const auto withUser = [s, a](std::function<SandboxReply(Record&, const SandboxRequest&)> f) {
        return [s, a, f](const SandboxRequest& r) {
            const std::optional<qint64> user = a->userOf ? a->userOf(r) : std::nullopt;
            if (!user)
                return SandboxReply::pleaseSignIn();
            return f(recordOf(*s, *user, *a), r);
        };
    };

    server.addRoute("GET", QStringLiteral("/v1/user/xkyc/real/auth/info"),
                    withUser([](Record& rec, const SandboxRequest&) { return SandboxReply::ok(infoOf(rec)); }));
    server.addRoute("GET", QStringLiteral("/v1/user/xkyc/real/auth/provider"),
                    withUser([s](Record&, const SandboxRequest&) { return SandboxReply::ok(s->provider); }));

    server.addRoute("POST", QStringLiteral("/v1/user/xkyc/ocr/id-card"), withUser([](Record&, const SandboxRequest& r) {
        const QJsonObject body = r.json().toObject();
        // An unreadable or different picture is an ok answer with an empty object, not an error.
        // The record is not touched: the values count only once they are sent with a submission.
        if (!isFixtureId(body.value("frontImgBase64").toString()))
            return SandboxReply::ok(QJsonObject{});
        return SandboxReply::ok(QJsonObject{{"cardId", "G12345678"},
                                            {"birthday", "19900715"},
                                            {"firstName", "Ming"},
                                            {"lastName", "Li"},
                                            {"fullName", ""},
                                            {"gender", "M"},
                                            {"address", "8 Marina View, Singapore"},
                                            {"nationality", "SG"}});
    }));

    server.addRoute("POST", QStringLiteral("/v1/user/xkyc/junior/auth"), withUser([](Record& rec, const SandboxRequest& r) {
        const QJsonObject body = r.json().toObject();
        // The checks come before the first change, so a refused request leaves the record as it
        // was. A name of blanks only counts as missing.
        if (body.value("realName").toString().trimmed().isEmpty() || body.value("cardId").toString().isEmpty() ||
            body.value("frontImg").toString().isEmpty())
            return SandboxReply::fail(4001, QStringLiteral("Incomplete identity information"));
        // Lets through a first submission and one after a refusal; a pending or approved one must
        // not be overwritten.
        if (rec.status == 1 || rec.status == 2)
            return SandboxReply::fail(4002, QStringLiteral("Identity verification already submitted"));
        rec.basic = body;
        rec.status = 1;
        rec.failReason.clear();
        // countryId is expected as text: "9" gives 9, while a JSON number reads as empty text and
        // gives 0.
        rec.country = QJsonObject{{"countryId", body.value("countryId").toString().toLongLong()},
                                  {"code", body.value("countryCode")},
                                  {"shortName", body.value("country")}};
        return SandboxReply::ok(QJsonObject{{"reviewFailedReason", ""}});
    }));

    // Makes the handlers of both advanced routes. With real false the basic level must be approved
    // already; with real true the one body serves for both levels, and basic goes to 2 without a
    // review.
    const auto advanced = [](bool real) {
        return [real](Record& rec, const SandboxRequest& r) {
            const QJsonObject body = r.json().toObject();
            if (!real && rec.status != 2)
                return SandboxReply::fail(4003, QStringLiteral("Basic verification is not approved"));
            // Tested before the block below writes the basic level, so a repeated request changes
            // neither level.
            if (rec.advance == 1 || rec.advance == 2)
                return SandboxReply::fail(4002, QStringLiteral("Advanced verification already submitted"));
            if (real) {
                rec.basic = body;
                rec.status = 2;
            }
            // The typed address is kept with the application.
            rec.advanced = body;
            rec.advance = 1;
            rec.failReason.clear();
            return SandboxReply::ok(QJsonObject{{"reviewFailedReason", ""}});
        };
    };
    server.addRoute("POST", QStringLiteral("/v1/user/xkyc/advance/auth"), withUser(advanced(false)));
    server.addRoute("POST", QStringLiteral("/v1/user/xkyc/advance/real/auth"), withUser(advanced(true)));

    server.addRoute("GET", QStringLiteral("/v1/user/kyc/liveness/token"), withUser([s](Record&, const SandboxRequest& r) {
        const qint64 country = r.query.queryItemValue("dbCountryId").toLongLong();
        // A missing or unreadable id converts to 0 and counts as unsupported, which gives flag 0
        // and an empty token. A supported id such as 12 gives lv-12-token.
        const bool supported = country > 0 && country != sandbox_kyc::kUnsupportedLivenessCountryId;
        return SandboxReply::ok(QJsonObject{{"isSupportLivenessKyc", supported ? 1 : 0},
                                            {"livenessToken", supported ? QStringLiteral("lv-%1-token").arg(country) : QString()},
                                            {"kycProviderEnum", s->provider}});
    }));

    server.addRoute("GET", QStringLiteral("/v1/user/kyc/reset/status"), withUser([](Record& rec, const SandboxRequest&) {
        // The counts follow from the status alone: EXECUTED means one reset used and none left,
        // anything else none used and one left. Status, reason and application id are left out
        // while there is nothing to tell.
        QJsonObject o{{"hasActiveApplication", rec.resetStatus == QLatin1String("PENDING_REVIEW")},
                      {"prepareStatus", rec.prepareStatus},
                      {"resetCount", rec.resetStatus == QLatin1String("EXECUTED") ? 1 : 0},
                      {"resetQuotaRemaining", rec.resetStatus == QLatin1String("EXECUTED") ? 0 : 1}};
        if (!rec.resetStatus.isEmpty())
            o.insert("status", rec.resetStatus);
        if (!rec.resetFailReason.isEmpty())
            o.insert("failReason", rec.resetFailReason);
        if (rec.resetApplication.contains("applicationId"))
            o.insert("applicationId", rec.resetApplication.value("applicationId"));
        return SandboxReply::ok(o);
    }));
    server.addRoute("POST", QStringLiteral("/v1/user/kyc/reset/apply"), withUser([s, &server](Record& rec, const SandboxRequest& r) {
        const QJsonObject body = r.json().toObject();
        if (rec.status != 2)
            return SandboxReply::fail(4004, QStringLiteral("Only a verified identity can be reset"));
        // Needs a description that is not blank, at least one material and acknowledged as a JSON
        // true; the text "true" does not count.
        if (body.value("sceneDesc").toString().trimmed().isEmpty() || body.value("materialUrls").toArray().isEmpty() ||
            !body.value("acknowledged").toBool())
            return SandboxReply::fail(4001, QStringLiteral("Incomplete reset application"));
        rec.resetStatus = QStringLiteral("PENDING_REVIEW");
        rec.resetApplication = body;
        const int id = s->nextApplication++;
        // Inserted after the body is stored, so the server's number replaces any applicationId the
        // client sent.
        rec.resetApplication.insert("applicationId", id);
        return SandboxReply::ok(QJsonObject{{"applicationId", id},
                                            {"status", "PENDING_REVIEW"},
                                            {"reviewMode", "MANUAL"},
                                            {"estimatedSlaHours", 72},
                                            {"createTime", server.nowMs()}});
    }));

    // ---- test hooks ----------------------------------------------------------------------------
    server.addRoute("POST", QStringLiteral("/sandbox/kyc/provider"), [s](const SandboxRequest& r) {
        const QString p = r.json().toObject().value("provider").toString().toUpper();
        if (p.isEmpty())
            return SandboxReply::fail(400, QStringLiteral("provider missing"));
        // Applies to every user and needs no session. The name is put in upper case but not
        // compared with a list, so any text is accepted.
        s->provider = p;
        return SandboxReply::ok(p);
    });
    server.addRoute("POST", QStringLiteral("/sandbox/kyc/review"), withUser([](Record& rec, const SandboxRequest& r) {
        const QJsonObject o = r.json().toObject();
        const bool approve = o.value("approve").toBool();
        const QString reason = o.value("reason").toString();
        // Any level other than "advanced", a missing one included, means the basic level.
        if (o.value("level").toString() == QLatin1String("advanced")) {
            if (rec.advance != 1)
                return SandboxReply::fail(400, QStringLiteral("no advanced submission under review"));
            // A missing approve reads as false and therefore refuses. As the level leaves 1 here,
            // a second review of the same submission is answered with 400.
            rec.advance = approve ? 2 : 3;
        } else {
            if (rec.status != 1)
                return SandboxReply::fail(400, QStringLiteral("no basic submission under review"));
            rec.status = approve ? 2 : 3;
        }
        rec.failReason = approve ? QString() : reason;
        return SandboxReply::ok(infoOf(rec));
    }));
    server.addRoute("POST", QStringLiteral("/sandbox/kyc/reset"), withUser([](Record& rec, const SandboxRequest& r) {
        const QJsonObject o = r.json().toObject();
        const QString st = o.value("status").toString();
        // NEVER and a missing status both clear it, so the status route leaves the field out
        // again. Other texts are stored as they are.
        rec.resetStatus = st == QLatin1String("NEVER") ? QString() : st;
        // prepareStatus keeps its value unless it is sent, whereas the fail reason is replaced on
        // every call and cleared when absent.
        if (o.contains("prepareStatus"))
            rec.prepareStatus = o.value("prepareStatus").toString();
        rec.resetFailReason = o.value("failReason").toString();
        return SandboxReply::ok();
    }));
    // The last submissions, for tests and local runs.
    server.addRoute("GET", QStringLiteral("/sandbox/kyc/record"), withUser([](Record& rec, const SandboxRequest&) {
        return SandboxReply::ok(QJsonObject{{"info", infoOf(rec)}, {"basic", rec.basic}, {"advanced", rec.advanced},
                                            {"reset", rec.resetApplication}});
    }));
    return [s, a](qint64 userId) { return recordOf(*s, userId, *a).status; };
}
