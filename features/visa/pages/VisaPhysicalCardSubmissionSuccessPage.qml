import QtQuick
import App.features.visa

// "/ravu/visa/physical/submit/success": the physical card order went in.
VisaSubmissionSuccessPage {
    physical: true
}
