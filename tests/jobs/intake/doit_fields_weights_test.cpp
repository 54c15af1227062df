// The certificate screen's capacity and weight fields driven through their widgets: the automatic gross
// weight, the automatic rear axle with its loaded value coming back when the other axles weigh too much,
// the axle boxes, and the capacity formula that takes the place of the bracketed capacity.
#include "doit_form_fixture.h"

#include "controls/ImNumber.h"
#include "controls/ImText.h"
#include "controls/LvChoice.h"
#include "jobs/intake/doit_fill.h"
#include "jobs/intake/weight_rules.h"
#include "support/qstring_printer.h"

namespace lm::test
{
namespace
{

class DoitFieldsWeights : public DoitFormEnv
{
protected:
    void SetUp() override
    {
        DoitFormEnv::SetUp();
        open();
        ASSERT_TRUE(form);
        form->LvCheck1[6]->setValue(QStringLiteral("1")); // 重量自動算出
    }
    void type(QWidget* field, const QString& text)
    {
        field->setFocus();
        QApplication::processEvents();
        if (auto* edit = qobject_cast<QLineEdit*>(field))
            edit->selectAll();
        typeKeys(field, text);
    }
    void leaveTo(QWidget* next)
    {
        next->setFocus();
        QApplication::processEvents();
    }
    long number(int i) const { return form->ImNumber1[size_t(i)]->Value().toLongLong(); }
    void setNumber(int i, long v) { form->ImNumber1[size_t(i)]->setValue(qlonglong(v)); }
};

TEST_F(DoitFieldsWeights, GrossWeightFromCapacityLoadAndWeight)
{
    type(form->ImText3, QStringLiteral("5"));
    leaveTo(form->ImNumber1[2]);
    EXPECT_EQ(form->ImText3->Tag(), QStringLiteral("5"));
    setNumber(2, 0);
    setNumber(4, 1200);
    EXPECT_EQ(number(5), 1475);
    EXPECT_EQ(number(6), 0) << "nothing bracketed";

    // Off: the gross weight stays as it is.
    form->LvCheck1[6]->setValue(QStringLiteral("0"));
    setNumber(4, 1000);
    EXPECT_EQ(number(5), 1475);
}

TEST_F(DoitFieldsWeights, RearAxleDerivedAndTheLoadedValueBackWhenTheAxlesWeighTooMuch)
{
    intake::DoitFields loaded = form->snapshot().f;
    loaded.ImNumber1[13].Tag = QStringLiteral("650"); // as the fill leaves it
    form->showFields(loaded);
    setNumber(4, 1500);
    setNumber(10, 800);
    EXPECT_EQ(number(13), 700);
    EXPECT_EQ(form->LvCheck1[0]->Value(), QStringLiteral("0"));
    EXPECT_FALSE(form->LvCheck1[0]->isEnabled()) << "an axle with a weight is no unknown axle";

    setNumber(10, 1600);
    EXPECT_EQ(number(13), 650);
    EXPECT_TRUE(prompter.asked.isEmpty()) << "typed axles are reported only by a fill";

    setNumber(10, 0);
    EXPECT_TRUE(form->LvCheck1[0]->isEnabled());
    EXPECT_EQ(number(13), 1500);

    // A rear axle the clerk types stands: the screen shows what is stored.
    type(form->ImNumber1[13], QStringLiteral("600"));
    leaveTo(form->ImNumber1[4]);
    EXPECT_EQ(form->ImNumber1[13]->text(), QStringLiteral("600"));
    EXPECT_EQ(form->snapshot().f.ImNumber1[13].Value, 600);
}

TEST_F(DoitFieldsWeights, CapacityFormulaTakesThePlaceOfTheBracketedCapacity)
{
    setNumber(1, 2);
    type(form->ImText3, QStringLiteral("2+3"));
    EXPECT_EQ(number(1), 0);
    EXPECT_FALSE(form->ImNumber1[1]->isEnabled());
    EXPECT_EQ(form->ImText3->width() * 15, 1770);
    leaveTo(form->ImNumber1[2]);
    EXPECT_EQ(form->ImText3->Tag(), QStringLiteral("5"));
    setNumber(4, 1000);
    EXPECT_EQ(number(5), 1275);

    type(form->ImText3, QStringLiteral("00"));
    leaveTo(form->ImNumber1[2]);
    EXPECT_EQ(form->ImText3->text(), QStringLiteral("0"));
    EXPECT_EQ(form->ImText3->Tag(), QStringLiteral("0"));
    EXPECT_TRUE(form->ImNumber1[1]->isEnabled());
    EXPECT_EQ(form->ImText3->width() * 15, 1080);
}

TEST_F(DoitFieldsWeights, RefusedCapacityKeepsTheFocus)
{
    type(form->ImText3, QStringLiteral("50+50"));
    leaveTo(form->ImNumber1[2]);
    ASSERT_EQ(prompter.asked.size(), 1) << "the weight field the focus passed is not left";
    EXPECT_EQ(prompter.last().title, QStringLiteral("乗車定員入力"));
    EXPECT_EQ(form->ImText3->Tag(), QStringLiteral("0"));
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), form->ImText3);
}

