/*
 * Turns a key, a plain text and associated bytes into one array and back again, calling libcrypto
 * through the storeCrypto() table. seal() draws its nonce from randomBytes() and stores it in
 * front, so open() can cut it off and set up the same cipher. Both run their steps in a fixed
 * order: cipher, nonce length, key and nonce, associated bytes, text, final step. A failing step
 * gives an empty optional, and open() wipes its output buffer first once it has one.
 */
#include "platform/secure_store/store_cipher.h"

#include "platform/core/lazy_library.h"

#include <cstring>
#include <memory>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace {

// A libcrypto function can be called through storeCrypto() only when it is listed here, so a new
// call needs a new entry.
#define STORE_CRYPTO_FUNCTIONS(X) \
    X(EVP_CIPHER_CTX_new) \
    X(EVP_CIPHER_CTX_free) \
    X(EVP_CIPHER_CTX_ctrl) \
    X(EVP_aes_256_gcm) \
    X(EVP_EncryptInit_ex) \
    X(EVP_EncryptUpdate) \
    X(EVP_EncryptFinal_ex) \
    X(EVP_DecryptInit_ex) \
    X(EVP_DecryptUpdate) \
    X(EVP_DecryptFinal_ex) \
    X(RAND_bytes) \
    X(OPENSSL_cleanse)
RAVU_LAZY_TABLE(StoreCrypto, storeCrypto, "libcrypto.so.3", STORE_CRYPTO_FUNCTIONS)

constexpr int kNonceSize = 12;
constexpr int kTagSize = 16;

struct CtxFree
{
    // A Ctx is made only after available() returned true, so the table is usable by the time this
    // runs; unique_ptr skips the call for a null context.
    void operator()(EVP_CIPHER_CTX* c) const { storeCrypto().EVP_CIPHER_CTX_free(c); }
};
using Ctx = std::unique_ptr<EVP_CIPHER_CTX, CtxFree>;

const unsigned char* u(const QByteArray& b)
{
    return reinterpret_cast<const unsigned char*>(b.constData());
}

unsigned char* u(QByteArray& b)
{
    return reinterpret_cast<unsigned char*>(b.data());
}

} // namespace

namespace store_cipher {

bool available()
{
    return storeCrypto().ok();
}

std::optional<QByteArray> randomBytes(int size)
{
    if (!available())
        return std::nullopt;
    QByteArray out(size, '\0');
    if (storeCrypto().RAND_bytes(u(out), size) != 1)
        return std::nullopt;
    return out;
}

std::optional<QByteArray> seal(const QByteArray& key, const QByteArray& plain, const QByteArray& associated)
{
    if (!available() || key.size() != kKeySize)
        return std::nullopt;
    const StoreCrypto& c = storeCrypto();
    // A fresh random nonce per write: one key seals few enough texts that collisions do not matter.
    const std::optional<QByteArray> nonce = randomBytes(kNonceSize);
    if (!nonce)
        return std::nullopt;
    Ctx ctx(c.EVP_CIPHER_CTX_new());
    // The cipher is chosen first without key or nonce, because the nonce length has to be set
    // before the nonce itself is read.
    if (!ctx || c.EVP_EncryptInit_ex(ctx.get(), c.EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1
        || c.EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, kNonceSize, nullptr) != 1
        || c.EVP_EncryptInit_ex(ctx.get(), nullptr, nullptr, u(key), u(*nonce)) != 1)
        return std::nullopt;
    int len = 0;
    // A null output pointer marks these bytes as associated data: they count towards the tag but
    // are not stored in the result, so open() must be given the same bytes again.
    if (!associated.isEmpty()
        && c.EVP_EncryptUpdate(ctx.get(), nullptr, &len, u(associated), int(associated.size())) != 1)
        return std::nullopt;
    QByteArray out = *nonce;
    // A plain text of 100 bytes gives 12 + 100 + 16 = 128 bytes, with the cipher text at offset 12
    // and the tag at 112.
    out.resize(kNonceSize + plain.size() + kTagSize);
    unsigned char* body = u(out) + kNonceSize;
    int written = 0;
    if (!plain.isEmpty() && c.EVP_EncryptUpdate(ctx.get(), body, &written, u(plain), int(plain.size())) != 1)
        return std::nullopt;
    int tail = 0;
    if (c.EVP_EncryptFinal_ex(ctx.get(), body + written, &tail) != 1)
        return std::nullopt;
    written += tail;
    // The tag can be read only after the final step has run.
    if (c.EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, kTagSize, body + written) != 1)
        return std::nullopt;
    out.resize(kNonceSize + written + kTagSize);
    return out;
}

std::optional<QByteArray> open(const QByteArray& key, const QByteArray& sealed, const QByteArray& associated)
{
    // The shortest sealed form is 28 bytes, that of an empty text; the check keeps the body length
    // below from going negative.
    if (!available() || key.size() != kKeySize || sealed.size() < kNonceSize + kTagSize)
        return std::nullopt;
    const StoreCrypto& c = storeCrypto();
    const QByteArray nonce = sealed.left(kNonceSize);
    const QByteArray body = sealed.mid(kNonceSize, sealed.size() - kNonceSize - kTagSize);
    QByteArray tag = sealed.right(kTagSize);
    Ctx ctx(c.EVP_CIPHER_CTX_new());
    if (!ctx || c.EVP_DecryptInit_ex(ctx.get(), c.EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1
        || c.EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, kNonceSize, nullptr) != 1
        || c.EVP_DecryptInit_ex(ctx.get(), nullptr, nullptr, u(key), u(nonce)) != 1)
        return std::nullopt;
    int len = 0;
    if (!associated.isEmpty()
        && c.EVP_DecryptUpdate(ctx.get(), nullptr, &len, u(associated), int(associated.size())) != 1)
        return std::nullopt;
    // The extra 16 bytes keep the buffer non-empty even for an empty body; the last resize cuts
    // them off.
    QByteArray plain(body.size() + kTagSize, '\0');
    int written = 0;
    if (!body.isEmpty() && c.EVP_DecryptUpdate(ctx.get(), u(plain), &written, u(body), int(body.size())) != 1) {
        wipe(plain);
        return std::nullopt;
    }
    // The expected tag must be in the context before the final step, which compares it with the
    // computed one.
    if (c.EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, kTagSize, tag.data()) != 1) {
        wipe(plain);
        return std::nullopt;
    }
    int tail = 0;
    // The tag is checked here: nothing of a changed text is handed out.
    if (c.EVP_DecryptFinal_ex(ctx.get(), u(plain) + written, &tail) != 1) {
        wipe(plain);
        return std::nullopt;
    }
    plain.resize(written + tail);
    return plain;
}

void wipe(QByteArray& bytes)
{
    if (bytes.isEmpty())
        return;
    if (available())
        storeCrypto().OPENSSL_cleanse(bytes.data(), size_t(bytes.size()));
    else
        std::memset(bytes.data(), 0, size_t(bytes.size())); // only reached when nothing was ever sealed
    // Clearing comes last, because it lets go of the buffer that had to be overwritten.
    bytes.clear();
}

} // namespace store_cipher
