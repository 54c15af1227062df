/*
 * Builds the certificate screen's links around the program's own approval dialog and picture
 * writer.
 */
#include "app/certificate_wiring.h"

#include "certificate/print/ui/ecopy_picture.h"
#include "certificate/ui/approval_dialog.h"

namespace lm::app
{

certificate::CertificatePorts Certificate_Ports()
{
    return {.approve = certificate::ApprovalDialog_Program(),
            .writePicture = certificate::ECopyPicture_Program()};
}

certificate::HotekiLinks Certificate_Links()
{
    certificate::HotekiLinks links;
    links.ports = Certificate_Ports();
    // The hooks are built from links.ports, so the ports must be set first.
    links.issueHooks = certificate::IssueHooks_Default(links.ports);
    return links;
}

} // namespace lm::app
