#pragma once
// The earn team requests. A failed request has already been shown by the HTTP client and yields
// nothing; an answer that cannot be read yields nothing too, with a log line.
#include "features/finance/models/finance_team_model.h"
#include "features/finance/models/page_model.h"

#include <QCoro/QCoroTask>
#include <optional>

class FinanceTeamRepository
{
public:
    static constexpr int pageSize = 10;

    static QCoro::Task<std::optional<FinanceTeamOverviewModel>> getTeamOverview();
    static QCoro::Task<std::optional<FinanceTeamLevelModel>> getTeamLevel();
    static QCoro::Task<std::optional<FinanceTeamYesterdayStatisticModel>> getTeamYesterdayStatistic();
    /// type 1 direct, 2 indirect, 3 other; condition is sent also when empty.
    static QCoro::Task<std::optional<FinanceTeamSearchModel>> searchTeamMember(QString condition, int page, int type);
    /// type 1 current stakers, 2 cumulative stakers, 3 non-staking users of the member's team.
    static QCoro::Task<std::optional<FinanceTeamStakingInfoModel>> teamStakingInfo(int page, int type, qint64 uid);
    static QCoro::Task<std::optional<Page<FinanceTeamStakingContentModel>>> searchTeamStakingOrders(
        QString coin, int completeStatus, QString endTime, int page, int productType, QString startTime, QString status);
    static QCoro::Task<std::optional<FinanceTeamStakingUserInfoModel>> teamStakingUserInfo(qint64 userId);
    /// True only when the answer's data is the JSON value true.
    static QCoro::Task<bool> changeUserSign(QString nickname, qint64 userId);
};
