// The change-entry window of the OCR sheets: the mileage (in hundreds, refused past six digits), the
// registration number typed for a job without plates (class marks set as the fill sets them, 中古新規),
// the desired number, the chassis number, 中断, and the office list that comes back until an office is
// chosen or the clerk cancels it.

#include "forms/ocr_fixture.h"

#include "forms/ocr/ocr_change_entry.h"
#include "vehicle/vehicle_id.h"

namespace lm::forms::ocr_change_test
{
namespace
{

using namespace ocrctl;
using OcrChangeTest = test::OcrTest;

void typeChangeFields(OcrSheetState& st, const QStringList& parts)
{
    for (int i = 0; i < parts.size(); ++i)
        st.Change.ImText5[size_t(4 + i)].text = parts[i];
}

TEST_F(OcrChangeTest, MileageIsBoxedInHundredsAndStoredWhole)
{
    test::OcrJob j;
    j.lastMileage = 123400;
    addOcrJob(j);
    OcrSheetState st = open(ocrSheet1());
    struct Case {
        double typed;
        const char16_t* boxes;
    } cases[] = {{123456, u"1234"}, {123700, u"1237"}, {98765, u" 987"}, {999999, u"9999"}};
    for (const Case& c : cases) {
        OcrPanel_Click(st, 53);
        ASSERT_TRUE(st.Change.Visible);
        EXPECT_TRUE(st.Change.NumbersVisible);
        st.Change.ImNumber5[1] = c.typed;
        EXPECT_TRUE(OcrChange_Ok(st));
        EXPECT_EQ(panels(st, 52, 4), QString::fromUtf16(c.boxes));
        EXPECT_EQ(st.EditMileage, int32_t(c.typed));
        EXPECT_FALSE(st.Change.Visible);
        EXPECT_TRUE(st.MainAreaEnabled);
        EXPECT_EQ(st.Focus, (OcrControlRef{Command, 0}));
    }
    // Seven digits would print their last six while the whole value is stored: refused in the window.
    OcrPanel_Click(st, 53);
    st.Change.ImNumber5[1] = 1234500;
    EXPECT_FALSE(OcrChange_Ok(st));
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().title, QStringLiteral("走行距離変更"));
    EXPECT_TRUE(st.Change.Visible);
    EXPECT_EQ(st.EditMileage, 999999);
    EXPECT_EQ(st.Focus, (OcrControlRef{ChangeNumber, 1}));
    // 中断 leaves everything as it was.
    OcrChange_Close(st);
    EXPECT_EQ(panels(st, 52, 4), QStringLiteral("9999"));
    EXPECT_EQ(st.EditMileage, 999999);
}

TEST_F(OcrChangeTest, ARegistrationNumberTypedForAJobWithoutPlates)
{
    test::OcrJob j;
    j.carId = CarID_Make(QStringLiteral("中古新規"), QString(), QString(), QStringLiteral("1"));
    addOcrJob(j);
    cfg.ocr.RegistrationForm = 1;
    OcrSheetState st = open(ocrSheet1());
    ASSERT_TRUE(st.CurChukoShinki);
    OcrPanel_Click(st, 9);
    EXPECT_EQ(st.Focus, (OcrControlRef{ChangeText, 7}));
    typeChangeFields(
        st, {QStringLiteral("品川"), QStringLiteral("5A0"), QStringLiteral("あ"), QStringLiteral("0012")});
    ASSERT_TRUE(OcrChange_Ok(st));
    EXPECT_EQ(panels(st, 0, 12), QStringLiteral("品川  5A0あ  12"));
    EXPECT_EQ(st.EditRegNo, QStringLiteral("品川   5A0 あ 0012"));
    EXPECT_FALSE(st.CurChukoShinki);
    // The class number's cells mark its letter, as the fill marks it.
    EXPECT_EQ(st.Label3(0), print::kLabelWhite);
    EXPECT_EQ(st.Label3(1), print::kLabelMarked);
    EXPECT_EQ(st.Label3(2), print::kLabelWhite);
    // 中古新規 chosen as the office: the boxes go blank and the job has no plates again.
    OcrPanel_Click(st, 0);
    typeChangeFields(st, {QStringLiteral("中古新規"), QString(), QString(), QString()});
    ASSERT_TRUE(OcrChange_Ok(st));
    EXPECT_EQ(panels(st, 0, 12), QString(12, u' '));
    EXPECT_TRUE(st.CurChukoShinki);
}

TEST_F(OcrChangeTest, DesiredAndChassisNumbers)
{
    addOcrJob();
    cfg.ocr.RegistrationForm = 0;
    OcrSheetState st = open(ocrSheet3());
    OcrPanel_Click(st, 45);
    EXPECT_EQ(st.EditKind, 1);
    EXPECT_EQ(st.Focus, (OcrControlRef{ChangeText, 6}));
    typeChangeFields(st, {QString(), QStringLiteral("330"), QStringLiteral("た"), QStringLiteral("8")});
    ASSERT_TRUE(OcrChange_Ok(st));
    EXPECT_EQ(panels(st, 42, 8), QStringLiteral("330た8   "));
    OcrPanel_Click(st, 12);
    typeChangeFields(st, {QStringLiteral("xyz-9876543")});
    ASSERT_TRUE(OcrChange_Ok(st));
    EXPECT_EQ(st.EditChassisNo, QStringLiteral("xyz-9876543"));
    EXPECT_EQ(panels(st, 12, 11), QStringLiteral("XYZ-9876543"));
}

TEST_F(OcrChangeTest, TheOfficeListComesBackUntilChosenAndItsCancelEndsIt)
{
    test::OcrJob j;
    j.carId = CarID_Make(QStringLiteral("中古新規"), QString(), QString(), QStringLiteral("1"));
    addOcrJob(j);
    OcrSheetState st = open(ocrSheet1());
    OcrPanel_Click(st, 0);
    typeChangeFields(st, {QStringLiteral("前の値")});
    lists.cancel(QStringLiteral("支局名"));
    OcrChange_MouseDown(st, 4, lists.ports());
    EXPECT_EQ(st.Change.ImText5[4].text, QStringLiteral("前の値"));
    EXPECT_EQ(lists.opened.size(), 1);
    lists.choose(QStringLiteral("支局名"), QStringLiteral("品川"));
    int key = ocrkey::Down;
    OcrChange_KeyDown(st, 4, key, lists.ports());
    EXPECT_EQ(key, 0);
    EXPECT_EQ(st.Change.ImText5[4].text, QStringLiteral("品川"));
    EXPECT_EQ(st.Focus, (OcrControlRef{ChangeText, 5}));
    EXPECT_EQ(lists.opened.last().caption, QStringLiteral("支局名"));
    lists.expectAllUsed();
}

} // namespace
} // namespace lm::forms::ocr_change_test
