/*
 * Sends the invite requests and turns their answers into models. Most methods build a query, await
 * the local get helper and pass the result to read, so a request without data comes back as
 * nullopt. Methods that change something report success as a bool or a SubmitOutcome. The two
 * profile calls are handed on to ShareRepository. No state is kept between calls.
 */
#include "features/invite/apis/invite_repository.h"

#include "common/extensions/string_ext.h"
#include "common/network/api_client.h"
#include "features/share/apis/share_repository.h"
#include "platform/core/ordered_json.h"

#include <QJsonArray>
#include <QUrlQuery>

namespace {
using Data = ApiClient::Data;

// The parameters are taken by value because the coroutine may suspend: references to a caller's
// temporaries could dangle by the time it resumes. The overlay flag asks for the loading display,
// and order gives the key sequence that a QVariantMap cannot hold.
QCoro::Task<Data> get(QString path, QVariantMap query = {}, bool overlay = false, QStringList order = {})
{
    ApiClient::GetOptions options;
    options.queryParameters = std::move(query);
    options.queryOrder = std::move(order);
    options.isShowLoading = overlay;
    co_return co_await ApiClient::instance().get(std::move(path), std::move(options));
}

// Keeps "no answer" apart from an answer with little in it: missing data gives nullopt, while any
// object that did arrive goes to the model's own fromJson.
template<class T>
std::optional<T> read(const Data& data)
{
    if (!data)
        return std::nullopt;
    return T::fromJson(*data);
}

QVariantMap query(const pulltorefresh::PagingParams& params)
{
    return params.toQuery();
}

// Decides whether an optional filter is sent. An invalid or null variant and an empty string count
// as not given, but a number 0 does count, so a level of 0 still reaches the query.
bool given(const QVariant& v)
{
    return v.isValid() && !v.isNull() && !(v.typeId() == QMetaType::QString && v.toString().isEmpty());
}

// A query whose keys keep their order (QVariantMap would sort them).
QString withOrderedQuery(const QString& path, const QList<std::pair<QString, QVariant>>& items)
{
    // Items are written in list order, so startTime 1 and endTime 2 on "/p" give
    // "/p?startTime=1&endTime=2". A map would put endTime first.
    QUrlQuery q;
    for (const auto& [key, value] : items)
        q.addQueryItem(key, value.toString());
    const QString text = q.toString(QUrl::FullyEncoded);
    // With no items the path stays as it is, without a trailing question mark.
    return text.isEmpty() ? path : path + QLatin1Char('?') + text;
}
} // namespace

// Fills the id into a path template, shared by setRemark and setAsDefault.
QString InviteRepository::codePath(const QString& pathTemplate, qint64 id)
{
    return StringExt::format(pathTemplate, {QString::number(id)});
}

QCoro::Task<std::optional<InviteCodeModel>> InviteRepository::getInviteCodeList(pulltorefresh::PagingParams params)
{
    // Paging and key order both come from the same params object, so the two stay in step. The
    // true asks for the loading display.
    co_return read<InviteCodeModel>(co_await get(QStringLiteral("/v1/invite/invite-code/list"), query(params), true, params.queryOrder()));
}

// Returns whether the request brought data. The content of the answer is not looked at, so a
// caller that wants the new code has to load the list again.
QCoro::Task<bool> InviteRepository::addInviteCode(bool isDefault, QString remark, double selfCommissionRate)
{
    ApiClient::PostOptions options;
    // Sent in the order isDefault, selfCommissionRate, remark.
    OrderedJson body = OrderedJson::object();
    // The flag goes out as the number 1 or 0, not as a JSON boolean. The rate is passed on as
    // given, with no range check here.
    body["isDefault"] = isDefault ? 1 : 0;
    body["selfCommissionRate"] = selfCommissionRate;
    body["remark"] = remark.toStdString();
    // Serialized to text here because a QJsonObject would sort the keys and put remark before
    // selfCommissionRate.
    options.data = dumpCompact(body);
    const Data data = co_await ApiClient::instance().post(QStringLiteral("/v1/invite/invite-code"), std::move(options));
    co_return data.has_value();
}

QCoro::Task<bool> InviteRepository::setRemark(qint64 id, std::optional<QString> remark)
{
    ApiClient::PutOptions options;
    // The remark key is part of the body in every case: an absent remark is sent as an empty
    // string.
    options.data = QJsonValue(QJsonObject{{QStringLiteral("remark"), remark.value_or(QString())}});
    const Data data = co_await ApiClient::instance().put(codePath(remarkPath, id), std::move(options));
    co_return data.has_value();
}

