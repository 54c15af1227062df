// The rows of a sheet read at once against the same rows read one by one, over real job databases whose
// rows are awkward: a missing certificate row, a gap in the numbers, a deleted row, a vehicle only in
// 各種データ.mdb, a vehicle on the board whose rows differ from its history copies, a vehicle on two rows,
// a vehicle with its own car model, a certificate row without its date, and one that does not read.
#include "certificate/register/register_fixture.h"

#include "certificate/register/register_row.h"
#include "store/index_table.h"
#include "store/kokyaku_table.h"
#include "store/sharyo_table.h"
#include "store/shashu_table.h"

namespace lm::test
{
namespace
{

using namespace certificate;

// What one row's reads left: the results, every member of the records, the row's texts in both formats,
// the names of the last access and the messages shown.
template <class Rec>
void addFields(QStringList& out, const QString& table, const Rec& rec, const fields::FieldList<Rec>& list)
{
    for (const fields::Field<Rec>& f : list)
        out << table + u'.' + f.column.name + u'=' + f.write(rec).toString();
}

QStringList rowTexts(const RegisterRow& row, bool shortRow)
{
    RowFormat f;
    f.kind = RegisterKind::Form1;
    f.shortRow = shortRow;
    f.hasItem = [](const QString&) { return true; };
    QStringList out;
    for (const RowText& t : Daicho_RowTexts(row, f))
        out << t.item + u'=' + t.text;
    return out;
}

class RegisterReadsTest : public RegisterTest
{
protected:
    void SetUp() override
    {
        RegisterTest::SetUp();
        // 1: a vehicle only in 各種データ.mdb, with its customer, vehicle and own car model rows.
        addCertificate(1, 2, 1, carOf(1), true, 0, [](HokenRec& h) {
            h.保険期間自 = QDateTime(QDate(2024, 6, 1), QTime(0, 0));
            h.保険期間至 = QDateTime(QDate(2026, 7, 1), QTime(0, 0));
            h.初度登録 = QDateTime(QDate(2020, 4, 1), QTime(0, 0));
            h.整備依頼者住所 = QStringLiteral("東京都品川区1-2-3");
        });
        int m = 0;
        KokyakuRec k;
        k.車両ID = carOf(1);
        k.受付日[1] = k.受付日[2] = QDateTime(QDate(2024, 5, 1), QTime(0, 0));
        ASSERT_EQ(Kokyaku_Access(ModeWrite, k, m), DbOk);
        SharyoRec v;
        v.車両ID = carOf(1);
        v.用途 = 2;
        v.旧ナンバープレート = 1;
        v.走行距離[2] = 45678;
        ASSERT_EQ(Sharyo_Access(ModeWrite, v, m), DbOk);
        ShashuRec model;
        model.車両ID = carOf(1);
        model.定員1 = 35;
        model.総重量1 = 12000;
        ASSERT_EQ(Shashu_Access(ModeWrite, model, m), DbOk);
        // 2: no F保険 row.
        addCertificate(2, 2, 1, QString(), false);
        // 3: a gap. 4: a row deleted.
        addCertificate(4);
        DaichoRec gone;
        gone.交付番号 = 4;
        ASSERT_EQ(Daicho_Access(ModeDelete, gone, m), DbOk);
        // 5: a vehicle on the board, whose board copies differ from its history rows.
        addCertificate(5, 4, 0, carOf(5), true, 3);
        SharyoRec old;
        old.車両ID = carOf(5);
        old.走行距離[3] = 11111;
        ASSERT_EQ(Sharyo_Access(ModeWrite, old, m), DbOk);
        IndexRec board;
        board.車両ID = carOf(5);
        board.入庫回数 = 3;
        ASSERT_EQ(Index_Access(ModeWrite, board, m), DbOk);
        HokenRec onBoard;
        onBoard.車両ID = carOf(5);
        onBoard.車種 = 5;
        onBoard.標章 = 1;
        onBoard.整備依頼者名 = QStringLiteral("株式会社ミドリ運送");
        onBoard.完成検査日 = QDateTime(QDate(2024, 6, 2), QTime(0, 0));
        ASSERT_EQ(Hoken_Access(ModeWrite, onBoard, m), DbOk);
        SharyoRec current;
        current.車両ID = carOf(5);
        current.走行距離[3] = 22222;
        current.用途 = 1;
        ASSERT_EQ(Sharyo_Access(ModeWrite, current, m), DbOk);
        // 6: the vehicle of row 1 again.
        addCertificate(6, 2, 1, carOf(1), false);
        // 7: a vehicle without any row of its own beside its certificate.
        addCertificate(7, 9, 1);
        // 8: a certificate row whose class does not fit its member: read alone, it is reported.
        addCertificate(8);
        AllDB_Close();
        auto db = dao::Database::open(JobDb_Path(dbname::Kakushu));
        db->execute(QStringLiteral("UPDATE \"F保険\" SET \"車種\" = 99999 WHERE \"車両ID\" = ?"),
                    {RegNo_Convert(carOf(8), 1)});
        // 7: a certificate row without its date of issue.
        db->execute(QStringLiteral("UPDATE \"F台帳\" SET \"適合証交付日\" = NULL WHERE \"交付番号\" = 7"));
        db->close();
    }

