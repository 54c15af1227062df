// The premium-table editor over the shipped sample premiums: a class per island kind, registration and
// deletion confirmed first and then written with the island kind renumbered in name order, a refusal
// that leaves the file as it was, the lock wait given up, and the revision date in SYSINIT.ini.
#include "insurance_master_fixture.h"

#include "forms/insurance/insurance_masters.h"
#include "forms/insurance/premium_editor.h"
#include "platform/vb/vb.h"

namespace lm::test::premium_editor_test
{
namespace
{

using namespace lm::forms;

class PremiumEditorTest : public InsuranceMasterTest
{
protected:
    PremiumEdit edit(const QString& name, int kind, int table = 0)
    {
        PremiumEdit e;
        e.tableItem = table;
        e.kind = kind;
        e.row.name = name;
        for (int i = 0; i < kPremiumPeriods; ++i)
            e.row.amounts[size_t(i)] = 1000 * (i + 1);
        e.row.code = QStringLiteral("099");
        return e;
    }
    PremiumRow rowOf(const QString& name, int kind, const QString& table = QStringLiteral("M保険料"))
    {
        for (const PremiumRow& r : PremiumList_Read(table, kind))
            if (r.name == name)
                return r;
        return {};
    }
};

TEST_F(PremiumEditorTest, AClassOfOneNameStandsOnceInEachIslandKind)
{
    const QString name = QStringLiteral("軽'二輪");
    for (int kind : {0, 1}) {
        prompter.answer(AnsYes);
        EXPECT_EQ(Premium_Register(edit(name, kind)), PremiumEditResult::Done);
    }
    EXPECT_EQ(prompter.asked[0].text, QStringLiteral("車種 = [軽'二輪] を追加してよろしいですか？"));
    EXPECT_EQ(prompter.asked[0].title, QStringLiteral("自賠責保険料(現行)マスター(本土用)追加"));
    EXPECT_EQ(prompter.asked[0].buttons & 0x300, 0) << "Yes first";
    EXPECT_EQ(rowOf(name, 0).amounts[1], 2000);
    EXPECT_EQ(rowOf(name, 1).code, QStringLiteral("099"));
    EXPECT_EQ(PremiumList_Read(QStringLiteral("M保険料"), 0).size(), 13);
    EXPECT_EQ(PremiumList_Read(QStringLiteral("M保険料"), 1).size(), 6);
    // The application offers the class in the island kinds it was registered in, and only there.
    EXPECT_TRUE(PremiumClasses_Read(kPremiumTable, 1).contains(name));
    EXPECT_FALSE(PremiumClasses_Read(kPremiumTable, 2).contains(name));
    EXPECT_EQ(Premium_Read(kPremiumTable, 1, name, QStringLiteral("12ヶ月")), 2000.0);
    // The kind is numbered 1 … n in name order after the change.
    const QVector<PremiumRow> kind0 = PremiumList_Read(QStringLiteral("M保険料"), 0);
    for (int i = 0; i < kind0.size(); ++i)
        EXPECT_EQ(kind0[i].priority, i + 1) << kind0[i].name.toStdString();
}

TEST_F(PremiumEditorTest, AClassTypedWithBlanksIsStoredAndFoundInOneForm)
{
    // Blanks around the typed name (half and full width) are not part of it: the application lists the
    // class, reads its premium and its e-JIBAI code by the name it lists.
    prompter.answer(AnsYes);
    EXPECT_EQ(Premium_Register(edit(QStringLiteral(" 特殊車両　"), 0)), PremiumEditResult::Done);
    EXPECT_EQ(prompter.last().text, QStringLiteral("車種 = [特殊車両] を追加してよろしいですか？"));
    const QStringList listed = PremiumClasses_Read(kPremiumTable, 0);
    ASSERT_TRUE(listed.contains(QStringLiteral("特殊車両")));
    EXPECT_FALSE(listed.contains(QStringLiteral(" 特殊車両　")));
    EXPECT_EQ(Premium_Read(kPremiumTable, 0, QStringLiteral("特殊車両"), QStringLiteral("24ヶ月")), 4000.0);
    EXPECT_EQ(PremiumClass_Code(kPremiumTable, 0, QStringLiteral("特殊車両")), QStringLiteral("099"));
    // Typed again with other blanks, it is the same class: changed, not added a second time.
    prompter.answer(AnsYes);
    EXPECT_EQ(Premium_Register(edit(QStringLiteral("特殊車両 "), 0)), PremiumEditResult::Done);
    EXPECT_EQ(prompter.last().text, QStringLiteral("車種 = [特殊車両] を変更してよろしいですか？"));
    EXPECT_EQ(PremiumClasses_Read(kPremiumTable, 0).count(QStringLiteral("特殊車両")), 1);
    // A class missing from the table has no premium and no code, and the lookup does not fail.
    EXPECT_EQ(Premium_Read(kPremiumTable, 0, QStringLiteral("無い車種"), QStringLiteral("24ヶ月")),
              std::nullopt);
    EXPECT_EQ(PremiumClass_Code(kPremiumTable, 0, QStringLiteral("無い車種")), std::nullopt);
}

TEST_F(PremiumEditorTest, ChangingAClassKeepsItsNameAndRenumbersOnlyItsKind)
{
    const QStringList otherKind = premiumOrder(QStringLiteral("M保険料"), 2);
    PremiumEdit e = edit(QStringLiteral("小二"), 1);
    prompter.answer(AnsYes);
    EXPECT_EQ(Premium_Register(e), PremiumEditResult::Done);
    EXPECT_TRUE(prompter.last().text.endsWith(QStringLiteral("を変更してよろしいですか？")));
    EXPECT_EQ(rowOf(QStringLiteral("小二"), 1).amounts[0], 1000);
    EXPECT_EQ(rowOf(QStringLiteral("小二"), 0).amounts[0], 6800) << "the mainland's 小二 stays";
    EXPECT_EQ(PremiumList_Read(QStringLiteral("M保険料"), 1).size(), 5);
    EXPECT_EQ(premiumOrder(QStringLiteral("M保険料"), 2), otherKind);
    // Deleting the middle class of three leaves 1 and 2 in name order.
    const QVector<PremiumRow> before = PremiumList_Read(QStringLiteral("M保険料"), 1);
    prompter.answer(AnsYes);
    EXPECT_EQ(Premium_Delete(edit(before[2].name, 1), before.size()), PremiumEditResult::Done);
    EXPECT_NE(prompter.last().buttons & 0x100, 0) << "No first";
    const QVector<PremiumRow> after = PremiumList_Read(QStringLiteral("M保険料"), 1);
    ASSERT_EQ(after.size(), 4);
    for (int i = 0; i < after.size(); ++i)
        EXPECT_EQ(after[i].priority, i + 1);
    EXPECT_EQ(premiumOrder(QStringLiteral("M保険料"), 2), otherKind);
}

// An island kind's classes deleted down to none: the last deletion stands, the other kinds stay.
TEST_F(PremiumEditorTest, TheLastClassOfAKindIsDeleted)
{
    const QStringList otherKind = premiumOrder(QStringLiteral("M保険料"), 2);
    for (QVector<PremiumRow> list = PremiumList_Read(QStringLiteral("M保険料"), 1); !list.isEmpty();
         list = PremiumList_Read(QStringLiteral("M保険料"), 1)) {
        prompter.answer(AnsYes);
        ASSERT_EQ(Premium_Delete(edit(list[0].name, 1), list.size()), PremiumEditResult::Done)
            << list.size() << " classes left";
    }
    EXPECT_EQ(premiumOrder(QStringLiteral("M保険料"), 2), otherKind);
}

// Another workstation changes the class after the list was read.
TEST_F(PremiumEditorTest, AChangeWritesOnlyThePremiumsChangedAndIsRefusedOverOnesChangedElsewhere)
{
    const PremiumRow listed = rowOf(QStringLiteral("小二"), 1);
    exec(QStringLiteral("保険料"), QStringLiteral("M保険料"),
         QStringLiteral("UPDATE %T SET \"24ヶ月\" = 24242 WHERE 車種 = '小二' AND 離島識別 = 1"));
    PremiumEdit e;
    e.tableItem = 0;
    e.kind = 1;
    e.row = listed;
    e.row.amounts[0] = 1111;
    e.listed = listed;
    prompter.answer(AnsYes);
    EXPECT_EQ(Premium_Register(e), PremiumEditResult::Done);
    EXPECT_EQ(rowOf(QStringLiteral("小二"), 1).amounts[0], 1111);
    EXPECT_EQ(rowOf(QStringLiteral("小二"), 1).amounts[3], 24242)
        << "a premium this clerk did not change stays";

    // The same premium changed elsewhere: refused, nothing written.
    e.listed = rowOf(QStringLiteral("小二"), 1);
    e.row = *e.listed;
    e.row.amounts[3] = 1;
    exec(QStringLiteral("保険料"), QStringLiteral("M保険料"),
         QStringLiteral("UPDATE %T SET \"24ヶ月\" = 33333 WHERE 車種 = '小二' AND 離島識別 = 1"));
    prompter.answer(AnsYes);
    EXPECT_EQ(Premium_Register(e), PremiumEditResult::Refused);
    EXPECT_EQ(prompter.last().text, QStringLiteral("車種 = [小二]は他の端末で変更されています｡\r\n"
                                                   "保存されている内容を確認してから登録し直して下さい｡"));
    EXPECT_EQ(rowOf(QStringLiteral("小二"), 1).amounts[3], 33333);
}

// Another workstation changes a premium of the listed class before the clerk's 削除: the class stays and
// the refusal names the premium as stored now; listed again, it goes.
TEST_F(PremiumEditorTest, ADeleteOfAClassChangedElsewhereSinceTheListShowedItIsRefusedNamingTheValue)
{
    PremiumEdit e;
    e.tableItem = 0;
    e.kind = 1;
    e.listed = rowOf(QStringLiteral("小二"), 1);
    e.row = *e.listed;
    exec(QStringLiteral("保険料"), QStringLiteral("M保険料"),
         QStringLiteral("UPDATE %T SET \"24ヶ月\" = 24242 WHERE 車種 = '小二' AND 離島識別 = 1"));
    prompter.answer(AnsYes);
    EXPECT_EQ(Premium_Delete(e, 12), PremiumEditResult::Refused);
    EXPECT_EQ(prompter.last().text, QStringLiteral("画面を開いた後に他の端末で次の値が変更されています｡\r\n"
                                                   "24ヶ月【24242】\r\n削除していません｡"));
    EXPECT_EQ(rowOf(QStringLiteral("小二"), 1).amounts[3], 24242);
    e.listed = rowOf(QStringLiteral("小二"), 1);
    prompter.answer(AnsYes);
    EXPECT_EQ(Premium_Delete(e, 12), PremiumEditResult::Done);
    EXPECT_FALSE(PremiumClasses_Read(kPremiumTable, 1).contains(QStringLiteral("小二")));
}

TEST_F(PremiumEditorTest, ARefusedOrImpossibleChangeLeavesTheFileAsItWas)
{
    AllDB_Close();
    const QByteArray file = fileBytes(QStringLiteral("保険料.mdb"));
    prompter.answer(AnsNo);
    EXPECT_EQ(Premium_Register(edit(QStringLiteral("新しい車種"), 0)), PremiumEditResult::Declined);
    prompter.answer(AnsNo);
    EXPECT_EQ(Premium_Delete(edit(QStringLiteral("小二"), 0), 12), PremiumEditResult::Declined);
    EXPECT_EQ(fileBytes(QStringLiteral("保険料.mdb")), file) << "No writes nothing";
    // Only the two premium tables are read; any other name reaches no query.
    EXPECT_TRUE(PremiumTable_OfItem(2).isEmpty());
    EXPECT_TRUE(PremiumList_Read(QStringLiteral("M保険料 WHERE 1=1 OR 離島識別"), 0).isEmpty());

    prompter.asked.clear();
    const struct {
        PremiumEdit e;
        int listed;
        const char* message;
    } refusals[] = {
        {edit(QStringLiteral("  "), 0), 12, "削除する対象車種を指定して下さい！"},
        {edit(QStringLiteral("無い車種"), 0), 12, "車種 = [無い車種] は登録されていないため削除できません！"},
        {edit(QStringLiteral("小二"), 0, 1), 0, "自賠責保険料(改正後)は登録されていないため削除できません｡"},
    };
    for (const auto& r : refusals) {
        EXPECT_EQ(Premium_Delete(r.e, r.listed), PremiumEditResult::Refused);
        EXPECT_EQ(prompter.last().text, QString::fromUtf8(r.message));
    }
    EXPECT_EQ(Premium_Register(edit(QString(), 2)), PremiumEditResult::Refused);
    EXPECT_EQ(prompter.last().text, QStringLiteral("自賠責保険料(現行)の対象車種を指定して下さい！"));
    EXPECT_EQ(prompter.last().title, QStringLiteral("自賠責保険料(現行)マスター(沖縄本島用)"));

    // Another computer holds the database and the user stops waiting: nothing is asked or written.
    auto other = dao::LockFileEntry::acquire(dbDir + QStringLiteral("/保険料.ldb"), QStringLiteral("PC02"));
    ASSERT_TRUE(other);
    prompter.asked.clear();
    prompter.answer(AnsCancel);
    EXPECT_EQ(Premium_Register(edit(QStringLiteral("新しい車種"), 0)), PremiumEditResult::GaveUp);
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().title, QStringLiteral("データベース書き込み待機"));
    other.reset();
    EXPECT_EQ(fileBytes(QStringLiteral("保険料.mdb")), file);
}

TEST_F(PremiumEditorTest, TheRevisionDateIsSetAndClearedFromEitherTable)
{
    writeSysinit(QStringLiteral("[自賠責関係]\n手数料=1600\n"));
    ASSERT_TRUE(Revision_Set(0, QDate(2024, 3, 31)));
    EXPECT_TRUE(sysinitText().contains(QStringLiteral("保険料改正日(次回)=2024/04/01\r\n")));
    EXPECT_EQ(vb::dateOf(settings::sysIni().PremiumRevisionNext), QDate(2024, 4, 1));
    const double serial = settings::sysIni().PremiumRevisionNext;
    EXPECT_EQ(Revision_Shown(0, serial), QDate(2024, 3, 31)) << "the current table: its last day";
    EXPECT_EQ(Revision_Shown(1, serial), QDate(2024, 4, 1)) << "the revised table: its first day";
    // What the loader reads at the next start.
    settings::SysIni_Read();
    EXPECT_EQ(vb::dateOf(settings::sysIni().PremiumRevisionNext), QDate(2024, 4, 1));

    ASSERT_TRUE(Revision_Set(1, QDate(2025, 4, 1)));
    EXPECT_TRUE(sysinitText().contains(QStringLiteral("保険料改正日(次回)=2025/04/01\r\n")));
    ASSERT_TRUE(Revision_Clear());
    EXPECT_TRUE(sysinitText().contains(QStringLiteral("保険料改正日(次回)=0:00:00\r\n")));
    EXPECT_TRUE(vb::IsZeroDate(settings::sysIni().PremiumRevisionNext));
    EXPECT_FALSE(Revision_Shown(0, 0));
    EXPECT_TRUE(sysinitText().contains(QStringLiteral("手数料=1600\r\n")));
}

} // namespace
} // namespace lm::test::premium_editor_test
