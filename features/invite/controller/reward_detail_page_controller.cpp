/*
 * Loads, filters, claims and presents the user's invite rewards. onInit sets up the filters and
 * then starts four requests that overlap. getRewardList reads the filters and fromId while it
 * builds its request, so its callers set both before calling it. The rewards, the totals and the
 * pending count are stored separately, each with its own change signal, and the QML getters
 * rebuild their maps and texts from the stored models on each read. Coroutines hold the controller
 * through a QPointer and test it after a wait before touching its members again.
 */
#include "features/invite/controller/reward_detail_page_controller.h"

#include "common/base/error_zone.h"
#include "common/base/page_controller_binding.h"
#include "common/log/logger.h"
#include "common/models/token_model.h"
#include "common/widgets/dialog/bottom_sheets.h"
#include "common/widgets/pulltorefresh/next_page.h"
#include "features/invite/apis/invite_repository.h"
#include "features/invite/controller/invite_guarded_load.h"
#include "features/invite/controller/invite_page_controller.h"
#include "features/invite/controller/invite_poster_sheets.h"
#include "l10n/lt_text.h"

#include <QLoggingCategory>
#include <QPointer>

Q_LOGGING_CATEGORY(lcRewardDetail, "ravu.invite.rewards")

namespace {
// The initializer runs during static initialization, so the factory is registered without an
// explicit call from elsewhere.
const bool kRewardDetailPageControllerRegistered = PageControllerRegistry::add<RewardDetailPageController>([] { return new RewardDetailPageController; });

} // namespace

// The refresh controller is a QObject child of this one, so Qt deletes it along with the page's
// controller.
RewardDetailPageController::RewardDetailPageController(QObject* parent)
    : BaseController(parent), _refresh(new RefreshController(false, this))
{
}

RewardDetailPageController* RewardDetailPageController::find()
{
    return Get::tryFind<RewardDetailPageController>();
}

void RewardDetailPageController::onInit()
{
    BaseController::onInit();
    // Has to come before the loads: getRewardList reads the chosen ids, and _getInviteCodeList
    // appends to the list built here.
    _initFilters();
    AppErrorZone::run(_getInviteCodeList());
    AppErrorZone::run(getCommissionInfo());
    AppErrorZone::run(getRewardList());
    AppErrorZone::run(notReceivedReward());
}

void RewardDetailPageController::onClose()
{
    // Reward pages still on their way belong to a dropped generation from here on, so a late
    // answer does not touch the list.
    _reloadGuard.dropAll();
    BaseController::onClose();
}

// Id -1 stands for "all" in each of the three filters, and getRewardList leaves such a filter out
// of the request. The code filter starts with that entry alone until the codes arrive.
void RewardDetailPageController::_initFilters()
{
    // Named before the filters are built, because each list takes its own copy of the item.
    allFilterItem.name = lt("all");
    statusFilter = InviteFilterModel{lt("reward_status"), -1, {}, QList<InviteFilterItem>{allFilterItem, {0, lt("unclaimed")}, {1, lt("claimed")}}};
    typeFilter = InviteFilterModel{lt("reward_type"), -1, {}, QList<InviteFilterItem>{allFilterItem, {1, lt("deposit_reward")}, {2, lt("fund_retention_reward")}}};
    codeFilter = InviteFilterModel{lt("uni_invite_code"), -1, {}, QList<InviteFilterItem>{allFilterItem}};
    Q_EMIT filtersChanged();
}

// Adds one page of up to 20 invite codes to the code filter. Without an answer the filter keeps
// the entries it had.
QCoro::Task<> RewardDetailPageController::_getInviteCodeList()
{
    QPointer<RewardDetailPageController> self(this);
    const std::optional<InviteCodeModel> page =
        co_await invite_load::guarded("codes", InviteRepository::getInviteCodeList(pulltorefresh::PagingParams::create(1, 20)));
    if (!self || !page || !page->items)
        co_return;
    // The list is optional, and appending through an empty optional would be undefined behaviour.
    if (!codeFilter.list)
        codeFilter.list.emplace();
    for (const InviteCodeItem& code : *page->items)
        codeFilter.list->append(InviteFilterItem{int(code.id.value_or(0)), code.inviteCode.value_or(QString()), false});
    Q_EMIT filtersChanged();
}

