// The certificate screen's leave rules driven through its widgets: the postal code and e-mail address
// completed, the owner and address codes filling their row from the masters (a master that cannot be
// read reported with the screen and its entries kept), and the serial number of a known vehicle or of a
// job on the board loading the vehicle into the screen.
#include "doit_form_fixture.h"

#include "controls/ImDate.h"
#include "controls/ImText.h"
#include "controls/message_box_env.h"
#include "jobs/intake/doit_read.h"
#include "lmstool/ui/PostalLookupDialog.h"
#include "platform/dao/dao.h"
#include "settings/paths.h"
#include "store/master_samples.h"
#include "support/qstring_printer.h"
#include "vehicle/vehicle_id.h"

#include <QListWidget>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

namespace lm::test
{
namespace
{

// Drives the leave rules through real focus changes, since these rules run when a field loses the
// focus. No SetUp opens the screen here: each test fills its masters and records first and then
// calls open() itself, so the screen starts on the data the test needs.
class DoitFieldsLeave : public DoitFormEnv
{
protected:
    // Gives the field the focus first, even if nothing is typed, so that moving on to the next one
    // really is a leave. Events are processed after each step, so what the entry sets off is done
    // before the leave begins.
    void leave(QWidget* field, QWidget* next)
    {
        field->setFocus();
        QApplication::processEvents();
        next->setFocus();
        QApplication::processEvents();
    }
    // Types a text into a field and leaves it for the next one.
    void enter(ImText* field, const QString& text, QWidget* next)
    {
        field->setFocus();
        QApplication::processEvents();
        // The typed text has to replace what the field holds. Without the selection a second value
        // for the same field would be added to the first, such as "12345" behind "123-4567".
        field->selectAll();
        typeKeys(field, text);
        next->setFocus();
        QApplication::processEvents();
    }
    // The customer and vehicle records of CarA (expiry a month ahead: no intake question).
    void knownVehicle()
    {
        // Both rows carry the same converted key of CarA, which ties the customer to the vehicle.
        // Tests call this before open() or before the plate is typed, as the lookup reads these
        // rows.
        exec(dbname::Kakushu, QStringLiteral("F顧客"),
             QStringLiteral(
                 "INSERT INTO %T (車両ID, 依頼者, 受付日1) VALUES (?, 'ルメスタ太郎', '2023-01-01')"),
             {RegNo_Convert(CarA, 1)});
        exec(dbname::Kakushu, QStringLiteral("F車両"),
             QStringLiteral("INSERT INTO %T (車両ID, 車検満了日, 記録簿, 型式指定, 類別区分) VALUES (?, ?, "
                            "0, '90000', '1000')"),
             {RegNo_Convert(CarA, 1), QDate(2024, 7, 3).toString(Qt::ISODate)});
        // The model is registered under the same two numbers as the vehicle row above, 90000 and
        // 1000.
        addSystemModel(QStringLiteral("90000"), QStringLiteral("1000"));
    }
    void typePlate()
    {
        // Office, class number and kana are set directly and must stand before the serial number
        // is left, because leaving the serial number is what looks up the whole plate. The four
        // parts together are the plate of CarA.
        form->imText1[0]->setText(QStringLiteral("品川"));
        form->imText1[1]->setText(QStringLiteral("500"));
        form->imText1[2]->setText(QStringLiteral("さ"));
        enter(form->imText1[3], QStringLiteral("1234"), form->imText1[4]);
    }
};

TEST_F(DoitFieldsLeave, PostalCodeAndMailAddressAreCompletedOnLeave)
{
    open();
    struct Case {
        int index;
        const char* typed;
        const char* left;
    };
    // Seven digits get their hyphen after the third, while five digits are no full code and stay
    // as typed. An address ending in .co or .ne gets .jp, with the ending put in lower case (NE
    // becomes ne); .com is already complete.
    const Case cases[] = {
        {5, "1234567", "123-4567"}, {5, "12345", "12345"},      {7, "a@b.com", "a@b.com"},
        {7, "a@b.co", "a@b.co.jp"}, {7, "x@y.NE", "x@y.ne.jp"},
    };
    for (const Case& c : cases) {
        ImText* field = form->imText2[size_t(c.index)];
        ASSERT_TRUE(field->isEnabled());
        enter(field, QString::fromUtf8(c.typed), form->imText2[8]);
        EXPECT_EQ(field->text(), QString::fromUtf8(c.left)) << c.typed;
    }
    EXPECT_TRUE(prompter.asked.isEmpty());
}

TEST_F(DoitFieldsLeave, KeyFiltersDropWhatAFieldCannotHold)
{
    open();
    ImText* postal = form->imText2[5];
    postal->setFocus();
    // Traced key by key: 1 and 2 are taken, the letter is dropped, the hyphen is dropped because
    // only two digits stand before it, and 3 is taken, which leaves 123.
    typeKeys(postal, QStringLiteral("12a-3"));
    EXPECT_EQ(postal->text(), QStringLiteral("123")) << "no letter; the hyphen only after three digits";
}

TEST_F(DoitFieldsLeave, OwnerAndAddressCodesFillTheirRow)
{
    MasterSamples_FillAddresses(dbDir);
    open();
    // The code is filled up with zeros to five digits, 1 becoming 00001, and the name in field 14
    // and the address in field 16 then come from the master.
    enter(form->imText1[15], QStringLiteral("1"), form->imText1[17]);
    EXPECT_EQ(form->imText1[15]->text(), QStringLiteral("00001"));
    EXPECT_EQ(form->imText1[14]->text(), QStringLiteral("ルメスタ自動車販売 見本店"));
    EXPECT_EQ(form->imText1[16]->text(), QStringLiteral("東京都千代田区丸の内一丁目1番1号"));

    // The focus moves on to the name field of the same row, which stays empty: only the address in
    // field 19 is filled.
    enter(form->imText1[18], QStringLiteral("13010001001"), form->imText1[17]);
    EXPECT_EQ(form->imText1[19]->text(), QStringLiteral("東京都千代田区丸の内一丁目"));
    EXPECT_EQ(form->imText1[17]->text(), QString()) << "an address code leaves the name alone";
}

// An address code shows its dashes in the room they take once it is left, and is typed on without them.
TEST_F(DoitFieldsLeave, AnAddressCodeTakesItsDashesAndTheirRoomOnLeaveAndLosesThemOnEntry)
{
    MasterSamples_FillAddresses(dbDir);
    open();
    ImText* code = form->imText1[18];
    enter(code, QStringLiteral("13010001001"), form->imText1[17]);
    // The eleven digits are grouped 4-4-3. The two dashes make 13 characters, more than the 12 the
    // field takes during entry, so the limit grows by two to 14 while they are shown.
    EXPECT_EQ(code->text(), QStringLiteral("1301-0001-001"));
    EXPECT_EQ(code->MaxLength(), 14);
    // Coming back takes the dashes out and puts the limit back to 12, so the clerk edits the bare
    // digits.
    code->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(code->text(), QStringLiteral("13010001001"));
    EXPECT_EQ(code->MaxLength(), 12);
}

// An owner code the dealer master does not hold is said, and the clerk stays in the code to correct it.
TEST_F(DoitFieldsLeave, AnOwnerCodeNotRegisteredIsSaidAndKeepsTheFocus)
{
    MasterSamples_FillAddresses(dbDir);
    open();
    form->imText1[15]->setFocus();
    QApplication::processEvents();
    typeKeys(form->imText1[15], QStringLiteral("99999"));
    // A real Tab key is sent instead of moving the focus by call, so the leave runs as it does for
    // the clerk. The passes that follow let work queued by an earlier pass finish before the focus
    // is read.
    QTest::keyClick(form->imText1[15], Qt::Key_Tab);
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
    EXPECT_EQ(prompter.titledTexts(),
              QStringList{QStringLiteral(
                  "所有者コード|ディーラー(所有者)マスターに【99999】は登録されていません！")});
    EXPECT_EQ(QApplication::focusWidget(), form->imText1[15]);
    EXPECT_EQ(form->imText1[14]->text(), QString());
}

TEST_F(DoitFieldsLeave, AnAddressMasterThatCannotBeReadIsReportedAndTheScreenStays)
{
    MasterSamples_FillAddresses(dbDir);
    // Shortens the wait for a locked database, so the read below gives up after about 100 ms. The
    // setting is static and outlives this test, so it has to be raised again at the end.
    dao::Workspace::setBusyTimeoutMs(100);
    open();
    // Name and address are entered by hand beforehand, so the checks at the end can tell whether
    // the failed lookup emptied or overwrote them.
    form->imText1[17]->setText(QStringLiteral("ルメスタ花子"));
    form->imText1[19]->setText(QStringLiteral("手入力の住所"));
    {
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("holder"));
        other.setDatabaseName(dbDir + QStringLiteral("/住所/東京.mdb"));
        ASSERT_TRUE(other.open());
        // The second connection holds an exclusive lock on the address file while the code is
        // left, so the screen's own read of that file fails although the file is there and intact.
        ASSERT_TRUE(QSqlQuery(other).exec(QStringLiteral("BEGIN EXCLUSIVE")));
        enter(form->imText1[18], QStringLiteral("13010001001"), form->imText1[17]);
        QSqlQuery(other).exec(QStringLiteral("ROLLBACK"));
        other.close();
    }
    // Qt wants no QSqlDatabase object left on a connection when it is removed. The block above
    // ends the life of "other" first.
    QSqlDatabase::removeDatabase(QStringLiteral("holder"));
    dao::Workspace::setBusyTimeoutMs(2000);
    EXPECT_EQ(prompter.asked.size(), 1);
    QApplication::processEvents();
    ASSERT_FALSE(form.isNull());
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->imText1[17]->text(), QStringLiteral("ルメスタ花子"));
    EXPECT_EQ(form->imText1[19]->text(), QStringLiteral("手入力の住所"));
}

