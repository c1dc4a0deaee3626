#pragma once
// The KYC reset application: its state, the application body and the created application. These
// readers never fail on types: unreadable values stay unset.
#include "features/account/models/kyc_auth_info_resp.h"
#include "platform/core/ordered_json.h"

#include <QStringList>

struct KycResetStatusResponse
{
    std::optional<bool> hasActiveApplication;
    std::optional<qint64> applicationId;
    std::optional<QString> status;
    std::optional<QString> prepareStatus;
    std::optional<QString> reviewMode;
    std::optional<QString> scene;
    std::optional<qint64> createTime;
    std::optional<qint64> estimatedAuditDeadline;
    std::optional<qint64> executedTime;
    std::optional<QString> failReason;
    std::optional<bool> cancellable;
    std::optional<qint64> resetCount;
    std::optional<qint64> lastResetTime;
    std::optional<qint64> resetQuotaRemaining;
    std::optional<qint64> nextApplyAvailableAt;
    std::optional<bool> inResetFreezePeriod;
    std::optional<qint64> freezeDeadline;

    static KycResetStatusResponse fromJson(const QJsonObject& json);
    /// The set fields only, in the table's order.
    OrderedJson toJson() const;
};

struct KycResetApplyRequest
{
    QString sceneDesc;
    QStringList materialUrls;

    /// Always "scene": "OTHER" and "acknowledged": true, in the order the back end reads.
    OrderedJson toOrderedJson() const;
    OrderedJson toJson() const { return toOrderedJson(); }
};

struct KycResetApplyResponse
{
    std::optional<qint64> applicationId;
    std::optional<QString> status;
    std::optional<QString> reviewMode;
    std::optional<qint64> estimatedSlaHours;
    std::optional<qint64> createTime;

    static KycResetApplyResponse fromJson(const QJsonObject& json);
    OrderedJson toJson() const;
};
