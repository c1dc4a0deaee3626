#pragma once
// The one list of the host's plug-ins, in the order they attach to an engine. Rows without a
// desktop counterpart register nothing (the app keeps its local layer); the passkey row is bound
// weakly and resolved when the list runs, so an engine may have 60.
#include "host/plugin_registry.h"

#include <vector>

class GeneratedPluginRegistrant
{
public:
    using Registration = void (*)(PluginRegistrar& registrar);

    struct Row
    {
        const char* key;
        /// Resolves the row's registration when the list runs; null when its library is absent.
        Registration (*resolve)();
    };

    /// Registers every row on the registry: lookup of row n, its registration, then row n+1.
    static void registerWithRegistry(PluginRegistry& registry);
    /// The same over another list (tests wrap the real rows).
    static void registerRows(PluginRegistry& registry, const std::vector<Row>& rows);

    /// The 61 rows, in order.
    static const std::vector<Row>& rows();
    /// Test hook: how the weakly bound row resolves; nullptr restores the linker's answer.
    static void setWeakRowResolverForTest(Registration (*resolve)());
};
