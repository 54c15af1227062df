// The entry rules of the OCR sheets over a sheet filled from a job: a printed code caption writing its
// code, the business-kind code and the application kinds keeping step, the mark cells of the address
// boxes, the box keys, the option boxes and the digit panels that open the change-entry window.

#include "forms/ocr_fixture.h"

namespace lm::forms::ocr_entry_test
{
namespace
{

using namespace ocrctl;
using OcrEntryTest = test::OcrTest;

int tickedKindOf(const OcrSheetState& st)
{
    for (int i : st.indices(Kind))
        if (st.ticked(Kind, i))
            return i;
    return -1;
}

TEST_F(OcrEntryTest, ACodeCaptionWritesItsCodeAndTicksItsKind)
{
    addOcrJob();
    OcrSheetState st = open(ocrSheet1());
    // "3 移転" on empty boxes: box 0 stays empty, box 1 takes 3, 移転登録 is ticked.
    OcrCaption_Click(st, 3);
    EXPECT_EQ(boxes(st, 0, 2), QStringLiteral(" 3"));
    EXPECT_EQ(tickedKindOf(st), 6);
    EXPECT_EQ(st.TickedKind, 6);
    // Again: both boxes are emptied, the kind stays ticked.
    OcrCaption_Click(st, 3);
    EXPECT_EQ(boxes(st, 0, 2), QStringLiteral("  "));
    EXPECT_EQ(tickedKindOf(st), 6);
    // "11 所有者変更記録" takes both boxes.
    OcrCaption_Click(st, 10);
    EXPECT_EQ(boxes(st, 0, 2), QStringLiteral("11"));
    EXPECT_EQ(tickedKindOf(st), 10);
    // While the opening's timer runs a caption does nothing.
    st.Timer1Running = true;
    OcrCaption_Click(st, 3);
    EXPECT_EQ(boxes(st, 0, 2), QStringLiteral("11"));
}

TEST_F(OcrEntryTest, TypedCodesTickTheirKindAndOtherCodesUntickIt)
{
    addOcrJob();
    OcrSheetState st = open(ocrSheet1());
    st.setImText2(0, QStringLiteral("1"));
    EXPECT_EQ(tickedKindOf(st), -1); // box 0 alone decides nothing
    st.setImText2(1, QStringLiteral("1"));
    EXPECT_EQ(tickedKindOf(st), 10);
    st.setImText2(0, QString());
    st.setImText2(1, QStringLiteral("7"));
    EXPECT_EQ(tickedKindOf(st), -1);
    EXPECT_EQ(st.TickedKind, -1);
    // A letter in a code box is no code: it unticks, and the sheet goes on.
    st.setImText2(1, QStringLiteral("4"));
    EXPECT_EQ(tickedKindOf(st), 1);
    st.setImText2(1, QStringLiteral("A"));
    EXPECT_EQ(tickedKindOf(st), -1);
    // 新規登録 empties both boxes.
    st.setImText2(1, QStringLiteral("5"));
    st.setCheck(Kind, 0, 1);
    EXPECT_EQ(boxes(st, 0, 2), QStringLiteral("  "));
    EXPECT_EQ(tickedKindOf(st), 0);
}

TEST_F(OcrEntryTest, AKindWhoseOwnCodeIsNoWayBackStaysTicked)
{
    addOcrJob();
    OcrSheetState st = open(ocrSheet3());
    // 自動車検査証再交付 writes 3, which does not lead back to a kind: the kind the clerk ticked stays.
    st.setCheck(Kind, 5, 1);
    EXPECT_EQ(st.imText2(0), QStringLiteral("3"));
    EXPECT_EQ(tickedKindOf(st), 5);
    EXPECT_EQ(st.TickedKind, 5);
    st.setCheck(Kind, 8, 1);
    EXPECT_EQ(st.imText2(0), QStringLiteral("5"));
    EXPECT_EQ(tickedKindOf(st), 8);
    // Typed, 3 leads nowhere and unticks the certificate kind; 2 ticks 臨時検査.
    st.setImText2(0, QStringLiteral("3"));
    EXPECT_EQ(tickedKindOf(st), -1);
    st.setImText2(0, QStringLiteral("2"));
    EXPECT_EQ(tickedKindOf(st), 4);
    // On this sheet a caption toggles its box: "1 １年指定整備車" on the 1 the fill wrote empties it.
    ASSERT_EQ(st.imText2(7), QStringLiteral("1"));
    OcrCaption_Click(st, 32);
    EXPECT_EQ(st.imText2(7), QString());
    OcrCaption_Click(st, 34);
    EXPECT_EQ(st.imText2(7), QStringLiteral("3"));
}

TEST_F(OcrEntryTest, MarkCellsFollowTheAddressCharacters)
{
    test::OcrJob j;
    addOcrJob(j);
    cfg.chukoShinkiPrint = 1;
    OcrSheetState st = open(ocrSheet1());
    st.setImText2(60, QStringLiteral("A"));
    EXPECT_EQ(st.Label3(60), print::kLabelMarked);
    OcrMark_Click(st, 60);
    EXPECT_EQ(st.Label3(60), print::kLabelWhite);
    OcrMark_Click(st, 60);
    EXPECT_EQ(st.Label3(60), print::kLabelMarked);
    for (const char16_t* plain : {u"5", u"-", u"－", u" "}) {
        st.setImText2(60, QString::fromUtf16(plain));
        EXPECT_EQ(st.Label3(60), print::kLabelWhite) << QString::fromUtf16(plain).toStdString();
        OcrMark_Click(st, 60);
        EXPECT_EQ(st.Label3(60), print::kLabelWhite);
    }
}

TEST(OcrBoxRule, EachBoxTakesTheCharactersOfItsField)
{
    struct Case {
        const OcrSheetTraits& sheet;
        int box;
        const char16_t* typed;
        std::optional<QString> taken;
    };
    const OcrSheetTraits& one = ocrSheet1();
    const OcrSheetTraits& three = ocrSheet3();
    const OcrSheetTraits& special = ocrSheet3S();
    const Case cases[] = {
        {special, 0, u"５", QStringLiteral("5")}, // a box of neither legend nor number: a digit or a capital
        {special, 0, u"ｂ", QStringLiteral("B")},
        {special, 0, u"a", QStringLiteral("A")},
        {special, 0, u"Ｂ", QStringLiteral("B")},
        {special, 0, u"あ", std::nullopt},
        {special, 0, u"－", std::nullopt},
        {one, 3, u"５", QStringLiteral("5")}, // 補助シート, a count: a digit only
        {one, 3, u"ｂ", std::nullopt},
        {one, 3, u"A", std::nullopt},
        {one, 3, u"－", std::nullopt},
        {one, 3, u"12", std::nullopt},        // one character a box
        {one, 3, u" ", QString()},            // a blank empties the box
        {one, 4, u"－", QStringLiteral("-")}, // 番号指示, "二輪は [－]"
        {one, 4, u"1", std::nullopt},
        {one, 45, u"７", QStringLiteral("7")}, // 住所コード: digits
        {one, 45, u"K", std::nullopt},
        {one, 190, u"K", std::nullopt},       // 装置名等コード
        {three, 2, u"ａ", std::nullopt},      // 種別 without a printed legend: digits
        {one, 2, u"２", QStringLiteral("2")}, // 手数料: a code of its legend, narrowed
        {one, 2, u"5", std::nullopt},         // ... a digit outside it refused
        {one, 2, u"a", std::nullopt},         // ... a letter too
        {one, 2, u" ", QString()},
        {one, 1, u"Y", std::nullopt}, // 業務種別
        {three, 0, u"9", std::nullopt},
        {three, 0, u"８", QStringLiteral("8")},
        {three, 1, u"2", std::nullopt},
        {three, 17, u"９", QStringLiteral("9")},
        {one, 60, u"－", QStringLiteral("-")}, // the lot number: converted, anything else kept (and marked)
        {one, 60, u"ｂ", QStringLiteral("B")},
        {one, 60, u"ﾋ", QStringLiteral("ﾋ")},
        {one, 60, u"𠮷", QStringLiteral("𠮷")},
        {one, 21, u"ａ", QStringLiteral("ａ")}, // a name box takes a name's characters as typed
        {one, 21, u"𠮷", QStringLiteral("𠮷")},
        {one, 83, u"吉", QStringLiteral("吉")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OcrBox_Conform(c.sheet, c.box, QString::fromUtf16(c.typed)), c.taken)
            << c.box << " " << QString::fromUtf16(c.typed).toStdString();
}

TEST_F(OcrEntryTest, BoxKeysMoveAlongTheSheet)
{
    addOcrJob();
    cfg.chukoShinkiPrint = 1;
    OcrSheetState st = open(ocrSheet1());
    st.Tab = 1;
    OcrTab_Click(st);
    EXPECT_EQ(st.Focus, (OcrControlRef{Box, 82}));
    // A typed character moves on to the next box; 215 goes to the application date.
    st.setImText2(90, QStringLiteral("X"));
    EXPECT_EQ(st.Focus, (OcrControlRef{Box, 91}));
    st.setImText2(215, QStringLiteral("1"));
    EXPECT_EQ(st.Focus, (OcrControlRef{Date, 0}));
    // Backspace: a filled box is emptied and keeps the focus; an empty one goes back; 82 stays.
    int key = ocrkey::Backspace;
    OcrBox_KeyDown(st, 90, key);
    EXPECT_EQ(key, 0);
    EXPECT_EQ(st.imText2(90), QString());
    EXPECT_EQ(st.Focus, (OcrControlRef{Box, 90}));
    key = ocrkey::Backspace;
    OcrBox_KeyDown(st, 90, key);
    EXPECT_EQ(st.Focus, (OcrControlRef{Box, 89}));
    key = ocrkey::Backspace;
    st.setImText2(82, QString());
    OcrBox_KeyDown(st, 82, key);
    EXPECT_EQ(st.Focus, (OcrControlRef{Box, 82}));
    // Enter in box 218 (it has no exit key) selects the next page: from page 0 to page 1.
    st.Tab = 0;
    OcrTab_Click(st);
    key = ocrkey::Enter;
    OcrBox_KeyDown(st, 218, key);
    EXPECT_EQ(st.Tab, 1);
    // Page Down wraps from the third page to the first.
    st.Tab = 2;
    EXPECT_TRUE(OcrPage_Key(st, ocrkey::PageDown));
    EXPECT_EQ(st.Tab, 0);
    EXPECT_EQ(st.Focus, (OcrControlRef{Text1, 0}));
    EXPECT_TRUE(st.FrameEnabled[0]);
    EXPECT_FALSE(st.FrameEnabled[2]);
}

TEST_F(OcrEntryTest, ElectronicCertificateHidesMileageAndWorkshop)
{
    addOcrJob();
    OcrSheetState st = open(ocrSheet1());
    st.setCheck(Check2, 0, 1);
    EXPECT_EQ(st.value(Check2, 1), 0);
    EXPECT_EQ(st.value(Check2, 2), 0);
    EXPECT_FALSE(st.at(Panel, 52).Visible);
    EXPECT_FALSE(st.at(Panel, 60).Visible);
    EXPECT_FALSE(st.at(Box, 185).Enabled);
    st.setCheck(Check2, 0, 0);
    EXPECT_TRUE(st.at(Panel, 55).Visible);
    EXPECT_TRUE(st.at(Panel, 64).Visible);
    EXPECT_TRUE(st.at(Box, 185).Enabled);
}

TEST_F(OcrEntryTest, OnlyEditablePanelsOpenTheChangeWindow)
{
    addOcrJob();
    OcrSheetState st = open(ocrSheet1());
    OcrPanel_Click(st, 3); // the plated job's registration number
    EXPECT_FALSE(st.Change.Visible);
    OcrPanel_Click(st, 20);
    EXPECT_TRUE(st.Change.Visible);
    EXPECT_EQ(st.EditKind, 2);
    EXPECT_EQ(st.Change.Prompt, QStringLiteral("申請書に印字する車台番号を入力して下さい｡"));
    EXPECT_EQ(st.Change.ImText5[4].text, QStringLiteral("ABC-1234567"));
    EXPECT_EQ(st.Focus, (OcrControlRef{ChangeText, 4}));
    EXPECT_FALSE(st.MainAreaEnabled);
    EXPECT_FALSE(st.at(Command, 0).Enabled);
    // While the window is up the boxes cannot take the focus.
    EXPECT_FALSE(st.canFocus({Box, 0}));
}

} // namespace
} // namespace lm::forms::ocr_entry_test
