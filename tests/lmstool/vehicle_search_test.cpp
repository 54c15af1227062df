// The vehicle search for a screen that needs a vehicle: one 選択 button in place of the board's actions, a
// result code that tells whether a vehicle was picked, and the schedule column of the schedule switch.
#include "lmstool/ui/VehicleSearchDialog.h"

#include "store/job_db.h"
#include "store/kokyaku_table.h"
#include "store/schema.h"
#include "store/service_table.h"
#include "support/qstring_printer.h"
#include "support/scripted_prompter.h"
#include "support/test_env.h"

#include <QDir>
#include <QPushButton>
#include <QTableWidget>

namespace lm::test
{
namespace
{

// Runs the vehicle search dialog on a newly made database of two vehicles, of which only CarA gets
// a service record. Each test makes the dialog with a different opener value, calls search() to
// fill the list, then reads the cells or the dialog's accessors. Store state and prompter live
// outside the fixture, so SetUp prepares them and TearDown puts them back.
const QString CarA = QStringLiteral("品川　　 300 さ 1234");
const QString CarB = QStringLiteral("練馬　　 500 あ   12");

class VehicleSearch : public TestEnv
{
protected:
    void SetUp() override
    {
        TestEnv::SetUp();
        setPrompter(&prompter);
        storeState().reset();
        const QString db = path(QStringLiteral("db"));
        QDir().mkpath(db);
        storeState().DataBaseDir = db;
        // The tables must exist before the writes below, and the directory before the tables.
        schema::Schema_CreateMissing(db);
        int msg = 0;
        for (const QString& car : {CarA, CarB}) {
            KokyakuRec c;
            c.車両ID = car;
            c.依頼者 = QStringLiteral("見本 太郎");
            ASSERT_EQ(Kokyaku_Access(ModeWrite, c, msg), DbOk);
        }
        // A record holding nothing but the vehicle's ID is enough for the schedule column to mark
        // CarA.
        ServiceRec s;
        s.車両ID = CarA;
        ServiceEstRec e;
        ASSERT_EQ(Service_Access(ModeWrite, s, e, msg, QString(), std::nullopt, -1), DbOk);
        AllDB_Close();
    }
    void TearDown() override
    {
        // The databases close first, while the store state still holds its directory and open
        // flags; the reset would drop these.
        AllDB_Close();
        storeState().reset();
        setPrompter(nullptr);
        TestEnv::TearDown();
    }
    ScriptedPrompter prompter;
};

TEST_F(VehicleSearch, AScreenPicksAVehicleWithOneButton)
{
    VehicleSearchDialog d(nullptr, SearchFromAfterMaintenance);
    QStringList captions;
    for (QPushButton* b : d.findChildren<QPushButton*>())
        captions << b->text();
    EXPECT_TRUE(captions.contains(QStringLiteral("選択")));
    EXPECT_FALSE(captions.contains(QStringLiteral("後日整備")));
    // The code starts at 1 and becomes 0 only once choose has taken a row, so 0 means a vehicle
    // was picked.
    EXPECT_EQ(d.resultCode(), 1); // nothing picked yet

    d.search();
    ASSERT_EQ(d.list()->rowCount(), 2);
    d.list()->setCurrentCell(1, 0);
    d.choose(VehicleSearchDialog::kPicked);
    EXPECT_EQ(d.resultCode(), 0);
    // The plate is compared with the row's own text, so the test does not depend on the order in
    // which search lists the vehicles.
    EXPECT_EQ(d.carIdDisp(), d.list()->item(1, 0)->text());
    EXPECT_FALSE(d.searchCarId().isEmpty());
}

// Each plate stands on one line of its row, the whole of it in view.
TEST_F(VehicleSearch, PlatesStayOnOneLineAndWhole)
{
    VehicleSearchDialog d(nullptr, SearchFromBoard);
    d.show();
    d.search();
    ASSERT_EQ(d.list()->rowCount(), 2);
    EXPECT_FALSE(d.list()->wordWrap());
    const QFontMetrics fm(d.list()->font());
    for (int r = 0; r < 2; ++r) {
        const QString plate = d.list()->item(r, 0)->text();
        EXPECT_GE(d.list()->columnWidth(0), fm.horizontalAdvance(plate)) << plate.toStdString();
    }
}

TEST_F(VehicleSearch, TheScheduleSwitchMarksTheVehiclesWithAStoredSchedule)
{
    VehicleSearchDialog d(nullptr, SearchFromEstimate);
    d.search();
    EXPECT_TRUE(d.list()->isColumnHidden(4));
    d.setScheduleSwitch(true);
    d.setScheduleVariant(0);
    // The column's marks are read after a second search, made with the switch and the variant
    // already set.
    d.search();
    EXPECT_FALSE(d.list()->isColumnHidden(4));
    // Keyed by plate, so the marks can be checked whatever the row order.
    QMap<QString, QString> marks;
    for (int r = 0; r < d.list()->rowCount(); ++r)
        marks.insert(d.list()->item(r, 0)->text(), d.list()->item(r, 4)->text());
    EXPECT_EQ(marks.value(CarA), QStringLiteral("有"));
    EXPECT_EQ(marks.value(CarB), QString());
}

} // namespace
} // namespace lm::test
