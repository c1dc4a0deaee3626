#include "features/asset/controller/withdraw/withdraw_address_book_controllers.h"

namespace {

qsizetype remarkPoints(QStringView text)
{
    qsizetype n = 0;
    for (qsizetype i = 0; i < text.size(); ++i, ++n)
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
    return n;
}

// The first `points` characters of `text`, in UTF-16 units (a pair is never split).
qsizetype remarkUnits(QStringView text, qsizetype points)
{
    qsizetype i = 0;
    for (; i < text.size() && points > 0; ++i, --points)
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
    return i;
}

QVariantMap keptMap(const address_remark::Kept& k)
{
    return QVariantMap{{QStringLiteral("text"), k.text}, {QStringLiteral("cursor"), k.cursor}};
}

} // namespace

QString address_remark::cut(const QString& text)
{
    return text.left(remarkUnits(text, limit));
}

address_remark::Kept address_remark::keep(const QString& accepted, const QString& edited, int cursor)
{
    if (remarkPoints(edited) <= limit)
        return {edited, -1};
    // The edit replaced accepted[head, accepted.size() - tail) by edited[head, edited.size() - tail); the
    // cursor ends the inserted run, which settles where a run repeating its neighbours stands.
    const qsizetype most = std::min(accepted.size(), edited.size());
    const qsizetype tailMost = cursor >= 0 && cursor <= edited.size() ? edited.size() - cursor : most;
    qsizetype tail = 0;
    while (tail < std::min(most, tailMost) && accepted[accepted.size() - 1 - tail] == edited[edited.size() - 1 - tail])
        ++tail;
    if (tail > 0 && edited[edited.size() - tail].isLowSurrogate())
        --tail;
    qsizetype head = 0;
    while (head < most - tail && accepted[head] == edited[head])
        ++head;
    if (head > 0 && edited[head - 1].isHighSurrogate())
        --head;
    const QStringView before = QStringView(accepted).left(head);
    const QStringView after = QStringView(accepted).right(tail);
    const QStringView inserted = QStringView(edited).mid(head, edited.size() - head - tail);
    const qsizetype room = std::max<qsizetype>(0, limit - remarkPoints(before) - remarkPoints(after));
    const QStringView fits = inserted.left(remarkUnits(inserted, room));
    Kept k{before.toString() + fits.toString() + after.toString(), int(head + fits.size())};
    // Text that was already too long before the edit (set from outside) is cut at its end.
    if (remarkPoints(k.text) > limit)
        k = {cut(k.text), -1};
    return k;
}

QVariantMap AddWithdrawAddressController::keepRemark(const QString& accepted, const QString& edited, int cursor)
{
    return keptMap(address_remark::keep(accepted, edited, cursor));
}

QVariantMap EditWithdrawAddressController::keepRemark(const QString& accepted, const QString& edited, int cursor)
{
    return keptMap(address_remark::keep(accepted, edited, cursor));
}
