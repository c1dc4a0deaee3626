#pragma once
// What the withdrawal form's units share: its sheets and pages, the passkey source and the routes
// a finished road leaves behind. Not exposed to QML.
#include "features/asset/controller/withdraw/withdraw_form_controller.h"
#include "features/asset/controller/withdraw/withdraw_bind_2fa_dialog.h"
#include "features/asset/controller/withdraw/withdraw_shared_pages.h"
#include "common/extensions/number_format_extension.h"
#include "common/service/user_service.h"
#include "platform/get/get.h"
#include "platform/router/router.h"

#include <QStringList>
#include <QUrl>

namespace withdraw_form_internal {

inline const QUrl kConfirmSheet(QStringLiteral("qrc:/App/features/asset/pages/withdraw/WithdrawConfirmOrderBottomDialog.qml"));
inline const QUrl kConfirmSheetV2(QStringLiteral("qrc:/App/features/asset/pages/withdraw/WithdrawConfirmOrderBottomDialogV2.qml"));
inline const QUrl kPasskeyPage(QStringLiteral("qrc:/App/features/asset/pages/withdraw/WithdrawPasskeyVerificationPage.qml"));
using withdraw_shared_pages::kAccountSheet;
using withdraw_shared_pages::kNetworkPage;

inline WithdrawFormController::PasskeyCredential& passkeySource()
{
    static WithdrawFormController::PasskeyCredential source;
    return source;
}

/// The routes a finished withdrawal leaves behind it.
inline bool isWithdrawRoute(const RouteInfo& r)
{
    static const QStringList names = {"/withdraw/selectType", "/withdraw/selectCurrency", "/withdraw_v1",
                                      "/withdraw_v2",        "/withdraw",                 "/withdraw/verification",
                                      "/withdraw/verification_v1", "/withdraw/verification_v2", "/withdraw/addressBook"};
    return r.kind != RouteKind::Page || names.contains(r.name) || r.page.component == kPasskeyPage;
}

inline UserService* userService()
{
    return Get::tryFind<UserService>();
}

} // namespace withdraw_form_internal
