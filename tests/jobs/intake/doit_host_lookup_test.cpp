// The certificate screen after a dealer-host exchange and after a car-model search, driven through its
// widgets: the request command loads and fills the vehicle the exchange stored, re-running the rules that
// derive the kind fields from the plate and the analysis of the model code; a full board closes the
// screen; a model code that no car-model database holds empties the car-model fields; a found model is
// put on the screen after the model-code rule ran on the values of that moment.
#include "doit_form_fixture.h"

#include "controls/ImDate.h"
#include "controls/ImNumber.h"
#include "controls/ImText.h"
#include "controls/LvChoice.h"
#include "jobs/intake/intake_common.h"
#include "settings/paths.h"
#include "settings/prtinit_keys.h"
#include "settings/prtinit_settings.h"
#include "settings/sysinit_keys.h"
#include "support/qstring_printer.h"
#include "vehicle/vehicle_id.h"

#include <QPushButton>

namespace lm::test
{
namespace
{

using intake::kTrue;

class DoitHostTest : public DoitFormEnv
{
protected:
    void SetUp() override
    {
        DoitFormEnv::SetUp();
        for (int key = 0; key < ShikibetsuKeyCount; ++key)
            settings::shikibetsuIni().ShikibetsuRules[size_t(key)] = settings::builtInShikibetsuRule(key);
        // The regulation of the sample model's prefix: row 7 (engine kind 3, opacity kind 0), petrol.
        settings::shikibetsuIni().Haigas.marks[6] = QStringLiteral("DBA:");
        settings::shikibetsuIni().Haigas.fuel[6][0] = 1;
        // Every regulation choice of the model-code rule is recorded and answered with engine kind 3.
        intakeLinks.CodeList_Show2 = [this](const QString& model, const QString&) {
            regulationAsked << model;
            intake::RegulationChoice c;
            c.chosen = true;
            c.engineKind = QStringLiteral("00003");
            return c;
        };
    }
    void link(int cpuKind, int cpu)
    {
        settings::sysIni().key.I[settings::sysinit::kLinkCpuKind] = cpuKind;
        settings::sysIni().key.I[settings::sysinit::kLinkCpu] = cpu;
    }
    // What the exchange leaves: the customer and vehicle of CarA, stored as goods and business use
    // although the plate says passenger and private, with the sample car model and an issue date but no
    // expiry.
    void storeHostVehicle()
    {
        exec(dbname::Kakushu, QStringLiteral("F顧客"),
             QStringLiteral("INSERT INTO %T (車両ID, 依頼者, 使用者, 使用者住所) VALUES (?, 'ホスト太郎', "
                            "'ホスト太郎', '東京都品川区1-1')"),
             {RegNo_Convert(CarA, 1)});
        exec(dbname::Kakushu, QStringLiteral("F車両"),
             QStringLiteral("INSERT INTO %T (車両ID, 交付日, 記録簿, 用途, 自事, 型式指定, 類別区分, 車種DB) "
                            "VALUES (?, '2023-09-10', 0, 1, 1, '12345', '0001', 'ルメスタ自動車')"),
             {RegNo_Convert(CarA, 1)});
    }
    // Opens a new job and installs an exchange that stores the vehicle (or fails).
    void openWithExchange(bool succeeds)
    {
        open();
        ASSERT_TRUE(form);
        // The request asks the host for a typed order number of five characters at least.
        form->imText2[0]->setText(QStringLiteral("45678"));
        form->links().HostRequest = [this, succeeds](intake::DoitForm& f) {
            ++exchanges;
            if (!succeeds)
                return false;
            storeHostVehicle();
            // The exchange puts the vehicle's plate on the screen and hands its ID over.
            const QStringList plate = {QStringLiteral("品川"), QStringLiteral("500"), QStringLiteral("さ"),
                                       QStringLiteral("1234")};
            for (int i = 0; i < 4; ++i)
                f.imText1[size_t(i)]->setText(plate[i]);
            f.state().JobCarId = CarA;
            f.state().HostRequested = kTrue;
            return true;
        };
    }
    ImText* t1(int i) const { return form->imText1[size_t(i)]; }
    QString askedText() const
    {
        QString all;
        for (const auto& m : prompter.asked)
            all += m.title + QStringLiteral(": ") + m.text + u'\n';
        return all;
    }

