/*
 * Runs the install steps of the verification sheets, the identity sheet and the transfer accounts
 * in one call.
 */
#include "features/visa/visa_feature.h"

#include "features/visa/visa_transfer_accounts.h"
#include "features/visa/widgets/visa_confirm_identity_sheet.h"
#include "features/visa/widgets/visa_security_verification_sheets.h"

void installVisaFeature()
{
    VisaSecurityVerificationSheets::install();
    VisaConfirmIdentitySheetView::install();
    visa_transfer::install();
}
