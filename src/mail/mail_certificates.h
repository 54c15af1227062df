#pragma once
// The check of a mail server's certificate: against the system's root authorities, which are read at the
// first certificate a server shows in the run, not before.

#include <vmime/security/cert/certificateVerifier.hpp>

namespace lm::mail
{

// The check every mail connection of the run uses.
vmime::shared_ptr<vmime::security::cert::certificateVerifier> MailCertificate_Verifier();

// Whether this run has read the system's root authorities.
bool MailRootCertificates_Read();

} // namespace lm::mail
