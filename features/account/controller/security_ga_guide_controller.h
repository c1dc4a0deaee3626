#pragma once
// The authenticator download page and the setup tutorial: both end on the secret-key page.
#include "common/base/base_controller.h"

#include <QUrl>

class SecurityGAGuideController : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(int currentIndex READ currentIndex NOTIFY currentIndexChanged)

public:
    /// The store page the download button opens (the authenticator app's listing).
    static QUrl storeUrl();

    explicit SecurityGAGuideController(QObject* parent = nullptr);

    int currentIndex() const { return _currentIndex; }
    /// A settled pager page: the card is the page number modulo 6.
    Q_INVOKABLE void pageSettled(int page);

    /// "Setup" of the download page: a fresh secret-key controller, then the secret-key page.
    Q_INVOKABLE void _handleBind();
    /// "Skip Tutorial": closes the tutorial first, so going back from the secret-key page returns
    /// to the page that opened the tutorial.
    Q_INVOKABLE void _handleSkip();
    Q_INVOKABLE void openStore();

Q_SIGNALS:
    void currentIndexChanged();

private:
    int _currentIndex = 0;
};
