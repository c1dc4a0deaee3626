#pragma once
// The team member records that both the AI team and my team read: member pages and the profit
// summary. The member pages are field tables (see ai_record_kinds.h); the profit summary reads
// optionally, by hand.
#include "features/ai/models/ai_record_kinds.h"

#include <QList>

#define MT_FIELDS_MyTeamMemberBeanDataSort(F)                                                                   \
    F(ak::Required<ak::Flag>, empty) F(ak::Required<ak::Flag>, sorted) F(ak::Required<ak::Flag>, unsorted)
struct MyTeamMemberBeanDataSort
{
    AI_RECORD(MyTeamMemberBeanDataSort, MT_FIELDS_MyTeamMemberBeanDataSort)
};
struct MyTeamMemberBeanDataPageableSort
{
    AI_RECORD(MyTeamMemberBeanDataPageableSort, MT_FIELDS_MyTeamMemberBeanDataSort)
};

#define MT_FIELDS_MyTeamMemberBeanDataPageable(F)                                                               \
    F(ak::Required<ak::Nested<MyTeamMemberBeanDataPageableSort>>, sort) F(ak::Required<ak::Integer>, offset)    \
    F(ak::Required<ak::Integer>, pageNumber) F(ak::Required<ak::Integer>, pageSize)                             \
    F(ak::Required<ak::Flag>, paged) F(ak::Required<ak::Flag>, unpaged)
struct MyTeamMemberBeanDataPageable
{
    AI_RECORD(MyTeamMemberBeanDataPageable, MT_FIELDS_MyTeamMemberBeanDataPageable)
};

#define MT_FIELDS_MyTeamMemberBeanDataContent(F)                                                                \
    F(ak::Required<ak::Integer>, uid) F(ak::Required<ak::Text>, username) F(ak::Required<ak::Text>, nickName)   \
    F(ak::Required<ak::Integer>, level) F(ak::Required<ak::Text>, levelName) F(ak::Any, referralType)           \
    F(ak::Any, vipDiff) F(ak::Any, contributionProfit) F(ak::Any, contributionProfitDiff)                      \
    F(ak::Any, contributionProfitDiffPercent) F(ak::Any, extremeContributionProfit)                            \
    F(ak::Any, extremeContributionProfitDiff) F(ak::Any, extremeContributionProfitPercent)                     \
    F(ak::Any, directContributionProfit) F(ak::Any, directContributionProfitDiff)                              \
    F(ak::Any, indirectContributionProfit) F(ak::Any, indirectContributionProfitDiff)                          \
    F(ak::Any, PeerContributionProfit) F(ak::Any, PeerContributionProfitDiff)                                  \
    F(ak::Any, indirectContributionProfitPercent) F(ak::Any, PeerContributionProfitDiffPercent)                \
    F(ak::Required<ak::Integer>, directContributionProfitPercent) F(ak::Required<ak::Integer>, previousLevel)  \
    F(ak::Required<ak::Text>, previousLevelName) F(ak::Required<ak::Integer>, teamNum)                         \
    F(ak::Any, selfPerformance) F(ak::Any, teamPerformance)
/// One member of the user's team; its JSON text is how a member travels to the detail page.
struct MyTeamMemberBeanDataContent
{
    AI_RECORD(MyTeamMemberBeanDataContent, MT_FIELDS_MyTeamMemberBeanDataContent)

    // Contribution texts: the first three by referral type, the last three by level difference.
    QString VipContributionProfit() const;
    QString VipContributionProfitDiff() const;
    QString VipContributionProfitPercent() const;
    QString ContributionProfit() const;
    QString ContributionProfitDiff() const;
    QString ContributionProfitPercent() const;

    /// The JSON text handed to the detail page.
    QString toJsonText() const;
    /// The member in a JSON text; nothing when the text is not an object or the reader rejects it.
    static std::optional<MyTeamMemberBeanDataContent> fromJsonText(const QString& text);
};

#define MT_FIELDS_MyTeamMemberBeanData(F)                                                                       \
    F(ak::Required<ak::ListOf<MyTeamMemberBeanDataContent>>, content)                                           \
    F(ak::Required<ak::Nested<MyTeamMemberBeanDataPageable>>, pageable) F(ak::Required<ak::Integer>, totalElements) \
    F(ak::Required<ak::Integer>, totalPages) F(ak::Required<ak::Flag>, last) F(ak::Required<ak::Integer>, size)  \
    F(ak::Required<ak::Integer>, number) F(ak::Required<ak::Nested<MyTeamMemberBeanDataSort>>, sort)             \
    F(ak::Required<ak::Integer>, numberOfElements) F(ak::Required<ak::Flag>, first) F(ak::Required<ak::Flag>, empty)
struct MyTeamMemberBeanData
{
    AI_RECORD(MyTeamMemberBeanData, MT_FIELDS_MyTeamMemberBeanData)
};

/// Profit summary; absent keys take their defaults, a present value of another kind fails.
struct MyTeamUserProfitInfoData
{
    qint64 uid = 0;
    qint64 level = 0;
    QString levelName;
    double yesterdayEarnings = 0;
    double thirtyDayEarnings = 0;
    double totalEarnings = 0;
    static MyTeamUserProfitInfoData fromJson(const QJsonObject& json);
    QJsonObject toJson() const;
    /// The six keys in the record's order.
    OrderedJson toOrderedJson() const;
    friend bool operator==(const MyTeamUserProfitInfoData&, const MyTeamUserProfitInfoData&) = default;
};
