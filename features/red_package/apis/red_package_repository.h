#pragma once
// The red packet back end under "/v1/redpacket/digital-bonus". Stateless; every call goes through
// the shared client without a cancel token (a creation or claim already sent completes when its
// screen closes). A failed request yields nothing (the client has shown why), a creation or a claim
// its RepoError; a record of the wrong shape raises JsonTypeError to the caller.
#include "common/network/api_client.h"
#include "common/network/repo_result.h"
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

    /// Whether red packets are offered; nothing without an answer. Throws a JsonTypeError when the
    /// answer is not a boolean.
    static QCoro::Task<std::optional<bool>> getRedPacketSwitch();
    static QCoro::Task<std::optional<QList<RedPacketCurrencyItem>>> getRedPacketCurrencyList();
    /// The packet made, or the failure the client has said (an unknown outcome as unknown).
    static QCoro::Task<RepoResult<CreateRedPacketResponse>> createRedPacket(CreateRedPacketRequest request);
    static QCoro::Task<std::optional<SendHistoryListResponse>> getSendRecords(bool isShowLoading, int pageIndex);
    static QCoro::Task<std::optional<ReceiveHistoryListResponse>> getReceiveRecords(bool isShowLoading, int pageIndex);
    static QCoro::Task<std::optional<RedPacketDetailResponse>> getRedPacketDetail(QString code);
    /// A GET the client never sends twice: a repeated claim would be refused as already claimed.
    /// The share claimed, or the failure the client has said (an unknown outcome as unknown; a code
    /// that cannot be a path segment sends nothing and is said by nobody).
    static QCoro::Task<RepoResult<ReceiveRedPacketResponse>> receiveRedPacket(QString code);

    /// "<base>/<kind>/<code>" with the code as one encoded path segment; empty for a code that cannot be one.
    static QString codePath(const char* kind, const QString& code);
    /// The record object of an answer: its "data" when present, else the answer itself.
    static QJsonObject recordOf(const QJsonObject& answer);
};
