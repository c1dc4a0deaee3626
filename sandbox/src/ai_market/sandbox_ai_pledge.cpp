/*
 * Lets a user raise futures margin against AI orders in custody and pay it back. Creating a pledge
 * appends it to the user's book, repaying raises its repaid amount, and both then write a flow
 * record and move the futures margin by the same sum. What a pledge owes is its amount less what
 * is repaid; this is not stored, so limits, lists and totals work it out again. Repaying removes
 * nothing: a fully repaid pledge just moves from the current list to the history.
 */
#include "sandbox/src/ai_market/sandbox_ai_ledger.h"
#include "sandbox/src/asset/sandbox_asset.h"

#include "sandbox/src/accounts/sandbox_accounts.h"
#include "sandbox/src/sandbox_server.h"
#include "sandbox/src/sandbox_text.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QTimeZone>

// The AI bot pledge as futures margin: eligible orders, pledges, repayments and their flow records.

namespace {

using sandbox_ai::dec;
using sandbox_ai::notOpened;

} // namespace

// The has-been-pledged route reads the first switch; the second works through a fault injected
// into the server for the upload path. Faults are touched only when the second switch changes.
void SandboxAiLedger::setPledgeSwitches(bool hasBeenPledgedFails, bool uploadFails)
{
    _hasBeenPledgedFails = hasBeenPledgedFails;
    if (uploadFails != _uploadFails) {
        _uploadFails = uploadFails;
        _server.clearHttpFaults();
        if (uploadFails) {
            SandboxHttpFault fault;
            fault.code = 700500;
            fault.msg = QStringLiteral("Upload failed");
            _server.injectHttpFault(QStringLiteral("/v1/user/private/upload"), fault);
        }
    }
}

Decimal SandboxAiLedger::pledgeOutstanding(qint64 userId)
{
    Decimal sum;
    for (const Pledge& pl : std::as_const(book(userId).pledges))
        sum += pl.amount - pl.repaid;
    return sum;
}

// Puts one flow record at the front of the book's list and returns a copy. Callers must record in
// order of time, since nothing sorts the list by it. An unknown type serves as its own
// description, and a status other than SUCCESS reads as Failed.
QJsonObject SandboxAiLedger::pledgeFlow(Book& b, const QString& type, const Decimal& amount, const QString& remark,
                                        qint64 time, QJsonObject extInfo, const QString& status)
{
    static const QHash<QString, QString> descs{{"PLEDGE", "Pledge"},           {"1", "Pledge"},
                                               {"REPAYMENT", "Repayment"},     {"2", "Repayment"},
                                               {"FEE_DEDUCTION", "Service fee"}, {"3", "Service fee"},
                                               {"LIQUIDATION", "Liquidation"}, {"4", "Liquidation"},
                                               {"LIQUIDATION_RELEASE", "Release"}, {"5", "Release"}};
    // The id uses up a number of the bill counter. The sequence number is taken before the record
    // is added, so the first of a book gets 1 and the next 2.
    const QJsonObject f{{"id", QString::number(_nextBill++)}, {"seqId", QString::number(b.pledgeFlows.size() + 1)},
                        {"flowType", type}, {"flowTypeDesc", descs.value(type, type)}, {"amount", dec(amount)},
                        {"status", status}, {"statusDesc", status == QLatin1String("SUCCESS") ? "Success" : "Failed"},
                        {"remark", remark}, {"createTime", QString::number(time)}, {"extInfo", extInfo}};
    b.pledgeFlows.prepend(f);
    return f;
}

