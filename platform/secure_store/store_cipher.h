#pragma once
// Authenticated encryption of the secret store's file: AES-256-GCM through libcrypto, which is
// opened on first use (platform cannot reach the app's own libcrypto table, so it keeps a small one).
//
// A sealed text is nonce (12 bytes) + cipher text + tag (16 bytes); any change to it, or another
// key, makes open() fail.
#include <QByteArray>
#include <optional>

namespace store_cipher {

constexpr int kKeySize = 32;

/// Whether libcrypto could be opened with every function needed.
bool available();

/// Bytes from the system's random source; nothing when it failed.
std::optional<QByteArray> randomBytes(int size);

std::optional<QByteArray> seal(const QByteArray& key, const QByteArray& plain, const QByteArray& associated);
/// The plain text, or nothing when the text was changed, cut or sealed under another key.
std::optional<QByteArray> open(const QByteArray& key, const QByteArray& sealed, const QByteArray& associated);

/// Overwrites the bytes (the compiler may not drop it), then empties the array.
void wipe(QByteArray& bytes);

/// A secret held in memory, wiped when it goes.
struct SecretBytes
{
    QByteArray bytes;
    SecretBytes() = default;
    explicit SecretBytes(QByteArray b) : bytes(std::move(b)) {}
    SecretBytes(const SecretBytes&) = delete;
    SecretBytes& operator=(const SecretBytes&) = delete;
    ~SecretBytes() { wipe(bytes); }
};

} // namespace store_cipher
