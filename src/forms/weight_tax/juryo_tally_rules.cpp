/*
 * Decides whether and how a printed slip is recorded in the tally, builds the row to store, and
 * handles the registration stamps shown for choice. The decision fills a plan and the stored row,
 * and the row builder then takes both, so the decision has to run first with the same pair.
 * Nothing here writes to the database; the finished row is handed back to the caller. The stamp
 * functions share an ordering: the list is read in ascending face value, and the position function
 * returns an index into it.
 */
#include "forms/weight_tax/juryo_tally_rules.h"

#include "base/era_dates.h"
#include "base/messages.h"
#include "platform/dao/dao.h"
#include "platform/env/prompter.h"
#include "platform/vb/vb.h"
#include "store/master_paths.h"

namespace lm::forms
{

namespace
{

bool tallyHasDate(const QDateTime& d)
{
    return d.isValid() && d.date().year() > 1900;
}

QString eraDay(const QDate& d)
{
    return Wareki_Format(d, QStringLiteral("ggge年mm月dd日"));
}

} // namespace

std::optional<ScreenOutcome<>> Tally_Decide(const TallyJob& job, TallyPlan& plan, JuryoShukeiRec& stored,
                                            const QDateTime& now)
{
    // Both outputs are reset first, so an early return can't leave values from a previous print. A
    // plan left in this state means no row is written.
    plan = TallyPlan{};
    stored = JuryoShukeiRec{};
    stored.車両ID = job.carId;
    JuryoShukeiRec_Clear(stored);
    if (!job.linkOn || (job.mode == 1 && job.lightTally != 1))
        return std::nullopt;
    plan.write = true;
    // Without an earlier slip nothing is read or asked: the print date is set and the stamp
    // columns start afresh.
    if (!job.slipPrinted) {
        plan.setPrintDate = plan.resetStamp = true;
        return std::nullopt;
    }
    int show = -1;
    const DbResult r = JuryoShukei_Access(0, stored, show, QString(), 0);
    // The job says a slip was printed but no row exists, so this counts as a first print.
    if (r == DbNotFound) {
        JuryoShukeiRec_Clear(stored);
        plan.setPrintDate = plan.resetStamp = true;
        return std::nullopt;
    }
    // The write flag is already set at this point, so the plan is emptied again before the print
    // is stopped.
    if (r == DbLocked) {
        plan = TallyPlan{};
        return ScreenOutcome<>::stay();
    }
    if (r != DbOk) {
        plan = TallyPlan{};
        return ScreenOutcome<>::close();
    }
    if (!tallyHasDate(stored.印字日)) {
        plan.setPrintDate = true;
    } else {
        int yesNo = 4;
        if (Msg_Question(QStringLiteral("この車両の重量税納付書は印字してあります。") +
                             QStringLiteral("\r\n") +
                             QStringLiteral("印字後に集計用データベースを更新しますか？"),
                         QStringLiteral("集計更新確認"), yesNo) != AnsYes) {
            // Answering no drops only the tally update. The empty result still lets the slip
            // print, unlike the lock and failure cases above.
            plan = TallyPlan{};
            return std::nullopt;
        }
        int noFirst = 256;
        plan.setPrintDate =
            Msg_Question(eraDay(stored.印字日.date()) + QStringLiteral("に納付書を印字済みです｡") +
                             QStringLiteral("\r\n") + QStringLiteral("印字日を") + eraDay(now.date()) +
                             QStringLiteral("に書き換えますか？"),
                         QStringLiteral("納付書の印字日"), noFirst) == AnsYes;
    }
    // This is asked whether or not the row had a print date. With any other 識別, or a refusal, the
    // reset stays off and 集計日, 提出日 and 識別 keep their stored values.
    if (stored.識別 == 1) {
        int noFirst = 256;
        plan.resetStamp =
            Msg_Question(eraDay(stored.集計日.date()) + QStringLiteral("に印紙代を集計済みです｡") +
                             QStringLiteral("\r\n") + QStringLiteral("印紙代を未集計に書き換えますか？"),
                         QStringLiteral("印紙代の集計日"), noFirst) == AnsYes;
    }
    return std::nullopt;
}

JuryoShukeiRec Tally_Row(const JuryoShukeiRec& stored, const TallyPlan& plan, const TallyValues& v)
{
    // Starting from the stored row keeps whatever is not assigned below, including the print date
    // when the user declined to change it.
    JuryoShukeiRec row = stored;
    row.車両ID = v.carId;
    if (plan.setPrintDate)
        row.印字日 = v.now;
    if (plan.resetStamp) {
        row.集計日 = dao::zeroDate();
        // A valid date with an empty time becomes midnight of that day.
        row.提出日 = v.submission.isValid() ? QDateTime(v.submission, QTime()) : dao::zeroDate();
        row.識別 = 0;
    }
    row.車検満了日 = v.expiry;
    row.最終申請日 = v.lastApplication;
    row.受付店舗 = v.branch;
    row.受注番号 = v.orderNo;
    row.使用者 = v.user;
    row.使用者住所 = v.address;
    // Narrowed to one byte like the codes below, so values must lie in 0 to 255; -1 would be
    // stored as 255.
    row.有効期間 = uint8_t(v.years);
    row.自事 = uint8_t(v.use);
    row.区分 = uint8_t(v.cls);
    row.検査 = uint8_t(v.inspection);
    row.種別 = v.sizeClass;
    row.車名 = v.carName;
    row.型式 = v.model;
    row.車台番号 = v.chassis;
    row.車両重量 = v.vehicleWeight;
    row.総重量1 = v.gross1;
    row.総重量2 = v.gross2;
    row.重量税額 = vb::Currency::fromDouble(double(v.tax));
    row.重量税印紙.clear();
    row.登録印紙 = v.stamp;
    row.減税率 = 0;
    row.旧ナンバープレート = v.oldPlate;
    return row;
}

QStringList StampList_Load()
{
    QStringList list;
    const QString table = QStringLiteral("M登録印紙");
    Master_Read(
        QStringLiteral("重量税集計"), QStringLiteral("重量税集計"), table,
        [&](dao::Database& db, MasterCall&) -> DbResult {
            // The ascending order is what gives the stamp positions their meaning; sorting
            // differently would select the wrong stamp.
            auto rs =
                db.openQuery(QStringLiteral("SELECT 額面 FROM %1 ORDER BY 額面").arg(db.qualified(table)));
            for (; !rs.eof(); rs.moveNext())
                list << vb::Format(rs.value(0).toDouble(), QStringLiteral("#,###")) + QStringLiteral("円");
            return DbOk;
        });
    return list;
}

QString StampList_Fault(int count)
{
    if (count == 0)
        return QStringLiteral("印紙代が登録されていません！");
    if (count > 3)
        return QStringLiteral("印紙代が3種類以上登録されています！");
    return QString();
}

// Returns 0 to 2 without knowing the list's length. A list of one or two stamps passes the check
// above, so the index may lie past its end and needs a bounds check before use.
int Stamp_Position(bool designated, bool counterApplication)
{
    if (!designated)
        return 0;
    return counterApplication ? 2 : 1;
}

QString Stamp_Digits(const QString& shown)
{
    QString digits;
    // Drops the separator and the currency sign; a text without digits gives an empty string.
    for (QChar c : shown)
        if (c.isDigit())
            digits += c;
    return digits;
}

int Tally_InspectionCode(bool placeFrame, bool noPlates, bool designated, int kindBox)
{
    if (!placeFrame)
        return kindBox;
    // Plates and place add up independently: no plates (2) plus 持込 (1) gives 3. The box number is
    // ignored here, just as plates and place are ignored without the frame.
    return (noPlates ? 2 : 0) + (designated ? 0 : 1);
}

} // namespace lm::forms