// Writes pledges and flow records straight into the book, without the routes' checks and without
// moving the futures margin. The book must have no pledges yet, because the flow records refer to
// them by position.
void SandboxAiLedger::seedPledgeHistory(Book& b)
{
    const qint64 now = _server.nowMs();
    // The last fixed-term order in custody carries all the seeded pledges; with none, they are
    // left without an order id.
    QString orderId;
    for (const Order& o : std::as_const(b.orders))
        if (const Product* p = product(o.productId); p && p->type == 1 && o.status == 1)
            orderId = o.id;
    b.pledgeSignature = b.everPledged = true;
    // Oldest first: 22 ended pledges, then two current ones.
    for (int i = 0; i < 24; ++i) {
        Pledge p;
        p.id = QString::number(_nextPledge++);
        p.orderId = orderId;
        // Amounts run from 10 to 33 and times from 30 days ago to 7 days ago. The two current
        // ones, 32 and 33, leave 65 owed, the outstanding amount in the fee records.
        p.amount = Decimal(10 + i);
        p.repaid = i < 22 ? p.amount : Decimal();
        p.time = now - qint64(30 - i) * kDayMs;
        b.pledges.append(p);
    }
    const qint64 hour = 3'600'000LL;
    const auto ref = [](const QString& vevoz, const QString& pledge) {
        return QJsonObject{{"vevozOrderId", vevoz}, {"pledgeOrderId", pledge}};
    };
    // Positions 22 and 23 are the two unpaid pledges only if the list was empty before the loop.
    const QString p1 = b.pledges.at(22).id, p2 = b.pledges.at(23).id;
    // Three hours at 0.00027083 add up to the 0.00081249 deducted in the fee record below.
    QJsonArray fees;
    for (int h = 1; h <= 3; ++h)
        fees.append(QJsonObject{{"billingHour", h}, {"outstandingAmount", "65"}, {"feeAmount", "0.00027083"}, {"feeRate", "0.00000417"}});
    // The calls go from five hours ago towards now, so that putting each record at the front
    // leaves the newest first. The figures vary in form as well: the principal is text here and a
    // number in the next record.
    pledgeFlow(b, "PLEDGE", Decimal(32), QString(), now - 5 * hour,
               {{"vevozProductName", "Fixed 30D"}, {"vevozPrincipal", "2000"}, {"pledgeOrderId", p1}, {"vevozOrderId", orderId}});
    pledgeFlow(b, "1", Decimal(33), QString(), now - 4 * hour,
               {{"vevozProductName", "Fixed 30D"}, {"vevozPrincipal", 2000}, {"pledgeOrderId", p2}, {"vevozOrderId", orderId}});
    pledgeFlow(b, "FEE_DEDUCTION", Decimal::fromString("-0.00081249"), QString(), now - 3 * hour,
               {{"outstandingAmount", "65"}, {"feeDetails", fees}});
    pledgeFlow(b, "3", Decimal::fromString("-0.0003"), QString(), now - 3 * hour + 60000, {{"outstandingAmount", 65}});
    // The 21 repaid is pledges 0 and 1 together, 10 and 11; the second reference carries no order
    // id.
    pledgeFlow(b, "REPAYMENT", Decimal(21), QString(), now - 2 * hour,
               {{"orderRefs", QJsonArray{ref(orderId, b.pledges.at(0).id), ref(QString(), b.pledges.at(1).id)}}});
    pledgeFlow(b, "2", Decimal(12), QString(), now - 2 * hour + 60000, {{"pledgeOrderId", b.pledges.at(2).id}});
    pledgeFlow(b, "LIQUIDATION", Decimal::fromString("-14"), QString(), now - hour,
               {{"liquidationItems", QJsonArray{QJsonObject{{"pledgeOrderId", b.pledges.at(3).id}}}}, {"liquidationId", "LQ1"}});
    pledgeFlow(b, "4", Decimal::fromString("-15"), QString(), now - hour + 60000, {{"liquidationId", "LQ2"}});
    pledgeFlow(b, "LIQUIDATION_RELEASE", Decimal(3), QString(), now - 30 * 60000, {{"unfrozenAmount", "2.5"}, {"liquidationId", "LQ1"}});
    pledgeFlow(b, "5", Decimal(4), QString(), now - 20 * 60000, {{"liquidationId", "LQ2"}});
}

