// The registration-number change on real database files: a vehicle with rows in every job table, the
// tally and the estimates takes its new number everywhere at once, or nothing changes.
#include "jobs/intake/carno_change.h"
#include "jobs/intake/doit_flows.h"

#include "settings/prtinit_settings.h"

#include "store/accessor_fixture.h"
#include "store/car_model_master.h"
#include "store/daicho_table.h"
#include "store/hoken_table.h"
#include "store/index_table.h"
#include "store/job_db_fixture.h"
#include "store/juryo_tally.h"
#include "store/kensa_access.h"
#include "store/kokyaku_table.h"
#include "store/master_paths.h"
#include "store/older_service.h"
#include "store/sagyo_buhin_table.h"
#include "store/schema_masters.h"
#include "store/service_table.h"
#include "store/sharyo_table.h"
#include "store/shashu_table.h"
#include "store/yoyaku_table.h"
#include "vehicle/vehicle_id.h"

#include <QDirIterator>
#include <map>
#include <set>

namespace lm::test
{
namespace
{

// Runs CarNo_Change, and the intake's CarNoChange_Run on top of it, against real database files in
// the fixture's folder. addVehicle writes a vehicle through the store's own access functions,
// input turns a stored number into the boxes of the screen, and rowsOf counts straight from the
// files what stands under a number. A typical test keeps rowsOf from before the change and
// compares it afterwards under the old and the new number, so a lost, doubled or misplaced row
// shows. AllDB_Close stands between the job code and such a direct look at the files.
const QString CarNew = QStringLiteral("足立　　 330 ぬ 8888");

// Adds no data members: the tests work on dbDir and prompter from the base fixture, and on
// storeState() and prtIni(), which are reached through functions and therefore have to be put into
// a known state for each test.
class NumberChange : public JobDbTest
{
protected:
    void SetUp() override
    {
        JobDbTest::SetUp();
        schema::Schema_CreateMasters(dbDir);
        storeState().UseIndexDB = -1;
        // With the tally switched on, the weight-tax row that addVehicle writes belongs to the
        // vehicle, and F重量税集計 can be expected among its tables.
        storeState().JuryoTallyOn = true;
        // Settings read by an earlier test must not reach this one. TearDown resets them again, so
        // that none read here stay behind for the next.
        settings::prtIni().reset();
    }
    void TearDown() override
    {
        settings::prtIni().reset();
        JobDbTest::TearDown();
    }

