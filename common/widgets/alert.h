#pragma once
// The app's three ready-made alerts: a centred dialog (showBasicDialog), a centred dialog
// with an icon (showBasicV2Dialog) and a bottom sheet (showBasicBottomDialog). A button without a
// callback closes the alert; one with a callback leaves closing to it, so callers that need the
// choice close with a text such as "confirm" or "cancel" (closeAlert) and compare the result.
// The two dialogs ignore the back gesture and taps outside; the sheet closes on both.
#include <QColor>
#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <optional>

enum class AlertV2IconType { info, success };

struct AlertOptions
{
    QString title{};
    QString content{};
    /// A QML component shown instead of the content text, made with these initial properties.
    QUrl customContent{};
    QVariantMap customProperties{};
    QString positiveText{};
    std::function<void()> positiveOnPressed{};
    QString negativeText{};
    std::function<void()> negativeOnPressed{};
    std::optional<QColor> positiveBgColor{}, positiveTextColor{};
    // Basic only: a tap outside closes it as well (with no result).
    bool dismissible = false;
    // V2 only
    bool actionsVertical = false;
    bool barrierDismissible = true;
    AlertV2IconType iconType = AlertV2IconType::info;
    Qt::Alignment textAlign = Qt::AlignLeft;
};

/// What AlertBasic.qml draws and the actions behind its buttons.
class AlertBasicController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the alert openers")
    /// "basic", "v2" or "bottom".
    Q_PROPERTY(QString form READ form CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    /// The content with each two-character "\n" turned into a line break.
    Q_PROPERTY(QString content READ content CONSTANT)
    Q_PROPERTY(QUrl customContent READ customContent CONSTANT)
    Q_PROPERTY(QString positiveText READ positiveText CONSTANT)
    Q_PROPERTY(QString negativeText READ negativeText CONSTANT)
    Q_PROPERTY(bool hasNegative READ hasNegative CONSTANT)
    Q_PROPERTY(bool hasPositive READ hasPositive CONSTANT)
    Q_PROPERTY(QColor positiveBgColor READ positiveBgColor CONSTANT)
    Q_PROPERTY(QColor positiveTextColor READ positiveTextColor CONSTANT)
    Q_PROPERTY(bool actionsVertical READ actionsVertical CONSTANT)
    Q_PROPERTY(bool successIcon READ successIcon CONSTANT)
    Q_PROPERTY(int textAlign READ textAlign CONSTANT)

public:
    AlertBasicController(QString form, AlertOptions options, QObject* parent = nullptr);

    QString form() const { return _form; }
    QString title() const { return _o.title; }
    QString content() const;
    QUrl customContent() const { return _o.customContent; }
    Q_INVOKABLE QVariantMap customProperties() const { return _o.customProperties; }
    QString positiveText() const { return _o.positiveText; }
    QString negativeText() const { return _o.negativeText; }
    bool hasNegative() const { return !_o.negativeText.isEmpty(); }
    bool hasPositive() const { return !_o.positiveText.isEmpty(); }
    /// Transparent when the theme's default applies.
    QColor positiveBgColor() const { return _o.positiveBgColor.value_or(QColor(Qt::transparent)); }
    QColor positiveTextColor() const { return _o.positiveTextColor.value_or(QColor(Qt::transparent)); }
    bool actionsVertical() const { return _o.actionsVertical && hasNegative(); }
    bool successIcon() const { return _o.iconType == AlertV2IconType::success; }
    int textAlign() const { return int(_o.textAlign); }

    Q_INVOKABLE void pressPositive();
    /// The sheet's negative button always just closes it.
    Q_INVOKABLE void pressNegative();

private:
    QString _form;
    AlertOptions _o;
};

/// Completes with the text the alert was closed with; nothing when a button closed it by itself, or
/// when it could not open (logged and reported through Navigation, never thrown at the caller).
QCoro::Task<std::optional<QString>> showBasicDialog(QString positiveText, AlertOptions options = {});
QCoro::Task<std::optional<QString>> showBasicV2Dialog(QString positiveText, QString title, AlertOptions options = {});
QCoro::Task<std::optional<QString>> showBasicBottomDialog(QUrl content, QString positiveText, QString title, AlertOptions options = {});
/// Closes the open alert with a result ("confirm", "cancel", …).
void closeAlert(const QString& result = {});
