#pragma once
// The price-alert client: list, add and delete a user's alerts.
#include "common/models/token_model.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <optional>
#include <stdexcept>

class PriceWarningRepository
{
public:
    static inline const QString listPath = QStringLiteral("/v1/spot/convert-price/symbol/price/alarm/list");
    static inline const QString addPath = QStringLiteral("/v1/spot/convert-price/symbol/price/alarm/add");
    static inline const QString deletePath = QStringLiteral("/v1/spot/convert-price/symbol/price/alarm/delete");

    /// The alerts in the order received; nothing after a failed request. An alert whose symbol id
    /// or creation time is not an integer is skipped (logged) so the others still load. Throws
    /// std::runtime_error when data is not a list.
    static QCoro::Task<std::optional<QList<PriceWarningModel>>> list(std::optional<QString> symbolId = std::nullopt,
                                                                      std::optional<PriceWarningBizType> bizType = std::nullopt,
                                                                      bool isShowLoading = false);
    /// True when the back end accepted it. Throws std::invalid_argument (nothing sent) when the
    /// price is not a number.
    static QCoro::Task<bool> add(PriceWarningBizType bizType, bool isRepeat, QString price, qint64 symbolId,
                                 PriceWarningType type);
    static QCoro::Task<bool> delete_(QList<qint64> ids);

    static QString listQuery(const std::optional<QString>& symbolId, const std::optional<PriceWarningBizType>& bizType);
    /// The path with "?ids=" and the ids joined by ",".
    static QString deleteQuery(const QList<qint64>& ids);
    /// Whether a listed alert is sound enough to show (symbol id and creation time are integers).
    static bool isWellFormed(const PriceWarningModel& alert);
};
