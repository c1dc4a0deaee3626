/*
 * Runs the invite-code page: it loads the profile and the pages of codes and carries out the add,
 * remark and default requests. The request methods start their coroutine through
 * AppErrorZone::run. Each change coroutine takes a hold from its own guard, awaits the server and
 * then reloads the list if the controller still exists. The two sheets get their starting values
 * as page properties and report back through requestAdd and requestEditRemark.
 */
#include "features/invite/controller/invite_code_list_controller.h"

#include "common/base/error_zone.h"
#include "common/base/page_controller_binding.h"
#include "common/log/logger.h"
#include "common/utils/common_util.h"
#include "common/widgets/common_snack_bar.h"
#include "common/widgets/dialog/bottom_sheets.h"
#include "features/invite/apis/invite_repository.h"
#include "features/invite/controller/invite_guarded_load.h"
#include "features/share/apis/share_repository.h"
#include "features/share/controller/base_invite_controller.h"
#include "features/trade/common/utils/dateformat.h"
#include "l10n/lt_runtime.h"

#include <QPointer>

namespace {
const bool kInviteCodeListControllerRegistered = PageControllerRegistry::add<InviteCodeListController>([] { return new InviteCodeListController; });
} // namespace

InviteCodeListController::InviteCodeListController(QObject* parent) : PagingController(false, parent)
{
    // enableToCreate depends on itemCount(), so QML has to read it again whenever the base reports
    // an update.
    connect(this, &PagingControllerBase::updated, this, &InviteCodeListController::codesChanged);
}

InviteCodeListController* InviteCodeListController::find()
{
    return Get::tryFind<InviteCodeListController>();
}

void InviteCodeListController::onInit()
{
    // Started but not awaited, so the base set-up does not wait for the profile; highRate() reads
    // the default profile until the answer is in.
    AppErrorZone::run(_getInviteProfileInfo());
    PagingController::onInit();
}

QCoro::Task<> InviteCodeListController::_getInviteProfileInfo()
{
    return invite_load::keep(this, "profile", ShareRepository::getInviteProfileInfo(), &InviteCodeListController::_profile,
                             &InviteCodeListController::profileChanged);
}

QCoro::Task<std::optional<pulltorefresh::PagingData<InviteCodeItem>>> InviteCodeListController::loadData(pulltorefresh::PagingParams params)
{
    const std::optional<InviteCodeModel> page = co_await InviteRepository::getInviteCodeList(params);
    // An empty optional means the call yielded nothing, which is different from a page that holds
    // no codes.
    if (!page)
        co_return std::nullopt;
    pulltorefresh::PagingData<InviteCodeItem> out;
    out.pageIndex = page->pageIndex;
    out.pageCount = page->pageCount;
    out.totalCount = page->totalCount;
    out.data = page->items;
    co_return out;
}

QCoro::Task<> InviteCodeListController::addInviteCode(bool isDefault, QString remark, int ownPercent)
{
    // The controller may be destroyed while the request runs, so self is tested before
    // refreshData() touches it.
    QPointer<InviteCodeListController> self(this);
    // The hold stays in the coroutine until the reload is over, so a second add in between gets
    // none and sends nothing. Add, remark and default have separate guards and do not block each
    // other.
    const auto hold = _add.tryHold();
    if (!hold)
        co_return;
    // Dividing by 100.0 keeps the fraction: 70 gives 0.7, where an integer division would give 0.
    co_await InviteRepository::addInviteCode(isDefault, remark, ownPercent / 100.0);
    // Reloaded whatever the answer: the cards show what the server holds.
    if (self)
        co_await refreshData();
}

QCoro::Task<> InviteCodeListController::editAlias(InviteCodeItem code)
{
    QPointer<InviteCodeListController> self(this);
    const auto hold = _remark.tryHold();
    if (!hold)
        co_return;
    co_await InviteRepository::setRemark(code.id.value_or(0), code.remark);
    if (self)
        co_await refreshData();
}

QCoro::Task<> InviteCodeListController::setAsDefault(InviteCodeItem code)
{
    QPointer<InviteCodeListController> self(this);
    const auto hold = _default.tryHold();
    if (!hold)
        co_return;
    co_await InviteRepository::setAsDefault(code.id.value_or(0));
    if (self)
        co_await refreshData();
}

