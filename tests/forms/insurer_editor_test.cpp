// The insurer editor over M損保 of the shipped samples: the first insurer of an empty table, a known name
// changed in place, the list renumbered after every change, the question with the certificate's warning,
// the refusals, search, and the formal name taken from the e-JIBAI list.
#include "insurance_master_fixture.h"

#include "forms/insurance/insurer_editor.h"

namespace lm::test::insurer_editor_test
{
namespace
{

using namespace lm::forms;

// Gives the seven columns in the order the tests index them: 0 the name, 1 the formal name, 2 to 5
// the four agent codes, 6 the code that the e-JIBAI list can replace. Each agent code has its own
// value, so a column written into its neighbour's place shows up. The formal name is empty unless
// given.
InsurerFields insurerFields(const QString& name, const QString& formal = QString())
{
    return {name,
            formal,
            QStringLiteral("A1"),
            QStringLiteral("A2"),
            QStringLiteral("A3"),
            QStringLiteral("A4"),
            QStringLiteral("09")};
}

class InsurerEditorTest : public InsuranceMasterTest
{
protected:
    // The only insurer あおば as the list shows it; another workstation then sets its 代理店コード２ to B2.
    InsurerFields listedThenAgentCodeChanged()
    {
        // With the table emptied, row 0 of the list can only be あおば, which is why value(0) is
        // enough here and in the tests that call this.
        exec(QStringLiteral("各種マスター"), QStringLiteral("M損保"), QStringLiteral("DELETE FROM %T"));
        prompter.defaultAnswer = AnsYes;
        EXPECT_EQ(Insurer_Register(insurerFields(QStringLiteral("あおば"), QStringLiteral("あおば損保"))),
                  InsurerEditResult::Done);
        // Read before the UPDATE below, so the returned copy still has A2 at index 3 while the
        // table holds B2. The callers need that difference: it stands for a list gone stale on the
        // clerk's screen.
        const InsurerFields listed = InsurerList_Read().value(0).fields;
        exec(QStringLiteral("各種マスター"), QStringLiteral("M損保"),
             QStringLiteral("UPDATE %T SET 代理店コード２ = 'B2' WHERE 損保会社名 = 'あおば'"));
        return listed;
    }
};

TEST_F(InsurerEditorTest, TheQuestionWarnsOfTheCertificatesTwoLines)
{
    // An odd length gives the extra character to the upper line: five characters split 3 and 2,
    // eight split 4 and 4, ten split 5 and 5. The three characters of あおば bring no warning. A
    // blank formal name adds the line about the summary table, so the other rows pass some text
    // there, and the flag chooses between 追加 and 変更.
    const struct {
        const char* name;
        const char* formal;
        bool adding;
        const char* question;
    } cases[] = {
        {"あおば", "あおば損保株式会社", true, "損保会社名 = [あおば] を追加してよろしいですか？"},
        {"あおば損保", "x", false,
         "適合証には「あおば損」と「保」のように上下2段で分割印字されます｡\r\n"
         "損保会社名 = [あおば損保] を変更してよろしいですか？"},
        {"一二三四五六七八", "x", true,
         "適合証には「一二三四」と「五六七八」のように上下2段で分割印字されます｡\r\n"
         "損保会社名 = [一二三四五六七八] を追加してよろしいですか？"},
        // Since the certificate prints a longer name whole, in two halves, nothing is said to be lost.
        {"一二三四五六七八九十", " ", true,
         "適合証には「一二三四五」と「六七八九十」のように上下2段で分割印字されます｡\r\n"
         "本システムで保険集計表を発行する場合は正式社名も登録して下さい｡\r\n"
         "損保会社名 = [一二三四五六七八九十] を追加してよろしいですか？"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Insurer_Question(QString::fromUtf8(c.name), QString::fromUtf8(c.formal), c.adding),
                  QString::fromUtf8(c.question))
            << c.name;
}

// Another workstation changes the insurer after the list was read.
TEST_F(InsurerEditorTest, AChangeWritesOnlyTheFieldsChangedAndIsRefusedOverOnesChangedElsewhere)
{
    const InsurerFields listed = listedThenAgentCodeChanged();
    // Only index 1 will differ from the listed copy. Index 3 is A2 in both, so it counts as
    // untouched and the stored B2 must survive the write.
    InsurerFields mine = listed;
    mine[1] = QStringLiteral("あおば損害保険株式会社");
    EXPECT_EQ(Insurer_Register(mine, listed), InsurerEditResult::Done);
    // Read again so that the second half starts from what is stored now; with the first copy as
    // its base, the stale agent code would still be in play.
    InsurerFields now = InsurerList_Read().value(0).fields;
    EXPECT_EQ(now[1], QStringLiteral("あおば損害保険株式会社"));
    EXPECT_EQ(now[3], QStringLiteral("B2")) << "another workstation's agent code stays";

    // This time the other workstation changes the same column the clerk is about to change, so the
    // stored formal name no longer matches the base passed with the entry.
    exec(QStringLiteral("各種マスター"), QStringLiteral("M損保"),
         QStringLiteral("UPDATE %T SET 正式社名 = 'よその正式名' WHERE 損保会社名 = 'あおば'"));
    mine = now;
    mine[1] = QStringLiteral("こちらの正式名");
    EXPECT_EQ(Insurer_Register(mine, now), InsurerEditResult::Refused);
    EXPECT_EQ(prompter.last().text, QStringLiteral("損保会社名 = [あおば]は他の端末で変更されています｡\r\n"
                                                   "保存されている内容を確認してから登録し直して下さい｡"));
    // The refusal must come before the write: the other workstation's name is still there, not the
    // clerk's.
    EXPECT_EQ(InsurerList_Read().value(0).fields[1], QStringLiteral("よその正式名"));
}

// The list shows an insurer; another workstation changes its agent code before the clerk's 削除: the row
// stays and the refusal names the code as stored now; listed again, it goes.
TEST_F(InsurerEditorTest, ADeleteOfARowChangedElsewhereSinceTheListShowedItIsRefusedNamingTheValue)
{
    const InsurerFields listed = listedThenAgentCodeChanged();
    EXPECT_EQ(Insurer_Delete(QStringLiteral("あおば"), 1, listed), InsurerEditResult::Refused);
    EXPECT_EQ(prompter.last().text, QStringLiteral("画面を開いた後に他の端末で次の値が変更されています｡\r\n"
                                                   "代理店コード２【B2】\r\n削除していません｡"));
    ASSERT_EQ(InsurerList_Read().size(), 1);
    // The same call passes once its base is a fresh reading, which shows that the refusal came
    // from the stale copy and not from the row itself.
    EXPECT_EQ(Insurer_Delete(QStringLiteral("あおば"), 1, InsurerList_Read().value(0).fields),
              InsurerEditResult::Done);
    EXPECT_TRUE(InsurerList_Read().isEmpty());
}

TEST_F(InsurerEditorTest, RegistersChangesAndDeletesWithTheListRenumbered)
{
    exec(QStringLiteral("各種マスター"), QStringLiteral("M損保"), QStringLiteral("DELETE FROM %T"));
    prompter.defaultAnswer = AnsYes;
    EXPECT_EQ(
        Insurer_Register(insurerFields(QStringLiteral("そら損保"), QStringLiteral("そら損害保険株式会社"))),
        InsurerEditResult::Done);
    EXPECT_EQ(insurerOrder(), QStringList{QStringLiteral("そら損保=1")}) << "the first insurer is 1";
    EXPECT_EQ(prompter.last().title, QStringLiteral("損保マスター追加"));
    // The apostrophe would end a quoted SQL text early, so this name takes adding, renumbering and
    // deleting through a value that must reach the database intact.
    EXPECT_EQ(Insurer_Register(insurerFields(QStringLiteral("うみ'損保"), QStringLiteral("うみ"))),
              InsurerEditResult::Done);
    EXPECT_EQ(insurerOrder(), (QStringList{QStringLiteral("うみ'損保=1"), QStringLiteral("そら損保=2")}))
        << "a new insurer enters first";

    // A known name: the other six columns change; the name and its place stay.
    InsurerFields changed = insurerFields(QStringLiteral("そら損保"), QStringLiteral("そら新社名"));
    changed[2] = QStringLiteral("B1");
    EXPECT_EQ(Insurer_Register(changed), InsurerEditResult::Done);
    EXPECT_EQ(prompter.last().title, QStringLiteral("損保マスター変更"));
    EXPECT_EQ(insurerOrder(), (QStringList{QStringLiteral("うみ'損保=1"), QStringLiteral("そら損保=2")}));
    const QVector<InsurerListRow> list = InsurerList_Read();
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list[1].fields[1], QStringLiteral("そら新社名"));
    EXPECT_EQ(list[1].fields[2], QStringLiteral("B1"));
    EXPECT_EQ(list[1].fields[6], QStringLiteral("09"));
    // The search answers with the position in the list, counted from 0: the insurer with priority
    // 2 is found at 1.
    EXPECT_EQ(Insurer_Search(list, QStringLiteral("そら損保")), 1);

    // The new insurer enters first, giving かぜ 1, うみ 2, そら 3. Deleting the middle one then leaves a
    // gap that the renumbering closes by moving そら from 3 to 2.
    EXPECT_EQ(Insurer_Register(insurerFields(QStringLiteral("かぜ損保"))), InsurerEditResult::Done);
    EXPECT_EQ(Insurer_Delete(QStringLiteral("うみ'損保"), 3), InsurerEditResult::Done);
    EXPECT_EQ(prompter.last().text, QStringLiteral("損保会社名 = [うみ'損保] を削除してよろしいですか？"));
    EXPECT_EQ(insurerOrder(), (QStringList{QStringLiteral("かぜ損保=1"), QStringLiteral("そら損保=2")}));

    // Down to none: the renumbering of an empty list has nothing to do and the last deletion stands.
    EXPECT_EQ(Insurer_Delete(QStringLiteral("かぜ損保"), 2), InsurerEditResult::Done);
    EXPECT_EQ(Insurer_Delete(QStringLiteral("そら損保"), 1), InsurerEditResult::Done);
    EXPECT_TRUE(insurerOrder().isEmpty());
    EXPECT_TRUE(InsurerList_Read().isEmpty());
}

TEST_F(InsurerEditorTest, RefusalsAndNoAnswersChangeNothing)
{
    // The databases are closed before the file is read, so the bytes kept for comparison are not
    // taken while this test still has it open.
    AllDB_Close();
    const QByteArray file = fileBytes(QStringLiteral("各種マスター.mdb"));
    prompter.answer(AnsNo);
    EXPECT_EQ(Insurer_Register(insurerFields(QStringLiteral("新しい損保"))), InsurerEditResult::Declined);
    prompter.answer(AnsNo);
    // Declined, not Refused, means the question was reached, so this name has to be one of the
    // shipped sample insurers; an unknown name is turned away before any question, as a case below
    // shows.
    EXPECT_EQ(Insurer_Delete(QStringLiteral("あおば損害保険"), 4), InsurerEditResult::Declined);
    EXPECT_EQ(fileBytes(QStringLiteral("各種マスター.mdb")), file);

    const QVector<InsurerListRow> list = InsurerList_Read();
    // The calls are stored as lambdas and run in the loop, so that the last message seen after
    // each one is its own. A count of 0 and an unknown name each have their own deletion message,
    // as an empty list and a missing name do for the search.
    const struct {
        std::function<bool()> call;
        const char* message;
    } refusals[] = {
        {[] { return Insurer_Register(insurerFields(QStringLiteral(" "))) == InsurerEditResult::Refused; },
         "損保会社名を入力して下さい｡"},
        {[] { return Insurer_Delete(QStringLiteral("x"), 0) == InsurerEditResult::Refused; },
         "損保会社名が登録されていないため削除できません｡"},
        {[] { return Insurer_Delete(QString(), 4) == InsurerEditResult::Refused; },
         "削除する損保会社名を入力して下さい｡"},
        {[] { return Insurer_Delete(QStringLiteral("あおば"), 4) == InsurerEditResult::Refused; },
         "損保会社名 = [あおば] は登録されていないため削除できません｡"},
        {[&] { return Insurer_Search(list, QStringLiteral("あおば")) == -1; },
         "損保会社名で検索しましたが見つかりませんでした｡"},
        {[] { return Insurer_Search({}, QStringLiteral("あおば")) == -1; },
         "損保会社名が登録されていないため検索できません｡"},
    };
    for (const auto& r : refusals) {
        EXPECT_TRUE(r.call()) << r.message;
        EXPECT_EQ(prompter.last().text, QString::fromUtf8(r.message));
    }
    // Compared with the bytes taken at the start, so it covers the refusals as well as the two
    // declined questions.
    EXPECT_EQ(fileBytes(QStringLiteral("各種マスター.mdb")), file);
}

TEST_F(InsurerEditorTest, TheEJibaiRowFillsTheFormalNameAndCode)
{
    InsurerFields f = insurerFields(QStringLiteral("あおば"));
    EXPECT_TRUE(InsurerEJibai_Take(f, QStringLiteral("あおば損害保険株式会社"), QStringLiteral("02")));
    // Checked before the second call, which does ask. あおば is contained in あおば損害保険株式会社, so the pair
    // is accepted silently.
    EXPECT_TRUE(prompter.asked.isEmpty()) << "the formal name holds the short name: no question";
    EXPECT_EQ(f[1], QStringLiteral("あおば損害保険株式会社"));
    EXPECT_EQ(f[6], QStringLiteral("02"));
    prompter.answer(AnsNo);
    // みどり海上火災保険株式会社 does not contain あおば, so the clerk is asked. After No the code stays 02 from
    // the first call and does not become 01.
    EXPECT_FALSE(InsurerEJibai_Take(f, QStringLiteral("みどり海上火災保険株式会社"), QStringLiteral("01")));
    EXPECT_EQ(prompter.last().title, QStringLiteral("正式名称設定"));
    EXPECT_EQ(f[6], QStringLiteral("02"));
}

} // namespace
} // namespace lm::test::insurer_editor_test