TEST_F(DoitFieldsLeave, SerialOfAKnownVehicleLoadsItWithTheFocusOnTheIssueDate)
{
    knownVehicle();
    open();
    typePlate();
    EXPECT_EQ(prompter.titledTexts(),
              QStringList{QStringLiteral("登録済み車両|入力された車両登録番号は既に登録されて"
                                         "います｡\r\n前回入庫時のデータを表示します｡")})
        << "the clerk is told the screen shows the stored vehicle";
    EXPECT_EQ(form->state().NewInput, 0);
    // This is the expiry date from the vehicle row, and the name checked next is the requester
    // from the customer row, so both records have reached the screen.
    EXPECT_EQ(form->imDate1[2]->Value(), QVariant(QDate(2024, 7, 3)));
    EXPECT_EQ(form->imText1[14]->text(), QStringLiteral("ルメスタ太郎"));
    EXPECT_EQ(QApplication::focusWidget(), form->imDate1[0]);
    EXPECT_TRUE(form->imText1[3]->isReadOnly()) << "the loaded plate is locked";
    EXPECT_EQ(cell(dbname::Index, QStringLiteral("Fインデックス"), QStringLiteral("SELECT COUNT(*) FROM %T"))
                  .toInt(),
              0)
        << "loading writes nothing";
}

