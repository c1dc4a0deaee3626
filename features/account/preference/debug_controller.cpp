/*
 * Edits a proxy address and port in memory and moves them to and from the key-value store. The
 * inputs write through the setters into the two fields, and nothing is persisted until setProxy()
 * stores both; closeProxy() removes both keys and reloads the fields.
 */
#include "features/account/preference/debug_controller.h"

#include "common/config/flavors.h"
#include "common/base/page_controller_binding.h"
#include "common/utils/storage/key_value_storage.h"
#include "common/widgets/common_snack_bar.h"
#include "platform/core/property_update.h"

namespace {

// Initialised for its side effect: it registers the factory that creates this controller.
const bool kDebugControllerRegistered = PageControllerRegistry::add<DebugController>([] { return new DebugController(); });

} // namespace

void DebugController::onInit()
{
    BaseController::onInit();
    _initData();
}

void DebugController::_initData()
{
    auto& store = KeyValueStorage::instance();
    _ip = store.getString(proxyIpKey);
    _port = store.getString(proxyPortKey);
    Q_EMIT changed();
}

void DebugController::setIpController(const QString& ip)
{
    updateProperty(this, _ip, ip, &DebugController::changed);
}

void DebugController::setPortController(const QString& port)
{
    updateProperty(this, _port, port, &DebugController::changed);
}

void DebugController::setProxy()
{
    if (!isQaFlavor())
        return;
    auto& store = KeyValueStorage::instance();
    store.putString(proxyIpKey, _ip);
    store.putString(proxyPortKey, _port);
    CommonSnackBar::showSuccess(QStringLiteral("代理设置成功，重启生效"));
}

void DebugController::closeProxy()
{
    auto& store = KeyValueStorage::instance();
    store.remove(proxyIpKey);
    store.remove(proxyPortKey);
    // Reading the store again after the removal keeps the inputs in step with what is stored, and
    // emits changed().
    _initData();
    CommonSnackBar::showSuccess(QStringLiteral("代理关闭成功，重启生效"));
}

bool DebugController::isQaFlavor() const
{
    return F::currentFlavor == Flavor::qa;
}
