#pragma once
// Test helper: stands in for the screen layer's confirm dialog as a user who confirms every dialog at
// once, as a tap on its OK button.
#include "common/widgets/show_ok_dialog.h"

class ConfirmingDialogs : public OkDialogPresenter
{
public:
    ConfirmingDialogs() { setOkDialogPresenter(this); }
    ~ConfirmingDialogs() override { setOkDialogPresenter(nullptr); }
    QCoro::Task<> present(const QObject*, OkDialogOptions options) override
    {
        ++shown;
        if (options.onTapOk)
            options.onTapOk();
        co_return;
    }
    int shown = 0;
};
