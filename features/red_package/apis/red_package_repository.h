#pragma once
// The red packet back end under "/v1/redpacket/digital-bonus". Stateless; every call goes through
// the shared client without a cancel token (a creation or claim already sent completes when its
// screen closes). A failed request yields nothing (the client has shown why); a record of the
// wrong shape raises JsonTypeError to the caller.
#include "common/network/api_client.h"
#include "features/red_package/models/red_packet_models.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <optional>

class RedPackageRepository
{
public:
    RedPackageRepository() = delete;

    static inline const QString basePath = QStringLiteral("/v1/redpacket/digital-bonus");
    static constexpr int pageSize = 20;

    static QCoro::Task<std::optional<QList<RedPacketCurrencyItem>>> getRedPacketCurrencyList();
    static QCoro::Task<std::optional<CreateRedPacketResponse>> createRedPacket(CreateRedPacketRequest request);
    static QCoro::Task<std::optional<SendHistoryListResponse>> getSendRecords(bool isShowLoading, int pageIndex);
    static QCoro::Task<std::optional<ReceiveHistoryListResponse>> getReceiveRecords(bool isShowLoading, int pageIndex);
    static QCoro::Task<std::optional<RedPacketDetailResponse>> getRedPacketDetail(QString code);
    /// A GET the client never sends twice: a repeated claim would be refused as already claimed.
    /// errorCallback sees a failure first; true means it handled it and nothing is shown.
    static QCoro::Task<std::optional<ReceiveRedPacketResponse>> receiveRedPacket(QString code,
                                                                               ApiErrorCallback errorCallback = {});

    /// "<base>/<kind>/<code>" with the code as one encoded path segment; empty for a code that cannot be one.
    static QString codePath(const char* kind, const QString& code);
    /// The record object of an answer: its "data" when present, else the answer itself.
    static QJsonObject recordOf(const QJsonObject& answer);
};
