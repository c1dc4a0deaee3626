#pragma once
// One AI order of a team member: who placed it (name, level, UID, referral type) and the order's
// product, period, rates, amounts, dates and reinvest setting. The order and the member's relation
// load side by side; each answer redraws only its part.
#include "common/base/base_controller.h"
#include "features/ai/models/ai_records.h"
#include "features/ai/models/ai_team_records.h"

#include <QColor>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <optional>

/// The member's referral tag; no text when the referral type has none.
struct AiReferralTag
{
    Q_GADGET
    QML_VALUE_TYPE(aiReferralTag)
    Q_PROPERTY(QString text MEMBER text)
    Q_PROPERTY(QColor color MEMBER color)
    Q_PROPERTY(QColor background MEMBER background)

public:
    QString text;
    QColor color, background;
    bool operator==(const AiReferralTag&) const = default;
};

/// Everything the order block shows; loaded is false until the order's record came.
struct AiTeamOrderView
{
    Q_GADGET
    QML_VALUE_TYPE(aiTeamOrderView)
    Q_PROPERTY(bool loaded MEMBER loaded)
    Q_PROPERTY(bool minting MEMBER minting)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString tag MEMBER tag)
    Q_PROPERTY(QString rate MEMBER rate)
    Q_PROPERTY(QString yearRate MEMBER yearRate)
    Q_PROPERTY(QString managed MEMBER managed)
    Q_PROPERTY(QString currency MEMBER currency)
    Q_PROPERTY(QString minted MEMBER minted)
    Q_PROPERTY(QString distributed MEMBER distributed)
    Q_PROPERTY(QString over MEMBER over)
    Q_PROPERTY(QString hosting MEMBER hosting)
    Q_PROPERTY(QString maturity MEMBER maturity)
    Q_PROPERTY(QString expectedProfit MEMBER expectedProfit)
    Q_PROPERTY(QString orderTime MEMBER orderTime)
    Q_PROPERTY(QString orderId MEMBER orderId)
    Q_PROPERTY(QString autoReinvest MEMBER autoReinvest)

public:
    bool loaded = false;
    bool minting = false;
    QString title, tag, rate, yearRate, managed, currency, minted, distributed, over, hosting, maturity, expectedProfit,
        orderTime, orderId, autoReinvest;
    bool operator==(const AiTeamOrderView&) const = default;
};

class AITeamOrderDetailPageController : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(QString userName READ userName NOTIFY argumentsChanged)
    Q_PROPERTY(QString userId READ userIdText NOTIFY argumentsChanged)
    Q_PROPERTY(int memberLevel READ memberLevel NOTIFY memberLevelChanged)
    Q_PROPERTY(AiReferralTag referralTag READ referralTag NOTIFY referralTagChanged)
    Q_PROPERTY(AiTeamOrderView order READ order NOTIFY orderChanged)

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
    AiReferralTag referralTag() const;
    AiTeamOrderView order() const { return orderView(_orderInfo, _orderId); }
    const AiOrderInfoEntity& orderInfo() const { return _orderInfo; }
    const MyTeamMemberRelationData& memberRelation() const { return _memberRelation; }

    QCoro::Task<> getAiOrderinfo();
    QCoro::Task<> getUserInfo();

    Q_INVOKABLE void copyUid();
    Q_INVOKABLE void copyOrderId();

    /// Everything the order block shows, from the order information.
    static AiTeamOrderView orderView(const AiOrderInfoEntity& info, const QString& orderId);
    /// Epoch milliseconds (0 when absent) as "yyyy/MM/dd HH:mm:ss" in UTC.
    static QString utcDateTime(const AiAny& ms);

Q_SIGNALS:
    void argumentsChanged();
    void relationChanged();
    void memberLevelChanged();
    void referralTagChanged();
    void orderChanged();

private:
    bool _read = false;
    QString _orderId, _productId, _userName;
    qint64 _userId = 0;
    AiOrderInfoEntity _orderInfo;
    std::optional<MyTeamUserInfoData> _userDetail;
    MyTeamMemberRelationData _memberRelation;
    /// The relation's values as QML last saw them (none before the first announcement).
    std::optional<int> _announcedMemberLevel;
    std::optional<AiReferralTag> _announcedReferralTag;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);

public:
    ~AITeamOrderDetailPageController() override { *_alive = false; }
};