TEST_F(DoitFieldsLeave, SerialOfAJobOnTheBoardLoadsItLikewise)
{
    knownVehicle();
    // The index row is what makes the vehicle a job on the board. With it the message speaks of
    // the work in progress and IndexFound is set; the customer and vehicle rows are the same as in
    // the test before.
    exec(dbname::Index, QStringLiteral("Fインデックス"),
         QStringLiteral("INSERT INTO %T (車両ID, レコード, 入庫回数) VALUES (?, 1, 1)"),
         {RegNo_Convert(CarA, 1)});
    open();
    typePlate();
    ASSERT_FALSE(form.isNull());
    EXPECT_EQ(
        prompter.titledTexts(),
        QStringList{QStringLiteral("登録済み車両|入力された車両登録番号の作業が作業進捗に登録されています｡"
                                   "\r\nその作業のデータを表示します｡")});
    EXPECT_EQ(form->state().IndexFound, intake::kTrue);
    EXPECT_EQ(form->state().NewInput, 0);
    EXPECT_EQ(QApplication::focusWidget(), form->imDate1[0]);
}

TEST_F(DoitFieldsLeave, SerialOfAnUnknownPlateStartsANewInputAndFillsTheSizeClass)
{
    // The identification rules derive the kind fields from the plate (no list field is left empty).
    for (int key = 0; key < ShikibetsuKeyCount; ++key)
        settings::shikibetsuIni().ShikibetsuRules[size_t(key)] = settings::builtInShikibetsuRule(key);
    open();
    typePlate();
    EXPECT_TRUE(prompter.asked.isEmpty());
    // No record was stored for this plate, so the lookup finds nothing and the focus goes on to
    // the size class as asked.
    EXPECT_EQ(form->state().NewInput, intake::kTrue);
    EXPECT_EQ(QApplication::focusWidget(), form->imText1[4]);
    EXPECT_FALSE(form->imText1[4]->text().isEmpty()) << "derived from the plate";

    // The same plate left again looks nothing up; an empty size class takes code 9.
    form->imText1[4]->setTag(QString());
    // The Tag holds the code and the text its name, so both are emptied to make the size class
    // count as not entered. The leave then goes to field 5, so the size class itself never gets
    // the focus.
    form->imText1[4]->setText(QString());
    leave(form->imText1[3], form->imText1[5]);
    EXPECT_EQ(form->imText1[4]->Tag().left(5), QStringLiteral("00009"));
    EXPECT_TRUE(prompter.asked.isEmpty());
}

