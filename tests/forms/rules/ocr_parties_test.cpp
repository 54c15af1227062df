// Names and addresses of the OCR sheets: the same-as boxes of sheet no. 1, leaving a name or address
// field (the boxes follow it), an address the master cannot place, the base-location list, and the
// corporate user of the special sheet no. 3.

#include "forms/ocr_fixture.h"

#include "forms/ocr/ocr_parties.h"
#include "settings/sysinit_settings.h"

namespace lm::forms::ocr_parties_test
{
namespace
{

using namespace ocrctl;
using OcrPartiesTest = test::OcrTest;

TEST_F(OcrPartiesTest, SameAsBoxesCopyTheUserAndEmptyItsBoxes)
{
    addOcrJob();
    cfg.chukoShinkiPrint = 1;
    OcrSheetState st = open(ocrSheet1());
    ASSERT_EQ(boxes(st, 83, 4), QStringLiteral("山田太郎"));
    st.setImText2(82, QStringLiteral("1"));
    EXPECT_EQ(st.imText1(1), QStringLiteral("山田太郎"));
    EXPECT_EQ(boxes(st, 83, 20), QString(20, u' '));
    st.setImText2(82, QString());
    EXPECT_EQ(boxes(st, 83, 4), QStringLiteral("山田太郎"));
    // The owner's address box: 103 "1" takes the user's address and empties the user's address boxes.
    st.setImText2(103, QStringLiteral("1"));
    EXPECT_EQ(st.imText1(2), st.imText1(4));
    EXPECT_EQ(boxes(st, 104, 36), QString(36, u' '));
    st.setImText2(103, QString());
    EXPECT_EQ(boxes(st, 104, 12), QStringLiteral("131090002   "));
}

TEST_F(OcrPartiesTest, LeavingANameOrAddressFieldKeepsTheBoxesInStep)
{
    addOcrJob();
    cfg.chukoShinkiPrint = 1;
    OcrSheetState st = open(ocrSheet1());
    st.Tab = 2;
    OcrTab_Click(st);
    // The owner's name made the user's: leaving it marks 82 and empties the user's name boxes.
    OcrParty_GotFocus(st, 1);
    st.setText1(1, QStringLiteral("山田太郎"));
    OcrParty_LostFocus(st, 1);
    EXPECT_EQ(st.imText2(82), QStringLiteral("1"));
    EXPECT_EQ(boxes(st, 21, 4), QStringLiteral("山田太郎"));
    EXPECT_EQ(boxes(st, 83, 20), QString(20, u' '));
    // A user's name edited to another person's: 82 stays empty, the user's boxes take the new name.
    st.setImText2(82, QString());
    OcrParty_GotFocus(st, 3);
    st.setText1(3, QStringLiteral("佐藤花子"));
    OcrParty_LostFocus(st, 3);
    EXPECT_EQ(st.imText2(82), QString());
    EXPECT_EQ(boxes(st, 83, 4), QStringLiteral("佐藤花子"));
    // The user's address moved to 練馬: the code follows; the base location still begins with 東京都.
    OcrParty_GotFocus(st, 4);
    st.setText1(4, QStringLiteral("東京都練馬区豊玉北3-4"));
    OcrParty_LostFocus(st, 4);
    EXPECT_EQ(boxes(st, 104, 12), QStringLiteral("131200001   "));
    EXPECT_EQ(boxes(st, 116, 3), QStringLiteral("3 4"));
    EXPECT_EQ(st.imText2(140), QStringLiteral("1"));
    // An owner's address whose prefecture cannot be read: the lookup says so and leaves the code empty.
    OcrParty_GotFocus(st, 2);
    st.setText1(2, QStringLiteral("品川区東品川1-2"));
    OcrParty_LostFocus(st, 2);
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().text, QStringLiteral("都道府県を識別できません！"));
    EXPECT_EQ(prompter.last().title, QStringLiteral("所有者住所からコードを検索"));
    EXPECT_EQ(boxes(st, 41, 12), QString(12, u' '));
    EXPECT_EQ(st.Focus, (OcrControlRef{Text1, 3}));
}

TEST_F(OcrPartiesTest, TheBaseLocationListCodesThePrefectureAndLeavesTheSettingAlone)
{
    addOcrJob();
    settings::sysIni().JibaiBase = QStringLiteral("東京都:神奈川県");
    cfg.baseLocation = QStringLiteral("東京都");
    OcrSheetState st = open(ocrSheet1());
    st.at(Combo, 0).Text = QStringLiteral("神奈川県");
    OcrCombo_Click(st);
    EXPECT_EQ(st.imText2(140), QString());
    EXPECT_EQ(boxes(st, 141, 12), QStringLiteral("14          "));
    EXPECT_EQ(st.BaseLocation, QStringLiteral("神奈川県"));
    EXPECT_EQ(st.Focus, (OcrControlRef{Command, 0}));
    st.at(Combo, 0).Text = QStringLiteral("印字しない");
    OcrCombo_Click(st);
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().text, QStringLiteral("都道府県を識別できません！"));
    EXPECT_EQ(boxes(st, 141, 36), QString(36, u' '));
    EXPECT_EQ(st.BaseLocation, QStringLiteral("印字しない"));
    // The intake's list of base locations is the program's setting: the sheet never changes it.
    EXPECT_EQ(settings::sysIni().JibaiBase, QStringLiteral("東京都:神奈川県"));
}

TEST_F(OcrPartiesTest, TheSpecialSheetFollowsACorporateUsersName)
{
    test::OcrJob j;
    j.representative = QStringLiteral("代表取締役 鈴木一郎");
    addOcrJob(j);
    OcrSheetState st = open(ocrSheet3S());
    ASSERT_FALSE(st.ticked(Check1, 0));
    st.setText1(3, QStringLiteral("鈴木運送(株)"));
    EXPECT_TRUE(st.ticked(Check1, 0));
    EXPECT_TRUE(st.at(Text1, 1).Visible);
    EXPECT_EQ(st.imText1(1), QStringLiteral("代表取締役 鈴木一郎"));
    // The user's name switch closes the name, the representative and its box.
    st.setCheck(Check1, 2, 0);
    EXPECT_FALSE(st.at(Text1, 3).Enabled);
    EXPECT_FALSE(st.at(Check1, 0).Enabled);
    EXPECT_FALSE(st.at(Text1, 1).Enabled);
    st.setText1(3, QStringLiteral("鈴木一郎"));
    EXPECT_FALSE(st.ticked(Check1, 0));
    EXPECT_FALSE(st.at(Text1, 1).Visible);
}

} // namespace
} // namespace lm::forms::ocr_parties_test
