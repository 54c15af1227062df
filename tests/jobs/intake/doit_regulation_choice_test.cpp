// The regulation choice of the certificate screen: Enter in 型式 with an identification symbol that no
// exhaust regulation lists opens the choice dialog; a choice fills the fuel and the regulation, a cancel
// keeps the focus in 型式 and empties its Tag so that the next Enter asks again.
#include "../../lmstool/dialog_watch.h"
#include "doit_form_fixture.h"
#include "jobs/intake/ui/regulation_link.h"

#include "controls/ImText.h"
#include "controls/LvChoice.h"
#include "lmstool/ui/RegulationChoiceDialog.h"
#include "support/qstring_printer.h"

#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>

namespace lm::test
{
namespace
{

class DoitRegulationChoiceTest : public DoitFormEnv
{
protected:
    void SetUp() override
    {
        DoitFormEnv::SetUp();
        intakeLinks.CodeList_Show2 =
            intake::RegulationChoice_Ask; // the screen's regulation choice is the dialog
        // The installation's relation settings: no row lists the symbols used here, the fuels are the
        // defaults (row 7 diesel and the others but petrol).
        settings::ShikibetsuIni_Read();
        open();
        ASSERT_TRUE(form);
    }
    // Types a model code into 型式 and presses Enter there.
    void enterModel(const QString& model)
    {
        ImText* field = form->imText1[9];
        field->setFocus();
        QApplication::processEvents();
        field->setText(model);
        press(field, Qt::Key_Return);
    }
};

TEST_F(DoitRegulationChoiceTest, AChoiceFillsFuelAndRegulation)
{
    QString shownModel;
    DialogWatch<RegulationChoiceDialog> watch([&](RegulationChoiceDialog* d) {
        shownModel = d->ModelCode;
        d->RegulationList->setCurrentRow(6); // ﾃﾞｨｰｾﾞﾙ50%: engine kind 3
        d->FuelList->setCurrentRow(0);       // 軽油
        d->OkButton->click();
    });
    enterModel(QStringLiteral("QZX-100"));
    EXPECT_EQ(watch.shown, 1);
    EXPECT_EQ(shownModel, QStringLiteral("QZX-100"));
    EXPECT_EQ(form->state().EngineKinds[0], QStringLiteral("00003"));
    EXPECT_EQ(form->state().FuelCode, QStringLiteral("00001"));
    EXPECT_EQ(form->imText1[12]->text(), QStringLiteral("軽油"));
    EXPECT_TRUE(form->imText1[12]->Tag().startsWith(QStringLiteral("00001")));
    EXPECT_EQ(form->imText1[9]->Tag(), QStringLiteral("QZX-100"));
    EXPECT_NE(form->focusWidget(), form->imText1[9]) << "Enter moves on";
}

TEST_F(DoitRegulationChoiceTest, ACancelKeepsTheFocusAndTheNextEnterAsksAgain)
{
    int answer = 0; // 0 cancel, then choose
    DialogWatch<RegulationChoiceDialog> watch([&](RegulationChoiceDialog* d) {
        if (answer++ == 0) {
            d->CancelButton->click();
            return;
        }
        d->RegulationList->setCurrentRow(0); // 4ｻｲｸﾙ①: engine kind 0
        d->FuelList->setCurrentRow(0);       // ガソリン
        d->OkButton->click();
    });
    enterModel(QStringLiteral("QZX-100"));
    EXPECT_EQ(watch.shown, 1);
    EXPECT_EQ(form->imText1[9]->Tag(), QString());
    EXPECT_EQ(form->focusWidget(), form->imText1[9]);
    EXPECT_EQ(form->state().EngineKinds[0], QStringLiteral("00009"));
    EXPECT_EQ(form->imText1[12]->text(), QStringLiteral("該当なし"));

    press(form->imText1[9], Qt::Key_Return);
    EXPECT_EQ(watch.shown, 2);
    EXPECT_EQ(form->state().EngineKinds[0], QStringLiteral("00000"));
    EXPECT_EQ(form->imText1[12]->text(), QStringLiteral("ガソリン"));
    EXPECT_EQ(form->imText1[9]->Tag(), QStringLiteral("QZX-100"));
}

TEST_F(DoitRegulationChoiceTest, AnElectricVehicleTakesItsFuelAndTheKilowattUnit)
{
    DialogWatch<RegulationChoiceDialog> watch([](RegulationChoiceDialog* d) {
        d->ElectricCheck->setChecked(true);
        d->OkButton->click();
    });
    enterModel(QStringLiteral("ZAA-ZE1"));
    EXPECT_EQ(watch.shown, 1);
    EXPECT_EQ(form->imText1[12]->text(), QStringLiteral("電気"));
    EXPECT_EQ(form->LvChoice1->Value(), QStringLiteral("2")) << "kW";
    EXPECT_EQ(form->state().EngineKinds[0], QStringLiteral("00009"));
    EXPECT_EQ(form->imText1[9]->Tag(), QString());
    EXPECT_EQ(form->focusWidget(), form->imText1[9]);
}

} // namespace
} // namespace lm::test
