#pragma once
// Records of the referral commission and contract rebate pages: the rebate level and rates, the
// invitation totals and earnings, the invited users, the rebate overview, the paged invitation and
// rebate records and the rebate VIP levels.
//
// Reads are lenient: an integer field takes any JSON number (cut toward zero), a real field any
// number, a text field a string or the text form of any other value (a whole number in full, 1.5
// as "1.5"); a value of another kind leaves the field unset. The one hard failure is an "items"
// entry that is no object (JsonTypeError). Writers write every key, unset fields as null, in the
// records' own key order (the text of a written record is compared as it is).
#include "common/models/token_model.h" // JsonTypeError
#include "platform/core/ordered_json.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <optional>

struct InviteRebateBasicInfo
{
    std::optional<qint64> vipLevel;
    std::optional<QString> vipLevelName;
    std::optional<double> firstRebateRate;
    std::optional<double> secondRebateRate;
    std::optional<QString> firstInviteTradeAmount;
    std::optional<QString> secondInviteTradeAmount;
    std::optional<QString> inviteTradeAmount;
    std::optional<QString> nextInviteTradeAmount;
    std::optional<QString> assetsAmount;
    std::optional<QString> nextAssetsAmount;
    std::optional<QString> inviteCode;
    std::optional<QString> inviterUserId;

    static InviteRebateBasicInfo fromJson(const QJsonObject& json);
    OrderedJson toJson() const;
    bool operator==(const InviteRebateBasicInfo&) const = default;
};

struct TotalInviteVipLevel
{
    std::optional<qint64> level;
    std::optional<QString> name;
    std::optional<double> profitRate;

    static TotalInviteVipLevel fromJson(const QJsonObject& json);
    OrderedJson toJson() const;
    bool operator==(const TotalInviteVipLevel&) const = default;
};

struct TotalInvitedUser
{
    std::optional<qint64> todayNewCount;
    std::optional<qint64> totalCount;
    std::optional<qint64> userId;

    static TotalInvitedUser fromJson(const QJsonObject& json);
    OrderedJson toJson() const;
    bool operator==(const TotalInvitedUser&) const = default;
};

struct InvitationEarnings
{
    std::optional<QString> todayRevenue;
    std::optional<QString> totalRevenue;
    std::optional<qint64> userId;

    static InvitationEarnings fromJson(const QJsonObject& json);
    OrderedJson toJson() const;
    bool operator==(const InvitationEarnings&) const = default;
};

struct InvitedUser
{
    std::optional<QString> veVozHosting;
    std::optional<QString> nickName;
    std::optional<QString> totalContractReturn;
    std::optional<qint64> userId;
    std::optional<QString> userName;
    std::optional<QString> headImg;

    static InvitedUser fromJson(const QJsonObject& json);
    OrderedJson toJson() const;
    bool operator==(const InvitedUser&) const = default;
};

struct InviteRebateOverview
{
    std::optional<qint64> firstInviteCount;
    std::optional<qint64> secondInviteCount;
    std::optional<qint64> kycCount;
    std::optional<qint64> depositCount;
    std::optional<QString> totalRebateAmount;
    std::optional<QString> yesterdayRebateAmount;

    static InviteRebateOverview fromJson(const QJsonObject& json);
    OrderedJson toJson() const;
    bool operator==(const InviteRebateOverview&) const = default;
};

struct InviteRebateRecordItem
{
    std::optional<QString> inviterUserId;
    std::optional<QString> inviteeNickname;
    std::optional<QString> inviteeUserId;
    std::optional<qint64> tradeDate;
    std::optional<QString> tradeDateText;
    std::optional<qint64> rebateTime;
    std::optional<QString> rebateRate;
    std::optional<QString> rebateAmount;
    std::optional<qint64> inviteLevel;
    std::optional<QString> inviteLevelText;
    std::optional<QString> tradeAmount;

    static InviteRebateRecordItem fromJson(const QJsonObject& json);
    OrderedJson toJson() const;
    bool operator==(const InviteRebateRecordItem&) const = default;
};

struct InviteRebateRecordList
{
    std::optional<qint64> totalCount; ///< "totalCount", else "total"
    std::optional<qint64> pageCount;
    std::optional<QList<InviteRebateRecordItem>> items;

    static InviteRebateRecordList fromJson(const QJsonObject& json);
    OrderedJson toJson() const;
    bool operator==(const InviteRebateRecordList&) const = default;
};

struct InviteUserRecordItem
{
    std::optional<QString> inviterUserId;
    std::optional<QString> inviteeNickname;
    std::optional<QString> inviteeUid;
    std::optional<qint64> inviteTime;
    std::optional<QString> tradeAmount;
    std::optional<QString> rebateAmount;
    std::optional<qint64> inviteLevel;
    std::optional<qint64> expireTime;

    static InviteUserRecordItem fromJson(const QJsonObject& json);
    OrderedJson toJson() const;
    bool operator==(const InviteUserRecordItem&) const = default;
};

struct InviteUserRecordList
{
    std::optional<qint64> totalCount;
    std::optional<qint64> pageCount;
    std::optional<QList<InviteUserRecordItem>> items;

    static InviteUserRecordList fromJson(const QJsonObject& json);
    OrderedJson toJson() const;
    bool operator==(const InviteUserRecordList&) const = default;
};

struct InviteRebateVipLevelItem
{
    std::optional<qint64> id;
    std::optional<QString> name;
    std::optional<qint64> level;
    std::optional<QString> firstLevelRate;
    std::optional<QString> secondLevelRate;
    std::optional<QString> firstLevelLimit;
    std::optional<QString> secondLevelLimit;
    std::optional<QString> tradeAmount;
    std::optional<QString> assetsAmount;
    std::optional<qint64> validDays;
    std::optional<qint64> updateTime;

    static InviteRebateVipLevelItem fromJson(const QJsonObject& json);
    OrderedJson toJson() const;
    bool operator==(const InviteRebateVipLevelItem&) const = default;
};

struct InviteRebateVipLevelList
{
    std::optional<qint64> totalCount;
    std::optional<qint64> pageCount;
    std::optional<QList<InviteRebateVipLevelItem>> items;

    static InviteRebateVipLevelList fromJson(const QJsonObject& json);
    OrderedJson toJson() const;
    bool operator==(const InviteRebateVipLevelList&) const = default;
};
