// The phone-number module: libphonenumber behind PhoneNumberEngine.
#include "common/utils/phone_number_module.h"

#include <phonenumbers/phonenumber.pb.h>
#include <phonenumbers/phonenumberutil.h>

namespace {

class LibPhoneNumberEngine final : public PhoneNumberEngine
{
public:
    std::optional<QString> nationalNumber(const QString& international) const override
    {
        using i18n::phonenumbers::PhoneNumber;
        using i18n::phonenumbers::PhoneNumberUtil;
        const PhoneNumberUtil* util = PhoneNumberUtil::GetInstance();
        PhoneNumber number;
        // "ZZ": no default region, so only numbers written with their country code parse.
        if (util->Parse(international.toStdString(), "ZZ", &number) != PhoneNumberUtil::NO_PARSING_ERROR)
            return std::nullopt;
        // A possible number has a plausible length for its country; it need not belong to a range
        // in use.
        if (!util->IsPossibleNumber(number))
            return std::nullopt;
        std::string national;
        // The country code and formatting are dropped: "+44 20 7946 0000" gives "2079460000".
        util->GetNationalSignificantNumber(number, &national);
        if (national.empty())
            return std::nullopt;
        return QString::fromStdString(national);
    }
};

} // namespace

// C linkage and default visibility let the symbol be found by its plain name; the static engine
// stays the module's own.
extern "C" __attribute__((visibility("default"))) const PhoneNumberEngine* ravu_phone_engine()
{
    static const LibPhoneNumberEngine engine;
    return &engine;
}
