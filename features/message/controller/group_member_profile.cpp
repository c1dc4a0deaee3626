/*
 * Holds the roles and mute time behind a group member's profile and carries out mutes and
 * administrator changes. load() reads the viewer and the member in one request; actions go to the
 * chat SDK first, and the local fields change only after it succeeds. The custom sheet works apart
 * from this on a start and an end date, which become seconds when confirmed. publish() announces
 * the first set of values and publishCustom() the second, so a change to a field must be followed
 * by the matching call.
 */
#include "features/message/controller/group_member_profile.h"
#include "platform/core/property_update.h"
#include "l10n/lt_text.h"

#include "common/base/error_zone.h"
#include "common/service/user_service.h"
#include "common/widgets/common_snack_bar.h"
#include "common/service/event_bus.h"
#include "common/service/message_event.h"
#include "platform/core/clock.h"
#include "platform/get/get.h"
#include "platform/vendors/chat/chat_sdk.h"

#include <QPointer>
#include <algorithm>
#include <cmath>

namespace GroupMemberMute {

QList<Option> options(bool muted)
{
    QList<Option> out;
    // Here 0 seconds is a real value that lifts the mute; in the custom entry below it is only a
    // filler, and the custom flag tells the two apart.
    if (muted)
        out.append({lt("chat_swipe_unmute"), 0, false});
    out.append({lt("im_mute_10_minutes"), 600, false});
    out.append({lt("im_mute_1_hour"), 3600, false});
    out.append({lt("im_mute_12_hours"), 43200, false});
    out.append({lt("im_mute_1_day"), 86400, false});
    out.append({lt("im_mute_custom"), 0, true});
    return out;
}

// Goes negative once the time has passed or when there is no mute, which muted() treats as not
// muted. 1000 minus 940 leaves 60 seconds.
qint64 remaining(qint64 muteUntil, qint64 nowSecs)
{
    return muteUntil - nowSecs;
}

qint64 customSeconds(const QDateTime& start, const QDateTime& end)
{
    // The division drops part hours before the rounding up to days: 25 hours give 2 days, or
    // 172800 seconds, while 30 minutes give 0. An end before the start is held at 0.
    const qint64 hours = start.secsTo(end) / 3600;
    const qint64 days = qint64(std::ceil(double(hours) / 24.0));
    return std::max<qint64>(days, 0) * 86400;
}

QList<int> customDayChips()
{
    return {7, 30, 90, 180, 360};
}

QString dateText(const QDate& date)
{
    return date.toString(QStringLiteral("yyyy-MM-dd"));
}

} // namespace GroupMemberMute

// A QPointer stays set until the QObject base is destroyed, so the flag covers the time before
// that.
GroupMemberProfileState::~GroupMemberProfileState()
{
    _closed = true;
}

void GroupMemberProfileState::start(const QString& userID, const QString& groupID)
{
    _userID = userID;
    _groupID = groupID;
    resetCustom();
    // Without a group there is nobody to ask about, so the roles and mute time stay as they were.
    if (!groupID.isEmpty())
        AppErrorZone::run(load());
}

QCoro::Task<> GroupMemberProfileState::load()
{
    QPointer<GroupMemberProfileState> self(this);
    UserService* user = Get::tryFind<UserService>();
    const QString me = user ? QString::number(user->getUserId()) : QString();
    QCoro::Task<ChatValue<QList<ChatGroupMember>>> reading = ChatSdk::instance().getGroupMembersInfo(_groupID, QStringList{_userID, me});
    const ChatValue<QList<ChatGroupMember>> r = co_await reading;
    if (!self || _closed || !r.ok())
        co_return;
    // The two tests are independent, not alternatives: when the viewer opens their own profile,
    // one entry has to set both the member's and the viewer's fields.
    for (const ChatGroupMember& m : r.data) {
        if (m.userID == _userID) {
            _memberRole = m.role;
            // The clock gives milliseconds and muteUntil is in seconds. The result is a snapshot
            // that does not count down by itself.
            _muteLeft = GroupMemberMute::remaining(m.muteUntil, Clock::instance().nowMs() / 1000);
        }
        if (m.userID == me) {
            _selfIsOwner = m.role == 400;
            _selfIsAdmin = m.role == 300;
        }
    }
    publish();
}

QVariantList GroupMemberProfileState::muteOptions() const
{
    QVariantList out;
    for (const GroupMemberMute::Option& o : GroupMemberMute::options(muted()))
        out.append(QVariantMap{{QStringLiteral("label"), o.label}, {QStringLiteral("seconds"), o.seconds}, {QStringLiteral("custom"), o.custom}});
    return out;
}

std::optional<QString> GroupMemberProfileState::muteRefusal() const
{
    if (!memberIsManager())
        return std::nullopt;
    return lt("im_mute_not_for_admins");
}

bool GroupMemberProfileState::mayMute()
{
    const auto refusal = muteRefusal();
    if (refusal)
        CommonSnackBar::showError(*refusal);
    return !refusal;
}

void GroupMemberProfileState::mute(qint64 seconds)
{
    // The lambda captures nothing; its parameters live in the coroutine's frame after the lambda
    // itself has gone.
    AppErrorZone::run([](QPointer<GroupMemberProfileState> self, qint64 seconds) -> QCoro::Task<> {
        if (self)
            co_await self->muteFor(seconds);
    }(this, seconds));
}

