#include "sandbox/src/chat/sandbox_chat.h"
#include "sandbox/src/sandbox_image.h"
#include "sandbox/src/sandbox_server.h"
#include "sandbox/src/security/sandbox_security.h"

#include <QCryptographicHash>
#include <QImage>
#include <QPainter>
#include <QDateTime>
#include <QJsonArray>
#include <QMessageAuthenticationCode>
#include <QJsonDocument>
#include <QSet>
#include <QUrlQuery>
#include <memory>

namespace {

struct Letter
{
    qint64 id = 0;
    int type = 1;
    QString title;
    QString content;
    QString appClickUrl;
    qint64 createTime = 0;
};

struct NoticeState
{
    QList<Letter> letters; ///< newest first
    QHash<qint64, QSet<qint64>> read; ///< user → letter ids read (0: nobody signed in)
    QHash<qint64, QString> lang;
    QHash<qint64, QJsonArray> configs;
};

QList<Letter> makeLetters()
{
    QList<Letter> out;
    const qint64 base = 1767225600000; // 2026-01-01 00:00 UTC
    const struct { int type; const char* title; const char* link; } kinds[] = {
        {1, "Security reminder: your sign-in from a new device", "/user/editProfile"},
        {2, "Trading week: zero fees on selected spot pairs", "https://www.example.com/activity"},
        {4, "Scheduled maintenance of the futures service", ""},
        {3, "Your deposit has arrived", "/home/message/messageList"},
    };
    // 25 system letters (two pages and a bit), 6 of each other kind.
    qint64 id = 1000;
    for (int i = 0; i < 25; ++i)
        out.append(Letter{++id, 1, QStringLiteral("%1 (%2)").arg(QString::fromUtf8(kinds[0].title)).arg(i + 1),
                          QStringLiteral("Details of system notice %1.").arg(i + 1), QString::fromUtf8(kinds[0].link),
                          base + id * 60000});
    for (int k = 1; k < 4; ++k)
        for (int i = 0; i < 6; ++i)
            out.append(Letter{++id, kinds[k].type, QStringLiteral("%1 (%2)").arg(QString::fromUtf8(kinds[k].title)).arg(i + 1),
                              QStringLiteral("Details %1.").arg(i + 1), QString::fromUtf8(kinds[k].link), base + id * 60000});
    std::sort(out.begin(), out.end(), [](const Letter& a, const Letter& b) { return a.id > b.id; });
    return out;
}

QJsonObject letterJson(const Letter& l, bool read)
{
    return {{"id", QString::number(l.id)}, {"title", l.title}, {"content", l.content}, {"linkType", 0},
            {"linkUrl", QJsonValue()}, {"webClickUrl", QJsonValue()}, {"appClickUrl", l.appClickUrl},
            {"hotActivityImageUrl", QJsonValue()}, {"createTime", l.createTime}, {"isRead", read ? 1 : 0}, {"type", l.type}};
}

QByteArray hmac(const QByteArray& key, const QByteArray& message)
{
    return QMessageAuthenticationCode::hash(message, key, QCryptographicHash::Sha256);
}

// The machine-translation endpoint's signature check (TC3-HMAC-SHA256 over the request).
bool signatureOk(const SandboxRequest& r)
{
    const QString auth = QString::fromUtf8(r.header("Authorization"));
    const QString ts = QString::fromUtf8(r.header("X-TC-Timestamp"));
    const QString host = QString::fromUtf8(r.header("Host"));
    const QString prefix = QStringLiteral("TC3-HMAC-SHA256 Credential=") + SandboxChatService::kTranslateSecretId + QLatin1Char('/');
    if (!auth.startsWith(prefix))
        return false;
    bool ok = false;
    const qint64 seconds = ts.toLongLong(&ok);
    if (!ok)
        return false;
    const QString date = QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC).toString(QStringLiteral("yyyy-MM-dd"));
    const QByteArray canonical = QByteArray("POST\n/\n\ncontent-type:application/json; charset=utf-8\nhost:") + host.toUtf8() +
                                 "\nx-tc-action:texttranslate\n\ncontent-type;host;x-tc-action\n" +
                                 QCryptographicHash::hash(r.body, QCryptographicHash::Sha256).toHex();
    const QString scope = date + QStringLiteral("/tmt/tc3_request");
    const QByteArray toSign = "TC3-HMAC-SHA256\n" + ts.toUtf8() + "\n" + scope.toUtf8() + "\n" +
                              QCryptographicHash::hash(canonical, QCryptographicHash::Sha256).toHex();
    QByteArray key = hmac("TC3" + SandboxChatService::kTranslateSecretKey.toUtf8(), date.toUtf8());
    key = hmac(key, "tmt");
    key = hmac(key, "tc3_request");
    const QString expected = prefix + scope + QStringLiteral(", SignedHeaders=content-type;host;x-tc-action, Signature=") +
                             QString::fromLatin1(hmac(key, toSign).toHex());
    return auth == expected;
}

} // namespace