void InviteCodeListController::requestSetAsDefault(int index)
{
    const auto code = getItemAt(index);
    // A code that is already the default sends no request; a missing flag counts as not default.
    if (!code || code->isDefault.value_or(false))
        return;
    AppErrorZone::run(setAsDefault(*code));
}

void InviteCodeListController::requestEditRemark(int index, const QString& remark)
{
    auto code = getItemAt(index);
    // This check also protects the write to items[index] below, which must not see an index
    // without an item.
    if (!code)
        return;
    // editAlias() sends the remark of this copy, so the copy needs the new text as well as the
    // list item.
    code->remark = remark;
    // The card shows the typed remark until the reload brings the server's.
    pagingState().items[index].remark = remark;
    // The write went straight into the state, so the views have to be told of it.
    itemsChangedInPlace();
    AppErrorZone::run(editAlias(*code));
}

void InviteCodeListController::requestAdd(bool isDefault, const QString& remark, int ownPercent)
{
    AppErrorZone::run(addInviteCode(isDefault, remark, ownPercent));
}

void InviteCodeListController::copyLink(int index)
{
    const auto code = getItemAt(index);
    if (!code)
        return;
    CommonUtil::copyWithNotice(BaseInviteController::getInviteLink(code->inviteCode.value_or(QString())), LtRuntime::textByKey(QStringLiteral("copied_to_clipboard")));
}

void InviteCodeListController::openAddSheet()
{
    BottomDialogOptions options;
    options.fixedHeightFraction = 0.8;
    options.isScrollControlled = true;
    RoutePage sheet{QUrl(QStringLiteral("qrc:/App/features/invite/widgets/AddInviteCodeBottomDialog.qml")),
                    {{QStringLiteral("count"), itemCount()}, {QStringLiteral("selfMaxRate"), highRate()}}};
    // The lambda captures nothing and takes its data as parameters. Parameters live in the
    // coroutine frame, while captures would die with the temporary lambda at the first suspension.
    AppErrorZone::run([](RoutePage sheet, BottomDialogOptions o) -> QCoro::Task<> {
        co_await showBottomDialog(std::move(sheet), LtRuntime::textByKey(QStringLiteral("add_new_invite_link")), o);
    }(std::move(sheet), options));
}

void InviteCodeListController::openEditRemark(int index)
{
    const auto code = getItemAt(index);
    if (!code)
        return;
    BottomDialogOptions options;
    options.isScrollControlled = true;
    // The sheet hands codeIndex back to requestEditRemark(), which looks the code up anew.
    RoutePage sheet{QUrl(QStringLiteral("qrc:/App/features/invite/widgets/EditRemarkBottomDialog.qml")),
                    {{QStringLiteral("codeIndex"), index}, {QStringLiteral("initialRemark"), code->remark.value_or(QString())}}};
    AppErrorZone::run([](RoutePage sheet, BottomDialogOptions o) -> QCoro::Task<> {
        co_await showBottomDialog(std::move(sheet), LtRuntime::textByKey(QStringLiteral("edit_remark")), o);
    }(std::move(sheet), options));
}

// Missing fields read 0, false or empty, so a card finds each key present. rateText is the user's
// own rate, a slash and the invitee's rate; remark is the stored text, which the edit sheet also
// starts from.
QVariantMap InviteCodeListController::cardOf(const InviteCodeItem& code)
{
    const QString self = numToPercentValue(code.selfCommissionRate.value_or(0), 0);
    const QString invitee = numToPercentValue(code.inviteeCommissionRate.value_or(0), 0);
    return {{QStringLiteral("id"), QVariant::fromValue(code.id.value_or(0))},
            {QStringLiteral("inviteCode"), code.inviteCode.value_or(QString())},
            {QStringLiteral("isDefault"), code.isDefault.value_or(false)},
            {QStringLiteral("rateText"), self + QLatin1Char('/') + invitee},
            {QStringLiteral("inviteNum"), QString::number(code.inviteNum.value_or(0))},
            {QStringLiteral("link"), BaseInviteController::getInviteLink(code.inviteCode.value_or(QString()))},
            {QStringLiteral("remarkText"), code.getRemark()},
            {QStringLiteral("remark"), code.remark.value_or(QString())}};
}
