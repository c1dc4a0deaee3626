import QtQuick

// "/ravu/visa/physical/submit/success": the physical card order went in.
VisaSubmissionSuccessPage {
    physical: true
}
