// The table of save cases of the report sheets (tests/support/save_cases.h): each command, run with no box
// touched after another writer changed every column of the job's rows, keeps all of them; run with one box
// changed, writes that value and nothing else.
#include "reports/chart/karte_data.h"
#include "reports/chart/karte_page.h"
#include "reports/diagnosis/sindan_load.h"
#include "reports/instruction/siji_load.h"
#include "reports/reports_fixture.h"
#include "store/step_bits.h"
#include "support/save_cases.h"

namespace lm::test
{
namespace
{

using namespace reports;
namespace p1 = steps::prog1;

class SaveCasesTest : public ReportsTest
{
protected:
    SijiJob siji;
    SijiInputs sijiShown;
    SindanJob sindan;
    KarteData karte;
    JobRows other; // the rows as the second writer left them

    // The sample job stored afresh with `forms` applied (the forms the screen shows otherwise).
    void store(const std::function<void(Job&)>& forms)
    {
        Job j = sampleJob(0);
        forms(j);
        exec(dbname::Index, QStringLiteral("Fインデックス"),
             QStringLiteral("DELETE FROM %T")); // the case before
        addJob(j);
    }
    void openSiji()
    {
        // A mileage of 0 (an empty box), blanks around the client's name.
        store([](Job& j) {
            j.vehicle.走行距離[0] = 0;
            j.customer.依頼者 = QStringLiteral(" 山田 太郎 ");
        });
        for (const QString& name :
             {QStringLiteral("指示書(乗用)(2021)"), QStringLiteral("指示書(貨物)(2021)")})
            shippedLayout(name);
        siji = SijiJob{};
        siji.carId = CarA;
        ASSERT_EQ(Siji_Load(siji, SijiScreenSettings::current(), {}).end, ScreenEnd::Stay);
        AllDB_Close();
        sijiShown = Siji_InitialInputs(siji, SijiScreenSettings::current());
        siji.shown = sijiShown;
    }
    void openSindan()
    {
        // A phone stored with blanks (shown compacted), a tread of 0 (shown empty).
        store([](Job& j) {
            j.customer.依頼者電話 = QStringLiteral("03 1234 5678");
            j.kensa.タイヤ溝[0] = 0;
        });
        settings::sysIni().NoLineLink = true;
        sindan = SindanJob{};
        sindan.carId = CarA;
        ASSERT_EQ(Sindan_Load(sindan).end, ScreenEnd::Stay) << messages().join(u'\n').toStdString();
        AllDB_Close();
    }
    void openKarte()
    {
        // The memo stored with a blank at its end, the common name empty.
        store([](Job& j) {
            j.customer.メモ = QStringLiteral("次回は車検 ");
            j.model.通称名 = QString();
        });
        karte = KarteData{};
        karte.carId = CarA;
        ASSERT_TRUE(Karte_LoadCar(karte)) << messages().join(u'\n').toStdString();
        AllDB_Close();
    }
    // Every column lost of the second writer's, but `edited`; with `bit` the step word keeps every other bit
    // and gains that one.
    QStringList lost(const QStringList& edited = {}, uint32_t bit = 0)
    {
        QStringList out = JobRows_Lost(
            other, CarA, 1, bit ? edited + QStringList{QStringLiteral("Fインデックス.進捗状況1")} : edited);
        if (bit && uint32_t(JobRows_Stored(CarA).index.進捗状況1) != (uint32_t(other.index.進捗状況1) | bit))
            out << QStringLiteral("Fインデックス.進捗状況1 (the other bits, or the printed mark)");
        return out;
    }

    // The check of a save whose box is the requester's phone: typed 03-1111-2222.
    QStringList phoneLost(bool touch)
    {
        if (!touch)
            return lost();
        QStringList out = lost({QStringLiteral("F顧客.依頼者電話")});
        if (JobRows_Stored(CarA).customer.依頼者電話 != QStringLiteral("03-1111-2222"))
            out << QStringLiteral("the typed phone");
        return out;
    }

    QVector<SaveCase> cases()
    {
        const auto meanwhile = [this] { other = JobRows_ChangeEverything(CarA); };
        return {
            {.save = "Siji_Save",
             .screen = "work-instruction sheet: 保存 (the mileage box)",
             .open = [this] { openSiji(); },
             .meanwhile = meanwhile,
             .run =
                 [this](bool touch) {
                     SijiInputs in = sijiShown;
                     if (touch)
                         in.mileage = 41000;
                     return Siji_Save(siji, in);
                 },
             .check =
                 [this](bool touch) {
                     if (!touch)
                         return lost();
                     QStringList out =
                         lost({QStringLiteral("F車両.最終走行距離"), QStringLiteral("F車両.走行距離1"),
                               QStringLiteral("F車両.検査時走行距離1")});
                     if (JobRows_Stored(CarA).vehicle.走行距離[0] != 41000)
                         out << QStringLiteral("the typed mileage");
                     return out;
                 }},
            {.save = "Siji_MarkPrinted",
             .screen = "work-instruction sheet: 印刷 (the printed mark only)",
             .open = [this] { openSiji(); },
             .meanwhile = meanwhile,
             .run = [](bool) { return Siji_MarkPrinted(CarA); },
             .check = [this](bool) { return lost({}, p1::InstrPrinted); }},
            {.save = "Sindan_Save",
             .screen = "diagnosis sheet: 保存 (the phone box)",
             .open = [this] { openSindan(); },
             .meanwhile = meanwhile,
             .run =
                 [this](bool touch) {
                     SindanInputs in = sindan.shown;
                     if (touch)
                         in.phone = QStringLiteral("03-1111-2222");
                     return Sindan_Save(sindan, in);
                 },
             .check = [this](bool touch) { return phoneLost(touch); }},
            {.save = "Karte_SaveCar",
             .screen = "vehicle chart: 保存 (the phone box)",
             .open = [this] { openKarte(); },
             .meanwhile = meanwhile,
             .run =
                 [this](bool touch) {
                     KartePage page = Karte_FillPage(karte, 4);
                     if (touch)
                         page.imText2[6] = QStringLiteral("03-1111-2222");
                     return Karte_SaveCar(karte, Karte_EditsOf(page));
                 },
             .check = [this](bool touch) { return phoneLost(touch); }},
            {.save = "Skr_MarkPrinted",
             .screen = "diagnosis sheet: 印刷 (the printed mark only)",
             .open = [this] { openSindan(); },
             .meanwhile = meanwhile,
             .run = [](bool) { return Sindan_MarkPrinted(CarA); },
             .check = [this](bool) { return lost({}, p1::DiagPrinted); }},
        };
    }
};

TEST_F(SaveCasesTest, EverySaveKeepsWhatAnotherWriterChangedAndWritesOnlyTheBoxTouched)
{
    SaveCases_Run(cases());
}

} // namespace
} // namespace lm::test
