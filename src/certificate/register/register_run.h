#pragma once
// The register print run: a range of issue numbers printed row after row onto the register sheets, each
// sheet one document on the printer, asked for sheet by sheet, with the frame of register layout 1 on
// request, the office-name block and the subtotal rows of a sheet; the print position written once a
// sheet reached the printer, so a run stopped at any point resumes at the first row not printed.

#include "certificate/register/register_row.h"
#include "certificate/register/register_rules.h"
#include "settings/register_position.h"

#include <QStringList>

namespace lm::certificate
{

// What the run takes from the screen's opening.
struct RegisterRunSetup {
    RegisterLayoutChoice choice;
    RowFormat format;
    int doubleSided = 0;   // 両面印字
    int subtotalPrint = 0; // 小計印字
    int officeName = 1;    // 事業所名
    float frontTop = 0, frontLeft = 0, backTop = 0, backLeft = 0;
    float posVertical = 0, posHorizontal = 0; // [印字位置] 交付簿上下, 交付簿左右
    QStringList companyLines;                 // 保適会社名0-4
    QString certificationNo;                  // 認証番号
};
// The setup of the settings in memory.
RegisterRunSetup RegisterRunSetup_FromSettings(const RegisterLayoutChoice& choice, const RowFormat& format);

struct RegisterRun {
    int32_t startNo = 0, endNo = 0;
    int startRow = 1;
    int side = 4;                // 4 front, 5 back (the side option); switches as the run fills sides
    bool subtotalAtEnd = false;  // 小計 "印字する": a range ending inside a sheet gets its subtotals
    bool printFailed = false;    // the printer was missing, a sheet failed or a row could not be read
    bool pageOpen = false;       // a sheet is being drawn (cancelled when the run fails)
    int sheetsPrinted = 0;       // sheets that reached the printer
    bool positionFailed = false; // a print position could not be written
    // The print position as this run last knew it stored (the screen's reading, then each sheet's write);
    // another workstation's run moving it meanwhile stops this run with a message.
    settings::RegisterPosition stored;
    bool positionMoved = false;
};

// The run's sheet count question and, on Yes, the run. False when the user declined.
bool Register_ConfirmRun(const RegisterRun& run, const RegisterRunSetup& setup);
// The print loop; afterwards a failed run has its open sheet dropped.
void Register_PrintRun(RegisterRun& run, const RegisterRunSetup& setup);
// The frame-print button: asks, then prints the frame alone on one sheet.
void Register_FramePrint(const RegisterRunSetup& setup);

} // namespace lm::certificate