// 車番変更 on the screen: the number of another vehicle is refused with the focus on the office field.
TEST_F(DoitFieldsLeave, NumberChangeToTheNumberOfAnotherVehicleIsRefused)
{
    knownVehicle();
    exec(dbname::Index, QStringLiteral("Fインデックス"),
         QStringLiteral("INSERT INTO %T (車両ID, レコード, 入庫回数) VALUES (?, 1, 1)"),
         {RegNo_Convert(CarA, 1)});
    // CarB needs only a customer row for its number to count as taken. CarA, the vehicle being
    // changed, has its records and a job on the board.
    exec(dbname::Kakushu, QStringLiteral("F顧客"),
         QStringLiteral("INSERT INTO %T (車両ID, 依頼者, 受付日1) VALUES (?, 'ルメスタ次郎', '2023-01-01')"),
         {RegNo_Convert(CarB, 1)});
    // Has to be set before open(), which hands it to the screen. As it names a vehicle, open()
    // expects no office list to appear.
    opening = {IntakeMode::NumberChange, false, 0, VehicleRef{CarA}};
    open();
    ASSERT_FALSE(form.isNull());
    const std::array<QString, 4> plate = intake::PlateFields_Of(CarB, false);
    for (int i = 0; i < 4; ++i)
        form->imText1[size_t(i)]->setText(plate[size_t(i)]);
    form->SSCommand1_Click(0);
    ASSERT_FALSE(prompter.asked.isEmpty());
    EXPECT_TRUE(
        prompter.last().text.startsWith(QStringLiteral("入力された車両登録番号は既に登録されています｡")));
    QApplication::processEvents();
    ASSERT_FALSE(form.isNull());
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), form->imText1[0]);
    // The customer row is still found under the number of CarA, so the refusal came before
    // anything was stored under the new one.
    EXPECT_EQ(rowsOf(dbname::Kakushu, QStringLiteral("F顧客"), CarA), 1) << "nothing changed";
}

// Down in the requester's address: an empty address searches the plate office's city; cancelling the
// lookup keeps both fields.
TEST_F(DoitFieldsLeave, PostalLookupFromThePlateOfficeAndItsCancel)
{
    // The table must be in the data folder before the lookup is opened. QFile::copy does not
    // overwrite, so the assertion also fails if a table is already there.
    ASSERT_TRUE(QFile::copy(QStringLiteral(":/shipped/samples/") + PostalTable_FileName,
                            PostalTable_Path(settings::paths().DataDir)));
    open();
    form->imText1[0]->setText(QStringLiteral("品川"));
    form->imText2[5]->setText(QStringLiteral("999-9999"));
    QString proposed;
    int found = 0;
    // Registered before the key is pressed, as the lookup appears during that press. The proposal
    // and the number of hits are read while the dialog is open and kept in locals for the checks
    // after it has closed.
    whenBoxShows<PostalLookupDialog>([&](PostalLookupDialog* d) {
        proposed = d->SearchText->text();
        found = d->ResultList->count();
        d->CancelButton->click();
    });
    form->imText1[16]->setFocus();
    press(form->imText1[16], Qt::Key_Down);
    EXPECT_EQ(proposed, QStringLiteral("東京都品川区"));
    EXPECT_GT(found, 0) << "the sample holds addresses of the proposal";
    EXPECT_EQ(form->imText1[16]->text(), QString());
    EXPECT_EQ(form->imText2[5]->text(), QStringLiteral("999-9999"));
    EXPECT_TRUE(prompter.asked.isEmpty());
}

} // namespace
} // namespace lm::test
