// The customer master over a real 各種データ.mdb: the periods counted from a fixed today, literal search
// texts and month ranges, the repair at opening, the find, the change of the nine columns, and the bulk
// deletion with its offer rule, boundary period, board vehicles and report.
#include "customer_fixture.h"
#include "masters/customer_delete.h"
#include "masters/customer_flow.h"
#include "platform/dao/lock_file.h"
#include "store/job_db.h"
#include "store/kokyaku_table.h"
#include "support/workstations.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QProcess>

namespace lm::test
{
namespace
{

using namespace masters;

// Eight customers sit on the edges of the periods. Entry 0 of the list takes everything, 1 the
// current year up to today, 2 to 5 one earlier calendar year each, 6 all that is older, and 7 the
// customers without a known date. With today at 10 May 2025, entry 5 is therefore 2021 and entry 6
// ends on 31 December 2020.
TEST_F(CustomerMasterTest, PeriodsCountFromToday)
{
    // Both ends of a period belong to it: serials 1 and 2 are the first day of the year and today
    // itself, 8 and 3 the first and last day of 2024. Serials 4 and 7 lie one day apart on either
    // side of the limit between entries 6 and 5.
    customer(1, day(2025, 1, 1));
    customer(2, day(2025, 5, 10));
    customer(3, day(2024, 12, 31));
    customer(4, day(2020, 12, 31));
    customer(5, day(2019, 3, 3));
    customer(6, dao::zeroDate());
    customer(7, day(2021, 1, 1));
    customer(8, day(2024, 1, 1));

    const QVector<CustomerPeriod> periods = CustomerPeriod_List(kCustomerToday);
    ASSERT_EQ(periods.size(), 8);
    EXPECT_EQ(periods[1].shown, QStringLiteral("令和 07年01月01日～05月10日"));
    EXPECT_EQ(periods[2].shown, QStringLiteral("令和 06年01月01日～12月31日"));
    EXPECT_EQ(periods[6].shown, QStringLiteral("令和 02年12月31日以前"));
    EXPECT_EQ(listed(periods[0].query).size(), 8);
    EXPECT_EQ(listed(periods[1].query), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    EXPECT_EQ(listed(periods[2].query), (QStringList{QStringLiteral("3"), QStringLiteral("8")}));
    EXPECT_EQ(listed(periods[5].query), (QStringList{QStringLiteral("7")}));
    EXPECT_EQ(listed(periods[6].query), (QStringList{QStringLiteral("4"), QStringLiteral("5")}))
        << "the zero date is not a date";
    // The zero date stands for an unknown reception. It is older than every real date, so entry 6
    // has to leave it out explicitly for it to appear here alone.
    EXPECT_EQ(listed(periods[7].query), (QStringList{QStringLiteral("6")}));
    // Reception order: unknown first, then oldest to newest.
    EXPECT_EQ(listed(periods[0].query, CustomerOrder::Reception).mid(0, 3),
              (QStringList{QStringLiteral("6"), QStringLiteral("5"), QStringLiteral("4")}));
}

// Each row is a near miss of another one, so a text taken as a pattern, or a month limit off by
// one day, brings back an extra serial.
TEST_F(CustomerMasterTest, SearchTextsMatchLiterally)
{
    customer(1, day(2024, 6, 3), QStringLiteral("O'Brien"), QStringLiteral("50%引き通り"));
    customer(2, day(2024, 6, 30), QStringLiteral("OBrien"), QStringLiteral("500円町"));
    customer(3, day(2024, 7, 1), QStringLiteral("X_Y"), QStringLiteral("XAY"));
    customer(4, day(2024, 5, 31));

    // Searches one field only, 0 being the user and 1 the user's address. The optional is
    // dereferenced unchecked, so the text must hold more than blanks; CustomerSearch_Query gives
    // no query otherwise.
    auto search = [&](int field, const QString& text, bool orJoin = true) {
        CustomerSearch s;
        s.texts[size_t(field)] = text;
        s.orJoin = orJoin;
        return listed(*CustomerSearch_Query(s));
    };
    // The blanks around the text are dropped, while the apostrophe is kept and matched: "OBrien"
    // of serial 2 is not found.
    EXPECT_EQ(search(0, QStringLiteral(" O'Brien ")), (QStringList{QStringLiteral("1")}));
    // As a wildcard the percent sign would let "50%" match "500円町" of serial 2 as well.
    EXPECT_EQ(search(1, QStringLiteral("50%")), (QStringList{QStringLiteral("1")}));
    // As a wildcard the underscore would stand for any one character and match the users of
    // serials 1 and 2 too.
    EXPECT_EQ(search(0, QStringLiteral("_")), (QStringList{QStringLiteral("3")}));
    EXPECT_EQ(search(1, QStringLiteral("X")), (QStringList{QStringLiteral("3")}));

    CustomerSearch blanks;
    blanks.texts[2] = QStringLiteral("   ");
    EXPECT_FALSE(CustomerSearch_Query(blanks).has_value()) << "blanks only count as empty";

    // With only the end month given, the range is that single month and not everything up to it. 3
    // and 30 June are in; 31 May, serial 4, and 1 July, serial 3, are out.
    CustomerSearch second;
    second.toMonth = QDate(2024, 6, 1);
    EXPECT_EQ(listed(*CustomerSearch_Query(second)), (QStringList{QStringLiteral("1"), QStringLiteral("2")}))
        << "that month alone";
    // A range whose start lies after its end is not turned round: July to June finds nothing,
    // although both months have customers.
    CustomerSearch reversed;
    reversed.fromMonth = QDate(2024, 7, 1);
    reversed.toMonth = QDate(2024, 6, 1);
    EXPECT_TRUE(listed(*CustomerSearch_Query(reversed)).isEmpty());

    // Joined with AND, every condition given has to hold. "Brien" within June leaves serials 1 and
    // 2; adding 円 in the address leaves only serial 2, whose address is "500円町".
    CustomerSearch both;
    both.texts[0] = QStringLiteral("Brien");
    both.fromMonth = QDate(2024, 6, 1);
    both.toMonth = QDate(2024, 6, 1);
    both.orJoin = false;
    EXPECT_EQ(listed(*CustomerSearch_Query(both)), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    both.texts[1] = QStringLiteral("円");
    EXPECT_EQ(listed(*CustomerSearch_Query(both)), (QStringList{QStringLiteral("2")}));
    // The same conditions joined with OR bring serial 1 back, although its address has no 円.
    both.orJoin = true;
    EXPECT_EQ(listed(*CustomerSearch_Query(both)), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
}

// The repair rebuilds 車両No from the key 車両ID and puts the zero date where a date is Null. The rows
// read afterwards then serve as the list that the find searches.
TEST_F(CustomerMasterTest, RepairFillsNumbersAndDatesAndFindUsesTheList)
{
    const QString a = customer(12, day(2024, 1, 1));
    customer(34, day(2023, 1, 1));
    {
        auto db = history();
        db->execute(QStringLiteral("UPDATE F顧客 SET 車両No = NULL, 受付日２ = NULL WHERE 車両ID = ?"),
                    {RegNo_Convert(a, 1)});
        // The result counts the values filled and not the rows: one row with two Null columns
        // gives 2. The second call has nothing left to fill, so the repair can run at every
        // opening.
        EXPECT_EQ(Kokyaku_Repair(*db), 2);
        EXPECT_EQ(Kokyaku_Repair(*db), 0);
        const QVector<CustomerRow> rows = CustomerList_Load(*db, {}, CustomerOrder::Registration);
        ASSERT_EQ(rows.size(), 2);
        EXPECT_EQ(rows[0].車両No, a);
        // The array counts from 0, so index 1 is 受付日２, the column set to Null above. Its zero date
        // is shown as an empty text.
        EXPECT_EQ(rows[0].受付日[1], dao::zeroDate());
        EXPECT_EQ(CustomerDate_Text(rows[0].受付日[1]), QString());
        EXPECT_EQ(CustomerDate_Text(rows[0].最終受付日), QStringLiteral("令和 06年01月01日"));
        // The find returns the position in the list it is given, not a key: serial 34 is the
        // second row, hence 1, and a number that is not listed gives -1.
        EXPECT_EQ(RegNo_Find(rows, RegNo_FromFields(QStringLiteral("品川"), QStringLiteral("500"),
                                                    QStringLiteral("あ"), QStringLiteral("34"))),
                  1);
        EXPECT_EQ(RegNo_Find(rows, RegNo_FromFields(QStringLiteral("品川"), QStringLiteral("500"),
                                                    QStringLiteral("あ"), QStringLiteral("99"))),
                  -1);
        db->close();
    }
    // A number with parts left empty gives an empty result and not a half-filled number that could
    // be searched for.
    EXPECT_TRUE(RegNo_FromFields(QString(), QStringLiteral("500"), QString(), QStringLiteral("1")).isEmpty());
    EXPECT_EQ(CustomerCount_Text(12345), QStringLiteral("登録件数 = 12,345件"));
    EXPECT_EQ(CustomerFrame_Caption(false), QStringLiteral("【 一覧 】 (検索条件が指定されています)"));
}

// Another workstation holds the board's database while this one changes a customer: the change waits for the
// board's database before it takes the entry of 各種データ, as every screen opens the job databases (the
// board first), so that a workstation holding the board and waiting for 各種データ (the intake's read) is
// never kept waiting by this one for ever. Given up at the wait box, nothing is written.
TEST_F(CustomerMasterTest, AChangeWaitingForTheBoardHoldsNoOtherDatabase)
{
    const QString a = customer(1, day(2024, 1, 1), QStringLiteral("旧"));
    AllDB_Close();
    // Starts the helper as another computer on a lock file and reads its output until two lines
    // are there, it ends, or a minute has passed. The caller has to keep the returned process:
    // destroying a QProcess kills it, and the lock would go with it.
    const auto hold = [](const QString& lockPath, const QString& computer) {
        auto p = std::make_unique<QProcess>();
        p->start(Workstations::helper(QStringLiteral("lm_ldb_holder")), {lockPath, computer});
        QByteArray out;
        const QDeadlineTimer deadline(60000);
        while (p->waitForStarted(100) && out.count('\n') < 2 && p->state() == QProcess::Running &&
               !deadline.hasExpired())
            if (p->waitForReadyRead(100))
                out += p->readAll();
        return std::pair{std::move(p), QString::fromUtf8(out)};
    };
    const QString base = storeState().DataBaseDir + u'/';
    // The board is taken before the change starts, so that the change is sure to meet it in use.
    auto [board, held] = hold(base + QStringLiteral("インデックス.ldb"), QStringLiteral("PC-OTHER"));
    ASSERT_TRUE(held.startsWith(QStringLiteral("held"))) << held.toStdString();
    // The mark has two uses: it lets the probe run at the first wait box only, and if no wait box
    // ever comes up it is still there at the end and fails the comparison.
    QString besideAtTheWait = QStringLiteral("(no wait)");
    // This runs inside the wait box, while Customer_Change is still on the call stack, which is
    // the one moment at which the databases held during the wait can be seen from outside.
    prompter.onAsk = [&](const MessageRequest& r) {
        if (r.title != QStringLiteral("データベース書き込み待機") ||
            besideAtTheWait != QStringLiteral("(no wait)"))
            return;
        // What another workstation opening 各種データ finds beside it while this one waits.
        auto [probe, text] = hold(base + QStringLiteral("各種データ.ldb"), QStringLiteral("PC-PROBE"));
        // The helper's second line lists the other holders it found beside itself.
        besideAtTheWait = text.section(u'\n', 1, 1);
        // The probe has itself an entry in 各種データ, so it must have ended before the wait box is
        // answered and the change goes on.
        probe->closeWriteChannel();
        probe->waitForFinished(30000);
    };
    // The answer is queued beforehand because the box comes up within the call below and nothing
    // could answer it from here by then.
    prompter.answer(2); // 中止
    CustomerEdit e{QStringLiteral("新")};
    bool refused = false;
    // Giving up may show as an outcome other than Saved or as a DbError; the test accepts both and
    // holds only that the change did not go through.
    try {
        refused = Customer_Change(RegNo_Convert(a, 1), CustomerEdit{QStringLiteral("旧")}, e).outcome !=
                  RowGuard::Saved;
    } catch (const DbError&) {
        refused = true;
    }
    // The callback refers to local variables of this test, while the prompter belongs to the
    // fixture and outlives them.
    prompter.onAsk = nullptr;
    board->closeWriteChannel();
    board->waitForFinished(30000);
    AllDB_Close();
    EXPECT_TRUE(refused);
    // Nothing after the blank means that no holder was listed.
    EXPECT_EQ(besideAtTheWait, QStringLiteral("others ")) << "no entry of 各種データ held while waiting";
    auto db = history();
    const QVector<CustomerRow> rows = CustomerList_Load(*db, {}, CustomerOrder::Registration);
    db->close();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].使用者, QStringLiteral("旧")) << "nothing written";
}

// The edited columns have to arrive, and the rest of the row and the other customer have to stay
// as they were.
TEST_F(CustomerMasterTest, ChangeWritesTheNineColumnsOnly)
{
    const QString a = customer(1, day(2024, 1, 1), QStringLiteral("旧"));
    const QString b = customer(2, day(2024, 2, 2), QStringLiteral("他"));
    // All nine values differ, so two columns exchanged on writing would show. The apostrophe in
    // the name would break a statement put together from plain text.
    CustomerEdit e{QStringLiteral("新'名"), QStringLiteral("住所1"),    QStringLiteral("依頼"),
                   QStringLiteral("住所2"), QStringLiteral("100-0001"), QStringLiteral("03-1"),
                   QStringLiteral("a@b"),   QStringLiteral("本店"),     QStringLiteral("山田")};
    // The second argument is the customer as it was shown before the edit. Only the user is filled
    // in because customer() stored nothing in the other columns; a Null there counts as equal to
    // an empty text.
    EXPECT_EQ(Customer_Change(RegNo_Convert(a, 1), CustomerEdit{QStringLiteral("旧")}, e).outcome,
              RowGuard::Saved);
    // A key that no row has is reported as Gone and adds no row.
    EXPECT_EQ(Customer_Change(QStringLiteral("0000XX000x"), {}, e).outcome, RowGuard::Gone);
    AllDB_Close();
    auto db = history();
    const QVector<CustomerRow> rows = CustomerList_Load(*db, {}, CustomerOrder::Registration);
    db->close();
    ASSERT_EQ(rows.size(), 2);
    const CustomerRow& r = rows[0];
    EXPECT_EQ(QStringList({r.使用者, r.使用者住所, r.依頼者, r.依頼者住所, r.依頼者郵便番号, r.依頼者電話,
                           r.MailAdrs, r.受付店舗, r.受付者}),
              QStringList({e.使用者, e.使用者住所, e.依頼者, e.依頼者住所, e.依頼者郵便番号, e.依頼者電話,
                           e.MailAdrs, e.受付店舗, e.受付者}));
    EXPECT_EQ(r.車両No, a);
    EXPECT_EQ(r.最終受付日, day(2024, 1, 1).toDateTime());
    // 進捗状況1 is not among the edited columns; customer() inserted it as 7.
    EXPECT_EQ(values(QStringLiteral("各種データ.mdb"),
                     QStringLiteral("SELECT 進捗状況1 FROM F顧客 WHERE 車両No = ?"), {a}),
              QVariantList{7});
    EXPECT_EQ(rows[1].使用者, QStringLiteral("他"));
    EXPECT_EQ(rows[1].車両No, b);
}

// Another workstation changes the customer after this one listed it.
TEST_F(CustomerMasterTest, AChangeKeepsWhatAnotherWorkstationStoredInColumnsItDidNotEdit)
{
    const QString a = customer(1, day(2024, 1, 1), QStringLiteral("旧"));
    // Hides the fixture's listed(): it reads the row afresh and gives it as an edit, as a screen
    // would have it on opening.
    auto listed = [&] {
        auto db = history();
        const QVector<CustomerRow> rows = CustomerList_Load(*db, {}, CustomerOrder::Registration);
        db->close();
        return CustomerEdit_FromRow(rows.value(0));
    };
    const CustomerEdit opened = listed();
    run(QStringLiteral("各種データ.mdb"), QStringLiteral("UPDATE F顧客 SET 依頼者電話 = '03-9999-0000'"));
    // Starting from a copy of what was opened makes the user the only difference. The requester's
    // number in it is out of date by now, but as it equals the opened value it is not taken for an
    // edit and does not overwrite '03-9999-0000'.
    CustomerEdit mine = opened;
    mine.使用者 = QStringLiteral("新");
    EXPECT_EQ(Customer_Change(RegNo_Convert(a, 1), opened, mine).outcome, RowGuard::Saved);
    AllDB_Close();
    EXPECT_EQ(values(QStringLiteral("各種データ.mdb"),
                     QStringLiteral("SELECT 使用者 || '/' || 依頼者電話 FROM F顧客")),
              QVariantList{QStringLiteral("新/03-9999-0000")});

    // Both edit the requester's number: the later save is refused and writes nothing.
    const CustomerEdit second = listed();
    run(QStringLiteral("各種データ.mdb"), QStringLiteral("UPDATE F顧客 SET 依頼者電話 = '03-1111-2222'"));
    mine = second;
    mine.依頼者電話 = QStringLiteral("090-0000-0000");
    mine.依頼者 = QStringLiteral("依頼者");
    std::optional<CustomerEdit> stored;
    // The number was opened as 03-9999-0000, is stored as 03-1111-2222 and is wanted as
    // 090-0000-0000. As all three differ, the change is refused, names the column and hands back
    // the stored row.
    const RowGuard g = Customer_Change(RegNo_Convert(a, 1), second, mine, &stored);
    AllDB_Close();
    EXPECT_EQ(g.outcome, RowGuard::Changed);
    EXPECT_EQ(g.changed, QStringList{QStringLiteral("依頼者電話")});
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->依頼者電話, QStringLiteral("03-1111-2222"));
    // The requester's name was edited without any conflict, yet it is not written either: a
    // refused change writes no part of itself. COALESCE is needed because joining a Null would
    // make the whole text Null.
    EXPECT_EQ(values(QStringLiteral("各種データ.mdb"),
                     QStringLiteral("SELECT 依頼者電話 || '/' || COALESCE(依頼者, '') FROM F顧客")),
              QVariantList{QStringLiteral("03-1111-2222/")});
}

// The dated entries offered begin one after the retention years, with at least one year kept: 3
// years offer 4 to 6, while 0 and -2 both count as 1 and offer 2 to 6. Entry 7, the unknown dates,
// depends on its own setting alone, so 6 years leave just that one.
TEST(CustomerBulkOffer, RetentionYearsDecideAndClampToOne)
{
    struct Case {
        int years, unknownDelete;
        QVector<int> offered;
    };
    for (const Case& c : {Case{3, 0, {4, 5, 6}}, Case{3, 1, {4, 5, 6, 7}}, Case{0, 0, {2, 3, 4, 5, 6}},
                          Case{-2, 1, {2, 3, 4, 5, 6, 7}}, Case{6, 1, {7}}}) {
        QVector<int> got;
        for (int entry = 0; entry < 8; ++entry)
            if (BulkDelete_Offered(entry, 10, c.years, c.unknownDelete))
                got << entry;
        EXPECT_EQ(got, c.offered) << "years " << c.years;
    }
    EXPECT_FALSE(BulkDelete_Offered(5, 0, 3, 0)) << "never for an empty list";
    // The cut-off uses the same minimum: 0 years counts as 1 and gives the same day of the
    // previous year.
    EXPECT_EQ(BulkDelete_CutOff(kCustomerToday, 0), QDate(2024, 5, 10));
    // The first entry offered is the one the cut-off falls into. With 3 years that is entry 4, the
    // year 2022, cut at 10 May; entry 5 lies wholly before it and needs no check of single
    // receptions.
    EXPECT_TRUE(BulkDelete_IsBoundary(4, 3));
    EXPECT_FALSE(BulkDelete_IsBoundary(5, 3));
}

// Of the four customers received in 2022, serial 1 is old enough and goes, 2 and 3 are within
// three years, and 4 is old enough but stands on the board.
TEST_F(CustomerMasterTest, BulkDeletionKeepsBoundaryReceptionsAndBoardVehicles)
{
    customer(1, day(2022, 3, 1));
    customer(2, day(2022, 5, 10)); // on the cut-off: younger than three years
    customer(3, day(2022, 11, 1));
    const QString onBoard = customer(4, day(2022, 1, 15));
    customer(5, day(2024, 1, 1)); // outside the period
    addIndexRow(RegNo_Convert(onBoard, 1), 1);

    const QVector<CustomerPeriod> periods = CustomerPeriod_List(kCustomerToday);
    auto db = history();
    const QVector<CustomerRow> list = CustomerList_Load(*db, periods[4].query, CustomerOrder::Registration);
    db->close();
    ASSERT_EQ(list.size(), 4);

    QStringList statuses;
    const QDate cutOff = BulkDelete_CutOff(kCustomerToday, 3);
    const QString running = BulkDelete_RunningText(periods[4].shown);
    const BulkDeleteReport report = BulkDelete_Run(
        list, BulkDelete_IsBoundary(4, 3), cutOff, QStringLiteral("顧客マスター一括削除"),
        [&](const QString& s) { statuses << s; }, running);
    // The counts need not add up to the total: serials 2 and 3, kept for their dates, are neither
    // deleted, in the shop nor failed.
    EXPECT_EQ(report.total, 4);
    EXPECT_EQ(report.deleted, 1);
    EXPECT_EQ(report.inShop, 1);
    EXPECT_EQ(report.failed, 0);
    EXPECT_TRUE(prompter.asked.isEmpty()) << "the walk shows nothing";
    // One status comes for each listed customer, kept ones included. The percentage is what
    // remains before that customer is dealt with: 4 of 4 is 100%, then 3 of 4 is 75%.
    ASSERT_EQ(statuses.size(), 4);
    EXPECT_EQ(statuses[0], QString(9, u' ') + running + QStringLiteral("（残り100%） "));
    EXPECT_EQ(statuses[1], QString(9, u' ') + running + QStringLiteral("（残り75%） "));
    // The files the walk kept attached from one vehicle to the next are given back at its end.
    for (const char* name : {"概算見積", "サクレム(D)"}) {
        // Without the database itself, an empty lock file below would prove nothing.
        ASSERT_TRUE(QFileInfo::exists(dbDir + u'/' + QString::fromUtf8(name) + QStringLiteral(".mdb")))
            << name;
        EXPECT_TRUE(
            dao::LockFile_Read(dbDir + u'/' + QString::fromUtf8(name) + QStringLiteral(".ldb")).isEmpty())
            << name;
    }
    AllDB_Close();
    EXPECT_EQ(listed({}), (QStringList{QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                                       QStringLiteral("5")}));
    EXPECT_EQ(
        BulkDelete_ReportText(report),
        QStringLiteral(
            "最終受付日が指定期間内にあるデータは4件でした｡\r\n問題なく削除に成功したデータは1件でした｡\r\n"
            "エラーで削除に失敗したデータは0件でした｡\r\n仕掛中で削除しなかったデータは1件でした｡"));
    EXPECT_TRUE(
        BulkDelete_Question(false, true, 3, cutOff)
            .contains(QStringLiteral("\r\n3年を過ぎていない令和4年5月10日以降の受付分は対象外です｡")));
    EXPECT_FALSE(BulkDelete_Question(true, false, 3, cutOff).contains(QStringLiteral("対象外")));
}

// The repair of the customer master reaches the board's copy of a job on the board as well: the job moves
// that copy to the history when it leaves the board, and would bring the Null back. A column stored
// meanwhile is not repaired over.
TEST_F(CustomerMasterTest, TheRepairReachesTheBoardsCopyOfAJobOnTheBoard)
{
    const QString a = customer(12, day(2024, 1, 1));
    const QString key = RegNo_Convert(a, 1);
    // The board's copy needs a row of its own first, as customer() writes to the history only.
    // Each connection is closed before the repair opens the databases itself.
    for (const QString& file : {dbname::Kakushu, dbname::Index}) {
        auto db = dao::Database::open(dbFile(file));
        if (file == dbname::Index)
            db->execute(QStringLiteral("INSERT INTO F顧客 (車両ID, 使用者) VALUES (?, '見本')"), {key});
        db->execute(QStringLiteral("UPDATE F顧客 SET 車両No = NULL, 受付日２ = NULL WHERE 車両ID = ?"),
                    {key});
        db->close();
    }
    ASSERT_EQ(CustomerFlow_Repair(), std::nullopt);
    for (const QString& file : {dbname::Kakushu, dbname::Index}) {
        auto db = dao::Database::open(dbFile(file), true);
        {
            // The inner block ends the recordset before its database is closed.
            dao::Recordset rs =
                db->openQuery(QStringLiteral("SELECT 車両No, 受付日２ FROM F顧客 WHERE 車両ID = ?"), {key});
            ASSERT_FALSE(rs.eof()) << file.toStdString();
            EXPECT_EQ(rs.value(0).toString(), a) << file.toStdString();
            EXPECT_EQ(rs.value(1).toDateTime(), dao::zeroDate()) << file.toStdString();
        }
        db->close();
    }
}

} // namespace
} // namespace lm::test
