/*
 * Restores the switch mode from key-value storage at construction and writes it back when it
 * changes.
 */
#include "common/network/smart_domain/network_line_switcher.h"

#include "common/network/smart_domain/network_line_unstable_dialog.h"
#include "common/utils/storage/key_value_storage.h"

NetworkLineSwitcher::NetworkLineSwitcher()
{
    const QString stored = KeyValueStorage::instance().getString(switchModeKey, lineSwitchModeName(LineSwitchMode::automatic), true);
    _mode = stored == lineSwitchModeName(LineSwitchMode::automatic) ? LineSwitchMode::automatic : LineSwitchMode::manual;
}

void NetworkLineSwitcher::changeSwitchMode(LineSwitchMode mode)
{
    // Choosing automatic while it is already on therefore neither writes storage nor clears the
    // dialog mark.
    if (mode == _mode)
        return;
    if (mode == LineSwitchMode::automatic)
        notShowUnstableDialog(false);
    _mode = mode;
    KeyValueStorage::instance().putString(switchModeKey, lineSwitchModeName(mode), true);
}
