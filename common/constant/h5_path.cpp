#include "common/constant/h5_path.h"

#include <array>
#include <utility>

QString H5Path::pathLan(const QString& text)
{
    static const std::array<std::pair<const char*, const char*>, 8> rules{{
        {"vi-VN", "vi"},
        {"ko-KR", "ko"},
        {"ja-JP", "ja"},
        {"mn-MN", "mn"},
        {"es-ES", "es"},
        {"pt-PT", "pt"},
        {"th-TH", "th"},
        {"pt-BR", "pt-br"},
    }};
    QString out = text;
    for (const auto& [from, to] : rules)
        out.replace(QLatin1String(from), QLatin1String(to));
    return out;
}
