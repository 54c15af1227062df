// The certificate store on real job databases: what each record receives from the screen, the register
// step and the monthly count that waits for the print, a failing tally write and a refused save that
// change nothing, and the issued mark committed with the count.

#include "certificate/electronic/request_line.h"
#include "certificate/issue/issue_store.h"
#include "certificate/issue_fixture.h"
#include "print/marks.h"
#include "store/daicho_table.h"
#include "store/hoken_table.h"
#include "store/kensa_access.h"
#include "store/kokyaku_table.h"
#include "store/sharyo_table.h"
#include "store/shashu_table.h"
#include "support/stored_row.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QThread>
#include <map>
#include <memory>

namespace lm::test
{
namespace
{

using namespace certificate;

class IssueStoreTest : public IssueTest
{
protected:
    ShashuRec storedCarModel()
    {
        ShashuRec r;
        r.車両ID = CarA;
        int m = 0;
        EXPECT_EQ(Shashu_Access(ModeRead, r, m), DbOk);
        AllDB_Close();
        return r;
    }
};

TEST_F(IssueStoreTest, CountRowAndInsuranceMonthsAsStored)
{
    struct Case {
        int listIndex, kind, row;
    };
    const Case cases[] = {{0, 3, 0}, {9, 0, 9}, {10, 1, 11}, {10, 2, 8}, {10, 3, 7}, {10, 4, 12}};
    for (const Case& c : cases) {
        HotekiSnapshot s = snap;
        s.f.CSComboBox1[4].ListIndex = c.listIndex;
        s.s.HtkCarModel.・種別 = uint8_t(c.kind);
        ASSERT_TRUE(Hoteki_StoreIssued(s, 0));
        EXPECT_EQ(storedInsurance().車種, c.row) << c.listIndex << "/" << c.kind;
    }
    // 25 months of insurance store code 4, 6 months code 7.
    for (const auto& [to, code] : {std::pair{QDate(2026, 7, 3), 4}, std::pair{QDate(2024, 12, 3), 7}}) {
        HotekiSnapshot s = snap;
        s.f.imDate1[3].Value = to;
        ASSERT_TRUE(Hoteki_StoreIssued(s, 0));
        EXPECT_EQ(storedInsurance().保険月数, code) << to.toString(Qt::ISODate).toStdString();
    }
}

TEST_F(IssueStoreTest, TheStoreKeepsWhatAnotherStationStoredWhileTheScreenWasOpen)
{
    ASSERT_TRUE(Hoteki_StoreIssued(snap, 0)) << "the screen's first store makes the job's rows";
    // Meanwhile another workstation stores the customer's phone, the application's premium, the
    // vehicle's latest mileage and the visit's tyres.
    const QString key = RegNo_Convert(CarA, 1);
    writeVisit();
    exec(dbname::Index, QStringLiteral("F顧客"), QStringLiteral("UPDATE %T SET 依頼者電話 = '03-4242-4242'"));
    exec(dbname::Index, QStringLiteral("F保険"), QStringLiteral("UPDATE %T SET 営業保険料 = 17650"));
    exec(dbname::Index, QStringLiteral("F車両"), QStringLiteral("UPDATE %T SET 最終走行距離 = 60000"));
    exec(dbname::Index, QStringLiteral("F検査"), QStringLiteral("UPDATE %T SET タイヤ溝 = '065065'"));
    ASSERT_TRUE(Hoteki_StoreIssued(snap, 2));
    EXPECT_EQ(registerRow(123).車両ID, key) << "the store registered the number";
    const auto c = test::StoredRowOf<KokyakuRec>(CarA);
    const auto v = test::StoredRowOf<SharyoRec>(CarA);
    const auto k = test::StoredRowOf<KensaRec>(CarA);
    EXPECT_EQ(c.依頼者電話, QStringLiteral("03-4242-4242"));
    EXPECT_EQ(storedInsurance().営業保険料.toDouble(), 17650);
    EXPECT_EQ(v.走行距離[0], 60000);
    EXPECT_FLOAT_EQ(k.タイヤ溝[1], 6.5f);
    EXPECT_EQ(k.適合証交付番号, 123) << "the store's own column";
    EXPECT_EQ(storedInsurance().証明書番号1, QStringLiteral("A123"));
}

TEST_F(IssueStoreTest, APrintStoresTheScreenAndRegistersTheNumberButCountsNothingYet)
{
    snap.f.ImText5.Text = QStringLiteral("2+3");
    const QByteArray month = monthFile();
    ASSERT_TRUE(Hoteki_StoreIssued(snap, 2));

    const IndexRec idx = storedIndex();
    EXPECT_EQ(uint32_t(idx.進捗状況1) & print::prog1::CertEntered, print::prog1::CertEntered);
    EXPECT_EQ(uint32_t(idx.進捗状況1) & print::prog1::CertIssued, 0u);
    const DaichoRec reg = registerRow(123);
    EXPECT_EQ(reg.車両ID, RegNo_Convert(CarA, 1));
    EXPECT_EQ(reg.適合証交付日.date(), QDate(2024, 6, 3));
    // Not issued before this print: the certificate row keeps number 0.
    EXPECT_EQ(storedCertificate().交付番号, 0);
    EXPECT_EQ(storedCertificate().距離計表示, 523);
    EXPECT_EQ(storedCertificate().距離計単位, 0);
    const HokenRec h = storedInsurance();
    EXPECT_EQ(h.車種, 0);
    EXPECT_EQ(h.保険月数, 4); // 2024-06 to 2026-07: 25 months
    EXPECT_EQ(h.証明書番号1, QStringLiteral("A123"));
    EXPECT_EQ(h.最終申請日.date(), QDate(2024, 6, 15));
    const ShashuRec m = storedCarModel();
    EXPECT_EQ(m.定員1, 5);
    EXPECT_EQ(m.定員2, 0);
    EXPECT_EQ(m.定員文字, QStringLiteral("2+3"));
    // The monthly count waits for the print; the screen took the stored records.
    EXPECT_EQ(monthFile(), month);
    EXPECT_EQ(snap.s.CountPending, kTrue);
    EXPECT_EQ(snap.s.CountRow, 0);
    EXPECT_EQ(uint32_t(snap.s.HtkIndex.進捗状況1) & print::prog1::CertEntered, print::prog1::CertEntered);
}

TEST_F(IssueStoreTest, AnEmptyCapacityOverOneTheMasterDoesNotHoldStoresTheLoadedValue)
{
    // The screen shows the master's "unknown" capacity (99) empty; storing keeps the 99 it loaded, as the
    // number fields keep theirs. A capacity typed, even 0, is stored as typed; an empty field over a known
    // capacity stores 0 as before.
    struct Case {
        const char* typed;
        int16_t loaded;
        int16_t stored;
    };
    const Case cases[] = {{"", 99, 99}, {" ", 99, 99}, {"7", 99, 7}, {"0", 99, 0}, {"", 5, 0}, {"6", 5, 6}};
    for (const Case& c : cases) {
        // The screen goes on from what its last store stored.
        HotekiSnapshot& s = snap;
        s.f.ImText5.Text = QString::fromUtf8(c.typed);
        s.s.HtkCarModel.定員1 = c.loaded;
        ASSERT_TRUE(Hoteki_StoreIssued(s, 0)) << c.typed << "/" << c.loaded;
        EXPECT_EQ(storedCarModel().定員1, c.stored) << "'" << c.typed << "' over " << c.loaded;
    }
}

// The insurance rows' paper-or-electronic choices and the mileage unit are stored as the choices'
// positions (電子 0, 紙 1, none -1; km 0, mile 2, none -2), and read back into the same choices.
TEST_F(IssueStoreTest, ChoicesAreStoredAsTheirPositions)
{
    struct Case {
        QString rowChoice;
        int16_t stored;
        QString unit;
        int16_t storedUnit;
    };
    const Case cases[] = {{QStringLiteral("1"), 0, QStringLiteral("1"), 0},
                          {QStringLiteral("2"), 1, QStringLiteral("2"), 2},
                          {QString(), -1, QString(), -2}};
    for (const Case& c : cases) {
        snap.f.Ins[0].PaperOrE = c.rowChoice;
        snap.f.LvChoice1 = c.unit;
        ASSERT_TRUE(Hoteki_StoreIssued(snap, 0));
        const HotekiRec h = storedCertificate();
        EXPECT_EQ(h.自賠責紙電子1, c.stored) << c.rowChoice.toStdString();
        EXPECT_EQ(h.距離計単位, c.storedUnit) << c.unit.toStdString();
    }
}

// The printed mileage is stored in hundreds, a half going to the even neighbour, and the request line
// carries the same figure; a figure the column cannot hold fails the store and changes nothing.
TEST_F(IssueStoreTest, PrintedMileageInHundredsRoundsAHalfToEven)
{
    const std::pair<int32_t, int16_t> cases[] = {{170, 2},     {149, 1}, {150, 2},
                                                 {250, 2},     {350, 4}, {52300, 523},
                                                 {52351, 524}, {0, 0},   {3276749, 32767}};
    for (const auto& [km, hundreds] : cases) {
        snap.f.imNumber2[1].Value = km;
        snap.f.imNumber2[1].Empty = false;
        ASSERT_TRUE(Hoteki_StoreIssued(snap, 0)) << km;
        EXPECT_EQ(storedCertificate().距離計表示, hundreds) << km;
        EXPECT_EQ(RequestLine_FieldsFromScreen(snap)[47], QString::number(hundreds)) << km;
    }

    const QString rows = storedRows(dbDir);
    prompter.asked.clear();
    snap.f.imNumber2[1].Value = 3276750;
    EXPECT_FALSE(Hoteki_StoreIssued(snap, 0));
    EXPECT_EQ(storedRows(dbDir), rows);
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().title, QStringLiteral("保安基準適合証データ登録"));
    EXPECT_EQ(prompter.last().text, QStringLiteral("適合証の走行距離は 3276700 以下にして下さい｡"));
    EXPECT_EQ(Control_Text(snap.s.Request.focus), QStringLiteral("imNumber2(1)"));
}

TEST_F(IssueStoreTest, RegisterWithoutPrintAndAnAlreadyCountedNumber)
{
    // 登録 stores the data without registering the number.
    ASSERT_TRUE(Hoteki_StoreIssued(snap, 0));
    EXPECT_TRUE(registerRow(123).車両ID.isEmpty());
    EXPECT_EQ(snap.s.CountPending, 0);
    // A number already counted is registered but not counted again.
    snap.s.IssuePending = 0;
    ASSERT_TRUE(Hoteki_StoreIssued(snap, 2));
    EXPECT_FALSE(registerRow(123).車両ID.isEmpty());
    EXPECT_EQ(snap.s.CountPending, 0);
}

// Another vehicle's register row of a number, as a workstation stores it.
void registerFor(const QString& carId, int32_t number)
{
    DaichoRec d;
    d.車両ID = carId;
    d.交付番号 = number;
    d.適合証交付日 = QDateTime(QDate(2024, 6, 1), QTime(0, 0));
    int m = 0;
    ASSERT_EQ(Daicho_Access(ModeWrite, d, m), DbOk);
    AllDB_Close();
}

TEST_F(IssueStoreTest, AProposedNumberAnotherVehicleTookMovesToTheNextFreeOne)
{
    registerFor(CarB, 123);
    registerFor(CarB, 124);
    ASSERT_TRUE(Hoteki_StoreIssued(snap, 2));
    // Both of CarB's rows stay; CarA took 125, and the screen, the records and the count carry it.
    EXPECT_EQ(registerRow(123).車両ID, RegNo_Convert(CarB, 1));
    EXPECT_EQ(registerRow(124).車両ID, RegNo_Convert(CarB, 1));
    EXPECT_EQ(registerRow(125).車両ID, RegNo_Convert(CarA, 1));
    EXPECT_EQ(snap.f.ImNumber1[0].Value, 125);
    EXPECT_EQ(snap.s.IssueNo, 125);
    EXPECT_EQ(snap.s.MinIssueNo, 125);
    EXPECT_EQ(snap.s.CountDaicho.交付番号, 125);
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().text,
              QStringLiteral("交付番号 １２３ は他の車両に交付済みのため、交付番号を １２５ にしました｡"));
    // Its own number is stored again without a word.
    ASSERT_TRUE(Hoteki_StoreIssued(snap, 2));
    EXPECT_EQ(snap.f.ImNumber1[0].Value, 125);
    EXPECT_EQ(prompter.asked.size(), 1);
}

