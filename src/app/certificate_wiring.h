#pragma once
// Wires the program's dialogs and pictures into the certificate screen: the approvals' ID/password dialog
// and the electronic request's picture, handed to the screen and its issue flow when the program
// registers it.

#include "certificate/ui/HotekiForm.h"

namespace lm::app
{

// The certificate's dialog and picture writer, the program's own.
certificate::CertificatePorts Certificate_Ports();
// The certificate screen's links as the program registers it: its ports, and the issue flow's hooks
// over them.
certificate::HotekiLinks Certificate_Links();

} // namespace lm::app
