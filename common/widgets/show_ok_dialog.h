#pragma once
// The confirm dialog. The screen layer installs the presenter that draws it; without one the
// call completes at once and nothing is shown (headless runs, services started before a screen).
#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>

struct OkDialogOptions
{
    QString title;
    QString content;
    std::optional<QString> okText;     ///< the localised "OK" when absent
    std::optional<QString> cancelText; ///< the localised "Cancel" when absent
    bool twoButtons = true;
    std::function<void()> onTapOk;
    std::function<void()> onTapCancel;
    bool dismissOnTapOk = true;
    bool barrierDismissible = true;
};

class OkDialogPresenter
{
public:
    virtual ~OkDialogPresenter() = default;
    /// Shows the dialog (labels already resolved); completes when it closes.
    virtual QCoro::Task<> present(const QObject* context, OkDialogOptions options) = 0;
};

/// Completes when the dialog closes.
QCoro::Task<> showOkDialog(const QObject* context, OkDialogOptions options);
void setOkDialogPresenter(OkDialogPresenter* presenter);
