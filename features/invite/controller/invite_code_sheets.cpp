#include "features/invite/controller/invite_code_sheets.h"

#include "common/extensions/string_ext.h"
#include "features/invite/controller/invite_code_list_controller.h"
#include "l10n/lt_runtime.h"
#include "platform/core/property_update.h"
#include "platform/router/router.h"

void AddInviteCodeSheetState::setCount(int count)
{
    updateProperty(this, _count, count, &AddInviteCodeSheetState::changed);
}

void AddInviteCodeSheetState::setSelfMaxRate(int rate)
{
    updateProperty(this, _selfMaxRate, rate, &AddInviteCodeSheetState::changed);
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
    const bool differs = text != _shareText || f != _friendShare;
    _shareText = text;
    _friendShare = f;
    Q_EMIT sliderMoveTo(f / 100.0);
    if (differs)
        Q_EMIT changed();
}

QString AddInviteCodeSheetState::typed(const QString& text)
{
    QString digits;
    for (const QChar c : text)
        if (c.isDigit() && c.unicode() < 128 && digits.size() < 3)
            digits.append(c);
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
    updateProperty(this, _remark, kept, &AddInviteCodeSheetState::changed);
    return kept;
}

void AddInviteCodeSheetState::toggleDefault()
{
    _isDefault = !_isDefault;
    Q_EMIT changed();
}

void AddInviteCodeSheetState::save()
{
    if (auto* list = InviteCodeListController::find())
        list->requestAdd(_isDefault, _remark, 100 - _friendShare);
    _remark.clear();
    setShareText(QString());
    Q_EMIT changed();
    Router::instance().closeBottomSheet();
}

void EditRemarkSheetState::setCodeIndex(int index)
{
    updateProperty(this, _index, index, &EditRemarkSheetState::changed);
}

QString EditRemarkSheetState::setRemark(const QString& text)
{
    const QString kept = text.left(AddInviteCodeSheetState::kMaxRemark);
    updateProperty(this, _remark, kept, &EditRemarkSheetState::changed);
    return kept;
}

void EditRemarkSheetState::confirm()
{
    if (!canConfirm())
        return;
    if (auto* list = InviteCodeListController::find())
        list->requestEditRemark(_index, _remark);
    Router::instance().closeBottomSheet();
}
