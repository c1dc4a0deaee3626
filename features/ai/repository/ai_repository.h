#pragma once
// Requests of the AI product client used outside its screens.
#include "features/ai/models/ai_product_models.h"
#include "features/message/models/im_group_notification_list_entity.h"

#include "common/network/http/http_types.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <optional>

struct AiBalancesEntity;

class AiRepository
{
public:
    static inline const QString balancesPath = QStringLiteral("/v1/invest/balance/balances");
    /// The AI account's balances (no overlay); nothing after a failure or without data.
    static QCoro::Task<std::optional<AiBalancesEntity>> getAiBalances();

    static inline const QString inviteFatherPath = QStringLiteral("/v1/invite/public/invite/direct/father_v2");

    /// The inviter's code of the signed-in user ("" when none); nothing when the request failed.
    static QCoro::Task<std::optional<QString>> getUserInviteFather();

    static inline const QString productListPath = QStringLiteral("/v1/invest/product/list");
    static inline const QString accountInfoPath = QStringLiteral("/v1/invest/account/info");
    static inline const QString accountOpenPath = QStringLiteral("/v1/invest/account/open");
    static inline const QString orderSummaryPath = QStringLiteral("/v1/invest/productorder/ordersummary");

    /// The AI products; nothing when the request failed.
    static QCoro::Task<std::optional<QList<ProductListItems>>> getAiProductList(bool showLoading = true);
    /// The user's AI account; nothing when the request failed (an empty record when there is none).
    static QCoro::Task<std::optional<AiAccountInfo>> getAiAccountInfo();
    /// True when the server opened the account.
    static QCoro::Task<bool> openAiAccount();
    /// The user's AI orders, each with its group's product type; nothing when the request failed.
    static QCoro::Task<std::optional<QList<AIOrderSummaryModel>>> getOrderSummary();

    static inline const QString groupNotificationPath = QStringLiteral("/v1/public/im/message/group/notification");
    /// A chat group's announcements, newest first ("size" of them); nothing when the request failed.
    static QCoro::Task<std::optional<QList<ImGroupNotificationListEntity>>>
    getImGroupNotification(QString groupId, QString size, std::shared_ptr<CancelToken> cancelToken = nullptr);
};
