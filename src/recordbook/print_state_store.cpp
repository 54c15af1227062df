#include "recordbook/print_state_store.h"

#include "base/messages.h"
#include "platform/dao/dao.h"
#include "platform/env/prompter.h"
#include "store/accessor_frame.h"
#include "store/db_error.h"
#include "store/job_db.h"
#include "store/job_rows.h"
#include "store/juryo_tally.h"
#include "store/kensa_access.h"
#include "store/write_check.h"

namespace lm::recordbook
{

namespace
{

QDateTime storedDate(const QDate& d)
{
    return d.isValid() ? QDateTime(d, QTime(0, 0)) : dao::zeroDate();
}

// Runs the writes in one transaction; a failure rolls back and gives its result.
template <typename Body> DbResult inTransaction(Body&& body)
{
    return Writes_InTransaction(QStringLiteral("記録簿印字"), std::forward<Body>(body));
}

// The job's index row as stored now.
IndexRec readIndex(const QString& carId)
{
    IndexRec idx;
    idx.車両ID = carId;
    int msg = 1;
    Write_Check(Index_Access(ModeRead, idx, msg));
    return idx;
}

// The index row's own columns set on the row as stored now.
void updateIndex(const QString& carId, const std::function<void(IndexRec& now)>& change)
{
    IndexRec key;
    key.車両ID = carId;
    JobRow_Update(key, change, 1);
}

// A stored date as the screen's date box shows it: its day, an empty box for no date (zero, null or a
// year before 1901), which the print stores as the zero date.
QDateTime shownDate(const QDateTime& d)
{
    return storedDate(d.isValid() && d.date().year() > 1900 ? d.date() : QDate());
}

// The rows as the record book's boxes show them: the dates by their day; every other box (mileages,
// tanks, names, the remark) shows its column as stored.
const ShownForms<SharyoRec>& sharyoShown()
{
    static const ShownForms<SharyoRec> forms{Shown(&SharyoRec::車検満了日, shownDate),
                                             Shown(&SharyoRec::次回点検, shownDate)};
    return forms;
}
const ShownForms<KensaRec>& kensaShown()
{
    static const ShownForms<KensaRec> forms{Shown(&KensaRec::点検日, shownDate),
                                            Shown(&KensaRec::整備日, shownDate),
                                            Shown(&KensaRec::完成検査日, shownDate)};
    return forms;
}
const ShownForms<HokenRec>& hokenShown()
{
    static const ShownForms<HokenRec> forms{Shown(&HokenRec::車検満了日, shownDate),
                                            Shown(&HokenRec::完成検査日, shownDate)};
    return forms;
}

// The writes of PrintState_SaveValues, inside its transaction.
void saveValues(PrintStateFill& f, const QString& carId)
{
    const IndexRec idx = readIndex(carId);
    int msg = 1;
    // The values the screen changed since it read the rows, on the rows as stored now; a printed value the
    // clerk left as shown that another workstation changed meanwhile refuses the print. Every row is asked
    // before any is written, so that the refusal names all such values at once.
    PrintRecords& r = f.records;
    r.sharyo.車両ID = r.kensa.車両ID = r.hoken.車両ID = carId;
    r.kensa.VisitSlot = idx.入庫回数;
    const auto sharyoPrinted = Row_Only(Sharyo_Fields(), f.printedSharyo);
    const auto kensaPrinted = Row_Only(JobRow<KensaRec>::fields(), f.printedKensa);
    const auto hokenPrinted = Row_Only(Hoken_Fields(), f.printedHoken);
    // The order number the box showed as stored (a typed value, not a counter): written only when the
    // clerk changed it, and a number another workstation stored since, left alone here, refuses the print.
    const auto indexPrinted = Row_Only(Index_Fields(), {QStringLiteral("受注番号")});
    IndexRec indexShown = Row_AsShown(f.opened.index, {});
    indexShown.車両ID = carId;
    IndexRec indexEdited = indexShown;
    if (f.writeOrderNo)
        indexEdited.受注番号 = r.index.受注番号;
    const SharyoRec sharyoShownRow = Row_AsShown(f.opened.sharyo, sharyoShown());
    const KensaRec kensaShownRow = Row_AsShown(f.opened.kensa, kensaShown());
    const HokenRec hokenShownRow = Row_AsShown(f.opened.hoken, hokenShown());
    // The copies in the same forms: a box the print did not fill holds its column as read, which a date
    // box shows by its day; compared as read, a date stored with a time of day would count as typed and be
    // written back over another workstation's date.
    r.sharyo = Row_AsShown(r.sharyo, sharyoShown());
    r.kensa = Row_AsShown(r.kensa, kensaShown());
    r.hoken = Row_AsShown(r.hoken, hokenShown());
    QStringList changed;
    if (f.writeOrderNo)
        changed << JobRow_PrintedChanged(indexShown, indexEdited, indexPrinted, msg);
    if (f.writeSharyo)
        changed << JobRow_PrintedChanged(sharyoShownRow, r.sharyo, sharyoPrinted, msg);
    if (f.writeKensa)
        changed << JobRow_PrintedChanged(kensaShownRow, r.kensa, kensaPrinted, msg);
    if (f.writeHoken)
        changed << JobRow_PrintedChanged(hokenShownRow, r.hoken, hokenPrinted, msg);
    if (!changed.isEmpty())
        throw WriteFailed{DbChangedElsewhere, Row_PrintRefusalText(changed)};
    if (f.writeSharyo)
        r.sharyo = JobRow_SavePrinted(sharyoShownRow, r.sharyo, sharyoPrinted, {}, msg);
    if (f.writeKensa)
        r.kensa = JobRow_SavePrinted(kensaShownRow, r.kensa, kensaPrinted, {}, msg);
    if (f.writeHoken)
        r.hoken = JobRow_SavePrinted(hokenShownRow, r.hoken, hokenPrinted, {}, msg);
    JobRow_SavePrinted(
        indexShown, indexEdited, f.writeOrderNo ? indexPrinted : fields::FieldList<IndexRec>{},
        [&](IndexRec& now) {
            now.進捗状況1 = int32_t(f.valueBits.apply1(uint32_t(now.進捗状況1)));
            now.進捗状況2 = int32_t(f.valueBits.apply2(uint32_t(now.進捗状況2)));
        },
        msg);
}

} // namespace

DbResult PrintState_SaveValues(PrintStateFill& f, const QString& carId)
{
    f.changedElsewhere.clear();
    // Its accessors run without messages: a failed write (a database another workstation holds past the
    // wait) is told once the transaction has let go, the screen then keeping the clerk's entries.
    return Writes_InTransactionQuiet(
        [&] {
            try {
                saveValues(f, carId);
            } catch (const WriteFailed& e) {
                if (e.refusal.isEmpty())
                    throw;
                // Asked by the screen once the transaction has let go of its locks.
                f.changedElsewhere = e.refusal;
                throw WriteFailed{e.result, QString(), true};
            }
        },
        QStringLiteral("記録簿印字"));
}

bool PrintState_AskReload(const PrintStateFill& f)
{
    return Msg_Question(f.changedElsewhere + QStringLiteral("\r\n\r\n保存されている内容で開き直しますか？"),
                        QStringLiteral("記録簿印字")) == AnsYes;
}

DbResult PrintState_Mark(const QString& carId, const StepBits& bits, const TallyValues* tally)
{
    return inTransaction([&] {
        if (tally) {
            JuryoShukeiRec row;
            row.車両ID = carId;
            int quiet = 1;
            const DbResult r = JuryoShukei_Access(ModeRead, row, quiet, QString(), 0);
            if (r != DbOk && r != DbNotFound)
                throw WriteFailed{r};
            row.車両ID = carId;
            row.車検満了日 = storedDate(tally->expiry);
            row.完成検査日 = storedDate(tally->completion);
            row.旧ナンバープレート = tally->oldPlate;
            int msg = 1;
            Write_Check(JuryoShukei_Access(ModeWrite, row, msg, QString()));
        }
        updateIndex(carId, [&](IndexRec& now) {
            now.進捗状況1 = int32_t(bits.apply1(uint32_t(now.進捗状況1)));
            now.進捗状況2 = int32_t(bits.apply2(uint32_t(now.進捗状況2)));
        });
    });
}

} // namespace lm::recordbook