QVariantList GroupMemberProfileState::customChips() const
{
    QVariantList out;
    for (int days : GroupMemberMute::customDayChips())
        out.append(days);
    return out;
}

void GroupMemberProfileState::resetCustom()
{
    // The start is set first, because pickCustomDays() counts the end from it.
    _customStart = Clock::instance().now();
    pickCustomDays(7);
}

void GroupMemberProfileState::pickCustomDays(int days)
{
    if (!_customStart.isValid())
        _customStart = Clock::instance().now();
    _customDays = days;
    _customEnd = _customStart.addDays(days);
    publishCustom();
}

void GroupMemberProfileState::pickCustomDate(const QDateTime& date)
{
    // Without a start there are no bounds to clamp to, so the pick is ignored.
    if (!_customStart.isValid() || !date.isValid())
        return;
    // The picker gives a day; keep the start's time of day so the days count whole.
    QDateTime end(date.date(), _customStart.time(), _customStart.timeSpec());
    // With a start of 10 May 15:00, picking 10 May moves the end to 11 May 15:00, so the mute is
    // at least a day and cannot come out as 0, which would lift it.
    end = std::clamp(end, customMin(), customMax());
    // 0 equals none of the day chips.
    _customDays = 0;
    _customEnd = end;
    publishCustom();
}

void GroupMemberProfileState::confirmCustom()
{
    // With invalid dates secsTo() gives 0, and confirming would lift the mute; the reset makes it
    // 7 days, 604800 seconds, instead.
    if (!_customStart.isValid())
        resetCustom();
    mute(customMuteSeconds());
}

QCoro::Task<bool> GroupMemberProfileState::muteFor(qint64 seconds)
{
    // Tested here as well as in mayMute(), so preset and custom mutes are refused even when the
    // caller skipped that check.
    if (const auto refusal = muteRefusal()) {
        CommonSnackBar::showError(*refusal);
        co_return false;
    }
    QPointer<GroupMemberProfileState> self(this);
    QCoro::Task<ChatResult> muting = ChatSdk::instance().muteGroupMember(_groupID, _userID, seconds);
    const ChatResult r = co_await muting;
    // With the page gone the result is still returned, but no member is touched and no message
    // shown.
    if (!self || _closed)
        co_return r.ok();
    if (!r.ok()) {
        CommonSnackBar::showError(r.desc);
        co_return false;
    }
    // Takes the requested time as the time left instead of loading again. After 0 muted() is false
    // and the lift option disappears from the choices.
    _muteLeft = seconds;
    publish();
    Q_EMIT muteDone();
    co_return true;
}

void GroupMemberProfileState::toggleAdmin()
{
    AppErrorZone::run([](QPointer<GroupMemberProfileState> self) -> QCoro::Task<> {
        // The new role is chosen when the coroutine starts, as the opposite of the one last
        // stored.
        if (self)
            co_await self->setAdmin(!self->memberIsAdmin());
    }(this));
}

QCoro::Task<bool> GroupMemberProfileState::setAdmin(bool admin)
{
    QPointer<GroupMemberProfileState> self(this);
    // Copied because the event below is fired before the test that the object still exists.
    const QString userID = _userID;
    QCoro::Task<ChatResult> setting = ChatSdk::instance().setGroupMemberRole(_groupID, userID, admin ? 300 : 200);
    const ChatResult r = co_await setting;
    if (!r.ok()) {
        CommonSnackBar::showError(r.desc);
        co_return false;
    }
    // Fired even if the page has closed, since the role has changed for the rest of the app too.
    eventBus().fire(MessageEvent{208, QVariantMap{{QStringLiteral("userID"), userID}}});
    if (self && !_closed) {
        _memberRole = admin ? 300 : 200;
        publish();
    }
    co_return true;
}

void GroupMemberProfileState::publish()
{
    // These values are derived, so one field can move several: a mute from 0 to 600 changes the
    // time left and also adds the lift option, while 600 to 3600 changes only the time.
    updateProperty(this, _announced.canManage, canManage(), &GroupMemberProfileState::canManageChanged);
    updateProperty(this, _announced.showAdminSwitch, showAdminSwitch(), &GroupMemberProfileState::showAdminSwitchChanged);
    updateProperty(this, _announced.memberIsAdmin, memberIsAdmin(), &GroupMemberProfileState::memberIsAdminChanged);
    updateProperty(this, _announced.muteLeft, muteLeft(), &GroupMemberProfileState::muteLeftChanged);
    updateProperty(this, _announced.muteOptions, muteOptions(), &GroupMemberProfileState::muteOptionsChanged);
    Q_EMIT changed();
}

void GroupMemberProfileState::publishCustom()
{
    updateProperty(this, _announcedCustom.customDays, customDays(), &GroupMemberProfileState::customDaysChanged);
    updateProperty(this, _announcedCustom.customStartText, customStartText(), &GroupMemberProfileState::customStartTextChanged);
    updateProperty(this, _announcedCustom.customEndText, customEndText(), &GroupMemberProfileState::customEndTextChanged);
    updateProperty(this, _announcedCustom.customEnd, customEnd(), &GroupMemberProfileState::customEndChanged);
    // Both bounds are computed from the start, so they move when the sheet is reset and not when a
    // chip or date is picked.
    updateProperty(this, _announcedCustom.customMin, customMin(), &GroupMemberProfileState::customMinChanged);
    updateProperty(this, _announcedCustom.customMax, customMax(), &GroupMemberProfileState::customMaxChanged);
    Q_EMIT customChanged();
}
