#include "features/message/utils/pinyin.h"

#include <unicode/utrans.h>

#include <dlfcn.h>
#include <mutex>
#include <vector>

namespace {

// ICU's transliterator. Qt Core already loads ICU, so its functions are looked up in the process
// (App does not link ICU itself); names carry ICU's version suffix.
struct Transliterator
{
    using Open = decltype(&utrans_openU);
    using Trans = decltype(&utrans_transUChars);
    UTransliterator* handle = nullptr;
    Trans trans = nullptr;

    Transliterator()
    {
// ICU's headers rename each function to its versioned name ("utrans_openU_72"); spell that name.
#define RAVU_ICU_NAME2(name) #name
#define RAVU_ICU_NAME(name) RAVU_ICU_NAME2(name)
        auto open = reinterpret_cast<Open>(dlsym(RTLD_DEFAULT, RAVU_ICU_NAME(utrans_openU)));
        trans = reinterpret_cast<Trans>(dlsym(RTLD_DEFAULT, RAVU_ICU_NAME(utrans_transUChars)));
        if (!open || !trans)
            return;
        const QString id = QStringLiteral("Traditional-Simplified; Han-Latin; Latin-ASCII");
        UErrorCode status = U_ZERO_ERROR;
        handle = open(reinterpret_cast<const UChar*>(id.utf16()), int32_t(id.size()), UTRANS_FORWARD, nullptr, 0, nullptr, &status);
        if (U_FAILURE(status))
            handle = nullptr;
    }
};

Transliterator& transliterator()
{
    static Transliterator t; // lives as long as the process
    return t;
}

bool hasHan(const QString& text)
{
    for (const QChar c : text)
        if (c.script() == QChar::Script_Han)
            return true;
    return false;
}

} // namespace

namespace pinyin {

QString romanise(const QString& text)
{
    if (!hasHan(text))
        return text;
    static std::mutex lock;
    const std::lock_guard<std::mutex> guard(lock);
    Transliterator& t = transliterator();
    if (!t.handle)
        return text;
    std::vector<UChar> buffer(size_t(text.size()) * 8 + 16);
    std::copy(text.utf16(), text.utf16() + text.size(), buffer.begin());
    int32_t length = int32_t(text.size());
    int32_t limit = length;
    UErrorCode status = U_ZERO_ERROR;
    t.trans(t.handle, buffer.data(), &length, int32_t(buffer.size()), 0, &limit, &status);
    if (U_FAILURE(status))
        return text;
    return QString(reinterpret_cast<const QChar*>(buffer.data()), length);
}

QString tagLetter(const QString& name)
{
    const QString romanised = romanise(name.left(2)).trimmed();
    if (romanised.isEmpty())
        return QStringLiteral("#");
    const QChar first = romanised.at(0).toUpper();
    return first >= QLatin1Char('A') && first <= QLatin1Char('Z') ? QString(first) : QStringLiteral("#");
}

} // namespace pinyin
