/*
 * Turns two balance texts into three row texts and opens a bottom dialog with them. show() fills
 * in empty inputs, rows() derives the frozen amount and masks or formats each text, and the page
 * receives finished strings in one map.
 */
#include "features/visa/widgets/visa_account_balance_dialog.h"

#include "common/base/error_zone.h"
#include "common/extensions/number_format_extension.h"
#include "common/extensions/string_ext.h"
#include "common/widgets/dialog/bottom_sheets.h"

#include <cmath>

namespace {
double numberOr0(const QString& text)
{
    bool ok = false;
    const double d = text.trimmed().toDouble(&ok);
    return ok && std::isfinite(d) ? d : 0.0;
}
} // namespace

QString VisaAccountBalanceDialog::_calculateFrozenBalance(const QString& totalBalance, const QString& availableBalance)
{
    // "100.5" and "20.25" give "80.25". Two finite doubles can still overflow when subtracted,
    // hence the check on the result.
    const double frozen = numberOr0(totalBalance) - numberOr0(availableBalance);
    if (!std::isfinite(frozen))
        return QStringLiteral("0.00");
    return QString::number(frozen, 'f', 2);
}

QVariantMap VisaAccountBalanceDialog::rows(const QString& availableBalance, bool isHidden, const QString& totalBalance)
{
    const auto row = [isHidden](const QString& text) {
        return isHidden ? QStringLiteral("******") : StringDecimalExtension::formatDownOrZeroStrAi(text, 2);
    };
    return QVariantMap{{"total", row(totalBalance)},
                       {"frozen", row(_calculateFrozenBalance(totalBalance, availableBalance))},
                       {"available", row(availableBalance)}};
}

void VisaAccountBalanceDialog::show(const QString& availableBalance, bool isHidden, const QString& totalBalance)
{
    RoutePage page;
    page.component = QUrl(url);
    page.properties.insert(QStringLiteral("rows"), rows(StringNullExtension::ifNullOrEmpty(availableBalance),
                                                        isHidden, StringNullExtension::ifNullOrEmpty(totalBalance)));
    // The page is a parameter, not a capture: parameters are copied into the coroutine's frame,
    // while captures would die with the temporary lambda.
    AppErrorZone::run([](RoutePage p) -> QCoro::Task<> { (void)co_await showBottomDialog(p, QString()); }(page));
}
