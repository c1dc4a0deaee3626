#pragma once
// Phone-number parsing lives in a module of its own (libphonenumber with its metadata), loaded the
// first time an address book is matched; most runs never do, and App's start stays as it is.
#include <QString>
#include <optional>

/// What the module gives: one instance, living as long as the process.
class PhoneNumberEngine
{
public:
    /// The national significant number of an international number ("+44 20 7946 0958" gives
    /// "2079460958"); nothing when the text is not a number of a known country.
    virtual std::optional<QString> nationalNumber(const QString& international) const = 0;

protected:
    ~PhoneNumberEngine() = default;
};

namespace PhoneNumberModule {

/// The module's one entry: `PhoneNumberEngine* ravu_phone_engine()`.
inline constexpr char kEngineSymbol[] = "ravu_phone_engine";
/// Where the module is looked for unless install() says otherwise: beside the program.
inline constexpr char kDefaultPath[] = "libravu_phone.so";

/// Loads the module at path on first use (a relative path is taken from the program's folder).
void install(const QString& path);

/// The engine, loading the module the first time; null (reported once) when it cannot be loaded.
const PhoneNumberEngine* engine();

} // namespace PhoneNumberModule
