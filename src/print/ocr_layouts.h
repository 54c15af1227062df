#pragma once
// The places of the shipped OCR layouts: sheet no. 1 (OCR(1号)), sheet no. 3 (OCR(3号2005)), the special
// sheet no. 3 (OCR(専用3号)), the power of attorney, which the application request shares (委任状,
// 申請依頼書), and the light-vehicle sheets (OCR(軽1号2009) ... OCR(軽専用2号2019)). Each already holds every
// item its screen would append, so a screen's additions leave the shipped file as it is. Boxes lie 6 mm apart
// (the office and the name boxes 11 mm).

#include "print/layout_items.h"

#include <QStringList>

namespace lm::print
{

// The lines of the document's layout file, without line ends.
QStringList ocrLayoutLines(OcrDocument document);

} // namespace lm::print
