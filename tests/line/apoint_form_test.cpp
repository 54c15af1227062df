/*
 * Exercises the form that books a vehicle's completion inspection on the line, whole or item by
 * item. The fixture stores a job with mixed verdicts, and open() then loads the form on that
 * vehicle. The tests click its buttons and check boxes while the scripted prompter answers the
 * dialogs. Results are read from the ticks, the messages, the file in the line's folder and the
 * index record. The last two tests switch to two lines and check which of them the form lets the
 * user choose.
 */
#include "line/ui/ApointForm.h"

#include "controls/LvChoice.h"
#include "line_fixture.h"
#include "print/marks.h"

#include <QCheckBox>
#include <QPushButton>

namespace lm::test
{
namespace
{

using namespace line;

const QString Car = QStringLiteral("品川　　 300 さ 1234");

class ApointFormTest : public LineTest
{
protected:
    void SetUp() override
    {
        LineTest::SetUp();
        addJob(Car, 7);
        // Completion results: side slip passed, main brake failed, headlight passed; the rest unmeasured.
        KensaRec k = kensaOf(Car);
        Verdict_Set(k.判定[1], VgSideSlip, 1, 3);
        Verdict_Set(k.判定[1], VgMainBrake, 2, 3);
        Verdict_Set(k.判定[1], VgHeadlamp, 1, 3);
        int msg = 0;
        ASSERT_EQ(Kensa_Access(1, k, msg), DbOk);
        AllDB_Close();
    }
    // Runs the form's start by hand without showing it. The vehicle and the reservation kind are
    // given before Form_Load. The tests use 1 for a single booking and 3 for a retest.
    std::unique_ptr<ApointForm> open(int formMode, const QString& car = Car)
    {
        auto form = std::make_unique<ApointForm>(ApointPorts_Line(link));
        form->prepare({ReservationKind(formMode), VehicleRef{car}});
        form->Form_Load();
        form->Form_Activate();
        return form;
    }
    static std::array<bool, 8> ticks(const ApointForm& f)
    {
        std::array<bool, 8> t{};
        for (int i = 0; i < 8; ++i)
            t[size_t(i)] = f.SSCheck1(i)->isChecked();
        return t;
    }
};

TEST_F(ApointFormTest, RetestTicksFailedAndUnmeasuredItemsOnly)
{
    auto form = open(3);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("完成検査－再検予約"));
    EXPECT_EQ(form->kind(), 1);
    // Offered: side slip, both brakes, speedometer, exhaust, headlight, parking brake (position 3); the
    // separate brake (9) is not.
    EXPECT_FALSE(form->SSCheck1(7)->isEnabled());
    EXPECT_EQ(form->colour(0), ItemColour::Passed);
    EXPECT_EQ(form->colour(1), ItemColour::Failed);
    EXPECT_EQ(form->colour(3), ItemColour::Unmeasured);
    // Side slip (0) and headlight (5) passed and stay clear. The one failed main brake verdict
    // ticks both front (1) and rear (2). Speedometer (3), exhaust (4) and parking brake (6) are
    // unmeasured and ticked, and 7 is not offered.
    EXPECT_EQ(ticks(*form), (std::array<bool, 8>{false, true, true, true, true, false, true, false}));
    EXPECT_TRUE(form->SSCheck1(1)->styleSheet().contains(QStringLiteral("#ff0000")));
}

TEST_F(ApointFormTest, SelectionButtonsAndBrakeCoupling)
{
    auto form = open(1);
    EXPECT_EQ(ticks(*form), (std::array<bool, 8>{}));
    form->SSCommand1(4)->click(); // failed only
    EXPECT_EQ(ticks(*form), (std::array<bool, 8>{false, true, true, false, false, false, false, false}));
    form->SSCommand1(5)->click(); // unmeasured only
    EXPECT_EQ(ticks(*form), (std::array<bool, 8>{false, false, false, true, true, false, true, false}));
    form->SSCommand1(3)->click();
    form->SSCheck1(2)->click(); // the rear brake takes the front one with it
    EXPECT_TRUE(form->SSCheck1(1)->isChecked());
    // The coupling works the other way too: clearing the front brake clears the rear one.
    form->SSCheck1(1)->click();
    EXPECT_FALSE(form->SSCheck1(2)->isChecked());
    form->SSCommand1(2)->click();
    EXPECT_FALSE(form->SSCheck1(7)->isChecked()); // never an item the car does not have
}

TEST_F(ApointFormTest, BookingWritesTheReservationAndTheItemBits)
{
    auto form = open(1);
    // Nothing is ticked when a single booking opens, so this click brings the request to choose
    // items instead of the confirmation.
    form->SSCommand1(0)->click();
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().text, QStringLiteral("予約する検査項目を選択して下さい。"));
    form->SSCheck1(5)->click(); // headlight
    form->SSCheck1(1)->click(); // front and rear brake
    // The answer is queued before the click because the confirmation is asked while the click is
    // being handled.
    prompter.answer(AnsYes);
    form->SSCommand1(0)->click();
    EXPECT_EQ(prompter.last().title, QStringLiteral("単独予約実行"));
    EXPECT_TRUE(prompter.last().text.endsWith(
        QStringLiteral("選択項目の完成検査を予約します。\r\nよろしいですか？")));
    // The file name joins the plate's class number 300, its number 1234 and the board row 7 as
    // three digits.
    const QByteArray file = readFile(oa() + QStringLiteral("3001234007"));
    ASSERT_EQ(file.size(), 765);
    const IndexRec rec = indexOf(Car);
    // The mask leaves out the progress bits that addJob had already set.
    EXPECT_EQ(uint32_t(rec.進捗状況1) & print::prog1::LineReservations, print::prog1::CompSingle);
    // Each ticked box sets the bit of its index: 1, 2 and 5 give 2 + 4 + 32 = 38, or 0x26.
    EXPECT_EQ(uint32_t(rec.汎用フラグ1), 0x26u);
}

