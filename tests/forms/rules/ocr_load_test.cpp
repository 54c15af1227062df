// The OCR sheets as they open on a job: the boxes each sheet fills from the records and the settings, the
// registration number's serial, owner and user the same person, the items appended to a layout that lacks
// them (once), a job without plates, and a job whose records cannot be read.

#include "forms/ocr_fixture.h"

#include "settings/sysinit_settings.h"
#include "vehicle/vehicle_id.h"

namespace lm::forms::ocr_load_test
{
namespace
{

using namespace ocrctl;
using OcrTest = test::OcrTest;

TEST_F(OcrTest, SheetOneShowsTheJobBoxByBox)
{
    addOcrJob();
    OcrSheetState st = open(ocrSheet1());
    // Office (full-width blanks fill it), class, kana, serial right-aligned (OCR登録フォーム 1).
    EXPECT_EQ(panels(st, 0, 12), QStringLiteral("品川　　300さ1234"));
    // Last 52,340 and visit 52,400 km: the last counts (within 200 km), in hundreds.
    EXPECT_EQ(panels(st, 52, 4), QStringLiteral(" 523"));
    EXPECT_EQ(panels(st, 43, 9), QStringLiteral("123450012"));
    EXPECT_EQ(panels(st, 12, 23), QStringLiteral("ABC-1234567") + QString(12, u' '));
    EXPECT_EQ(panels(st, 58, 7), QStringLiteral("1312345"));
    // The registration number of a plated job is changed through the certificate screen only.
    EXPECT_EQ(st.at(Panel, 0).Tag, QStringLiteral("EDIT×"));
    EXPECT_FALSE(st.ticked(Kind, 5));
    EXPECT_EQ(boxes(st, 9, 1), QStringLiteral("5"));
    // Owner and user in their name boxes, the owner's address coded (足立区 千住, 5 丁目, lot 6).
    EXPECT_EQ(boxes(st, 21, 6), QStringLiteral("東京オート販"));
    EXPECT_EQ(boxes(st, 41, 12), QStringLiteral("131210001   "));
    EXPECT_EQ(boxes(st, 53, 2), QStringLiteral("5 "));
    EXPECT_EQ(boxes(st, 55, 3), QStringLiteral("6  "));
    EXPECT_EQ(boxes(st, 83, 4), QStringLiteral("山田太郎"));
    EXPECT_EQ(boxes(st, 104, 12), QStringLiteral("131090002   "));
    // The base location is the user's prefecture, coded from it; the intake's list stays as it was.
    EXPECT_EQ(st.text(Combo, 0), QStringLiteral("東京都"));
    EXPECT_EQ(st.imText2(140), QStringLiteral("1"));
    EXPECT_EQ(settings::sysIni().JibaiBase, QString());
    // Company and examinee lines; the focus waits on the print button.
    EXPECT_EQ(st.imText1(7), QStringLiteral("ルメスタ自動車(株)\r\n代表取締役 整備太郎"));
    EXPECT_EQ(st.imText1(9), QStringLiteral("検査代行\r\n受検一郎"));
    EXPECT_EQ(st.Focus, (OcrControlRef{Command, 0}));
    EXPECT_EQ(st.EditMileage, 52400);
    EXPECT_TRUE(prompter.asked.isEmpty()) << prompter.last().text.toStdString();
}

struct SerialCase {
    const char* name;
    const char16_t* carId;
    int form;
    const char16_t* serial;
};

void PrintTo(const SerialCase& c, std::ostream* os)
{
    *os << c.name;
}

class SerialTest : public OcrTest, public ::testing::WithParamInterface<SerialCase>
{
};

TEST_P(SerialTest, SerialStandsAsTheRegistrationFormSays)
{
    const SerialCase& c = GetParam();
    test::OcrJob j;
    j.carId = QString::fromUtf16(c.carId);
    addOcrJob(j);
    cfg.ocr.RegistrationForm = c.form;
    OcrSheetState st = open(ocrSheet3());
    EXPECT_EQ(panels(st, 8, 4), QString::fromUtf16(c.serial));
    EXPECT_TRUE(prompter.asked.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Serials, SerialTest,
    ::testing::Values(SerialCase{"RightAligned", u"品川　　 300 さ   12", 1, u"  12"},
                      SerialCase{"LeftAligned", u"品川　　 300 さ   12", 0, u"12  "},
                      SerialCase{"LeadingZerosDrop", u"品川　　 300 さ 0012", 1, u"  12"},
                      // A serial that is no number stands as it was typed; the sheet opens.
                      SerialCase{"NotANumber", u"品川　　 300 さ 12A4", 1, u"12A4"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OcrTest, OwnerWhoIsTheUserMarksTheSameAsBoxes)
{
    test::OcrJob j;
    j.owner = j.user;
    j.ownerAddress = j.userAddress;
    addOcrJob(j);
    OcrSheetState st = open(ocrSheet1());
    EXPECT_EQ(st.imText2(82), QStringLiteral("1"));
    EXPECT_EQ(st.imText2(103), QStringLiteral("1"));
    EXPECT_EQ(boxes(st, 83, 20), QString(20, u' '));
    EXPECT_EQ(boxes(st, 104, 36), QString(36, u' '));
    EXPECT_EQ(boxes(st, 21, 4), QStringLiteral("山田太郎"));
}

TEST_F(OcrTest, SheetsAppendTheItemsTheirLayoutLacksOnce)
{
    addOcrJob();
    const QString file = print::layoutFilePath(QStringLiteral("OCR(1号)"));
    QByteArray text = test::readFile(file);
    QList<QByteArray> lines = text.split('\n');
    lines.erase(std::remove_if(lines.begin(), lines.end(),
                               [](const QByteArray& l) {
                                   return cp932::decode(l).startsWith(QStringLiteral("区分マーク"));
                               }),
                lines.end());
    test::writeFile(file, lines.join('\n'));
    open(ocrSheet1());
    const QString after = cp932::decode(test::readFile(file));
    EXPECT_EQ(after.count(QStringLiteral("区分マーク")), 1);
    EXPECT_TRUE(after.contains(QStringLiteral("区分マーク          , 12,  56.00,  49.80")));
    const QByteArray once = test::readFile(file);
    open(ocrSheet1());
    EXPECT_EQ(test::readFile(file), once);
    // The shipped layouts hold every item already: opening leaves them as they are.
    const QByteArray shipped = test::readFile(print::layoutFilePath(QStringLiteral("OCR(専用3号)")));
    open(ocrSheet3S());
    EXPECT_EQ(test::readFile(print::layoutFilePath(QStringLiteral("OCR(専用3号)"))), shipped);
}

TEST_F(OcrTest, AJobWithoutPlatesOpensItsRegistrationForChange)
{
    test::OcrJob j;
    j.carId = CarID_Make(QStringLiteral("中古新規"), QString(), QString(), QStringLiteral("1"));
    j.jiji = 1;
    j.kind = 1;
    addOcrJob(j);
    OcrSheetState st = open(ocrSheet1());
    EXPECT_EQ(panels(st, 0, 12), QString(12, u' '));
    EXPECT_EQ(st.at(Panel, 0).Tag, QStringLiteral("EDIT○"));
    EXPECT_TRUE(st.ticked(Kind, 5));
    EXPECT_EQ(boxes(st, 5, 2), QStringLiteral("22"));

    OcrSheetState three = open(ocrSheet3());
    EXPECT_FALSE(three.ticked(Kind, 0));
    EXPECT_EQ(panels(three, 0, 12), QString(12, u' '));
    EXPECT_EQ(boxes(three, 3, 2), QStringLiteral("22"));
}

TEST_F(OcrTest, SheetThreeTicksTheInspectionAndTakesTheUsersPrefecture)
{
    test::OcrJob j;
    j.userAddress = QStringLiteral("神奈川県横浜市中区本町1");
    j.book = 0;
    addOcrJob(j);
    OcrSheetState st = open(ocrSheet3());
    EXPECT_TRUE(st.ticked(Kind, 0));
    EXPECT_EQ(st.TickedKind, 0);
    EXPECT_EQ(st.imText2(0), QStringLiteral("1"));
    EXPECT_EQ(st.imText2(7), QStringLiteral("3"));
    EXPECT_EQ(st.text(Combo, 0), QStringLiteral("神奈川県"));
    EXPECT_EQ(panels(st, 35, 6), QStringLiteral(" 52300"));
    EXPECT_EQ(st.imText1(12), QStringLiteral("ルメスタ自動車(株)\r\n代表取締役 整備太郎"));
    for (int k = 0; k < 4; ++k)
        EXPECT_TRUE(st.ticked(Check1, k));
}

TEST_F(OcrTest, ACorporateUserShowsItsRepresentative)
{
    test::OcrJob j;
    j.user = QStringLiteral("鈴木運送(株)");
    j.representative = QStringLiteral("代表取締役 鈴木一郎");
    addOcrJob(j);
    OcrSheetState st = open(ocrSheet3S());
    EXPECT_TRUE(st.ticked(Check1, 0));
    EXPECT_TRUE(st.at(Text1, 1).Visible);
    EXPECT_EQ(st.imText1(1), QStringLiteral("代表取締役 鈴木一郎"));
    EXPECT_EQ(panels(st, 12, 7), QStringLiteral("1234567"));
    EXPECT_EQ(panels(st, 0, 12), QStringLiteral("品川　　300さ1234"));
    EXPECT_EQ(st.imText1(11).count(QStringLiteral("\r\n")), 4);

    test::OcrJob person;
    person.carId = test::CarB;
    addOcrJob(person);
    OcrSheetState plain = open(ocrSheet3S());
    EXPECT_FALSE(plain.ticked(Check1, 0));
    EXPECT_FALSE(plain.at(Text1, 1).Visible);
}

TEST_F(OcrTest, ARecordThatCannotBeReadClosesTheSheetWithItsReport)
{
    OcrSheetState st(ocrSheet1());
    ASSERT_TRUE(OcrSheet_Open(st, cfg, test::CarB));
    EXPECT_FALSE(OcrSheet_FirstActivate(st));
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().title, QStringLiteral("OCR申請書(1号)印字"));
    EXPECT_TRUE(prompter.last().text.endsWith(QStringLiteral("作業を中断します｡")));
    EXPECT_TRUE(runState().WorkAbort);
}

} // namespace
} // namespace lm::forms::ocr_load_test
