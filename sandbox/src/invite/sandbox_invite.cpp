/*
 * Answers the invite endpoints from books held in memory, one per user, each built on that user's
 * first request. The route handlers share one state object, and most are wrapped so that the
 * session is resolved to its book before they run. Creating a code, changing a remark or default
 * and claiming a reward alter the book in place, so later lists and totals show the change.
 * Bindings to a parent code live apart from the books, as a property on the server's part owner,
 * where functions without access to the state can reach them. Registering again starts with new
 * books and no bindings.
 */
#include "sandbox/src/invite/sandbox_invite.h"

#include "sandbox/src/invite/sandbox_invite_rebate.h"

#include "sandbox/src/accounts/sandbox_accounts.h"
#include "sandbox/src/sandbox_image.h"
#include "sandbox/src/sandbox_part.h"
#include "sandbox/src/sandbox_server.h"
#include "sandbox/src/sandbox_text.h"

#include <QHash>
#include <QVariantMap>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QLinearGradient>
#include <QPainter>
#include <QRegularExpression>
#include <cmath>
#include <memory>

using namespace sandbox_invite;

namespace {

struct Code
{
    qint64 id = 0;
    QString code;
    int inviteNum = 0;
    // The share of the commission the code's owner keeps; the rest, 1 - self, is reported as the
    // invitee's share. It stays between 0 and 1.
    double self = 1;
    // At most one code in a book carries this flag, so whoever sets it must clear the others.
    bool isDefault = false;
    // No value leaves the field out of the JSON, while an empty string is sent as an empty remark.
    std::optional<QString> remark;
};

struct Reward
{
    qint64 id = 0;
    int type = 1; // 1 deposit, 2 fund retention
    // 1 means claimed; a reward with any other value still counts as pending.
    int status = 0;
    QString code;
    double userId = 0;
    double stubAmount = 0;
    double avgAmount = 0;
    double proportion = 0;
    qint64 createTime = 0;
};

struct InviteBook
{
    QList<Code> codes;
    QList<Reward> rewards; // newest (highest id) first
    // Selects the fixed sample figures in the profile, summary and node answers, which are not
    // worked out from the codes or rewards.
    bool demo = false;
};

struct InviteState
{
    QHash<qint64, InviteBook> books;
    // Both counters are shared by all books, so neither an id nor a generated code is handed out
    // twice, even to different users.
    qint64 nextCodeId = 500;
    int nextCodeSerial = 1;
};

constexpr qint64 kFirstRewardTime = 1796083200000; // 2026-12-01 00:00 UTC

using sandbox_text::fixed;

// Each call takes three ids from the shared counter, even when the book is thrown away afterwards.
// Braced lists are evaluated from left to right, so the ids rise in list order.
InviteBook demoBook(InviteState& state)
{
    InviteBook b;
    b.demo = true;
    // The codes together brought in the direct invitees the referral pages list.
    b.codes = {{state.nextCodeId++, sandbox_invite::kDemoCode, kDemoDirectInvitees - 27, 0.29, true, QStringLiteral("Friends")},
               {state.nextCodeId++, QStringLiteral("RAVUTG01"), 27, 0.8, false, QStringLiteral("")},
               {state.nextCodeId++, QStringLiteral("RAVUX7ME"), 0, 1, false, std::nullopt}};
    // Ids run down from 1045 to 1001 and times go back with them. The reward list relies on this
    // order for its cursor and does not sort.
    for (int i = 0; i < 45; ++i) {
        Reward r;
        r.id = 1045 - i;
        // Every third reward is a retention one (i = 2, 5, 8 and so on), which makes 15 of the 45.
        r.type = i % 3 == 2 ? 2 : 1;
        // Every fourth reward starts out claimed (i = 0, 4, up to 44), so 12 are claimed and 33
        // are pending.
        r.status = i % 4 == 0 ? 1 : 0;
        // Rewards alternate between the first two codes; the third has none, which gives the
        // grouped list a row of zeros.
        r.code = b.codes.at(i % 2 == 0 ? 0 : 1).code;
        r.userId = 880100 + i % 7;
        // Spreads the amounts from 5 to 29.5 in steps of a half without random numbers: for i = 3,
        // 111 % 50 is 11, and 5 + 5.5 gives 10.5.
        r.stubAmount = 5 + (i * 37 % 50) / 2.0;
        r.avgAmount = 1000 + i * 125.5;
        r.proportion = r.type == 1 ? 0.006 : 0.07;
        r.createTime = kFirstRewardTime - i * kDayMs;
        b.rewards.append(r);
    }
    return b;
}

// A user other than the demo one starts with a single default code and no rewards. The code
// depends on the user id alone, so it equals what signUpCode returns without needing a book.
InviteBook freshBook(InviteState& state, qint64 userId)
{
    InviteBook b;
    b.codes = {{state.nextCodeId++, sandbox_invite::freshCode(userId), 0, 1, true, std::nullopt}};
    return b;
}

// Builds the book on first use and returns a reference into the hash. A later insert may move the
// entries, so the reference is for the current request and must not be stored.
InviteBook& inviteBookOf(SandboxServer& server, InviteState& state, qint64 userId)
{
    auto it = state.books.find(userId);
    if (it == state.books.end())
        it = state.books.insert(userId, sandboxIsDemoUser(server, userId) ? demoBook(state) : freshBook(state, userId));
    return *it;
}

const Code* defaultCode(const InviteBook& b)
{
    for (const Code& c : b.codes)
        if (c.isDefault)
            return &c;
    // Falls back to the first code when none is flagged. The result is null for a book without
    // codes, and it points into the list, so it must not be kept once codes are appended.
    return b.codes.isEmpty() ? nullptr : &b.codes.first();
}

QJsonObject codeJson(const Code& c)
{
    // The invitee's share is rounded to hundredths because the subtraction leaves binary noise: 1
    // - 0.8 comes out as 0.19999999999999996 and is sent as 0.2.
    QJsonObject o{{QStringLiteral("id"), double(c.id)},
                  {QStringLiteral("inviteCode"), c.code},
                  {QStringLiteral("inviteNum"), c.inviteNum},
                  {QStringLiteral("inviteeCommissionRate"), std::round((1 - c.self) * 100) / 100},
                  {QStringLiteral("isDefault"), c.isDefault},
                  {QStringLiteral("selfCommissionRate"), c.self}};
    if (c.remark)
        o.insert(QStringLiteral("remark"), *c.remark);
    return o;
}

QJsonObject profileJson(const InviteBook& b)
{
    const Code* c = defaultCode(b);
    QJsonObject o = {{QStringLiteral("highCommissionRate"), 0.4},
                     {QStringLiteral("isLoginLimit"), false},
                     {QStringLiteral("isPartner"), b.demo}};
    // Without any code the three code fields are left out, not sent empty.
    if (c) {
        o.insert(QStringLiteral("inviteCode"), c->code);
        o.insert(QStringLiteral("selfCommissionRate"), c->self);
        o.insert(QStringLiteral("inviteeCommissionRate"), std::round((1 - c->self) * 100) / 100);
    }
    return o;
}

QJsonObject rewardJson(const Reward& r)
{
    // Several fields are derived here, not stored: dateKey is the creation time in whole days,
    // updateTime lies one hour after creation and does not move on a claim, and usdtAmount is 85%
    // of the amount rounded to hundredths, so 17 gives 14.45.
    return {{QStringLiteral("avgAmount"), r.avgAmount},
            {QStringLiteral("createTime"), double(r.createTime)},
            {QStringLiteral("dateKey"), double(r.createTime / kDayMs)},
            {QStringLiteral("fatherId"), 880001},
            {QStringLiteral("id"), double(r.id)},
            {QStringLiteral("inviteCode"), r.code},
            {QStringLiteral("proportion"), r.proportion},
            {QStringLiteral("rate"), r.proportion},
            {QStringLiteral("status"), r.status},
            {QStringLiteral("stubAmount"), r.stubAmount},
            {QStringLiteral("type"), r.type},
            {QStringLiteral("updateTime"), double(r.createTime + 3600000)},
            {QStringLiteral("usdtAmount"), std::round(r.stubAmount * 0.85 * 100) / 100},
            {QStringLiteral("userId"), r.userId}};
}

struct Sums
{
    double deposit = 0, retention = 0;
    int depositCnt = 0, retentionCnt = 0;
};

// Adds up unclaimed rewards by type. The totals are worked out afresh on each call, so a claim
// needs to change nothing but the reward's status.
Sums pendingSums(const InviteBook& b)
{
    Sums s;
    for (const Reward& r : b.rewards) {
        if (r.status == 1)
            continue;
        // Any type other than 1 lands in the retention sum.
        if (r.type == 1) {
            s.deposit += r.stubAmount;
            ++s.depositCnt;
        } else {
            s.retention += r.stubAmount;
            ++s.retentionCnt;
        }
    }
    return s;
}

// The total comes from the counts on the codes, not from the rewards, so claims do not affect it.
int invitees(const InviteBook& b)
{
    int n = 0;
    for (const Code& c : b.codes)
        n += c.inviteNum;
    return n;
}

QByteArray posterPng(int index)
{
    static const QRgb colours[][2] = {{0xFF0B3D91, 0xFF00ADCB}, {0xFF3B1E6D, 0xFF7B61FF}, {0xFF5A3A00, 0xFFF5A623}};
    // A new QImage has undefined pixels; the opaque gradient below has to cover the whole picture
    // before the translucent circles are blended onto it.
    QImage image(660, 480, QImage::Format_ARGB32);
    QPainter p(&image);
    QLinearGradient g(0, 0, 660, 480);
    // The remainder keeps the index within the three colour pairs.
    g.setColorAt(0, QColor::fromRgba(colours[index % 3][0]));
    g.setColorAt(1, QColor::fromRgba(colours[index % 3][1]));
    p.fillRect(image.rect(), g);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 40));
    // Five circles go from left to right, alternately above and below the middle, with radii
    // shrinking from 70 to 46.
    for (int i = 0; i < 5; ++i)
        p.drawEllipse(QPointF(120 + i * 110, 240 + (i % 2 ? 60 : -60)), 70 - i * 6, 70 - i * 6);
    // Painting has to be finished before the image is encoded.
    p.end();
    return sandboxPng(image);
}

} // namespace

