#pragma once
// The confirm dialog. The screen layer installs the presenter that draws it; without one the
// call completes at once and nothing is shown (headless runs, services started before a screen).
#include <QCoro/QCoroTask>
#include <QMarginsF>
#include <QObject>
#include <QPointer>
#include <QQmlComponent>
#include <QString>
#include <QUrl>
#include <QVariantMap>
#include <limits>
#include <functional>
#include <optional>

/// A component put in place of one of the dialog's parts: a QML component, or a QML file with
/// initial properties.
struct DialogWidget
{
    QPointer<QQmlComponent> component;
    QUrl source;
    QVariantMap properties;

    bool isSet() const { return component || !source.isEmpty(); }
    /// For QML: {component, source, properties}; null when unset.
    QVariant toQml() const;
};

/// Size limits of a box; an unset bound is 0 or unbounded.
struct BoxConstraints
{
    double minWidth = 0;
    double maxWidth = std::numeric_limits<double>::infinity();
    double minHeight = 0;
    double maxHeight = std::numeric_limits<double>::infinity();
};

struct OkDialogOptions
{
    QString title;
    DialogWidget titleWidget; ///< replaces the title text when there is no tip picture
    QString content;
    DialogWidget contentWidget; ///< replaces the body text
    Qt::Alignment contentTextAlign = Qt::AlignLeft;
    bool hasTipImg = false; ///< the tip picture above a centred title
    DialogWidget okWidget;  ///< replaces the OK button of the two-button layout (its tap stays)
    std::optional<QString> okText;     ///< the localised "OK" when absent
    std::optional<QString> cancelText; ///< the localised "Cancel" when absent
    bool twoButtons = true;
    bool stackedButtons = false; ///< the two buttons full width, OK above Cancel
    std::function<void()> onTapOk;
    std::function<void()> onTapCancel;
    bool dismissOnTapOk = true;
    bool barrierDismissible = true;
    std::optional<BoxConstraints> constraints; ///< by orientation when absent
    std::optional<QMarginsF> padding;          ///< top 20, bottom 20 (two buttons) or 0 when absent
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
