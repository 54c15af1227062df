// The table of save cases of the record sheet (tests/support/save_cases.h): 登録 run with nothing entered
// after another writer changed every column of the job's rows keeps all of them but the step bits of the
// results; run with one mark replaced on result marks stored empty, writes that mark beside the other
// writer's and nothing else.
#include "jobs/record_sheet/mark_entry.h"
#include "jobs/record_sheet/sheet_fixture.h"
#include "jobs/record_sheet/sheet_save.h"
#include "store/step_bits.h"
#include "support/save_cases.h"

namespace lm::test::sheet_save_cases_test
{
namespace
{

using namespace seibi;

class SaveCasesTest : public SheetTest
{
protected:
    void SetUp() override
    {
        SheetTest::SetUp();
        styleFiles(QStringLiteral("乗用"), QStringLiteral("(2007)"), 82);
    }
    void TearDown() override
    {
        sessions.clear();
        SheetTest::TearDown();
    }
    std::vector<std::unique_ptr<SheetSession>> sessions; // each case's own, kept to the end of the test
    SheetSession* x = nullptr;
    JobRows other;
    QChar typedMark;

    void openSheet(bool dateStored = true)
    {
        exec(dbname::Index, QStringLiteral("Fインデックス"),
             QStringLiteral("DELETE FROM %T")); // the case before
        addJob(0, steps::prog1::Registered, 0, QString(90, u'ﾚ'));
        // An inspection date stored, or none (the sheet then proposes today, which 登録 writes only where
        // the row still stores none), result marks stored empty (a blank shown per item).
        if (dateStored)
            exec(dbname::Index, QStringLiteral("F検査"), QStringLiteral("UPDATE %T SET 点検日 = ?"),
                 {QDateTime(QDate(2024, 6, 1), QTime())});
        sessions.push_back(std::make_unique<SheetSession>(session(ModeSeibi)));
        x = sessions.back().get();
        ASSERT_TRUE(Sheet_Open(*x, context()));
    }

    DbResult registerSheet(bool touch)
    {
        if (touch) {
            Label_Click(x->s, LabelArray::Label2, 5);
            Popup_Apply(x->s, QStringLiteral("×"), QStringLiteral("_"));
            Marks_Commit(x->s);
            typedMark = x->s.ResultMarks[0].at(5);
        }
        return Sheet_Register(x->s) ? DbOk : DbChangedElsewhere;
    }
    QStringList sheetLost(bool touch)
    {
        // The step bits of the maintenance results (entered, with gaps, the work and parts lines
        // entered, the completion check) are the sheet's own, worked out on the words as stored
        // now; every other bit stays.
        const uint32_t own1 = steps::prog1::MaintResults | steps::prog1::Instructions | steps::prog1::Parts |
                              steps::prog1::InstrPrinted | steps::prog1::CompletionVisual;
        const QStringList words{QStringLiteral("Fインデックス.進捗状況1"),
                                QStringLiteral("Fインデックス.進捗状況2")};
        const JobRows now = JobRows_Stored(CarA);
        QStringList lost;
        if (((uint32_t(now.index.進捗状況1) ^ uint32_t(other.index.進捗状況1)) & ~own1) != 0 ||
            ((uint32_t(now.index.進捗状況2) ^ uint32_t(other.index.進捗状況2)) & ~steps::prog2::MaintGaps) !=
                0)
            lost << QStringLiteral("Fインデックス.進捗状況 (a bit not the sheet's: %1 %2)")
                        .arg(uint32_t(now.index.進捗状況1) ^ uint32_t(other.index.進捗状況1), 0, 16)
                        .arg(uint32_t(now.index.進捗状況2) ^ uint32_t(other.index.進捗状況2), 0, 16);
        if (!touch)
            return lost + JobRows_Lost(other, CarA, 1, words);
        // The mark replaced and the step bits the sheet sets are its own; every other mark and
        // bit stays.
        lost += JobRows_Lost(other, CarA, 1, words + QStringList{QStringLiteral("F検査.整備結果")});
        QString expected = other.kensa.整備結果.leftJustified(6, u' ');
        expected[5] = typedMark;
        if (now.kensa.整備結果.trimmed() != expected.trimmed())
            lost << QStringLiteral("F検査.整備結果: ") + now.kensa.整備結果;
        return lost;
    }

    QVector<SaveCase> cases()
    {
        return {
            {.save = "Sheet_Register",
             .screen = "record sheet: 登録 (one result mark; 点検日 empty, today proposed)",
             .open = [this] { openSheet(false); },
             .meanwhile = [this] { other = JobRows_ChangeEverything(CarA); },
             .run = [this](bool touch) { return registerSheet(touch); },
             .check = [this](bool touch) { return sheetLost(touch); }},
            {.save = "Sheet_Register",
             .screen = "record sheet: 登録 (one result mark)",
             .open = [this] { openSheet(); },
             .meanwhile = [this] { other = JobRows_ChangeEverything(CarA); },
             .run = [this](bool touch) { return registerSheet(touch); },
             .check = [this](bool touch) { return sheetLost(touch); }},
        };
    }
};

TEST_F(SaveCasesTest, EverySaveKeepsWhatAnotherWriterChangedAndWritesOnlyTheBoxTouched)
{
    SaveCases_Run(cases());
}

// The date the sheet proposes for an empty 点検日 (the day it opened) is the clerk's once 登録 runs with it
// left alone: written while the row still stores no date, dropped without a word where another workstation
// stored one meanwhile.
TEST_F(SaveCasesTest, TheProposedInspectionDateIsWrittenOnlyWhereTheRowStillStoresNone)
{
    const auto dateAfterRegister = [this](const QVariant& meanwhile) {
        openSheet(false);
        if (meanwhile.isValid())
            exec(dbname::Index, QStringLiteral("F検査"), QStringLiteral("UPDATE %T SET 点検日 = ?"),
                 {meanwhile});
        EXPECT_TRUE(Sheet_Register(x->s));
        return JobRows_Stored(CarA).kensa.点検日.date();
    };
    EXPECT_EQ(dateAfterRegister({}), context().today);
    EXPECT_EQ(dateAfterRegister(QDateTime(QDate(2024, 5, 20), QTime())), QDate(2024, 5, 20));
    EXPECT_TRUE(messages().isEmpty()) << messages().join(u'\n').toStdString();
}

} // namespace
} // namespace lm::test::sheet_save_cases_test
