#pragma once
// The risk notice a first pledge passes through: a sheet with the notice and a preview of the
// user's hand signature; on confirm the notice and the signature are captured as one PNG (with a
// frame of the sheet's background), uploaded, registered as the pledge signature and saved to the
// gallery. The signing page draws into the sheet's own signature control.
#include "features/ai/widgets/pledge_signature_states.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <optional>

/// The reference of the registered signature, or nothing when the sheet closed any other way.
QCoro::Task<std::optional<QString>> showPledgeRiskNoticeDialog();
