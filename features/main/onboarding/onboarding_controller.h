#pragma once
// The onboarding flag ("ravu_localOnboardingKey": true once the user went through onboarding) and
// the standalone onboarding page's controller: the page in view and the ways out.
#include "common/base/base_controller.h"

#include <QtQml/qqmlregistration.h>

inline const QString kLocalOnboardingKey = QStringLiteral("ravu_localOnboardingKey");

/// Position tracking shared by both hosts of the onboarding pages.
int onboardingPageFromPosition(double position);

/// The position of a host's onboarding pages: the page view reports where it is scrolled to (in
/// pages) and follows the jumps asked of it. Starts at page 0, keeps its page, full-width pages.
class PageController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by its page's controller")
    Q_PROPERTY(double page READ page NOTIFY pageChanged)
    Q_PROPERTY(int initialPage READ initialPage CONSTANT)
    Q_PROPERTY(bool keepPage READ keepPage CONSTANT)
    Q_PROPERTY(double viewportFraction READ viewportFraction CONSTANT)

public:
    using QObject::QObject;

    /// The scroll position in pages; 0 before the view reported one.
    double page() const { return _page; }
    int initialPage() const { return 0; }
    bool keepPage() const { return true; }
    double viewportFraction() const { return 1.0; }

    /// Called by the page view as it scrolls.
    Q_INVOKABLE void setPage(double page);
    /// Shows the page at once, without animation.
    Q_INVOKABLE void jumpToPage(int index) { Q_EMIT jumpRequested(index); }

Q_SIGNALS:
    void pageChanged();
    void jumpRequested(int index);

private:
    double _page = 0;
};

class OnboardingController : public BaseController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Registered in Get")
    Q_PROPERTY(int currentPage READ currentPage WRITE setCurrentPage NOTIFY currentPageChanged)
    Q_PROPERTY(PageController* pageController READ pageController CONSTANT)

public:
    static constexpr int kPageCount = 5;

    using BaseController::BaseController;

    /// The registered instance, or null.
    static OnboardingController* find();

    /// The flag; false when absent.
    static bool localOnboardingStatus();
    /// Writes true under the flag's key (not mirrored).
    Q_INVOKABLE static void saveLocalOnboardingKey();

    int currentPage() const { return _currentPage; }
    void setCurrentPage(int page);
    PageController* pageController() const { return _pageController; }
    /// The page view's position changed.
    Q_INVOKABLE void pageListener(double position);

    Q_INVOKABLE void onSkip() { _onJumpToHome(); }
    Q_INVOKABLE void onJumpToLogin();
    Q_INVOKABLE void _onJumpToHome();

    void onInit() override;
    void onClose() override;

Q_SIGNALS:
    void currentPageChanged();

private:
    int _currentPage = 0;
    PageController* _pageController = new PageController(this);
    QMetaObject::Connection _pageListening;
};
