#pragma once
// The cardholder profile: phone (masked), e-mail and delivery address of the card-KYC record.
#include "common/base/base_controller.h"
#include "features/ravu_card/models/open_card_req.h"

#include <QCoro/QCoroTask>
#include <optional>

class ravuCardPersonInfoController : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(QString phoneText READ phoneText NOTIFY changed)
    Q_PROPERTY(QString emailText READ emailText NOTIFY changed)
    Q_PROPERTY(QString addressText READ addressText NOTIFY changed)
    Q_PROPERTY(QString userName READ userName NOTIFY changed)
    Q_PROPERTY(QString headImg READ headImg NOTIFY headImgChanged)

public:
    explicit ravuCardPersonInfoController(QObject* parent = nullptr);

    void onInit() override;
    QCoro::Task<> _getPersonInfo();
    /// A record sets the three texts; none leaves them.
    void setPersonInfo(std::optional<OpenCardReq> info);

    /// The card-KYC record; none until it has loaded.
    const std::optional<OpenCardReq>& personInfo() const { return _personInfo; }
    QString phoneText() const { return _phoneText; }
    QString emailText() const { return _emailText; }
    QString addressText() const { return _addressText; }
    /// The signed-in user's display name.
    QString userName() const;
    /// The signed-in user's picture address; empty when none.
    QString headImg() const;

Q_SIGNALS:
    void changed();
    void headImgChanged();

private:
    std::optional<OpenCardReq> _personInfo;
    QString _phoneText = QStringLiteral("-");
    QString _emailText = QStringLiteral("-");
    QString _addressText = QStringLiteral("-");
};