TEST_F(IssueStoreTest, ATypedNumberAnotherVehicleHoldsIsRefusedAndNothingIsStored)
{
    registerFor(CarB, 200);
    snap.f.ImNumber1[0].Value = snap.s.IssueNo = 200; // typed over the proposal 123
    const QString rows = storedRows(dbDir);
    EXPECT_FALSE(Hoteki_StoreIssued(snap, 2));
    EXPECT_EQ(storedRows(dbDir), rows);
    EXPECT_EQ(registerRow(200).車両ID, RegNo_Convert(CarB, 1));
    EXPECT_EQ(snap.f.ImNumber1[0].Value, 200);
    EXPECT_EQ(Control_Text(snap.s.Request.focus), QStringLiteral("ImNumber1(0)"));
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().title, QStringLiteral("適合証交付番号エラー！"));
    EXPECT_EQ(prompter.last().text,
              QStringLiteral("交付番号 ２００ は他の車両（練馬 300 あ 12）に交付済みです｡\r\n"
                             "別の交付番号を入力して下さい｡"));
}

// Workstations printing certificates one after another on one database folder, each proposing the
// next number from the register as its screen opens; all propose before the first stores.
TEST_F(IssueStoreTest, WorkstationsPrintingAtOnceStoreEveryNumberOnceAndLoseNoRegisterRow)
{
    const QString helper = QStringLiteral(LM_HOTEKI_REGISTER);
    ASSERT_TRUE(QFileInfo(helper).isExecutable()) << helper.toStdString();
    constexpr int kStations = 3, kEach = 5;
    std::map<QString, QString> vehicleOf; // stored ID -> display form
    QList<QStringList> vehicles;
    for (int w = 0; w < kStations; ++w) {
        QStringList own;
        for (int k = 0; k < kEach; ++k) {
            const QString car = QStringLiteral("品川　　 500 さ %1").arg(1000 + 10 * w + k);
            putOnBoard(car, 1, 2 + kEach * w + k); // CarA holds row 1
            vehicleOf[RegNo_Convert(car, 1)] = car;
            own << car;
        }
        vehicles << own;
    }
    AllDB_Close();
    const QString barrier = path(QStringLiteral("barrier"));
    QDir().mkpath(barrier);
    std::vector<std::unique_ptr<QProcess>> stations;
    for (int w = 0; w < kStations; ++w) {
        auto p = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        const QString tmp = path(QStringLiteral("tmp-%1").arg(w));
        QDir().mkpath(tmp);
        env.insert(QStringLiteral("TMPDIR"), tmp);
        p->setProcessEnvironment(env);
        p->start(helper, QStringList{dbDir, QStringLiteral("WS%1").arg(w), barrier} + vehicles[w]);
        ASSERT_TRUE(p->waitForStarted(60000));
        stations.push_back(std::move(p));
    }
    QDeadlineTimer deadline(120000);
    for (int w = 0; w < kStations; ++w)
        while (!QFile::exists(barrier + QStringLiteral("/WS%1.ready").arg(w))) {
            ASSERT_FALSE(deadline.hasExpired());
            ASSERT_NE(stations[size_t(w)]->state(), QProcess::NotRunning)
                << stations[size_t(w)]->readAllStandardError().toStdString();
            QThread::msleep(10);
        }
    writeFile(barrier + QStringLiteral("/go"), "go");
    QList<int> printed;
    for (auto& p : stations) {
        ASSERT_TRUE(p->waitForFinished(240000));
        EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardError().toStdString();
        for (const QByteArray& line : p->readAllStandardOutput().split('\n'))
            if (!line.trimmed().isEmpty())
                printed << line.trimmed().toInt();
    }
    // Every certificate has its own number, and the register holds one row for each vehicle.
    std::map<int, QString> rows;
    withDb(dbname::Kakushu, [&](dao::Database& d) {
        for (dao::Recordset rs = d.openRecordset(QStringLiteral("F台帳"), dao::dbReadOnly); !rs.eof();
             rs.moveNext())
            rows[rs.value(QStringLiteral("交付番号")).toInt()] =
                rs.value(QStringLiteral("車両ID")).toString();
    });
    EXPECT_EQ(printed.size(), kStations * kEach);
    EXPECT_EQ(int(rows.size()), kStations * kEach);
    std::sort(printed.begin(), printed.end());
    QList<int> numbers;
    QSet<QString> holders;
    for (const auto& [number, car] : rows) {
        numbers << number;
        holders << car;
        EXPECT_TRUE(vehicleOf.count(car)) << car.toStdString();
    }
    EXPECT_EQ(printed, numbers);
    EXPECT_EQ(int(holders.size()), kStations * kEach);
    EXPECT_EQ(numbers.front(), 1);
    EXPECT_EQ(numbers.back(), kStations * kEach);
}

