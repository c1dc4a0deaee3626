#include "features/account/controller/form_sign_in.h"

#include "common/config/flavors.h"
#include "common/utils/login_history_util.h"
#include "common/utils/navigation.h"
#include "common/widgets/common_snack_bar.h"
#include "common/widgets/loading.h"
#include "features/account/service/passkey_service.h"
#include "l10n/lt_text.h"

namespace form_sign_in {

void Busy::show()
{
    _on = true;
    _release.cancel();
    _changed();
    Loading::show(LoadingMaskType::clear);
}

void Busy::dismiss()
{
    Loading::dismiss();
    _release = Timer::singleShot(2000, [this] {
        _on = false;
        _changed();
    }, _owner);
}

bool offersAppleSignIn()
{
    return F::currentFlavor != Flavor::prodOfficial;
}

QCoro::Task<> signInWithPasskey(std::shared_ptr<bool> alive, Busy& busy)
{
    PasskeyService& passkeys = PasskeyService::instance();
    if (!co_await passkeys.isPasskeySupported()) {
        CommonSnackBar::showError(lt(QStringLiteral("device_not_support_passkey")));
        co_return;
    }
    const QStringList names = PasskeyUsernameUtil::getPasskeyUsernames();
    if (names.size() != 1) {
        (void)co_await Navigation::to(QStringLiteral("/account/passkeyUsername"));
        co_return;
    }
    if (!*alive)
        co_return;
    busy.show();
    try {
        const QString answer = co_await passkeys.checkPasskey(names.first());
        if (answer == QStringLiteral("success")) {
            if (co_await passkeys.loginWithPasskey(names.first()))
                PasskeyUsernameUtil::savePasskeyUsername(names.first());
        } else if (answer == QStringLiteral("uaa_1007")) {
            CommonSnackBar::showError(lt(QStringLiteral("account_no_passkey")));
        } else if (answer == QStringLiteral("uaa_1008")) {
            CommonSnackBar::showError(lt(QStringLiteral("account_not_registered")));
        } else {
            CommonSnackBar::showError(lt(QStringLiteral("query_failed_use_alternative")));
        }
    } catch (...) {
    }
    if (*alive)
        busy.dismiss();
}

} // namespace form_sign_in
