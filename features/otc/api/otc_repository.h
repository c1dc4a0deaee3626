#pragma once
// The provider purchase calls. Failures are reported by the HTTP client and give nothing.
#include "features/otc/models/otc_models.h"

#include <QCoro/QCoroTask>
#include <optional>

class OtcRepository
{
public:
    static inline const QString supportCoinPath = QStringLiteral("/v1/spot/wallet/third-deposit/support-coin");
    static inline const QString addressPath = QStringLiteral("/v1/spot/wallet/third-deposit/third-deposit-address");
    static inline const QString historyPath = QStringLiteral("/v1/spot/wallet/third-deposit/buy-coin-history");
    static constexpr int pageSize = 20;

    static QCoro::Task<std::optional<OtcSupportCoinData>> getSupportCoin();
    /// With the loading overlay; both names are always sent.
    static QCoro::Task<std::optional<OtcThirdDepositAddressData>> getThirdDepositAddress(QString cryptoCoin, QString fiatCoin);
    /// Nothing when the reply has no "items" list.
    static QCoro::Task<std::optional<QList<OtcBuyCoinHistoryItem>>> getBuyCoinHistory(std::optional<QString> currency,
                                                                                       QString status, QString startTime,
                                                                                       QString endTime, int pageNum);
    /// The history query in its order: pageNum, pageSize, then the non-empty filters.
    static QList<QPair<QString, QString>> historyQuery(const std::optional<QString>& currency, const QString& status,
                                                       const QString& startTime, const QString& endTime, int pageNum);
};
