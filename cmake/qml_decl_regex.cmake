# A header line that declares a QML type, which Qt 6.4 registers only for the target that compiles it.
set(RAVU_QML_DECL_REGEX "^[ \t]*QML_(ELEMENT|NAMED_ELEMENT|SINGLETON|UNCREATABLE|FOREIGN|ANONYMOUS|VALUE_TYPE)")
