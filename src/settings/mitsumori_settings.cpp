#include "settings/mitsumori_settings.h"

#include "settings/ini_reader.h"
#include "settings/paths.h"
#include "settings/sysinit_keys.h"

namespace lm::settings
{

MitsumoriSettings& mitsumoriIni()
{
    static MitsumoriSettings m;
    return m;
}

void MitsumoriIni_Read()
{
    LoadReport report;
    runLoad(report, [&] {
        MitsumoriSettings& m = mitsumoriIni();
        IniReader ini(cfgpath::join(paths().DataDir, sysinit::kFileName), report);
        m.TaxDisplay = ini.integer(sysinit::kEstimate, sysinit::kTaxDisplay, 0);
        m.TaxRate = float(ini.integer(sysinit::kEstimate, sysinit::kTaxRate, 5));
        m.EstimateNo = ini.text(sysinit::kEstimate, sysinit::kEstimateNo, QStringLiteral("1"));
        m.EstimateDigits = ini.integer(sysinit::kEstimate, sysinit::kEstimateDigits, 7);
        m.EstimateFormat = ini.integer(sysinit::kEstimate, sysinit::kEstimateFormat, 0);
        // The company lines are keyed with the line number in front: 0印字会社名 to 3印字会社名.
        m.CompanyLines.clear();
        for (int n = 0; n < 4; ++n)
            m.CompanyLines << ini.text(sysinit::kEstimate, QString::number(n) + sysinit::kEstimateCompany,
                                       QStringLiteral("NotFound"));
    });
}

QString estimateNumberText(qint64 number, int digits, int format)
{
    return format == 0 ? QStringLiteral("%1").arg(number, digits, 10, QLatin1Char('0'))
                       : QString::number(number);
}

} // namespace lm::settings
