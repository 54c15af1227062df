// The estimate settings' commands as flows over the screen's state, with no screen: a master row added,
// changed and deleted over the real 概算見積 master with the questions answered, the refusals before any
// question, the row made current afterwards, and the settings list printed page by page on the PDF writer
// or shown on a recording preview.

#include "est_fixture.h"

#include "estimates/est_set_screen.h"
#include "platform/printer/recording_device.h"
#include "print/print_target.h"
#include "support/paper_tables.h"

namespace lm::test
{
namespace est_set_flow_test
{

using estimates::EstMasterEntry;
using estimates::EstSetOutcome;
using estimates::EstSetScreen;

// Each test holds the screen's state itself, queues the clerk's answers on the prompter and calls
// a flow; what it then checks is the returned outcome, the rows left in the state and the texts
// asked.
class EstSetFlow : public EstimateTest
{
protected:
    void SetUp() override
    {
        EstimateTest::SetUp();
        test::PaperTables_Set(settings::PaperSizeRec{QStringLiteral("自賠責保険料集計表"), 0,
                                                     QStringLiteral("A4"), 1, 210, 297, false},
                              {18});
    }
    void TearDown() override
    {
        // The preview test points printing at a recording device local to its body, so the printer
        // target is set again here however a test ended, before the base is torn down.
        print::usePrinterTarget();
        EstimateTest::TearDown();
    }
    // The state with master `kind` chosen and read.
    EstSetScreen chosen(int kind)
    {
        EstSetScreen s;
        // The kind goes in before the read, which has only the state to learn it from.
        s.EstSetKind = kind;
        estimates::EstSet_Requery(s, QString());
        return s;
    }
    static QStringList names(const EstSetScreen& s)
    {
        QStringList out;
        // Cell 1 of a master row is its name; cell 2, read by the tests below, is its amount.
        for (const estimates::EstMasterRow& r : s.rows)
            out << r.cells[1].toString();
        return out;
    }
    static EstMasterEntry entry(const QString& name, int amount)
    {
        EstMasterEntry e;
        e.name = name;
        e.amount = amount;
        return e;
    }
};

TEST_F(EstSetFlow, ARowIsAddedThenChangedOnlyWhenAnsweredYes)
{
    EstSetScreen s = chosen(estimates::KindExpense);
    const QString title = QStringLiteral("概算見積ﾏｽﾀｰ追加･変更");
    // Answers are queued ahead because the flow asks its question inside the call.
    prompter.answer(AnsYes);
    const EstSetOutcome added = estimates::EstSetFlow_Register(s, entry(QStringLiteral("ＡＢＣ"), 2000));
    EXPECT_TRUE(added.reread);
    EXPECT_EQ(prompter.titledTexts(),
              QStringList{title + QStringLiteral("|[ ＡＢＣ ] を追加してよろしいですか。")});
    // Exactly one row of that name makes indexOf below unambiguous and added.current fit to index
    // the rows.
    ASSERT_EQ(names(s).count(QStringLiteral("ＡＢＣ")), 1);
    EXPECT_EQ(added.current, names(s).indexOf(QStringLiteral("ＡＢＣ")));
    EXPECT_EQ(s.rows[added.current].cells[2].toInt(), 2000);

    // The name now exists, so the same call asks about a change instead of an addition. No comes
    // first: the entry carries 2500 both times, and only while the row still holds 2000 can the
    // test tell that No wrote nothing.
    for (const auto& [answer, amount] : {std::pair{AnsNo, 2000}, std::pair{AnsYes, 2500}}) {
        prompter.asked.clear();
        prompter.answer(answer);
        const EstSetOutcome changed =
            estimates::EstSetFlow_Register(s, entry(QStringLiteral("ＡＢＣ"), 2500));
        EXPECT_EQ(prompter.titledTexts(),
                  QStringList{title + QStringLiteral("|[ ＡＢＣ ] を変更してよろしいですか。")});
        // Even after No the outcome names a current row; the assertion guards the index on the
        // next line.
        ASSERT_GE(changed.current, 0);
        EXPECT_EQ(s.rows[changed.current].cells[2].toInt(), amount);
    }

    prompter.asked.clear();
    // No answer is queued: an empty name gets only the message, and the outcome sends the focus
    // back to the name.
    EXPECT_EQ(estimates::EstSetFlow_Register(s, entry(QString(), 100)), EstSetOutcome::focusName());
    EXPECT_EQ(prompter.titledTexts(), QStringList{title + QStringLiteral("|項目名を入力してください。")});
}

TEST_F(EstSetFlow, ADeleteAsksWithNoAsDefaultAndMakesTheRowBeforeTheLastCurrent)
{
    EstSetScreen s = chosen(estimates::KindBasic);
    const QStringList before = names(s);
    // With two rows or more, the last one has a row before it to become current.
    ASSERT_GE(before.size(), 2);
    const QString title = QStringLiteral("概算見積ﾏｽﾀｰ削除");
    const QString last = before.last();
    prompter.answer(AnsNo);
    EXPECT_EQ(estimates::EstSetFlow_Delete(s, last, int(before.size()) - 1), EstSetOutcome{});
    EXPECT_EQ(prompter.last().text,
              QStringLiteral("[ ") + last + QStringLiteral(" ] を削除してよろしいですか。"));
    // 0x300 masks the default-button bits of the message box flags; 256 makes the second button,
    // No, the default.
    EXPECT_EQ(prompter.last().buttons & 0x300, 256);
    EXPECT_EQ(names(s), before);

    prompter.answer(AnsYes);
    const EstSetOutcome out = estimates::EstSetFlow_Delete(s, last, int(before.size()) - 1);
    // With four rows the deleted one is at index 3, and the list read again has index 2 current.
    EXPECT_EQ(out, (EstSetOutcome{.reread = true, .current = int(before.size()) - 2}));
    EXPECT_EQ(names(s), before.mid(0, before.size() - 1));

    const struct {
        int kind;
        QString name, text;
    } refusals[] = {
        {estimates::KindBasic, QStringLiteral("ない項目"),
         QStringLiteral("ない項目 は登録されていないため削除出来ません。")},
        {estimates::KindBasic, QString(), QStringLiteral("項目名を入力してください。")},
    };
    for (const auto& r : refusals) {
        SCOPED_TRACE(r.text.toStdString());
        prompter.asked.clear();
        const EstSetOutcome refused = estimates::EstSetFlow_Delete(s, r.name, 0);
        EXPECT_EQ(refused.reread, false);
        // Only the empty name asks for the focus; an unknown name gets its message alone.
        EXPECT_EQ(refused.outcome.request.focus.has_value(), r.name.isEmpty());
        EXPECT_EQ(prompter.titledTexts(), QStringList{title + u'|' + r.text});
    }
    // Persons are asked for by their own word; a master with no rows asks nothing.
    prompter.answer(AnsYes);
    EstSetScreen persons = chosen(estimates::KindPerson);
    // Adding a person first makes sure the list has a row, so it is the empty name that stops the
    // delete below.
    ASSERT_TRUE(estimates::EstSetFlow_Register(persons, entry(QStringLiteral("新人"), 0)).reread);
    prompter.asked.clear();
    EXPECT_EQ(estimates::EstSetFlow_Delete(persons, QString(), 0), EstSetOutcome::focusName());
    EXPECT_EQ(prompter.titledTexts(), QStringList{title + QStringLiteral("|担当者名を入力してください。")});
    // This state has a kind but was never read, so it holds no rows although the basic master has
    // some. The delete ends silently on that, even with a name given.
    EstSetScreen empty;
    empty.EstSetKind = estimates::KindBasic;
    prompter.asked.clear();
    EXPECT_EQ(estimates::EstSetFlow_Delete(empty, QStringLiteral("何か"), 0), EstSetOutcome{});
    EXPECT_TRUE(prompter.asked.isEmpty());
}

TEST_F(EstSetFlow, TheRowMadeCurrentAfterAReadFollowsTheNameThenTheRowThenTheFirst)
{
    EstSetScreen s = chosen(estimates::KindBasic);
    const QStringList listed = names(s);
    ASSERT_GE(listed.size(), 3);
    // The name decides first; without a match the row number passed counts, a negative one becomes
    // 0, and one equal to the row count gives -1.
    EXPECT_EQ(estimates::EstSet_Requery(s, listed[2]), 2);
    EXPECT_EQ(estimates::EstSet_Requery(s, QStringLiteral("ない項目"), 1), 1);
    EXPECT_EQ(estimates::EstSet_Requery(s, QString(), -2), 0);
    EXPECT_EQ(estimates::EstSet_Requery(s, QString(), int(listed.size())), -1) << "past the end: none";
}

TEST_F(EstSetFlow, TheListPrintsPageByPageAfterItsQuestionAndPreviewsItsFirstPage)
{
    // 19 basic fees: two pages.
    for (int i = 0; i < 15; ++i)
        exec(QStringLiteral("概算見積"), QStringLiteral("M基本料金"),
             QStringLiteral("INSERT INTO %T (項目名, 金額, 非課税) VALUES (?, 100, 0)"),
             {QStringLiteral("追加%1").arg(i)});
    // Read after the inserts, so that the state holds the new rows too.
    EstSetScreen s = chosen(estimates::KindBasic);
    printer::RecordingDevice rec;
    // The flow gets its target through this callback: the recording device is set first, then the
    // paper is selected. The device is declared outside because its record is read after the flow
    // returns.
    EXPECT_TRUE(estimates::EstSetFlow_Preview(s, [&rec] {
        print::usePreviewTarget(rec);
        return estimates::EstSet_SelectPaper();
    }));
    EXPECT_EQ(s.list.pageCount, 2);
    EXPECT_EQ(s.EstSetPage, 1);
    bool listedFee = false;
    for (const printer::PrintOp& op : rec.texts())
        listedFee = listedFee || op.text == QStringLiteral("追加0");
    EXPECT_TRUE(listedFee);
    EXPECT_TRUE(prompter.asked.isEmpty());
    // Without this the prints below would go to the recording device and no PDF would appear.
    print::usePrinterTarget();

    prompter.answer(AnsCancel);
    EXPECT_EQ(estimates::EstSetFlow_Print(s), ScreenOutcome<>::stay());
    EXPECT_TRUE(pdfs().isEmpty());
    EXPECT_EQ(prompter.last().title, QStringLiteral("概算見積各種設定内容印字確認"));
    EXPECT_EQ(
        prompter.last().text,
        QStringLiteral("概算見積各種設定内容を印字します。\nﾌﾟﾘﾝﾀにA4用紙をｾｯﾄし印字可状態にして下さい。"));

    // Cleared so that the count of two below covers this run alone: the question before page 1 and
    // the announcement of page 2, each taking one queued OK.
    prompter.asked.clear();
    prompter.answer(AnsOk);
    prompter.answer(AnsOk);
    EXPECT_EQ(estimates::EstSetFlow_Print(s), ScreenOutcome<>::stay());
    ASSERT_EQ(prompter.asked.size(), 2);
    EXPECT_EQ(prompter.asked[1].text,
              QStringLiteral(
                  "2枚目の概算見積設定内容を印字します。\nﾌﾟﾘﾝﾀにA4用紙をｾｯﾄし印字可状態にして下さい。"));
    // The low four bits of the flags hold the button set, where 0 is OK alone.
    EXPECT_EQ(prompter.asked[1].buttons & 0xF, 0) << "the next page is announced with OK only";
    // One PDF for each page; the cancelled run above left none.
    EXPECT_EQ(pdfs().size(), 2);
    EXPECT_EQ(s.EstSetPage, 2);
}

} // namespace est_set_flow_test
} // namespace lm::test