QString sandbox_invite::freshCode(qint64 userId)
{
    // 2176782336 is 36 to the power of 6, so the remainder fits into six base-36 digits and the
    // code is always eight characters for ids from zero up: 36 gives RV000010. Ids that lie a
    // multiple of that number apart share a code.
    return QStringLiteral("RV%1").arg(QString::number(userId % 2176782336, 36).toUpper(), 6, QLatin1Char('0'));
}

// Gives the code a user's book starts with, without creating the book. It does not follow a later
// change of the default code.
QString sandbox_invite::signUpCode(SandboxServer& server, qint64 userId)
{
    return sandboxIsDemoUser(server, userId) ? kDemoCode : freshCode(userId);
}

namespace {
// The reader, the writer and the reset must all use this one key, since a mistyped property name
// would simply read as an empty value.
const char* const kBoundParents = "sandboxBoundParents";
}

QString sandbox_invite::boundParent(SandboxServer& server, qint64 userId)
{
    // With no property or no entry for the user, each conversion yields an empty value, so an
    // unbound user gets an empty string.
    return sandboxPartOwner(server).property(kBoundParents).toMap().value(QString::number(userId)).toString();
}

void sandbox_invite::bindParent(SandboxServer& server, qint64 userId, const QString& code)
{
    QObject& owner = sandboxPartOwner(server);
    // The property hands out a copy of the map, so it has to be read, changed and written back.
    // Binding a user again replaces the earlier code.
    QVariantMap parents = owner.property(kBoundParents).toMap();
    parents.insert(QString::number(userId), code);
    owner.setProperty(kBoundParents, parents);
}