    // Rows 1-9 read by `read` (the register row, then the vehicle's), each row's trace.
    QVector<QStringList> trace(const std::function<DbResult(int32_t, RegisterRow&, SheetCounts&)>& read,
                               const std::function<DbResult(RegisterRow&)>& load)
    {
        QVector<QStringList> out;
        SheetCounts counts;
        for (int32_t n = 1; n <= 9; ++n) {
            prompter.asked.clear();
            RegisterRow row;
            QStringList t;
            t << QStringLiteral("read=%1").arg(read(n, row, counts));
            t << QStringLiteral("read at %1 %2").arg(storeState().AccDbName, storeState().AccTblName);
            if (t.front() == QStringLiteral("read=0") || t.front() == QStringLiteral("read=4")) {
                t << QStringLiteral("load=%1").arg(load(row));
                t << QStringLiteral("load at %1 %2").arg(storeState().AccDbName, storeState().AccTblName);
            }
            t << QStringLiteral("number=%1 result=%2 car=%3 regNo=%4 period=%5 class=%6")
                     .arg(row.number)
                     .arg(row.readResult)
                     .arg(row.carId, row.regNo)
                     .arg(row.insurancePeriodSet)
                     .arg(row.classMark);
            t << QStringLiteral("台帳=%1 %2 %3")
                     .arg(row.daicho.車両ID)
                     .arg(row.daicho.交付番号)
                     .arg(row.daicho.適合証交付日.toString(Qt::ISODate));
            addFields(t, QStringLiteral("F保険"), row.hoken, Hoken_Fields());
            t << QStringLiteral("F保険.車両ID=") + row.hoken.車両ID;
            addFields(t, QStringLiteral("F車両"), row.sharyo, Sharyo_Fields());
            t << QStringLiteral("F車両.車両ID=") + row.sharyo.車両ID;
            t << rowTexts(row, true) << rowTexts(row, false);
            t << prompter.titledTexts();
            t << QStringLiteral("counts=%1 %2 %3")
                     .arg(counts.stickerTotal)
                     .arg(counts.certificates[2])
                     .arg(counts.certificates[5]);
            out << t;
        }
        return out;
    }
    static void openDatabases()
    {
        int m = 0;
        ASSERT_EQ(KakushuDB_Open(m), DbOk);
        ASSERT_EQ(IndexDB_Open(m), DbOk);
    }
};

TEST_F(RegisterReadsTest, RowsReadAtOnceAreTheRowsReadOneByOne)
{
    openDatabases();
    const QVector<QStringList> alone = trace(Daicho_ReadRow, Daicho_LoadRow);
    AllDB_Close();
    ASSERT_TRUE(alone[0].contains(QStringLiteral("F保険.定員1=35")));
    ASSERT_TRUE(alone[4].contains(QStringLiteral("F保険.整備依頼者名=株式会社ミドリ運送")));
    ASSERT_TRUE(alone[4].contains(QStringLiteral("F保険.検査時走行距離=22222")));
    ASSERT_FALSE(alone[7].filter(QStringLiteral("台帳印字")).isEmpty()) << "the row that does not read";

    openDatabases();
    RegisterReads reads;
    reads.read(1, 9);
    for (int32_t n = 1; n <= 9; ++n) {
        EXPECT_EQ(reads.tookRow(n), n != 8) << n;
        EXPECT_EQ(reads.tookVehicle(n), n != 3 && n != 4 && n != 9) << n;
    }
    const QVector<QStringList> atOnce =
        trace([&](int32_t n, RegisterRow& row, SheetCounts& c) { return reads.readRow(n, row, c); },
              [&](RegisterRow& row) { return reads.loadRow(row); });
    for (int n = 0; n < 9; ++n)
        EXPECT_EQ(atOnce[n], alone[n]) << "row " << n + 1;
}

TEST_F(RegisterReadsTest, DatabasesNotOpenYetAreLeftToTheReadsAlone)
{
    RegisterReads reads;
    reads.read(1, 9);
    EXPECT_FALSE(reads.covers(1));
    RegisterRow row;
    SheetCounts counts;
    EXPECT_EQ(reads.readRow(1, row, counts), DbOk) << "read alone, which opens the database";
    EXPECT_EQ(row.carId, carOf(1));
    EXPECT_EQ(reads.loadRow(row), DbOk);
    EXPECT_EQ(row.hoken.定員1, 35);
    reads.read(2, 9);
    EXPECT_TRUE(reads.tookRow(2));
    EXPECT_FALSE(reads.covers(1));
}

} // namespace
} // namespace lm::test
