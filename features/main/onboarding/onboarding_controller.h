#pragma once
// The onboarding flag ("ravu_localOnboardingKey": true once the user went through onboarding) and
// the standalone onboarding page's controller: the page in view and the ways out.
#include "common/base/base_controller.h"

#include <QtQml/qqmlregistration.h>

inline const QString kLocalOnboardingKey = QStringLiteral("ravu_localOnboardingKey");

/// Position tracking shared by both hosts of the onboarding pages.
int onboardingPageFromPosition(double position);

class OnboardingController : public BaseController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Registered in Get")
    Q_PROPERTY(int currentPage READ currentPage WRITE setCurrentPage NOTIFY currentPageChanged)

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
};