    QStringList regulationAsked;
    int exchanges = 0;
};

TEST_F(DoitHostTest, RequestLoadsTheStoredVehicleAndRerunsTheDerivedFields)
{
    struct Case {
        const char* name;
        int linkCpu;
        QDate expiry; // proposed from the issue date only for system 13
    } cases[] = {{"system 13 proposes the expiry", 13, QDate(2024, 9, 9)}, {"system 2", 2, QDate()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        link(1, c.linkCpu);
        openWithExchange(true);
        ASSERT_TRUE(form->SSCommand2->isEnabled());
        form->SSCommand2->click();
        QApplication::processEvents();
        ASSERT_FALSE(form.isNull());
        EXPECT_EQ(exchanges, 1);
        const intake::DoitState& s = form->state();
        EXPECT_EQ(s.NewInput, 0);
        EXPECT_EQ(s.IntakeCheckPending, 0);
        EXPECT_EQ(t1(0)->text(), QStringLiteral("品川"));
        EXPECT_EQ(t1(3)->text(), QStringLiteral("1234"));
        EXPECT_EQ(t1(17)->text(), QStringLiteral("ホスト太郎"));
        EXPECT_TRUE(t1(3)->isReadOnly()) << "the plate of a loaded vehicle is locked";
        // The plate decides the kind fields again over what was stored.
        EXPECT_EQ(t1(5)->text(), QStringLiteral("乗用"));
        EXPECT_EQ(t1(6)->text(), QStringLiteral("自家用"));
        // The model code of the loaded car model is analysed (host data: also when unchanged): its
        // regulation gives the opacity-meter kind that the fill left undetermined for a petrol car.
        EXPECT_EQ(t1(9)->text(), QStringLiteral("DBA-LM10"));
        EXPECT_EQ(s.EngineKinds[0], QStringLiteral("00003"));
        EXPECT_EQ(int(s.CurCarModel.オパシ車種), 0);
        EXPECT_EQ(t1(12)->text(), QStringLiteral("ガソリン"));
        EXPECT_TRUE(regulationAsked.isEmpty()) << "the prefix has its regulation";
        EXPECT_EQ(form->imDate1[2]->Value().toDate(), c.expiry);
        EXPECT_TRUE(prompter.asked.isEmpty()) << askedText().toStdString();
        delete form.data();
        regulationAsked.clear();
        exchanges = 0;
        exec(dbname::Kakushu, QStringLiteral("F顧客"), QStringLiteral("DELETE FROM %T"));
        exec(dbname::Kakushu, QStringLiteral("F車両"), QStringLiteral("DELETE FROM %T"));
    }
}

TEST_F(DoitHostTest, FailedExchangeLeavesTheNewJobAsItWas)
{
    link(1, 13);
    openWithExchange(false);
    form->SSCommand2->click();
    EXPECT_EQ(exchanges, 1);
    EXPECT_EQ(form->state().NewInput, kTrue);
    EXPECT_TRUE(t1(0)->text().isEmpty());
    EXPECT_TRUE(regulationAsked.isEmpty());
}

// The order number's box by the link: without one it takes the button face, open for the weight-tax tally
// the window's colour; a new job of a link keyed by the order number starts in it.
TEST_F(DoitHostTest, TheOrderNumbersBoxTakesItsColourAndTheFirstFocusByTheLink)
{
    open();
    ASSERT_TRUE(form);
    const QRgb window = form->palette().color(QPalette::Base).rgb();
    const QRgb face = form->palette().color(QPalette::Button).rgb();
    ASSERT_NE(window, face);
    EXPECT_EQ(form->imText2[0]->palette().color(QPalette::Base).rgb(), face) << "no link";
    delete form.data();

    settings::prtIni().cond1.I[settings::prtinit::c1::kUnlinkedOrderNo] = 1;
    settings::paths().JuryoTallyOn = true;
    open();
    ASSERT_TRUE(form);
    EXPECT_EQ(form->imText2[0]->palette().color(QPalette::Base).rgb(), window) << "open for the tally";
    delete form.data();
    settings::prtIni().cond1.I[settings::prtinit::c1::kUnlinkedOrderNo] = 0;
    settings::paths().JuryoTallyOn = false;

    link(1, 13);
    open();
    ASSERT_TRUE(form);
    EXPECT_EQ(QApplication::focusWidget(), form->imText2[0]);
}

TEST_F(DoitHostTest, WithoutAnOutsideLinkNothingIsReloaded)
{
    link(0, 13);
    open();
    ASSERT_TRUE(form);
    storeHostVehicle();
    form->state().JobCarId = CarA;
    form->Host_DataSet();
    EXPECT_EQ(form->state().NewInput, kTrue);
    EXPECT_TRUE(t1(0)->text().isEmpty());
    EXPECT_TRUE(prompter.asked.isEmpty());
}

TEST_F(DoitHostTest, VehicleTheFullBoardCannotTakeClosesTheScreen)
{
    QList<int> rows;
    for (int n = 1; n <= 250; ++n)
        rows << n;
    addIndexRows(rows);
    link(1, 13);
    openWithExchange(true);
    form->SSCommand2->click();
    QApplication::processEvents();
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().title, QStringLiteral("ｴﾗｰﾒｯｾｰｼﾞ"));
    EXPECT_TRUE(form.isNull() || !form->isVisible());
    EXPECT_TRUE(regulationAsked.isEmpty()) << "nothing is filled after the refusal";
}

// The model-code fields completed on a new job.
class DoitLookupTest : public DoitHostTest
{
protected:
    void SetUp() override
    {
        DoitHostTest::SetUp();
        open();
        ASSERT_TRUE(form);
    }
    void typeInto(int index, const QString& text)
    {
        t1(index)->setFocus();
        t1(index)->selectAll();
        typeKeys(t1(index), text);
    }
    // Types 型式指定 and 類別区分, each completed with Enter; Enter goes on to 種別, which opens its list
    // when it is still empty then.
    void typeModelCode(const QString& katashiki, const QString& ruibetsu, bool kindListOpens)
    {
        typeInto(13, katashiki);
        press(t1(13), Qt::Key_Return);
        typeInto(21, ruibetsu);
        if (kindListOpens)
            lists.cancel(QStringLiteral("種別"));
        press(t1(21), Qt::Key_Return);
    }
    // The car-model part of a typed certificate.
    void typeCarModelFields()
    {
        // The unit first: the litre choice analyses the model code of that moment (none yet).
        form->LvChoice1->setValue(QStringLiteral("1"));
        t1(8)->setText(QStringLiteral("ルメスタ自動車"));
        typeInto(9, QStringLiteral("ABC-OLD1"));
        typeInto(10, QStringLiteral("OLD1-0012345"));
        typeInto(11, QStringLiteral("X15"));
        form->ImText3->setText(QStringLiteral("5"));
        form->ImNumber1[4]->setValue(1100);
        form->ImNumber1[7]->setValue(400);
    }
};

TEST_F(DoitLookupTest, UnknownModelCodeEmptiesTheCarModelFieldsUnlessTheScannerFilledThem)
{
    for (const bool reader : {false, true}) {
        SCOPED_TRACE(reader ? "scanner reader's data" : "typed data");
        prompter.asked.clear();
        form->state().CertReaderUsed = reader ? kTrue : 0;
        typeCarModelFields();
        typeModelCode(QStringLiteral("54321"), reader ? QStringLiteral("2") : QStringLiteral("1"), true);
        ASSERT_EQ(prompter.asked.size(), 1);
        EXPECT_EQ(prompter.last().title, QStringLiteral("車種ﾏｽﾀｰ検索"));
        EXPECT_TRUE(prompter.last().text.startsWith(QStringLiteral("型式指定･類別区分番号 [54321-000") +
                                                    (reader ? u'2' : u'1') +
                                                    QStringLiteral("] は登録されていません｡")));
        for (int i : {8, 9, 10, 11})
            EXPECT_EQ(t1(i)->text().isEmpty(), !reader) << "imText1 " << i;
        // The capacity's own rule shows an emptied capacity as 0.
        EXPECT_EQ(form->ImText3->text(), reader ? QStringLiteral("5") : QStringLiteral("0"));
        EXPECT_EQ(form->ImNumber1[4]->Value().toInt() == 0, !reader);
        EXPECT_EQ(form->ImNumber1[7]->Value().toInt() == 0, !reader);
        EXPECT_EQ(form->LvChoice1->Value().isEmpty(), !reader);
        EXPECT_EQ(t1(13)->text(), QStringLiteral("54321")) << "the code itself stays";
        EXPECT_TRUE(regulationAsked.isEmpty()) << "no model, no model-code rule";
    }
}

TEST_F(DoitLookupTest, FoundModelRunsTheModelCodeRuleAndFillsTheScreen)
{
    typeCarModelFields();
    typeModelCode(QStringLiteral("12345"), QStringLiteral("1"), false);
    EXPECT_TRUE(prompter.asked.isEmpty()) << askedText().toStdString();
    EXPECT_EQ(form->state().CarModelKnown, kTrue);
    // The rule ran on the model code as it stood before the fill.
    EXPECT_EQ(regulationAsked, QStringList{QStringLiteral("ABC-OLD1")});
    EXPECT_EQ(t1(9)->Tag(), QStringLiteral("ABC-OLD1"));
    // Then the found model filled the screen.
    EXPECT_EQ(t1(9)->text(), QStringLiteral("DBA-LM10"));
    EXPECT_EQ(t1(11)->text(), QStringLiteral("LM15A"));
    EXPECT_EQ(form->ImNumber1[4]->Value().toInt(), 1100);
    EXPECT_EQ(form->state().ModelRulePending, 0);

    EXPECT_EQ(int(form->state().CurCarModel.オパシ車種), 9) << "the fill's own kind for a petrol car";

    // Enter in 型式 analyses the filled model code, as it differs from the last one analysed.
    t1(9)->setFocus();
    press(t1(9), Qt::Key_Return);
    EXPECT_EQ(t1(9)->Tag(), QStringLiteral("DBA-LM10"));
    EXPECT_EQ(int(form->state().CurCarModel.オパシ車種), 0);
    EXPECT_EQ(regulationAsked.size(), 1) << "the prefix has its regulation";
    EXPECT_TRUE(prompter.asked.isEmpty()) << askedText().toStdString();
}

} // namespace
} // namespace lm::test
