// The table of save cases of the booking entry (tests/support/save_cases.h): 登録 of a correction opened on
// a booking whose values are stored in forms the boxes show otherwise (a first registration in the middle
// of its month, shown as the month; a model number without its leading zeros; a name with a blank at its
// end), every column of the booking changed by a second writer. A booking is a row two workstations edit
// in the same columns: with no box touched the correction is refused and nothing is written (the check-in
// flag, which makes a booking an arrival and has a refusal of its own, left to it); with the memo
// typed over another booking changed meanwhile, the memo alone is written and the other booking keeps its
// change.
#include "reservations/reservation_fixture.h"

#include "reservations/reserve_checkin.h"
#include "reservations/reserve_entry.h"
#include "store/yoyaku_table.h"
#include "support/save_cases.h"

namespace lm::test::entry_save_cases_test
{
namespace
{

using namespace reservations;

const QDate CorrectionDay(2024, 6, 3);
const QDate BookedDay(2024, 6, 4);

class EntrySaveCasesTest : public BookingEntryTest
{
protected:
    ReserveEntry e;
    RowValues other, otherNeighbour, opened;
    const QString typedMemo = QStringLiteral("代車希望");

    MasterRow booking(int n) const
    {
        QStringList columns;
        for (const fields::Field<YoyakuRec>& f : Yoyaku_Fields())
            if (f.column.name != QStringLiteral("車両ID"))
                columns << f.column.name;
        return {dbFile(dbname::Kakushu),
                QStringLiteral("F予約"),
                QStringLiteral("車両ID = ?"),
                {RegNo_Convert(car(n), 1)},
                columns};
    }
    void openCorrection()
    {
        exec(dbname::Kakushu, QStringLiteral("F予約"), QStringLiteral("DELETE FROM %T"));
        for (const int n : {1, 2}) {
            book(car(n), BookedDay, QTime(9, 0));
            exec(
                dbname::Kakushu, QStringLiteral("F予約"),
                QStringLiteral("UPDATE %T SET 検査 = 0, 入庫方法 = 1, 初度登録 = ?, 型式指定 = '123', "
                               "類別区分 = '0001', 依頼者 = ?, 依頼者電話 = '03-1111-2222', 走行距離 = 12345 "
                               "WHERE 車両ID = ?"),
                {QDateTime(QDate(2016, 4, 15), QTime()), QStringLiteral("山田 太郎 "),
                 RegNo_Convert(car(n), 1)});
        }
        e = ReserveEntry{};
        ReserveHandover h;
        h.Entry = EntryMode::Correct;
        h.ReserveCarId = car(1);
        ASSERT_EQ(Entry_Open(e, h), ScreenOutcome<>::stay());
        opened = booking(1).stored();
    }
    DbResult registerCorrection(bool touch)
    {
        if (touch)
            e.f.imText1[kMemo].Text = typedMemo;
        prompter.answer(AnsNo); // the stored values not shown
        const qsizetype asked = prompter.asked.size();
        const ScreenOutcome<> end = Entry_Register(e, CorrectionDay);
        prompter.answers.clear();
        for (qsizetype i = asked; i < prompter.asked.size(); ++i)
            if (prompter.asked[i].text.contains(QStringLiteral("他の端末")))
                return DbChangedElsewhere;
        return end == ScreenOutcome<>::close() ? DbOk : DbNotFound;
    }
    QStringList correctionLost(bool touch)
    {
        if (!touch)
            return booking(1).lost(other);
        // The booking as it was opened, but the memo and the day it was booked (today at every correction);
        // the other booking as its writer left it.
        QStringList lost = booking(1).lost(opened, {QStringLiteral("メモ"), QStringLiteral("予約日")});
        for (const auto& [column, value] : booking(1).stored())
            if ((column == QStringLiteral("メモ") && value.toString() != typedMemo) ||
                (column == QStringLiteral("予約日") &&
                 value.toDateTime() != QDateTime(CorrectionDay, QTime())))
                lost << column + QStringLiteral(" not the correction's: ") + value.toString();
        lost << booking(2).lost(otherNeighbour);
        return lost;
    }

    // ---- 予約取消 of a listed booking: changed meanwhile it stays; as listed it goes, another kept ----
    YoyakuRec listed;
    void openList()
    {
        openCorrection();
        listed = YoyakuRec{};
        listed.車両ID = car(1);
        int msg = 0;
        ASSERT_EQ(Yoyaku_Access(ModeRead, listed, msg), DbOk);
        AllDB_Close();
    }
    DbResult cancelBooking()
    {
        const BookingStep step = Reserve_Cancel(car(1), listed);
        AllDB_Close();
        return step == BookingStep::Done ? DbOk : DbChangedElsewhere;
    }
    QStringList cancelLost(bool cancelled)
    {
        QStringList lost = booking(1).lostOrStays(other, cancelled);
        if (cancelled)
            lost << booking(2).lost(otherNeighbour);
        return lost;
    }

    QVector<SaveCase> cases()
    {
        return {
            {.save = "Entry_Register",
             .screen = "booking entry: 登録 of a correction (the memo box)",
             .open = [this] { openCorrection(); },
             .meanwhile = [this] { other = booking(1).changeEverything({QStringLiteral("入庫")}); },
             .run = [this](bool touch) { return registerCorrection(touch); },
             .check = [this](bool touch) { return correctionLost(touch); },
             .overBoth = DbChangedElsewhere,
             .meanwhileBut =
                 [this] { otherNeighbour = booking(2).changeEverything({QStringLiteral("入庫")}); },
             .untouched = DbChangedElsewhere},
            {.save = "Reserve_Cancel",
             .screen = "booking list: 予約取消 of a listed booking",
             .open = [this] { openList(); },
             .meanwhile = [this] { other = booking(1).changeEverything(); },
             .run = [this](bool) { return cancelBooking(); },
             .check = [this](bool cancelled) { return cancelLost(cancelled); },
             .overBoth = DbChangedElsewhere,
             .meanwhileBut = [this] { otherNeighbour = booking(2).changeEverything(); },
             .untouched = DbChangedElsewhere},
        };
    }
};

TEST_F(EntrySaveCasesTest, EverySaveKeepsWhatAnotherWriterChangedAndWritesOnlyTheBoxTouched)
{
    SaveCases_Run(cases());
}

} // namespace
} // namespace lm::test::entry_save_cases_test
