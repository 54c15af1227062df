#pragma once
// The car diagnosis sheet (愛車診断書) of the diagnosis screen: a header with the customer, vehicle and
// mileage, a diagnosis block with the six judgements, the visual items' marks, the tyre and pad values
// and the three other items, and a schedule block with one line per part that is due, its estimate and
// the total. Every value prints at a named item of the loaded layout (愛車診断, or the dealer variant
// 整備POS名 names); the schedule lines stand 4.2 mm apart. The values are gathered into `SkrSheet`
// first, so that drawing is separate from the screen.

#include "base/screen_outcome.h"
#include "service/screens/skr_job.h"
#include "store/db_error.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>
#include <array>
#include <functional>

namespace lm::printer
{
class PrintDevice;
}

namespace lm::service
{

struct SkrSheetLine {
    QString name;
    uint8_t state = 0;
    QDate due;
    double labour = 0, time = 0, cost = 0, amount = 0;
    QString qtyText; // the grid's count cell
    float qty = 0;   // the row's count
};

struct SkrSheet {
    bool dealer = false; // the dealer-variant layout
    // Header.
    QDate receptionDate;
    bool receptionSet = false;
    QString name, address;
    std::array<QString, 3> phones; // home, work, FAX
    QString plate, vehicleNo;
    bool chukoShinki = false;
    int chukoPrint = 0; // [印字条件1] 中古新規印字
    QString carName, model;
    QDate firstRegistration;
    bool yearOnly = false;
    QString totalKm;
    double annualKm = 0;
    QString annualFormat = QStringLiteral("######0");
    QStringList companies;
    // Diagnosis.
    std::array<QString, 6> judge; // brake, headlight, side slip, speedometer, exhaust gas, horn and noise
    QStringList itemNames;
    std::array<QString, 31> marks, treatments;
    std::array<float, 8> wear{};
    std::array<QString, 3> otherNames;
    QString otherMarks;
    bool markWords = false; // the record-book kind prints its marks as words
    // Schedule.
    bool serviceData = false;
    QVector<SkrSheetLine> lines; // the ticked rows with a due date, in row order
    bool difficulty = false, vehicleClass = false;
    QString total;
    int taxDisplay = 0;
};

// The sheet of a job: its records, the engine's rows and cells, the screen's header texts and marks.
SkrSheet SkrSheet_Of(const SkrJob& job, const QString& plate, const QStringList& itemNames,
                     const QVariant& receptionDate);

// The names and marks of the three other items (0-2 names, 3-5 marks).
std::array<QString, 6> Sonota_Set(const SkrSheet& sheet);
void Header_Prt(const SkrSheet& sheet);
void Sindan_Prt(const SkrSheet& sheet);
void Seibi_Prt(const SkrSheet& sheet);

// The layout and the paper name of the sheet: "愛車診断" / "愛車診断書", or the dealer variant's.
QString DiagnosisLayout();
QString DiagnosisPaperName();

// Prints the sheet on the print target chosen by the caller (the printer, or a preview): the paper, the
// offsets of the target, the blocks, the end of the document.
enum class SheetPrinted { Printed, NoPrinter, NotDelivered };
SheetPrinted Skr_SheetPrint(const SkrSheet& sheet);
// The sheet on the screen's preview, the print target while it is drawn. A sheet the preview did not show
// ends the screen.
ScreenOutcome<> SkrFlow_Preview(const SkrSheet& sheet, printer::PrintDevice& preview);

// After a print of the sheet named `sheet`: the clerk is told when it did not reach the printer, or when it
// did and `markPrinted` could not store it as printed.
void SheetPrinted_Report(SheetPrinted printed, const QString& sheet, const QString& title,
                         const std::function<DbResult()>& markPrinted);

} // namespace lm::service
