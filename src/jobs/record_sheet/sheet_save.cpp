/*
 * Registers a sheet by filling copies of its records from the screen fields and merging them into
 * the stored rows inside one transaction. Three states meet in the merge: the row as the sheet
 * opened on it, the values the sheet proposed by itself, and the values it holds now. The fill
 * functions serve both Sheet_TakeProposed and Sheet_Register, so a proposal and a save are built
 * alike. Progress bits are worked out from the index row as it stands in the transaction, and the
 * sheet's own records change only after the commit.
 */
#include "jobs/record_sheet/sheet_save.h"

#include "base/messages.h"
#include "base/mileage_messages.h"
#include "jobs/record_sheet/sheet_lists.h"
#include "jobs/record_sheet/style_choice.h"
#include "platform/vb/vb.h"
#include "print/kiroku_entries.h"
#include "print/marks.h"
#include "store/job_rows.h"
#include "store/kensa_access.h"
#include "store/sagyo_buhin_table.h"

#include <optional>

namespace lm::seibi
{

namespace
{

using lm::vb::kCrLf;

// An empty or invalid date is stored as DAO's zero date, a valid one as midnight of that day.
QDateTime dateValue(const QDate& d)
{
    return d.isValid() ? QDateTime(d, QTime(0, 0)) : dao::zeroDate();
}

// Takes off a single trailing CR LF pair, so a text ending in two of them keeps one.
QString withoutOneLineBreak(const QString& text)
{
    return text.endsWith(kCrLf) ? text.left(text.size() - 2) : text;
}

// Clears the bit when on is false instead of leaving it alone: 6 with bit 2 off gives 4. Use a
// plain OR where a step must never be withdrawn.
uint32_t setIf(uint32_t word, uint32_t bit, bool on)
{
    return on ? word | bit : word & ~bit;
}

// The mileage questions; false when the user goes back to the entries.
bool mileageQuestions(const SheetState& s)
{
    // A mileage of zero or less counts as not entered and raises no question, as does a hidden tab
    // 1.
    const double check = s.f.ImNumber1[2];
    if (!s.f.tabVisible[1] || check <= 0)
        return true;
    if (check < double(s.PrevMileage)) {
        if (MileageBelowLast_GoBack())
            return false;
    }
    const int k = s.index.入庫回数;
    // Visit slots run from 1 to 5; outside them the comparison falls back to 0, which also keeps
    // the array index in range.
    const int32_t stored = k >= 1 && k <= 5 ? s.sharyo.走行距離[size_t(k)] : 0;
    // This is a notice, not a question: the registration goes on. It appears when the papers are
    // already out and the entered mileage matches neither the stored one nor the one in
    // ImNumber1[3].
    if (hasBits(s.index.進捗状況1, print::prog1::CertIssued | print::prog1::OcrPrinted) &&
        check != double(stored) && s.f.ImNumber1[3] != check)
        MileageChanged_Tell(qint64(s.f.ImNumber1[3]));
    return true;
}

// Decides whether the parts row is written. Instruction and visual modes write it once the Parts
// bit is set, instruction mode also when its parts tab is configured; request mode leaves it
// alone. The answer depends on s.index, so it can change when that record is replaced.
bool savesParts(const SheetState& s)
{
    switch (s.inputMode) {
    case ModeBuhin:
    case ModeSeibi:
        return true;
    case ModeSiji:
        return s.set.PartsInSiji == 1 || hasBits(s.index.進捗状況1, print::prog1::Parts);
    case ModeMokushi:
        return hasBits(s.index.進捗状況1, print::prog1::Parts);
    default:
        return false;
    }
}

// Opens the job databases before the transaction, so that the transaction begins with every lock.
bool openJobDatabases()
{
    for (JobDb db : {JobDb::Index, JobDb::Kakushu, JobDb::Sagyo, JobDb::Buhin}) {
        int msg = -1;
        if (JobDb_Open(db, msg) != DbOk) {
            Frame_Fail(DbNotOpened, JobDb_Name(db), QString(), -1);
            return false;
        }
    }
    return true;
}

} // namespace

// A single pending character anywhere is enough; an empty string has nothing pending.
bool Marks_Pending(const QString& marks)
{
    for (const QChar c : marks)
        if (c == u'q' || c == u'o' || c == u' ' || c == u':')
            return true;
    return false;
}

// Works on the words passed in, not on s.index, so bits set meanwhile by another workstation
// survive unless the mode's case changes them. Apart from ResultsOnOpen, the sheet contributes its
// marks, row counts and changed flags.
StepWords StepBits_Apply(const SheetState& s, StepWords w)
{
    using namespace print;
    uint32_t f1 = uint32_t(w.flags1), f2 = uint32_t(w.flags2);
    const bool results = (f1 & prog1::MaintResults) != 0;
    // The completion bit is kept if the row has it now or had it when the sheet was opened.
    const bool keep40 = (f1 & prog1::CompletionVisual) != 0 || s.ResultsOnOpen;
    const int sagyo = int(s.sagyoRows.size()), buhin = int(s.buhinRows.size());
    const bool acceptPending = Marks_Pending(s.AcceptMarks[0] + s.AcceptMarks[1]);
    const bool resultPending = Marks_Pending(s.ResultMarks[0] + s.ResultMarks[1]);
    switch (s.inputMode) {
    case ModeSiji:
        f1 |= prog1::Instructions;
        // A changed list makes the printed instructions out of date, so the printed bit is
        // dropped, unless PrintOpened is set.
        if (s.SijiListChanged && !s.PrintOpened)
            f1 &= ~prog1::InstrPrinted;
        if (s.set.PartsInSiji == 1 && buhin != 0)
            f1 |= prog1::Parts;
        // The same pending marks are recorded under a different bit once results are registered:
        // before that they are gaps of the acceptance check, afterwards gaps of the maintenance.
        if (!results)
            f2 = setIf(f2, prog2::AcceptVisualGaps, acceptPending);
        else
            f2 = setIf(f2, prog2::MaintGaps, acceptPending);
        break;
    case ModeBuhin:
        // Parts mode can add the bit but never takes it away, even when the list has been emptied.
        if (buhin != 0)
            f1 |= prog1::Parts;
        break;
    case ModeMokushi:
        f1 |= prog1::AcceptVisual;
        f1 = setIf(f1, prog1::CompletionVisual, keep40);
        if (s.SijiListChanged && !results)
            f1 &= ~prog1::InstrPrinted;
        f2 |= prog2::AcceptSheet;
        f2 = setIf(f2, prog2::AcceptVisualGaps, acceptPending);
        break;
    case ModeSeibi:
        f1 |= prog1::MaintResults;
        if (sagyo != 0)
            f1 |= prog1::Instructions;
        if (buhin != 0)
            f1 |= prog1::Parts;
        if (s.SijiListChanged)
            f1 &= ~prog1::InstrPrinted;
        f1 = setIf(f1, prog1::CompletionVisual, keep40);
        f2 = setIf(f2, prog2::MaintGaps, resultPending);
        break;
    case ModeIrai:
        if (sagyo != 0)
            f2 |= prog2::RequestsEntered;
        break;
    default:
        break;
    }
    return {int32_t(f1), int32_t(f2)};
}

// Slot 0 carries the mileage of the visit last saved, next to slots 1 to 5 for the visits. Visit 3
// with 45210 writes 45210 to both [3] and [0]. With a visit number outside 1 to 5 just the car ID
// is set.
void SharyoRec_FillVisit(const SheetState& s, SharyoRec& rec)
{
    const int k = s.index.入庫回数;
    rec.車両ID = s.SheetCarId;
    if (k < 1 || k > 5)
        return;
    const int32_t check = int32_t(s.f.ImNumber1[2]);
    rec.走行距離[size_t(k)] = check;
    rec.走行距離[0] = check;
    rec.ODOメーター交換[size_t(k)] = s.f.SSCheck3 != 0 ? 1 : 0;
    rec.検査時走行距離[size_t(k)] = int32_t(s.f.ImNumber1[3]);
}

// Columns whose tab is hidden keep what the record already held, so a mode that does not show the
// dates or tyres cannot blank them.
void KensaRec_FillVisit(const SheetState& s, KensaRec& rec)
{
    const SheetFields& f = s.f;
    if (f.tabVisible[1]) {
        rec.点検日 = dateValue(f.imDate1[0]);
        // A disabled second date box leaves the stored 整備日 as it is, whereas disabled tyre and pad
        // boxes below are stored as 0.
        if (f.imDate1Enabled[1])
            rec.整備日 = dateValue(f.imDate1[1]);
        if (s.set.KirokuboKind == 15) {
            rec.特殊点検名[0] = withoutOneLineBreak(f.ImText4[0]);
            rec.アドバイス[0] = withoutOneLineBreak(f.ImText4[1]);
        }
    }
    if (f.tabVisible[4]) {
        const auto value = [&](int n) {
            return f.ImNumber1Enabled[size_t(n)] ? float(f.ImNumber1[size_t(n)]) : 0.0f;
        };
        const auto flag = [&](int n, int check) {
            return f.ImNumber1Enabled[size_t(n)] && f.iCheck2[size_t(check)] != 0 ? uint8_t(1) : uint8_t(0);
        };
        // Each pass fills two positions per block. For i = 1, grooves 2 and 3 come from boxes 9
        // and 10, grooves 10 and 11 from boxes 25 and 26, and pads 2 and 3 from boxes 17 and 18.
        // The check boxes run in parallel: 0 to 7 and 16 to 23 for tyres, 8 to 15 for pads, 24 to
        // 27 for Wタイヤ.
        for (int i = 0; i < 4; ++i) {
            rec.タイヤ溝[size_t(2 * i)] = value(7 + 2 * i);
            rec.タイヤ溝[size_t(2 * i + 1)] = value(8 + 2 * i);
            rec.タイヤ溝[size_t(8 + 2 * i)] = value(23 + 2 * i);
            rec.タイヤ溝[size_t(9 + 2 * i)] = value(24 + 2 * i);
            rec.パッド残り[size_t(2 * i)] = value(15 + 2 * i);
            rec.パッド残り[size_t(2 * i + 1)] = value(16 + 2 * i);
            rec.タイヤ新品[size_t(2 * i)] = flag(7 + 2 * i, 2 * i);
            rec.タイヤ新品[size_t(2 * i + 1)] = flag(8 + 2 * i, 2 * i + 1);
            rec.タイヤ新品[size_t(8 + 2 * i)] = flag(23 + 2 * i, 16 + 2 * i);
            rec.タイヤ新品[size_t(9 + 2 * i)] = flag(24 + 2 * i, 17 + 2 * i);
            rec.パッド新品[size_t(2 * i)] = flag(15 + 2 * i, 8 + 2 * i);
            rec.パッド新品[size_t(2 * i + 1)] = flag(16 + 2 * i, 9 + 2 * i);
            rec.Wタイヤ[size_t(i)] = f.iCheck2[size_t(24 + i)] != 0 ? 1 : 0;
        }
    }
    // Placed after the block above because both calls are handed the record with this visit's tyre
    // and pad values already in it. They also run when the tyre tab is hidden.
    rec.タイヤ入力タイミング = print::SeibiMark_Set1(rec, f.SSOption1[0], f.SSOption1[1]);
    rec.パッド入力タイミング = print::SeibiMark_Set2(rec, f.SSOption1[2], f.SSOption1[3]);
}

// The mode decides which mark columns are touched. Acceptance marks are written up to the visual
// check and left alone in results mode; result marks are written in all modes except requests.
// Groups 0 and 1 share one stored string, joined in that order.
void KensaRec_FillMarks(const SheetState& s, KensaRec& rec)
{
    const bool obd = s.kind() <= 2 && s.set.KirokuboVersion == 4;
    if (s.inputMode == ModeSiji || s.inputMode == ModeBuhin || s.inputMode == ModeMokushi) {
        rec.入検目視 = s.AcceptMarks[0] + s.AcceptMarks[1];
        if (obd)
            rec.OBD診断入検目視 = s.AcceptMarks[6];
    }
    if (s.inputMode != ModeIrai) {
        rec.整備結果 = s.ResultMarks[0] + s.ResultMarks[1];
        if (obd)
            rec.OBD診断整備結果 = s.ResultMarks[6];
    }
    // Parts mode stops here, leaving the special and other items with their stored marks and
    // names.
    if (s.inputMode == ModeBuhin)
        return;
    rec.特殊点検記号 = s.AcceptMarks[3];
    rec.その他点検記号 = s.AcceptMarks[4];
    const auto names = [&](int g, auto& out) {
        // Bounded by both the group's count and the column array. A group with no box array writes
        // nothing, so its stored names stay.
        for (int i = 0; i < s.groupCount[size_t(g)] && i < int(out.size()); ++i)
            if (s.groupBoxes[size_t(g)] != BoxArray::None)
                out[size_t(i)] = s.box(s.groupBoxes[size_t(g)], s.groupStart[size_t(g)] + i).text;
    };
    names(3, rec.特殊点検名);
    names(4, rec.その他点検名);
    names(5, rec.アドバイス);
}

// Fills copies, so s.sharyo and s.kensa still hold the rows as opened. The vehicle is filled under
// the same tab condition as in Sheet_Register; the two must match, or untouched values would look
// like changes.
void Sheet_TakeProposed(SheetState& s)
{
    SharyoRec sharyo = s.sharyo;
    if (s.f.tabVisible[1])
        SharyoRec_FillVisit(s, sharyo);
    KensaRec kensa = s.kensa;
    KensaRec_FillVisit(s, kensa);
    KensaRec_FillMarks(s, kensa);
    s.proposedSharyo = sharyo;
    s.proposedKensa = kensa;
}

namespace
{
// The visit's lines as the sheet's lists showed them, put back as the save fills the rows from the lists: a
// line without a code or a name is not listed (so the fill would drop it), a work line's 区分 shows as
// 今回, 後日 or 依頼 (an empty one as 今回, filled as "A"), a part's 区分 trimmed ("A" when empty). Against
// that base a list left alone writes none of its lines, whatever another workstation stored meanwhile.
ShownForms<SagyoRec> workLinesShown(const SheetState& s)
{
    // Loads and refills on a copy of the sheet, so the lists on screen are not disturbed. The
    // lambda holds s by reference and must not outlive it.
    return {[&s](SagyoRec& r) {
        SheetState t = s;
        t.sagyo = r;
        SagyoList_Load(t);
        SagyoRec_Fill(t, r);
    }};
}
ShownForms<BuhinRec> partLinesShown(const SheetState& s)
{
    return {[&s](BuhinRec& r) {
        SheetState t = s;
        t.buhin = r;
        BuhinList_Load(t, ServiceParts{}, QDate()); // the kind's words only need the parts
        BuhinRec_Fill(t, r);
    }};
}
} // namespace

bool Sheet_Register(SheetState& s)
{
    // The questions come before any database is opened for the save, so no lock is held while the
    // user thinks.
    if (!mileageQuestions(s)) {
        AllDB_Close();
        return false;
    }
    if (!openJobDatabases()) {
        AllDB_Close();
        return false;
    }
    // Each row is read again inside the transaction: the sheet's columns are those it changed since it
    // opened, and what it proposed where the row still stores what it opened on; every other column keeps
    // what another workstation stored meanwhile. Every box shows its column as stored.
    const SharyoRec sharyoShown = Row_AsShown(s.sharyo, {});
    const KensaRec kensaShown = Row_AsShown(s.kensa, {});
    SharyoRec sharyo = s.sharyo;
    KensaRec kensa = s.kensa;
    SagyoRec sagyo = s.sagyo;
    BuhinRec buhin = s.buhin;
    IndexRec index = s.index;
    const DbResult r = Writes_InTransactionQuiet([&] {
        if (s.f.tabVisible[1]) {
            SharyoRec_FillVisit(s, sharyo);
            // Without recorded proposals the opened row stands in for them, so whatever differs
            // from it is treated as the sheet's own change.
            sharyo = JobRow_SaveProposed(sharyoShown, s.proposedSharyo.value_or(sharyoShown), sharyo);
        }
        KensaRec_FillVisit(s, kensa);
        if (s.inputMode != ModeBuhin) {
            SagyoRec_Fill(s, sagyo);
            sagyo = JobRow_Save(Row_AsShown(s.openedSagyo, workLinesShown(s)), sagyo);
        }
        KensaRec_FillMarks(s, kensa);
        // The key columns are set before the merge so that the row addressed is this car and this
        // visit.
        kensa.車両ID = s.SheetCarId;
        kensa.VisitSlot = s.index.入庫回数;
        kensa = JobRow_SaveProposed(kensaShown, s.proposedKensa.value_or(kensaShown), kensa);
        if (savesParts(s)) {
            BuhinRec_Fill(s, buhin);
            buhin = JobRow_Save(Row_AsShown(s.openedBuhin, partLinesShown(s)), buhin);
        }
        index.車両ID = s.SheetCarId;
        // The bits are computed on the row as just read, not on the copy from opening, so progress
        // recorded elsewhere in the meantime is not overwritten.
        index = JobRow_Update(index, [&](IndexRec& now) {
            const StepWords words = StepBits_Apply(s, {now.進捗状況1, now.進捗状況2});
            now.進捗状況1 = words.flags1;
            now.進捗状況2 = words.flags2;
        });
    });
    AllDB_Close();
    if (r != DbOk)
        return false;
    s.sharyo = sharyo;
    s.kensa = kensa;
    // The saved records become the new baseline, so a second registration from the same sheet
    // compares against what is now stored.
    s.proposedSharyo = sharyo;
    s.proposedKensa = kensa;
    s.sagyo = s.openedSagyo = sagyo;
    // Must be asked before s.index is replaced below. A Parts bit set meanwhile by another
    // workstation would turn the answer to true in instruction mode, although no parts row was
    // saved in this run.
    if (savesParts(s))
        s.buhin = s.openedBuhin = buhin;
    s.index = index;
    s.PrintOpened = false;
    s.DataChanged = false;
    return true;
}

// Each list is written back only if its flag says the host refresh brought new lines. The opened
// record serves as the base for the comparison and the stored record supplies the older lines.
void Sheet_RestoreHostLines(SheetState& s)
{
    // The lines as stored before the host refresh, over what the refresh wrote: a line another
    // workstation changed since stays.
    const auto writeBack = [&](const auto& refreshed, auto rec) {
        rec.車両ID = s.SheetCarId;
        rec.入庫回数 = s.index.入庫回数;
        Writes_InTransactionQuiet(
            [&] { JobRow_Save(Row_AsShown(refreshed, {}), rec); }); // as the refresh wrote them
    };
    if (s.Aux_SijiNew != 0)
        writeBack(s.openedSagyo, s.storedSagyo);
    if (s.Aux_BuhinNew != 0)
        writeBack(s.openedBuhin, s.storedBuhin);
    AllDB_Close();
}

} // namespace lm::seibi
