// The selection lists of the name, address and use fields: when they open, with which title, kind and
// position, and what each choice writes into the field.
#include "certificate/screen/name_select.h"

#include "certificate/rules_fixture.h"
#include "certificate/screen/entry_rules.h"

namespace lm::test
{
namespace
{
using namespace certificate;

class NameSelect : public RulesTest
{
protected:
    void SetUp() override
    {
        RulesTest::SetUp();
        h.s.HtkKokyaku.使用者 = QStringLiteral("顧客の使用者");
        h.s.HtkKokyaku.使用者住所 = QStringLiteral("顧客の使用者住所");
        h.s.HtkKokyaku.依頼者 = QStringLiteral("顧客の依頼者");
        h.s.HtkKokyaku.依頼者住所 = QStringLiteral("顧客の依頼者住所");
        h.s.OpenedUserName = QStringLiteral("開いた時の使用者");
        h.s.OpenedRequesterAddress = QStringLiteral("開いた時の依頼者住所");
        h.s.OpenedHolderName = {QStringLiteral("開1"), QStringLiteral("開2"), QStringLiteral("開3")};
    }
    // Opens the list of a field, lets the dialog write its entry as CodeField_Select does, and takes the
    // choice.
    void choose(int index, int code)
    {
        const NameListRequest r = NameList_Prepare(h, index);
        ASSERT_TRUE(r.open);
        FieldText(h.f, index) = QStringLiteral("(entry name)");
        h.f.imText1[index].Tag = QStringLiteral("%1").arg(code, 5, 10, QChar(u'0'));
        NameList_Take(h, index, r, true, code);
    }
};

TEST_F(NameSelect, ListsOfTheFields)
{
    struct Case {
        int index;
        const char* title;
        const char* kind;
        int keep, x;
    } cases[] = {
        {2, "使用者の氏名", "保適氏名", 8, 2400},      {3, "使用者の住所", "保適住所", 5, 2400},
        {6, "契約者氏名(1段目)", "保適氏名", 8, 9720}, {11, "整備依頼者の氏名", "保適氏名", 8, 9360},
        {12, "整備依頼者の住所", "保適住所", 5, 9360},
    };
    for (const Case& c : cases) {
        const NameListRequest r = NameList_Prepare(h, c.index);
        EXPECT_TRUE(r.open);
        EXPECT_EQ(r.title, QString::fromUtf8(c.title));
        EXPECT_EQ(r.kind, QString::fromUtf8(c.kind));
        EXPECT_EQ(r.keepCode, c.keep);
        EXPECT_EQ(r.xOffset, c.x);
        EXPECT_FALSE(r.fixedY);
    }
    const NameListRequest use = NameList_Prepare(h, 4);
    EXPECT_EQ(use.kind, QStringLiteral("用途"));
    EXPECT_EQ(use.currentCode, 1);
    EXPECT_TRUE(use.fixedY);
    EXPECT_EQ(use.xOffset, 2040);
    EXPECT_EQ(use.yOffset, 5990);
    for (int none : {0, 1, 5, 7, 9})
        EXPECT_FALSE(NameList_Prepare(h, none).open) << none;
}

TEST_F(NameSelect, ZeroOpensTheListAndTheKeepCodeLeavesIt)
{
    h.f.imText1[2].Text = QStringLiteral(" 0 ");
    EXPECT_TRUE(NameList_OnChange(h, 2));
    EXPECT_TRUE(h.s.Request.beep);
    choose(2, 8);
    EXPECT_EQ(h.f.imText1[2].Text, QStringLiteral(" 0 "));
    EXPECT_EQ(Control_Text(h.s.Request.focus), QStringLiteral("imText1(2)"));
    EXPECT_TRUE(Keys_Text(h.s.Request.keys).isEmpty());

    h.f.imText1[1].Text = QStringLiteral("0");
    EXPECT_FALSE(NameList_OnChange(h, 1));
}

TEST_F(NameSelect, ChoicesWriteTheirSources)
{
    h.f.imText1[11].Text = QStringLiteral("依頼者欄");
    choose(2, 3);
    EXPECT_EQ(h.f.imText1[2].Text, QStringLiteral("依頼者欄"));
    EXPECT_EQ(Keys_Text(h.s.Request.keys), QStringLiteral("{ENTER}"));

    h.s.HtkKokyaku.依頼者 = QStringLiteral("顧客の依頼者"); // as read on opening
    choose(11, 1);
    EXPECT_EQ(h.f.imText1[11].Text, QStringLiteral("顧客の依頼者"));

    h.f.imText1[2].Text = QStringLiteral("書き換えた");
    choose(2, 7);
    EXPECT_EQ(h.f.imText1[2].Text, QStringLiteral("開いた時の使用者"));

    // Code 2 on the user field itself takes its text from before the list wrote its entry.
    h.f.imText1[2].Text = QStringLiteral("元の使用者");
    choose(2, 2);
    EXPECT_EQ(h.f.imText1[2].Text, QStringLiteral("元の使用者"));

    choose(12, 4);
    EXPECT_EQ(h.f.imText1[12].Text, QStringLiteral("開いた時の依頼者住所"));
    choose(3, 1);
    EXPECT_EQ(h.f.imText1[3].Text, QStringLiteral("顧客の依頼者住所"));
}

TEST_F(NameSelect, HoldersByDataRowTitledByPlace)
{
    h.f.InsRowPanel = {8, 6, 7}; // data row 3 stands in place 1
    EXPECT_EQ(NameList_Prepare(h, 10).title, QStringLiteral("契約者氏名(1段目)"));
    EXPECT_EQ(NameList_Prepare(h, 6).title, QStringLiteral("契約者氏名(2段目)"));
    choose(10, 4); // data row 1's holder, whatever its place
    EXPECT_EQ(h.f.Ins[2].Holder, QStringLiteral("契約者1"));
    choose(6, 6);
    EXPECT_EQ(h.f.Ins[0].Holder, QStringLiteral("契約者1")); // row 3's holder, now 契約者1
    choose(8, 7);
    EXPECT_EQ(h.f.Ins[1].Holder, QStringLiteral("開2"));
}

TEST_F(NameSelect, ClosedListChangesNothing)
{
    const NameListRequest r = NameList_Prepare(h, 3);
    const QString before = h.f.imText1[3].Text;
    const QString tag = h.f.imText1[3].Tag;
    NameList_Take(h, 3, r, false, 0);
    EXPECT_EQ(h.f.imText1[3].Text, before);
    EXPECT_EQ(h.f.imText1[3].Tag, tag);
    EXPECT_TRUE(Keys_Text(h.s.Request.keys).isEmpty());

    // The use list: the dialog wrote name and code; Enter moves on.
    const NameListRequest use = NameList_Prepare(h, 4);
    NameList_Take(h, 4, use, true, 3);
    EXPECT_EQ(Keys_Text(h.s.Request.keys), QStringLiteral("{ENTER}"));
    // Closed without a choice, the use list moves on as well; the field keeps its text.
    h.s.Request.keys.clear();
    const QString use4 = h.f.imText1[4].Text;
    NameList_Take(h, 4, use, false, 0);
    EXPECT_EQ(Keys_Text(h.s.Request.keys), QStringLiteral("{ENTER}"));
    EXPECT_EQ(h.f.imText1[4].Text, use4);
}

} // namespace
} // namespace lm::test
