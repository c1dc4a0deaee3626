#pragma once
// The state behind the invite poster sheets: the user's invite link and code, the posters and the
// key of the poster to capture. ShareInviteController is the general poster (its banners come from
// the back end's share content); the invite hub's contract and node posters derive from it.
//
// It holds the share flag from onInit to onClose unless a poster says otherwise.
#include "features/share/controller/base_invite_controller.h"
#include "features/share/models/share_models.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <QVariantList>
#include <memory>

class ShareComponentHold;

/// A fresh key for a rendered poster.
QString newPosterKey();

class ShareInviteController : public BaseInviteController
{
    Q_OBJECT
    Q_PROPERTY(QString posterKey READ posterKey WRITE setPosterKey NOTIFY changed)
    Q_PROPERTY(QString screenshotPosterKey READ screenshotPosterKey CONSTANT)
    Q_PROPERTY(QString invitePosterKey READ invitePosterKey CONSTANT)
    Q_PROPERTY(QString inviteLink READ inviteLink WRITE setInviteLink NOTIFY changed)
    Q_PROPERTY(QString inviteCode READ inviteCode WRITE setInviteCode NOTIFY changed)
    Q_PROPERTY(QVariantList banners READ bannerList NOTIFY changed)
    Q_PROPERTY(int dotIndex READ dotIndex WRITE setDotIndex NOTIFY changed)
    Q_PROPERTY(bool signedIn READ signedIn NOTIFY changed)

public:
    explicit ShareInviteController(QObject* parent = nullptr);
    ~ShareInviteController() override;

    void onInit() override;
    void onClose() override;

    QString posterKey() const { return _posterKey; }
    void setPosterKey(const QString& key);
    QString screenshotPosterKey() const { return _screenshotPosterKey; }
    QString invitePosterKey() const { return _invitePosterKey; }
    QString inviteLink() const { return _inviteLink; }
    void setInviteLink(const QString& link);
    QString inviteCode() const { return _inviteCode; }
    void setInviteCode(const QString& code);
    const QList<inviteBannerEntity>& banners() const { return _banners; }
    QVariantList bannerList() const;
    int dotIndex() const { return _dotIndex; }
    void setDotIndex(int index);
    bool signedIn() const { return _signedIn; }

    QCoro::Task<> _getInviteCode();
    /// The posters: the back end's share content here; a derived sheet may build its own.
    virtual QCoro::Task<> _getInviteProfileCodeShare();

    /// The system share sheet with a link; ends when it closes. Holds the share flag meanwhile.
    static QCoro::Task<> shareLink(QString link);

Q_SIGNALS:
    void changed();

protected:
    /// Contract posters are built on the device; the general ones come from the back end.
    virtual bool holdsShareFlag() const { return true; }
    /// The second load of a signed-in start: the share content, the local posters or the node.
    virtual void startSecondLoad();
    QString _posterKey;
    QString _screenshotPosterKey;
    QString _invitePosterKey;
    QString _inviteLink;
    QString _inviteCode;
    QList<inviteBannerEntity> _banners;
    int _dotIndex = 0;
    bool _signedIn = false;
    std::unique_ptr<ShareComponentHold> _hold;
};