// A car model whose axles weigh more than the vehicle: the fill reports it once and keeps the loaded
// rear axle.
TEST_F(DoitFieldsWeights, CarModelWithHeavyAxlesIsReportedOnce)
{
    intake::DoitSnapshot snap;
    snap.f.LvCheck1[6].Value = 1;
    CarModelRec& m = snap.s.CurCarModel;
    m.車両重量 = 1500;
    m.前前軸重 = 1600;
    m.後後軸重 = 650;
    intake::Shashu_DataSet(snap, ExhaustRelation{});
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(
        prompter.last().text,
        QStringLiteral("軸重の総和が車両重量を超えています｡\r\nデータに誤りが無いか必ず確認して下さい｡"));
    EXPECT_EQ(snap.f.ImNumber1[13].Value, 650);
    EXPECT_EQ(snap.s.AxleSumOver, 0);

    m.前前軸重 = 800;
    intake::Shashu_DataSet(snap, ExhaustRelation{});
    EXPECT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(snap.f.ImNumber1[13].Value, 700);
}

// A car model whose master lacks its capacity, weights and axles holds their "unknown" values: the
// screen shows those fields empty, stores the unknown values untouched, takes a typed axle as typed and
// derives no weight from an unknown one.
TEST_F(DoitFieldsWeights, UnknownValuesOfTheCarModelShowEmptyAndTypedOnesStick)
{
    intake::DoitSnapshot snap;
    snap.f.LvCheck1[6].Value = 1;
    CarModelRec& m = snap.s.CurCarModel;
    m.定員2 = 99;
    m.積載量1 = m.積載量2 = 99999;
    m.車両重量 = 1200;
    m.総重量1 = m.総重量2 = 999999;
    m.前前軸重 = m.前後軸重 = m.後前軸重 = m.後後軸重 = 32767;
    intake::Shashu_DataSet(snap, ExhaustRelation{});
    EXPECT_TRUE(prompter.asked.isEmpty()) << "unknown axles are no excess";
    form->showFields(snap.f);

    const std::pair<int, long> unknowns[] = {{1, 99},     {2, 99999},  {3, 99999},  {5, 999999}, {6, 999999},
                                             {10, 32767}, {11, 32767}, {12, 32767}, {13, 32767}};
    for (const auto& [i, stored] : unknowns) {
        EXPECT_TRUE(form->ImNumber1[size_t(i)]->Value().isNull()) << "field " << i;
        EXPECT_TRUE(form->ImNumber1[size_t(i)]->text().isEmpty()) << "field " << i;
        EXPECT_EQ(form->snapshot().f.ImNumber1[size_t(i)].Value, stored) << "field " << i;
    }
    EXPECT_EQ(number(4), 1200);

    type(form->ImNumber1[13], QStringLiteral("500"));
    leaveTo(form->ImNumber1[4]);
    EXPECT_EQ(form->ImNumber1[13]->text(), QStringLiteral("500"));
    EXPECT_EQ(form->snapshot().f.ImNumber1[13].Value, 500);

    // The vehicle weight changed with the load unknown: no gross weight from the unknown load.
    type(form->ImNumber1[4], QStringLiteral("1300"));
    leaveTo(form->ImNumber1[2]);
    EXPECT_TRUE(form->ImNumber1[5]->Value().isNull());
    EXPECT_EQ(form->snapshot().f.ImNumber1[5].Value, 999999);
    EXPECT_EQ(number(13), 500) << "no rear axle from unknown front axles";

    type(form->ImNumber1[2], QStringLiteral("350"));
    leaveTo(form->ImNumber1[3]);
    EXPECT_EQ(form->snapshot().f.ImNumber1[2].Value, 350);
}

// Second values the vehicle does not have (0) show as nothing, brackets' boxes empty, and are stored as 0
// again; a typed second value shows and is stored as typed.
TEST_F(DoitFieldsWeights, SecondValuesTheVehicleHasNotShowEmptyAndStoreZero)
{
    intake::DoitSnapshot snap;
    CarModelRec& m = snap.s.CurCarModel;
    m.定員1 = 5;
    m.定員2 = 0;
    m.積載量1 = 350;
    m.積載量2 = 0;
    m.車両重量 = 1200;
    m.総重量1 = 1825;
    m.総重量2 = 0;
    intake::Shashu_DataSet(snap, ExhaustRelation{});
    form->showFields(snap.f);
    for (int i : {1, 3, 6}) {
        EXPECT_TRUE(form->ImNumber1[size_t(i)]->text().isEmpty()) << "field " << i;
        EXPECT_EQ(form->snapshot().f.ImNumber1[size_t(i)].Value, 0) << "field " << i;
    }
    EXPECT_EQ(number(2), 350);
    EXPECT_EQ(number(5), 1825);

    type(form->ImNumber1[3], QStringLiteral("200"));
    leaveTo(form->ImNumber1[4]);
    EXPECT_EQ(form->ImNumber1[3]->text(), QStringLiteral("200"));
    EXPECT_EQ(form->snapshot().f.ImNumber1[3].Value, 200);
}

} // namespace
} // namespace lm::test
