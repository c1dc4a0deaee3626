#pragma once
// The home page's controller, as far as the flash-news refresh buttons need it: a count of user
// refreshes that both buttons watch, and the refresh they ask for. It also opens the shared page a
// sign-up began on (app message 226).
#include "features/home/models/home_banner_item.h"
#include "platform/get/subscription.h"

#include <QCoro/QCoroTask>
#include <optional>

#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class HomeController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Registered in Get by the home page")
    /// The back end's flash-news switch; refreshes do nothing while it is off.
    Q_PROPERTY(bool flashNewsEnabled READ flashNewsEnabled WRITE setFlashNewsEnabled NOTIFY flashNewsEnabledChanged)
    /// Raised by one on every user refresh; the refresh buttons spin when it changes.
    Q_PROPERTY(int flashNewsRefreshCount READ flashNewsRefreshCount NOTIFY flashNewsRefreshCountChanged)
    /// True while the page's marked section lies below the visible area above the bottom bar.
    Q_PROPERTY(bool anchorBelowFold READ anchorBelowFold WRITE setAnchorBelowFold NOTIFY anchorBelowFoldChanged)
    /// Whether the signed-in user has made a first deposit: undefined until known, and after sign-out.
    Q_PROPERTY(QVariant firstDepositExists READ firstDepositExistsValue NOTIFY firstDepositExistsChanged)
    /// The assets overview's guide rows ("ASSET_OVERVIEW_GUIDE"): maps {pic, blackPic, title, desc, url}.
    Q_PROPERTY(QVariantList assetGuideBanners READ assetGuideBannerMaps NOTIFY assetGuideBannersChanged)
    /// Whether the user's AI-bot pledge risk notice is signed: undefined until known, and after sign-out.
    Q_PROPERTY(QVariant aiPledgeRegistrationStatus READ aiPledgeRegistrationStatusValue NOTIFY aiPledgeRegistrationStatusChanged)

public:
    explicit HomeController(QObject* parent = nullptr);
    ~HomeController() override;

    bool flashNewsEnabled() const { return _flashNewsEnabled; }
    void setFlashNewsEnabled(bool enabled);
    int flashNewsRefreshCount() const { return _flashNewsRefreshCount; }
    bool anchorBelowFold() const { return _anchorBelowFold; }
    void setAnchorBelowFold(bool below)
    {
        if (below == _anchorBelowFold)
            return;
        _anchorBelowFold = below;
        Q_EMIT anchorBelowFoldChanged();
    }

    /// The action of both refresh buttons. Never fails towards its caller.
    Q_INVOKABLE void refreshFlashNewsAndScrollToTop();
    /// App message 226: {"isFromShare", "shareUrl"} opens the shared page in the web view.
    void onMessageEvent(int code, const QVariant& data);

    const std::optional<bool>& firstDepositExists() const { return _firstDepositExists; }
    QVariant firstDepositExistsValue() const { return _firstDepositExists ? QVariant(*_firstDepositExists) : QVariant(); }
    const QList<HomeBannerItem>& assetGuideBanners() const { return _assetGuideBanners; }
    QVariantList assetGuideBannerMaps() const;
    const std::optional<bool>& aiPledgeRegistrationStatus() const { return _aiPledgeRegistrationStatus; }
    QVariant aiPledgeRegistrationStatusValue() const
    {
        return _aiPledgeRegistrationStatus ? QVariant(*_aiPledgeRegistrationStatus) : QVariant();
    }
    /// Asks whether a first deposit exists and, when not, loads the guide rows. Never fails.
    QCoro::Task<> checkFirstDeposit();
    Q_INVOKABLE void refreshFirstDeposit();
    /// GET "/v1/invest-pledge/registration/status"; never fails.
    QCoro::Task<> fetchAiPledgeRegistrationStatus();
    /// Sign-in state: a sign-in checks both, a sign-out forgets both.
    void onLoginChanged(bool signedIn);

Q_SIGNALS:
    void flashNewsEnabledChanged();
    void flashNewsRefreshCountChanged();
    void anchorBelowFoldChanged();
    void firstDepositExistsChanged();
    void assetGuideBannersChanged();
    void aiPledgeRegistrationStatusChanged();

private:
    bool _flashNewsEnabled = false;
    int _flashNewsRefreshCount = 0;
    bool _anchorBelowFold = true;
    Subscription _messages;
    Subscription _logins;
    std::optional<bool> _firstDepositExists;
    QList<HomeBannerItem> _assetGuideBanners;
    std::optional<bool> _aiPledgeRegistrationStatus;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
