/*
 * Writes the mark under the key that NetworkLineSwitcher declares.
 */
#include "common/network/smart_domain/network_line_unstable_dialog.h"

#include "common/network/smart_domain/network_line_switcher.h"
#include "common/utils/storage/key_value_storage.h"

void notShowUnstableDialog(bool value)
{
    KeyValueStorage::instance().putBool(NetworkLineSwitcher::notShowUnstableDialogKey, value, true);
}