TEST_F(ApointFormTest, LineThatCannotCarryTheVehicleIsRefused)
{
    setLine(1, 1);
    writeMesIni(QStringLiteral("MESINIT.ini"), QStringLiteral("[ﾌﾞﾚｰｷ]\n最大計測ﾚﾝｼﾞ=0\n"));
    writeMesIni(QStringLiteral("MESINIT1.ini"), QStringLiteral("[ﾌﾞﾚｰｷ]\n最大計測ﾚﾝｼﾞ=1\n"));
    addJob(QStringLiteral("品川　　 300 さ 5678"), 8, 0x3, 1500); // 1500 kg + driver: over line ①'s 1500 kg
    auto form = open(1, QStringLiteral("品川　　 300 さ 5678"));
    // Values count from 0, so 1 is line ②. The form opens on it because line ① cannot take the
    // weight, and choosing ① by hand is refused and falls back to ②.
    EXPECT_EQ(form->lvChoice()->Value(), QStringLiteral("1"));
    form->lvChoice()->setValue(QStringLiteral("0"));
    ASSERT_FALSE(prompter.asked.isEmpty());
    EXPECT_EQ(prompter.last().title, QStringLiteral("予約不可"));
    EXPECT_EQ(form->lvChoice()->Value(), QStringLiteral("1"));
}

TEST_F(ApointFormTest, NeitherLineTakingTheVehicleLeavesNoLineChosen)
{
    setLine(1, 1);
    writeMesIni(QStringLiteral("MESINIT.ini"), QStringLiteral("[ﾌﾞﾚｰｷ]\n最大計測ﾚﾝｼﾞ=0\n"));
    writeMesIni(QStringLiteral("MESINIT1.ini"), QStringLiteral("[ﾌﾞﾚｰｷ]\n最大計測ﾚﾝｼﾞ=0\n"));
    addJob(QStringLiteral("品川　　 300 さ 5678"), 8, 0x3, 1500); // over both lines' 1500 kg
    auto form = open(1, QStringLiteral("品川　　 300 さ 5678"));
    // Both refusals carry the same title and text, so the first message has to occur twice.
    EXPECT_EQ(prompter.titledTexts().count(prompter.titledTexts().value(0)), 2) << "each line refused once";
    EXPECT_EQ(form->lvChoice()->Value(), QString());
    for (int i = 0; i < 2; ++i)
        EXPECT_FALSE(form->lvChoice()->button(i)->isChecked()) << i;
}

} // namespace
} // namespace lm::test
