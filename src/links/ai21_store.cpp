/*
 * Turns the host's fixed-position answer blocks into rows of the job databases. Each store decides
 * and asks what it can beforehand, then hands its writes as a callable to `transaction`, which
 * opens the databases, commits or rolls back, closes everything and turns an exception into a
 * message box. The vehicle store reads the stored rows first, picks the visit slot from them and
 * writes index, customer and vehicle rows together. The two line stores share one path: the clerk
 * is asked before the transaction, the progress bits are looked at again inside it, and the lines
 * go in together with their bit.
 */
#include "links/ai21_store.h"

#include "base/messages.h"
#include "base/text_helpers.h"
#include "platform/dao/dao.h"
#include "platform/env/env.h"
#include "platform/env/prompter.h"
#include "platform/vb/vb.h"
#include "print/box_limits.h"
#include "print/marks.h"
#include "store/db_error.h"
#include "store/index_recno.h"
#include "store/index_table.h"
#include "store/job_db.h"
#include "store/job_maintenance.h"
#include "store/job_rows.h"
#include "store/kokyaku_table.h"
#include "store/line_records.h"
#include "store/sagyo_buhin_table.h"
#include "store/sharyo_table.h"

#include <QTime>
#include <tuple>

namespace lm::links
{

namespace
{

using lm::vb::kCrLf;

// A failed step of a store: the accessor's result with its database and table, or a plain error.
struct StoreError {
    // For a failed accessor this is its DbResult, which selects the message in Ai21_DbErrorShow; a
    // plain exception gives 0 and has only its text in `description`.
    int code = 0;
    QString source, table, description;
};

// Turns a bad accessor result into an exception, so a store's steps can stand in a straight line
// and the first failure leaves them all. The names come from the shared store state, so the check
// belongs directly after its access, before another one runs. `notFoundOk` serves the reads ahead
// of a write, where a missing row only means a new vehicle.
void accept(DbResult r, bool notFoundOk = false)
{
    if (r == DbOk || (notFoundOk && r == DbNotFound))
        return;
    throw StoreError{r, storeState().AccDbName, storeState().AccTblName, QString()};
}

// Stops at the first database that does not open. Those opened before it are closed by the
// AllDB_Close that `transaction` also reaches after an exception.
void openAll(std::initializer_list<JobDb> dbs)
{
    for (JobDb db : dbs) {
        int msg = 0;
        if (JobDb_Open(db, msg) != DbOk)
            throw StoreError{DbNotOpened, JobDb_Name(db), QString(), QString()};
    }
}

// VB's IsNumeric accepts more than plain digits, "1.5" for example, so a true result does not
// promise that toInt can read the text.
bool numeric(const QString& text)
{
    return vb::IsNumeric(QVariant(text.trimmed()));
}

// The rows hold DAO's zero date for "no date", and the visit count compares against exactly that
// value, so an invalid QDate must not be stored in another form.
QDateTime dateTimeOf(const QDate& d)
{
    return d.isValid() ? QDateTime(d, QTime(0, 0)) : dao::zeroDate();
}

// Runs a store in one transaction; any failure rolls it back and is shown under the title.
template <typename F> bool transaction(const QString& title, std::initializer_list<JobDb> dbs, F work)
{
    // The handlers only record the error. It is shown after AllDB_Close, so no database stays open
    // while the box waits for the user.
    std::optional<StoreError> error;
    try {
        // Opening comes before beginTrans, so a database that is not available ends the store
        // before anything is written.
        openAll(dbs);
        dao::Transaction t = DaoWs().beginTrans();
        // A false from `work` is a deliberate stop, not an error: it is rolled back without a
        // message. The caller keeps its own flag for the reason (`shiftFailed`, `meanwhile`) and
        // speaks after the return.
        if (!work()) {
            t.rollback();
            AllDB_Close();
            return false;
        }
        t.commit();
    } catch (const StoreError& e) {
        error = e;
    } catch (const WriteFailed& f) {
        error = StoreError{f.result, storeState().AccDbName, storeState().AccTblName, f.refusal};
    } catch (const DbError& e) {
        // A DbError's number lies above ErrBase by its result code, and its description is passed
        // on in the table's place, where the messages by code look for the table name.
        error = StoreError{e.number() - ErrBase, e.source(), e.description(), QString()};
    } catch (const dao::DaoError& e) {
        error =
            StoreError{Frame_ResultOf(e), storeState().AccDbName, storeState().AccTblName, e.description()};
    } catch (const std::exception& e) {
        // Anything else ends the store with its text; nothing passes the link's handler.
        error = StoreError{0, QString(), QString(), QString::fromUtf8(e.what())};
    }
    AllDB_Close();
    if (!error)
        return true;
    Ai21_DbErrorShow(error->code, error->source, error->table, error->description, title);
    return false;
}

} // namespace

// All three parts must be present and numeric. The zero texts are compared as they stand,
// untrimmed; other forms of zero are caught by the calendar check at the end.
QDate Ai21_Date(const QString& year, const QString& month, const QString& day)
{
    for (const QString& p : {year, month, day})
        if (p.trimmed().isEmpty() || !numeric(p))
            return {};
    if (year == QStringLiteral("0000") || month == QStringLiteral("00") || day == QStringLiteral("00"))
        return {};
    // The calendar has the last word: "2023", "02", "30" passes the tests above and is refused
    // here. A numeric text that toInt cannot read becomes 0, which is no valid year, month or day
    // either.
    const QDate d(year.toInt(), month.toInt(), day.toInt());
    return d.isValid() ? d : QDate();
}

// The hyphen goes in only when the fourth character is not one already, so "123-4567" stays as it
// is. A text of up to three characters is only padded, and a blank field gives eight blanks.
QString Ai21_PostCode(const QString& field)
{
    const QString code = field.trimmed();
    if (code.size() >= 4 && code.at(3) != u'-')
        return (code.left(3) + u'-' + code.mid(3, 4)).leftJustified(8, u' ');
    return code.leftJustified(8, u' ');
}

// Works on the answer alone, with no database access and no message, so it can run before the
// transaction. Values that cannot be used are reported through the result (`serialOk`, an empty
// `mileage`, `completionWarning`, `cutWarnings`), and the caller decides which of them stop the
// store. Positions count from 1 and the fields of block 1 follow each other without gaps.
Ai21Vehicle Ai21_VehicleOf(const Ai21Store& s)
{
    Ai21Vehicle v;
    const auto t = [&](int block, int pos, int len) { return s.text(block, pos, len); };
    // Narrowing comes first so that full-width digits are read as a number too.
    v.serialText = vb::StrConv(t(1, 9, 4), vb::vbNarrow).trimmed();
    const std::optional<int64_t> serialNo = vb::WholeIn(v.serialText, 0, 9999);
    v.serialOk = serialNo.has_value();
    // Leading zeros are dropped and the place is filled with blanks: "0012" becomes 12 and then "
    // 12". The vehicle ID is a key, so one serial must not yield two spellings.
    const QString serial = (serialNo ? QString::number(*serialNo) : v.serialText).rightJustified(4, u' ');
    // Widening has to come before the hiragana step, which works on full-width katakana: "ｱ"
    // becomes "ア" and then "あ".
    const QString kana = vb::StrConv(vb::StrConv(t(1, 16, 1), vb::vbWide), vb::vbHiragana);
    const QString office = (t(1, 17, 8).trimmed() + QStringLiteral("　　　　")).left(4);
    v.carId = office + u' ' + t(1, 13, 3).leftJustified(3, u' ', true) + u' ' +
              kana.leftJustified(1, u' ', true) + u' ' + serial;
    v.orderNo = t(1, 1, 8);
    v.firstReg = Ai21_Date(t(1, 25, 4), t(1, 29, 2), t(1, 31, 2));
    // The host's 1, 2 and 3 are stored as 0, 1 and 2; any other text, a blank included, becomes 9.
    const QString kiroku = t(1, 33, 1);
    v.kiroku =
        (kiroku == QStringLiteral("1") || kiroku == QStringLiteral("2") || kiroku == QStringLiteral("3"))
            ? uint8_t(kiroku.toInt() - 1)
            : 9;
    v.expiry = Ai21_Date(t(1, 36, 4), t(1, 40, 2), t(1, 42, 2));
    v.mileageText = t(1, 44, 6).trimmed();
    if (const std::optional<int64_t> km = vb::WholeIn(v.mileageText, 0, 999999))
        v.mileage = int32_t(*km);
    v.reception = Ai21_Date(t(1, 50, 4), t(1, 54, 2), t(1, 56, 2));
    // The time counts only beside a valid date. If either the hour or the minute is blank, both
    // become 0, so "10" with no minute means 00:00.
    if (const QDate c = Ai21_Date(t(1, 58, 4), t(1, 62, 2), t(1, 64, 2)); c.isValid()) {
        QString hour = t(1, 66, 2).trimmed(), minute = t(1, 68, 2).trimmed();
        if (hour.isEmpty() || minute.isEmpty())
            hour = minute = QStringLiteral("0");
        const QTime time(hour.toInt(), minute.toInt());
        // The numeric tests are needed beside isValid: toInt makes 0 of "ab", which alone would
        // pass as a valid hour. Hour "25" is numeric but no valid time. In both cases the date is
        // kept, the time becomes 00:00 and the warning is set.
        if (numeric(hour) && numeric(minute) && time.isValid()) {
            v.completion = QDateTime(c, time);
        } else {
            v.completionWarning = QStringLiteral("ai21側で入力した") + hour + QStringLiteral("時") + minute +
                                  QStringLiteral("分は完成時刻として扱えません｡") + kCrLf +
                                  QStringLiteral("ai21側で正しく入力すれば､このメッセージは表示されません｡");
            v.completion = QDateTime(c, QTime(0, 0));
        }
    } else {
        v.completion = dao::zeroDate();
    }
    v.receptionist = t(1, 70, 20);
    v.shop = t(1, 90, 20);

    v.requester = t(2, 1, 40).trimmed();
    v.postCode = Ai21_PostCode(t(2, 41, 7));
    // An address comes in three pieces of 40, each trimmed on its own and joined without a
    // separator.
    v.requesterAddress = t(2, 48, 40).trimmed() + t(2, 88, 40).trimmed() + t(2, 128, 40).trimmed();
    v.phone = t(2, 168, 16).trimmed();
    v.user = t(3, 1, 40).trimmed();
    v.userAddress = t(3, 48, 40).trimmed() + t(3, 88, 40).trimmed() + t(3, 128, 40).trimmed();

    v.chassis = t(4, 9, 7).trimmed() + u'-' + t(4, 16, 7).trimmed();
    // The names, addresses and chassis number take what their boxes on the certificate screen take (what
    // their printed items hold), as a typed or pasted value does: the head is kept and the cut is told.
    for (const auto& [text, box, name] :
         {std::tuple{&v.requester, print::Box::CustomerName, u"依頼者"},
          std::tuple{&v.requesterAddress, print::Box::CustomerAddress, u"依頼者住所"},
          std::tuple{&v.user, print::Box::CustomerName, u"使用者"},
          std::tuple{&v.userAddress, print::Box::CustomerAddress, u"使用者住所"},
          std::tuple{&v.chassis, print::Box::Chassis, u"車台番号"}}) {
        // The tuples hold pointers into `v`, so assigning through `text` below changes the vehicle
        // itself. Equal lengths mean that nothing was cut.
        const QString head = print::Box_Head(box, *text);
        if (head.size() == text->size())
            continue;
        // The warning must be built before the text is replaced, since its count comes from the
        // uncut length: 30 characters with a head of 24 report 6.
        v.cutWarnings << QStringLiteral("ai21側から受信した") + QString::fromUtf16(name) +
                             QStringLiteral("のうち後ろの%1文字は､").arg(text->size() - head.size()) +
                             print::Box_Room(box) +
                             QStringLiteral("までの印字欄に入りきらないため切りました｡");
        *text = head;
    }
    // A field that holds no number its digits can hold counts as not numeric.
    const auto number = [](const QString& text, int width) {
        // Only the widths 5 and 4 are meant here; any width other than 5 gets the four-digit
        // limit.
        return vb::WholeIn(text, 0, width == 5 ? 99999 : 9999);
    };
    // Gives exactly `width` digits for a number, "12" at width 5 becoming "00012", and all zeros
    // for a text that is none.
    const auto formatted = [&](const QString& text, int width) {
        const std::optional<int64_t> n = number(text, width);
        return n ? QStringLiteral("%1").arg(*n, width, 10, QChar(u'0')) : QString(width, u'0');
    };
    // Block 4 can carry the pair in two places. The one at 23 is taken when its first field is a
    // number, and zero counts as one; otherwise the pair at the block's start is used. Both halves
    // come from the same place, so they are never mixed. The category there has three digits and
    // is padded: "012" becomes "0012".
    if (number(t(4, 23, 5), 5)) {
        v.designation = formatted(t(4, 23, 5), 5);
        v.category = formatted(t(4, 28, 4), 4);
    } else {
        v.designation = formatted(t(4, 1, 5), 5);
        v.category = formatted(t(4, 6, 3), 4);
    }
    // The nine digits are read as one number: "12345" and "0678" give 123450678. From 899999999
    // upwards all three values fall back to zero together, so the code and its two texts keep
    // agreeing. What is left fits an int32_t.
    const qint64 code = (v.designation + v.category).toLongLong();
    if (code >= 899999999 || v.designation.size() > 5 || v.category.size() > 4) {
        v.designation = QStringLiteral("00000");
        v.category = QStringLiteral("0000");
        v.carModelCode = 0;
    } else {
        v.carModelCode = int32_t(code);
    }
    return v;
}

// `source` is used only for a database that did not open, `table` by the other known codes, and
// `description` only when the code is none of them.
void Ai21_DbErrorShow(int code, const QString& source, const QString& table, const QString& description,
                      const QString& title)
{
    QString text;
    switch (code) {
    case DbNotOpened:
        text = QStringLiteral("ﾌｧｲﾙ[") + source + QStringLiteral(".mdb]が開けません。");
        break;
    case DbTableError:
        text = QStringLiteral("ﾃｰﾌﾞﾙ[") + table + QStringLiteral("]が開けません。");
        break;
    case DbSqlError:
        text = QStringLiteral("ﾃｰﾌﾞﾙ[") + table + QStringLiteral("]のSQL文が不正です。");
        break;
    case DbNotFound:
        text = QStringLiteral("ﾃｰﾌﾞﾙ[") + table + QStringLiteral("]に指定ﾚｺｰﾄﾞがありません。");
        break;
    case DbLocked:
        text = QStringLiteral("他の処理で[") + table + QStringLiteral("]が使用されている為、開けません。");
        break;
    // This result ends without a box.
    case DbNoVehicle:
        return;
    default:
        text = description;
        break;
    }
    // Must come before the closing sentence is added, or an error without a text would show a box
    // saying only that the work stops.
    if (text.isEmpty())
        return;
    text += kCrLf + QStringLiteral("作業を中断します。");
    // Only a lock can clear by itself, so only then is trying again suggested.
    if (code == DbLocked)
        text += kCrLf + QStringLiteral("しばらくしてから再度実行して下さい。");
    Msg_Exclamation(text, title);
}

// The limit, the decoding and the warnings all come before the transaction, so no box of theirs is
// open while one runs. A bad serial or a full board stops the store; a bad time, a cut text or a
// bad mileage is told and the store goes on.
bool Ai21_VehicleStore(const Ai21Store& s)
{
    const QString title = QStringLiteral("C90/AI21から車両ﾃﾞｰﾀ受信");
    // 0 ends the store here without a message of its own; a number above 250 means that the board
    // is full.
    const int free = IndexRecNo_GetFree();
    if (free == 0)
        return false;
    if (free > 250) {
        Msg_Critical(QStringLiteral("仕掛り台数の上限") + QStringLiteral("250") +
                         QStringLiteral("台に達しています｡") + kCrLf +
                         QStringLiteral("これ以上の新規登録や呼出登録はできません｡") + kCrLf +
                         QStringLiteral("進捗画面から不要な車両データを削除して下さい｡"),
                     title);
        return false;
    }
    const Ai21Vehicle v = Ai21_VehicleOf(s);
    if (!v.serialOk) {
        // The serial keys every job table: a vehicle ID made of another text would be no vehicle.
        Msg_Exclamation(QStringLiteral("登録番号の一連番号") + v.serialText +
                            QStringLiteral("は番号として扱えません｡") + kCrLf +
                            QStringLiteral("ai21側から受信したデータに問題があります｡"),
                        title);
        return false;
    }
    // The fallback also matters to the visit count: a zero date in the visit's slot would make the
    // slot look unused when the next visit arrives.
    const QDate reception = v.reception.isValid() ? v.reception : env::today();
    if (!v.completionWarning.isEmpty())
        Msg_Exclamation(v.completionWarning, title);
    if (!v.cutWarnings.isEmpty())
        Msg_Exclamation(v.cutWarnings.join(kCrLf), title);
    // Not a reason to stop: the visit is stored with mileage 0.
    if (!v.mileage)
        Msg_Exclamation(QStringLiteral("走行距離") + v.mileageText +
                            QStringLiteral("は距離として扱えません｡") + kCrLf +
                            QStringLiteral("ai21側から受信したデータに問題があります｡"),
                        title);
    // Tells a failed shift apart from the other failures, for which `transaction` has already
    // shown a message.
    bool shiftFailed = false;
    const bool ok = transaction(title, {JobDb::Index, JobDb::Kakushu, JobDb::Sagyo, JobDb::Buhin}, [&] {
        int msg = 0;
        // Everything the answer does not carry (the board's row number, 進捗状況2, the vehicle's other
        // values) stays as stored.
        IndexRec idx;
        idx.車両ID = v.carId;
        accept(Index_Access(ModeRead, idx, msg), true);
        SharyoRec car;
        car.車両ID = v.carId;
        accept(Sharyo_Access(ModeRead, car, msg), true);
        KokyakuRec cust;
        cust.車両ID = v.carId;
        const DbResult kr = Kokyaku_Access(ModeRead, cust, msg);
        accept(kr, true);
        // Without a customer row this is visit 1. Otherwise slots 1 to 5 are marked 1 when they
        // hold a date, and the visit is the count of them plus one: three filled give visit 4,
        // five give 6, which starts the shift below. Slot 0 is left out because it only repeats
        // the newest visit.
        int visit = 1;
        if (kr == DbOk) {
            std::array<double, 6> serials{};
            for (int i = 1; i <= 5; ++i)
                serials[size_t(i)] = cust.受付日[size_t(i)] == dao::zeroDate() ? 0 : 1;
            visit = CountFilled5(serials) + 1;
        }
        if (visit > 5) {
            // The shift runs inside this transaction, so a later failure rolls it back too.
            if (JobHistory_Shift(v.carId) == 0) {
                shiftFailed = true;
                return false;
            }
            visit = 5;
            // `cust` and `car` were read before the shift and are written back whole below, so the
            // same move is made on these copies; without it the write would bring the old order
            // back. Going upwards, each slot takes its successor before that one is overwritten,
            // and slot 5 is then free for the new visit.
            for (int i = 1; i < 5; ++i) {
                cust.受付日[size_t(i)] = cust.受付日[size_t(i + 1)];
                car.走行距離[size_t(i)] = car.走行距離[size_t(i + 1)];
                car.検査時走行距離[size_t(i)] = car.検査時走行距離[size_t(i + 1)];
            }
        }
        const QDateTime receptionAt = dateTimeOf(reception);
        cust.受付日[size_t(visit)] = receptionAt;
        // Slot 0 repeats the newest visit's date, as it does for the mileage below.
        cust.受付日[0] = receptionAt;
        const int32_t mileage = v.mileage.value_or(0);
        car.走行距離[size_t(visit)] = mileage;
        car.検査時走行距離[size_t(visit)] = mileage;
        car.走行距離[0] = mileage;

        idx.入庫回数 = uint8_t(visit);
        idx.受注番号 = v.orderNo;
        // Assigned, not combined: the bits of the previous visit go, so the instruction and part
        // stores do not take this visit's lines for already entered.
        idx.進捗状況1 = int32_t(print::prog1::Registered);
        idx.完成予定 = v.completion;
        idx.指示書番号 = QStringLiteral("0000000000");
        idx.受付日 = receptionAt;
        idx.受付店舗 = v.shop;
        idx.受付者 = v.receptionist;
        idx.汎用フラグ1 = 0;
        idx.汎用フラグ2 = 0;
        // The key is set again so that the write does not depend on what the read left in the
        // record.
        idx.車両ID = v.carId;
        accept(Index_Access(ModeWrite, idx, msg));

        cust.受付店舗 = v.shop.trimmed();
        cust.受付者 = v.receptionist.trimmed();
        cust.使用者 = v.user;
        cust.使用者住所 = v.userAddress;
        cust.依頼者 = v.requester;
        cust.依頼者住所 = v.requesterAddress;
        cust.依頼者郵便番号 = v.postCode;
        cust.依頼者電話 = v.phone;
        cust.車両No = v.carId;
        cust.車両ID = v.carId;
        accept(Kokyaku_Access(ModeWrite, cust, msg));

        car.自事 = 0;
        car.用途 = 0;
        car.記録簿 = v.kiroku;
        car.検査 = 0;
        car.交付日 = dao::zeroDate();
        car.初度登録 = dateTimeOf(v.firstReg);
        car.車台番号 = v.chassis;
        car.車検満了日 = dateTimeOf(v.expiry);
        car.型式指定 = v.designation;
        car.類別区分 = v.category;
        car.車種コード = v.carModelCode;
        car.車両ID = v.carId;
        accept(Sharyo_Access(ModeWrite, car, msg));
        return true;
    });
    // Said only now, when the rollback is done and the databases are closed.
    if (shiftFailed)
        Msg_Exclamation(QStringLiteral("入庫回数更新ｴﾗｰです"), QStringLiteral("注意ﾒｯｾｰｼﾞ"));
    return ok;
}

namespace
{

// The job's index row again, with the bit set, inside the store's transaction.
void setJobBit(const QString& carId, uint32_t bit)
{
    IndexRec key;
    key.車両ID = carId;
    // The bit is added to the row as stored at this moment, not to the session's copy, so bits set
    // meanwhile on another workstation survive.
    JobRow_Update(key, [bit](IndexRec& now) { now.進捗状況1 = int32_t(uint32_t(now.進捗状況1) | bit); });
}

// Inside the store's transaction: the data of `bits` was entered on another workstation since the session
// read the job, and the clerk was never asked about replacing it (nothing of it is replaced then).
bool enteredMeanwhile(const QString& carId, uint32_t bits, bool asked)
{
    // Once the clerk has agreed to replace the data, a later entry is no reason to stop. Otherwise
    // one set bit of `bits` is enough, and a row that cannot be read counts as not entered.
    if (asked)
        return false;
    IndexRec now;
    now.車両ID = carId;
    return JobRow_ReadInto(now) && (uint32_t(now.進捗状況1) & bits) != 0;
}

// The message of a store given up because the data was entered elsewhere meanwhile.
void sayEnteredMeanwhile(const QString& systemName, const QString& what, const QString& title)
{
    Msg_Exclamation(systemName + QStringLiteral(" から取得した") + what +
                        QStringLiteral("は保存しませんでした｡") + kCrLf + QStringLiteral("この車両の") +
                        what + QStringLiteral("は他の端末で入力されています｡内容を確認して下さい｡"),
                    title);
}

// Any answer but Yes keeps the stored lines. The callers then return true with `replace`
// untouched.
bool replaceAsked(const QString& text, const QString& title)
{
    int buttons = 4 + 256;
    return Msg_Question(text, title, buttons) == AnsYes;
}

// What was received goes onto the visit's row as stored now, with its step bit, in one transaction; unless
// the data (`entered`) was entered on another workstation meanwhile and the clerk was never asked about
// replacing it, which is said instead.
template <class Rec, class Put>
bool storeUnlessEnteredMeanwhile(const QString& title, std::initializer_list<JobDb> dbs, const QString& carId,
                                 uint32_t entered, bool asked, Rec& key, const Put& put, uint32_t bit,
                                 const QString& systemName, const QString& what)
{
    // `transaction` returns false both for an error, which it has shown, and for this stop, which
    // it has not. The flag tells them apart, so the user gets one message and not two or none.
    bool meanwhile = false;
    const bool stored = transaction(title, dbs, [&] {
        // The check and the write share one transaction, and the check comes first, so nothing has
        // to be undone when the data turn out to be there.
        meanwhile = enteredMeanwhile(carId, entered, asked);
        if (meanwhile)
            return false;
        // `put` gets the visit's row as stored and changes it in place. The lines and the bit are
        // committed together, so neither stays without the other.
        JobRow_Receive(key, put);
        setJobBit(carId, bit);
        return true;
    });
    if (meanwhile)
        sayEnteredMeanwhile(systemName, what,
                            systemName + QStringLiteral(" から取得した最新") + what +
                                QStringLiteral("の保存確認"));
    return stored;
}

} // namespace

// `job` is the session's copy of the index row: its bits decide whether the clerk is asked, and
// the stored bits are checked again inside the transaction.
bool Ai21_InstrStore(const Ai21Store& s, const IndexRec& job, const QString& systemName, bool& replace)
{
    const QString carId = job.車両ID;
    const QString title = systemName + QStringLiteral(" から指示ﾃﾞｰﾀ受信");
    if (s.instructions.empty())
        return true;
    // A printed mark alone counts as entered too, even without the input bit.
    const uint32_t entered = print::prog1::Instructions | print::prog1::InstrPrinted;
    const bool asked = (uint32_t(job.進捗状況1) & entered) != 0;
    if (asked) {
        if (!replaceAsked(systemName + QStringLiteral(" から ") + QString::number(s.instructions.size()) +
                              QStringLiteral("件 の") + QStringLiteral("指示データを取得しましたが") + kCrLf +
                              QStringLiteral("この車両は既に指示データ入力が済んでいます｡") + kCrLf +
                              QStringLiteral("取得した指示データを反映させますか？"),
                          systemName + QStringLiteral(" から取得した最新指示データの保存確認")))
            return true;
        // Records the clerk's choice, not the outcome: it is set before the store runs and stays
        // set if that fails.
        replace = true;
    }
    SagyoRec key;
    key.車両ID = carId;
    key.入庫回数 = job.入庫回数;
    // The first 50 lines take the instructions on the lines as stored now, inside the transaction: a line
    // of the same code keeps the mark and treatment stored for it, the lines past them stay.
    const auto putInstructions = [&](SagyoRec& rec) {
        for (int i = 0; i < 50; ++i) {
            const size_t n = size_t(i);
            // Copied out before the clearing below, because the comparison further down still
            // needs the old values.
            const QString prevName = rec.コード[n], prevMark = rec.区分[n], prevTreat = rec.処置[n];
            rec.コード[n].clear();
            rec.区分[n].clear();
            rec.処置[n].clear();
            rec.指示名[n].clear();
            if (n >= s.instructions.size())
                continue;
            QString name = s.instructions[n].code.trimmed();
            const QString received = s.instructions[n].text.trimmed();
            const QString wide = vb::StrConv(received, vb::vbWide);
            // The full-width form is preferred up to 25 characters. Twenty half-width letters are
            // stored full-width; thirty would be too long and stay as received.
            const QString text = wide.size() > 25 ? received : wide;
            rec.区分[n] = QStringLiteral("A");
            // A line with a text but no code gets a fixed code, so it does not look empty and can
            // be matched like any other line when the data are received again.
            if (name.isEmpty() && !text.isEmpty())
                name = QStringLiteral("nothing");
            if (prevName.trimmed() == name) {
                rec.区分[n] = prevMark;
                rec.処置[n] = prevTreat;
            }
            rec.コード[n] = name.leftJustified(15, u' ');
            rec.指示名[n] = text;
        }
    };
    return storeUnlessEnteredMeanwhile(title, {JobDb::Index, JobDb::Sagyo}, carId, entered, asked, key,
                                       putInstructions, print::prog1::Instructions, systemName,
                                       QStringLiteral("指示データ"));
}

// Takes the same path as the instructions, but keeps nothing of the stored lines, neither marks
// nor quantities.
bool Ai21_PartsStore(const Ai21Store& s, const IndexRec& job, const QString& systemName, bool& replace)
{
    if (s.parts.empty())
        return true;
    const uint32_t entered = print::prog1::Parts | print::prog1::PartsPrinted;
    const bool asked = (uint32_t(job.進捗状況1) & entered) != 0;
    if (asked) {
        if (!replaceAsked(systemName + QStringLiteral(" から ") + QString::number(s.parts.size()) +
                              QStringLiteral("件 の部品データを取得しましたが") + kCrLf +
                              QStringLiteral("この車両は既に部品データの入力や印字が済んでいます｡") + kCrLf +
                              QStringLiteral("取得した部品データに置き換えてもよろしいですか？"),
                          systemName + QStringLiteral(" から取得した最新部品データの保存確認")))
            return true;
        replace = true;
    }
    const QString carId = job.車両ID;
    BuhinRec key;
    key.車両ID = carId;
    key.入庫回数 = job.入庫回数;
    // The host's parts make the visit's whole parts list (every line of it is a line of the list).
    const auto putParts = [&](BuhinRec& rec) {
        for (size_t n = 0; n < size_t(LineCount); ++n) {
            // At most 50 received parts are taken; each later line up to LineCount is emptied, so
            // no old part stays below a shorter list.
            const bool received = n < 50 && n < s.parts.size();
            rec.コード[n] = received ? s.parts[n].code : QString();
            rec.部品名[n] = received ? s.parts[n].name.leftJustified(40, u' ', true) : QString();
            // The host counts in tenths: 15 is stored as 1.5.
            rec.数量[n] = received ? s.parts[n].quantity / 10.0f : 0.0f;
            rec.区分[n] = received ? QStringLiteral("A") : QString();
        }
    };
    return storeUnlessEnteredMeanwhile(QStringLiteral("C90/AI21から部品ﾃﾞｰﾀ受信"),
                                       {JobDb::Index, JobDb::Buhin}, carId, entered, asked, key, putParts,
                                       print::prog1::Parts, systemName, QStringLiteral("部品データ"));
}

} // namespace lm::links
