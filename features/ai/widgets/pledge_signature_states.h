#pragma once
// The QML state of the pledge risk notice: one sheet's signature control and capture flag, and the
// landscape signing page's (see features/ai/signature/views/ for the sheet, the page and the flow).
#include "common/widgets/signature_control.h"

#include <QCoro/QCoroTask>
#include <QColor>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <optional>

/// What one open sheet holds: its signature control and whether the capture is under way.
class PledgeRiskNoticeState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by showPledgeRiskNoticeDialog")
    Q_PROPERTY(SignatureControl* control READ control CONSTANT)
    Q_PROPERTY(bool hasSignature READ isSigned NOTIFY stateChanged)
    Q_PROPERTY(bool uploading READ uploading NOTIFY stateChanged)

public:
    explicit PledgeRiskNoticeState(QObject* parent = nullptr);
    ~PledgeRiskNoticeState() override;

    SignatureControl* control() { return &_control; }
    bool isSigned() const { return !_control.isEmpty(); }
    bool uploading() const { return _uploading; }
    Q_INVOKABLE bool signedNow() const { return isSigned(); }
    Q_INVOKABLE bool uploadingNow() const { return _uploading; }
    /// The sheet went: a late capture result is dropped.
    void detach() { *_open = false; }

    /// The preview tapped: a fresh signature on the signing page.
    Q_INVOKABLE void openPad();
    Q_INVOKABLE void clearSignature() { _control.clear(); }
    Q_INVOKABLE void cancel();
    /// Captures the boundary, uploads and registers; closes the sheet with the reference.
    Q_INVOKABLE void confirm(QQuickItem* boundary, const QColor& background);

    /// The framed PNG of a captured image at the ratio, on the background.
    static QByteArray framedPng(const QImage& captured, double devicePixelRatio, const QColor& background);
    /// The capture and upload; nothing when any step failed.
    static QCoro::Task<std::optional<QString>> _captureAndUpload(QPointer<QQuickItem> boundary, QColor background);

Q_SIGNALS:
    void stateChanged();

private:
    SignatureControl _control;
    bool _uploading = false;
    std::shared_ptr<bool> _open = std::make_shared<bool>(true);
};

/// The landscape signing page: the control it draws into (the route's argument when that is a
/// signature control, else one of its own), whether this visit drew a stroke, and the landscape
/// lock with immersive bars for as long as the page lives.
class PledgeSignaturePageState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant routeArgument READ routeArgument WRITE setRouteArgument)
    Q_PROPERTY(SignatureControl* control READ control NOTIFY controlChanged)
    Q_PROPERTY(bool hasSignature READ isSigned NOTIFY signedChanged)

public:
    explicit PledgeSignaturePageState(QObject* parent = nullptr);
    ~PledgeSignaturePageState() override;

    QVariant routeArgument() const { return {}; }
    void setRouteArgument(const QVariant& argument);
    SignatureControl* control() const { return _signatureControl; }
    bool isSigned() const { return _signed; }

    Q_INVOKABLE void _onClear();
    /// Back with the strokes when signed; nothing otherwise.
    Q_INVOKABLE void _onDone();
    /// Back; the strokes drawn so far stay in the control.
    Q_INVOKABLE void _onCancel();

Q_SIGNALS:
    void controlChanged();
    void signedChanged();

private:
    void _onSignatureChanged();
    void setSigned(bool on);
    SignatureControl _own; ///< before the pointer to it
    QPointer<SignatureControl> _signatureControl;
    QMetaObject::Connection _listener;
    bool _signed = false;
};
