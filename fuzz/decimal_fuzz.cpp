// Decimal parsing from outside text: whatever parses prints back to the same value, and the
// everyday operations on it neither crash nor lose exactness.
#include "platform/decimal/decimal.h"

#include <QString>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<Decimal> d = Decimal::parse(text);
    // The UTF-16 path must agree with the byte path on plain ASCII text.
    const QString wide = QString::fromLatin1(text.data(), qsizetype(text.size()));
    bool ascii = true;
    for (char c : text)
        ascii = ascii && static_cast<unsigned char>(c) < 0x80;
    if (ascii && Decimal::parse(wide).has_value() != d.has_value())
        std::abort();
    if (!d)
        return 0;

    const QString printed = d->toString();
    const std::optional<Decimal> back = Decimal::parse(printed);
    if (!back || *back != *d || back->scale() != d->scale())
        std::abort();
    const Decimal stripped = d->stripTrailingZeros();
    if (stripped != *d || stripped.scale() != d->strippedScale() || stripped.hash() != d->hash())
        std::abort();
    if (Decimal::parse(d->toPlainString(true)) != stripped)
        std::abort();

    // Arithmetic at the sizes amounts come in; big scales are exercised by the parse above.
    if (d->scale() <= 64 && d->precision() <= 128) {
        const Decimal sum = *d + Decimal::fromUnscaled(5, 3);
        if (sum - Decimal::fromUnscaled(5, 3) != *d)
            std::abort();
        const Decimal product = *d * *d;
        if (!d->isZero()) {
            const Decimal q = product.divide(*d, d->scale(), Decimal::Rounding::HalfEven);
            if (q != *d)
                std::abort();
        }
        (void)d->setScale(2, Decimal::Rounding::HalfUp);
        (void)d->toDouble();
        (void)d->toInt64();
    }
    return 0;
}
