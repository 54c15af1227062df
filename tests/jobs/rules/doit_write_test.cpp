// Registering a vehicle: every record of the job in one transaction, the board row and its bits, the
// history of a sixth visit, the default inspection items, the system code taken inside the transaction,
// and a plate changed after the load.

#include "jobs/intake/default_items.h"
#include "jobs/intake/doit_fill.h"
#include "jobs/intake/doit_read.h"
#include "jobs/intake/doit_write.h"
#include "jobs/intake/intake_fixture.h"

#include "platform/env/env.h"
#include "store/kensa_access.h"
#include "store/kokyaku_table.h"
#include "store/older_service.h"
#include "store/sharyo_table.h"
#include "support/stored_row.h"

#include <gtest/gtest.h>

namespace lm::test::doit_write_test
{
namespace
{

using namespace lm::intake;

class DoitWriteTest : public IntakeTest
{
protected:
    QVariant indexValue(const QString& column, const QString& car)
    {
        return cell(dbname::Index, QStringLiteral("Fインデックス"),
                    QStringLiteral("SELECT %1 FROM %T WHERE 車両ID = ?").arg(column),
                    {RegNo_Convert(car, 1)});
    }
};

TEST_F(DoitWriteTest, NewVehicleEntersTheBoardWithEveryRecordAndTheDefaultItems)
{
    DoitSnapshot snap = loaded(QStringLiteral("1234"));
    ASSERT_EQ(Doit_Write(snap, Today), DbOk)
        << (prompter.asked.isEmpty() ? "" : prompter.last().text.toStdString());
    EXPECT_EQ(storeState().IndexDbOpen, 0); // every shared database closed
    EXPECT_EQ(indexValue(QStringLiteral("レコード"), CarA).toInt(), 1);
    EXPECT_EQ(indexValue(QStringLiteral("入庫回数"), CarA).toInt(), 1);
    EXPECT_EQ(indexValue(QStringLiteral("進捗状況1"), CarA).toInt(), 0x1);
    EXPECT_EQ(indexValue(QStringLiteral("進捗状況2"), CarA).toInt(), 0x11);
    for (const QString& table :
         {QStringLiteral("F顧客"), QStringLiteral("F車両"), QStringLiteral("F車種"), QStringLiteral("F保険")})
        EXPECT_EQ(rowsOf(dbname::Index, table, CarA), 1) << table.toStdString();
    EXPECT_EQ(rowsWithKey(dbname::Index, QStringLiteral("F検査"), RegNo_Convert(CarA, 1) + u'1'), 1);

    KensaRec kensa;
    kensa.車両ID = CarA;
    kensa.VisitSlot = 1;
    int msg = 0;
    ASSERT_EQ(Kensa_Access(ModeRead, kensa, msg), DbOk);
    EXPECT_EQ(kensa.その他点検名[0], QStringLiteral("エアコンフィルター点検"));
    EXPECT_EQ(kensa.その他点検名[1], QString());
    EXPECT_EQ(kensa.その他点検記号, QStringLiteral(" "));
    EXPECT_EQ(kensa.その他の点検項目①入力タイミング, 3);
    EXPECT_EQ(kensa.その他の点検記号①入力タイミング, 3);
    EXPECT_EQ(kensa.その他の点検項目②入力タイミング, 255);
    EXPECT_EQ(kensa.特殊点検名[0], QStringLiteral("車いす固定装置の点検"));
    EXPECT_EQ(kensa.特殊構造点検項目①入力タイミング, 3);

    // The system code is kept in the car-model master of the vehicles without a designation number.
    EXPECT_EQ(cell(QStringLiteral("車種/該当なし"), QStringLiteral("M車種"),
                   QStringLiteral("SELECT 型式 FROM %T WHERE 型式指定 = '90000' AND 類別区分 = '1000'"))
                  .toString(),
              QStringLiteral("DBA-ZRE142G"));
}

TEST_F(DoitWriteTest, SystemCodeTakenMeanwhileByAnotherWorkstationIsReplacedByTheNextOne)
{
    DoitSnapshot first = loaded(QStringLiteral("1234"));
    DoitSnapshot second = loaded(QStringLiteral("5678"));
    ASSERT_EQ(first.s.KatashikiShitei + first.s.RuibetsuKubun,
              second.s.KatashikiShitei + second.s.RuibetsuKubun);
    ASSERT_EQ(Doit_Write(first, Today), DbOk);
    ASSERT_EQ(Doit_Write(second, Today), DbOk);
    EXPECT_EQ(second.s.sharyoRec.類別区分, QStringLiteral("1001"));
    EXPECT_EQ(second.f.imText1[21].Text, QStringLiteral("1001"));
    EXPECT_EQ(cell(QStringLiteral("車種/該当なし"), QStringLiteral("M車種"),
                   QStringLiteral("SELECT COUNT(DISTINCT 類別区分) FROM %T"))
                  .toInt(),
              2);
    EXPECT_EQ(cell(dbname::Index, QStringLiteral("F車両"),
                   QStringLiteral("SELECT 類別区分 FROM %T WHERE 車両ID = ?"),
                   {RegNo_Convert(CarID_MakeFrom(second.f), 1)})
                  .toString(),
              QStringLiteral("1001"));
}

TEST_F(DoitWriteTest, FaultAfterTheIndexWriteLeavesEveryFileAsItWas)
{
    DoitSnapshot snap = loaded(QStringLiteral("1234"));
    AllDB_Close();
    const QByteArray before = folderDigest(dbDir);
    DoitWritePorts failing;
    failing.afterWrite = [](const QString& table) {
        if (table == QStringLiteral("Fインデックス"))
            throw dao::DaoError(3000, QStringLiteral("injected"));
    };
    EXPECT_NE(Doit_Write(snap, Today, failing), DbOk);
    ASSERT_FALSE(prompter.asked.isEmpty());
    EXPECT_EQ(prompter.last().title, QStringLiteral("同一性データ書き込み"));
    EXPECT_EQ(folderDigest(dbDir), before);
}

TEST_F(DoitWriteTest, SixthVisitMovesTheHistoryOnAndAFailureKeepsEveryVisit)
{
    const QString key = RegNo_Convert(CarA, 1);
    exec(dbname::Kakushu, QStringLiteral("F顧客"),
         QStringLiteral("INSERT INTO %T (車両ID, 受付日1, 受付日２, 受付日３, 受付日４, 受付日５) VALUES (?, "
                        "'2019-01-01', '2020-01-01', '2021-01-01', '2022-01-01', '2023-01-01')"),
         {key});
    for (int slot = 1; slot <= 5; ++slot)
        exec(dbname::Kakushu, QStringLiteral("F検査"), QStringLiteral("INSERT INTO %T (車両ID) VALUES (?)"),
             {key + QString::number(slot)});

    // A failure after the history move: nothing moved, every visit kept.
    {
        DoitSnapshot snap = loaded(QStringLiteral("1234"));
        ASSERT_EQ(snap.s.indexRec.入庫回数, 5);
        snap.s.kokyakuRec.受付日[5] = QDateTime(QDate(2023, 1, 1), QTime(0, 0)); // five visits stored
        AllDB_Close();
        const QByteArray before = folderDigest(dbDir);
        DoitWritePorts failing;
        failing.afterWrite = [](const QString& table) {
            if (table == QStringLiteral("F車両"))
                throw dao::DaoError(3000, QStringLiteral("injected"));
        };
        EXPECT_NE(Doit_Write(snap, Today, failing), DbOk);
        EXPECT_EQ(folderDigest(dbDir), before);
    }

    DoitSnapshot snap = loaded(QStringLiteral("1234"));
    ASSERT_EQ(Doit_Write(snap, Today), DbOk);
    EXPECT_EQ(snap.s.indexRec.入庫回数, 5);
    KokyakuRec k;
    k.車両ID = CarA;
    int msg = 0;
    ASSERT_EQ(Kokyaku_Access(ModeRead, k, msg), DbOk);
    EXPECT_EQ(k.受付日[1].date(), QDate(2020, 1, 1));
    EXPECT_EQ(k.受付日[4].date(), QDate(2023, 1, 1));
    EXPECT_EQ(k.受付日[5].date(), Today);
    AllDB_Close();
    // Slot 1 dropped, slots 2 to 5 renamed; the new visit's row is on the board.
    EXPECT_EQ(rowsWithKey(dbname::Kakushu, QStringLiteral("F検査"), key + u'5'), 0);
    EXPECT_EQ(rowsWithKey(dbname::Kakushu, QStringLiteral("F検査"), key + u'1'), 1);
    EXPECT_EQ(rowsWithKey(dbname::Index, QStringLiteral("F検査"), key + u'5'), 1);
}

TEST_F(DoitWriteTest, RegistrationRefusedByALockStoresOnRetryWhatOneRegistrationStores)
{
    const QStringList stored = {QStringLiteral("2019-01-01"), QStringLiteral("2020-01-01"),
                                QStringLiteral("2021-01-01"), QStringLiteral("2022-01-01"),
                                QStringLiteral("2023-01-01")};
    const QStringList columns = {QStringLiteral("受付日1"), QStringLiteral("受付日２"),
                                 QStringLiteral("受付日３"), QStringLiteral("受付日４"),
                                 QStringLiteral("受付日５")};
    struct Case {
        const char* serial;
        int visits;           // visits stored before this one
        int slot;             // this visit's slot
        QList<QDate> history; // reception dates 1 to 5 afterwards (null: none)
    };
    const Case cases[] = {
        {"1234", 5, 5, {QDate(2020, 1, 1), QDate(2021, 1, 1), QDate(2022, 1, 1), QDate(2023, 1, 1), Today}},
        {"2345", 2, 3, {QDate(2019, 1, 1), QDate(2020, 1, 1), Today, QDate(), QDate()}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.visits);
        const QString car = QStringLiteral("品川　　 500 さ ") + QString::fromLatin1(c.serial);
        const QString key = RegNo_Convert(car, 1);
        QStringList marks(c.visits, QStringLiteral("?"));
        QVariantList values{key};
        for (int v = 0; v < c.visits; ++v)
            values << stored[v];
        exec(dbname::Kakushu, QStringLiteral("F顧客"),
             QStringLiteral("INSERT INTO %T (車両ID, %1) VALUES (?, %2)")
                 .arg(columns.mid(0, c.visits).join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
             values);
        for (int slot = 1; slot <= c.visits; ++slot)
            exec(dbname::Kakushu, QStringLiteral("F検査"),
                 QStringLiteral("INSERT INTO %T (車両ID) VALUES (?)"), {key + QString::number(slot)});

        DoitSnapshot snap = loaded(QString::fromLatin1(c.serial));
        AllDB_Close();
        const QByteArray before = folderDigest(dbDir);
        {
            // Another workstation reads the board while this one registers: the commit is refused.
            ReadLock reader(dbFile(dbname::Index));
            ASSERT_EQ(Doit_Write(snap, Today), DbLocked);
        }
        EXPECT_EQ(folderDigest(dbDir), before);
        EXPECT_TRUE(prompter.last().text.startsWith(QStringLiteral("他の処理で[")));
        // The register button again, once the other workstation has finished.
        ASSERT_EQ(Doit_Write(snap, Today), DbOk);
        EXPECT_EQ(indexValue(QStringLiteral("入庫回数"), car).toInt(), c.slot);
        KokyakuRec k;
        k.車両ID = car;
        int msg = 0;
        ASSERT_EQ(Kokyaku_Access(ModeRead, k, msg), DbOk);
        for (int n = 1; n <= 5; ++n) {
            if (c.history[n - 1].isValid())
                EXPECT_EQ(k.受付日[n].date(), c.history[n - 1]) << n;
            else
                EXPECT_EQ(k.受付日[n], dao::zeroDate()) << n;
        }
        AllDB_Close();
        // The stored visits keep their inspection rows (moved one slot on for a sixth visit); this
        // visit's row is on the board.
        for (int slot = 1; slot <= 5; ++slot)
            EXPECT_EQ(rowsWithKey(dbname::Kakushu, QStringLiteral("F検査"), key + QString::number(slot)),
                      slot <= std::min(c.visits, 4) ? 1 : 0)
                << slot;
        EXPECT_EQ(rowsWithKey(dbname::Index, QStringLiteral("F検査"), key + QString::number(c.slot)), 1);
    }
}

TEST_F(DoitWriteTest, PlateEditedAfterTheLoadNeverTakesTheInsuranceEntriesOfThePlateBefore)
{
    // The only row of the first plate is its insurance record.
    exec(dbname::Kakushu, QStringLiteral("F保険"),
         QStringLiteral("INSERT INTO %T (車両ID, 証明書番号1, 保険会社名1) VALUES (?, 'A-0001', '東京海上')"),
         {RegNo_Convert(CarA, 1)});
    DoitSnapshot snap = loaded(QStringLiteral("1234"));
    ASSERT_EQ(snap.s.hokenRec.証明書番号1, QStringLiteral("A-0001"));
    snap.f.imText1[3].Text = QStringLiteral("5678");
    ASSERT_EQ(Doit_Write(snap, Today), WriteReloaded);
    EXPECT_EQ(snap.s.hokenRec.証明書番号1, QString());
    ASSERT_EQ(Doit_Write(snap, Today), DbOk);
    const QString other = QStringLiteral("品川　　 500 さ 5678");
    EXPECT_EQ(cell(dbname::Index, QStringLiteral("F保険"),
                   QStringLiteral("SELECT 証明書番号1 || '|' || 保険会社名1 FROM %T WHERE 車両ID = ?"),
                   {RegNo_Convert(other, 1)})
                  .toString(),
              QStringLiteral("|"));
    EXPECT_EQ(cell(dbname::Kakushu, QStringLiteral("F保険"),
                   QStringLiteral("SELECT 証明書番号1 FROM %T WHERE 車両ID = ?"), {RegNo_Convert(CarA, 1)})
                  .toString(),
              QStringLiteral("A-0001"));
}

TEST_F(DoitWriteTest, PlateEditedAfterTheLoadReloadsAndWritesNothing)
{
    // A known vehicle; the screen was loaded for another plate.
    exec(dbname::Kakushu, QStringLiteral("F顧客"),
         QStringLiteral("INSERT INTO %T (車両ID, 依頼者) VALUES (?, '山田')"), {RegNo_Convert(CarA, 1)});
    DoitSnapshot snap = loaded(QStringLiteral("9999"));
    snap.f.imText1[3].Text = QStringLiteral("1234");
    AllDB_Close();
    const QByteArray before = folderDigest(dbDir);
    EXPECT_EQ(Doit_Write(snap, Today), WriteReloaded);
    EXPECT_EQ(folderDigest(dbDir), before);
    EXPECT_EQ(snap.s.JobCarId, CarA);
    EXPECT_EQ(snap.s.KokyakuFound, kTrue);
    EXPECT_EQ(snap.s.kokyakuRec.依頼者, QStringLiteral("山田"));
    EXPECT_EQ(Doit_Write(snap, Today), DbOk);
    EXPECT_EQ(rowsOf(dbname::Index, QStringLiteral("F顧客"), CarA), 1);
}

TEST_F(DoitWriteTest, JobOnTheBoardKeepsProgressSetMeanwhile)
{
    DoitSnapshot first = loaded(QStringLiteral("1234"));
    ASSERT_EQ(Doit_Write(first, Today), DbOk);
    DoitSnapshot snap = loaded(QStringLiteral("1234"));
    ASSERT_EQ(snap.s.IndexFound, kTrue);
    // Another workstation records the acceptance inspection after this load.
    exec(dbname::Index, QStringLiteral("Fインデックス"), QStringLiteral("UPDATE %T SET 進捗状況1 = 35"));
    snap.f.imText2[4].Tag = QStringLiteral("00004000"); // inspection kind 4
    ASSERT_EQ(Doit_Write(snap, Today), DbOk);
    EXPECT_EQ(indexValue(QStringLiteral("進捗状況1"), CarA).toInt(), 0x23);
    EXPECT_EQ(indexValue(QStringLiteral("進捗状況2"), CarA).toInt(), 0x11 | 0x100000);
    EXPECT_EQ(indexValue(QStringLiteral("入庫回数"), CarA).toInt(), 1);
    EXPECT_EQ(cell(dbname::Index, QStringLiteral("Fインデックス"), QStringLiteral("SELECT COUNT(*) FROM %T"))
                  .toInt(),
              1);
}

TEST_F(DoitWriteTest, HighBitsOfTheSignedStepWordsSurviveTheIntakesOwnBits)
{
    DoitSnapshot first = loaded(QStringLiteral("1234"));
    ASSERT_EQ(Doit_Write(first, Today), DbOk);
    DoitSnapshot snap = loaded(QStringLiteral("1234"));
    // Completion failed and its record book printed; the electronic certificate in error with its sticker
    // unconfirmed, the insurance entered, and the job stored as a goods vehicle: both words negative.
    const int32_t p1 = int32_t(0x80040000u);
    const int32_t p2 = int32_t(0x98000212u);
    exec(dbname::Index, QStringLiteral("Fインデックス"),
         QStringLiteral("UPDATE %T SET 進捗状況1 = ?, 進捗状況2 = ?"), {p1, p2});
    snap.f.imText2[4].Tag = QStringLiteral("00003000"); // inspection kind 3: ＳＫ車検
    ASSERT_EQ(Doit_Write(snap, Today), DbOk);
    EXPECT_EQ(indexValue(QStringLiteral("進捗状況1"), CarA).toInt(), int32_t(0x80040201u));
    // The goods bit gives way to the passenger bit of the record book; the electronic-certificate bit
    // follows the unticked box; everything else stays.
    EXPECT_EQ(indexValue(QStringLiteral("進捗状況2"), CarA).toInt(), int32_t(0x98000211u));
}

TEST_F(DoitWriteTest, ARegisterAgainKeepsWhatAnotherStationStoredWhileTheScreenWasOpen)
{
    DoitSnapshot first = loaded(QStringLiteral("1234"));
    ASSERT_EQ(Doit_Write(first, Today), DbOk);
    DoitSnapshot snap = loaded(QStringLiteral("1234"));
    snap.f.imNumber2.Value = 52500;
    // Meanwhile another workstation issues the certificate, prints a corporate representative on an OCR
    // sheet and stores a sticker date.
    const QString key = RegNo_Convert(CarA, 1);
    exec(dbname::Index, QStringLiteral("F検査"), QStringLiteral("UPDATE %T SET 適合証交付番号 = 4242"));
    exec(dbname::Index, QStringLiteral("F顧客"), QStringLiteral("UPDATE %T SET 法人代表者名 = '代表 一郎'"));
    exec(dbname::Index, QStringLiteral("F車両"), QStringLiteral("UPDATE %T SET 標章交付日 = ?"),
         {QDateTime(QDate(2024, 6, 2), QTime())});
    ASSERT_EQ(Doit_Write(snap, Today), DbOk)
        << (prompter.asked.isEmpty() ? "" : prompter.last().text.toStdString());
    const QString where = QStringLiteral(" FROM %T WHERE 車両ID LIKE ?");
    EXPECT_EQ(cell(dbname::Index, QStringLiteral("F検査"), QStringLiteral("SELECT 適合証交付番号") + where,
                   {key + QStringLiteral("%")})
                  .toInt(),
              4242);
    EXPECT_EQ(
        cell(dbname::Index, QStringLiteral("F顧客"), QStringLiteral("SELECT 法人代表者名") + where, {key})
            .toString(),
        QStringLiteral("代表 一郎"));
    SharyoRec v;
    v.車両ID = CarA;
    int msg = 0;
    ASSERT_EQ(Sharyo_Access(ModeRead, v, msg), DbOk);
    AllDB_Close();
    EXPECT_EQ(v.標章交付日.date(), QDate(2024, 6, 2));
    EXPECT_EQ(v.走行距離[0], 52500) << "the screen's own value";
}

TEST_F(DoitWriteTest, BoxesLeftAloneKeepWhatAnotherStationStoredOverValuesTheyShowTrimmedOrCompacted)
{
    DoitSnapshot first = loaded(QStringLiteral("1234"));
    ASSERT_EQ(Doit_Write(first, Today), DbOk);
    // The customer as the chart, a diagnosis screen or the dealer host stores it, with blanks; the boxes
    // show it trimmed or compacted. Meanwhile another workstation stores its own values; the clerk types a
    // new user only and changes the mileage.
    struct Column {
        const char* name;
        QString stored, meanwhile, after;
    };
    const Column columns[] = {
        {"依頼者電話", QStringLiteral("03 1234 5678"), QStringLiteral("0399998888"),
         QStringLiteral("0399998888")},
        {"依頼者郵便番号", QStringLiteral("123 4567"), QStringLiteral("9876543"), QStringLiteral("9876543")},
        {"依頼者", QStringLiteral(" 山田太郎 "), QStringLiteral("他端末 花子"),
         QStringLiteral("他端末 花子")},
        {"使用者住所", QStringLiteral(" 東京都品川区1-2-3 "), QStringLiteral("大阪府大阪市4-5-6"),
         QStringLiteral("大阪府大阪市4-5-6")},
        {"使用者", QStringLiteral(" 佐藤 "), QStringLiteral("他端末の使用者"),
         QStringLiteral("新しい使用者")},
    };
    const QString key = RegNo_Convert(CarA, 1);
    const auto store = [&](const char* column, const QVariant& value) {
        exec(dbname::Index, QStringLiteral("F顧客"),
             QStringLiteral("UPDATE %T SET %1 = ? WHERE 車両ID = ?").arg(QString::fromUtf8(column)),
             {value, key});
    };
    for (const Column& c : columns)
        store(c.name, c.stored);
    DoitSnapshot snap = loaded(QStringLiteral("1234"));
    Nyuko_Check(snap, Today, ExhaustRelation{});
    EXPECT_EQ(snap.f.imText2[6].Text, QStringLiteral("0312345678")) << "the phone shows compacted";
    snap.f.imText1[17].Text = QStringLiteral("新しい使用者");
    snap.f.imNumber2.Value = 52500;
    for (const Column& c : columns)
        store(c.name, c.meanwhile);
    // The board row's completion time, which its boxes show as stored, changes meanwhile too.
    const QDateTime completion(QDate(2024, 6, 9), QTime(17, 30));
    exec(dbname::Index, QStringLiteral("Fインデックス"),
         QStringLiteral("UPDATE %T SET 完成予定 = ? WHERE 車両ID = ?"), {completion, key});
    ASSERT_EQ(Doit_Write(snap, Today), DbOk)
        << (prompter.asked.isEmpty() ? "" : prompter.last().text.toStdString());
    for (const Column& c : columns)
        EXPECT_EQ(cell(dbname::Index, QStringLiteral("F顧客"),
                       QStringLiteral("SELECT %1 FROM %T WHERE 車両ID = ?").arg(QString::fromUtf8(c.name)),
                       {key})
                      .toString(),
                  c.after)
            << c.name;
    EXPECT_EQ(indexValue(QStringLiteral("完成予定"), CarA).toDateTime(), completion);
}

// The insurance row takes the car name and model from boxes that show them trimmed: a stored value with a
// blank the clerk left alone keeps what another workstation stored meanwhile; the clerk's one change (the
// mileage) is the only value the registration writes.
TEST_F(DoitWriteTest, TheInsuranceRowKeepsWhatAnotherStationStoredOverTheTrimmedCarNameAndModel)
{
    DoitSnapshot first = loaded(QStringLiteral("1234"));
    ASSERT_EQ(Doit_Write(first, Today), DbOk);
    const QString key = RegNo_Convert(CarA, 1);
    const auto store = [&](const QString& name, const QString& model) {
        exec(dbname::Index, QStringLiteral("F保険"),
             QStringLiteral("UPDATE %T SET 車名 = ?, 型式 = ? WHERE 車両ID = ?"), {name, model, key});
    };
    store(QStringLiteral("ルメスタ自動車 "), QStringLiteral("DBA-ZRE142G "));
    DoitSnapshot snap = loaded(QStringLiteral("1234"));
    Nyuko_Check(snap, Today, ExhaustRelation{});
    store(QStringLiteral("他社自動車"), QStringLiteral("OTHER-1"));
    snap.f.imNumber2.Value = 52500;
    ASSERT_EQ(Doit_Write(snap, Today), DbOk)
        << (prompter.asked.isEmpty() ? "" : prompter.last().text.toStdString());
    const auto stored = [&](const char* column) {
        return cell(dbname::Index, QStringLiteral("F保険"),
                    QStringLiteral("SELECT %1 FROM %T WHERE 車両ID = ?").arg(QString::fromUtf8(column)),
                    {key})
            .toString();
    };
    EXPECT_EQ(stored("車名"), QStringLiteral("他社自動車"));
    EXPECT_EQ(stored("型式"), QStringLiteral("OTHER-1"));
    EXPECT_EQ(cell(dbname::Index, QStringLiteral("F車両"),
                   QStringLiteral("SELECT 最終走行距離 FROM %T WHERE 車両ID = ?"), {key})
                  .toInt(),
              52500)
        << "the clerk's change";
}

// The insurance row takes the first registration, its month flag and the use from the vehicle's boxes, which
// show the vehicle's: left alone, each is written where the insurance row still stores what it did at
// opening, and another workstation's value stored there meanwhile stays.
TEST_F(DoitWriteTest, TheInsuranceRowKeepsAFirstRegistrationStoredElsewhereOverTheVehiclesBoxes)
{
    DoitSnapshot first = loaded(QStringLiteral("1234"));
    ASSERT_EQ(Doit_Write(first, Today), DbOk);
    const QString key = RegNo_Convert(CarA, 1);
    const auto vehicle = [&](const char* column) {
        return cell(dbname::Index, QStringLiteral("F車両"),
                    QStringLiteral("SELECT %1 FROM %T WHERE 車両ID = ?").arg(QString::fromUtf8(column)),
                    {key});
    };
    const auto insurance = [&](const char* column) {
        return cell(dbname::Index, QStringLiteral("F保険"),
                    QStringLiteral("SELECT %1 FROM %T WHERE 車両ID = ?").arg(QString::fromUtf8(column)),
                    {key});
    };
    const auto store = [&](const QDateTime& registered, int monthVoid, int use) {
        exec(dbname::Index, QStringLiteral("F保険"),
             QStringLiteral("UPDATE %T SET 初度登録 = ?, 初度登録月無効 = ?, 用途 = ? WHERE 車両ID = ?"),
             {registered, monthVoid, use, key});
    };
    const int vehicleUse = vehicle("用途").toInt();
    const int vehicleMonthVoid = vehicle("初度登録月無効").toInt();
    ASSERT_TRUE(vehicle("初度登録").toDateTime().isValid());
    // The insurance row holds other values than the vehicle's when the intake opens.
    const QDateTime openedDate(QDate(2011, 1, 1), QTime());
    store(openedDate, 1 - vehicleMonthVoid, vehicleUse + 1);
    DoitSnapshot snap = loaded(QStringLiteral("1234"));
    Nyuko_Check(snap, Today, ExhaustRelation{});
    // Meanwhile another workstation stores the insurance row's first registration and month flag.
    const QDateTime other(QDate(2012, 2, 2), QTime());
    store(other, 1 - vehicleMonthVoid, vehicleUse + 1);
    exec(dbname::Index, QStringLiteral("F保険"),
         QStringLiteral("UPDATE %T SET 初度登録月無効 = ? WHERE 車両ID = ?"), {2, key});
    snap.f.imNumber2.Value = 52500;
    ASSERT_EQ(Doit_Write(snap, Today), DbOk)
        << (prompter.asked.isEmpty() ? "" : prompter.last().text.toStdString());
    EXPECT_EQ(insurance("初度登録").toDateTime(), other) << "the other's date";
    EXPECT_EQ(insurance("初度登録月無効").toInt(), 2) << "the other's flag";
    EXPECT_EQ(insurance("用途").toInt(), vehicleUse) << "unchanged elsewhere: the vehicle's, as proposed";
    EXPECT_EQ(vehicle("最終走行距離").toInt(), 52500) << "the clerk's change";
}

// A check box shows any stored flag but 0 ticked: a flag stored in another form that the clerk left alone
// keeps what another workstation stored meanwhile, on the vehicle and on the visit's inspection row.
TEST_F(DoitWriteTest, TheCheckBoxesLeftAloneKeepWhatAnotherStationStoredOverTheirTickedForm)
{
    DoitSnapshot first = loaded(QStringLiteral("1234"));
    ASSERT_EQ(Doit_Write(first, Today), DbOk);
    const QString key = RegNo_Convert(CarA, 1);
    const auto store = [&](int flag) {
        exec(dbname::Index, QStringLiteral("F車両"),
             QStringLiteral("UPDATE %T SET 電子保適 = ?, 旧ナンバープレート = ? WHERE 車両ID = ?"),
             {flag, flag, key});
        exec(dbname::Index, QStringLiteral("F検査"),
             QStringLiteral("UPDATE %T SET 一人車検 = ? WHERE 車両ID LIKE ?"),
             {flag, key + QStringLiteral("%")});
    };
    store(2);
    DoitSnapshot snap = loaded(QStringLiteral("1234"));
    Nyuko_Check(snap, Today, ExhaustRelation{});
    ASSERT_EQ(snap.f.LvCheck1[8].Value, 1);
    ASSERT_EQ(snap.f.LvCheck1[9].Value, 1);
    store(0);
    snap.f.imNumber2.Value = 52500;
    ASSERT_EQ(Doit_Write(snap, Today), DbOk)
        << (prompter.asked.isEmpty() ? "" : prompter.last().text.toStdString());
    const auto stored = [&](const QString& table, const char* column) {
        return cell(dbname::Index, table,
                    QStringLiteral("SELECT %1 FROM %T WHERE 車両ID LIKE ?").arg(QString::fromUtf8(column)),
                    {key + QStringLiteral("%")})
            .toInt();
    };
    EXPECT_EQ(stored(QStringLiteral("F車両"), "電子保適"), 0);
    EXPECT_EQ(stored(QStringLiteral("F車両"), "旧ナンバープレート"), 0);
    EXPECT_EQ(stored(QStringLiteral("F検査"), "一人車検"), 0);
    EXPECT_EQ(stored(QStringLiteral("F車両"), "最終走行距離"), 52500) << "the clerk's change";
}

// The reception box shows the board row's date and writes the customer's dates too: left as it showed, it
// writes neither, so a customer date read after another workstation's change (or stored by it since the
// screen opened) stays.
TEST_F(DoitWriteTest, TheReceptionBoxLeftAloneWritesNoCustomerDateOverAnotherStations)
{
    DoitSnapshot first = loaded(QStringLiteral("1234"));
    ASSERT_EQ(Doit_Write(first, Today), DbOk);
    const QDateTime boardDay(QDate(2024, 5, 1), QTime(0, 0)), customerDay(QDate(2024, 5, 2), QTime(0, 0)),
        meanwhile(QDate(2024, 5, 3), QTime(0, 0));
    const QString key = RegNo_Convert(CarA, 1);
    exec(dbname::Index, QStringLiteral("Fインデックス"),
         QStringLiteral("UPDATE %T SET 受付日 = ? WHERE 車両ID = ?"), {boardDay, key});
    const auto storeCustomerDay = [&](const QDateTime& day) {
        KokyakuRec k;
        k.車両ID = CarA;
        int msg = 0;
        ASSERT_EQ(Kokyaku_Access(ModeRead, k, msg), DbOk);
        k.受付日[0] = k.受付日[1] = day;
        ASSERT_EQ(Kokyaku_Access(ModeWrite, k, msg), DbOk);
        AllDB_Close();
    };
    // The customer as read after another workstation's registration the board row had not caught up with.
    storeCustomerDay(customerDay);
    DoitSnapshot snap = loaded(QStringLiteral("1234"));
    snap.f.ImDate2[0].Value = boardDay.date(); // as the box shows it
    Nyuko_Check(snap, Today, ExhaustRelation{});
    ASSERT_EQ(snap.f.ImDate2[0].Value, boardDay.date());
    storeCustomerDay(meanwhile);
    snap.f.imNumber2.Value = 52500;
    ASSERT_EQ(Doit_Write(snap, Today), DbOk)
        << (prompter.asked.isEmpty() ? "" : prompter.last().text.toStdString());
    const KokyakuRec k = test::StoredRowOf<KokyakuRec>(CarA);
    EXPECT_EQ(k.受付日[0], meanwhile);
    EXPECT_EQ(k.受付日[1], meanwhile);
}

// The reception clerk's box shows the customer row's clerk: for the board row a proposal. Left alone, it is
// written where the board row still holds what it held at opening, and another workstation's clerk stored
// there meanwhile stays.
TEST_F(DoitWriteTest, TheClerkBoxShownFromTheCustomerKeepsTheBoardsClerkAnotherStationStored)
{
    DoitSnapshot first = loaded(QStringLiteral("1234"));
    ASSERT_EQ(Doit_Write(first, Today), DbOk);
    const QString key = RegNo_Convert(CarA, 1);
    const auto boardClerk = [&](const QString& clerk) {
        exec(dbname::Index, QStringLiteral("Fインデックス"),
             QStringLiteral("UPDATE %T SET 受付者 = ? WHERE 車両ID = ?"), {clerk, key});
    };
    const auto storedClerk = [&] {
        return cell(dbname::Index, QStringLiteral("Fインデックス"),
                    QStringLiteral("SELECT 受付者 FROM %T WHERE 車両ID = ?"), {key})
            .toString();
    };
    exec(dbname::Index, QStringLiteral("F顧客"), QStringLiteral("UPDATE %T SET 受付者 = ? WHERE 車両ID = ?"),
         {QStringLiteral("前回受付"), key});
    for (const bool meanwhile : {true, false}) {
        SCOPED_TRACE(meanwhile ? "the board's clerk stored elsewhere meanwhile"
                               : "nothing changed elsewhere");
        boardClerk(QStringLiteral("予約受付"));
        DoitSnapshot snap = loaded(QStringLiteral("1234"));
        Nyuko_Check(snap, Today, ExhaustRelation{});
        ASSERT_EQ(snap.f.imText2[2].Text, QStringLiteral("前回受付")) << "shown from the customer row";
        if (meanwhile)
            boardClerk(QStringLiteral("他端末"));
        snap.f.imNumber2.Value = 52500;
        ASSERT_EQ(Doit_Write(snap, Today), DbOk)
            << (prompter.asked.isEmpty() ? "" : prompter.last().text.toStdString());
        EXPECT_EQ(storedClerk(), meanwhile ? QStringLiteral("他端末") : QStringLiteral("前回受付"));
    }
}

// The type designation and category show in their full digits: a stored form with a blank that the clerk
// left alone keeps what another workstation stored meanwhile.
TEST_F(DoitWriteTest, TheModelCodeBoxesLeftAloneKeepWhatAnotherStationStoredOverTheirDigitForm)
{
    DoitSnapshot first = loaded(QStringLiteral("1234"));
    ASSERT_EQ(Doit_Write(first, Today), DbOk);
    const QString key = RegNo_Convert(CarA, 1);
    const auto store = [&](const QString& katashiki) {
        exec(dbname::Index, QStringLiteral("F車両"),
             QStringLiteral("UPDATE %T SET 型式指定 = ? WHERE 車両ID = ?"), {katashiki, key});
    };
    store(QStringLiteral("90000 "));
    DoitSnapshot snap = loaded(QStringLiteral("1234"));
    Nyuko_Check(snap, Today, ExhaustRelation{});
    ASSERT_EQ(snap.f.imText1[13].Text, QStringLiteral("90000"));
    store(QStringLiteral("90001"));
    snap.f.imNumber2.Value = 52500;
    ASSERT_EQ(Doit_Write(snap, Today), DbOk)
        << (prompter.asked.isEmpty() ? "" : prompter.last().text.toStdString());
    EXPECT_EQ(cell(dbname::Index, QStringLiteral("F車両"),
                   QStringLiteral("SELECT 型式指定 FROM %T WHERE 車両ID = ?"), {key})
                  .toString(),
              QStringLiteral("90001"));
}

// The job's copy of its model is not the car-model master: a registration with nothing changed leaves the
// master as another workstation changed it, however often it is registered; a box the clerk changes
// reaches the master in that column only.
TEST_F(DoitWriteTest, TheCarModelMasterTakesOnlyWhatTheClerkChangedOnTheIntake)
{
    DoitSnapshot first = loaded(QStringLiteral("1234"));
    ASSERT_EQ(Doit_Write(first, Today), DbOk);
    const QString master = QStringLiteral("車種/該当なし");
    const QString model = QStringLiteral(" WHERE 型式指定 = '90000' AND 類別区分 = '1000'");
    const auto masterValue = [&](const char* column) {
        return cell(master, QStringLiteral("M車種"),
                    QStringLiteral("SELECT %1 FROM %T").arg(QString::fromUtf8(column)) + model)
            .toInt();
    };
    ASSERT_EQ(masterValue("車両重量"), 1300);
    // The master's weight is corrected on another workstation, twice, each time with the job open.
    for (const int weight : {1350, 1360}) {
        exec(master, QStringLiteral("M車種"), QStringLiteral("UPDATE %T SET 車両重量 = ?") + model, {weight});
        DoitSnapshot snap = loaded(QStringLiteral("1234"));
        Nyuko_Check(snap, Today, ExhaustRelation{});
        ASSERT_EQ(snap.f.ImNumber1[4].Value, 1300) << "the job's copy shown";
        ASSERT_EQ(Doit_Write(snap, Today), DbOk)
            << (prompter.asked.isEmpty() ? "" : prompter.last().text.toStdString());
        EXPECT_EQ(masterValue("車両重量"), weight);
    }
    // The clerk changes the length: that column reaches the master, the weight stays as stored there.
    DoitSnapshot snap = loaded(QStringLiteral("1234"));
    Nyuko_Check(snap, Today, ExhaustRelation{});
    const int length = masterValue("長さ");
    snap.f.ImNumber1[7].Value = length + 11;
    ASSERT_EQ(Doit_Write(snap, Today), DbOk);
    EXPECT_EQ(masterValue("長さ"), length + 11);
    EXPECT_EQ(masterValue("車両重量"), 1360);
}

TEST_F(DoitWriteTest, LockedDatabaseAnswersNineAndWritesNothing)
{
    DoitSnapshot snap = loaded(QStringLiteral("1234"));
    AllDB_Close();
    const QByteArray before = folderDigest(dbDir);
    int result = 0;
    {
        // Another writer holds the file the save writes: the board job's rows lie in インデックス.mdb.
        WriteLock lock(dbFile(dbname::Index));
        result = Doit_Write(snap, Today);
    }
    EXPECT_EQ(result, DbLocked);
    ASSERT_FALSE(prompter.asked.isEmpty());
    EXPECT_EQ(prompter.last().title, QStringLiteral("同一性データ書き込み"));
    EXPECT_EQ(folderDigest(dbDir), before);
}

TEST_F(DoitWriteTest, ALockOnAFileTheSaveDoesNotWriteDoesNotHoldItUp)
{
    DoitSnapshot snap = loaded(QStringLiteral("1234"));
    AllDB_Close();
    const auto bytes = [](const QString& file) {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray history = bytes(dbFile(dbname::Kakushu));
    int result = 0;
    {
        // The board job's rows lie in インデックス.mdb: another writer of 各種データ.mdb is no matter.
        WriteLock lock(dbFile(dbname::Kakushu));
        result = Doit_Write(snap, Today);
    }
    EXPECT_EQ(result, DbOk);
    EXPECT_TRUE(prompter.asked.isEmpty());
    EXPECT_EQ(bytes(dbFile(dbname::Kakushu)), history);
    EXPECT_EQ(rowsOf(dbname::Index, QStringLiteral("F車両"), CarA), 1);
}

TEST_F(DoitWriteTest, TheDefaultItemsGoOntoTheVisitRowAsStoredAfterTheRegistrationCommitted)
{
    DoitSnapshot snap = loaded(QStringLiteral("1234"));
    // Between the registration's commit and the default items, another workstation issues the certificate.
    DoitWritePorts otherWorkstation;
    otherWorkstation.afterWrite = [this](const QString& table) {
        if (table == QStringLiteral("committed"))
            exec(dbname::Index, QStringLiteral("F検査"),
                 QStringLiteral("UPDATE %T SET 適合証交付番号 = 4242"));
    };
    ASSERT_EQ(Doit_Write(snap, Today, otherWorkstation), DbOk)
        << (prompter.asked.isEmpty() ? "" : prompter.last().text.toStdString());
    const KensaRec kensa = StoredRowOf<KensaRec>(CarA);
    EXPECT_EQ(kensa.適合証交付番号, 4242);
    EXPECT_EQ(kensa.その他点検名[0], QStringLiteral("エアコンフィルター点検")) << "the default items";
}

// The default items replace the visit's item lists only while those are as the screen saw them: an item
// another workstation entered (the record sheet's other checks) while the intake was open, or after its
// registration committed and before the defaults, stays.
TEST_F(DoitWriteTest, AnItemAnotherStationEnteredStaysOverTheDefaultItems)
{
    for (const bool afterCommit : {false, true}) {
        SCOPED_TRACE(afterCommit ? "entered after the registration committed"
                                 : "entered while the screen was open");
        DoitSnapshot first = loaded(QStringLiteral("1234"));
        ASSERT_EQ(Doit_Write(first, Today), DbOk);
        DoitSnapshot snap = loaded(QStringLiteral("1234"));
        snap.f.imNumber2.Value = 52500;
        const auto enterItem = [] {
            KensaRec k = StoredRowOf<KensaRec>(CarA);
            int msg = 0;
            k.その他点検名[0] = QStringLiteral("ブレーキ液交換");
            k.その他点検名[1] = QStringLiteral("下回り洗浄");
            k.その他点検記号 = QStringLiteral("ﾚﾚ");
            ASSERT_EQ(Kensa_Access(ModeWrite, k, msg), DbOk);
            AllDB_Close();
        };
        DoitWritePorts otherWorkstation;
        if (afterCommit)
            otherWorkstation.afterWrite = [&](const QString& table) {
                if (table == QStringLiteral("committed"))
                    enterItem();
            };
        else
            enterItem();
        ASSERT_EQ(Doit_Write(snap, Today, otherWorkstation), DbOk)
            << (prompter.asked.isEmpty() ? "" : prompter.last().text.toStdString());
        const KensaRec kensa = StoredRowOf<KensaRec>(CarA);
        EXPECT_EQ(kensa.その他点検名[0], QStringLiteral("ブレーキ液交換"));
        EXPECT_EQ(kensa.その他点検名[1], QStringLiteral("下回り洗浄"));
        EXPECT_EQ(kensa.その他点検記号, QStringLiteral("ﾚﾚ"));
        EXPECT_EQ(kensa.特殊点検名[0], QStringLiteral("車いす固定装置の点検"))
            << "as the first registration set it";
        // Back to the default items for the next case.
        KensaRec k = kensa;
        TenkenDefault_Clear(k);
        int msg = 0;
        ASSERT_EQ(Kensa_Access(ModeWrite, k, msg), DbOk);
        AllDB_Close();
    }
}

TEST_F(DoitWriteTest, AVehicleAnotherStationPutOnTheBoardMeanwhileIsNotWrittenOver)
{
    DoitSnapshot here = loaded(QStringLiteral("1234"));
    DoitSnapshot there = loaded(QStringLiteral("1234"));
    ASSERT_EQ(here.s.IndexFound, 0);
    there.f.imNumber2.Value = 61000;
    ASSERT_EQ(Doit_Write(there, Today), DbOk);
    exec(dbname::Index, QStringLiteral("Fインデックス"), QStringLiteral("UPDATE %T SET 進捗状況1 = 35"));
    EXPECT_NE(Doit_Write(here, Today), DbOk);
    ASSERT_FALSE(prompter.asked.isEmpty());
    EXPECT_TRUE(prompter.last().text.contains(QStringLiteral("他の端末で登録されています")))
        << prompter.last().text.toStdString();
    EXPECT_EQ(indexValue(QStringLiteral("進捗状況1"), CarA).toInt(), 35)
        << "the other workstation's board row stays";
    SharyoRec v;
    v.車両ID = CarA;
    int msg = 0;
    ASSERT_EQ(Sharyo_Access(ModeRead, v, msg), DbOk);
    AllDB_Close();
    EXPECT_EQ(v.走行距離[0], 61000);
}

TEST_F(DoitWriteTest, FailingDefaultItemsAreReportedAndTheJobStaysSaved)
{
    {
        auto db = dao::Database::open(dbDir + QStringLiteral("/作業マスター.mdb"));
        db->execute(QStringLiteral("DROP TABLE %1").arg(db->qualified(QStringLiteral("M目視８０"))));
        db->close();
    }
    DoitSnapshot snap = loaded(QStringLiteral("1234"));
    EXPECT_EQ(Doit_Write(snap, Today), DbOk);
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().title, QStringLiteral("同一性データ書き込み"));
    EXPECT_EQ(rowsOf(dbname::Index, QStringLiteral("F車両"), CarA), 1);
    EXPECT_EQ(indexValue(QStringLiteral("進捗状況1"), CarA).toInt(), 0x1);
}

TEST_F(DoitWriteTest, OlderFamilyModeWritesTheServiceRowOnTheBoard)
{
    settings::prtIni().cond4.I[settings::prtinit::c4::kVintraMode] = 1;
    settings::prtIni().cond4.I[settings::prtinit::c4::kDiagnosisLimit] = 1;
    schema::Schema_CreateOlderFamily(dbDir);
    DoitSnapshot snap = loaded(QStringLiteral("1234"));
    ASSERT_EQ(Doit_Write(snap, Today), DbOk);
    EXPECT_EQ(rowsOf(dbname::Index, QStringLiteral("Fサービス7y0"), CarA), 1);
}

} // namespace
} // namespace lm::test::doit_write_test
