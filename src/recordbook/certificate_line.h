#pragma once
// The conformity-certificate number line of a record book: the vehicle's latest issue number (at the
// limited-certificate item for a limited one), the mark-issue circle, the strike of the limited label,
// and the final inspection-application date.

#include "recordbook/record_book_context.h"

namespace lm::recordbook
{

// The issue number as printed: zero-padded to five digits for bureau 0, then full-width.
QString issueNumberText(int issueNo, int bureau);

// The certificate column as one print draws it.
struct CertificateColumn {
    bool number = false;     // the number and the sticker mark print
    QString numberText;      // the number as printed
    bool limited = false;    // a limited certificate: the number at the "(限定)" item, no fill run
    bool markIssued = false; // the sticker was handed out
    bool fillAlone = false;  // without the number the fill run still prints
    int bookUse = 0;         // 記録簿 of the vehicle, for the fill run's length
    QDate finalDate;         // the final inspection-application date; none when null
    bool colour = false;     // magenta instead of the default colour
};
void Print_CertificateColumn(const CertificateColumn& c);

void Print_HotekiNo(const RecordBookContext& ctx);

} // namespace lm::recordbook
