#pragma once
// The work-instruction sheet screen's data as plain functions: the first activation's load of the board's
// job (records, names, mark and item tables, parts list, layout and its default items) and the initial
// inputs; the rules of the fuel-tank and その他 inputs; the checks before a print; the save of the
// inputs and, once the sheet reached the printer or the PDF file, the job's instruction-printed mark.

#include "base/screen_outcome.h"
#include "reports/instruction/siji_job.h"
#include "store/db_error.h"

#include <functional>

namespace lm::reports
{

// The settings of the screen (besides those of the tables and the print).
struct SijiScreenSettings {
    int expiryPrintMode = 0; // [印字条件1] 検査証有効期間
    int fuelTankToOther = 0;
    QString fuelTankOtherText;
    int itemLayout = 0; // 作業指示項目印字方式
    int kirokuboVersion = 2, kirokuboKind = 0;
    bool userVariantA = false;
    int beppyo5Special = 0;
    QString posDir, bmpDir;
    static SijiScreenSettings current();
};

// The expiry line's title and the expiry frame's caption by 検査証有効期間.
void Siji_ExpiryTitles(int expiryPrintMode, QString& title, QString& caption);

// The parts capacity of a form kind's sheet (the motorcycle sheet takes the trailer's 12).
int Siji_PartsCapacity(int kind);
// The parts list of the visit: its "A" lines in order, a list longer than the capacity noted in the
// capacity's last row.
QVector<SijiPart> Siji_PartsList(const BuhinRec& parts, int kind);

// The first activation's steps 4 to 17 for job.carId: the records, names, tables, parts list, layout and
// its default items. `twoColumnNotice` is called when the one-row-by-two-columns layout is missing. The
// screen stays, or closes after a refusal told with a message (no record-book form kind, a failed style
// check) or an error reported under "作業指示書印字".
ScreenOutcome<> Siji_Load(SijiJob& job, const SijiScreenSettings& s,
                          const std::function<void()>& twoColumnNotice);

// The inputs as the screen shows them after the load (steps 18 to 21).
SijiInputs Siji_InitialInputs(const SijiJob& job, const SijiScreenSettings& s);

// The tank count typed: the one-tank box follows it.
void Siji_TankCountChanged(SijiInputs& in, int count);
// The one-tank box clicked to `checked`: the second tank and the count follow it.
void Siji_OneTankClicked(SijiInputs& in, bool checked, int tankCountOrg);
// The その他 field entered: its placeholder goes.
void Siji_OtherEntered(SijiInputs& in);

// The checks before a print or preview, with their questions and messages; false stops the command.
bool Siji_PrintChecks(const SijiJob& job, const SijiInputs& in);
// The confirmation before a print on paper (Cancel stops it).
bool Siji_PrintConfirm(int kind);

// Writes the inputs back to the job: each row read again inside the transaction, and only the values whose
// box differs from what it showed at opening (job.shown) set over what the row holds now. 0 when
// committed, else the result of the write that failed, reported to the user; `job` takes the stored
// values only then, and the inputs count as shown from then on.
DbResult Siji_Save(SijiJob& job, const SijiInputs& in);
// Sets the instruction-printed bit of the job's index row (read again, every other bit kept).
DbResult Siji_MarkPrinted(const QString& carId);

} // namespace lm::reports