void registerSandboxInvite(SandboxServer& server)
{
    // A reset forgets every binding with the rest of the state.
    sandboxPartOwner(server).setProperty(kBoundParents, QVariant());
    // The handlers hold this pointer, so the state lives as long as the routes that use it.
    auto state = std::make_shared<InviteState>();
    SandboxServer* srv = &server;
    // Each handler gets the caller's book, or 401 without a session.
    auto withBook = [srv, state](auto handler) {
        return [srv, state, handler](const SandboxRequest& r) -> SandboxReply {
            const auto user = sandboxSessionUserId(*srv, r);
            if (!user)
                return SandboxReply::unauthorized();
            return handler(r, inviteBookOf(*srv, *state, *user));
        };
    };

    // Registered without the wrapper because it also answers without a session, with the demo
    // profile.
    server.addRoute("GET", QStringLiteral("/v1/invite/profile/info"), [srv, state](const SandboxRequest& r) {
        const auto user = sandboxSessionUserId(*srv, r);
        if (!user) {
            // This book is never stored; it only supplies the values for one answer.
            InviteBook demo = demoBook(*state);
            return SandboxReply::ok(profileJson(demo));
        }
        return SandboxReply::ok(profileJson(inviteBookOf(*srv, *state, *user)));
    });

    server.addRoute("GET", QStringLiteral("/v1/invite/invite-code/share"), withBook([srv](const SandboxRequest&, InviteBook& b) {
        struct Texts
        {
            const char* key;
            const char* title;
            const char* content;
        };
        // One row per poster and one entry per language key. The tw and zh_tw entries carry the
        // same text, so they have to be edited together.
        static const Texts texts[3][5] = {
            {{"en", "Invite friends, trade together", "Share your link and earn up to 40% commission"},
             {"cn", "邀请好友 一起交易", "分享链接 最高赚取40%返佣"},
             {"tw", "邀請好友 一起交易", "分享連結 最高賺取40%返佣"},
             {"zh_tw", "邀請好友 一起交易", "分享連結 最高賺取40%返佣"},
             {"vi", "Mời bạn bè, cùng giao dịch", "Chia sẻ liên kết và nhận tới 40% hoa hồng"}},
            {{"en", "Your friends earn too", "Friends get cashback on every trade"},
             {"cn", "好友也能赚", "好友每笔交易都有返现"},
             {"tw", "好友也能賺", "好友每筆交易都有返現"},
             {"zh_tw", "好友也能賺", "好友每筆交易都有返現"},
             {"vi", "Bạn bè cũng kiếm được", "Bạn bè nhận hoàn tiền mỗi giao dịch"}},
            {{"en", "Rewards that keep coming", "Deposit and retention rewards for every friend"},
             {"cn", "奖励源源不断", "每位好友都有充值与留存奖励"},
             {"tw", "獎勵源源不斷", "每位好友都有儲值與留存獎勵"},
             {"zh_tw", "獎勵源源不斷", "每位好友都有儲值與留存獎勵"},
             {"vi", "Phần thưởng liên tục", "Thưởng nạp và giữ tài sản cho mỗi người bạn"}}};
        QJsonArray posters;
        for (int i = 0; i < 3; ++i) {
            QJsonObject languages;
            for (const Texts& t : texts[i])
                languages.insert(QLatin1String(t.key), QJsonObject{{QStringLiteral("title"), QString::fromUtf8(t.title)},
                                                                   {QStringLiteral("content"), QString::fromUtf8(t.content)}});
            // The number in the address is the row index, and the poster route accepts just 0 to
            // 2; a fourth poster needs that pattern widened too.
            posters.append(QJsonObject{
                {QStringLiteral("imageUrl"), srv->baseUrl().toString() + QStringLiteral("/sandbox/invite/poster/%1.png").arg(i)},
                {QStringLiteral("languages"), languages}});
        }
        const Code* c = defaultCode(b);
        return SandboxReply::ok(QJsonObject{{QStringLiteral("inviteCode"), c ? c->code : QString()},
                                            {QStringLiteral("shareContent"), posters}});
    }));

    server.addRoute("GET", QStringLiteral("/sandbox/invite/poster/*"), [](const SandboxRequest& r) {
        // The anchored pattern lets through a single digit from 0 to 2 with .png, so the index
        // passed to the painter is always in range. Anything else is answered with 404.
        static const QRegularExpression name(QStringLiteral("^([0-2])\\.png$"));
        const auto m = name.match(r.pathArgs.value(0));
        if (!m.hasMatch())
            return SandboxReply::raw(404, "not found");
        return SandboxReply::raw(200, posterPng(m.captured(1).toInt()), "image/png");
    });

    server.addRoute("GET", QStringLiteral("/v1/invite/invite-code/list"), withBook([](const SandboxRequest& r, InviteBook& b) {
        // A missing or unreadable number converts to 0, which becomes page 1 here and a page size
        // of 1 below.
        const int pageIndex = std::max(1, r.query.queryItemValue(QStringLiteral("pageIndex")).toInt());
        const int pageSize = std::clamp(r.query.queryItemValue(QStringLiteral("pageSize")).toInt(), 1, 100);
        QJsonArray items;
        // With three codes and a page size of 2, page 2 starts at index 2 and holds one item; a
        // page past the end is empty, not an error.
        for (int i = (pageIndex - 1) * pageSize; i < b.codes.size() && i < pageIndex * pageSize; ++i)
            items.append(codeJson(b.codes.at(i)));
        // The page count rounds up: three codes at two per page give (3 + 2 - 1) / 2 = 2.
        const int total = int(b.codes.size());
        return SandboxReply::ok(QJsonObject{{QStringLiteral("totalCount"), total},
                                            {QStringLiteral("pageIndex"), pageIndex},
                                            {QStringLiteral("pageCount"), (total + pageSize - 1) / pageSize},
                                            {QStringLiteral("items"), items}});
    }));

    server.addRoute("POST", QStringLiteral("/v1/invite/invite-code"), withBook([state](const SandboxRequest& r, InviteBook& b) {
        const QJsonObject body = r.json().toObject();
        const QJsonValue rate = body.value(QStringLiteral("selfCommissionRate"));
        const QJsonValue isDefault = body.value(QStringLiteral("isDefault"));
        const QString remark = body.value(QStringLiteral("remark")).toString();
        // isDefault has to be a number, so a JSON true is refused. A remark that is missing or not
        // a string reads as empty and passes.
        if (!rate.isDouble() || rate.toDouble() < 0 || rate.toDouble() > 1 || !isDefault.isDouble() || remark.size() > 20)
            return SandboxReply::fail(kBadParameter, QStringLiteral("invalid parameter"));
        // Checked before the counters move, so a refused request uses up no id or serial.
        if (b.codes.size() >= kMaxCodes)
            return SandboxReply::fail(kTooManyCodes, QStringLiteral("You can hold at most 20 invitation codes"));
        Code c;
        c.id = state->nextCodeId++;
        // The serial is padded to five digits, so the first code created is RVC00001.
        c.code = QStringLiteral("RVC%1").arg(state->nextCodeSerial++, 5, 10, QLatin1Char('0'));
        // Kept to hundredths, like the shares sent back: 0.296 is stored as 0.3.
        c.self = std::round(rate.toDouble() * 100) / 100;
        c.remark = remark;
        c.isDefault = isDefault.toInt() == 1;
        // The old flag is cleared before the new code joins the list, so two defaults never exist
        // side by side.
        if (c.isDefault)
            for (Code& other : b.codes)
                other.isDefault = false;
        b.codes.append(c);
        return SandboxReply::ok(QJsonValue(true));
    }));

    server.addRoute("PUT", QStringLiteral("/v1/invite/invite-code/remark/*"), withBook([](const SandboxRequest& r, InviteBook& b) {
        const QString remark = r.json().toObject().value(QStringLiteral("remark")).toString();
        // The length counts UTF-16 units, so a character outside the basic plane, such as most
        // emoji, takes two of the 20. A missing remark passes as empty and blanks the stored one.
        if (remark.size() > 20)
            return SandboxReply::fail(kBadParameter, QStringLiteral("The remark is too long"));
        for (Code& c : b.codes) {
            // Ids are compared as text, so a path piece that is not a number simply matches
            // nothing.
            if (QString::number(c.id) == r.pathArgs.value(0)) {
                c.remark = remark;
                return SandboxReply::ok(QJsonValue(true));
            }
        }
        return SandboxReply::fail(kUnknownCode, QStringLiteral("invitation code not found"));
    }));

    server.addRoute("PUT", QStringLiteral("/v1/invite/invite-code/default/*"), withBook([](const SandboxRequest& r, InviteBook& b) {
        // The id is looked up before anything changes; otherwise an unknown id would clear the
        // flag on every code and leave the book without a default.
        bool found = false;
        for (const Code& c : b.codes)
            found = found || QString::number(c.id) == r.pathArgs.value(0);
        if (!found)
            return SandboxReply::fail(kUnknownCode, QStringLiteral("invitation code not found"));
        for (Code& c : b.codes)
            c.isDefault = QString::number(c.id) == r.pathArgs.value(0);
        return SandboxReply::ok(QJsonValue(true));
    }));

    // Rewards newest first; fromId is the cursor (rewards with a lower id follow).
    server.addRoute("GET", QStringLiteral("/v1/invite/fund-retention-rebate/list"), withBook([](const SandboxRequest& r, InviteBook& b) {
        const auto q = [&r](const char* key) { return r.query.queryItemValue(QLatin1String(key)); };
        const int pageSize = std::clamp(q("pageSize").toInt(), 1, 100);
        // The limit can shorten a page but never lengthen it: a page size of 10 with a limit of 50
        // still gives 10.
        const int limit = q("limit").isEmpty() ? pageSize : std::clamp(q("limit").toInt(), 1, pageSize);
        const bool hasFrom = !q("fromId").isEmpty();
        // Unreadable text converts to 0, and as the reward ids are all above that, the page comes
        // back empty.
        const qint64 fromId = q("fromId").toLongLong();
        QJsonArray items;
        bool more = false;
        for (const Reward& rw : b.rewards) {
            // The cursor itself is left out, so passing the last id of one page as fromId
            // continues with the next reward, with no repeat.
            if (hasFrom && rw.id >= fromId)
                continue;
            if (!q("status").isEmpty() && QString::number(rw.status) != q("status"))
                continue;
            if (!q("type").isEmpty() && QString::number(rw.type) != q("type"))
                continue;
            if (!q("inviteCode").isEmpty() && rw.code != q("inviteCode"))
                continue;
            // Tested after the filters, so hasNext is set only when one more matching reward
            // exists. A page that ends exactly on the last match reports false.
            if (items.size() >= limit) {
                more = true;
                break;
            }
            items.append(rewardJson(rw));
        }
        return SandboxReply::ok(QJsonObject{{QStringLiteral("hasNext"), more},
                                            {QStringLiteral("hasPrev"), hasFrom},
                                            {QStringLiteral("items"), items}});
    }));

    // This GET changes state: it claims the reward, and a second call with the same id gets the
    // already-claimed error.
    server.addRoute("GET", QStringLiteral("/v1/invite/fund-retention-rebate/receive"), withBook([](const SandboxRequest& r, InviteBook& b) {
        const QString id = r.query.queryItemValue(QStringLiteral("id"));
        for (Reward& rw : b.rewards) {
            if (QString::number(rw.id) != id)
                continue;
            if (rw.status == 1)
                return SandboxReply::fail(kAlreadyClaimed, QStringLiteral("This reward has already been claimed"));
            // From here on pendingSums skips the reward, which lowers the unclaimed totals and the
            // summary.
            rw.status = 1;
            return SandboxReply::ok(QJsonValue(true));
        }
        return SandboxReply::fail(kUnknownReward, QStringLiteral("reward not found"));
    }));

    server.addRoute("GET", QStringLiteral("/v1/invite/fund-retention-rebate/no-receive"), withBook([](const SandboxRequest&, InviteBook& b) {
        const Sums s = pendingSums(b);
        return SandboxReply::ok(QJsonObject{{QStringLiteral("all"), s.deposit + s.retention},
                                            {QStringLiteral("depositAmount"), s.deposit},
                                            {QStringLiteral("fundRetentionAmount"), s.retention},
                                            {QStringLiteral("allCnt"), s.depositCnt + s.retentionCnt},
                                            {QStringLiteral("depositNumCnt"), s.depositCnt},
                                            {QStringLiteral("fundRetentionCnt"), s.retentionCnt}});
    }));

    server.addRoute("GET", QStringLiteral("/v1/invite/fund-retention-rebate/invite-code/group"),
                    withBook([](const SandboxRequest&, InviteBook& b) {
                        QJsonArray items;
                        for (const Code& c : b.codes) {
                            double deposit = 0, retention = 0;
                            // Claimed rewards are counted as well, so these amounts can exceed the
                            // pending totals and do not drop after a claim.
                            for (const Reward& rw : b.rewards)
                                if (rw.code == c.code)
                                    (rw.type == 1 ? deposit : retention) += rw.stubAmount;
                            QJsonObject o = codeJson(c);
                            o.insert(QStringLiteral("all"), deposit + retention);
                            o.insert(QStringLiteral("depositAmount"), deposit);
                            o.insert(QStringLiteral("fundRetentionAmount"), retention);
                            items.append(o);
                        }
                        // Every code goes into a single page, and paging parameters are not read.
                        return SandboxReply::ok(QJsonObject{{QStringLiteral("totalCount"), items.size()},
                                                            {QStringLiteral("pageIndex"), 1},
                                                            {QStringLiteral("pageCount"), 1},
                                                            {QStringLiteral("items"), items}});
                    }));

    // The reward totals are what is still to be claimed, so they drop with each claim.
    server.addRoute("GET", QStringLiteral("/v1/invite/commission-data/summary"), withBook([](const SandboxRequest&, InviteBook& b) {
        const Sums s = pendingSums(b);
        // For tradeUserNum the multiplication comes first, because 2 / 3 alone is 0 in whole
        // numbers: 10 invitees give 20 / 3 = 6.
        const int n = invitees(b);
        return SandboxReply::ok(QJsonObject{{QStringLiteral("depositRewards"), fixed(s.deposit)},
                                            {QStringLiteral("fundRetention"), fixed(s.retention)},
                                            {QStringLiteral("rewardAll"), fixed(s.deposit + s.retention)},
                                            {QStringLiteral("inviteesNum"), n},
                                            {QStringLiteral("rebateAmount"), b.demo ? QStringLiteral("128.45") : QStringLiteral("0")},
                                            {QStringLiteral("rebateBackAmount"), b.demo ? QStringLiteral("32.10") : QStringLiteral("0")},
                                            {QStringLiteral("tradeUserNum"), n * 2 / 3},
                                            {QStringLiteral("yesterdayInviteesNum"), b.demo ? 2 : 0},
                                            {QStringLiteral("yesterdayRebateAmount"), b.demo ? QStringLiteral("3.20") : QStringLiteral("0")}});
    }));

    server.addRoute("POST", QStringLiteral("/v1/node/node/info"), withBook([](const SandboxRequest&, InviteBook& b) {
        // The demo figures agree with each other and should be changed together: 2500 + 7500 =
        // 10000 for the quota, 80 + 40 = 120 released, and 320.5 - 120 = 200.5 remaining. Other
        // users get zeros and an empty name, but the invited count comes from the codes for
        // everyone.
        const bool demo = b.demo;
        return SandboxReply::ok(QJsonObject{{QStringLiteral("level"), demo ? 2 : 0},
                                            {QStringLiteral("nodeName"), demo ? QStringLiteral("Genesis Node") : QString()},
                                            {QStringLiteral("totalQuota"), demo ? 10000 : 0},
                                            {QStringLiteral("personalQuota"), demo ? 2500 : 0},
                                            {QStringLiteral("remainingPurchaseQuota"), demo ? 7500 : 0},
                                            {QStringLiteral("rewardQuota"), demo ? 320.5 : 0},
                                            {QStringLiteral("releasedTotal"), demo ? 120 : 0},
                                            {QStringLiteral("linearReleasedTotal"), demo ? 80 : 0},
                                            {QStringLiteral("acceleratedReleasedTotal"), demo ? 40 : 0},
                                            {QStringLiteral("teamPerformanceTotal"), demo ? 56000 : 0},
                                            {QStringLiteral("remainingToRelease"), demo ? 200.5 : 0},
                                            {QStringLiteral("remainingDaysToRelease"), demo ? 45 : 0},
                                            {QStringLiteral("nextReleaseCountdown"), demo ? 3600 : 0},
                                            {QStringLiteral("directInvitedCount"), invitees(b)}});
    }));

    // The rebate routes are registered along with these, so one call sets up both.
    registerSandboxInviteRebate(server);
}
