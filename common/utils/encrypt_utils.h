#pragma once
// RSA signatures made on the device (the QR-code sign-in signs its request with a key the server
// hands out).
#include <QCoro/QCoroTask>
#include <QString>
#include <stdexcept>

class EncryptException : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

class EncryptUtils
{
public:
    /// The key text with the PKCS#8 PEM header line put before it and the footer line after it,
    /// each only where missing; applying it twice changes nothing more.
    static QString mergePrivateKey(const QString& privateKey);

    /// The RSA PKCS#1 v1.5 signature over the SHA-1 digest of message's UTF-8 bytes, made with the
    /// merged private key, as padded standard base64. Throws EncryptException (on co_await) when the
    /// key does not parse as an RSA key or signing fails.
    static QCoro::Task<QString> rsaSignPKCS1v15(const QString& privateKey, const QString& message);
};
