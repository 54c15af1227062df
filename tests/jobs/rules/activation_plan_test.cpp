// The decisions of the certificate screen's first activation: the order-number field by outside link,
// the reader offered for a new job, the field that takes the first focus and the plan's set-up values.

#include "jobs/intake/activation_plan.h"
#include "support/qstring_printer.h"

#include <gtest/gtest.h>

namespace lm::test::activation_plan_test
{
namespace
{

using namespace lm::intake;

// Builds the settings of an outside link for the cases below. A LinkSearchKey of 0, the default,
// stands for lookup by order number and 1 for lookup by plate, as the case names say. Both strings
// are fixed and differ, so a test of the title can tell whether the caption came from the system's
// name or from the order-number title.
DoitSettings linkedTo(int cpuKind, int cpu, int searchKey = 0)
{
    DoitSettings c;
    c.LinkCpuKind = cpuKind;
    c.LinkCpu = cpu;
    c.LinkSearchKey = searchKey;
    c.LinkSystemName = QStringLiteral("ai21");
    c.OrderNoTitleLong = QStringLiteral("受注番号");
    return c;
}

// Runs the order-number setup over link kinds, systems, search keys and new or loaded jobs. With
// system 33, key 1 closes the field, lets the request button cover it and shows the system's name
// with a leading space, while key 0 leaves the field open for typing beside an enabled button.
TEST(OrderNoSetupTest, FieldAndRequestButtonByOutsideLink)
{
    struct Case {
        const char* name;
        DoitSettings c;
        bool newInput;
        bool fieldEnabled;
        // An empty optional expects the setup to give no read-only value at all, which is a
        // different answer from false. The rows without a link expect it, while the typed rows
        // expect an explicit false.
        std::optional<bool> readOnly;
        FieldColour colour;
        bool requestEnabled;
        bool covers;
        QString title;
    } cases[] = {
        {"no link", linkedTo(0, 0), true, false, std::nullopt, FieldColour::ButtonFace, false, false,
         QStringLiteral("受注番号")},
        {"system 36 is no link", linkedTo(1, 36), true, false, std::nullopt, FieldColour::ButtonFace, false,
         false, QStringLiteral("受注番号")},
        {"system 21, new job: the request button covers the field", linkedTo(1, 21), true, false, true,
         FieldColour::ButtonFace, true, true, QStringLiteral("受注番号")},
        {"system 33 keyed by plate: the system's name as caption", linkedTo(1, 33, 1), true, false, true,
         FieldColour::ButtonFace, true, true, QStringLiteral(" ai21")},
        {"system 33 keyed by order number: typed", linkedTo(1, 33, 0), true, true, false, FieldColour::Keep,
         true, false, QStringLiteral("受注番号")},
        {"another system, new job: typed", linkedTo(2, 13), true, true, false, FieldColour::Keep, true, false,
         QStringLiteral("受注番号")},
        {"loaded vehicle keeps its number", linkedTo(1, 21), false, false, true, FieldColour::ButtonFace,
         false, false, QStringLiteral("受注番号")},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const OrderNoSetup o = OrderNo_Setup(k.c, k.newInput);
        EXPECT_EQ(o.fieldEnabled, k.fieldEnabled);
        EXPECT_EQ(o.fieldReadOnly, k.readOnly);
        EXPECT_EQ(o.colour, k.colour);
        EXPECT_EQ(o.requestEnabled, k.requestEnabled);
        EXPECT_EQ(o.requestCovers, k.covers);
        EXPECT_EQ(o.title, k.title);
        // The frame has no column of its own: it has to agree with OutsideLink_Configured for the
        // same settings. That holds for these rows, which leave OrderNoWithoutLink unset; the next
        // test enables the frame with link kind 0.
        EXPECT_EQ(o.frameEnabled, OutsideLink_Configured(k.c));
    }
}

// Two switches together open the field when there is no link. OrderNoWithoutLink alone leaves it
// disabled, and adding JuryoTallyOn enables both frame and field.
TEST(OrderNoSetupTest, WithoutLinkTheNumberIsTypedOnlyForTheWeightTaxTally)
{
    DoitSettings c = linkedTo(0, 0);
    c.OrderNoWithoutLink = 1;
    EXPECT_FALSE(OrderNo_Setup(c, true).fieldEnabled) << "tally off";
    c.JuryoTallyOn = true;
    const OrderNoSetup o = OrderNo_Setup(c, true);
    EXPECT_TRUE(o.frameEnabled);
    EXPECT_TRUE(o.fieldEnabled);
    // The colour here is Window, whereas a field typed under an outside link expects Keep, so the
    // two ways of opening the field are told apart.
    EXPECT_EQ(o.colour, FieldColour::Window);
    // The request button stays off even though the field is open, since there is no host to ask.
    EXPECT_FALSE(o.requestEnabled);
}

// Checks which reader is offered and with which question. The two plain scanner rows differ just
// in the exit code: 0 asks the user, 1 applies the record that the board's scanner run left, with
// no question.
TEST(ReaderOfferTest, QuestionOrTheBoardsScannerRecord)
{
    // Both links are switched on here so that the rows using it prove that QR wins over the
    // scanner. With the scanner link alone the question would be the scanner's, and exit code 1
    // would lead to ApplyScan.
    DoitSettings qr;
    qr.QrLink = 1;
    qr.ScannerLink = 1;
    DoitSettings scanner;
    scanner.ScannerLink = 1;
    struct Case {
        const char* name;
        DoitSettings c;
        bool newInput, buttonEnabled;
        int exitCode;
        bool scanSetUp;
        ReaderOffer offer;
        QString question;
    } cases[] = {
        {"QR before the scanner", qr, true, true, 0, true, ReaderOffer::Ask,
         QStringLiteral("車検証のQRコードを読み取りますか？")},
        {"scanner", scanner, true, true, 0, true, ReaderOffer::Ask,
         QStringLiteral("車検証をスキャナーで読み取りますか？")},
        {"the board ran the scanner", scanner, true, true, 1, true, ReaderOffer::ApplyScan, QString()},
        {"a QR reader has no board record", qr, true, true, 1, true, ReaderOffer::Ask,
         QStringLiteral("車検証のQRコードを読み取りますか？")},
        {"loaded vehicle", scanner, false, true, 1, true, ReaderOffer::None, QString()},
        {"no reader button", scanner, true, false, 0, true, ReaderOffer::None, QString()},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const ReaderOfferPlan r = Reader_Offer(k.c, k.newInput, k.buttonEnabled, k.exitCode, k.scanSetUp);
        EXPECT_EQ(r.offer, k.offer);
        EXPECT_EQ(r.question, k.question);
    }
}

// Checks the starting field from the settings and the state of the screen. With link kind 1, key 0
// and a new job, system 13 starts on the order number but system 37 on the office. For a loaded
// vehicle the same two systems give Register and IssueDate.
TEST(FirstFocusTest, WhereTheCursorStarts)
{
    struct Case {
        const char* name;
        DoitSettings c;
        // The rows fill these flags by position, so reordering the members of FocusInput would
        // change what the rows mean without a compile error. The two rows where the reader ran
        // differ in the fourth flag alone: false moves on to the issue date, true goes back to the
        // office.
        FocusInput in;
        FirstFocus focus;
    } cases[] = {
        {"new job", linkedTo(0, 0), {true, false, false, true, false}, FirstFocus::Office},
        {"reader ran and filled the office",
         linkedTo(0, 0),
         {true, false, true, false, false},
         FirstFocus::IssueDate},
        {"reader ran without a plate", linkedTo(0, 0), {true, false, true, true, false}, FirstFocus::Office},
        {"scanner record applied", linkedTo(0, 0), {true, false, false, false, true}, FirstFocus::IssueDate},
        {"outside link keyed by order number",
         linkedTo(1, 13, 0),
         {true, false, false, true, false},
         FirstFocus::OrderNo},
        {"outside link keyed by plate",
         linkedTo(1, 13, 1),
         {true, false, false, true, false},
         FirstFocus::Office},
        {"system 37 starts on the plate",
         linkedTo(1, 37, 0),
         {true, false, false, true, false},
         FirstFocus::Office},
        {"loaded vehicle", linkedTo(1, 13), {false, true, false, false, false}, FirstFocus::Register},
        {"system 37 after a host request",
         linkedTo(1, 37),
         {false, true, false, false, false},
         FirstFocus::IssueDate},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        EXPECT_EQ(First_Focus(k.c, k.in), k.focus);
    }
}

// Each first focus is a request for its box: the office, the issue date, the order number, 登録.
TEST(FirstFocusTest, EachPlaceIsTheRequestOfItsBox)
{
    const std::pair<FirstFocus, DoitField> cases[] = {
        {FirstFocus::Office, {DoitControl::imText1, 0}},
        {FirstFocus::IssueDate, {DoitControl::imDate1, 0}},
        {FirstFocus::OrderNo, {DoitControl::imText2, 0}},
        {FirstFocus::Register, {DoitControl::SSCommand1, 0}},
    };
    for (const auto& [where, box] : cases) {
        // Starts from a default outcome and sets the focus request alone. Because whole outcomes
        // are compared, a FirstFocus_Outcome that also changed something else on the screen would
        // fail here.
        ScreenOutcome<DoitControl> expected;
        expected.request.focus = box;
        EXPECT_EQ(FirstFocus_Outcome(where), expected) << Control_Text(box).toStdString();
    }
}

// Makes two plans from the same settings and input objects. What the second half does not assign
// again, such as QrLink 1 and printVisible true, carries over from the first.
TEST(ActivationPlanTest, OpenerAndSettingsDecideTheSetUp)
{
    DoitSettings c = linkedTo(0, 0);
    c.HhcType = 5;
    c.QrLink = 1;
    c.AutoWeightCalc = 0;
    ActivationInput in;
    in.openerCarId.clear(); // the board hands a new job over with no vehicle
    in.printVisible = true;
    in.readerToolFound = false;
    ActivationPlan p = Activation_Plan(c, in);
    EXPECT_TRUE(p.hidePrint) << "dealer-system file links print elsewhere";
    EXPECT_FALSE(p.readerWatch) << "no reader tool to keep on top";
    // The weight setting is an integer but the plan hands it on as text, so 0 has to arrive as the
    // string "0" and not as an empty one.
    EXPECT_EQ(p.autoWeight, QStringLiteral("0"));
    EXPECT_TRUE(p.carId.isEmpty()) << "the board's new job is a new input";
    EXPECT_TRUE(p.inspectionKindCode0);

    c.HhcType = 0;
    in.formMode = 1;
    in.readerToolFound = true;
    // The plate mixes wide and narrow spaces. The plan has to return it exactly as the opener gave
    // it, because the whole string is compared below.
    in.openerCarId = QStringLiteral("品川　　 500 さ 1234");
    p = Activation_Plan(c, in);
    EXPECT_FALSE(p.hidePrint);
    EXPECT_TRUE(p.readerWatch);
    EXPECT_EQ(p.carId, in.openerCarId);
    EXPECT_FALSE(p.inspectionKindCode0) << "the number change keeps the inspection kind";
}

} // namespace
} // namespace lm::test::activation_plan_test
