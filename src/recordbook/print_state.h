#pragma once
// What a record-book print stores in the job: the values the screen lets the user complete, copied into
// copies of the job's records, and the step bits of what is printed. The values are committed before
// the document is drawn; the bits (and the weight-tax tally) only after it reached the printer or PDF.

#include "measure/brake_judgement.h"
#include "store/car_model_master.h"
#include "store/hoken_table.h"
#include "store/index_table.h"
#include "store/kensa_record.h"
#include "store/sharyo_table.h"

#include <QDate>
#include <QString>
#include <array>
#include <cstdint>

namespace lm::recordbook
{

// The screen's values as the print stores them.
struct PrintStateInputs {
    std::array<bool, 6> box{};
    std::array<bool, 5> dateEnabled{};
    std::array<QDate, 5> dates; // null when empty
    bool chiefEnabled = false;
    QString chief;
    std::array<QString, 3> inspectors;
    bool mileageCheckEnabled = false, mileageInspEnabled = false;
    int32_t mileageCheck = 0, mileageInsp = 0;
    bool odoReplaced = false;
    bool fuelEnabled = false;
    int tankCount = 0, capacity1 = 0, capacity2 = 0;
    bool otherEnabled = false;
    QString otherText;
    bool orderNoEnabled = false;
    QString orderNo;
    std::array<int, 10> lockBoxes{};
    int expiryMode = 0; // 検査証有効期間: 2 keeps the expiry in the insurance record
    int BodyShapeClass = 0;
};

// The job's records as the screen holds them.
struct PrintRecords {
    IndexRec index;
    SharyoRec sharyo;
    KensaRec kensa;
    HokenRec hoken;
    CarModelRec carModel;
};

// Step bits to set and to clear in the two progress words.
struct StepBits {
    uint32_t set1 = 0, clear1 = 0, set2 = 0, clear2 = 0;
    uint32_t apply1(uint32_t w) const { return (w & ~clear1) | set1; }
    uint32_t apply2(uint32_t w) const { return (w & ~clear2) | set2; }
};

// The values and bits of one print.
struct PrintStateFill {
    PrintRecords opened;  // the records as the screen read them
    PrintRecords records; // copies holding the screen's values
    bool writeSharyo = false, writeKensa = false, writeHoken = false;
    bool writeOrderNo = false; // the order number was open for entry; else the stored one stays
    StepBits valueBits;        // the completion verdict bits the brake re-judgement decided
    StepBits printed;          // what the document prints
    // The columns of each copy the document prints from the screen's boxes and records: one the clerk left
    // as the screen showed it that another workstation changed since refuses the print (JobRow_SavePrinted).
    QStringList printedSharyo, printedKensa, printedHoken;
    QString changedElsewhere; // a save refused so: the values named with what is stored now
};

// Copies the screen's values into copies of the records and works out the bits. With the completion box
// ticked the brake locks are judged again (verdicts stored in the inspection copy).
PrintStateFill PrintState_Fill(const PrintRecords& job, const PrintStateInputs& c,
                               const settings::MesIniSettings& mes, const measure::ResultOptions& opt,
                               measure::BrakeVerdicts& verdicts);

} // namespace lm::recordbook
