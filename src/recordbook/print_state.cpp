/*
 * Turns the values of the print screen into edited copies of the job's records, plus two sets of
 * step bits. PrintState_Fill touches no database: its result carries the rows as opened, the
 * edited copies, a write flag per record and the printed column names, which the store step uses
 * to compare and save. With box 5 ticked the brake judgement runs first, because the bits it
 * decides feed the word that printedBits then reads.
 */
#include "recordbook/print_state.h"

#include "platform/dao/dao.h"
#include "print/marks.h"

namespace lm::recordbook
{

namespace p1 = print::prog1;
namespace p2 = print::prog2;

namespace
{

// A chosen day is kept at midnight; a null or otherwise invalid date becomes the DAO zero date, so
// emptying a box clears the column.
QDateTime stored(const QDate& d)
{
    return d.isValid() ? QDateTime(d, QTime(0, 0)) : dao::zeroDate();
}

// True when at least one of the asked bits is set, not all of them: word 0x4 against bits 0x6
// gives true.
bool stateHas(uint32_t word, uint32_t bits)
{
    return (word & bits) != 0;
}

// The bits of the sections the document prints, from the progress words as read.
StepBits printedBits(const std::array<bool, 6>& box, uint32_t s1, uint32_t s2, const QString& completionMarks)
{
    StepBits b;
    if (box[0]) {
        b.set1 |= p1::BookVehicle;
        // The requests count as printed only if they had been entered; the box alone does not set
        // the bit.
        if (stateHas(s2, p2::RequestsEntered))
            b.set2 |= p2::RequestsPrinted;
    }
    if (box[3])
        b.set1 |= p1::BookAccept;
    if (box[4])
        b.set2 |= 0x400000u;
    if (box[5]) {
        b.set1 |= p1::BookCompletion;
        if (stateHas(s1, p1::AcceptVisual)) {
            b.set1 |= p1::CompletionVisual;
            // A single space in the marks means a position without a mark and sets the gap bit.
            // Otherwise the bit goes into clear2, so that a reprint after the marks were filled in
            // removes the one set earlier. An empty string counts as having no gap.
            if (completionMarks.contains(u' '))
                b.set2 |= p2::CompletionVisualGaps;
            else
                b.clear2 |= p2::CompletionVisualGaps;
        }
    }
    if (box[1] && stateHas(s1, p1::Parts))
        b.set1 |= p1::PartsPrinted;
    return b;
}

} // namespace

PrintStateFill PrintState_Fill(const PrintRecords& job, const PrintStateInputs& c,
                               const settings::MesIniSettings& mes, const measure::ResultOptions& opt,
                               measure::BrakeVerdicts& verdicts)
{
    // opened stays as the screen read it while records takes the edits; the save tells a changed
    // value by comparing the two, so nothing below may write to opened.
    PrintStateFill f;
    f.opened = job;
    f.records = job;
    PrintRecords& r = f.records;
    if (c.box[5]) {
        // The verdict bits are re-judged from the lock boxes on a copy of the index row.
        IndexRec judged = job.index;
        const uint32_t before = uint32_t(judged.進捗状況1);
        measure::Brake_JudgeStore(judged, r.kensa, r.carModel, verdicts, 1, c.lockBoxes, c.BodyShapeClass,
                                  mes, opt);
        const uint32_t after = uint32_t(judged.進捗状況1);
        const uint32_t verdictBits = p1::CompPassed | p1::CompFailed;
        // Bits are recorded only when the verdict moved. Going from passed to failed gives set1 =
        // CompFailed and clear1 = CompPassed; an unchanged verdict leaves both at 0, and the
        // stored word is then not touched.
        if ((before & verdictBits) != (after & verdictBits)) {
            f.valueBits.set1 = after & verdictBits;
            f.valueBits.clear1 = verdictBits & ~after;
        }
        // The gap mark of the completion result follows the same judgement.
        const uint32_t gap = p2::CompUnmeasured;
        const uint32_t gapBefore = uint32_t(job.index.進捗状況2) & gap,
                       gapAfter = uint32_t(judged.進捗状況2) & gap;
        if (gapBefore != gapAfter) {
            f.valueBits.set2 = gapAfter;
            f.valueBits.clear2 = gap & ~gapAfter;
        }
        // The judgement stored its verdicts in r.kensa, so that row has to be written even if no
        // date or name box is open.
        f.writeKensa = true;
    }
    const uint32_t s1 = f.valueBits.apply1(uint32_t(job.index.進捗状況1));
    f.printed = printedBits(c.box, s1, uint32_t(job.index.進捗状況2), r.kensa.完検目視);

    if (c.dateEnabled[1]) {
        // The expiry has one home per print: mode 2 puts it in the insurance row, every other mode
        // in the vehicle row.
        if (c.expiryMode == 2) {
            r.hoken.車検満了日 = stored(c.dates[1]);
            // The text must be the exact column name, since the store step picks the fields to
            // check by these names.
            f.printedHoken << QStringLiteral("車検満了日");
            f.writeHoken = true;
        } else {
            r.sharyo.車検満了日 = stored(c.dates[1]);
            f.printedSharyo << QStringLiteral("車検満了日");
            f.writeSharyo = true;
        }
    }
    if (c.dateEnabled[0]) {
        r.kensa.点検日 = stored(c.dates[0]);
        f.printedKensa << QStringLiteral("点検日");
        f.writeKensa = true;
    }
    if (c.dateEnabled[2]) {
        r.kensa.整備日 = stored(c.dates[2]);
        f.printedKensa << QStringLiteral("整備日");
        f.writeKensa = true;
    }
    if (c.dateEnabled[4]) {
        r.sharyo.次回点検 = stored(c.dates[4]);
        f.printedSharyo << QStringLiteral("次回点検");
        f.writeSharyo = true;
    }
    if (c.chiefEnabled) {
        r.kensa.整備主任者 = c.chief;
        f.printedKensa << QStringLiteral("整備主任者");
        f.writeKensa = true;
    }
    if (c.mileageCheckEnabled || c.mileageInspEnabled) {
        const int k = job.index.入庫回数;
        r.sharyo.走行距離[0] = c.mileageCheck;
        f.printedSharyo << QStringLiteral("最終走行距離");
        // Slot 0 holds the latest mileage and slots 1 to 5 one visit each. With 入庫回数 3 the value
        // goes to 走行距離[0] and 走行距離[3], and the names listed are 最終走行距離, 走行距離3 and 検査時走行距離3.
        // Outside 1 to 5 only slot 0 is filled, which keeps the index inside the arrays.
        if (k >= 1 && k <= 5) {
            r.sharyo.走行距離[size_t(k)] = c.mileageCheck;
            r.sharyo.検査時走行距離[size_t(k)] = c.mileageInsp;
            r.sharyo.ODOメーター交換[size_t(k)] = c.odoReplaced ? 1 : 0;
            f.printedSharyo << QStringLiteral("走行距離") + QString::number(k)
                            << QStringLiteral("検査時走行距離") + QString::number(k);
        }
        f.writeSharyo = true;
    }
    // The fuel tanks and the その他 remark are the vehicle record's own edits: they always write it.
    if (c.fuelEnabled) {
        r.sharyo.燃料タンク数 = int16_t(c.tankCount);
        r.sharyo.タンク容量1 = int16_t(c.capacity1);
        r.sharyo.タンク容量2 = int16_t(c.capacity2);
        f.printedSharyo << QStringLiteral("燃料タンク数") << QStringLiteral("タンク容量1")
                        << QStringLiteral("タンク容量2");
        f.writeSharyo = true;
    }
    if (c.otherEnabled) {
        r.sharyo.記録簿その他 = c.otherText;
        f.printedSharyo << QStringLiteral("記録簿その他");
        f.writeSharyo = true;
    }
    if (c.box[5]) {
        // The completion date is kept in both the insurance and the inspection row, so both are
        // flagged for writing.
        r.hoken.完成検査日 = stored(c.dates[3]);
        r.kensa.完成検査日 = stored(c.dates[3]);
        r.kensa.検査員氏名1 = c.inspectors[0];
        r.kensa.検査員氏名2 = c.inspectors[1];
        r.kensa.検査員氏名3 = c.inspectors[2];
        f.printedHoken << QStringLiteral("完成検査日");
        f.printedKensa << QStringLiteral("完成検査日") << QStringLiteral("検査員氏名1")
                       << QStringLiteral("検査員氏名2") << QStringLiteral("検査員氏名3");
        f.writeHoken = f.writeKensa = true;
    }
    if (c.orderNoEnabled) {
        r.index.受注番号 = c.orderNo;
        f.writeOrderNo = true;
    }
    return f;
}

} // namespace lm::recordbook
