#pragma once
// The car diagnosis sheet (愛車診断書) of the diagnosis sheet screen: a header of customer, vehicle and
// distances (printed fitted to its items on the older family's stationery, else whole), and a results
// block of the visual-check marks, the six judgements, pads and tyres, side slip, brakes per axle,
// speedometer, headlamps, exhaust gas or smoke and the replaced parts. The values are gathered into the
// sheet before the run; the print changes nothing.

#include "reports/diagnosis/sindan_load.h"
#include "service/screens/skr_sheet.h"

#include <QStringList>

namespace lm::reports
{

struct SindanSheet {
    const SindanJob* job = nullptr;
    // Settings.
    int vintraMode = 0;
    bool chukoShinki = false;
    int chukoShinkiPrint = 0;
    int stdSheetFlag = 1;
    QStringList companies;
    QString smokeVisualText = QStringLiteral("良好");
    int brakeNDecimals = 0, smokeMeter = 0, smokeAvgDisp = 1;
    // The screen's values.
    std::array<QString, 3> phones; // home, work, fax
    QString plate, carName, model, totalKm, chassis;
    double annual = 0;
    QString annualFormat = QStringLiteral("######0");
    std::array<double, 8> wear{}; // tyres FL, FR, RL, RR, then the pads
    bool requester = true;        // 依頼者 chosen (else 使用者)
    bool mechanicShown = false;
    std::array<QString, 3> mechanics, mechanicTags;
    // The settings in memory.
    static SindanSheet current(const SindanJob& job);
};

// The older family's style of the header (fitted to the items): every VintraMode but 0 and 2.
bool Sindan_FittedHeader(int vintraMode);

void Header_Prt(const SindanSheet& sheet);
void Sindan_Prt(const SindanSheet& sheet);

// The print run on the current target: the paper and the offsets of the target, the header, the results
// block unless the body shape prints the header only, the end of the page.
service::SheetPrinted Sindan_SheetPrint(const SindanSheet& sheet);

} // namespace lm::reports
