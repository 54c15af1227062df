#include "reservations/reservation_fixture.h"

#include "reservations/reserve_entry.h"
#include "settings/shikibetsu_settings.h"
#include "settings/sysinit_settings.h"
#include "store/kokyaku_table.h"
#include "store/master_samples.h"
#include "store/schema_masters.h"
#include "store/sharyo_table.h"
#include "store/shipped_data.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QThread>

namespace lm::test
{
namespace
{

using namespace reservations;

// How a rule ends the booking screen: it stays (a refusal, a question answered no) or closes.
const ScreenOutcome<> closes = ScreenOutcome<>::close(), stays = ScreenOutcome<>::stay();

const QDate EntryToday(2024, 6, 3);
const QDate EntryDay(2024, 6, 4);

// The entry screen's rules on the job databases and the shipped and sample masters.
class Entry : public BookingEntryTest
{
protected:
    // A new reservation on EntryDay, its plate and required fields filled.
    ReserveEntry newEntry(const QString& number, const QTime& time = QTime(10, 0))
    {
        ReserveEntry e;
        ReserveHandover h;
        h.ReserveDate = EntryDay;
        h.ReserveTime = time;
        Entry_Open(e, h);
        plate(e, QStringLiteral("品川"), QStringLiteral("500"), QStringLiteral("さ"), number);
        e.f.imText1[kWorkKind] = {QStringLiteral("車検"), CodeTag(0)};
        e.f.imText1[kArrival] = {QStringLiteral("持込"), CodeTag(1)};
        e.f.imText1[kReqName].Text = QStringLiteral("山田 太郎");
        return e;
    }
    static void plate(ReserveEntry& e, const QString& office, const QString& cls, const QString& kana,
                      const QString& number)
    {
        e.f.imText1[kOffice].Text = office;
        e.f.imText1[kClassNo].Text = cls;
        e.f.imText1[kKana].Text = kana;
        e.f.imText1[kNumber].Text = number;
    }
    ReserveEntry correction(const QString& carId)
    {
        ReserveEntry e;
        ReserveHandover h;
        h.Entry = EntryMode::Correct;
        h.ReserveCarId = carId;
        EXPECT_EQ(Entry_Open(e, h), stays) << "the booking to correct is stored";
        return e;
    }
    YoyakuRec stored(const QString& carId)
    {
        YoyakuRec r;
        r.車両ID = carId;
        int msg = 0;
        EXPECT_EQ(Yoyaku_Access(ModeRead, r, msg), DbOk) << carId.toStdString();
        AllDB_Close();
        return r;
    }
    int reservations()
    {
        return cell(dbname::Kakushu, QStringLiteral("F予約"), QStringLiteral("SELECT COUNT(*) FROM %T"))
            .toInt();
    }
};

TEST_F(Entry, RegistrationNumbers)
{
    ReserveEntry e;
    plate(e, QStringLiteral("中古新規"), QString(), QString(), QStringLiteral("12"));
    EXPECT_EQ(RegNo_Build(e.f), QStringLiteral("中古新規     　   12"));
    plate(e, QStringLiteral("品川"), QStringLiteral("300"), QStringLiteral("あ"), QStringLiteral("1"));
    EXPECT_EQ(RegNo_Build(e.f), QStringLiteral("品川　　 300 あ    1"));
    // Leading zeros of the serial number become blanks; none but zeros is refused before any lookup.
    e.f.imText1[kNumber].Text = QStringLiteral("0012");
    Entry_TextLeave(e, kNumber, {});
    EXPECT_EQ(e.f.imText1[kNumber].Text, QStringLiteral("  12"));
    EXPECT_EQ(e.s.kokyaku.車両ID, QStringLiteral("品川　　 300 あ   12")) << "the vehicle lookup ran";
    for (const QString& zeros : {QStringLiteral("0000"), QString()}) {
        e.s.kokyaku = KokyakuRec{};
        e.f.imText1[kNumber].Text = zeros;
        Entry_TextLeave(e, kNumber, {});
        EXPECT_EQ(prompter.last().title, QStringLiteral("車両登録番号入力"));
        EXPECT_EQ(prompter.last().text,
                  QStringLiteral("４桁番号に０を指定する事は出来ません｡\r\n４桁番号を正しく入力して下さい｡"));
        EXPECT_TRUE(e.f.imText1[kNumber].Text.isEmpty());
        EXPECT_EQ(Control_Text(e.s.FocusRequest), QStringLiteral("imText1(3)"));
        EXPECT_TRUE(e.s.kokyaku.車両ID.isEmpty()) << "no lookup";
    }
    // 中古新規 empties and locks class and kana; kana typed is converted.
    e.f.imText1[kOffice].Text = QStringLiteral("中古新規");
    Entry_TextChange(e, kOffice);
    EXPECT_TRUE(e.f.imText1[kClassNo].Locked);
    EXPECT_TRUE(e.f.imText1[kKana].Text.isEmpty());
    e.f.imText1[kKana].Text = QStringLiteral("ｱ");
    Entry_TextChange(e, kKana);
    EXPECT_EQ(e.f.imText1[kKana].Text, QStringLiteral("あ"));
}

TEST_F(Entry, AddressAndDealerCodes)
{
    ReserveEntry e = newEntry(QStringLiteral("1"));
    const auto leave = [&](int field, const QString& code) {
        prompter.asked.clear();
        e.f.imText1[size_t(field)].Text = code;
        e.s.AddrCodeTyped = true;
        return Entry_TextLeave(e, field, [](const QString& a, const QString& p) { return std::pair{a, p}; });
    };
    leave(kReqCode, QStringLiteral("d0001"));
    EXPECT_EQ(e.f.imText1[kReqName].Text, QStringLiteral("ルメスタ自動車販売 見本店"));
    EXPECT_EQ(e.f.imText1[kReqAddr].Text, QStringLiteral("東京都千代田区丸の内一丁目1番1号"));
    EXPECT_EQ(Control_Text(e.s.FocusRequest), QStringLiteral("imText1(10)"));
    e.f.imText1[kUserName].Text.clear();
    leave(kUserCode, QStringLiteral("D2"));
    EXPECT_EQ(e.f.imText1[kUserName].Text, QStringLiteral("サンプル工業モータース"));
    EXPECT_EQ(Control_Text(e.s.FocusRequest), QStringLiteral("imDate1(1)"));
    leave(kUserCode, QStringLiteral("x1234"));
    EXPECT_TRUE(e.f.imText1[kUserCode].Text.isEmpty());
    EXPECT_TRUE(prompter.asked.isEmpty());
    leave(kUserCode, QStringLiteral("D12a4"));
    EXPECT_EQ(prompter.last().title, QStringLiteral("ﾃﾞｨｰﾗｰ検索"));
    EXPECT_EQ(Control_Text(e.s.FocusRequest), QStringLiteral("imText1(12)"));
    // Address codes: the names of the code, for the requester through the postal lookup.
    leave(kUserCode, QStringLiteral("13090002"));
    EXPECT_EQ(e.f.imText1[kUserAddr].Text, QStringLiteral("東京都品川区東品川"));
    EXPECT_EQ(Control_Text(e.s.FocusRequest), QStringLiteral("imText1(13)"));
    leave(kReqCode, QStringLiteral("13090001001"));
    EXPECT_EQ(e.f.imText1[kReqAddr].Text, QStringLiteral("東京都品川区大井一丁目"));
    // Eight characters starting with D are an address code: not found, said so, the screen stays.
    e.f.imText1[kUserAddr].Text = QStringLiteral("前の住所");
    EXPECT_EQ(leave(kUserCode, QStringLiteral("D1234567")), stays);
    EXPECT_TRUE(e.f.imText1[kUserAddr].Text.isEmpty());
    EXPECT_EQ(messages(), QStringList{QStringLiteral("Q都道府県|都道府県データが見つかりません｡")});
    // Nine digits without the new address code set: no lookup, empty address.
    e.f.imText1[kUserAddr].Text = QStringLiteral("前の住所");
    leave(kUserCode, QStringLiteral("131010001"));
    EXPECT_TRUE(e.f.imText1[kUserAddr].Text.isEmpty());
}

TEST_F(Entry, ExpiryRollForward)
{
    // Three years back: two years twice for kind 0, one year three times for kind 2 (today itself is due).
    const QDate threeYearsBack(2021, 6, 3);
    EXPECT_EQ(Expiry_RollForward(threeYearsBack, 0, EntryToday), QDate(2025, 6, 3));
    EXPECT_EQ(Expiry_RollForward(threeYearsBack, 2, EntryToday), QDate(2024, 6, 3));
    EXPECT_EQ(Expiry_RollForward(QDate(2024, 7, 1), 0, EntryToday), QDate(2024, 7, 1));
    EXPECT_EQ(Expiry_RollForward(QDate(), 0, EntryToday), QDate());
}

TEST_F(Entry, TheVehicleLookupFillsAndRefuses)
{
    // A known customer and vehicle: the requester, the expiry rolled forward, the car model found.
    const QString id = car(7);
    KokyakuRec c;
    c.車両ID = id;
    c.依頼者 = QStringLiteral(" 鈴木 花子 ");
    c.依頼者電話 = QStringLiteral("03-0000-0000");
    SharyoRec v;
    v.車両ID = id;
    v.記録簿 = 2;
    v.検査 = 3;
    v.車検満了日 = QDateTime(QDate(2023, 1, 20), QTime(0, 0));
    v.初度登録 = QDateTime(QDate(2016, 4, 1), QTime(0, 0));
    v.型式指定 = QStringLiteral("12345");
    v.類別区分 = QStringLiteral("0001");
    int msg = 0;
    ASSERT_EQ(Kokyaku_Access(ModeWrite, c, msg), DbOk);
    ASSERT_EQ(Sharyo_Access(ModeWrite, v, msg), DbOk);
    AllDB_Close();
    ReserveEntry e = newEntry(QStringLiteral("7"));
    e.f.imText1[kReqName].Text.clear();
    e.f.ImNumber1 = 45678; // typed before the plate was complete
    ASSERT_TRUE(Vehicle_Prefill(e, EntryToday));
    // The coming visit's mileage is not known: the box is empty, not 「0 km」.
    EXPECT_EQ(e.f.ImNumber1, std::nullopt);
    EXPECT_EQ(e.f.imText1[kReqName].Text, QStringLiteral("鈴木 花子"));
    EXPECT_EQ(e.f.imDate1[kExpiry], QDate(2025, 1, 20));
    EXPECT_EQ(e.f.imText1[kWorkKind].Text, QStringLiteral("ｻｸﾚﾑ"));
    EXPECT_EQ(e.f.imText1[kCarName].Text, QStringLiteral("ルメスタ自動車"));
    EXPECT_EQ(e.f.imText1[kModel].Text, QStringLiteral("DBA-LM10"));
    EXPECT_EQ(Control_Text(e.s.FocusRequest), QStringLiteral("imText1(17)"));

    // A vehicle with a pending reservation cannot be booked again; an arrived one may be, after Yes.
    book(car(8), EntryDay, QTime(9, 0));
    book(car(9), EntryDay, QTime(9, 0), 1);
    ReserveEntry pending = newEntry(QStringLiteral("8"));
    EXPECT_FALSE(Vehicle_Prefill(pending, EntryToday));
    EXPECT_EQ(prompter.last().text,
              QStringLiteral("車両登録番号[") + car(8) + QStringLiteral("]は既に予約済みです。\r\n"));
    ReserveEntry arrived = newEntry(QStringLiteral("9"));
    prompter.answer(AnsNo);
    EXPECT_FALSE(Vehicle_Prefill(arrived, EntryToday));
    prompter.answer(AnsYes);
    EXPECT_TRUE(Vehicle_Prefill(arrived, EntryToday));
    EXPECT_EQ(arrived.s.yoyaku.入庫, 1);
}

TEST_F(Entry, RequiredFieldsInOrder)
{
    ReserveEntry e;
    ReserveHandover h;
    Entry_Open(e, h);
    Entry_Register(e, EntryToday);
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().title, QStringLiteral("予約登録"));
    EXPECT_EQ(prompter.last().text, QStringLiteral("[車両登録番号の支局名] が入力されていません。"));
    EXPECT_EQ(Control_Text(e.s.FocusRequest), QStringLiteral("imText1(0)"));
    const struct {
        std::function<void(ReserveEntry&)> clear;
        const char* name;
        const char* focus;
    } cases[] = {
        {[](ReserveEntry& x) { x.f.imText1[kKana].Text.clear(); }, "車両登録番号のかな", "imText1(2)"},
        {[](ReserveEntry& x) { x.f.imText1[kNumber].Text = QStringLiteral("  "); }, "車両登録番号の４桁番号",
         "imText1(3)"},
        {[](ReserveEntry& x) { x.f.imText1[kWorkKind].Text.clear(); }, "検査の種類", "imText1(4)"},
        {[](ReserveEntry& x) { x.f.imDate1[kPlannedDay] = QDate(); }, "入庫予定日", "imDate1(0)"},
        {[](ReserveEntry& x) { x.f.imTime1.reset(); }, "入庫予定時刻", "imTime1"},
        {[](ReserveEntry& x) { x.f.imText1[kArrival].Text.clear(); }, "入庫方法", "imText1(5)"},
        {[](ReserveEntry& x) { x.f.imText1[kReqName].Text.clear(); }, "依頼者氏名", "imText1(6)"},
    };
    for (const auto& c : cases) {
        ReserveEntry x = newEntry(QStringLiteral("1"));
        c.clear(x);
        EXPECT_EQ(Entry_Register(x, EntryToday), stays);
        EXPECT_EQ(prompter.last().text, QStringLiteral("[") + QString::fromUtf8(c.name) +
                                            QStringLiteral("] が入力されていません。"));
        EXPECT_EQ(Control_Text(x.s.FocusRequest), QString::fromUtf8(c.focus));
    }
    // A vehicle without plates needs no kana.
    ReserveEntry noPlates = newEntry(QStringLiteral("5"));
    plate(noPlates, QStringLiteral("中古新規"), QString(), QString(), QStringLiteral("5"));
    EXPECT_EQ(Entry_Register(noPlates, EntryToday), closes);
    EXPECT_EQ(reservations(), 1);
}

TEST_F(Entry, TheWindowAndAFullSlot)
{
    ReserveEntry early = newEntry(QStringLiteral("1"), QTime(8, 59));
    Entry_Register(early, EntryToday);
    EXPECT_EQ(prompter.last().text,
              QStringLiteral("入力した時間(08時59分)は開始時間(09時00分)～終了時間(17時00分)に\r\n"
                             "該当しないため、予約できません。別の時間帯を入力して下さい。"));
    EXPECT_EQ(Control_Text(early.s.FocusRequest), QStringLiteral("imTime1"));
    for (int n = 1; n <= 5; ++n)
        book(car(100 + n), EntryDay, QTime(10, 0), n == 1 ? 1 : 0);
    ReserveEntry sixth = newEntry(QStringLiteral("1"), QTime(10, 0));
    EXPECT_EQ(Entry_Register(sixth, EntryToday), stays);
    EXPECT_EQ(prompter.last().title, QStringLiteral("予約登録"));
    EXPECT_EQ(prompter.last().text,
              QStringLiteral("入力した時間(10時00分)が該当する時間帯には既に 5台 の予約が入っているため、\r\n"
                             "予約できません。別の時間帯を入力して下さい。"));
    EXPECT_EQ(reservations(), 5);
    // The next slot takes it; the row holds what the screen showed.
    ReserveEntry next = newEntry(QStringLiteral("1"), QTime(10, 30));
    next.f.SSCheck1 = true;
    next.f.ImNumber1 = 45678;
    EXPECT_EQ(Entry_Register(next, EntryToday), closes);
    const YoyakuRec r = stored(car(1));
    EXPECT_EQ(r.入庫予定時刻.time(), QTime(10, 30));
    EXPECT_EQ(r.予約日.date(), EntryToday);
    EXPECT_EQ(r.代車, 1);
    EXPECT_EQ(r.入庫方法, 1);
    EXPECT_EQ(r.走行距離, 45678);
    EXPECT_EQ(r.入庫, 0);
}

TEST_F(Entry, FirstRegistrationStaysPut)
{
    ReserveEntry e = newEntry(QStringLiteral("1"));
    e.f.imDate1[kFirstReg] = QDate(2016, 4, 1);
    Entry_Register(e, EntryToday);
    EXPECT_EQ(stored(car(1)).初度登録.date(), QDate(2016, 4, 2));
    // Corrections read the month back and store it as before, however often.
    for (int i = 0; i < 3; ++i) {
        ReserveEntry c = correction(car(1));
        EXPECT_EQ(c.f.imDate1[kFirstReg], QDate(2016, 4, 1));
        ASSERT_EQ(Entry_Register(c, EntryToday), closes);
    }
    EXPECT_EQ(stored(car(1)).初度登録.date(), QDate(2016, 4, 2));
    // A mailed reservation holds the date as mailed: it stays in its month.
    book(car(2), EntryDay, QTime(9, 0));
    exec(dbname::Kakushu, QStringLiteral("F予約"),
         QStringLiteral("UPDATE %T SET 初度登録 = '2016-04-01 00:00:00'"));
    ReserveEntry mailed = correction(car(2));
    EXPECT_EQ(mailed.f.imDate1[kFirstReg], QDate(2016, 4, 1));
    mailed.f.imText1[kWorkKind] = {QStringLiteral("車検"), CodeTag(0)};
    mailed.f.imText1[kArrival] = {QStringLiteral("持込"), CodeTag(1)};
    Entry_Register(mailed, EntryToday);
    EXPECT_EQ(stored(car(2)).初度登録.date().month(), 4);
}

TEST_F(Entry, ACorrectionToAnotherVehicle)
{
    book(car(1), EntryDay, QTime(9, 0));
    book(car(2), EntryDay, QTime(9, 0));
    book(car(3), EntryDay, QTime(9, 0), 1);
    const auto moveTo = [&](const QString& number, const std::function<void()>& rowWritten = {}) {
        ReserveEntry c = correction(car(1));
        c.f.imText1[kWorkKind] = {QStringLiteral("車検"), CodeTag(0)};
        c.f.imText1[kArrival] = {QStringLiteral("持込"), CodeTag(1)};
        c.f.imText1[kNumber].Text = number;
        return Entry_Register(c, EntryToday, rowWritten);
    };
    // Onto a vehicle with its own pending reservation: refused, both stay.
    prompter.answer(AnsYes);
    ScreenOutcome<> end = moveTo(QStringLiteral("2"));
    EXPECT_EQ(prompter.last().title, QStringLiteral("予約修正"));
    EXPECT_EQ(prompter.last().text,
              QStringLiteral("車両登録番号[") + car(2) + QStringLiteral("]は既に予約済みです。\r\n"));
    EXPECT_EQ(end, stays);
    EXPECT_EQ(reservations(), 3);
    // A write that fails after the old row's delete keeps the old row.
    prompter.answer(AnsYes);
    moveTo(QStringLiteral("4"), [] { throw dao::DaoError(dao::ErrReserved, QStringLiteral("disk full")); });
    EXPECT_EQ(rowsOf(dbname::Kakushu, QStringLiteral("F予約"), car(1)), 1);
    EXPECT_EQ(rowsOf(dbname::Kakushu, QStringLiteral("F予約"), car(4)), 0);
    // Onto an arrived vehicle: asked, and Yes replaces its row.
    prompter.answer(AnsYes);
    prompter.answer(AnsYes);
    EXPECT_EQ(moveTo(QStringLiteral("3")), closes);
    EXPECT_EQ(rowsOf(dbname::Kakushu, QStringLiteral("F予約"), car(1)), 0);
    EXPECT_EQ(stored(car(3)).入庫, 0);
    EXPECT_EQ(reservations(), 2);
}

// Another workstation's change to a booking after this screen opened it for correction, made on a
// connection of its own: the correction is not written over it.
TEST_F(Entry, ACorrectionMeetsTheBookingAsStoredNow)
{
    ScreenOutcome<> end;
    const QString kaku = dbname::Kakushu, table = QStringLiteral("F予約");
    struct Case {
        const char* name;
        QString meanwhile; // the other workstation's statement on the vehicle's row
        QString message;   // the start of what the screen says
        bool closes;
    } cases[] = {
        {"checked in", QStringLiteral("UPDATE %T SET 入庫 = 1 WHERE 車両ID = ?"),
         QStringLiteral("車両登録番号[") + car(1) + QStringLiteral("]は他の端末で入庫処理されています。"),
         true},
        {"cancelled", QStringLiteral("DELETE FROM %T WHERE 車両ID = ?"),
         QStringLiteral("予約【品川　　 500 さ    1】は他の端末で削除されています｡"), true},
        {"its phone changed", QStringLiteral("UPDATE %T SET 依頼者電話 = '03-9999-0000' WHERE 車両ID = ?"),
         QStringLiteral("予約【品川　　 500 さ    1】は他の端末で変更されています｡"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        exec(kaku, table, QStringLiteral("DELETE FROM %T"));
        book(car(1), EntryDay, QTime(9, 0));
        ReserveEntry e = correction(car(1));
        e.f.imText1[kWorkKind] = {QStringLiteral("車検"), CodeTag(0)};
        e.f.imText1[kArrival] = {QStringLiteral("持込"), CodeTag(1)};
        e.f.imText1[kMemo].Text = QStringLiteral("代車希望");
        exec(kaku, table, c.meanwhile, {RegNo_Convert(car(1), 1)});
        const QByteArray before = readFile(dbFile(kaku));
        prompter.answer(AnsNo);
        end = Entry_Register(e, EntryToday);
        ASSERT_FALSE(prompter.asked.isEmpty());
        EXPECT_TRUE(prompter.last().text.startsWith(c.message)) << prompter.last().text.toStdString();
        EXPECT_EQ(end, ScreenOutcome<>::closeWhen(c.closes));
        EXPECT_EQ(readFile(dbFile(kaku)), before) << "nothing written";
    }
    // Changed: No kept what was typed; the next 予約修正 goes over the row as stored now.
    ReserveEntry e = correction(car(1));
    e.f.imText1[kWorkKind] = {QStringLiteral("車検"), CodeTag(0)};
    e.f.imText1[kArrival] = {QStringLiteral("持込"), CodeTag(1)};
    exec(kaku, table, QStringLiteral("UPDATE %T SET 依頼者電話 = '03-1111-2222'"));
    e.f.imText1[kMemo].Text = QStringLiteral("代車希望");
    prompter.answer(AnsYes);
    end = Entry_Register(e, EntryToday);
    EXPECT_EQ(prompter.last().text,
              QStringLiteral(
                  "予約【品川　　 500 さ    1】は他の端末で変更されています｡\r\n保存されている内容を確認して"
                  "から登録し直して下さい｡\r\n保存されている内容を表示しますか？"));
    EXPECT_EQ(end, stays);
    EXPECT_EQ(e.f.imText1[kReqPhone].Text, QStringLiteral("03-1111-2222")) << "Yes shows the stored values";
    EXPECT_EQ(e.f.imText1[kMemo].Text, QString());
    e.f.imText1[kMemo].Text = QStringLiteral("代車希望");
    EXPECT_EQ(Entry_Register(e, EntryToday), closes);
    EXPECT_EQ(stored(car(1)).依頼者電話, QStringLiteral("03-1111-2222"));
    EXPECT_EQ(stored(car(1)).メモ, QStringLiteral("代車希望"));
}

// A booking stored on another connection (another workstation, or a mail) after this screen looked the
// vehicle up without one.
TEST_F(Entry, ANewBookingMeetsOneStoredSinceTheLookup)
{
    ReserveEntry e = newEntry(QStringLiteral("3"));
    ASSERT_TRUE(Vehicle_Prefill(e, EntryToday));
    AllDB_Close();
    exec(dbname::Kakushu, QStringLiteral("F予約"),
         QStringLiteral(
             "INSERT INTO %T (車両ID, 車両No, 入庫予定日, 入庫予定時刻, 入庫, 依頼者, MailAdrs, 受付者) "
             "VALUES (?, ?, '2024-06-05 00:00:00', '1899-12-30 11:00:00', 0, '見本 花子', "
             "'h@example.jp', 'メール予約')"),
         {RegNo_Convert(car(3), 1), car(3)});
    EXPECT_EQ(Entry_Register(e, EntryToday), stays);
    EXPECT_EQ(prompter.last().title, QStringLiteral("予約登録"));
    EXPECT_EQ(prompter.last().text,
              QStringLiteral("車両登録番号[") + car(3) + QStringLiteral("]は既に予約済みです。\r\n"));
    const YoyakuRec kept = stored(car(3));
    EXPECT_EQ(kept.MailAdrs, QStringLiteral("h@example.jp")) << "the mailed booking stands";
    EXPECT_EQ(kept.入庫予定日.date(), QDate(2024, 6, 5));
    // An arrived row is no booking: the screen books over it.
    exec(dbname::Kakushu, QStringLiteral("F予約"), QStringLiteral("UPDATE %T SET 入庫 = 1"));
    EXPECT_EQ(Entry_Register(e, EntryToday), closes);
    EXPECT_EQ(stored(car(3)).入庫予定日.date(), EntryDay);
}

TEST_F(Entry, ACorrectionThatMovesItsDayOrTimeIsCheckedAsANewBooking)
{
    for (int n = 1; n <= 5; ++n)
        book(car(100 + n), EntryDay, QTime(10, 0));
    book(car(1), EntryDay, QTime(11, 0));
    const auto moveTo = [&](const QString& carId, const QTime& t, const QDate& d = EntryDay) {
        ReserveEntry c = correction(carId);
        c.f.imText1[kWorkKind] = {QStringLiteral("車検"), CodeTag(0)};
        c.f.imText1[kArrival] = {QStringLiteral("持込"), CodeTag(1)};
        c.f.imTime1 = t;
        c.f.imDate1[kPlannedDay] = d;
        return Entry_Register(c, EntryToday).closes();
    };
    EXPECT_FALSE(moveTo(car(1), QTime(10, 0))) << "into the full slot";
    EXPECT_TRUE(prompter.last().text.contains(QStringLiteral("既に 5台 の予約が入っているため")));
    EXPECT_FALSE(moveTo(car(1), QTime(23, 30))) << "outside the window";
    EXPECT_TRUE(prompter.last().text.startsWith(QStringLiteral("入力した時間(23時30分)は開始時間")));
    EXPECT_EQ(stored(car(1)).入庫予定時刻.time(), QTime(11, 0));
    EXPECT_FALSE(moveTo(car(1), QTime(10, 0), EntryDay)) << "nothing else moved";
    // A booking of the full slot keeps its place, or moves within it: its own row is not counted.
    prompter.asked.clear();
    EXPECT_TRUE(moveTo(car(101), QTime(10, 0)));
    EXPECT_TRUE(moveTo(car(102), QTime(10, 15)));
    EXPECT_TRUE(prompter.asked.isEmpty()) << prompter.last().text.toStdString();
    // Another day's free slot takes it.
    EXPECT_TRUE(moveTo(car(1), QTime(10, 0), EntryDay.addDays(1)));
    EXPECT_EQ(cell(dbname::Kakushu, QStringLiteral("F予約"),
                   QStringLiteral(
                       "SELECT COUNT(*) FROM %T WHERE 入庫予定日 = '2024-06-04 00:00:00' AND "
                       "substr(入庫予定時刻, 12) >= '10:00:00' AND substr(入庫予定時刻, 12) < '10:30:00'"))
                  .toInt(),
              5);
}

// Two workstations registering the last place of a slot at once: one is refused.
TEST_F(Entry, TwoWorkstationsForTheLastPlace)
{
    for (int n = 1; n <= 4; ++n)
        book(car(100 + n), EntryDay, QTime(10, 0));
    AllDB_Close();
    storeState().reset();
    const QString barrier = path(QStringLiteral("barrier"));
    QDir().mkpath(barrier);
    QProcess a, b;
    for (auto [p, serial] : {std::pair{&a, 1}, std::pair{&b, 2}})
        p->start(QStringLiteral(LM_RESERVE_WORKER),
                 {QStringLiteral("register"), dbDir, QStringLiteral("WS%1").arg(serial), dataDir,
                  QString::number(serial), barrier});
    // Both have counted nothing yet; they go at once.
    QDeadlineTimer ready(60000);
    while (!(QFile::exists(barrier + QStringLiteral("/1.ready")) &&
             QFile::exists(barrier + QStringLiteral("/2.ready")))) {
        ASSERT_FALSE(ready.hasExpired()) << a.readAllStandardError().toStdString();
        QThread::msleep(5);
    }
    writeFile(barrier + QStringLiteral("/go"), QByteArray());
    ASSERT_TRUE(a.waitForFinished(120000));
    ASSERT_TRUE(b.waitForFinished(120000));
    const QString outA = QString::fromUtf8(a.readAllStandardOutput()),
                  outB = QString::fromUtf8(b.readAllStandardOutput());
    EXPECT_EQ(a.exitCode() + b.exitCode(), 1) << outA.toStdString() << " / " << outB.toStdString();
    EXPECT_TRUE((outA + outB).contains(QStringLiteral("既に 5台 の予約が入っているため")))
        << outA.toStdString() << " / " << outB.toStdString();
    EXPECT_EQ(reservations(), 5);
}

// When a code field's list opens by itself on entering the field: an empty office, an empty or "該当なし"
// work kind not chosen as such; never for the entry the closing list brings (it only clears its flag) nor
// for the one a mouse click brings (the click opens the list itself).
TEST(EntryFocusIn, AListOpensOnlyForAnEntryTheClerkMade)
{
    struct Case {
        const char* what;
        int field;
        QString text;
        bool noneChosen, listReturn, byMouse;
        bool opens;
    };
    const Case cases[] = {
        {"empty office", kOffice, QString(), false, false, false, true},
        {"office of blanks", kOffice, QStringLiteral("  "), false, false, false, true},
        {"office chosen", kOffice, QStringLiteral("品川"), false, false, false, false},
        {"list closing", kOffice, QString(), false, true, false, false},
        {"mouse click", kOffice, QString(), false, false, true, false},
        {"work kind 該当なし", kWorkKind, QStringLiteral("該当なし"), false, false, false, true},
        {"該当なし chosen", kWorkKind, QStringLiteral("該当なし"), true, false, false, false},
        {"work kind by mouse", kWorkKind, QString(), false, false, true, false},
        {"class number", kClassNo, QString(), false, false, false, false},
    };
    for (const Case& c : cases) {
        ReserveEntry e;
        e.f.imText1[size_t(c.field)].Text = c.text;
        e.s.NoneChosen = c.noneChosen;
        e.s.CodeListReturn = c.listReturn;
        e.s.CodeListByMouse = c.byMouse;
        Entry_FocusIn(e, c.field);
        EXPECT_EQ(e.s.ListToOpen, c.opens ? std::optional<int>(c.field) : std::nullopt) << c.what;
        EXPECT_FALSE(e.s.PassFocusTo) << c.what;
        EXPECT_FALSE(c.listReturn && e.s.CodeListReturn) << c.what << ": the closing list's flag is cleared";
    }
}

// A locked plate part passes the focus on to the field after it and opens no list.
TEST(EntryFocusIn, ALockedPlatePartPassesTheFocusOn)
{
    ReserveEntry e;
    e.f.imText1[size_t(kClassNo)].Locked = true;
    Entry_FocusIn(e, kClassNo);
    const ReserveField classNo{ReserveControl::imText1, kClassNo};
    EXPECT_EQ(e.s.PassFocusTo, Entry_NextField(e, classNo));
    ASSERT_TRUE(e.s.PassFocusTo);
    EXPECT_NE(*e.s.PassFocusTo, classNo);
    EXPECT_FALSE(e.s.ListToOpen);
}

} // namespace
} // namespace lm::test
