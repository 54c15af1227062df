#pragma once
// Settings of the rough estimates (SYSINIT.ini [概算見積]): tax display and rate, the estimate-number
// counter and its print format, and the company lines printed on estimates.

#include <QString>
#include <QStringList>

namespace lm::settings
{

struct MitsumoriSettings {
    int TaxDisplay = 0; // 0 = amounts include the tax; other = tax shown apart
    float TaxRate = 5;  // percent, read as a whole number
    QString EstimateNo = QStringLiteral("1");
    int EstimateDigits = 7;
    int EstimateFormat = 0;   // 0 = leading zeros to EstimateDigits
    QStringList CompanyLines; // four lines, "NotFound" for a missing one

    void reset() { *this = MitsumoriSettings{}; }
};
MitsumoriSettings& mitsumoriIni();

void MitsumoriIni_Read();

// The estimate number as printed: with leading zeros to `digits` when `format` is 0.
QString estimateNumberText(qint64 number, int digits, int format);

} // namespace lm::settings
