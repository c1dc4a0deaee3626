#pragma once
// The splash page's own state: the cached advertisement picture, the once-only advertisement events
// and the navigation to the tab shell (automatic at 4 s, by the skip control or by an advertisement
// tap, whichever comes first). Every deferred step does nothing once the page is disposed.
#include "platform/core/clock.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <memory>

class RavuSplashPageState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString cachedImage READ cachedImage NOTIFY cacheChanged)
    Q_PROPERTY(bool isCacheChecked READ isCacheChecked NOTIFY cacheChanged)
    Q_PROPERTY(bool showOnboarding READ showOnboarding NOTIFY flagChanged)
    /// A foldable screen fits the picture and the clip inside instead of covering it.
    Q_PROPERTY(bool foldable READ foldable NOTIFY flagChanged)

public:
    explicit RavuSplashPageState(QObject* parent = nullptr);
    ~RavuSplashPageState() override;

    QString cachedImage() const { return _cachedImage; }
    bool isCacheChecked() const { return _isCacheChecked; }
    /// The onboarding pages instead of the splash: the flag is not set, or nobody can read it.
    bool showOnboarding() const;
    bool foldable() const;

    bool isDisposed() const { return _isDisposed; }

    /// How the advertisement cache is refreshed for the next run (the home page's update). Empty:
    /// nothing is refreshed.
    static void setSplashAdRefresher(std::function<QCoro::Task<>()> refresher);

    Q_INVOKABLE void initState();
    Q_INVOKABLE void dispose();
    Q_INVOKABLE void toNextPage();
    Q_INVOKABLE void onSkipTap();
    Q_INVOKABLE void onAdTap();
    /// A debug line of the page's build (which picture, the countdown) in the app's console.
    Q_INVOKABLE void debugLog(const QString& line) const;

Q_SIGNALS:
    void cacheChanged();
    void flagChanged();

private:
    void _safeAsyncOperation(std::function<void()> operation);
    void _safeNavigateToMain();
    void _initializeController();
    void _scheduleAutoNavigation();
    void _checkCachedImage();
    void _updateSplashCacheInBackground();
    QCoro::Task<> _handleAdTap();
    QCoro::Task<> _refreshSplashCache();
    QCoro::Task<> _refreshLater();
    void logAdEvent(const QString& name);

    QString _cachedImage;
    bool _isAdLinkTapped = false;
    bool _isCacheChecked = false;
    bool _hasLoggedView = false;
    bool _hasLoggedClick = false;
    bool _hasLoggedClose = false;
    bool _isDisposed = false;
    Timer _autoNavigation;
    Timer _retryRefresh;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
