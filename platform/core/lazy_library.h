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

// A table of one library's functions, each name written once:
//   #define ZIP_FUNCTIONS(X) X(zip_open) X(zip_close)
//   RAVU_LAZY_TABLE(Zip, zipLibrary, "libzip.so.4", ZIP_FUNCTIONS)
// declares `struct Zip` (a typed slot per function, `error` and `ok()`) and `const Zip& zipLibrary()`,
// which opens the library on its first call. A table shared through a header declares the type
// there (RAVU_LAZY_TABLE_TYPE) and defines the accessor in one source (RAVU_LAZY_TABLE_ACCESSOR).
#define RAVU_LAZY_SLOT_(name) RAVU_LAZY_FN(name);
#define RAVU_LAZY_TAKE_(name) RAVU_LAZY_BIND(library, table, name);
#define RAVU_LAZY_TABLE_TYPE(Table, functions)                                                      \
    struct Table                                                                                   \
    {                                                                                              \
        functions(RAVU_LAZY_SLOT_) QString error;                                                   \
        bool ok() const { return error.isEmpty(); }                                                \
    };
#define RAVU_LAZY_TABLE_ACCESSOR(Table, accessor, soname, functions)                                \
    const Table& accessor()                                                                        \
    {                                                                                              \
        static const Table loaded = [] {                                                           \
            Table table;                                                                           \
            LazyLibrary library(soname);                                                           \
            functions(RAVU_LAZY_TAKE_) table.error = library.error();                               \
            return table;                                                                          \
        }();                                                                                       \
        return loaded;                                                                             \
    }
#define RAVU_LAZY_TABLE(Table, accessor, soname, functions)                                         \
    RAVU_LAZY_TABLE_TYPE(Table, functions)                                                          \
    RAVU_LAZY_TABLE_ACCESSOR(Table, accessor, soname, functions)
