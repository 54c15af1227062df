// The car model's capacities, loads and weights on the shipped record books of both editions and on the
// completion part of layout 6: a value the master does not know (its "unknown" value) prints nothing, a
// known one prints as before, and no page carries the "unknown" value as a number.

#include "print/layout_set.h"
#include "recordbook/book_print.h"
#include "recordbook/completion_fixture.h"
#include "recordbook/older_kake.h"
#include "recordbook/older_sections.h"
#include "recordbook/vehicle_sections.h"
#include "store/car_model_master.h"

#include <functional>
#include <gtest/gtest.h>

using namespace lm;
using namespace lm::recordbook;

namespace
{

// A passenger car whose master knows every value.
void knownModel(RecordBookContext& c)
{
    // The book's zeros in the second capacity, load and gross weight stand for "no second value",
    // which is why the expected texts of the first case carry no brackets. Only these weights, the
    // two allowances and the column order are written; other fields of the context keep what a
    // test gave them before.
    CarModelRec& m = c.carModel;
    m.定員1 = 5;
    m.定員2 = 0;
    m.積載量1 = 350;
    m.積載量2 = 0;
    m.車両重量 = 1100;
    m.総重量1 = 1500;
    m.総重量2 = 0;
    m.前前軸重 = 600;
    m.前後軸重 = 0;
    m.後前軸重 = 0;
    m.後後軸重 = 500;
    // The allowances go onto the front axle and the vehicle weight: 600 + 55 prints as 655 and
    // 1100 + 55 as 1155, while the rear axle stays at 500. The list in showsAMarker holds sums
    // made with this 55, so the two must change together.
    c.FrontAxleExtraKg = 55;
    c.VehicleExtraKg = 55;
    c.settings.CheckColumnOrder = 0;
}

// One change to the known model and the items it must affect. The change runs on a freshly reset
// model, so it sets only the fields that differ. Items left out of the expected list are covered
// only by the search for markers.
struct ValueCase {
    const char* name;
    std::function<void(CarModelRec&)> change;
    // Item and the text expected there ("" for nothing).
    std::vector<std::pair<const char16_t*, const char16_t*>> expected;
};

// The table is built on the first call and shared afterwards. The texts are exact, spaces
// included: the first-place capacity prints as " 5 " with its padding, but the axle weights print
// without any.
const std::vector<ValueCase>& valueCases()
{
    static const std::vector<ValueCase> cases = {
        {"every value known",
         [](CarModelRec&) {},
         {{u"乗車定員1", u" 5 "},
          {u"最大積載量1", u" 350 "},
          {u"車両重量B", u" 1100 "},
          {u"車両総重量1", u" 1500 "},
          {u"前々軸重", u"655"},
          {u"後々軸重", u"500"},
          {u"車両重量A", u"1155"}}},
        {"capacity unknown", [](CarModelRec& m) { m.定員1 = kCapacityUnknown; }, {{u"乗車定員1", u""}}},
        {"load unknown", [](CarModelRec& m) { m.積載量1 = kLoadUnknown; }, {{u"最大積載量1", u""}}},
        {"vehicle weight unknown",
         [](CarModelRec& m) { m.車両重量 = kVehicleWeightUnknown; },
         {{u"車両重量B", u""}, {u"車両重量A", u""}}},
        {"gross weight unknown",
         [](CarModelRec& m) { m.総重量1 = kGrossWeightUnknown; },
         {{u"車両総重量1", u""}}},
        {"front axle unknown", [](CarModelRec& m) { m.前前軸重 = 32767; }, {{u"前々軸重", u""}}},
        {"rear axle unknown", [](CarModelRec& m) { m.後後軸重 = 32767; }, {{u"後々軸重", u""}}},
        {"an unknown second capacity counts as none",
         [](CarModelRec& m) {
             // All three second values are unknown here, and the expected texts equal those of a
             // second value of zero: the first values stay at their single items and the 2_1 items
             // remain empty.
             m.定員2 = kCapacityUnknown;
             m.積載量2 = kLoadUnknown;
             m.総重量2 = kGrossWeightUnknown;
         },
         {{u"乗車定員1", u" 5 "},
          {u"最大積載量1", u" 350 "},
          {u"車両総重量1", u" 1500 "},
          {u"乗車定員2_1", u""},
          {u"車両総重量2_1", u""}}},
        {"an unknown second beside a known one",
         [](CarModelRec& m) {
             // A known second capacity moves the output to the paired items: 2 prints bracketed at
             // 2_1 and 5 moves to 2_2. The gross weight follows into its own pair, 1500 at 2_2,
             // although its second value is unknown and leaves 2_1 empty.
             m.定員2 = 2;
             m.総重量2 = kGrossWeightUnknown;
         },
         {{u"乗車定員2_1", u"(2)"},
          {u"乗車定員2_2", u" 5 "},
          {u"車両総重量2_1", u""},
          {u"車両総重量2_2", u" 1500 "}}},
    };
    return cases;
}

// The "unknown" values as a page would show them, bracketed or not, with the allowances added.
bool showsAMarker(const QString& text)
{
    // The whole text must equal a marker after trimming and removing one pair of brackets, so
    // "(99)" is caught while "1990" is not. For that reason a test value must not itself print as
    // one of the markers.
    QString t = text.trimmed();
    if (t.startsWith(u'(') && t.endsWith(u')'))
        t = t.mid(1, t.size() - 2);
    // Some entries are a marker after arithmetic: 32767 + 55 = 32822 and 99999 + 55 = 100054
    // include the allowance of knownModel, and 99.999 is 99999 divided by 1000, the scale at which
    // a load of 350 prints as .35.
    static const QStringList markers = {
        QStringLiteral("99"),    QStringLiteral("99999"),  QStringLiteral("999999"), QStringLiteral("32767"),
        QStringLiteral("32822"), QStringLiteral("100054"), QStringLiteral("99.999")};
    return markers.contains(t);
}

// The tests change the fixture's context, print through one of the two helpers and then read the
// recorder. The context lives through all the loops of a test, so each loop has to rewrite
// whatever its previous round changed.
class ModelValues : public test::CompletionFixture
{
protected:
    void SetUp() override
    {
        CompletionFixture::SetUp();
        knownModel(ctx);
    }
    // The shipped passenger book of an edition (1 or 4) and layout.
    static QString shippedBook(int version, int layout)
    {
        // The first book of use class 0 that matches is taken. No match gives an empty name, which
        // printSection reports as a failure.
        for (const print::ShippedLayout& l : print::shippedLayouts())
            if (l.type == print::ShippedType::Book && l.version == version && l.kind == layout && l.use == 0)
                return l.name;
        return QString();
    }
    // The vehicle-data section of the edition and layout on its shipped book.
    void printSection(int version, int layout)
    {
        settings::paths().PosDir = QStringLiteral(LM_DATA_DIR);
        ctx.settings.KirokuboVersion = version;
        ctx.settings.KirokuboKind = layout;
        const QString name = shippedBook(version, layout);
        // A fatal assertion leaves only this helper, not the test that called it.
        ASSERT_FALSE(name.isEmpty());
        // The recorder serves every round of the loop, so the previous document is ended before
        // the next layout is opened.
        rec.abortDoc();
        open(name);
        if (version == 1) {
            older::OlderBook b;
            // Edition 1 prints from its own copy of the context, so the edition, the layout and
            // the model must be set before this assignment; later changes to the fixture's context
            // would not reach the print.
            b.ctx = ctx;
            b.PrintDataChoice = 2;
            older::Print_Nuke(b);
        } else {
            Print_Nuke(ctx);
        }
    }
    // The completion part of the edition (1 or 4) on the loaded layout.
    void printCompletion(int edition)
    {
        // Set ahead of the branch because edition 1 copies the context below and edition 4 prints
        // from the fixture itself.
        ctx.settings.KirokuboVersion = edition;
        if (edition == 1) {
            older::OlderBook b;
            b.ctx = ctx;
            older::Print_Kake(b);
        } else {
            run();
        }
    }
    // Gathers the offending texts as printed instead of returning a flag, so a comparison with an
    // empty list names them in the failure message.
    QStringList markersPrinted() const
    {
        QStringList out;
        for (const printer::PrintPage& page : rec.pages())
            for (const printer::PrintOp& op : page)
                if (op.kind == printer::PrintOp::Text && showsAMarker(op.text))
                    out << op.text;
        return out;
    }
};

TEST_F(ModelValues, TheVehicleDataOfEveryEditionPrintsNothingForWhatTheMasterDoesNotKnow)
{
    // Pairs of edition and layout. Each is printed with every value case.
    const std::pair<int, int> books[] = {{4, 0}, {4, 1}, {4, 5}, {1, 0}, {1, 1}, {1, 5}};
    for (const auto& [version, layout] : books)
        for (const ValueCase& c : valueCases()) {
            SCOPED_TRACE(QStringLiteral("edition %1 layout %2: ").arg(version).arg(layout).toStdString() +
                         c.name);
            // Undoes the change of the previous case; without it the unknown values would add up
            // from case to case.
            knownModel(ctx);
            c.change(ctx.carModel);
            printSection(version, layout);
            for (const auto& [item, text] : c.expected) {
                const QString i = QString::fromUtf16(item);
                // An expected empty text would prove nothing on a layout that lacks the item, so
                // its presence is required first.
                ASSERT_TRUE(hasItem(i)) << i.toStdString();
                EXPECT_EQ(textAt(i), QString::fromUtf16(text)) << i.toStdString();
            }
            EXPECT_EQ(markersPrinted(), QStringList());
        }
}

TEST_F(ModelValues, Layout6CompletionPrintsNoAxleOrVehicleWeightTheMasterDoesNotHold)
{
    ctx.settings.KirokuboKind = 6;
    judge(VgMainBrake, 1);
    ctx.kensa.BT右[1][0] = 3000;
    ctx.kensa.BT左[1][0] = 2900;
    ctx.kensa.BT右[1][3] = 2000;
    ctx.kensa.BT左[1][3] = 1900;
    setCode(0, 1);
    // The three weights of a case with their texts. Only one weight is unknown at a time, which
    // shows that its neighbours still print: an unknown front axle leaves 500 and 1155 in place.
    struct Case {
        const char* name;
        int16_t front, rear;
        int32_t vehicle;
        const char16_t *frontText, *rearText, *vehicleText;
    };
    const Case cases[] = {
        {"known", 600, 500, 1100, u"655", u"500", u"1155"},
        {"front axle unknown", 32767, 500, 1100, u"", u"500", u"1155"},
        {"rear axle unknown", 600, 32767, 1100, u"655", u"", u"1155"},
        {"vehicle weight unknown", 600, 500, kVehicleWeightUnknown, u"655", u"500", u""},
    };
    const QStringList items = {QStringLiteral("前々軸重"), QStringLiteral("後々軸重"),
                               QStringLiteral("車両重量A"), QStringLiteral("前々軸制動力(右)")};
    for (int edition : {4, 1})
        for (const Case& c : cases) {
            SCOPED_TRACE(QStringLiteral("edition %1: ").arg(edition).toStdString() + c.name);
            // All three weights are written in every round, so no reset through knownModel is
            // needed here.
            ctx.carModel.前前軸重 = c.front;
            ctx.carModel.後後軸重 = c.rear;
            ctx.carModel.車両重量 = c.vehicle;
            layoutOf(items);
            printCompletion(edition);
            EXPECT_EQ(textAt(QStringLiteral("前々軸重")), QString::fromUtf16(c.frontText));
            EXPECT_EQ(textAt(QStringLiteral("後々軸重")), QString::fromUtf16(c.rearText));
            EXPECT_EQ(textAt(QStringLiteral("車両重量A")), QString::fromUtf16(c.vehicleText));
            // The measured force does not depend on any weight and must print in all four cases.
            EXPECT_EQ(textAt(QStringLiteral("前々軸制動力(右)")), QStringLiteral("3000"));
            EXPECT_EQ(markersPrinted(), QStringList());
        }
}

TEST_F(ModelValues, BrakesMeasuredOverWeightsTheMasterDoesNotHoldPrintEveryForceAndNoSuchRatio)
{
    // The forces of the front and rear axle and of the parking brake were measured; the verdicts are those
    // the brake judgement leaves: a main brake or parking brake over an unknown vehicle weight has none.
    ctx.kensa.BT右[1][0] = 300;
    ctx.kensa.BT左[1][0] = 290;
    ctx.kensa.BT差[1][0] = 10;
    ctx.kensa.BT右[1][3] = 200;
    ctx.kensa.BT左[1][3] = 190;
    ctx.kensa.BT差[1][3] = 10;
    ctx.kensa.BT駐車[1] = 250;
    ctx.carModel.・駐車位置 = 1;
    // The verdict drops to 0 wherever the vehicle weight is unknown; an unknown front axle alone
    // leaves it at 1.
    struct Case {
        const char* name;
        int16_t front;
        int32_t vehicle;
        int verdict; // main and parking
    };
    const Case cases[] = {
        {"vehicle weight unknown", 600, kVehicleWeightUnknown, 0},
        {"front axle unknown", 32767, 1100, 1},
        {"front axle and vehicle weight unknown", 32767, kVehicleWeightUnknown, 0},
    };
    const QStringList items = {QStringLiteral("前々軸制動力(右)"),    QStringLiteral("前々軸制動力(左)"),
                               QStringLiteral("前々軸制動力(差)"),    QStringLiteral("前々軸制動力(差%)"),
                               QStringLiteral("後々軸制動力(右)"),    QStringLiteral("後々軸制動力(差%)"),
                               QStringLiteral("後々軸制動力(軸重%)"), QStringLiteral("前後軸制動力(右)"),
                               QStringLiteral("制動力(計)"),          QStringLiteral("制動力(計%)"),
                               QStringLiteral("制動力(手動)"),        QStringLiteral("制動力(手動%)")};
    for (int edition : {1, 4})
        for (const Case& c : cases) {
            SCOPED_TRACE(QStringLiteral("edition %1: ").arg(edition).toStdString() + c.name);
            // The reset also puts zero into the second front axle, so the weights of the case have
            // to follow it. The parking brake position set above is not among the fields it writes
            // and survives.
            knownModel(ctx);
            ctx.carModel.前前軸重 = c.front;
            ctx.carModel.前後軸重 = 32767; // listed without a weight, not measured: no such axle
            ctx.carModel.車両重量 = c.vehicle;
            // Clears the verdicts of the previous round, so that only the two set next are
            // present.
            ctx.kensa.判定[1] = 0;
            judge(VgMainBrake, c.verdict);
            judge(VgParkingBrake, c.verdict);
            layoutOf(items);
            printCompletion(edition);
            const bool frontKnown = c.front != 32767, vehicleKnown = c.vehicle != kVehicleWeightUnknown;
            EXPECT_EQ(textAt(QStringLiteral("前々軸制動力(右)")), QStringLiteral("300"));
            EXPECT_EQ(textAt(QStringLiteral("前々軸制動力(左)")), QStringLiteral("290"));
            EXPECT_EQ(textAt(QStringLiteral("前々軸制動力(差)")), QStringLiteral("10"));
            // A ratio is checked only for being there or not, since its divisor is the weight in
            // question; the figure itself is not compared.
            EXPECT_EQ(textAt(QStringLiteral("前々軸制動力(差%)")).isEmpty(), !frontKnown);
            EXPECT_EQ(textAt(QStringLiteral("後々軸制動力(右)")), QStringLiteral("200"));
            // The rear axle keeps its known 500 in every case, so its ratios must stay even when
            // the front axle or the vehicle has none.
            EXPECT_FALSE(textAt(QStringLiteral("後々軸制動力(差%)")).isEmpty());
            EXPECT_FALSE(textAt(QStringLiteral("後々軸制動力(軸重%)")).isEmpty());
            // An axle without a measurement prints dashes, unlike a ratio without a weight, which
            // prints nothing.
            EXPECT_EQ(textAt(QStringLiteral("前後軸制動力(右)")), QStringLiteral("------"));
            // The sum of the four wheel forces, 300 + 290 + 200 + 190; the parking brake's 250 is
            // not part of it.
            EXPECT_EQ(textAt(QStringLiteral("制動力(計)")), QStringLiteral("980"));
            EXPECT_EQ(textAt(QStringLiteral("制動力(計%)")).isEmpty(), !vehicleKnown);
            EXPECT_EQ(textAt(QStringLiteral("制動力(手動)")), QStringLiteral("250"));
            EXPECT_EQ(textAt(QStringLiteral("制動力(手動%)")).isEmpty(), !vehicleKnown);
            EXPECT_EQ(markersPrinted(), QStringList());
        }
}

TEST_F(ModelValues, LampHeightsTheMasterDoesNotHoldPrintNothing)
{
    judge(VgHeadlamp, 1);
    const QStringList items = {QStringLiteral("取付高さ(右)"), QStringLiteral("取付高さ(左)")};
    // The master's marker as the read keeps it (single precision), and a height it holds.
    const float unknown = float(kLampHeightUnknown);
    for (int edition : {1, 4})
        for (const auto& [right, left] : {std::pair{unknown, unknown}, std::pair{70.0f, unknown}}) {
            SCOPED_TRACE(QStringLiteral("edition %1, right %2").arg(edition).arg(right).toStdString());
            ctx.carModel.右灯高さ = right;
            ctx.carModel.左灯高さ = left;
            layoutOf(items);
            printCompletion(edition);
            EXPECT_EQ(textAt(QStringLiteral("取付高さ(右)")),
                      right == unknown ? QString() : QStringLiteral("70.0"));
            EXPECT_EQ(textAt(QStringLiteral("取付高さ(左)")), QString());
            // The marker list has no lamp height, so this value gets its own search. It looks for
            // the digits anywhere in a text, which also catches them beside other characters.
            for (const printer::PrintPage& page : rec.pages())
                for (const printer::PrintOp& op : page)
                    EXPECT_FALSE(op.text.contains(QStringLiteral("999.8"))) << op.text.toStdString();
        }
}

TEST_F(ModelValues, TheLoadBedRatioPrintsNoLoadTheMasterDoesNotKnow)
{
    // Set before the loop, so that the copy made for edition 1 carries it too.
    ctx.controls.SSCheck1[10] = true;
    const QStringList items = {QStringLiteral("荷台容積比1"), QStringLiteral("荷台容積比2"),
                               QStringLiteral("荷台容積比(積載量)")};
    for (int edition : {4, 1})
        for (const int32_t load : {350, kLoadUnknown}) {
            SCOPED_TRACE(QStringLiteral("edition %1 load %2").arg(edition).arg(load).toStdString());
            ctx.carModel.積載量1 = load;
            layoutOf(items);
            printCompletion(edition);
            // The load prints in thousands without a leading zero, so 350 becomes .35; an unknown
            // load must leave the item empty.
            EXPECT_EQ(textAt(QStringLiteral("荷台容積比(積載量)")),
                      load == kLoadUnknown ? QString() : QStringLiteral(".35"));
            EXPECT_EQ(markersPrinted(), QStringList());
        }
}

} // namespace
