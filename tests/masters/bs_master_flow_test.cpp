// The item master's commands as flows over its state, with no screen, over the shipped work masters: the
// change of a visual-mark row's name and price after its question (No keeps the row, a row another
// workstation changed meanwhile keeps what was typed), rows that cannot be read said with the work stopped,
// and a table in use said by name.

#include "masters_fixture.h"

#include "masters/bs_master_rules.h"

namespace lm::test
{
namespace bs_master_flow_test
{

using namespace masters;

class BsMasterFlow : public MastersTest
{
protected:
    void SetUp() override
    {
        MastersTest::SetUp();
        masters();
        s.set = BsSettings::current(0);
        s.mode = BsMst_Mode(s.set.formMode);
        s.SortField = BsMst_SortField(s.set);
        s.CurTable = QStringLiteral("M作業８６");
        const MasterRows loaded = BsMst_LoadRows(path(), s.CurTable, s.SortField, s.mode);
        ASSERT_TRUE(loaded.ok) << loaded.error.toStdString();
        s.rows = loaded.rows;
        ASSERT_FALSE(s.rows.isEmpty());
        code = s.rows[0].code;
    }
    QString path() const { return master(QStringLiteral("作業マスター.mdb")); }
    QString stored()
    {
        return values(QStringLiteral("作業マスター.mdb"),
                      QStringLiteral("SELECT 指示名 || '/' || 工賃 FROM M作業８６ WHERE コード = ?"), {code})
            .value(0)
            .toString();
    }
    BsScreen s;
    QString code;
    const QString title = QStringLiteral("目視記号による作業指示の変更");
};

TEST_F(BsMasterFlow, AMarkRowIsChangedOnlyAfterYesAndOverARowChangedMeanwhileWhatWasTypedStays)
{
    ScreenOutcome<BsControl> toGrid;
    toGrid.request.focus = Control<BsControl>{BsControl::TDBGrid1};
    ScreenOutcome<BsControl> reread = toGrid;
    reread.request.reload = true;
    const QString before = stored();
    prompter.answer(AnsNo);
    EXPECT_EQ(BsMstFlow_ChangeMarkWork(s, path(), code, QStringLiteral("交換作業"), 2500), toGrid);
    EXPECT_FALSE(s.standOn);
    EXPECT_EQ(prompter.titledTexts(), QStringList{title + QStringLiteral("|このデータを変更しますか？")});
    EXPECT_EQ(stored(), before);

    s.ChangeBusy = true;
    prompter.answer(AnsYes);
    EXPECT_EQ(BsMstFlow_ChangeMarkWork(s, path(), code, QStringLiteral(" 交換作業 "), 2500), reread);
    EXPECT_EQ(s.standOn, code);
    EXPECT_EQ(stored(), QStringLiteral(" 交換作業 /2500")) << "the name as typed, untrimmed";
    EXPECT_FALSE(s.ChangeBusy);

    // The list still shows the row as first read: another workstation's name change refuses this one.
    run(QStringLiteral("作業マスター.mdb"),
        QStringLiteral("UPDATE M作業８６ SET 指示名 = 'よそ' WHERE コード = ?"), {code});
    prompter.asked.clear();
    prompter.answer(AnsYes);
    EXPECT_EQ(BsMstFlow_ChangeMarkWork(s, path(), code, QStringLiteral("こちら"), 2500),
              ScreenOutcome<BsControl>{});
    EXPECT_EQ(prompter.last().title, title);
    EXPECT_EQ(prompter.last().text,
              QStringLiteral("コード [") + code.trimmed() +
                  QStringLiteral("]は他の端末で変更されています｡\r\n"
                                 "保存されている内容を確認してから登録し直して下さい｡"));
    EXPECT_EQ(stored(), QStringLiteral("よそ/2500"));
}

TEST_F(BsMasterFlow, RowsThatCannotBeReadStopTheWorkAndATableInUseIsNamed)
{
    MasterRows failed;
    failed.error = QStringLiteral("ﾃｰﾌﾞﾙがありません");
    EXPECT_TRUE(BsMst_LoadFailed(failed, s.mode));
    EXPECT_EQ(prompter.titledTexts(), QStringList{s.mode.caption + QStringLiteral("(CSComboBox1_Click)|") +
                                                  failed.error + QStringLiteral("\r\n作業を中断します｡")});
    prompter.asked.clear();
    MasterRows held;
    held.inUse = true;
    EXPECT_FALSE(BsMst_LoadFailed(held, s.mode)) << "a table in use is said on its own";
    MasterRows read;
    read.ok = true;
    EXPECT_FALSE(BsMst_LoadFailed(read, s.mode));
    EXPECT_TRUE(prompter.asked.isEmpty());
    BsMst_TellInUse(QStringLiteral("M作業１３"), s.mode);
    EXPECT_EQ(prompter.last().text,
              QStringLiteral("他の処理で[M作業１３]が使用されているためｵｰﾌﾟﾝできませんでした｡\r\n"
                             "分類ﾘｽﾄから削除します｡"));
    EXPECT_EQ(BsMst_ListedRow(s, QStringLiteral(" ") + code + QStringLiteral(" ")), &s.rows[0]);
    EXPECT_EQ(BsMst_ListedRow(s, QStringLiteral("ない")), nullptr);
}

} // namespace bs_master_flow_test
} // namespace lm::test
