#pragma once
// The bodies of the older family's two sheets below their header: the diagnosis sheet (two marks per
// visual-check item, the six judgements, the wear values of each wheel, the person in charge and the
// legend) and the maintenance-schedule sheet (a grid of 13 month columns with one row per part in use:
// its name, judgement, due month and the customer's choice, its mark under the column of its due month;
// the legends, the judgements, the person in charge). They print on the job the screen started and
// neither start nor end a page.

#include "store/older_service.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>
#include <array>

namespace lm::reports
{

// The legend of the visual-check marks that the diagnosis sheets print.
inline const QString kVintraMarkLegend = QStringLiteral(
    "【左欄記号の説明】   レ=良好   ／=該当無し   ○=分解   ×=交換   △=修理   Ａ=調整   Ｔ=締付   "
    "Ｃ=清掃   Ｌ=給油");

// The six judgement texts ("合格", "注意", "不合格" or empty) as the screens hand them over.
struct VintraJudges {
    QString brake, headlight, sideSlip, speedometer, exhaust, horn;
};

// A wear box of the screen: its value and its text as shown.
struct VintraWear {
    double value = 0;
    QString text;
};

// What the diagnosis sheet prints of its screen.
struct VintraDiagnosis {
    QStringList itemNames;          // the item grid's column 0: the layout item of each visual-check row
    QStringList firstMarks;         // the first mark of each row as the screen shows it
    QStringList secondMarks;        // the second mark of each row
    std::array<VintraWear, 8> wear; // tyre tread FL, FR, RL, RR, then pad or lining thickness, mm
    QString inCharge;               // the person in charge (担当者)
};

// The parts of the schedule: which rows of the screen's grid are in use (its column 0 not 0), their
// names, maintenance states (3 and 5: maintained at this visit) and planned replacement dates.
struct VintraScheduleParts {
    QVector<bool> inUse;
    QStringList names;
    QVector<int> states;
    QVector<QDate> due;
};
// The parts 0 to `lastRow` of the two service records with the screen's grid and the part names.
VintraScheduleParts VintraParts_Of(const Service7y0Rec& rec, const QVector<bool>& inUse,
                                   const QStringList& names, int lastRow);
VintraScheduleParts VintraParts_Of(const AftMenteRec& rec, const QVector<bool>& inUse,
                                   const QStringList& names, int lastRow);

// One part row of the schedule: its mark, judgement, choice and the column (5.5 mm units) of its mark.
struct VintraScheduleRow {
    QString mark, judgement, choice;
    int column = 0;
};
// The row of a part due `months` calendar months from now in a schedule of `step` months per column.
VintraScheduleRow VintraSchedule_Row(int months, int state, int step);

void Print_Diagnosis1(const VintraDiagnosis& screen, const VintraJudges& judges);
// The schedule sheet of the service-feature screens (with the person in charge) and of the screens of
// all vehicles (without).
void Print_Schedule1(const QString& inCharge, const VintraScheduleParts& parts, int step,
                     const VintraJudges& judges);
void Print_Schedule2(const VintraScheduleParts& parts, int step, const VintraJudges& judges);

} // namespace lm::reports