void installChatRoutes(SandboxServer& server, const SecurityAccounts& accounts)
{
    if (SandboxChatService* old = SandboxChatService::of(server))
        delete old;
    auto* chat = new SandboxChatService(&server);
    QPointer<SandboxChatService> service(chat);
    const auto userOf = accounts.userOf;
    auto notices = std::make_shared<NoticeState>();
    notices->letters = makeLetters();
    const auto viewer = [userOf](const SandboxRequest& r) -> qint64 {
        const auto u = userOf ? userOf(r) : std::nullopt;
        return u.value_or(0);
    };

    server.addRoute("GET", QStringLiteral("/v1/public/im/sdk/endpoint"), [service](const SandboxRequest&) {
        if (!service)
            return SandboxReply::fail(500, QStringLiteral("chat service down"));
        return SandboxReply::ok(QJsonObject{{"url", service->url().toString()}});
    });
    // The signature is only ever for the token's own user.
    server.addRoute("GET", QStringLiteral("/v1/public/im/message/user/sig"), [service, userOf](const SandboxRequest& r) {
        const auto user = userOf ? userOf(r) : std::nullopt;
        if (!user)
            return SandboxReply::pleaseSignIn();
        return SandboxReply::ok(service ? service->userSig(QString::number(*user)) : QString());
    });
    server.addRoute("POST", QStringLiteral("/v1/public/im/group/create"), [service, userOf](const SandboxRequest& r) {
        const auto user = userOf ? userOf(r) : std::nullopt;
        if (!user)
            return SandboxReply::pleaseSignIn();
        const QJsonObject body = r.json().toObject();
        QStringList members;
        for (const QJsonValue& v : body.value(QLatin1String("memberList")).toArray())
            members.append(v.isString() ? v.toString() : QString::number(v.toInteger()));
        const QString name = body.value(QLatin1String("name")).toString();
        if (members.isEmpty())
            return SandboxReply::ok(QJsonObject{{"code", 10004}, {"msg", "Choose at least one member"}, {"data", QJsonValue()}});
        if (name.isEmpty() || name.size() > 30)
            return SandboxReply::ok(QJsonObject{{"code", 10004}, {"msg", "The group name is not valid"}, {"data", QJsonValue()}});
        const QString id = service->createGroup(QString::number(*user), members, name);
        return SandboxReply::ok(QJsonObject{{"code", 0}, {"msg", "success"}, {"data", id}});
    });
    server.addRoute("GET", QStringLiteral("/v1/public/im/common/official_info"), [](const SandboxRequest&) {
        return SandboxReply::ok(QJsonObject{{"accountList", QJsonArray{SandboxChatService::kCustomerService, SandboxChatService::kBot}},
                                            {"groupIdList", QJsonArray()}});
    });
    server.addRoute("GET", QStringLiteral("/v1/public/im/chat-bot"), [](const SandboxRequest&) {
        return SandboxReply::ok(QJsonObject{{"customerName", "Lina"}, {"imAgentId", SandboxChatService::kVipCustomerService},
                                            {"type", 1}, {"suffix", ""}});
    });
    // Scripts post as another user: {"from", "to" | "groupID", "text"}.
    server.addRoute("POST", QStringLiteral("/sandbox/chat/post"), [service](const SandboxRequest& r) {
        const QJsonObject o = r.json().toObject();
        const QString from = o.value(QLatin1String("from")).toString();
        if (from.isEmpty() || !service)
            return SandboxReply::fail(400, QStringLiteral("from missing"));
        return SandboxReply::ok(service->postAs(from, o.value(QLatin1String("to")).toString(),
                                                o.value(QLatin1String("groupID")).toString(), o.value(QLatin1String("text")).toString()));
    });

    // The translation service: a signed "TextTranslate" answers the text marked with its target.
    server.addRoute("POST", QStringLiteral("/"), [](const SandboxRequest& r) {
        if (r.header("X-TC-Action") != "TextTranslate")
            return SandboxReply::document(nlohmann::ordered_json{{"Response", {{"Error", {{"Code", "InvalidAction"}}}}}});
        if (!signatureOk(r))
            return SandboxReply::document(nlohmann::ordered_json{{"Response", {{"Error", {{"Code", "AuthFailure.SignatureFailure"}}}}}});
        const QJsonObject body = r.json().toObject();
        const QString text = body.value(QLatin1String("SourceText")).toString();
        const QString target = body.value(QLatin1String("Target")).toString();
        nlohmann::ordered_json answer;
        answer["Response"]["TargetText"] = (QStringLiteral("[") + target + QStringLiteral("] ") + text).toStdString();
        answer["Response"]["Source"] = "en";
        answer["Response"]["Target"] = target.toStdString();
        return SandboxReply::document(answer);
    });
    // The user look-up of the create-conversation dialog: a sandbox account's id.
    server.addRoute("GET", QStringLiteral("/v1/user/check/checkUserInfo"), [accounts](const SandboxRequest& r) {
        const QString name = r.query.queryItemValue(QStringLiteral("name"));
        bool numeric = false;
        const qint64 id = name.toLongLong(&numeric);
        if (numeric && accounts.items && !accounts.items(id).isEmpty())
            return SandboxReply::ok(QJsonObject{{"userId", QString::number(id)}});
        if (accounts.findUser) {
            if (const auto found = accounts.findUser(name))
                return SandboxReply::ok(QJsonObject{{"userId", QString::number(*found)}});
        }
        return SandboxReply::ok(QJsonObject{{"userId", QJsonValue()}});
    });

    // ---- group invitations, announcements, media, phone contacts ------------------------------------
    chat->setMediaBase([srv = &server] { return srv->baseUrl(); });
    server.addRoute("GET", QStringLiteral("/sandbox/chat/media"), [service](const SandboxRequest& r) {
        const auto media = service ? service->media(r.query.queryItemValue(QStringLiteral("id"))) : QPair<QByteArray, QByteArray>();
        if (media.first.isEmpty())
            return SandboxReply::raw(404, "no such media");
        return SandboxReply::raw(200, media.first, media.second);
    });
    // The VIP desk's staff picture, named in the desk's answers.
    server.addRoute("GET", SandboxChatService::kStaffAvatarPath, [](const SandboxRequest&) {
        QImage image(96, 96, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xF4, 0xB3, 0x3E));
        p.drawEllipse(QRectF(0, 0, 96, 96));
        p.setBrush(Qt::white);
        p.drawEllipse(QRectF(32, 18, 32, 32));
        p.drawEllipse(QRectF(18, 56, 60, 56));
        p.end();
        return SandboxReply::raw(200, sandboxPng(image), "image/png");
    });
    // originUrl "?uid=..&groupId=..&timestamp=..": only a member of the group gets a link.
    server.addRoute("GET", QStringLiteral("/v1/public/im/sl/generate"), [service, userOf](const SandboxRequest& r) {
        const auto user = userOf ? userOf(r) : std::nullopt;
        if (!user)
            return SandboxReply::pleaseSignIn();
        const QUrlQuery origin(r.query.queryItemValue(QStringLiteral("originUrl"), QUrl::FullyDecoded).mid(1));
        const QString groupID = origin.queryItemValue(QStringLiteral("groupId"), QUrl::FullyDecoded);
        const QJsonObject group = service ? service->groupJson(groupID) : QJsonObject();
        if (group.isEmpty())
            return SandboxReply::fail(4001, QStringLiteral("GROUP_CODE_4001"));
        return SandboxReply::ok(service->inviteLink(groupID));
    });
    server.addRoute("GET", QStringLiteral("/v1/public/im/sl/decode"), [service, userOf](const SandboxRequest& r) {
        const auto user = userOf ? userOf(r) : std::nullopt;
        if (!user)
            return SandboxReply::pleaseSignIn();
        const QString code = r.query.queryItemValue(QStringLiteral("shortUrl"), QUrl::FullyDecoded);
        if (code.isEmpty())
            return SandboxReply::fail(4001, QStringLiteral("GROUP_CODE_4001"));
        // "expired" stands for a link past its time.
        if (code == QLatin1String("expired"))
            return SandboxReply::fail(4002, QStringLiteral("GROUP_CODE_4002"));
        const QString groupID = service ? service->groupOfLink(code) : QString();
        if (groupID.isEmpty())
            return SandboxReply::fail(4001, QStringLiteral("GROUP_CODE_4001"));
        const QJsonObject group = service->groupJson(groupID);
        if (group.isEmpty())
            return SandboxReply::fail(1005, QStringLiteral("IM_1005"));
        return SandboxReply::ok(QJsonObject{
            {"shareGroupInfo", QJsonObject{{"groupId", groupID},
                                           {"groupName", group.value(QLatin1String("groupName"))},
                                           {"groupDesc", ""},
                                           {"groupFaceUrl", group.value(QLatin1String("faceUrl"))},
                                           {"groupMemberNum", group.value(QLatin1String("memberCount"))}}}});
    });
    server.addRoute("GET", QStringLiteral("/v1/public/im/message/group/notification"), [service](const SandboxRequest& r) {
        const QString groupID = r.query.queryItemValue(QStringLiteral("groupId"), QUrl::FullyDecoded);
        const int size = r.query.queryItemValue(QStringLiteral("size")).toInt();
        return SandboxReply::ok(service ? service->groupNotifications(groupID, size) : QJsonArray());
    });
    // {"mobiles": Base64 of "n1,n2,..."}; data: Base64 of the JSON list of registered users.
    server.addRoute("POST", QStringLiteral("/v1/user/check/register"), [accounts](const SandboxRequest& r) {
        const QString phones = QString::fromUtf8(
            QByteArray::fromBase64(r.json().toObject().value(QLatin1String("mobiles")).toString().toLatin1()));
        static const QList<QPair<QString, QString>> directory = {
            {QStringLiteral("13800138001"), SandboxChatService::kAlice},
            {QStringLiteral("13800138002"), SandboxChatService::kLei},
            {QStringLiteral("13800138003"), SandboxChatService::kBob}};
        static const QHash<QString, QString> names = {{SandboxChatService::kAlice, QStringLiteral("Alice Tan")},
                                                      {SandboxChatService::kLei, QStringLiteral("李雷")},
                                                      {SandboxChatService::kBob, QStringLiteral("Bob")}};
        QJsonArray out;
        QSet<QString> seen;
        for (const QString& phone : phones.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            if (seen.contains(phone))
                continue;
            QString user;
            for (const auto& [number, id] : directory)
                if (number == phone)
                    user = id;
            if (user.isEmpty() && accounts.findUser)
                if (const auto found = accounts.findUser(phone))
                    user = QString::number(*found);
            if (user.isEmpty())
                continue;
            seen.insert(phone);
            out.append(QJsonObject{{"headImg", ""}, {"mobile", phone}, {"nickName", names.value(user, phone)}, {"userId", user}});
        }
        return SandboxReply::ok(QString::fromLatin1(QJsonDocument(out).toJson(QJsonDocument::Compact).toBase64()));
    });

    // ---- notices ------------------------------------------------------------------------------------
    server.addRoute("GET", QStringLiteral("/v1/message/public/letter-notice/group"), [notices, viewer](const SandboxRequest& r) {
        const QSet<qint64> read = notices->read.value(viewer(r));
        const struct { int type; const char* name; } kinds[] = {{1, "System Messages"}, {2, "Activities"}, {4, "Announcements"}};
        QJsonArray out;
        for (const auto& k : kinds) {
            int unread = 0;
            const Letter* latest = nullptr;
            for (const Letter& l : notices->letters) {
                if (l.type != k.type)
                    continue;
                unread += !read.contains(l.id);
                if (!latest || l.createTime > latest->createTime)
                    latest = &l;
            }
            QJsonObject group{{"name", QString::fromUtf8(k.name)}, {"type", k.type}, {"unreadNum", unread}};
            // The home page's message strip shows each kind's newest letter.
            if (latest)
                group.insert("latest", QJsonObject{{"id", latest->id}, {"title", latest->title},
                                                   {"createTime", latest->createTime}, {"type", latest->type}});
            out.append(group);
        }
        return SandboxReply::ok(out);
    });
    server.addRoute("GET", QStringLiteral("/v1/message/public/letter-notice/listPro"), [notices, viewer](const SandboxRequest& r) {
        const QSet<qint64> read = notices->read.value(viewer(r));
        bool typed = false;
        const int type = r.query.queryItemValue(QStringLiteral("type")).toInt(&typed);
        const qint64 since = r.query.queryItemValue(QStringLiteral("since")).toLongLong();
        const int size = std::clamp(r.query.queryItemValue(QStringLiteral("pageSize")).toInt(), 1, 100);
        QJsonArray list;
        int unread = 0;
        for (const Letter& l : notices->letters) {
            if (typed && l.type != type)
                continue;
            unread += !read.contains(l.id);
            // "since" is the last letter shown: the next page holds the older ones.
            if ((since > 0 && l.id >= since) || list.size() >= size)
                continue;
            list.append(letterJson(l, read.contains(l.id)));
        }
        return SandboxReply::ok(QJsonObject{{"unreadNum", unread}, {"list", list}});
    });
    server.addRoute("PUT", QStringLiteral("/v1/message/private/user-letter/read"), [notices, userOf](const SandboxRequest& r) {
        const auto user = userOf ? userOf(r) : std::nullopt;
        if (!user)
            return SandboxReply::pleaseSignIn();
        const QString one = r.query.queryItemValue(QStringLiteral("userLetterId"));
        QSet<qint64>& read = notices->read[*user];
        if (one.isEmpty()) {
            for (const Letter& l : notices->letters)
                read.insert(l.id);
        } else {
            bool ok = false;
            const qint64 id = one.toLongLong(&ok);
            if (!ok || std::none_of(notices->letters.cbegin(), notices->letters.cend(), [id](const Letter& l) { return l.id == id; }))
                return SandboxReply::fail(4004, QStringLiteral("No such letter"));
            read.insert(id);
        }
        return SandboxReply::ok();
    });
    server.addRoute("GET", QStringLiteral("/v1/message/private/user-lang"), [notices, viewer](const SandboxRequest& r) {
        return SandboxReply::ok(QJsonObject{{"lang", notices->lang.value(viewer(r), QStringLiteral("en"))}});
    });
    server.addRoute("PUT", QStringLiteral("/v1/message/private/user-lang"), [notices, viewer](const SandboxRequest& r) {
        notices->lang.insert(viewer(r), r.json().toObject().value(QLatin1String("lang")).toString());
        return SandboxReply::ok();
    });
    server.addRoute("GET", QStringLiteral("/v1/message/private/user-notice-config/list"), [notices, viewer](const SandboxRequest& r) {
        QJsonArray list = notices->configs.value(viewer(r));
        if (list.isEmpty())
            list = QJsonArray{QJsonObject{{"channel", "APP"}, {"type", "ACTIVITY"}, {"enabled", true}},
                              QJsonObject{{"channel", "EMAIL"}, {"type", "ACTIVITY"}, {"enabled", false}}};
        return SandboxReply::ok(QJsonObject{{"data", list}});
    });
    server.addRoute("PUT", QStringLiteral("/v1/message/private/user-notice-config"), [notices, viewer](const SandboxRequest& r) {
        QJsonArray& list = notices->configs[viewer(r)];
        list.append(r.json().toObject());
        return SandboxReply::ok();
    });
}
