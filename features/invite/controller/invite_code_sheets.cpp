/*
 * Holds the inputs of the two sheets and hands them to InviteCodeListController on save or
 * confirm. Typing, sliding and clearing the share all end in setShareText(), which sets text and
 * number together and moves the thumb. The setters change a field and then run publish(), which
 * compares each shown value with the one last announced. A new shown value therefore needs its own
 * line in publish(), or QML keeps the old one.
 */
#include "features/invite/controller/invite_code_sheets.h"

#include "common/extensions/string_ext.h"
#include "features/invite/controller/invite_code_list_controller.h"
#include "l10n/lt_runtime.h"
#include "platform/core/property_update.h"
#include "platform/router/router.h"

void AddInviteCodeSheetState::setCount(int count)
{
    updateProperty(this, _count, count, &AddInviteCodeSheetState::publish);
}

void AddInviteCodeSheetState::setSelfMaxRate(int rate)
{
    updateProperty(this, _selfMaxRate, rate, &AddInviteCodeSheetState::publish);
}

QString AddInviteCodeSheetState::remainingText() const
{
    const int left = InviteCodeListController::kMaxCodes - _count;
    return StringExt::format(LtRuntime::textByKey(QStringLiteral("rest_create_count")), {QStringLiteral("%1/20").arg(left)});
}

void AddInviteCodeSheetState::setShareText(const QString& text)
{
    // The text is the one source of f; the thumb follows it without reporting back.
    const int f = text.isEmpty() ? 0 : text.toInt();
    // Compared before the fields are overwritten. The thumb signal below goes out either way:
    // slid(30) while the text already reads 30 still puts the thumb at 0.3.
    const bool differs = text != _shareText || f != _friendShare;
    _shareText = text;
    _friendShare = f;
    Q_EMIT sliderMoveTo(f / 100.0);
    if (differs)
        publish();
}

QString AddInviteCodeSheetState::typed(const QString& text)
{
    QString digits;
    // isDigit() also accepts the digits of other scripts, so the code test limits them to ASCII.
    // "12a34" keeps 123.
    for (const QChar c : text)
        if (c.isDigit() && c.unicode() < 128 && digits.size() < 3)
            digits.append(c);
    // 250 becomes 100. Empty input stays empty, and setShareText() counts it as 0.
    if (!digits.isEmpty() && digits.toInt() >= 100)
        digits = QStringLiteral("100");
    else if (!digits.isEmpty())
        digits = QString::number(digits.toInt()); // "025" reads 25
    setShareText(digits);
    return digits;
}

void AddInviteCodeSheetState::slid(int percent)
{
    setShareText(QString::number(std::clamp(percent, 0, 100)));
}

QString AddInviteCodeSheetState::setRemark(const QString& text)
{
    const QString kept = text.left(kMaxRemark);
    updateProperty(this, _remark, kept, &AddInviteCodeSheetState::publish);
    return kept;
}

void AddInviteCodeSheetState::toggleDefault()
{
    _isDefault = !_isDefault;
    publish();
}

void AddInviteCodeSheetState::save()
{
    // The request carries the user's own share, which is what the friend's share leaves of 100: a
    // friend share of 30 sends 70.
    if (auto* list = InviteCodeListController::find())
        list->requestAdd(_isDefault, _remark, 100 - _friendShare);
    // Emptied only after requestAdd() has been given the values. The publish() below is needed for
    // the remark, since setShareText() announces nothing when the share itself did not move.
    _remark.clear();
    setShareText(QString());
    publish();
    Router::instance().closeBottomSheet();
}

void EditRemarkSheetState::setCodeIndex(int index)
{
    updateProperty(this, _index, index, &EditRemarkSheetState::publish);
}

QString EditRemarkSheetState::setRemark(const QString& text)
{
    const QString kept = text.left(AddInviteCodeSheetState::kMaxRemark);
    updateProperty(this, _remark, kept, &EditRemarkSheetState::publish);
    return kept;
}

void EditRemarkSheetState::confirm()
{
    // With an empty remark nothing is sent and the sheet stays open.
    if (!canConfirm())
        return;
    if (auto* list = InviteCodeListController::find())
        list->requestEditRemark(_index, _remark);
    Router::instance().closeBottomSheet();
}

// Derived texts are compared as well: a share going from 20 to 30 signals shareText, friendShare,
// myRateText (80% to 70%) and friendRateText, and leaves the others silent.
void AddInviteCodeSheetState::publish()
{
    updateProperty(this, _announced.count, count(), &AddInviteCodeSheetState::countChanged);
    updateProperty(this, _announced.selfMaxRate, selfMaxRate(), &AddInviteCodeSheetState::selfMaxRateChanged);
    updateProperty(this, _announced.shareText, shareText(), &AddInviteCodeSheetState::shareTextChanged);
    updateProperty(this, _announced.friendShare, friendShare(), &AddInviteCodeSheetState::friendShareChanged);
    updateProperty(this, _announced.remark, remark(), &AddInviteCodeSheetState::remarkChanged);
    updateProperty(this, _announced.remarkLength, remarkLength(), &AddInviteCodeSheetState::remarkLengthChanged);
    updateProperty(this, _announced.isDefault, isDefault(), &AddInviteCodeSheetState::isDefaultChanged);
    updateProperty(this, _announced.remainingText, remainingText(), &AddInviteCodeSheetState::remainingTextChanged);
    updateProperty(this, _announced.myRateText, myRateText(), &AddInviteCodeSheetState::myRateTextChanged);
    updateProperty(this, _announced.friendRateText, friendRateText(), &AddInviteCodeSheetState::friendRateTextChanged);
    Q_EMIT changed();
}

// The first letter typed moves three values at once: the remark, its length from 0 to 1, and
// canConfirm from false to true.
void EditRemarkSheetState::publish()
{
    updateProperty(this, _announced.codeIndex, codeIndex(), &EditRemarkSheetState::codeIndexChanged);
    updateProperty(this, _announced.remark, remark(), &EditRemarkSheetState::remarkChanged);
    updateProperty(this, _announced.remarkLength, remarkLength(), &EditRemarkSheetState::remarkLengthChanged);
    updateProperty(this, _announced.canConfirm, canConfirm(), &EditRemarkSheetState::canConfirmChanged);
    Q_EMIT changed();
}
