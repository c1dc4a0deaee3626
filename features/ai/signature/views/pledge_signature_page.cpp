/*
 * Runs the landscape page on which a signature is drawn, holding the system chrome from
 * construction to destruction. Strokes reach it through the change signal of the active control,
 * its own one until a route argument supplies another, and raise the signed flag. That flag
 * decides whether done may leave the page; cancel leaves regardless.
 */
#include "features/ai/widgets/pledge_signature_states.h"

#include "platform/core/property_update.h"
#include "platform/core/system_chrome.h"
#include "platform/router/router.h"

PledgeSignaturePageState::PledgeSignaturePageState(QObject* parent) : QObject(parent), _signatureControl(&_own)
{
    _listener = connect(&_own, &SignatureControl::changed, this, &PledgeSignaturePageState::_onSignatureChanged);
    SystemChrome& chrome = SystemChrome::instance();
    chrome.setPreferredOrientations({SystemChrome::Orientation::landscapeLeft, SystemChrome::Orientation::landscapeRight});
    chrome.setEnabledSystemUIMode(SystemChrome::UiMode::immersiveSticky);
}

PledgeSignaturePageState::~PledgeSignaturePageState()
{
    disconnect(_listener);
    SystemChrome& chrome = SystemChrome::instance();
    chrome.setPreferredOrientations({SystemChrome::Orientation::portraitUp, SystemChrome::Orientation::portraitDown});
    chrome.setEnabledSystemUIMode(SystemChrome::UiMode::edgeToEdge);
}

void PledgeSignaturePageState::setRouteArgument(const QVariant& argument)
{
    auto* given = qobject_cast<SignatureControl*>(argument.value<QObject*>());
    if (!given || given == _signatureControl)
        return;
    // Dropped before the handle is overwritten, otherwise the old control would stay connected and
    // could still raise the flag.
    disconnect(_listener);
    _signatureControl = given;
    _listener = connect(given, &SignatureControl::changed, this, &PledgeSignaturePageState::_onSignatureChanged);
    Q_EMIT controlChanged();
}

void PledgeSignaturePageState::setSigned(bool on)
{
    updateProperty(this, _signed, on, &PledgeSignaturePageState::signedChanged);
}

void PledgeSignaturePageState::_onSignatureChanged()
{
    // An emptied control is ignored here, so lowering the flag is left to _onClear.
    if (_signatureControl && !_signatureControl->isEmpty())
        setSigned(true);
}

void PledgeSignaturePageState::_onClear()
{
    if (_signatureControl)
        _signatureControl->clear();
    setSigned(false);
}

void PledgeSignaturePageState::_onDone()
{
    if (_signed)
        Router::instance().back();
}

void PledgeSignaturePageState::_onCancel()
{
    Router::instance().back();
}
