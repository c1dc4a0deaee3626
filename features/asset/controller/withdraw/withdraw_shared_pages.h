#pragma once
// The pages that the withdrawal form and the add-address page both open.
#include <QString>
#include <QUrl>

namespace withdraw_shared_pages {

inline const QUrl kNetworkPage(QStringLiteral("qrc:/App/features/asset/pages/withdraw/RavuSelectWithdrawNetworkPage.qml"));
inline const QUrl kAccountSheet(QStringLiteral("qrc:/App/features/asset/pages/withdraw/WithdrawAccountTypeSheet.qml"));

} // namespace withdraw_shared_pages
