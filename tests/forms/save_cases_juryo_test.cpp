// The table of save cases of the weight-tax slip (tests/support/save_cases.h): 印字 on a job of the
// board, every column of the job's rows changed by a second writer. The slip records what it prints: with
// no box touched it is refused (the chassis number, the user, the weights it would print were changed
// elsewhere) and nothing is printed or stored; with the user's name typed over every column changed but the
// printed ones, it prints, records the typed name in its tally row and sets its bit, and keeps every other
// change.
#include "juryo_fixture.h"

#include "print/marks.h"
#include "support/save_cases.h"

namespace lm::test::juryo_save_cases_test
{
namespace
{

using namespace lm::forms;

class JuryoSaveCasesTest : public JuryoTest
{
protected:
    JuryoSnap s;
    JobRows other;
    const QString typedName = QStringLiteral("窓口 三郎");

    void openSlip()
    {
        exec(dbname::Index, QStringLiteral("Fインデックス"), QStringLiteral("DELETE FROM %T"));
        if (tallyRow()) // the case before's
            exec(dbname::Juryo, QStringLiteral("F重量税集計"), QStringLiteral("DELETE FROM %T"));
        addJob();
        ASSERT_EQ(open(s).end, ScreenEnd::Stay);
        s.submission = QDate(2024, 6, 5);
    }
    // The columns the slip prints from the job's rows; the progress word, whose weight-tax bit decides a
    // reprint's questions, is left to the print.
    static QStringList printed()
    {
        return {QStringLiteral("F車両.車台番号"),
                QStringLiteral("F車両.車種DB"),
                QStringLiteral("F車両.車検満了日"),
                QStringLiteral("F車両.最終検査申請日"),
                QStringLiteral("F車両.旧ナンバープレート"),
                QStringLiteral("F車両.初度登録"),
                QStringLiteral("F顧客.使用者"),
                QStringLiteral("F顧客.使用者住所"),
                QStringLiteral("F車種.型式"),
                QStringLiteral("F車種.車両重量"),
                QStringLiteral("F車種.総重量1"),
                QStringLiteral("F車種.総重量2"),
                QStringLiteral("F車種.・種別")};
    }
    static QStringList words() { return {QStringLiteral("Fインデックス.進捗状況1")}; }
    DbResult print(bool touch)
    {
        if (touch)
            s.name = typedName;
        prompter.answer(AnsOk);
        prompter.answer(AnsNo); // not opened again on the stored rows
        const ScreenEnd end = Juryo_Print(s, settings(), env::now()).end;
        prompter.answers.clear();
        return end == ScreenEnd::Close ? DbOk : DbChangedElsewhere;
    }
    QStringList slipLost(bool touch)
    {
        QStringList lost = JobRows_Lost(other, CarA);
        const std::optional<JuryoShukeiRec> row = tallyRow();
        if (!touch) {
            if (row)
                lost << QStringLiteral("a tally row stored by a refused print");
            return lost;
        }
        if (!row || row->使用者 != typedName)
            lost << QStringLiteral("F重量税集計.使用者 not the typed name: ") +
                        (row ? row->使用者 : QString());
        return lost;
    }

    QVector<SaveCase> cases()
    {
        return {
            {.save = "markTallyPrinted",
             .screen = "weight-tax slip: 印字 (the user's name box)",
             .open = [this] { openSlip(); },
             .meanwhile = [this] { other = JobRows_ChangeEverything(CarA, 1, words()); },
             .run = [this](bool touch) { return print(touch); },
             .check = [this](bool touch) { return slipLost(touch); },
             .overBoth = DbChangedElsewhere,
             .meanwhileBut =
                 [this] {
                     other = JobRows_ChangeEverything(CarA, 1, words() + printed());
                     // The slip's bit is the print's own: the rows as the print leaves them hold it.
                     other.index.進捗状況1 =
                         int32_t(uint32_t(other.index.進捗状況1) | print::prog1::WeightTax);
                 },
             .untouched = DbChangedElsewhere},
        };
    }
};

TEST_F(JuryoSaveCasesTest, EverySaveKeepsWhatAnotherWriterChangedAndWritesOnlyTheBoxTouched)
{
    SaveCases_Run(cases());
}

} // namespace
} // namespace lm::test::juryo_save_cases_test
