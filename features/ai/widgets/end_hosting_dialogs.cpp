/*
 * Asks whether to end custody, and afterwards announces the success. The confirmation turns the
 * cancel information into a map of finished texts, passes it to one of two QML dialogs and
 * translates the returned choice into a bool. Both flows close a dialog that is already open, then
 * suspend until the user has answered. The success flow can go on to the share poster, whose
 * headline is built from the same earnings text.
 */
#include "features/ai/widgets/end_hosting_dialogs.h"

#include "common/widgets/common_snack_bar.h"
#include "features/ai/widgets/ai_share_posters.h"
#include "l10n/lt_text.h"
#include "platform/router/router.h"

namespace end_hosting {

namespace {

// Puts a dash pair in place of a missing value, so a sentence never shows a gap.
QString orDash(const AiAny& v)
{
    return v ? v.text() : QStringLiteral("--");
}

} // namespace

QVariantMap confirmTexts(const CancelInfoEntity& info)
{
    // A missing tier flag selects the wording for below the top tier.
    const bool top = info.isTopTier.value_or(false);
    // A count that is missing or has no decimal value is taken as zero, which leads to the
    // one-order wording just as a count of 1 does; 2 is the first to count as several.
    const bool several = info.orderNum.decimal().value_or(Decimal()) > Decimal(1);
    QVariantMap out{{"title", lt("ai_text_end_trust_confirm")},
                    {"top", top},
                    {"continueText", lt("btn_continue")},
                    {"endText", top ? lt("my_team_text_79") : lt("copytrade_finished")},
                    {"currentLine", lt("ai_text_current_earnings_tier", {orDash(info.currentTier), orDash(info.currentYield)})},
                    {"upgradeLine", top ? QString() : lt("ai_text_upgrade_earnings_tier", {orDash(info.upgradeTier), orDash(info.upgradeYield)})},
                    {"days", QString()},
                    {"question", QString()}};
    // Tier and order count together choose among four messages. At the top tier nothing is left to
    // upgrade to, so neither message there mentions days.
    if (top) {
        out["message"] = several ? lt("ai_text_end_trust_highest_confirm", {orDash(info.orderNum), orDash(info.currency)})
                                 : lt("ai_hosting_tips");
    } else if (several) {
        out["message"] = lt("ai_text_end_trust_upgrade_confirm",
                           {orDash(info.orderNum), orDash(info.currency), orDash(info.upgradeNeedDay)});
    } else {
        // The one-order line is three pieces with a blank between each: the message (whose own
        // count is always left empty), the count in the accent colour, and the question.
        out["message"] = lt("ai_text_days_to_upgrade");
        out["days"] = orDash(info.upgradeNeedDay);
        out["question"] = lt("ai_text_continue_trust_days_question");
    }
    return out;
}

QString shareHeadline(const QString& earnings)
{
    return lt("ai_text_share_earnings_desc", {earnings});
}

QCoro::Task<bool> confirm(CancelInfoEntity info)
{
    // Read before the call, because info is moved from in the same argument list and the order in
    // which arguments are evaluated is not fixed.
    const bool top = info.isTopTier.value_or(false);
    co_return co_await confirm(std::move(info), top);
}

QCoro::Task<bool> confirm(CancelInfoEntity info, bool topTier)
{
    // The caller's choice overwrites the flag because confirmTexts() reads it from info; otherwise
    // the texts could belong to one dialog and the page to the other.
    info.isTopTier = topTier;
    Router& router = Router::instance();
    if (router.isDialogOpen())
        router.closeDialog();
    const QString url = topTier ? towDialogUrl : oneDialogUrl;
    const RoutePage page{QUrl(url), {{"texts", confirmTexts(info)}}};
    const QVariant choice = co_await router.dialog(page);
    // Only the exact answer "end" gives true. A dialog dismissed without a choice matches neither
    // string and falls through to false without a message.
    if (choice.toString() == QLatin1String("end"))
        co_return true;
    if (choice.toString() == QLatin1String("continue"))
        CommonSnackBar::showSuccess(lt("ai_text_continue_trust_success"));
    co_return false;
}

QCoro::Task<> showSuccess(QString earnings)
{
    Router& router = Router::instance();
    if (router.isDialogOpen())
        router.closeDialog();
    const RoutePage page{QUrl(threeDialogUrl), {{"earnings", earnings}}};
    const QVariant choice = co_await router.dialog(page);
    // Awaited, so the caller's task finishes only after the poster's own task has.
    if (choice.toString() == QLatin1String("share"))
        co_await AiOrderShareInviteInComeBottomDialog::show(shareHeadline(earnings));
}

} // namespace end_hosting
