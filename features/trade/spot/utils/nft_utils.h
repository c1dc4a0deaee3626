#pragma once
// Note markets: a spot market whose configuration type is "nft" in any letter case.
#include <QString>
#include <optional>

namespace NftUtils {
inline bool isNft(const std::optional<QString>& type)
{
    return type && type->toLower() == QLatin1String("nft");
}
} // namespace NftUtils