// The id in the path is all this request carries; there is no body. As with setRemark, true means
// that data came back.
QCoro::Task<bool> InviteRepository::setAsDefault(qint64 id)
{
    const Data data = co_await ApiClient::instance().put(codePath(defaultPath, id));
    co_return data.has_value();
}

QCoro::Task<std::optional<InviteRewardModel>> InviteRepository::getInviteRewardList(pulltorefresh::PagingParams params)
{
    co_return read<InviteRewardModel>(co_await get(QStringLiteral("/v1/invite/fund-retention-rebate/list"), query(params), true, params.queryOrder()));
}

// Sent as a GET but reported like a submission: the caller gets an outcome that can carry the
// failure, not just a yes or no.
QCoro::Task<SubmitOutcome> InviteRepository::receiveReward(qint64 id)
{
    // Shared ownership lets the error callback and this coroutine use the same outcome, whichever
    // of them finishes last.
    auto failure = std::make_shared<SubmitOutcome>();
    ApiClient::GetOptions options;
    options.queryParameters.insert(QStringLiteral("id"), id);
    options.errorCallback = SubmitOutcome::keptIn(failure);
    const Data data = co_await ApiClient::instance().get(QStringLiteral("/v1/invite/fund-retention-rebate/receive"), std::move(options));
    // With data the result is a fresh success outcome. Otherwise it is whatever the shared object
    // holds, which is a default SubmitOutcome if the callback never ran.
    co_return data ? SubmitOutcome::bookedOne() : *failure;
}

QCoro::Task<std::optional<NotReceivedRewardInfo>> InviteRepository::notReceivedReward()
{
    co_return read<NotReceivedRewardInfo>(co_await get(QStringLiteral("/v1/invite/fund-retention-rebate/no-receive")));
}

QCoro::Task<std::optional<InviteRecordModel>> InviteRepository::getInviteRecordList()
{
    // The page is fixed at the first 20 records, so callers cannot reach further groups through
    // this method.
    QVariantMap q;
    q.insert(QStringLiteral("pageIndex"), 1);
    q.insert(QStringLiteral("pageSize"), 20);
    co_return read<InviteRecordModel>(co_await get(QStringLiteral("/v1/invite/fund-retention-rebate/invite-code/group"), q));
}

QCoro::Task<std::optional<InviteCommissionData>> InviteRepository::getCommissionData()
{
    co_return read<InviteCommissionData>(co_await get(QStringLiteral("/v1/invite/commission-data/summary")));
}

QCoro::Task<std::optional<NodeInfoModeEntity>> InviteRepository::getNodeInfo()
{
    // This read is a POST, so it cannot use the get helper. Its result has the same type, though,
    // and goes through read like the others.
    co_return read<NodeInfoModeEntity>(
        co_await ApiClient::instance().post(QStringLiteral("/v1/node/node/info"), ApiClient::PostOptions::withoutLoading()));
}

// Returns nullopt when the answer is missing or malformed and an empty list when the page holds no
// users, so a caller can tell a failed load from the end of the list.
QCoro::Task<std::optional<QList<InvitedUser>>> InviteRepository::getInvitedUsersList(int pageNum, int pageSize,
                                                                                     QString referralType, QString uid)
{
    QVariantMap q;
    q.insert(QStringLiteral("pageSize"), pageSize);
    q.insert(QStringLiteral("pageNum"), pageNum);
    // Empty filters are left out of the query altogether and not sent as blank values.
    if (!uid.isEmpty())
        q.insert(QStringLiteral("uid"), uid);
    if (!referralType.isEmpty())
        q.insert(QStringLiteral("referralType"), referralType);
    QStringList order;
    // Names all four keys, including the two filters that may be missing from the map.
    order << QStringLiteral("pageSize") << QStringLiteral("pageNum") << QStringLiteral("uid") << QStringLiteral("referralType");
    const Data data = co_await get(QStringLiteral("/v1/invite/userInvitation/invitedUsersList"), q, false, std::move(order));
    // The user array is expected under the "data" key of the answer. Anything but an array there
    // counts as a failed load.
    if (!data || !data->value(QStringLiteral("data")).isArray())
        co_return std::nullopt;
    QList<InvitedUser> out;
    for (const QJsonValue& v : data->value(QStringLiteral("data")).toArray()) {
        // Users read before the odd entry are dropped as well: with three entries and a null in
        // second place, the result is nullopt and not one user.
        if (!v.isObject())
            co_return std::nullopt; // an odd entry spoils the page rather than showing a blank user
        out.append(InvitedUser::fromJson(v.toObject()));
    }
    co_return out;
}

