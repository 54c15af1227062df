// The insurance-master screen's rules over its snapshot: the first activation in each caller mode, the
// caption of the JA modes, Esc closing the lists first, the base locations registered and reloaded when
// the screen closes, the repair of missing keys only, and the pick list past row 30.
#include "insurance_master_fixture.h"

#include "base/run_state.h"
#include "forms/insurance/sonpo_screen.h"

namespace lm::test::sonpo_screen_test
{
namespace
{

using namespace lm::forms;

// The tests call the screen's functions directly on a snapshot, with no widgets. Each one writes
// its own SYSINIT text and has it read into the settings before it opens the screen, so the
// snapshot starts from known keys.
class SonpoScreenTest : public InsuranceMasterTest
{
protected:
    // Returns the snapshot by value, so each test changes its own. The check is EXPECT because
    // ASSERT needs a function returning void: a failed opening is reported and the test goes on.
    SonpoSnap opened(int mode)
    {
        set = SonpoSettings_Load(mode);
        SonpoSnap s;
        EXPECT_EQ(Sonpo_Open(s, set), ScreenOutcome<>::stay());
        return s;
    }
    // Filled by opened() and kept here because the later commands and Esc take the same settings
    // the screen was opened with.
    SonpoSettings set;
};

TEST_F(SonpoScreenTest, OpensTheCallersTabWithEveryTabFilled)
{
    // The values are stored in a form other than the one shown: the fee carries its unit and is
    // read as the number 1600, and code 12 comes out padded to three digits as 012.
    writeSysinit(QStringLiteral("[自賠責関係]\n本拠地=東京都:千葉県:\n手数料=1600円\n県No1(e-JIBAI)=13\n"
                                "県No2(e-JIBAI)=12\n"));
    settings::SysIni_Read();
    const SonpoSnap s = opened(1);
    EXPECT_EQ(s.tab, 1);
    EXPECT_FALSE(s.firstActivate);
    EXPECT_TRUE(prompter.asked.isEmpty());
    EXPECT_EQ(s.p.rows.size(), 12) << "the mainland's current premiums";
    EXPECT_EQ(s.p.count, QStringLiteral("登録件数 = 12件"));
    EXPECT_EQ(s.p.note, QStringLiteral("(※改正前(現行)の保険料です！)"));
    EXPECT_EQ(s.p.caption, QStringLiteral("【 自賠責保険料(現行)マスター内容 】"));
    EXPECT_EQ(s.p.edit.name, s.p.rows[0].name);
    EXPECT_EQ(s.b.rows[1].name, QStringLiteral("千葉県"));
    EXPECT_EQ(s.b.rows[1].ejCode, QStringLiteral("012"));
    EXPECT_EQ(s.b.fee, 1600.0);
    EXPECT_EQ(s.b.transferFee, 0.0);
    EXPECT_EQ(s.i.count, QStringLiteral("登録件数 = 4件"));
    EXPECT_EQ(s.i.fields[0], QStringLiteral("あおば損害保険"));
    EXPECT_EQ(s.b.pickCaption, QStringLiteral("【 使用の本拠地 】"));

    // The flags are changed after the opening, so the settings are loaded anew for each caption.
    // Both flags set give the JA-only wording; the JA flag alone gives the wording for JA used
    // beside the other paper.
    settings::prtIni().cond4.I[settings::prtinit::c4::kJibaiPaper] = 1;
    settings::prtIni().cond4.I[settings::prtinit::c4::kJibaiPaperJa] = 1;
    EXPECT_EQ(BaseTab_Caption(SonpoSettings_Load(0)), QStringLiteral("使用本拠地と手数料 (JA共済限定)"));
    settings::prtIni().cond4.I[settings::prtinit::c4::kJibaiPaper] = 0;
    EXPECT_EQ(BaseTab_Caption(SonpoSettings_Load(0)), QStringLiteral("使用本拠地と手数料 (JA共済併用)"));
}

TEST_F(SonpoScreenTest, LookingOnlyWritesNoKeyThatIsThereAndReloadsNothing)
{
    // Two cases in one file: row 1 has its key but with 0 as the code, row 2 has no key at all.
    // Both rows show a code that was looked up, yet only row 2's is written.
    const QString before = QStringLiteral("[自賠責関係]\n本拠地=東京都:神奈川県:\n県No1(e-JIBAI)=0\n");
    writeSysinit(before);
    settings::SysIni_Read();
    SonpoSnap s = opened(1);
    EXPECT_EQ(s.b.rows[0].ejCode, QStringLiteral("013")) << "the code found is shown";
    EXPECT_EQ(s.b.rows[1].ejCode, QStringLiteral("014"));
    const QString text = sysinitText();
    // The line end belongs to the pattern: without it, =0 would also match a value such as =013.
    EXPECT_TRUE(text.contains(QStringLiteral("県No1(e-JIBAI)=0\r\n"))) << "a key that is there stays";
    EXPECT_TRUE(text.contains(QStringLiteral("県No2(e-JIBAI)=14\r\n"))) << "the missing key is repaired";
    // Closing without a write does not reload the settings.
    settings::sysIni().JibaiFee = QStringLiteral("marker");
    // The marker exists only in memory, so a reload from the file would wipe it out.
    Sonpo_Close(s);
    EXPECT_EQ(settings::sysIni().JibaiFee, QStringLiteral("marker"));
}

TEST_F(SonpoScreenTest, RegisteredLocationsAreReorderedWrittenAndReloadedAtClosing)
{
    writeSysinit(QStringLiteral("[自賠責関係]\n"));
    settings::SysIni_Read();
    SonpoSnap s = opened(1);
    // Rows 1, 3 and 5 are filled, leaving gaps at 2 and 4. Row 3's code is not a number, and row 5
    // has no code, which is not refused.
    s.b.rows[0] = {QStringLiteral("A"), QStringLiteral("013"), QString()};
    s.b.rows[2] = {QStringLiteral("B"), QStringLiteral("1x"), QString()};
    s.b.rows[4] = {QStringLiteral("C"), QString(), QString()};
    Base_Command(s, set, 1);
    EXPECT_EQ(prompter.last().text, QStringLiteral("3行目のe-JIBAIコードは数字で入力して下さい｡"));
    EXPECT_EQ(s.focus.kind, SonpoFocus::BaseField);
    // The code boxes are numbered after the 30 name boxes, so the third row, index 2, has its code
    // box at 30 + 2 = 32.
    EXPECT_EQ(s.focus.index, 32);
    EXPECT_FALSE(s.iniChanged);
    s.b.rows[2].ejCode = QStringLiteral("5");
    s.b.fee.reset();
    Base_Command(s, set, 1);
    EXPECT_EQ(prompter.last().text, QStringLiteral("代理店手数料を入力して下さい｡"));
    s.b.fee = 1700;
    prompter.answer(AnsYes);
    Base_Command(s, set, 1);
    EXPECT_TRUE(
        prompter.last().text.startsWith(QStringLiteral("本拠地の登録されていない項目が途中にあるので")));
    EXPECT_EQ(prompter.last().title, QStringLiteral("使用本拠地と手数料"));
    // Closing the gaps moves B from index 2 to 1 and C from 4 to 2, leaving index 4 empty. Each
    // code moves with its name, which is why B's 5 is looked for at index 1 after the reload.
    EXPECT_EQ(s.b.rows[1].name, QStringLiteral("B"));
    EXPECT_TRUE(s.b.rows[4].name.isEmpty());
    EXPECT_EQ(settings::sysIni().JibaiBase, QStringLiteral("A:B:C:")) << "the one copy changed at once";
    EXPECT_TRUE(s.iniChanged);
    // iniChanged is set by now, so closing reads the file again; the codes and the fee are checked
    // after that.
    Sonpo_Close(s);
    EXPECT_EQ(settings::sysIni().KenNoEJibai[1], 5);
    EXPECT_EQ(settings::sysIni().JibaiFee, QStringLiteral("1700"));
}

// A location typed with 〜 would be written as the bytes of ～ and read back as such: refused as a
// character SYSINIT cannot hold, nothing written. Its held form registers, and the tab, still open,
// registers again without meeting its own first write.
TEST_F(SonpoScreenTest, TheLocationsRegisterAgainWithoutMeetingTheirOwnWrite)
{
    writeSysinit(QStringLiteral("[自賠責関係]\n"));
    settings::SysIni_Read();
    SonpoSnap s = opened(1);
    s.b.rows[0] = {QStringLiteral("本社〜倉庫"), QStringLiteral("013"), QString()};
    s.b.fee = 1700;
    const QString before = sysinitText();
    // A yes is ready, so the unchanged file comes from the refused character and not from a
    // declined question.
    prompter.answer(AnsYes);
    Base_Command(s, set, 1);
    EXPECT_TRUE(prompter.last().text.contains(QStringLiteral("「〜」")) &&
                prompter.last().text.contains(QStringLiteral("書き込めない文字です")))
        << prompter.last().text.toStdString();
    EXPECT_EQ(sysinitText(), before);
    s.b.rows[0].name = cp932::heldForm(s.b.rows[0].name);
    prompter.answer(AnsYes);
    Base_Command(s, set, 1);
    EXPECT_EQ(settings::sysIni().JibaiBase, QStringLiteral("本社～倉庫:"));
    // Cleared so that the count covers the second registration alone: its one question, with no
    // further message about keys changed elsewhere.
    prompter.asked.clear();
    s.b.rows[1] = {QStringLiteral("B"), QStringLiteral("5"), QString()};
    prompter.answer(AnsYes);
    Base_Command(s, set, 1);
    EXPECT_EQ(prompter.asked.size(), 1) << prompter.titledTexts().join(u'\n').toStdString();
    EXPECT_EQ(settings::sysIni().JibaiBase, QStringLiteral("本社～倉庫:B:"));
}

TEST_F(SonpoScreenTest, ThePickListRefusesRowsPastThirtyAndEscClosesTheListsFirst)
{
    writeSysinit(QStringLiteral("[自賠責関係]\n"));
    settings::SysIni_Read();
    SonpoSnap s = opened(1);
    // Fills indexes 0 to 27, so just 28 and 29 are free. Of the three picks below, two fit and the
    // third is the one reported as not set.
    for (int n = 0; n < 28; ++n)
        s.b.rows[size_t(n)].name = QStringLiteral("地%1").arg(n + 1);
    BasePick_Open(s, 28);
    EXPECT_TRUE(s.b.pickOpen);
    EXPECT_EQ(s.b.pickRow, 28);
    EXPECT_EQ(Sonpo_Escape(s, set), ScreenOutcome<>::stay())
        << "Esc does nothing while the pick list is open";
    Base_Command(s, set, 5, {0, 1, 2});
    EXPECT_FALSE(s.b.pickOpen);
    EXPECT_EQ(
        prompter.last().text,
        QStringLiteral("使用の本拠地は30件までです｡\r\n選択された本拠地のうち1件は設定できませんでした｡"));
    EXPECT_EQ(s.b.rows[28].name, QStringLiteral("北海道"));
    EXPECT_EQ(s.b.rows[29].name, QStringLiteral("青森県"));
    // The focus ends on the last row that took a pick.
    EXPECT_EQ(s.focus.index, 29);

    Sonpo_Tab(s, 0);
    PremiumCodeList_Open(s);
    EXPECT_TRUE(s.p.codeListOpen);
    // The first Esc is used up by the open list, so the screen stays and the focus returns to the
    // field the list belongs to.
    EXPECT_EQ(Sonpo_Escape(s, set), ScreenOutcome<>::stay());
    EXPECT_FALSE(s.p.codeListOpen);
    EXPECT_EQ(s.focus.kind, SonpoFocus::PremiumCode);
    Sonpo_Tab(s, 2);
    InsurerEJibai_Open(s);
    EXPECT_EQ(Sonpo_Escape(s, set), ScreenOutcome<>::stay());
    EXPECT_FALSE(s.i.listOpen);
    EXPECT_EQ(s.focus.index, 6);
    EXPECT_EQ(Sonpo_Escape(s, set), ScreenOutcome<>::close()) << "a second Esc closes the screen";
}

TEST_F(SonpoScreenTest, PremiumTabsTablesKindsCodeListAndRevision)
{
    writeSysinit(QStringLiteral("[自賠責関係]\n"));
    settings::SysIni_Read();
    SonpoSnap s = opened(0);
    // The island kind stays chosen while the tables are switched: back on the current premiums
    // there are still five rows, and the delete further down leaves four.
    IslandKind_Choose(s, 1);
    EXPECT_EQ(s.p.rows.size(), 5);
    PremiumTable_Choose(s, 1);
    EXPECT_TRUE(s.p.rows.isEmpty()) << "no revised premiums in the samples";
    EXPECT_EQ(s.p.dateSuffix, QStringLiteral("から"));
    EXPECT_EQ(s.p.edit.name, QString());
    PremiumTable_Choose(s, 0);
    PremiumRow_Choose(s, 2);
    const QString name = s.p.rows[2].name;
    EXPECT_EQ(s.p.edit.name, name);
    // The code list opens at the row of the class's name (none here: the first row).
    PremiumCodeList_Open(s);
    EXPECT_EQ(s.p.codeRow, 0);
    // Moving the row changes nothing in the fields; command 7 takes the code of that row into the
    // edit and moves on to the amount.
    s.p.codeRow = 3;
    Premium_Command(s, 7);
    EXPECT_EQ(s.p.edit.code, QStringLiteral("022"));
    EXPECT_EQ(s.focus.kind, SonpoFocus::PremiumAmount);
    prompter.answer(AnsYes);
    Premium_Command(s, 1);
    EXPECT_EQ(s.p.rows[2].code, QStringLiteral("022"));
    EXPECT_EQ(s.p.current, 2);
    // Deleting the last row puts the cursor on the new last row.
    s.p.current = int(s.p.rows.size()) - 1;
    // Setting the cursor directly does not fill the edit fields, so the row to delete is copied
    // into them by hand.
    s.p.edit = s.p.rows.last();
    prompter.answer(AnsYes);
    Premium_Command(s, 2);
    EXPECT_EQ(s.p.rows.size(), 4);
    EXPECT_EQ(s.p.current, 3);

    // One revision date has two readings: the current table shows the last day of the old
    // premiums, 2024-03-31, and the revised table the first day of the new ones, 2024-04-01.
    Premium_Command(s, 5, QDate(2024, 3, 31));
    EXPECT_TRUE(s.iniChanged);
    EXPECT_EQ(s.p.revision, QDate(2024, 3, 31)) << "the field keeps the date it set";
    PremiumTable_Choose(s, 1);
    EXPECT_EQ(s.p.revision, QDate(2024, 4, 1));
    PremiumTable_Choose(s, 0);
    EXPECT_EQ(s.p.revision, QDate(2024, 3, 31));
    // Clearing the date keeps the key in the file with a zero time as its value, while the field
    // itself becomes empty.
    Premium_Command(s, 6);
    EXPECT_FALSE(s.p.revision);
    EXPECT_TRUE(sysinitText().contains(QStringLiteral("保険料改正日(次回)=0:00:00")));
}

} // namespace
} // namespace lm::test::sonpo_screen_test
