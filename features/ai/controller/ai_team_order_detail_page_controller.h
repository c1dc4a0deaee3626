#pragma once
// One AI order of a team member: who placed it (name, level, UID, referral type) and the order's
// product, period, rates, amounts, dates and reinvest setting. The order and the member's relation
// load side by side; each answer redraws only its part.
#include "common/base/base_controller.h"
#include "features/ai/models/ai_records.h"
#include "features/ai/models/ai_team_records.h"

#include <QVariantList>
#include <QVariantMap>

class AITeamOrderDetailPageController : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(QString userName READ userName NOTIFY argumentsChanged)
    Q_PROPERTY(QString userId READ userIdText NOTIFY argumentsChanged)
    Q_PROPERTY(int memberLevel READ memberLevel NOTIFY relationChanged)
    Q_PROPERTY(QVariantMap referralTag READ referralTag NOTIFY relationChanged)
    Q_PROPERTY(QVariantMap order READ order NOTIFY orderChanged)

public:
    static inline const QString routeName = QStringLiteral("/myTeam/order/details/page");

    explicit AITeamOrderDetailPageController(QObject* parent = nullptr);
    void onInit() override;
    /// The `mDetail` record of the route's arguments (a JSON object or a map).
    void readArguments(const QVariant& arguments);

    QString orderId() const { return _orderId; }
    QString productId() const { return _productId; }
    qint64 userId() const { return _userId; }
    QString userIdText() const { return QString::number(_userId); }
    QString userName() const { return _userName; }
    int memberLevel() const { return int(_memberRelation.level); }
    QVariantMap referralTag() const;
    QVariantMap order() const { return orderView(_orderInfo, _orderId); }
    const AiOrderInfoEntity& orderInfo() const { return _orderInfo; }
    const MyTeamMemberRelationData& memberRelation() const { return _memberRelation; }

    QCoro::Task<> getAiOrderinfo();
    QCoro::Task<> getUserInfo();

    Q_INVOKABLE void copyUid();
    Q_INVOKABLE void copyOrderId();

    /// Everything the order block shows, from the order information.
    static QVariantMap orderView(const AiOrderInfoEntity& info, const QString& orderId);
    /// Epoch milliseconds (0 when absent) as "yyyy/MM/dd HH:mm:ss" in UTC.
    static QString utcDateTime(const AiAny& ms);

Q_SIGNALS:
    void argumentsChanged();
    void relationChanged();
    void orderChanged();

private:
    bool _read = false;
    QString _orderId, _productId, _userName;
    qint64 _userId = 0;
    AiOrderInfoEntity _orderInfo;
    std::optional<MyTeamUserInfoData> _userDetail;
    MyTeamMemberRelationData _memberRelation;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);

public:
    ~AITeamOrderDetailPageController() override { *_alive = false; }
};