// The handlers copy the helpers defined first, since they outlive this call, and keep a pointer to
// the ledger, which must live as long as the routes.
void SandboxAiLedger::installPledgeRoutes()
{
    SandboxServer& srv = _server;
    // Pledge pages: 20 a page from "page" 1.
    const auto pageOf = [](const QJsonArray& all, const SandboxRequest& r) {
        // A missing or unreadable number parses as 0 and is raised to 1, so the start index cannot
        // fall below zero for want of a page.
        const int page = std::max(1, r.query.queryItemValue("page").toInt());
        const int size = std::max(1, r.query.queryItemValue("size").toInt());
        QJsonArray items;
        for (int i = (page - 1) * size; i < all.size() && items.size() < size; ++i)
            items.append(all.at(i));
        return SandboxReply::ok(QJsonObject{{"totalCount", all.size()}, {"items", items}});
    };
    // The window of a list: [startTime, endTime) in milliseconds, each only when sent.
    const auto inWindow = [](const SandboxRequest& r, qint64 time) {
        // A missing bound parses as 0 and leaves that side open. The end is exclusive, so a record
        // on the border of two adjoining windows shows up in just one.
        const qint64 start = r.query.queryItemValue("startTime").toLongLong();
        const qint64 end = r.query.queryItemValue("endTime").toLongLong();
        return (start <= 0 || time >= start) && (end <= 0 || time < end);
    };
    // The futures margin of the user follows pledges and repayments.
    const auto moveMargin = [this](const SandboxRequest& r, const Decimal& delta) {
        if (const std::optional<qint64> user = sandboxSessionUserId(_server, r))
            SandboxAsset::of(_server).moveFutures(*user, delta);
    };

    srv.addRoute("POST", QStringLiteral("/v1/invest-pledge/registration/signature"), [this](const SandboxRequest& r) {
        if (r.json().toObject().value("signature").toString().isEmpty())
            return SandboxReply::fail(800020, QStringLiteral("Signature missing"));
        // The signature is noted twice: in the ledger's book, which gates the first pledge here,
        // and in the user's asset book.
        if (Book* b = bookOf(r))
            b->pledgeSignature = true;
        if (const std::optional<qint64> user = sandboxSessionUserId(_server, r))
            SandboxAsset::of(_server).book(*user).pledgeSigned = true;
        return SandboxReply::ok(QJsonValue(true));
    });
    srv.addRoute("GET", QStringLiteral("/v1/invest-pledge/order/hasBeenPledged"), [this](const SandboxRequest& r) {
        Book* b = bookOf(r);
        // The login check comes before the forced failure, so a guest is told to log in even while
        // that failure is switched on.
        if (!b)
            return SandboxReply::logInAgain();
        if (_hasBeenPledgedFails)
            return SandboxReply::fail(800030, QStringLiteral("Pledge service busy"));
        return SandboxReply::ok(QJsonValue(b->everPledged));
    });
    srv.addRoute("GET", QStringLiteral("/v1/invest-pledge/vevoz/orders"), [this, inWindow](const SandboxRequest& r) {
        Book* b = bookOf(r);
        if (!b || !b->opened)
            return notOpened();
        QJsonArray out;
        for (const Order& o : std::as_const(b->orders)) {
            const Product* p = product(o.productId);
            if (o.status != 1 || !p || p->type != 1 || !inWindow(r, o.createTime))
                continue;
            Decimal used;
            for (const Pledge& pl : std::as_const(b->pledges))
                if (pl.orderId == o.id)
                    used += pl.amount - pl.repaid;
            // An order backs pledges up to 70 percent of its quantity, cut to two decimals so that
            // rounding never raises the limit: 1234.56 gives 864.192, hence 864.19. The create
            // route repeats this formula; if the two differed, an amount offered here could be
            // refused there.
            const Decimal max = (o.quantity * Decimal::fromString("0.7")).setScale(2, Decimal::Rounding::Down);
            out.append(QJsonObject{{"vevozOrderId", o.id}, {"productName", p->name}, {"quantity", dec(o.quantity)},
                                   {"hostingPeriod", p->hostingPeriod},
                                   {"expirationTime", o.createTime + qint64(p->hostingPeriod) * kDayMs},
                                   {"maxPledgeAmount", max.toDouble()}, {"usedPledgeAmount", dec(used)},
                                   {"availablePledgeAmount", dec(max - used)}});
        }
        return SandboxReply::ok(out);
    });
    // Checks account, input, signature and available amount, in that order, before it changes the
    // book, so a refusal leaves no trace.
    srv.addRoute("POST", QStringLiteral("/v1/invest-pledge/order/create"), [this, moveMargin](const SandboxRequest& r) {
        Book* b = bookOf(r);
        if (!b || !b->opened)
            return notOpened();
        const QJsonObject body = r.json().toObject();
        const QJsonArray ids = body.value("vevozOrderIds").toArray();
        const std::optional<Decimal> amount = Decimal::parse(body.value("pledgeAmount").toString());
        if (ids.isEmpty() || !amount || !amount->isPositive())
            return SandboxReply::fail(800021, QStringLiteral("Invalid pledge"));
        // The signature is asked for only until the first pledge; after that the book's history
        // stands in for it.
        if (!b->everPledged && !b->pledgeSignature)
            return SandboxReply::fail(800023, QStringLiteral("Please sign the risk notice first"));
        const QString orderId = ids.first().toString();
        // Stays zero for an unknown or ended order, so the comparison below refuses every positive
        // amount. An order of 1000 with 200 still owed has 500 left: 700 less 200.
        Decimal available;
        for (const Order& o : std::as_const(b->orders))
            if (o.id == orderId && o.status == 1) {
                available = (o.quantity * Decimal::fromString("0.7")).setScale(2, Decimal::Rounding::Down);
                for (const Pledge& pl : std::as_const(b->pledges))
                    if (pl.orderId == o.id)
                        available -= pl.amount - pl.repaid;
            }
        if (*amount > available)
            return SandboxReply::fail(800024, QStringLiteral("Cannot exceed available pledge amount"));
        Pledge p;
        p.id = QString::number(_nextPledge++);
        p.orderId = orderId;
        p.amount = *amount;
        p.time = _server.nowMs();
        b->pledges.append(p);
        b->everPledged = true;
        QString productName;
        Decimal principal;
        for (const Order& o : std::as_const(b->orders))
            if (o.id == orderId) {
                principal = o.quantity;
                if (const Product* pr = product(o.productId))
                    productName = pr->name;
            }
        pledgeFlow(*b, QStringLiteral("PLEDGE"), *amount, QString(), p.time,
                   {{"vevozProductName", productName}, {"vevozPrincipal", dec(principal)}, {"pledgeOrderId", p.id},
                    {"vevozOrderId", orderId}});
        moveMargin(r, *amount);
        return SandboxReply::ok(QJsonValue(true));
    });
    // Feeds both list routes: a pledge is ended once its repaid sum reaches its amount, so it
    // belongs to exactly one of the two lists. No value means there is no opened account, while an
    // empty array is a valid answer.
    const auto pledges = [this, inWindow](const SandboxRequest& r, bool ended) -> std::optional<QJsonArray> {
        Book* b = bookOf(r);
        if (!b || !b->opened)
            return std::nullopt;
        const int productId = r.query.queryItemValue("productId").toInt();
        QJsonArray all;
        // Newest first.
        for (auto it = b->pledges.crbegin(); it != b->pledges.crend(); ++it) {
            const Pledge& pl = *it;
            const bool done = pl.repaid >= pl.amount;
            if (done != ended || !inWindow(r, pl.time))
                continue;
            // A pledge whose order or product is not found is listed with an empty order and
            // product 0, so a product filter leaves it out.
            QJsonObject order;
            int orderProduct = 0;
            for (const Order& o : std::as_const(b->orders))
                if (o.id == pl.orderId)
                    if (const Product* p = product(o.productId)) {
                        orderProduct = p->id;
                        // overPeriod counts the days that have a yield. The yearly rate is the
                        // daily one times 365, without compounding: 0.5 percent a day shows as
                        // 182.5.
                        order = QJsonObject{{"id", o.id}, {"productName", p->name}, {"productId", p->id},
                                            {"hostingPeriod", p->hostingPeriod}, {"overPeriod", int(o.dailyYields.size())},
                                            {"quantity", dec(o.quantity)}, {"yearReturnRate", dec(p->dailyRate * Decimal(365))},
                                            {"dailyReturnRate", dec(p->dailyRate)}};
                    }
            if (productId > 0 && orderProduct != productId)
                continue;
            all.append(QJsonObject{{"id", pl.id}, {"vevozOrderId", pl.orderId}, {"pledgeAmount", dec(pl.amount)},
                                   {"repaidAmount", dec(pl.repaid)}, {"outstandingAmount", dec(pl.amount - pl.repaid)},
                                   {"status", ended ? 2 : 1}, {"statusDesc", ended ? "Repaid" : "Pledged"},
                                   {"createTime", QString::number(pl.time)}, {"effectiveTime", QString::number(pl.time)},
                                   {"vevozOrder", order}});
        }
        return all;
    };
    srv.addRoute("GET", QStringLiteral("/v1/invest-pledge/order/orders"), [pledges, pageOf](const SandboxRequest& r) {
        const std::optional<QJsonArray> all = pledges(r, false);
        return all ? pageOf(*all, r) : notOpened();
    });
    srv.addRoute("GET", QStringLiteral("/v1/invest-pledge/order/historyOrders"), [pledges, pageOf](const SandboxRequest& r) {
        const std::optional<QJsonArray> all = pledges(r, true);
        return all ? pageOf(*all, r) : notOpened();
    });
    srv.addRoute("POST", QStringLiteral("/v1/invest-pledge/repayment/repay"), [this, moveMargin](const SandboxRequest& r) {
        Book* b = bookOf(r);
        if (!b || !b->opened)
            return notOpened();
        const QJsonObject body = r.json().toObject();
        std::optional<Decimal> left = Decimal::parse(body.value("repayAmount").toString());
        if (!left || !left->isPositive())
            return SandboxReply::fail(800022, QStringLiteral("Invalid repayment"));
        const Decimal total = *left;
        QJsonArray refs;
        // Pays the pledges in the order the request names them until the money runs out. With 50
        // for pledges owing 20 and 40, the first is cleared and the second gets 30, leaving 10
        // owed. Pledges after that point get no reference.
        for (const QJsonValue& id : body.value("pledgeOrderIds").toArray())
            for (Pledge& pl : b->pledges)
                if (pl.id == id.toString() && left->isPositive()) {
                    const Decimal owed = pl.amount - pl.repaid;
                    const Decimal pay = owed < *left ? owed : *left;
                    pl.repaid += pay;
                    *left -= pay;
                    refs.append(QJsonObject{{"vevozOrderId", pl.orderId}, {"pledgeOrderId", pl.id}});
                }
        if (refs.isEmpty())
            return SandboxReply::fail(800022, QStringLiteral("Invalid repayment"));
        // Only the part used is recorded and taken from the margin: 100 sent against 60 owed
        // counts as 60.
        const Decimal repaid = total - *left;
        pledgeFlow(*b, QStringLiteral("REPAYMENT"), repaid, QString(), _server.nowMs(), {{"orderRefs", refs}});
        moveMargin(r, Decimal() - repaid);
        return SandboxReply::ok(QJsonValue(true));
    });
    srv.addRoute("GET", QStringLiteral("/v1/invest-pledge/flow/records"), [this, pageOf, inWindow](const SandboxRequest& r) {
        Book* b = bookOf(r);
        if (!b || !b->opened)
            return notOpened();
        // The filter names a type; records of the numeric form belong to it too.
        static const QHash<QString, QString> numbers{{"PLEDGE", "1"}, {"REPAYMENT", "2"}, {"FEE_DEDUCTION", "3"},
                                                     {"LIQUIDATION", "4"}, {"LIQUIDATION_RELEASE", "5"}};
        const QString type = r.query.queryItemValue("flowType");
        QJsonArray all;
        for (const QJsonObject& f : std::as_const(b->pledgeFlows)) {
            const QString ft = f.value("flowType").toString();
            // A filter by name matches both forms, so PLEDGE also finds 1; a filter sent as 1
            // finds the numeric form alone.
            if (!type.isEmpty() && ft != type && ft != numbers.value(type))
                continue;
            if (inWindow(r, f.value("createTime").toString().toLongLong()))
                all.append(f);
        }
        // The total count covers the filtered records only, and the list's newest-first order
        // carries over.
        return pageOf(all, r);
    });
}
