#pragma once
// The invitation hub's and the reward detail's commission figures as the pages show them.
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

/// Rewards, rebates and head counts, "0" where the server gave none.
struct InviteCommissionTexts
{
    Q_GADGET
    QML_VALUE_TYPE(inviteCommissionTexts)
    Q_PROPERTY(QString depositRewards MEMBER depositRewards)
    Q_PROPERTY(QString fundRetention MEMBER fundRetention)
    Q_PROPERTY(QString rewardAll MEMBER rewardAll)
    Q_PROPERTY(QString rebateAmount MEMBER rebateAmount)
    Q_PROPERTY(QString rebateBackAmount MEMBER rebateBackAmount)
    Q_PROPERTY(QString inviteesNum MEMBER inviteesNum)
    Q_PROPERTY(QString tradeUserNum MEMBER tradeUserNum)

public:
    QString depositRewards, fundRetention, rewardAll, rebateAmount, rebateBackAmount, inviteesNum, tradeUserNum;
    bool operator==(const InviteCommissionTexts&) const = default;
};
