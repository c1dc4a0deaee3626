#pragma once
// The result page after a change of a security item: the outcome's message and the way back to
// where the flow started (security centre, the item's home, withdrawal or the card flow).
#include "common/base/base_controller.h"

#include <QVariantMap>
#include <memory>

/// Tells the card flow that opened a security flow that it has ended (app bus event 218); the card
/// shell then checks the card again and reopens its identity sheet.
void postSecurityFlowEndedToCardFlow();

class SecurityGASuccessController : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(QString message READ message NOTIFY changed)
    Q_PROPERTY(QString buttonText READ buttonText NOTIFY changed)
    Q_PROPERTY(int outcome READ outcome NOTIFY changed)

public:
    explicit SecurityGASuccessController(QObject* parent = nullptr);
    void onClose() override;

    /// Key "0" (the outcome), "fromVisa" and "fromWithdraw".
    Q_INVOKABLE void setArguments(const QVariantMap& arguments);
    int outcome() const { return _outcome; }
    QString fromVisa() const { return _fromVisa; }
    bool fromWithdraw() const { return _fromWithdraw; }
    QString message() const;
    QString buttonText() const;
    static QString messageKey(int outcome);

    Q_INVOKABLE void handleButton();
    Q_INVOKABLE void handleBack();

Q_SIGNALS:
    void changed();

private:
    void backToWithdraw();
    void openHome(const QString& route);
    int _outcome = -1;
    QString _fromVisa;
    bool _fromWithdraw = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
