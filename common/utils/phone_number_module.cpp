#include "common/utils/phone_number_module.h"

#include "common/utils/lazy_module.h"

namespace {

LazyModule<PhoneNumberEngine>& phoneNumberModule()
{
    static LazyModule<PhoneNumberEngine> m(PhoneNumberModule::kDefaultPath, PhoneNumberModule::kEngineSymbol,
                                           "phone numbers (contacts are matched by calling code only)");
    return m;
}

} // namespace

void PhoneNumberModule::install(const QString& path)
{
    phoneNumberModule().install(path);
}

const PhoneNumberEngine* PhoneNumberModule::engine()
{
    return phoneNumberModule().engine();
}
