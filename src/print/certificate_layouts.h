#pragma once
// The places of the shipped conformity-certificate layouts: the paper certificate with its sticker
// (保適, paper 14, A5 landscape) and the page of the electronic certificate's copy (保適(電子), paper 28,
// A4). The paper certificate already holds every item the certificate layout upgrade would add, so the
// upgrade leaves the shipped file as it is; its fifth value is the width in millimetres of a line item.

#include <QStringList>

namespace lm::print
{

// Rule lines of each part of the copy page (適合証-線00 ... in either part).
inline constexpr int kECertificateRuleLines = 19;

// The lines of 保適.txt, without line ends.
QStringList certificateLayoutLines();
// The lines of 保適(電子).txt, without line ends.
QStringList eCertificateLayoutLines();

} // namespace lm::print