QCoro::Task<std::optional<TotalInviteVipLevel>> InviteRepository::getTotalInviteVipLevel()
{
    co_return read<TotalInviteVipLevel>(co_await get(QStringLiteral("/v1/invite/userInvitation/vipLevel")));
}

QCoro::Task<std::optional<TotalInvitedUser>> InviteRepository::getTotalInvitedUser()
{
    co_return read<TotalInvitedUser>(co_await get(QStringLiteral("/v1/invite/userInvitation/totalInvitedUser")));
}

QCoro::Task<std::optional<InvitationEarnings>> InviteRepository::getTotalInvitationEarnings()
{
    co_return read<InvitationEarnings>(co_await get(QStringLiteral("/v1/invite/userInvitation/totalInvitationEarnings")));
}

QCoro::Task<std::optional<InviteRebateBasicInfo>> InviteRepository::getInviteRebateBasicInfo()
{
    co_return read<InviteRebateBasicInfo>(co_await get(QStringLiteral("/v1/incentive/invite/rebate/basicInfo")));
}

// Each bound is optional on its own, so a start without an end is sent as just startTime, and with
// neither the plain path is requested.
QCoro::Task<std::optional<InviteRebateOverview>> InviteRepository::getInviteRebateOverview(QVariant startTime, QVariant endTime)
{
    QList<std::pair<QString, QVariant>> q;
    if (given(startTime))
        q.append({QStringLiteral("startTime"), startTime});
    if (given(endTime))
        q.append({QStringLiteral("endTime"), endTime});
    // The query is already part of the path, so the helper gets no map that could reorder it.
    co_return read<InviteRebateOverview>(co_await get(withOrderedQuery(QStringLiteral("/v1/incentive/invite/rebate/overview"), q)));
}

namespace {
// Shared by the rebate and user record requests, so both send the same filters in the same order.
// It is a plain function that finishes before anything suspends, so taking references is fine
// here.
QList<std::pair<QString, QVariant>> recordQuery(const QVariant& level, const QVariant& start, const QVariant& end,
                                                int pageIndex, int pageSize)
{
    QList<std::pair<QString, QVariant>> q;
    if (given(level))
        q.append({QStringLiteral("inviteLevel"), level});
    if (given(start))
        q.append({QStringLiteral("startTime"), start});
    if (given(end))
        q.append({QStringLiteral("endTime"), end});
    // Paging goes last and is always sent, even when every filter is left out. Level 1 without
    // dates, page 2 of 20, gives inviteLevel=1&pageIndex=2&pageSize=20.
    q.append({QStringLiteral("pageIndex"), pageIndex});
    q.append({QStringLiteral("pageSize"), pageSize});
    return q;
}
} // namespace

// The page index is passed through unchanged, so the caller has to count pages the way the back
// end does.
QCoro::Task<std::optional<InviteRebateRecordList>> InviteRepository::getInviteRebateRecord(QVariant inviteLevel, QVariant startTime,
                                                                                           QVariant endTime, int pageIndex,
                                                                                           int pageSize)
{
    const QString path = withOrderedQuery(QStringLiteral("/v1/incentive/invite/rebate/record"),
                                          recordQuery(inviteLevel, startTime, endTime, pageIndex, pageSize));
    co_return read<InviteRebateRecordList>(co_await get(path));
}

// Differs from getInviteRebateRecord in the path and the model. A new filter added to recordQuery
// reaches both requests.
QCoro::Task<std::optional<InviteUserRecordList>> InviteRepository::getInviteUserRecord(QVariant inviteLevel, QVariant startTime,
                                                                                       QVariant endTime, int pageIndex, int pageSize)
{
    const QString path = withOrderedQuery(QStringLiteral("/v1/incentive/invite/user/record"),
                                          recordQuery(inviteLevel, startTime, endTime, pageIndex, pageSize));
    co_return read<InviteUserRecordList>(co_await get(path));
}

QCoro::Task<std::optional<InviteRebateVipLevelList>> InviteRepository::getInviteRebateVipLevel()
{
    co_return read<InviteRebateVipLevelList>(co_await get(QStringLiteral("/v1/incentive/invite/rebate/vip")));
}

// Forwards to the share feature, so the request and its parsing are defined in one place and a
// change there applies here too.
QCoro::Task<std::optional<InviteProfileInfo>> InviteRepository::getInviteProfileInfo()
{
    co_return co_await ShareRepository::getInviteProfileInfo();
}

QCoro::Task<std::optional<ShareContentEntity>> InviteRepository::getInviteProfileCodeShare()
{
    co_return co_await ShareRepository::getInviteProfileCodeShare();
}
