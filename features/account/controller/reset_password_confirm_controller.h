/*
 * Declares the state of the new-password form, which the page reads through properties, and the
 * calls that drive it. setArguments() has to deliver the id before submit() can lead to a request.
 */
#pragma once
// Password reset, new-password step.
#include "common/base/base_controller.h"
#include "common/network/submit_guard.h"

#include <QCoro/QCoroTask>
#include <QVariantMap>
#include <memory>

class ResetPasswordConfirmController : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(QString faResultId READ faResultId NOTIFY faResultIdChanged)
    Q_PROPERTY(bool isEnable READ isEnable NOTIFY changed)
    Q_PROPERTY(QString passwordError READ passwordError NOTIFY changed)
    Q_PROPERTY(QString confirmError READ confirmError NOTIFY changed)

public:
    explicit ResetPasswordConfirmController(QObject* parent = nullptr);
    ~ResetPasswordConfirmController() override;
    void onInit() override;

    bool isEnable() const { return _isEnable; }
    QString passwordError() const { return _passwordError; }
    QString confirmError() const { return _confirmError; }
    const QString& faResultId() const { return _faResultId; }

    Q_INVOKABLE void setArguments(const QVariantMap& arguments);
    /// Validates both fields (each change validates the whole form).
    Q_INVOKABLE bool validate(const QString& password, const QString& confirm);
    Q_INVOKABLE void submit(const QString& password, const QString& confirm);
    // Does the request alone, without validation or navigation; submit() adds both.
    QCoro::Task<bool> resetPassword(QString password);

Q_SIGNALS:
    // Shared by the button state and both error texts, so one emit refreshes all three.
    void changed();
    void faResultIdChanged();

private:
    QString _faResultId;
    // Stays false until a validate() call finds both fields valid.
    bool _isEnable = false;
    QString _passwordError;
    QString _confirmError;
    // Held while a reset request runs.
    SubmitGuard _submit;
    // Copied into the submit coroutine, which may resume after the destructor has set it to false.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