// Loads the first page (isRefresh) or the one after the cursor. The page number sent stays 1 in
// both cases; what moves the window is fromId. An answer without items empties the list on a
// refresh and leaves it as it was on a next page.
QCoro::Task<> RewardDetailPageController::getRewardList(bool isRefresh)
{
    // While the reload's first page loads the cursor is the old list's, and while a next page is
    // on its way it is that page's: either decides what follows.
    const std::optional<quint64> asked = next_page::startPage(_reloadGuard, *_refresh, isRefresh);
    if (!asked)
        co_return;
    // Kept to compare on arrival: the answer counts only while this is still the current
    // generation.
    const quint64 generation = *asked;
    auto params = pulltorefresh::PagingParams::create(1, 20);
    if (statusFilter.chosenId() != -1)
        params.extras.append({QStringLiteral("status"), statusFilter.chosenId()});
    // The code filter goes out by its selected name, whereas status and type go out by id.
    if (codeFilter.chosenId() != -1)
        params.extras.append({QStringLiteral("inviteCode"), codeFilter.selectedName.value_or(QString())});
    if (typeFilter.chosenId() != -1)
        params.extras.append({QStringLiteral("type"), typeFilter.chosenId()});
    if (fromId != -1)
        params.extras.append({QStringLiteral("fromId"), fromId});

    QPointer<RewardDetailPageController> self(this);
    ++_inFlight;
    const std::optional<InviteRewardModel> page = co_await invite_load::guarded("rewards", InviteRepository::getInviteRewardList(params));
    if (!self)
        co_return;
    // Counted down ahead of the generation test, or a dropped page would stay in the count for
    // good.
    --_inFlight;
    // Asked for under an older filter or before a refresh: the list is someone else's now.
    if (!next_page::pageLanded(_reloadGuard, *_refresh, isRefresh, generation))
        co_return;
    if (isRefresh) {
        _rewardList.clear();
        _refresh->refreshCompleted();
        if (page && page->items)
            _rewardList = *page->items;
    } else {
        _refresh->loadComplete();
        if (page && page->items)
            _rewardList.append(*page->items);
    }
    Q_EMIT rewardsChanged();
}

// Not a coroutine itself: it returns the task that keep makes from the request, the field to fill
// and the signal to send.
QCoro::Task<> RewardDetailPageController::getCommissionInfo()
{
    return invite_load::keep(this, "commission", InviteRepository::getCommissionData(), &RewardDetailPageController::_commission,
                             &RewardDetailPageController::commissionChanged);
}

QCoro::Task<> RewardDetailPageController::notReceivedReward()
{
    return invite_load::keep(this, "not received", InviteRepository::notReceivedReward(), &RewardDetailPageController::_notReceivedRewardInfo,
                             &RewardDetailPageController::notReceivedChanged);
}

// The cursor is cleared first, since getRewardList would otherwise send the old one and ask for a
// later page.
void RewardDetailPageController::onRefresh()
{
    fromId = -1;
    AppErrorZone::run(getRewardList());
}

// With a last reward of id 57 the request carries fromId 57. An empty list, or a last reward
// without an id, gives -1, which sends no cursor and so asks for the first page.
void RewardDetailPageController::onLoad()
{
    fromId = _rewardList.isEmpty() ? -1 : _rewardList.last().id.value_or(-1);
    AppErrorZone::run(getRewardList(false));
}

// Expects the maps in the order status, code, type, the same order filters() and toFilter use.
// Fewer than three entries, as from a null answer, change nothing.
void RewardDetailPageController::applyFilters(const QVariant& answer)
{
    const QVariantList list = answer.toList();
    if (list.size() < 3)
        return;
    // All three are parsed into locals before any member is assigned, so a type error in the third
    // cannot leave the first two already replaced.
    try {
        InviteFilterModel status = InviteFilterModel::fromJson(list.at(0).toMap());
        InviteFilterModel code = InviteFilterModel::fromJson(list.at(1).toMap());
        InviteFilterModel type = InviteFilterModel::fromJson(list.at(2).toMap());
        statusFilter = std::move(status);
        codeFilter = std::move(code);
        typeFilter = std::move(type);
    } catch (const JsonTypeError& e) {
        qCWarning(lcRewardDetail) << "filters not applied:" << e.what();
        return;
    }
    Q_EMIT filtersChanged();
    fromId = -1;
    AppErrorZone::run(getRewardList());
}

// The sheet gets copies made through the map form, so edits in it reach the page's filters only by
// way of applyFilters.
void RewardDetailPageController::toFilter()
{
    const QList<InviteFilterModel> copies{InviteFilterModel::fromJson(statusFilter.toJson()),
                                          InviteFilterModel::fromJson(codeFilter.toJson()),
                                          InviteFilterModel::fromJson(typeFilter.toJson())};
    // The lambda captures nothing and takes its state as parameters: those are copied into the
    // coroutine frame, while captures would die with the temporary lambda at the first suspension.
    AppErrorZone::run([](QPointer<RewardDetailPageController> self, QList<InviteFilterModel> filters) -> QCoro::Task<> {
        const auto answer = co_await InviteFilterBottomDialog::show(filters);
        if (!self || !answer)
            co_return;
        QVariantList maps;
        for (const auto& f : *answer)
            maps.append(f.toJson());
        self->applyFilters(maps);
    }(QPointer<RewardDetailPageController>(this), copies));
}

