/*
 * Holds a fixed table of HTTP method and path patterns and looks a request up in it. A lookup
 * uppercases the method, cuts the query off the path, then walks the table from the top and
 * returns a copy of the first entry that fits. Paths are compared segment by segment, aligned at
 * their ends, so a prefix in front of the listed path does no harm. The table is the sole state
 * and is never changed once built.
 */
#include "common/network/submit_paths.h"

#include <QStringView>

namespace submit_paths {

// The list is built on the first call, once even if several threads arrive together, and lives
// until the program ends. The reference therefore stays valid for callers that keep it.
const QList<SubmitPath>& all()
{
    // A "*" stands for exactly one whole segment, whatever it holds. The optional fourth value
    // names a segment the "*" must not accept: a GET of /v1/redpacket/digital-bonus/receive/abc
    // fits its entry, while receive/records does not. The same path may be listed under several
    // methods, as the withdraw address is for PUT and DELETE, and each needs its own line.
    static const QList<SubmitPath> paths = {
        // trading
        {"POST", QStringLiteral("/v1/spot/order/order"), true},
        {"PUT", QStringLiteral("/v1/spot/order/order/*"), false},
        {"POST", QStringLiteral("/v1/spot/order/binary-options"), true},
        {"POST", QStringLiteral("/v1/future-u/trade/order/create"), true},
        {"POST", QStringLiteral("/v1/future-u/trade/entrust/create-plan"), true},
        {"POST", QStringLiteral("/v1/future-u/trade/entrust/create-track"), true},
        {"POST", QStringLiteral("/v1/future-u/trade/entrust/create-profit"), true},
        {"POST", QStringLiteral("/v1/future-u/trade/position/margin"), true},
        {"POST", QStringLiteral("/v1/future-u/trade/position/close-all"), true},
        {"POST", QStringLiteral("/v1/future-u/trade/copy-trade/close"), true},
        {"POST", QStringLiteral("/v1/future-u/trade/copy-trade/close-all"), true},
        {"POST", QStringLiteral("/v1/future-u/trade/copy-trade/update-profit-stop"), true},
        {"POST", QStringLiteral("/v1/future-u/trade/order-entrust/cancel"), false},
        {"POST", QStringLiteral("/v1/future-u/trade/order/cancel-all"), false},
        {"POST", QStringLiteral("/v1/future-u/trade/entrust/cancel-profit-stop"), false},
        {"POST", QStringLiteral("/v1/future-u/trade/entrust/cancel-track"), false},
        {"POST", QStringLiteral("/v1/future-u/trade/entrust/cancel-all-profit-stop"), false},
        {"POST", QStringLiteral("/v1/future-u/trade/entrust/cancel-all-track"), false},
        {"POST", QStringLiteral("/v1/future-u/trade/entrust/cancel-all-plan"), false},
        {"POST", QStringLiteral("/v1/event-contract/event-contract/order"), true},
        // assets
        {"POST", QStringLiteral("/v1/spot/wallet/withdraw"), true},
        {"POST", QStringLiteral("/v1/spot/fund/balance/transfer"), true},
        {"POST", QStringLiteral("/v1/spot/wallet/withdraw/address"), false},
        {"POST", QStringLiteral("/v1/spot/wallet/withdraw/inner-transfer/address"), false},
        {"PUT", QStringLiteral("/v1/spot/wallet/withdraw/address/*"), false},
        {"DELETE", QStringLiteral("/v1/spot/wallet/withdraw/address/*"), false},
        // cards
        {"POST", QStringLiteral("/v1/spot/account/qv-card/top-up"), true},
        {"POST", QStringLiteral("/v1/spot/account/qv-card/card-payee"), true},
        {"POST", QStringLiteral("/v1/spot/account/qv-card/create-order"), true},
        {"POST", QStringLiteral("/v1/spot/account/visa/remittance/orders"), true},
        // a card application charges its fee (both carry no body)
        {"POST", QStringLiteral("/v1/spot/account/visa/cardApplies"), true},
        {"POST", QStringLiteral("/v1/spot/account/visa/physical/cardApplies"), true},
        {"POST", QStringLiteral("/v1/spot/account/visa/physical/active"), false},
        {"POST", QStringLiteral("/v1/spot/account/visa/physical/modify-pin"), false},
        {"POST", QStringLiteral("/v1/user/payee/create"), false},
        {"PUT", QStringLiteral("/v1/user/payee/update"), false},
        {"DELETE", QStringLiteral("/v1/user/payee/delete"), false},
        // red packets (a claim is a GET)
        {"POST", QStringLiteral("/v1/redpacket/digital-bonus/create"), true},
        {"GET", QStringLiteral("/v1/redpacket/digital-bonus/receive/*"), true, QStringLiteral("records")},
        // AI and earn
        {"POST", QStringLiteral("/v1/invest/productorder/add"), true},
        {"POST", QStringLiteral("/v1/invest/productorder/cancel"), true},
        {"PUT", QStringLiteral("/v1/invest/productorder/reorder/*"), true},
        // the renewal decides whether the principal goes on at maturity
        {"POST", QStringLiteral("/v1/invest/productorder/cancelrenewal"), true},
        {"POST", QStringLiteral("/v1/invest/productorder/upgrade"), true},
        {"POST", QStringLiteral("/v1/invest-pledge/order/create"), true},
        {"POST", QStringLiteral("/v1/invest-pledge/repayment/repay"), true},
        {"POST", QStringLiteral("/v1/invest/balance/earnings/withdraw"), true},
        {"POST", QStringLiteral("/v1/invest/balance/convert"), true},
        {"POST", QStringLiteral("/v1/earn/order/staking"), true},
        {"POST", QStringLiteral("/v1/earn/order/recycle"), true},
        {"POST", QStringLiteral("/v1/earn/order/renew"), true},
        // the auto-reorder switch decides whether the stake goes on at maturity
        {"POST", QStringLiteral("/v1/earn/order/update/auto-make"), true},
        {"POST", QStringLiteral("/v1/earn/stakCoupon/stakingCoupon"), true},
        // the inviter's binding is a GET (a team member's remark may go twice: it only sets a note)
        {"GET", QStringLiteral("/v1/invite/public/invite/changeParent"), false},
        // rewards (the activity claim is a GET)
        {"GET", QStringLiteral("/v1/activity/act/info/receive"), true},
        {"POST", QStringLiteral("/v1/invite/bonus/grant"), true},
        {"GET", QStringLiteral("/v1/invite/fund-retention-rebate/receive"), true},
        {"POST", QStringLiteral("/v1/earn/stakCoupon/receiveCoupon"), true},
        {"POST", QStringLiteral("/v1/event-contract/event-contract/v2/lottery/draw"), true},
        // settings and alerts
        {"POST", QStringLiteral("/v1/user/xkyc/advance/auth"), false},
        {"POST", QStringLiteral("/v1/user/xkyc/advance/real/auth"), false},
        {"POST", QStringLiteral("/v1/user/fa/item/updatePasswd"), false},
        {"POST", QStringLiteral("/v1/user/fa/item/bindEmail"), false},
        {"POST", QStringLiteral("/v1/user/fa/item/updateBindEmail"), false},
        {"POST", QStringLiteral("/v1/user/fa/item/bindMobile"), false},
        {"POST", QStringLiteral("/v1/user/fa/item/updateBindMobile"), false},
        {"POST", QStringLiteral("/v1/user/fa/item/bindGoogleAuth"), false},
        {"POST", QStringLiteral("/v1/user/fa/item/unBindGoogleAuth"), false},
        {"POST", QStringLiteral("/v1/user/fa/reset/resetGoogle"), false},
        {"PUT", QStringLiteral("/v1/user/fa/item/resetPasswd"), false},
        {"PUT", QStringLiteral("/v1/user/fa/item/do/forget/pswd"), false},
        {"POST", QStringLiteral("/v1/user/check-code"), false},
        {"POST", QStringLiteral("/v1/user/msg/doSendCode"), false},
        {"DELETE", QStringLiteral("/v1/user/close"), false},
        {"POST", QStringLiteral("/v1/invite/invite-code"), false},
        {"PUT", QStringLiteral("/v1/invite/invite-code/remark/*"), false},
        {"PUT", QStringLiteral("/v1/invite/invite-code/default/*"), false},
        {"PUT", QStringLiteral("/v1/user/nick-name"), false},
        {"PUT", QStringLiteral("/v1/user/head-img"), false},
        {"PUT", QStringLiteral("/v1/message/private/user-notice-config"), false},
        {"POST", QStringLiteral("/v1/spot/convert-price/symbol/price/alarm/add"), false},
        {"DELETE", QStringLiteral("/v1/spot/convert-price/symbol/price/alarm/delete"), false},
    };
    return paths;
}

namespace {

// Compares the path only; the method is left to the caller, which must also have removed any
// query. Segments must be equal to the letter, case included, unless the pattern has a "*" there.
bool matches(const SubmitPath& entry, QStringView path)
{
    // Empty parts are dropped, so leading, trailing and doubled slashes make no difference. The
    // pieces are views into the entry's and the caller's strings, not copies, and are good only
    // while those strings live.
    const QList<QStringView> want = QStringView(entry.path).split(u'/', Qt::SkipEmptyParts);
    const QList<QStringView> got = path.split(u'/', Qt::SkipEmptyParts);
    // The line's base URL may carry a path of its own before the request's.
    if (got.size() < want.size())
        return false;
    // Number of leading segments to skip so that both paths end together. For /api/v1/user/close
    // against /v1/user/close it is 4 - 3 = 1, and "api" is passed over. Extra segments at the end
    // are not forgiven: /v1/user/close/now also gives 1, but then "user" meets "v1" and the match
    // fails.
    const qsizetype offset = got.size() - want.size();
    for (qsizetype i = 0; i < want.size(); ++i) {
        const QStringView g = got[offset + i];
        if (want[i] == u"*") {
            // The exception rules out the entire entry, not just this segment. An empty one
            // excludes nothing, so entries without a fourth value take any segment here.
            if (!entry.except.isEmpty() && g == entry.except)
                return false;
            continue;
        }
        if (g != want[i])
            return false;
    }
    return true;
}

} // namespace

// Gives nothing when no entry fits, which includes an empty path, since it has fewer segments than
// any pattern. The result is a copy, so changing it leaves the table as it was.
std::optional<SubmitPath> match(const QByteArray& method, const QString& path)
{
    // The table spells its methods in capitals, so "post" has to become "POST" before the
    // comparison.
    const QByteArray m = method.toUpper();
    QStringView p(path);
    // Without this cut the query would stay glued to the last segment: "receive?id=7" would miss
    // "receive", and "records?page=2" would slip past the "records" exception and be taken by the
    // "*".
    if (const qsizetype q = p.indexOf(u'?'); q >= 0)
        p = p.left(q);
    // Table order decides when more than one entry fits. With no method given,
    // /v1/spot/wallet/withdraw/address/5 fits both the PUT and the DELETE line and gets the PUT
    // one, which stands first.
    for (const SubmitPath& entry : all()) {
        // An empty method acts as a wildcard and leaves the path alone to decide. The cheap method
        // test runs first, so paths are split only for entries that can still fit.
        if ((m.isEmpty() || entry.method == m) && matches(entry, p))
            return entry;
    }
    return std::nullopt;
}

} // namespace submit_paths
