#pragma once
// The top advertisement of the home page: the first item of the "home_topad" slot, offered when
// the display rules allow it; it slides in 100 ms after loading unless closed meanwhile.
#include "common/base/base_controller.h"
#include "features/home/models/home_models.h"
#include "platform/core/clock.h"

#include <QCoro/QCoroTask>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

/// What the banner shows of the current advertisement; empty when there is none.
struct HomeAdView
{
    Q_GADGET
    QML_VALUE_TYPE(homeAdView)
    Q_PROPERTY(QVariant id MEMBER id)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString whiteUrl MEMBER whiteUrl)
    Q_PROPERTY(QString blackUrl MEMBER blackUrl)
    Q_PROPERTY(QString pic MEMBER pic)
    Q_PROPERTY(QString url MEMBER url)
    Q_PROPERTY(bool closeButton MEMBER closeButton)
    Q_PROPERTY(bool isVideoLight MEMBER isVideoLight)
    Q_PROPERTY(bool isVideoDark MEMBER isVideoDark)
    /// An advert is chosen (the rest is empty otherwise).
    Q_PROPERTY(bool isSet MEMBER isSet)

public:
    QVariant id;
    QString title, whiteUrl, blackUrl, pic, url;
    bool closeButton = false, isVideoLight = false, isVideoDark = false, isSet = false;
    bool operator==(const HomeAdView&) const = default;
};

class HomeAdBannerController : public BaseController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Registered by the home page")
    Q_PROPERTY(bool showAd READ showAd NOTIFY showAdChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)
    /// Starts the slide in (300 ms) when it turns true.
    Q_PROPERTY(bool slideIn READ slideIn NOTIFY slideInChanged)
    Q_PROPERTY(HomeAdView currentAd READ currentAdView NOTIFY currentAdChanged)

public:
    explicit HomeAdBannerController(QObject* parent = nullptr);

    void onInit() override;
    void onClose() override;

    bool showAd() const { return _showAd; }
    bool isLoading() const { return _isLoading; }
    bool slideIn() const { return _slideIn; }
    const std::optional<HomeBannerItem>& currentAd() const { return _currentAd; }
    HomeAdView currentAdView() const;
    /// The page's view of an advert; a theme's media is its own address, else the picture.
    static HomeAdView viewOf(const HomeBannerItem& ad);
    static bool isVideo(const QString& url);
    /// Whether this process plays video (not offscreen, not with RAVU_NO_VIDEO).
    Q_INVOKABLE static bool videoAvailable();

    QCoro::Task<> loadAdBanner();
    /// The close button: gone at once; counted against the limits from the first close on.
    Q_INVOKABLE void closeAd();
    /// The banner's first frame: one counted display.
    Q_INVOKABLE void recordDisplay();
    /// Waits before the advert's page opens; more while a dialog is open.
    static constexpr qint64 adOpenDelayMs = 100;
    static constexpr qint64 adOpenDialogDelayMs = 500;
    Q_INVOKABLE void openAd();

Q_SIGNALS:
    void showAdChanged();
    void isLoadingChanged();
    void slideInChanged();
    void currentAdChanged();

private:
    void setShowAd(bool show);

    std::optional<HomeBannerItem> _currentAd;
    bool _showAd = false;
    bool _isLoading = false;
    bool _slideIn = false;
    bool _displayRecorded = false;
};
