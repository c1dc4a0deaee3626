#pragma once
// Records of the invite back end: invite codes, rewards, per-code records, the commission and
// unclaimed summaries, node figures and the list filters (the profile and the share posters are
// the share kit's, in share_models.h).
//
// Reads are strict: a present value of the wrong JSON type throws JsonTypeError (absent and null
// leave the field empty). Rates travel as fractions of 1 (0.8 is 80 %).
#include "common/extensions/string_ext.h"
#include "features/invite/models/invite_rebate_models.h"
#include "features/share/models/share_models.h"
#include "platform/core/ordered_json.h"

#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>
#include <QVariantMap>
#include <optional>

struct InviteCodeItem
{
    std::optional<qint64> id;
    std::optional<QString> inviteCode;
    std::optional<qint64> inviteNum;
    std::optional<double> inviteeCommissionRate;
    std::optional<bool> isDefault;
    std::optional<QString> remark;
    std::optional<double> selfCommissionRate;

    static InviteCodeItem fromJson(const QJsonObject& json);
    QJsonObject toJson() const;
    QString getRemark() const { return StringNullExtension::ifNullOrEmpty(remark.value_or(QString())); }
};

struct InviteRecordItem
{
    std::optional<double> all;
    std::optional<double> depositAmount;
    std::optional<double> fundRetentionAmount;
    std::optional<double> id;
    std::optional<QString> inviteCode;
    std::optional<double> inviteNum;
    std::optional<double> inviteeCommissionRate;
    std::optional<bool> isDefault;
    std::optional<QString> remark;
    std::optional<double> selfCommissionRate;

    static InviteRecordItem fromJson(const QJsonObject& json);
    QJsonObject toJson() const;
};

/// One page of a numbered list: counts and the items (absent when the page had no "items").
template<class T>
struct InvitePage
{
    std::optional<int> totalCount;
    std::optional<int> pageIndex;
    std::optional<int> pageCount;
    std::optional<QList<T>> items;

    static InvitePage fromJson(const QJsonObject& json);
};
using InviteCodeModel = InvitePage<InviteCodeItem>;
using InviteRecordModel = InvitePage<InviteRecordItem>;

struct InviteRewardItem
{
    std::optional<double> avgAmount;
    std::optional<qint64> createTime;
    std::optional<qint64> dateKey;
    std::optional<double> fatherId;
    std::optional<qint64> id;
    std::optional<QString> inviteCode;
    std::optional<double> proportion;
    std::optional<double> rate;
    std::optional<double> status;
    std::optional<double> stubAmount;
    std::optional<double> type;
    std::optional<qint64> updateTime;
    std::optional<double> usdtAmount;
    std::optional<double> userId;

    static InviteRewardItem fromJson(const QJsonObject& json);
    QJsonObject toJson() const;
    bool hasClaimed() const { return status && *status == 1; }
    bool isDeposit() const { return type && *type == 1; }
    /// createTime as the local date "yyyy/MM/dd"; "" when absent.
    QString getDate() const;
};

struct InviteRewardModel
{
    std::optional<bool> hasNext;
    std::optional<bool> hasPrev;
    std::optional<QList<InviteRewardItem>> items;

    static InviteRewardModel fromJson(const QJsonObject& json);
    QJsonObject toJson() const;
};

struct InviteCommissionData
{
    std::optional<QString> depositRewards;
    std::optional<QString> fundRetention;
    std::optional<QString> rewardAll;
    std::optional<double> inviteesNum;
    std::optional<QString> rebateAmount;
    std::optional<QString> rebateBackAmount;
    std::optional<double> tradeUserNum;
    std::optional<double> yesterdayInviteesNum;
    std::optional<QString> yesterdayRebateAmount;

    static InviteCommissionData fromJson(const QJsonObject& json);
    QJsonObject toJson() const;
};

struct NotReceivedRewardInfo
{
    std::optional<double> all;
    std::optional<double> depositAmount;
    std::optional<double> fundRetentionAmount;
    std::optional<double> allCnt;

    static NotReceivedRewardInfo fromJson(const QJsonObject& json);
    QJsonObject toJson() const;
};

/// Node figures; every key but nodeName is kept as it came.
struct NodeInfoModeEntity
{
    std::optional<QString> nodeName;
    QJsonObject values; ///< the other thirteen keys as received

    static NodeInfoModeEntity fromJson(const QJsonObject& json);
    QJsonObject toJson() const;
    /// All fourteen keys in the record's own order, an absent one as null.
    OrderedJson toOrderedJson() const;
    /// The value's text form, "0" for an absent one (rewardQuota, directInvitedCount, ...).
    QString figure(const QString& key) const;
};

// ---- list filters ------------------------------------------------------------------------------

struct InviteFilterItem
{
    std::optional<int> id; ///< -1 for the All entry
    std::optional<QString> name;
    bool isAll = false;

    QVariantMap toJson() const;
    /// id, name, isAll in that order; an unset value as null.
    OrderedJson toOrderedJson() const;
    /// Strict: an "id" that is no integer or a "name" that is no text throws JsonTypeError; isAll is
    /// not read back.
    static InviteFilterItem fromJson(const QVariantMap& map);
};

struct InviteFilterModel
{
    std::optional<QString> title;
    std::optional<int> selectedId; ///< -1 is All
    std::optional<QString> selectedName;
    std::optional<QList<InviteFilterItem>> list;

    /// "list" only when it is set.
    QVariantMap toJson() const;
    /// title, selectedId, selectedName, then "list" only when it is set; an unset value as null.
    OrderedJson toOrderedJson() const;
    /// Strict: a value of another kind throws JsonTypeError; "list" is made only from a present,
    /// non-null value.
    static InviteFilterModel fromJson(const QVariantMap& map);
    /// The chosen id, an absent one counting as All (-1).
    int chosenId() const { return selectedId.value_or(-1); }
};
