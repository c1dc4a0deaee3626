#pragma once
// The prompt that asks for an authenticator before a withdrawal above the form's tier bounds.
#include "common/widgets/dialog/bottom_sheets.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <QUrl>
#include <QVariant>

struct WithdrawBind2FaDialog
{
    static inline const QUrl page{QStringLiteral("qrc:/App/features/asset/pages/withdraw/WithdrawBind2FaDialog.qml")};

    /// Completes with "bind_now", "cancel" or "how_to_bind", or a null value when dismissed otherwise.
    /// Not draggable, so a stray swipe cannot pass for an answer.
    static QCoro::Task<QVariant> show()
    {
        BottomDialogOptions o;
        o.enableDrag = false;
        o.isScrollControlled = true;
        return showBottomDialog(RoutePage{page, {}}, QString(), o);
    }
};
