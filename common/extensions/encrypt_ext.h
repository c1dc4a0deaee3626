#pragma once
// RSA encryption of a secret (a password) before it leaves the device.
#include <QString>
#include <optional>

namespace EncryptExt {

/// plainText's UTF-8 bytes encrypted with RSA PKCS#1 v1.5 under publicKey (the base64 body of a
/// SubjectPublicKeyInfo key; a full PEM text is accepted too), as padded standard base64. Random
/// padding: every call gives another text. Nothing when the key does not parse or the text is too
/// long for it.
std::optional<QString> rsaEncryptBy(const QString& plainText, const QString& publicKey);

} // namespace EncryptExt