TEST_F(IssueStoreTest, AFailingTallyWriteChangesNoTableAndNoCount)
{
    failTallyWrites();
    const QString rows = storedRows(dbDir);
    const QByteArray month = monthFile();
    const HotekiSnapshot before = snap;
    EXPECT_FALSE(Hoteki_StoreIssued(snap, 2));
    EXPECT_EQ(storedRows(dbDir), rows);
    EXPECT_EQ(monthFile(), month);
    EXPECT_EQ(snap.s.HtkIndex.進捗状況1, before.s.HtkIndex.進捗状況1);
    EXPECT_EQ(snap.s.CountPending, 0);
}

TEST_F(IssueStoreTest, ARefusedSaveRepeatedStoresWhatOneSaveStores)
{
    const StoreFiles start = StoreFiles::take(dbDir);
    const HotekiSnapshot fresh = snap;
    {
        WriteLock lock(dbFile(dbname::Kakushu));
        EXPECT_FALSE(Hoteki_StoreIssued(snap, 2));
        EXPECT_FALSE(Hoteki_StoreIssued(snap, 2));
    }
    EXPECT_EQ(snap.s.CountPending, 0);
    ASSERT_TRUE(Hoteki_StoreIssued(snap, 2));
    const QString afterRetry = storedRows(dbDir);

    start.restore();
    HotekiSnapshot once = fresh;
    ASSERT_TRUE(Hoteki_StoreIssued(once, 2));
    EXPECT_EQ(storedRows(dbDir), afterRetry);
    EXPECT_EQ(once.s.HtkIndex.進捗状況1, snap.s.HtkIndex.進捗状況1);
}