    // A vehicle on the board with a row in each of the job tables, the tally and two estimates.
    // `intakeOnly`: only the rows an intake makes (board, customer, vehicle), as before any other work.
    void addVehicle(const QString& id, int firstNumber, const QString& carName = QString(),
                    bool carModelRow = true, bool intakeOnly = false)
    {
        // A failing ASSERT_EQ leaves this function, not the test that called it. The test then
        // goes on with a partly written vehicle, so the first failure reported is the one to look
        // at.
        int s = 0;
        IndexRec ix;
        ix.車両ID = id;
        ix.入庫回数 = 1;
        ASSERT_EQ(Index_Access(ModeWrite, ix, s), DbOk);
        KokyakuRec k;
        k.車両ID = id;
        k.使用者 = QStringLiteral("旧使用者");
        ASSERT_EQ(Kokyaku_Access(ModeWrite, k, s), DbOk);
        SharyoRec sh;
        sh.車両ID = id;
        sh.車種DB = carName;
        // The three codes belong together: 123450001 is 12345 followed by 0001. The car-model
        // tests store a master row under the same three values, so changing one here makes those
        // lookups miss.
        sh.型式指定 = QStringLiteral("12345");
        sh.類別区分 = QStringLiteral("0001");
        sh.車種コード = 123450001;
        ASSERT_EQ(Sharyo_Access(ModeWrite, sh, s), DbOk);
        // Returns before the other tables are touched, so firstNumber and carModelRow have no
        // effect on an intake-only vehicle. The databases are closed on this path too, because the
        // caller may count rows next.
        if (intakeOnly) {
            AllDB_Close();
            return;
        }
        // Without this row the vehicle has no copy of its car model, which makes the change look
        // for the model in the master by the vehicle's codes.
        if (carModelRow) {
            ShashuRec ss;
            ss.車両ID = id;
            ASSERT_EQ(Shashu_Access(ModeWrite, ss, s), DbOk);
        }
        KensaRec ke;
        ke.車両ID = id;
        ke.VisitSlot = 1;
        ASSERT_EQ(Kensa_Access(ModeWrite, ke, s), DbOk);
        SagyoRec sa;
        sa.車両ID = id;
        sa.入庫回数 = 1;
        sa.コード[0] = QStringLiteral("A01");
        ASSERT_EQ(Sagyo_Access(ModeWrite, sa, s), DbOk);
        BuhinRec bu;
        bu.車両ID = id;
        bu.入庫回数 = 1;
        bu.コード[0] = QStringLiteral("P01");
        ASSERT_EQ(Buhin_Access(ModeWrite, bu, s), DbOk);
        ServiceRec sched;
        ServiceEstRec est;
        sched.車両ID = id;
        est.車両ID = id;
        // The same pair of records is written twice, with -1 and with 0 as the last argument.
        // EveryTableTakesTheNewNumber expects both Fサービス4300 and F見積 to hold a row afterwards.
        ASSERT_EQ(Service_Access(ModeWrite, sched, est, s, QString(), std::nullopt, -1), DbOk);
        ASSERT_EQ(Service_Access(ModeWrite, sched, est, s, QString(), std::nullopt, 0), DbOk);
        HokenRec h;
        h.車両ID = id;
        ASSERT_EQ(Hoken_Access(ModeWrite, h, s), DbOk);
        YoyakuRec y;
        y.車両ID = id;
        ASSERT_EQ(Yoyaku_Access(ModeWrite, y, s), DbOk);
        DaichoRec d;
        d.車両ID = id;
        d.交付番号 = firstNumber;
        ASSERT_EQ(Daicho_Access(ModeWrite, d, s), DbOk);
        JuryoShukeiRec j;
        j.車両ID = id;
        ASSERT_EQ(JuryoShukei_Access(ModeWrite, j, s, QString()), DbOk);
        AllDB_Close();
        // The estimates lie in a master file of their own, outside the job tables. Each row names
        // the vehicle twice, as the converted key in 車両ID and as the plain number in 車両No, and a
        // change has to renew both. With firstNumber 100 the estimates are 100 and 101; a second
        // vehicle added with 200 gets 200 and 201.
        auto est2 = dao::Database::open(Master_Path(QString(), QStringLiteral("概算見積")));
        for (int n : {firstNumber, firstNumber + 1})
            est2->execute(QStringLiteral("INSERT INTO D概算見積 (車両ID, 見積No, 車両No) VALUES (?, ?, ?)"),
                          {RegNo_Convert(id, 1), n, id});
        est2->close();
    }

    // Rows of a vehicle (visit digits included) per "file/table", over every database of the folder.
    std::map<QString, int> rowsOf(const QString& id)
    {
        // Keys in the tables begin with the converted number and may carry visit digits behind it.
        // Comparing the first 12 characters finds the rows of all visits with one key.
        const QString key = RegNo_Convert(id, 1);
        std::map<QString, int> rows;
        for (QDirIterator it(dbDir, {QStringLiteral("*.mdb")}, QDir::Files); it.hasNext();) {
            const QString file = it.next();
            auto db = dao::Database::open(file, true);
            for (const QString& table : db->tableNames()) {
                // Tables are found by their column, not from a list, so a table keyed by 車両ID is
                // counted as soon as it exists in a file of the folder. Tables without that column
                // are passed over.
                auto cols = db->openQuery(QStringLiteral("SELECT name FROM pragma_table_info(?)"), {table});
                bool keyed = false;
                for (; !cols.eof(); cols.moveNext())
                    keyed = keyed || cols.value(0).toString() == QStringLiteral("車両ID");
                if (!keyed)
                    continue;
                // A table name cannot be bound as a parameter in SQL, so it is put into the text
                // in quotes; the key is bound.
                auto rs = db->openQuery(
                    QStringLiteral("SELECT COUNT(*) FROM \"%1\" WHERE substr(\"車両ID\", 1, 12) = ?")
                        .arg(table),
                    {key});
                // Tables without a row of the vehicle get no entry. An empty map therefore means
                // that nothing is left under the number, and two maps are equal when the same
                // tables of the same files hold equally many rows.
                if (const int n = rs.value(0).toInt(); n > 0)
                    rows[QFileInfo(file).completeBaseName() + u'/' + table] = n;
            }
            db->close();
        }
        return rows;
    }