// Rejects an index outside the list and a reward already claimed. The id is taken now because the
// list may be reloaded during the wait, after which the index could point at another reward.
void RewardDetailPageController::claim(int index)
{
    if (index < 0 || index >= _rewardList.size() || _rewardList.at(index).hasClaimed())
        return;
    const qint64 id = _rewardList.at(index).id.value_or(0);
    AppErrorZone::run([](QPointer<RewardDetailPageController> self, QPointer<InvitePageController> hub, qint64 id) -> QCoro::Task<> {
        // One claim at a time: a second tap while it is on its way sends nothing.
        auto hold = self->_claiming.tryHold();
        if (!hold)
            co_return;
        // Through the hub when it is underneath (its summaries move too); a page reached by a link
        // alone claims by itself.
        SubmitOutcome outcome;
        if (hub)
            outcome = (co_await hub->receiveReward(id)).value_or(SubmitOutcome::refusedWith());
        else
            outcome = co_await InviteRepository::receiveReward(id);
        if (self && outcome.unknown()) {
            // It may have been claimed (the client has said so): the list is asked again from its
            // first page, and no claim is taken until it is in.
            self->fromId = -1;
            // QCoro tasks start when called, so all three requests are under way before the first
            // is awaited. The hold lives until this coroutine ends, which is what keeps further
            // claims out meanwhile.
            QCoro::Task<> rewards = self->getRewardList();
            QCoro::Task<> totals = self->getCommissionInfo();
            QCoro::Task<> pending = self->notReceivedReward();
            co_await std::move(rewards);
            co_await std::move(totals);
            co_await std::move(pending);
            co_return;
        }
        hold.release();
        if (!self || !outcome.booked())
            co_return;
        // Marks the row locally with 1, the id of "claimed" in the status filter, so it changes
        // without a reload of the list.
        for (auto& r : self->_rewardList)
            if (r.id == id)
                r.status = 1;
        Q_EMIT self->rewardsChanged();
        // The totals and the pending count both move with a claim.
        co_await self->getCommissionInfo();
        if (self)
            co_await self->notReceivedReward();
    }(QPointer<RewardDetailPageController>(this), QPointer<InvitePageController>(InvitePageController::find()), id));
}

// Turns the scroll offset into an opacity from 0 to 1: offset 30 over 120 gives 0.25, 200 gives 1,
// and a negative offset gives 0.
void RewardDetailPageController::onScrolled(double offset, double scaledPoints120)
{
    if (scaledPoints120 <= 0)
        return;
    const double v = std::clamp(offset / scaledPoints120, 0.0, 1.0);
    // qFuzzyCompare is unreliable when a value is 0, so both sides are shifted by 1.
    if (qFuzzyCompare(v + 1, _scrollOpacity + 1))
        return;
    _scrollOpacity = v;
    Q_EMIT scrollOpacityChanged();
}

void RewardDetailPageController::openSharePoster()
{
    AppErrorZone::run(ShareInviteBottomDialog::show());
}

QVariantList RewardDetailPageController::rewards() const
{
    QVariantList out;
    for (const auto& r : _rewardList)
        out.append(InvitePageController::rewardView(r));
    return out;
}

InviteCommissionTexts RewardDetailPageController::commission() const
{
    return InvitePageController::commissionView(_commission);
}

QVariantList RewardDetailPageController::filters() const
{
    return {statusFilter.toJson(), codeFilter.toJson(), typeFilter.toJson()};
}

// Answers the edited filters in the order they were given, or nothing when the sheet was
// dismissed, an entry cannot be parsed, or the count differs from what was passed in.
QCoro::Task<std::optional<QList<InviteFilterModel>>> InviteFilterBottomDialog::show(QList<InviteFilterModel> filters)
{
    QVariantList maps;
    for (const auto& f : filters)
        maps.append(f.toJson());
    AppBottomSheetSettings settings;
    settings.isScrollControlled = true;
    RoutePage sheet;
    sheet.component = QUrl(QStringLiteral("qrc:/App/features/invite/widgets/InviteFilterBottomDialog.qml"));
    sheet.properties.insert(QStringLiteral("filters"), maps);
    const QVariant answer = co_await showAppBottomSheet(sheet, settings);
    if (!answer.isValid() || answer.isNull())
        co_return std::nullopt;
    QList<InviteFilterModel> out;
    try {
        for (const QVariant& v : answer.toList())
            out.append(InviteFilterModel::fromJson(v.toMap()));
    } catch (const JsonTypeError& e) {
        qCWarning(lcRewardDetail) << "filter sheet answer unread:" << e.what();
        co_return std::nullopt;
    }
    if (out.size() != filters.size())
        co_return std::nullopt;
    co_return out;
}
