// The entry dialog's OK as a flow over what it was told and what was typed, with no dialog: the checks of
// the code and name, a dealer added, changed and deleted in 各種マスター.mdb (the deletion asked with No the
// default), a code taken or gone, a row another workstation changed meanwhile refused, and the car-name list
// following a renamed or deleted car name.

#include "masters_fixture.h"

#include "masters/master_edit.h"
#include "masters/small_masters.h"
#include "platform/ini/ini_file.h"
#include "settings/paths.h"
#include "store/schema.h"
#include "store/shipped_data.h"

namespace lm::test
{
namespace master_edit_flow_test
{

using namespace masters;
// The dialog closes once the row is written; else it stays with what was typed.
const ScreenOutcome<> closes = ScreenOutcome<>::close(), stays = ScreenOutcome<>::stay();

class MasterEditFlow : public MastersTest
{
protected:
    // The tables have to exist before rows are put into them. The last call draws on both the
    // master rows and the SAMPLE tables, limited to 各種マスター.mdb.
    void SetUp() override
    {
        MastersTest::SetUp();
        schema::Schema_CreateMasters(dbDir);
        ShippedData_FillFrom(dbDir, ShippedData_Read(ShippedSet::Masters));
        masters({QStringLiteral("各種マスター.mdb")});
    }
    // The request of small-master kind `kind` as its screen makes it.
    static MasterEditRequest request(int kind, int operation, const QString& name = {},
                                     const QString& extra = {})
    {
        // A numeric code has no length of its own, so the digits of its highest value serve: 99999
        // allows five. A text code has its own length and no highest value.
        const SmallMasterKind& k = SmallMaster_Kind(kind);
        MasterEditRequest r;
        r.MasterNo = k.masterNo;
        r.DatabaseFile = k.dbFile;
        r.TableName = k.dialogTable;
        r.CodeLength = k.textCode ? k.codeLength : int(QString::number(k.codeMax).size());
        r.CodeFormat = k.textCode ? QString() : QStringLiteral("9");
        r.CodeMaxValue = k.textCode ? QVariant() : QVariant(k.codeMax);
        r.NameLength = k.nameLength;
        r.NameBox = k.nameBox;
        // 0 adds, 1 changes and 2 deletes.
        r.Operation = operation;
        // The name and address are those the window showed, not those typed. The flow compares
        // them with the stored row to notice a change made elsewhere.
        r.Name = name;
        r.Address = extra;
        return r;
    }
    // Both columns come as one text, so a single comparison covers them; an empty list means that
    // the row does not exist.
    QVariantList dealer(int code)
    {
        return values(QStringLiteral("各種マスター.mdb"),
                      QStringLiteral("SELECT 名称 || '/' || 住所 FROM Mディーラー WHERE コード = ?"), {code});
    }
    const QString title = QStringLiteral("ディーラー(所有者)マスター追加");
};

// Each case passes the checks before its own and fails exactly one. "123456" has six digits where
// five are allowed, "0" is a number but below 1, and a name of blanks counts as missing.
TEST_F(MasterEditFlow, WhatWasTypedIsCheckedBeforeAnythingIsWritten)
{
    const struct {
        QString code, name, text;
    } cases[] = {
        {QString(), QStringLiteral("名"), QStringLiteral("コードを入力して下さい！")},
        {QStringLiteral("123456"), QStringLiteral("名"), QStringLiteral("コードの桁数が多すぎます！")},
        {QStringLiteral("12a"), QStringLiteral("名"), QStringLiteral("コードは数字で入力して下さい！")},
        {QStringLiteral("0"), QStringLiteral("名"),
         QStringLiteral("コードは1～99999の範囲で入力して下さい！")},
        {QStringLiteral("778"), QStringLiteral("  "), QStringLiteral("名称を入力して下さい！")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        // The whole list of messages is compared below, so those of the case before must be gone;
        // it also shows that a case reports one fault and not several.
        prompter.asked.clear();
        EXPECT_EQ(MasterEditFlow_Ok(request(3, 0), {c.code, c.name, {}}, title).outcome, stays);
        EXPECT_EQ(prompter.titledTexts(), QStringList{title + u'|' + c.text});
    }
    EXPECT_TRUE(dealer(778).isEmpty());
}

// The steps build on one another: dealer 778 is added, changed here and elsewhere, and deleted,
// and each request carries what the step before left in the row.
TEST_F(MasterEditFlow, ADealerIsAddedChangedAndDeletedAfterItsQuestion)
{
    // The blanks around the code are dropped, and ResultCode gives the code as it was stored.
    const MasterEditOk added = MasterEditFlow_Ok(
        request(3, 0), {QStringLiteral(" 778 "), QStringLiteral("新ディーラー"), QStringLiteral("新住所")},
        title);
    EXPECT_EQ(added.outcome, closes);
    EXPECT_EQ(added.ResultCode, QStringLiteral("778"));
    EXPECT_EQ(dealer(778), QVariantList{QStringLiteral("新ディーラー/新住所")});
    EXPECT_TRUE(prompter.asked.isEmpty());

    EXPECT_EQ(
        MasterEditFlow_Ok(request(3, 0), {QStringLiteral("778"), QStringLiteral("別"), {}}, title).outcome,
        stays);
    EXPECT_EQ(prompter.last().text, QStringLiteral("このコードは既に登録されています！"));

    // The address changed there, the name here: both stay.
    run(QStringLiteral("各種マスター.mdb"),
        QStringLiteral("UPDATE Mディーラー SET 住所 = 'よその住所' WHERE コード = 778"));
    // The address typed equals the address shown, so it does not count as edited and the one
    // stored meanwhile survives; only the name is written.
    EXPECT_EQ(MasterEditFlow_Ok(
                  request(3, 1, QStringLiteral("新ディーラー"), QStringLiteral("新住所")),
                  {QStringLiteral("778"), QStringLiteral("改ディーラー"), QStringLiteral("新住所")}, title)
                  .outcome,
              closes);
    EXPECT_EQ(dealer(778), QVariantList{QStringLiteral("改ディーラー/よその住所")});

    // The name changed there too: refused, nothing written.
    run(QStringLiteral("各種マスター.mdb"),
        QStringLiteral("UPDATE Mディーラー SET 名称 = 'よその名前' WHERE コード = 778"));
    prompter.asked.clear();
    // Here the name was shown as 改ディーラー, is stored as よその名前 and is typed as こちらの名前, so neither
    // value may silently win. The message names the dealer as it was shown.
    EXPECT_EQ(MasterEditFlow_Ok(
                  request(3, 1, QStringLiteral("改ディーラー"), QStringLiteral("よその住所")),
                  {QStringLiteral("778"), QStringLiteral("こちらの名前"), QStringLiteral("よその住所")},
                  title)
                  .outcome,
              stays);
    EXPECT_EQ(prompter.last().text, QStringLiteral("[改ディーラー]は他の端末で変更されています｡\r\n"
                                                   "保存されている内容を確認してから登録し直して下さい｡"));
    EXPECT_EQ(dealer(778), QVariantList{QStringLiteral("よその名前/よその住所")});

    // Built from the row as stored now; with older values the deletion would be refused for the
    // change made elsewhere, as the next test shows.
    const MasterEditRequest del = request(3, 2, QStringLiteral("よその名前"), QStringLiteral("よその住所"));
    prompter.asked.clear();
    prompter.answer(AnsNo);
    EXPECT_EQ(
        MasterEditFlow_Ok(del, {QStringLiteral("778"), QStringLiteral("よその名前"), {}}, title).outcome,
        stays);
    EXPECT_EQ(prompter.last().text, QStringLiteral("[よその名前]を削除します｡\r\nよろしいですか？"));
    // These bits of the message box style choose the default button, and 256 is the second one,
    // which is No in a Yes/No question. Pressing Enter without reading must not delete.
    EXPECT_EQ(prompter.last().buttons & 0x300, 256);
    EXPECT_FALSE(dealer(778).isEmpty());
    prompter.answer(AnsYes);
    EXPECT_EQ(
        MasterEditFlow_Ok(del, {QStringLiteral("778"), QStringLiteral("よその名前"), {}}, title).outcome,
        closes);
    EXPECT_TRUE(dealer(778).isEmpty());
    // The row has gone by now, so even with Yes the deletion ends in a message and the dialog
    // stays open.
    prompter.answer(AnsYes);
    EXPECT_EQ(
        MasterEditFlow_Ok(del, {QStringLiteral("778"), QStringLiteral("よその名前"), {}}, title).outcome,
        stays);
    EXPECT_EQ(prompter.last().text, QStringLiteral("このコードは登録されていません！"));
}

// The window shows a dealer; another workstation changes its address before the clerk's deletion. The row
// is not deleted, and the refusal names the address as stored now; left as shown, it goes.
TEST_F(MasterEditFlow, ADeleteOfADealerChangedElsewhereSinceTheWindowShowedItIsRefusedNamingTheValue)
{
    ASSERT_EQ(MasterEditFlow_Ok(
                  request(3, 0),
                  {QStringLiteral("779"), QStringLiteral("見本ディーラー"), QStringLiteral("元の住所")},
                  title)
                  .outcome,
              closes);
    // The address is the one on display before the other workstation's update below, which makes
    // this request out of date.
    const MasterEditRequest del = request(3, 2, QStringLiteral("見本ディーラー"), QStringLiteral("元の住所"));
    run(QStringLiteral("各種マスター.mdb"),
        QStringLiteral("UPDATE Mディーラー SET 住所 = '移転先' WHERE コード = 779"));
    prompter.asked.clear();
    // The clerk agrees to the deletion, so what stops it is the comparison with the stored row and
    // not the answer.
    prompter.answer(AnsYes);
    EXPECT_EQ(
        MasterEditFlow_Ok(del, {QStringLiteral("779"), QStringLiteral("見本ディーラー"), {}}, title).outcome,
        stays);
    // Only the column that differs is named, with its stored value; the name is unchanged and does
    // not appear.
    EXPECT_EQ(prompter.last().text, QStringLiteral("画面を開いた後に他の端末で次の値が変更されています｡\r\n"
                                                   "住所【移転先】\r\n削除していません｡"));
    EXPECT_EQ(dealer(779), QVariantList{QStringLiteral("見本ディーラー/移転先")});

    // The same deletion goes through once the request carries the stored address. The address
    // typed is empty both times, so a deletion goes by what was shown and not by what was typed.
    const MasterEditRequest shownNow =
        request(3, 2, QStringLiteral("見本ディーラー"), QStringLiteral("移転先"));
    prompter.answer(AnsYes);
    EXPECT_EQ(
        MasterEditFlow_Ok(shownNow, {QStringLiteral("779"), QStringLiteral("見本ディーラー"), {}}, title)
            .outcome,
        closes);
    EXPECT_TRUE(dealer(779).isEmpty());
}

// The car names in use are kept as one text with a colon after each name. Renaming has to replace
// the name in its place, and deleting has to take out the name together with its colon.
TEST_F(MasterEditFlow, TheCarNameListFollowsARenamedOrDeletedCarName)
{
    MasterEditRequest add = request(1, 0);
    ASSERT_EQ(MasterEditFlow_Ok(add, {QStringLiteral("901"), QStringLiteral("旧車名"), {}}, title).outcome,
              closes);
    MasterEditRequest rename = request(1, 1, QStringLiteral("旧車名"));
    // The list SYSINIT.ini holds (the one read at start may be older).
    ASSERT_TRUE(ini::WritePrivateProfileString(QStringLiteral("ﾏｽﾀｰ関係"), QStringLiteral("使用車種DB"),
                                               QStringLiteral("他車名:旧車名:"),
                                               settings::paths().DataDir + QStringLiteral("/SYSINIT.ini")));
    // This list lacks 他車名, which the file has. If the flow worked from it, the rename would lose
    // the other name; the result 他車名:新車名: shows that it starts from the file.
    rename.CarNameList = QStringLiteral("旧車名:");
    const MasterEditOk renamed =
        MasterEditFlow_Ok(rename, {QStringLiteral("901"), QStringLiteral("新車名"), {}}, title);
    ASSERT_EQ(renamed.outcome, closes);
    EXPECT_EQ(renamed.NewCarNameList, QStringLiteral("他車名:新車名:"));
    MasterEditRequest drop = request(1, 2, QStringLiteral("新車名"));
    drop.CarNameList = renamed.NewCarNameList;
    prompter.answer(AnsYes);
    const MasterEditOk dropped =
        MasterEditFlow_Ok(drop, {QStringLiteral("901"), QStringLiteral("新車名"), {}}, title);
    ASSERT_EQ(dropped.outcome, closes);
    EXPECT_EQ(dropped.NewCarNameList, QStringLiteral("他車名:"));
    // The returned list alone would not show that the change was stored, so the file is read back
    // as well.
    EXPECT_EQ(ini::GetPrivateProfileString(QStringLiteral("ﾏｽﾀｰ関係"), QStringLiteral("使用車種DB"),
                                           QString(),
                                           settings::paths().DataDir + QStringLiteral("/SYSINIT.ini")),
              QStringLiteral("他車名:"));
}

} // namespace master_edit_flow_test
} // namespace lm::test