    static std::set<QString> tablesIn(const std::map<QString, int>& rows)
    {
        // Drops the file name before the slash, so a table that exists in two files appears once
        // in the set.
        std::set<QString> tables;
        for (const auto& [where, n] : rows)
            tables.insert(where.section(u'/', 1));
        return tables;
    }

    CarNoChangeInput input(const QString& from, const QString& to)
    {
        // The old number is passed whole, as stored, while the new one is taken apart into four
        // boxes. userShown and userAddressShown stay unset, so the new name and address count as
        // typed by the clerk.
        CarNoChangeInput in;
        in.oldId = from;
        in.office = to.left(4).trimmed().remove(QChar(0x3000));
        in.classNo = to.mid(5, 3).trimmed();
        in.kana = to.mid(9, 1).trimmed().remove(QChar(0x3000));
        in.serial = to.right(4).trimmed();
        in.user = QStringLiteral("新使用者");
        in.userAddress = QStringLiteral("東京都千代田区丸の内一丁目");
        in.shubetsuTag = QStringLiteral("00001002");
        in.engineKind = QStringLiteral("00009");
        return in;
    }
};

// A vehicle just taken in has its board, customer and vehicle rows and nothing else: no certificate issued
// (no register row), no estimate, no booking. Each re-key over no rows changes nothing and goes on.
TEST_F(NumberChange, AVehicleWithOnlyItsIntakeRowsTakesTheNewNumber)
{
    addVehicle(CarA, 0, QString(), false, true);

    const CarNoChangeOutcome out = CarNo_Change(input(CarA, CarNew));
    AllDB_Close();
    EXPECT_EQ(out.result, CarNoChangeResult::Changed);
    EXPECT_TRUE(prompter.asked.isEmpty()) << prompter.titledTexts().join(u'/').toStdString();
    EXPECT_TRUE(rowsOf(CarA).empty());
    EXPECT_EQ(tablesIn(rowsOf(CarNew)),
              (std::set<QString>{QStringLiteral("Fインデックス"), QStringLiteral("F顧客"),
                                 QStringLiteral("F車両")}));
}

TEST_F(NumberChange, EveryTableTakesTheNewNumber)
{
    addVehicle(CarA, 100);
    const std::map<QString, int> before = rowsOf(CarA);
    // The full list guards the test itself: if addVehicle stopped filling a table, the comparison
    // of before and after would still hold without having tried that table.
    const std::set<QString> expected{
        QStringLiteral("Fインデックス"), QStringLiteral("F顧客"),         QStringLiteral("F車両"),
        QStringLiteral("F車種"),         QStringLiteral("F検査"),         QStringLiteral("F作業1"),
        QStringLiteral("F部品1"),        QStringLiteral("Fサービス4300"), QStringLiteral("F見積"),
        QStringLiteral("F保険"),         QStringLiteral("F予約"),         QStringLiteral("F台帳"),
        QStringLiteral("F重量税集計"),   QStringLiteral("D概算見積")};
    const std::set<QString> present = tablesIn(before);
    for (const QString& t : expected)
        EXPECT_TRUE(present.count(t)) << t.toStdString() << " holds a row of the vehicle";

    const CarNoChangeOutcome out = CarNo_Change(input(CarA, CarNew));
    AllDB_Close();
    EXPECT_EQ(out.result, CarNoChangeResult::Changed);
    EXPECT_EQ(out.newId, CarNew);
    EXPECT_TRUE(prompter.asked.isEmpty());
    EXPECT_TRUE(rowsOf(CarA).empty());
    // The map holds file, table and count, so this also fails when a row went to another file or
    // was copied twice.
    EXPECT_EQ(rowsOf(CarNew), before) << "the same rows in the same files";

    int s = 0;
    KokyakuRec k;
    k.車両ID = CarNew;
    ASSERT_EQ(Kokyaku_Access(ModeRead, k, s), DbOk);
    EXPECT_EQ(k.使用者, QStringLiteral("新使用者"));
    EXPECT_EQ(k.使用者住所, QStringLiteral("東京都千代田区丸の内一丁目"));
    AllDB_Close();
    auto est = dao::Database::open(Master_Path(QString(), QStringLiteral("概算見積")), true);
    // No condition on the vehicle is needed, as it is the only one added. One distinct value means
    // that both estimates took the number, not just the first.
    auto rs = est->openQuery(QStringLiteral("SELECT DISTINCT 車両No FROM D概算見積"));
    EXPECT_EQ(rs.value(0).toString(), CarNew);
    EXPECT_EQ(rs.recordCount(), 1);
}

// The intake shows 使用者 and 使用者住所 in its boxes; another workstation changes them in the customer
// master (the board's copy follows) while the intake is open. The number change writes a box only when the
// clerk changed it from what it showed; a box left alone keeps what is stored in both files.
TEST_F(NumberChange, ANameBoxLeftAsShownKeepsWhatAnotherWorkstationStoredMeanwhile)
{
    // In the first case both boxes equal what was shown, so the other workstation's values
    // survive. In the second the name differs from 旧使用者 and is written, while the untouched
    // address stays as stored. Both cases run in the same files, hence two different new numbers:
    // the first is taken by then.
    const struct {
        QString vehicle, to;
        const char* user;    // the clerk's 使用者 box
        const char* address; // the clerk's 使用者住所 box
        const char* storedUser;
        const char* storedAddress;
    } cases[] = {
        {CarA, CarNew, "旧使用者", "", "他端末の使用者", "他端末の住所"},
        {CarB, QStringLiteral("足立　　 330 ぬ 7777"), "新使用者", "", "新使用者", "他端末の住所"},
    };
    // Opens and closes the file for each statement, so no handle stays open across the change. A
    // SELECT gives its first value, or an invalid QVariant when there is no row; anything else is
    // executed.
    const auto onFile = [](const QString& file, const QString& sql, const QVariantList& params) {
        auto db = dao::Database::open(JobDb_Path(file));
        QVariant v;
        if (sql.startsWith(QStringLiteral("SELECT"))) {
            dao::Recordset rs = db->openQuery(sql, params);
            v = rs.eof() ? QVariant() : rs.value(0);
        } else {
            db->execute(sql, params);
        }
        db->close();
        return v;
    };
    for (const auto& c : cases) {
        addVehicle(c.vehicle, c.vehicle == CarA ? 100 : 200);
        // The customer master's row of the vehicle beside the board's copy.
        onFile(dbname::Kakushu, QStringLiteral("INSERT INTO F顧客 (車両ID, 車両No, 使用者) VALUES (?, ?, ?)"),
               {RegNo_Convert(c.vehicle, 1), c.vehicle, QStringLiteral("旧使用者")});
        // Comes after addVehicle and before the change, and writes both files: what was shown,
        // 旧使用者 and an empty address, is now out of date in each of them.
        for (const QString& file : {dbname::Index, dbname::Kakushu})
            onFile(file, QStringLiteral("UPDATE F顧客 SET 使用者 = ?, 使用者住所 = ? WHERE 車両ID = ?"),
                   {QStringLiteral("他端末の使用者"), QStringLiteral("他端末の住所"),
                    RegNo_Convert(c.vehicle, 1)});
        CarNoChangeInput in = input(c.vehicle, c.to);
        in.userShown = QStringLiteral("旧使用者");
        in.userAddressShown = QString();
        in.user = QString::fromUtf8(c.user);
        in.userAddress = QString::fromUtf8(c.address);
        ASSERT_EQ(CarNo_Change(in).result, CarNoChangeResult::Changed);
        AllDB_Close();
        const QVariantList key{RegNo_Convert(c.to, 1)};
        for (const QString& file : {dbname::Index, dbname::Kakushu}) {
            EXPECT_EQ(
                onFile(file, QStringLiteral("SELECT 使用者 FROM F顧客 WHERE 車両ID = ?"), key).toString(),
                QString::fromUtf8(c.storedUser))
                << file.toStdString();
            EXPECT_EQ(
                onFile(file, QStringLiteral("SELECT 使用者住所 FROM F顧客 WHERE 車両ID = ?"), key).toString(),
                QString::fromUtf8(c.storedAddress))
                << file.toStdString();
        }
    }
}

TEST_F(NumberChange, TheNumberOfAnotherVehicleIsRefusedAndNothingChanges)
{
    addVehicle(CarA, 100);
    addVehicle(CarB, 200);
    const auto a = rowsOf(CarA), b = rowsOf(CarB);

    const CarNoChangeOutcome out = CarNo_Change(input(CarA, CarB));
    AllDB_Close();
    EXPECT_EQ(out.result, CarNoChangeResult::Duplicate);
    // A fatal check, because last() below needs a message to look at.
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().title, QStringLiteral("車両登録番号変更"));
    EXPECT_EQ(prompter.last().text, QStringLiteral("入力された車両登録番号は既に登録されています｡\r\n"
                                                   "重複しない車両登録番号を入力して下さい｡"));
    EXPECT_EQ(rowsOf(CarA), a);
    EXPECT_EQ(rowsOf(CarB), b);
}

// The intake's register in number-change mode answers the screen's outcome: it closes once the vehicle
// took the typed number, and a number another vehicle holds puts the focus on the office field.
TEST_F(NumberChange, TheIntakesChangeClosesTheScreenOrFocusesTheOfficeOfANumberTaken)
{
    addVehicle(CarA, 100);
    addVehicle(CarB, 200);
    // Fills the snapshot as the screen would hold it: imText1 0 to 3 are the plate, the tag of 4
    // is the size class, 17 and 19 are the user's name and address.
    const auto typed = [this](const QString& to) {
        const CarNoChangeInput in = input(CarA, to);
        intake::DoitSnapshot snap;
        snap.s.LoadedCarId = in.oldId;
        snap.f.imText1[0].Text = in.office;
        snap.f.imText1[1].Text = in.classNo;
        snap.f.imText1[2].Text = in.kana;
        snap.f.imText1[3].Text = in.serial;
        snap.f.imText1[4].Tag = in.shubetsuTag;
        snap.f.imText1[17].Text = in.user;
        snap.f.imText1[19].Text = in.userAddress;
        return snap;
    };
    // The expected outcome is an otherwise default one whose focus is on imText1(0). Comparing
    // whole outcomes also fails if the refusal closed the screen.
    ScreenOutcome<intake::DoitControl> taken;
    taken.request.focus = intake::DoitField{intake::DoitControl::imText1, 0};
    EXPECT_EQ(intake::CarNoChange_Run(typed(CarB)), taken);
    AllDB_Close();
    EXPECT_EQ(prompter.asked.size(), 1);
    // The refused attempt must have left the vehicle under its old number, or this second one from
    // the same LoadedCarId could not succeed.
    EXPECT_EQ(intake::CarNoChange_Run(typed(CarNew)), ScreenOutcome<intake::DoitControl>::close());
    AllDB_Close();
    EXPECT_TRUE(rowsOf(CarA).empty());
}

// A number that no customer row holds but another table keyed by vehicle does (a row left behind) would
// run into that table's unique key half-way: it is refused before anything is written.
TEST_F(NumberChange, ANumberHeldOnlyByAnotherTableIsRefusedToo)
{
    addVehicle(CarA, 100);
    int s = 0;
    YoyakuRec stray;
    stray.車両ID = CarNew;
    ASSERT_EQ(Yoyaku_Access(ModeWrite, stray, s), DbOk);
    AllDB_Close();
    const auto a = rowsOf(CarA);

    EXPECT_EQ(CarNo_Change(input(CarA, CarNew)).result, CarNoChangeResult::Duplicate);
    AllDB_Close();
    EXPECT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(rowsOf(CarA), a);
    // Counts tables, not rows: the stray booking is still there and nothing was added beside it.
    EXPECT_EQ(rowsOf(CarNew).size(), 1u);
}

TEST_F(NumberChange, AFailingEstimateStepLeavesEveryFileAsItWas)
{
    addVehicle(CarA, 100);
    auto est = dao::Database::open(Master_Path(QString(), QStringLiteral("概算見積")));
    // The trigger aborts any update of an estimate row. It fires per row, so the test depends on
    // the estimates that addVehicle stored. The job tables lie in other files, which is why their
    // unchanged counts show that the change was taken back, or not kept, across files.
    est->execute(QStringLiteral("CREATE TRIGGER fault BEFORE UPDATE ON D概算見積 "
                                "BEGIN SELECT RAISE(ABORT, 'injected fault'); END"));
    est->close();
    const auto before = rowsOf(CarA);

    EXPECT_EQ(CarNo_Change(input(CarA, CarNew)).result, CarNoChangeResult::Failed);
    AllDB_Close();
    EXPECT_EQ(rowsOf(CarA), before);
    EXPECT_TRUE(rowsOf(CarNew).empty());
    EXPECT_TRUE(prompter.asked.isEmpty()) << "the estimate step shows no message of its own";
}

TEST_F(NumberChange, AVehicleNotOnTheBoardIsNotChanged)
{
    addVehicle(CarA, 100);
    int s = 0;
    // Takes away just the board row. The other tables still hold the vehicle, so the change has
    // something it could wrongly move.
    IndexRec ix;
    ix.車両ID = CarA;
    ASSERT_EQ(Index_Access(ModeDelete, ix, s), DbOk);
    AllDB_Close();
    const auto before = rowsOf(CarA);

    EXPECT_EQ(CarNo_Change(input(CarA, CarNew)).result, CarNoChangeResult::Failed);
    AllDB_Close();
    EXPECT_EQ(rowsOf(CarA), before);
    ASSERT_EQ(prompter.asked.size(), 1) << "the index read names the missing vehicle";
}

// The car model goes into the master only when the change read one: from the vehicle's master by its
// codes here, with the screen's size class.
TEST_F(NumberChange, TheCarModelIsStoredOnlyWhenOneWasRead)
{
    const QString carName = QStringLiteral("サンプル工業");
    const QString master = Master_Path(QStringLiteral("車種"), carName);
    schema::Schema_CreateDatabase(master, schema::carModelTables());
    addVehicle(CarA, 100, carName, false);

    // The master exists but is empty, so the lookup by the vehicle's codes finds nothing and the
    // change still succeeds.
    ASSERT_EQ(CarNo_Change(input(CarA, CarNew)).result, CarNoChangeResult::Changed);
    AllDB_Close();
    auto db = dao::Database::open(master, true);
    EXPECT_EQ(db->openQuery(QStringLiteral("SELECT COUNT(*) FROM M車種")).value(0).toInt(), 0)
        << "no model read, none written";
    db->close();

    CarModelRec model;
    model.型式指定 = QStringLiteral("12345");
    model.類別区分 = QStringLiteral("0001");
    model.車種コード = 123450001;
    model.・エンジン = 9;
    int s = 0;
    ASSERT_EQ(CarModel_Lookup(CarModelWrite, model, s, carName), DbOk);
    // Goes back to the old number, which is free since the first change moved all its rows. This
    // time the master holds the model, so the tag 00001002 ends as ・種別 1 and the engine kind 00004
    // replaces the stored 9 by 4.
    CarNoChangeInput in = input(CarNew, CarA);
    in.engineKind = QStringLiteral("00004");
    ASSERT_EQ(CarNo_Change(in).result, CarNoChangeResult::Changed);
    AllDB_Close();
    CarModelRec stored;
    stored.型式指定 = model.型式指定;
    stored.類別区分 = model.類別区分;
    stored.車種コード = model.車種コード;
    ASSERT_EQ(CarModel_Lookup(CarModelRead, stored, s, carName), DbOk);
    EXPECT_EQ(stored.・種別, 1);
    EXPECT_EQ(stored.・エンジン, 4);
}

TEST_F(NumberChange, TheSharedCarModelTakesOnlyTheSizeClassFromTheVehiclesCopy)
{
    const QString carName = QStringLiteral("サンプル工業");
    const QString master = Master_Path(QStringLiteral("車種"), carName);
    schema::Schema_CreateDatabase(master, schema::carModelTables());
    // The vehicle's own copy of the model with a weight of its own, and the shop's master row of the model
    // with the weight and common name every vehicle of it reads.
    addVehicle(CarA, 100, carName, false);
    // The two weights differ on purpose, 1000 in the vehicle's copy and 1200 in the master. Had
    // the change written the whole copy back, the master would read 1000 and lose its common name.
    ShashuRec copy;
    copy.車両ID = CarA;
    copy.型式指定 = QStringLiteral("12345");
    copy.類別区分 = QStringLiteral("0001");
    copy.車種コード = 123450001;
    copy.車両重量 = 1000;
    int w = 0;
    ASSERT_EQ(Shashu_Access(ModeWrite, copy, w), DbOk);
    AllDB_Close();
    CarModelRec model;
    model.型式指定 = QStringLiteral("12345");
    model.類別区分 = QStringLiteral("0001");
    model.車種コード = 123450001;
    model.車両重量 = 1200;
    model.通称名 = QStringLiteral("マスター通称");
    int s = 0;
    ASSERT_EQ(CarModel_Lookup(CarModelWrite, model, s, carName), DbOk);
    ASSERT_EQ(CarNo_Change(input(CarA, CarNew)).result, CarNoChangeResult::Changed);
    AllDB_Close();
    CarModelRec stored = model;
    ASSERT_EQ(CarModel_Lookup(CarModelRead, stored, s, carName), DbOk);
    AllDB_Close();
    EXPECT_EQ(stored.・種別, 1) << "the screen's size class";
    EXPECT_EQ(stored.車両重量, 1200);
    EXPECT_EQ(stored.通称名, QStringLiteral("マスター通称"));
}

// Where the older family's database exists its service rows move with the rest.
TEST_F(NumberChange, OlderFamilyRowsMoveWhereTheirDatabaseExists)
{
    // The older database has to exist before the change, since its rows move only where it does.
    schema::Schema_CreateOlderFamily(dbDir);
    addVehicle(CarA, 100);
    int s = 0;
    AftMenteRec older;
    older.車両ID = CarA;
    older.担当者 = QStringLiteral("整備士");
    ASSERT_EQ(AftMente_ServiceRec(ModeWrite, older, s), DbOk);
    AllDB_Close();
    const auto before = rowsOf(CarA);
    // Without this row in the count the comparison below would pass even if the older table were
    // never looked at.
    ASSERT_TRUE(tablesIn(before).count(QStringLiteral("F後日整備")));

    ASSERT_EQ(CarNo_Change(input(CarA, CarNew)).result, CarNoChangeResult::Changed);
    AllDB_Close();
    EXPECT_TRUE(rowsOf(CarA).empty());
    EXPECT_EQ(rowsOf(CarNew), before);
}

TEST_F(NumberChange, EstimatesOfAVehicleWithoutAnyAreDone)
{
    // No vehicle was added, so there are no estimates to renumber. That counts as done and not as
    // an error, which lets a whole change go on for a vehicle without estimates.
    EXPECT_EQ(Estimate_CarNoChange(CarA, CarNew), DbOk);
    AllDB_Close();
    EXPECT_TRUE(prompter.asked.isEmpty());
}

} // namespace
} // namespace lm::test
