// The table of save cases of the menu's own writes (tests/support/save_cases.h): 検査予約の取り消し clears
// the job's reservation marks on the board row as stored now. A second writer changes every column of the
// job's rows meanwhile (the progress word and the smoke flags keeping their reservation bits): every other
// column and every other bit keeps its value.
#include "app_fixture.h"

#include "app/menu_commands.h"
#include "store/index_table.h"
#include "support/save_cases.h"
#include "support/stored_row.h"

namespace lm::test::app_menu_save_cases_test
{
namespace
{

constexpr qint32 kMarks = 0xFC00; // the reservation marks of 進捗状況1
constexpr qint32 kOtherBits = 0x41;

class MenuSaveCasesTest : public AppTest
{
protected:
    JobRows other; // the rows as the second writer left them

    static IndexRec board() { return StoredRowOf<IndexRec>(kCarId); }
    void meanwhile()
    {
        JobRows_ChangeEverything(
            kCarId, 1,
            {QStringLiteral("Fインデックス.進捗状況1"), QStringLiteral("Fインデックス.汎用フラグ1")});
        // The marks stay for the command to clear; other bits change beside them.
        IndexRec rec = board();
        rec.進捗状況1 = kOtherBits | 0x1000;
        rec.汎用フラグ1 = 0xFF;
        int showMsg = 0;
        ASSERT_EQ(Index_Access(ModeWrite, rec, showMsg), DbOk);
        AllDB_Close();
        other = JobRows_Stored(kCarId, 1);
    }
    QStringList lost()
    {
        QStringList out = JobRows_Lost(
            other, kCarId, 1,
            {QStringLiteral("Fインデックス.進捗状況1"), QStringLiteral("Fインデックス.汎用フラグ1")});
        const IndexRec now = board();
        if (now.進捗状況1 != (other.index.進捗状況1 & ~kMarks))
            out << QStringLiteral("進捗状況1: %1").arg(now.進捗状況1, 0, 16);
        if (now.汎用フラグ1 != (other.index.汎用フラグ1 & ~0xBF))
            out << QStringLiteral("汎用フラグ1: %1").arg(now.汎用フラグ1, 0, 16);
        return out;
    }

    QVector<SaveCase> cases()
    {
        return {
            {.save = "ReserveCancel_Run",
             .screen = "menu: 検査予約の取り消し of the selected job",
             .open = [this] { jobOnBoard(0x1 | 0x1000); },
             .meanwhile = [this] { meanwhile(); },
             .run =
                 [this](bool) {
                     app::ReserveCancel_Run(*main, true);
                     return main->state().CancelDone ? DbOk : DbTableError;
                 },
             .check = [this](bool) { return lost(); },
             .writes = "the reservation marks of 進捗状況1 and the smoke flags of 汎用フラグ1, cleared"},
        };
    }
};

TEST_F(MenuSaveCasesTest, EverySaveKeepsWhatAnotherWriterChangedAndWritesOnlyTheBoxTouched)
{
    SaveCases_Run(cases());
}

} // namespace
} // namespace lm::test::app_menu_save_cases_test
