#pragma once
// A system library that only a few user actions need: opened with dlopen the first time one of
// them runs, instead of being mapped and relocated before main() on every start.
#include <QString>

class LazyLibrary
{
public:
    // `soname` must outlive the object (a string literal).
    explicit LazyLibrary(const char* soname) : _soname(soname) {}

    // Points `slot` at the function called `name`; on a missing library or name it stays null
    // and the library is marked unusable. Opens the library on the first call.
    template <typename F>
    LazyLibrary& bind(const char* name, F*& slot)
    {
        slot = reinterpret_cast<F*>(symbol(name));
        return *this;
    }

    // True when the library opened and every bound name was found.
    bool ok() const { return _error.isEmpty(); }
    const QString& error() const { return _error; }

private:
    void* symbol(const char* name);

    const char* _soname;
    void* _handle = nullptr;
    bool _tried = false;
    QString _error;
};

// Declares a slot typed from the library's own header, without referencing the symbol itself
// (the linker would record the library as needed again).
#define RAVU_LAZY_FN(name) decltype(&::name) name = nullptr
#define RAVU_LAZY_BIND(library, table, name) (library).bind(#name, (table).name)
