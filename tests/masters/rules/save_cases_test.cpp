// The table of save cases of the masters (tests/support/save_cases.h): each master row opened on values in
// the forms the screen shows otherwise (blanks around a name), every column changed by a second writer, the
// command run with nothing changed (nothing written, every other value kept) and with one box changed (over
// the other's change of that column refused, nothing written; over every other column changed, that column
// alone written).
#include "masters/customer_fixture.h"

#include "masters/customer_delete.h"
#include "masters/master_edit.h"
#include "masters/small_masters.h"
#include "store/master_paths.h"
#include "store/schema_masters.h"
#include "support/save_cases.h"

namespace lm::test
{
namespace
{

using namespace masters;

class SaveCasesTest : public CustomerMasterTest
{
protected:
    void SetUp() override
    {
        CustomerMasterTest::SetUp();
        ShippedData_FillFrom(dbDir, ShippedData_Read(ShippedSet::Masters));
        masters({QStringLiteral("各種マスター.mdb")});
    }
    RowValues other; // the row as the second writer left it

    // ---- the small masters' entry dialog (a dealer: its name and address) ----
    MasterRow dealer() const
    {
        return {master(QStringLiteral("各種マスター.mdb")),
                QStringLiteral("Mディーラー"),
                QStringLiteral("コード = ?"),
                {778},
                {QStringLiteral("名称"), QStringLiteral("住所")}};
    }
    MasterEditRequest dealerShown;
    void openDealer()
    {
        run(QStringLiteral("各種マスター.mdb"), QStringLiteral("DELETE FROM Mディーラー WHERE コード = 778"));
        // The name stored with a blank at its end (the dialog compares and writes it trimmed).
        run(QStringLiteral("各種マスター.mdb"),
            QStringLiteral("INSERT INTO Mディーラー (コード, 名称, 住所) VALUES (778, ?, ?)"),
            {QStringLiteral("ルメスタ販売 "), QStringLiteral("東京都港区芝")});
        const SmallMasterKind& k = SmallMaster_Kind(3);
        dealerShown = MasterEditRequest{};
        dealerShown.MasterNo = k.masterNo;
        dealerShown.DatabaseFile = k.dbFile;
        dealerShown.TableName = k.dialogTable;
        dealerShown.CodeLength = int(QString::number(k.codeMax).size());
        dealerShown.CodeFormat = QStringLiteral("9");
        dealerShown.CodeMaxValue = k.codeMax;
        dealerShown.NameLength = k.nameLength;
        dealerShown.Operation = 1;
        // The grid's row as stored; the dialog's name box without the blank.
        dealerShown.Name = QStringLiteral("ルメスタ販売 ");
        dealerShown.Address = QStringLiteral("東京都港区芝");
        dealerShown.Stored = MasterEditShown{dealerShown.Name, dealerShown.Address};
    }
    DbResult dealerOk(bool touch)
    {
        MasterEditTyped typed{QStringLiteral("778"), dealerShown.Name.trimmed(), dealerShown.Address};
        if (touch)
            typed.name = QStringLiteral("ルメスタ商会");
        return MasterEditFlow_Ok(dealerShown, typed, QStringLiteral("ディーラー(所有者)マスター変更"))
                           .outcome == ScreenOutcome<>::close()
                   ? DbOk
                   : DbChangedElsewhere;
    }
    QStringList dealerLost(bool touch)
    {
        return dealer().lostBut(other, touch, QStringLiteral("名称"), QStringLiteral("ルメスタ商会"));
    }

    // ---- the customer master's 変更 (the nine columns of F顧客) ----
    QString customerId;
    MasterRow customerRow() const
    {
        return {dbFile(dbname::Kakushu),
                QStringLiteral("F顧客"),
                QStringLiteral("車両ID = ?"),
                {RegNo_Convert(customerId, 1)},
                {QStringLiteral("使用者"), QStringLiteral("使用者住所"), QStringLiteral("依頼者"),
                 QStringLiteral("依頼者住所"), QStringLiteral("依頼者郵便番号"), QStringLiteral("依頼者電話"),
                 QStringLiteral("MailAdrs"), QStringLiteral("受付店舗"), QStringLiteral("受付者")}};
    }
    CustomerEdit customerListed, customerShown;
    void openCustomer()
    {
        run(QStringLiteral("各種データ.mdb"), QStringLiteral("DELETE FROM F顧客"));
        customerId =
            customer(1, day(2024, 6, 1), QStringLiteral(" 山田 太郎 "), QStringLiteral("東京都港区芝 "));
        run(QStringLiteral("各種データ.mdb"),
            QStringLiteral("UPDATE F顧客 SET 依頼者 = ?, 依頼者住所 = ?, 依頼者郵便番号 = ?, 依頼者電話 = ?, "
                           "MailAdrs = ?, 受付店舗 = ?, 受付者 = ?"),
            {QStringLiteral("山田商店"), QStringLiteral("東京都港区芝1-1"), QStringLiteral("105-0014"),
             QStringLiteral("03-1111-2222"), QStringLiteral("yamada@example.jp"), QStringLiteral("本店 "),
             QStringLiteral("鈴木")});
        auto db = history();
        const QVector<CustomerRow> rows = CustomerList_Load(*db, {}, CustomerOrder::Registration);
        db->close();
        ASSERT_EQ(rows.size(), 1);
        customerListed = CustomerEdit_FromRow(rows[0]);
        // The detail fields drop the blanks around a value once the clerk has been in them.
        customerShown = customerListed;
        for (QString* v : {&customerShown.使用者, &customerShown.使用者住所, &customerShown.受付店舗})
            *v = v->trimmed();
    }
    DbResult customerChange(bool touch)
    {
        CustomerEdit edited = customerShown;
        if (touch)
            edited.依頼者電話 = QStringLiteral("03-9999-0000");
        const RowGuard g = Customer_Change(RegNo_Convert(customerId, 1), customerListed, edited);
        AllDB_Close();
        return g.outcome == RowGuard::Saved ? DbOk : DbChangedElsewhere;
    }
    QStringList customerLost(bool touch)
    {
        return customerRow().lostBut(other, touch, QStringLiteral("依頼者電話"),
                                     QStringLiteral("03-9999-0000"));
    }

    QVector<SaveCase> cases()
    {
        return {
            {.save = "Customer_Change",
             .screen = "customer master: 変更 (the phone box; the names shown trimmed)",
             .open = [this] { openCustomer(); },
             .meanwhile = [this] { other = customerRow().changeEverything(); },
             .run = [this](bool touch) { return customerChange(touch); },
             .check = [this](bool touch) { return customerLost(touch); },
             .overBoth = DbChangedElsewhere,
             .meanwhileBut =
                 [this] { other = customerRow().changeEverything({QStringLiteral("依頼者電話")}); }},
            {.save = "MasterEdit_Write",
             .screen = "small masters, entry dialog: OK on a change (the name box)",
             .open = [this] { openDealer(); },
             .meanwhile = [this] { other = dealer().changeEverything(); },
             .run = [this](bool touch) { return dealerOk(touch); },
             .check = [this](bool touch) { return dealerLost(touch); },
             .overBoth = DbChangedElsewhere,
             .meanwhileBut = [this] { other = dealer().changeEverything({QStringLiteral("名称")}); }},
        };
    }
};

TEST_F(SaveCasesTest, EverySaveKeepsWhatAnotherWriterChangedAndWritesOnlyTheBoxTouched)
{
    SaveCases_Run(cases());
}

} // namespace
} // namespace lm::test
