#pragma once
// The position share sheet: the poster of one position with the user's invite code and a QR code
// of the invite link, three switches for what the poster reveals, saving the poster to the photo
// gallery and copying the link. The invite profile is asked once per opening.
#include "features/trade/futures/models/futures_share_model.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QVariantMap>
#include <memory>

class FuturesSharePageState : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariantMap model READ modelMap WRITE setModelMap NOTIFY changed)
    Q_PROPERTY(bool showLeverage READ showLeverage WRITE setShowLeverage NOTIFY changed)
    Q_PROPERTY(bool showProfitAmount READ showProfitAmount WRITE setShowProfitAmount NOTIFY changed)
    Q_PROPERTY(bool showPrice READ showPrice WRITE setShowPrice NOTIFY changed)
    Q_PROPERTY(QString inviteCode READ inviteCode NOTIFY changed)
    Q_PROPERTY(QString inviteLink READ inviteLink NOTIFY changed)
    Q_PROPERTY(bool signedIn READ signedIn NOTIFY changed)
    Q_PROPERTY(QString posterKey READ posterKey CONSTANT)
    Q_PROPERTY(bool saving READ saving NOTIFY changed)

public:
    static inline const QString url =
        QStringLiteral("qrc:/App/features/trade/futures/widgets/dialogs/FuturesSharePage.qml");

    explicit FuturesSharePageState(QObject* parent = nullptr);
    ~FuturesSharePageState() override;

    QVariantMap modelMap() const { return _model; }
    void setModelMap(const QVariantMap& model);
    bool showLeverage() const { return _showLeverage; }
    void setShowLeverage(bool v);
    bool showProfitAmount() const { return _showProfitAmount; }
    void setShowProfitAmount(bool v);
    bool showPrice() const { return _showPrice; }
    void setShowPrice(bool v);
    QString inviteCode() const { return _inviteCode; }
    QString inviteLink() const { return _inviteLink; }
    bool signedIn() const;
    QString posterKey() const { return _posterKey; }
    bool saving() const { return _saving; }

    /// Asks for the invite profile (once).
    Q_INVOKABLE void start();
    QCoro::Task<> _getInviteCode();
    /// Renders the poster to PNG and saves it to the gallery: "Save Success" and the sheet closes,
    /// or "Save Failed" and it stays.
    Q_INVOKABLE void funSave();
    /// True when the gallery took the picture.
    QCoro::Task<bool> savePoster();
    /// The invite link to the clipboard with "Copied Successfully".
    Q_INVOKABLE void copyLink();

Q_SIGNALS:
    void changed();
    /// The save succeeded: the sheet's holder closes it.
    void closeRequested();

private:
    /// Sets one of the shown-figure switches; a change is told once.
    void setSwitch(bool& field, bool v);
    QVariantMap _model;
    bool _showLeverage = true, _showProfitAmount = true, _showPrice = true;
    QString _inviteCode, _inviteLink;
    QString _posterKey;
    bool _started = false, _saving = false;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

/// Opens the share sheet for a poster record; completes when it closes (at once, logged and
/// reported, when it cannot open).
QCoro::Task<> showShareDialog(FuturesShareModel model);