TEST_F(IssueStoreTest, TheMarkCommitsTheIssuedBitWithTheCount)
{
    snap.s.CertKind = kGentei;
    snap.f.CSComboBox1[4].ListIndex = 3;
    ASSERT_TRUE(Hoteki_StoreIssued(snap, 2));
    // Another screen sets a bit of its own meanwhile; the mark keeps it.
    exec(dbname::Index, QStringLiteral("Fインデックス"),
         QStringLiteral("UPDATE %T SET 進捗状況1 = 進捗状況1 | 128 WHERE 車両ID = ?"),
         {RegNo_Convert(CarA, 1)});
    ASSERT_EQ(Hoteki_MarkIssued(snap), MarkResult::Marked);
    EXPECT_EQ(uint32_t(storedIndex().進捗状況1),
              print::prog1::CertEntered | print::prog1::CertIssued | print::prog1::MaintResults);
    EXPECT_EQ(monthCount(3, 4), 1); // 限定
    EXPECT_EQ(monthCount(3, 3), 1); // the sticker
    EXPECT_EQ(monthCount(3, 0), 0);
    // Marking again counts nothing more.
    ASSERT_EQ(Hoteki_MarkIssued(snap), MarkResult::Marked);
    EXPECT_EQ(monthCount(3, 4), 1);
}

TEST_F(IssueStoreTest, AMarkThatCannotCommitLeavesTheRowAndTheMonthFile)
{
    ASSERT_TRUE(Hoteki_StoreIssued(snap, 2));
    const QByteArray month = monthFile();
    {
        WriteLock lock(dbFile(dbname::Index));
        EXPECT_EQ(Hoteki_MarkIssued(snap), MarkResult::Failed);
    }
    EXPECT_EQ(monthFile(), month);
    EXPECT_EQ(uint32_t(storedIndex().進捗状況1) & print::prog1::CertIssued, 0u);
    EXPECT_EQ(snap.s.CountPending, kTrue); // a later print still counts it
}

} // namespace
} // namespace lm::test
