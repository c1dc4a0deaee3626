#pragma once
// A physical card's PIN sheets, opened by their verification sheets with its result id: activation
// (new PIN twice and the 8-digit code from the e-mail) and change (old PIN, new PIN twice). Each
// checks its inputs in a fixed order and sends the proof with the request. Input the sheet itself
// refuses keeps it open with what was typed; a request the service refused has spent the single-use
// proof, so the sheet closes and the verification opens again for a fresh one (the service's reason
// stays on screen). Also the card details sheet, which only shows the secrets.
#include "common/network/submit_guard.h"
#include "common/base/base_controller.h"

#include <QCoro/QCoroTask>
#include <functional>
#include <memory>

class VisaModifyPinController : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(bool create READ create CONSTANT)

public:
    /// verifyAgain opens the verification again after a refusal (none: the sheet only closes).
    VisaModifyPinController(bool create, QString faResultId, std::function<void()> verifyAgain = {},
                            QObject* parent = nullptr);
    ~VisaModifyPinController() override { *_alive = false; }
    bool create() const { return _create; }
    /// Activation: (PIN, repeated PIN, code); change: (old PIN, new PIN, repeated new PIN).
    /// The first failed rule's text, empty when acceptable.
    Q_INVOKABLE QString validateInput(const QString& first, const QString& second, const QString& third) const;
    /// Digits only, cut to the field's length.
    Q_INVOKABLE QString digitsOnly(const QString& text, int maxLength) const;
    Q_INVOKABLE void submit(const QString& first, const QString& second, const QString& third);
    /// True when the service accepted; the sheet then closes, and after a refusal as well.
    QCoro::Task<bool> submitActivateCard(QString pin, QString repeatPin, QString code);
    QCoro::Task<bool> submitModifyPin(QString oldPin, QString newPin, QString repeatNewPin);

    /// The proof is unused (nothing was sent with it yet).
    bool hasProof() const { return !_faResultId.isEmpty(); }

private:
    QCoro::Task<bool> _send(QString first, QString second, QString third);

    bool _create = true;
    QString _faResultId;
    std::function<void()> _verifyAgain;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    SubmitGuard _submit;
};

struct VisaPinSheet
{
    /// create: the activation sheet; otherwise the PIN change sheet.
    static QCoro::Task<> show(bool create, QString faResultId, std::function<void()> verifyAgain = {});
};

/// The activation sheet (new PIN twice, activation code), opened after its check has passed.
struct VisaCreatePinSheet
{
    static inline const QString url = QStringLiteral("qrc:/App/features/visa/widgets/VisaCreatePinSheet.qml");
    static QCoro::Task<> show(QString faResultId, std::function<void()> verifyAgain = {})
    {
        return VisaPinSheet::show(true, std::move(faResultId), std::move(verifyAgain));
    }
};

/// The PIN change sheet (old PIN, new PIN twice), opened after its check has passed.
struct VisaModifyPinSheet
{
    static inline const QString url = QStringLiteral("qrc:/App/features/visa/widgets/VisaModifyPinSheet.qml");
    static QCoro::Task<> show(QString faResultId, std::function<void()> verifyAgain = {})
    {
        return VisaPinSheet::show(false, std::move(faResultId), std::move(verifyAgain));
    }
};

class VisaCardDetailController : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(QString cardNumber READ cardNumber CONSTANT)
    Q_PROPERTY(QString expiryText READ expiryText CONSTANT)
    Q_PROPERTY(QString cvvText READ cvvText CONSTANT)

public:
    VisaCardDetailController(QString cardNumber, QString cvv, QString expiry, QObject* parent = nullptr)
        : BaseController(parent), _cardNumber(std::move(cardNumber)), _cvv(std::move(cvv)), _expiry(std::move(expiry))
    {
    }
    QString cardNumber() const { return _cardNumber; }
    QString expiryText() const { return _expiry; }
    QString cvvText() const { return _cvv; }
    /// The full number to the clipboard, then "Copied Successfully".
    Q_INVOKABLE void copyCardNumber();

private:
    QString _cardNumber, _cvv, _expiry;
};

struct VisaCardDetailSheet
{
    static inline const QString url = QStringLiteral("qrc:/App/features/visa/widgets/VisaCardDetailSheet.qml");
    static QCoro::Task<> show(QString cardNumber, QString cvv, QString expiry);
};
