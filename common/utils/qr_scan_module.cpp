/*
 * Holds the module's loader in a function-local static, built on first use, so that install() and
 * engine() work on the same one.
 */
#include "common/utils/qr_scan_module.h"

#include "common/utils/lazy_module.h"

namespace {

LazyModule<QrScanEngine>& qrScanModule()
{
    static LazyModule<QrScanEngine> m(QrScanModule::kDefaultPath, QrScanModule::kEngineSymbol,
                                      "QR scanning (no code can be read)");
    return m;
}

} // namespace

void QrScanModule::install(const QString& path)
{
    qrScanModule().install(path);
}

const QrScanEngine* QrScanModule::engine()
{
    return qrScanModule().engine();
}
