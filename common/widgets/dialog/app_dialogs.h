#pragma once
// The shared dialogs, as routes of the app navigator: the OK dialog (showOkDialog draws through
// RouterOkDialogPresenter), the success dialog and the warning dialog. Each QML dialog talks to a
// small controller that runs the caller's actions and closes the route.
#include "common/widgets/show_ok_dialog.h"
#include "platform/router/router.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <functional>

/// What OkDialog.qml shows and the actions behind its buttons.
class OkDialogController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the dialog opener")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString content READ content CONSTANT)
    Q_PROPERTY(QString okText READ okText CONSTANT)
    Q_PROPERTY(QString cancelText READ cancelText CONSTANT)
    Q_PROPERTY(bool twoButtons READ twoButtons CONSTANT)
    Q_PROPERTY(bool stackedButtons READ stackedButtons CONSTANT)
    Q_PROPERTY(bool hasTipImg READ hasTipImg CONSTANT)
    Q_PROPERTY(int contentTextAlign READ contentTextAlign CONSTANT)
    Q_PROPERTY(QVariant titleWidget READ titleWidget CONSTANT)
    Q_PROPERTY(QVariant contentWidget READ contentWidget CONSTANT)
    Q_PROPERTY(QVariant okWidget READ okWidget CONSTANT)
    /// {minWidth, maxWidth, minHeight, maxHeight} (unbounded as -1); null for the default by orientation.
    Q_PROPERTY(QVariant constraints READ constraints CONSTANT)
    /// {left, top, right, bottom}; null for the default insets.
    Q_PROPERTY(QVariant padding READ padding CONSTANT)

public:
    explicit OkDialogController(OkDialogOptions options, QObject* parent = nullptr);

    QString title() const { return _o.title; }
    QString content() const { return _o.content; }
    QString okText() const { return _o.okText.value_or(QString()); }
    QString cancelText() const { return _o.cancelText.value_or(QString()); }
    bool twoButtons() const { return _o.twoButtons; }
    bool stackedButtons() const { return _o.stackedButtons; }
    bool hasTipImg() const { return _o.hasTipImg; }
    int contentTextAlign() const { return int(_o.contentTextAlign); }
    QVariant titleWidget() const { return _o.titleWidget.toQml(); }
    QVariant contentWidget() const { return _o.contentWidget.toQml(); }
    QVariant okWidget() const { return _o.okWidget.toQml(); }
    QVariant constraints() const;
    QVariant padding() const;

    /// Closes the dialog first when dismissOnTapOk, then runs onTapOk.
    Q_INVOKABLE void tapOk();
    /// Runs onTapCancel, then closes the dialog.
    Q_INVOKABLE void tapCancel();

private:
    OkDialogOptions _o;
};

class RouterOkDialogPresenter : public OkDialogPresenter
{
public:
    QCoro::Task<> present(const QObject* context, OkDialogOptions options) override;
    /// Makes showOkDialog draw through the app navigator (start-up and tests call it).
    static void install();
};

/// The highlighted "<digits> USDT" amounts of a success message, in order.
struct TextSpan
{
    QString text;
    bool highlighted = false;
    friend bool operator==(const TextSpan&, const TextSpan&) = default;
};
QList<TextSpan> buildSuccessTextSpans(const QString& message);

class SuccessDialogController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by showSuccessDialog")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString message READ message CONSTANT)
    Q_PROPERTY(QString buttonText READ buttonText CONSTANT)

public:
    SuccessDialogController(QString title, QString message, QString buttonText, std::function<void()> onPressed,
                            QObject* parent = nullptr);
    QString title() const { return _title; }
    QString message() const { return _message; }
    QString buttonText() const { return _buttonText; }
    /// The message as styled text, the amounts highlighted in highlightColor at weight 700.
    Q_INVOKABLE QString styledMessage(const QString& highlightColor = QStringLiteral("#00BDDE")) const;
    /// Runs the caller's action only; closing is the action's business.
    Q_INVOKABLE void press();
    Q_INVOKABLE void close();

private:
    QString _title, _message, _buttonText;
    std::function<void()> _onPressed;
};

/// Opens the success dialog; the caller does not wait for it.
void showSuccessDialog(const QString& title, const QString& message, const QString& buttonText,
                       std::function<void()> onPressed);

class WarningDialog
{
public:
    /// Completes with null when the button or the barrier closes it.
    static QCoro::Task<QVariant> show(QString message, QString buttonText, QString title);
};
