/*
 * Brings a returning vehicle's records into the job and works out what the follow-up screen
 * displays from them. AfterMente_Lookup reads the store from `job.carId`, later reads being keyed
 * by what earlier ones left, and ends with the rows, averages and header texts. Once a total
 * mileage is entered, AfterMente_Averages replaces the averages and AfterMente_Display turns the
 * same job into judgements and marks, so both need a lookup that came back `loaded`. Store
 * failures inside the lookup travel as DbError to its one catch block.
 */
#include "service/screens/afm_logic.h"

#include "base/config_paths.h"
#include "base/era_dates.h"
#include "base/messages.h"
#include "base/text_helpers.h"
#include "lmstool/code_list.h"
#include "platform/env/env.h"
#include "platform/vb/vb.h"
#include "print/kiroku_style.h"
#include "print/marks.h"
#include "settings/paths.h"
#include "settings/prtinit_settings.h"
#include "settings/sysinit_settings.h"
#include "store/accessor_frame.h"
#include "store/job_db.h"
#include "store/kensa_access.h"
#include "store/sagyo_buhin_table.h"
#include "vehicle/vehicle_id.h"

namespace lm::service
{

namespace
{

const QString kTitle = QStringLiteral("後日整備");
const QString kAfmNotApplicable = QStringLiteral("／");

// A record the vehicle lacks: the information message, and the lookup goes on.
void missing(const QString& what, const QString& title)
{
    // The table is named as a file of the database folder, by this system's separator.
    Msg_Info(cfgpath::join(settings::paths().DataBaseDir, what) + QStringLiteral("の読み込みｴﾗｰです！\r\n") +
                 QStringLiteral("必要なﾃﾞｰﾀが不足していますが処理を続行します｡"),
             title);
}

// Gives 0 for a missing or invalid registration date, a value annualOf treats as a case of its
// own.
int monthsSinceRegistration(const SkrJob& job)
{
    const QDate first = job.engine.firstRegistration;
    return first.isValid() ? int(int16_t(Skr_MonthsBetween(first, env::today()))) : 0;
}

// Scales the total to twelve months. At 0 months the total counts as one month's driving, which
// also avoids the division by zero: 30000 km over 40 months gives 9000, 500 km at 0 months gives
// 6000.
int32_t annualOf(double total, int months)
{
    return months == 0 ? vb::CLng(total * 12) : vb::CLng(total / months * 12);
}

void header(const SkrJob& job, SkrView& view, const std::function<bool(const QString&)>& addressFits)
{
    SkrHeader& h = view.header;
    h.receptionDate = DateForm_Text(QVariant(env::today()));
    h.name = job.customer.依頼者 + u' ';
    h.address2.clear();
    if (job.customer.依頼者住所.isEmpty())
        h.address1 = QStringLiteral(" ");
    else
        Skr_SplitAddress(job.customer.依頼者住所, addressFits, h.address1, h.address2, true);
    h.orderVisible = settings::sysIni().OrderNoDigits() != 0;
    h.orderNo = h.orderVisible ? job.index.受注番号 : QString();
    // The name is assigned only when the code is in the list, so without this the name of the
    // vehicle shown before would remain.
    h.carName.clear();
    if (const auto car = CodeList_Name(QStringLiteral("車名"), int(job.model.車名コード)))
        h.carName = *car;
    h.model = job.model.型式;
    h.firstRegistration = DateForm_Text(QVariant(job.vehicle.初度登録),
                                        FirstRegistration_Kind(job.model.・種別, job.vehicle.初度登録月無効));
    h.phone = job.customer.依頼者電話;
    h.mail = job.customer.MailAdrs;
    h.inspector = job.service.点検者;
}

void previousPanel(const SkrJob& job, SkrHeader& h)
{
    h.previousDate = QStringLiteral("前回整備日    ：");
    if (Skr_StoredDate(job.service.最終実行日).isValid())
        h.previousDate += u' ' + DateForm_Text(QVariant(job.service.最終実行日));
    h.previousKm = QStringLiteral("前回走行距離 ： ");
    // Slot 0 stands for no earlier visit: the caption turns red and no number is shown. Otherwise
    // the last service's mileage wins, and the vehicle's own entry for the slot steps in when that
    // is 0; a slot above 5 then shows 0 km.
    const int slot = job.engine.visitSlot;
    h.previousKmRed = slot == 0;
    h.mileageTip.clear();
    if (slot == 0) {
        h.previousKm += QStringLiteral("前回入庫歴なし");
        h.mileageTip = QStringLiteral("この車両は前回入庫歴がありません｡必ず走行距離を入力して下さい｡");
        return;
    }
    const int32_t km = job.service.最終走行距離 != 0 ? job.service.最終走行距離
                       : slot <= 5                   ? job.vehicle.走行距離[size_t(slot)]
                                                     : 0;
    h.previousKm += QString::number(km) + QStringLiteral("km");
}

} // namespace

QString RegNo_Join(const std::array<QString, 4>& b)
{
    // The vehicle IDs of the records pad the office with full-width blanks: the boxes make the same form.
    return CarID_Make(b[0].trimmed(), b[1].trimmed(), b[2].trimmed(), b[3].trimmed());
}

QString Serial_Normalize(const QString& serial)
{
    if (serial.trimmed() == QStringLiteral("0"))
        return QString();
    if (serial.startsWith(u'0'))
        return QString::number(vb::ValLong(serial).value_or(0));
    return serial;
}

std::array<QString, 4> Plate_Boxes(const QString& d, const QString& storedId, bool& classFirst)
{
    return CarID_PlateBoxes(d, storedId, classFirst);
}

// Each record is blanked and given the vehicle's ID before its read, since the same object carries
// the key in and the data out and the job may still hold another vehicle. The visit slot must be
// settled before the inspection and parts reads, and the vehicle before the model.
LookupFinish AfterMente_Lookup(SkrJob& job, SkrView& view,
                               const std::function<bool(const QString&)>& addressFits)
{
    const JobDbSession session;
    SkrEngine& e = job.engine;
    job.screen = SkrScreen::FollowUp;
    e.carId = job.carId;
    try {
        int msg = 0;
        job.index = IndexRec{};
        job.index.車両ID = job.carId;
        const DbResult onBoard = Index_Access(ModeRead, job.index, msg);
        Skr_Require(onBoard, {DbOk, DbNotFound});
        const uint32_t bits = uint32_t(job.index.進捗状況1);
        // A vehicle off the board or with a completion result is judged at stage 1, one with only
        // a pre-inspection result at stage 0. The completion bits are tested first, so a vehicle
        // with both results gets 1.
        if (onBoard == DbNotFound)
            e.stage = 1;
        else if ((bits & (print::prog1::CompPassed | print::prog1::CompFailed)) != 0)
            e.stage = 1;
        else if ((bits & (print::prog1::PrePassed | print::prog1::PreFailed)) != 0)
            e.stage = 0;
        job.customer = KokyakuRec{};
        job.customer.車両ID = job.carId;
        const DbResult customer = Kokyaku_Access(ModeRead, job.customer, msg);
        // An unknown number is an answer and not a failure: it returns here, before the vehicle's
        // remaining records are replaced, with `loaded` false and the focus in the first number
        // box.
        if (customer == DbNotFound) {
            Msg_Exclamation(QStringLiteral("車両登録番号が間違っているか､該当する車両が登録されていません"),
                            kTitle);
            LookupFinish notFound;
            notFound.outcome.request.focus = Control<AfmControl>{AfmControl::imText1, 0};
            return notFound;
        }
        Skr_Require(customer);
        if (onBoard == DbOk) {
            job.progress = {job.index.進捗状況1, job.index.進捗状況2};
            e.visitSlot = job.index.入庫回数;
        } else {
            // Off the board the customer's record stands in: its progress words, and a visit slot
            // counted from its six reception dates, where an invalid date is handed over as 0.
            job.progress = {job.customer.進捗状況1, job.customer.進捗状況2};
            std::array<double, 6> dates{};
            for (int i = 0; i < 6; ++i)
                dates[size_t(i)] = Skr_StoredDate(job.customer.受付日[size_t(i)]).isValid()
                                       ? vb::toSerial(job.customer.受付日[size_t(i)])
                                       : 0;
            e.visitSlot = CountFilled5(dates);
        }
        const uint32_t needed = print::prog1::SkInspection | print::prog1::DiagPrinted;
        // Both bits are required, hence the comparison with `needed` and not with 0: a vehicle
        // that has just one of them is turned away.
        if (settings::prtIni().SindanLimit() == 1 && (uint32_t(job.progress[0]) & needed) != needed) {
            Msg_Critical(QStringLiteral("ｻｸﾚﾑが行われていません。 作業を中断します。"),
                         QStringLiteral("ｴﾗｰﾒｯｾｰｼﾞ"));
            return {ScreenOutcome<AfmControl>::close()};
        }
        job.vehicle = SharyoRec{};
        job.vehicle.車両ID = job.carId;
        Skr_Require(Sharyo_Access(ModeRead, job.vehicle, msg));
        if (job.vehicle.記録簿 > 4) {
            Msg_Critical(QStringLiteral("記録簿の様式が指定されていないため実行できません｡"), kTitle);
            return {ScreenOutcome<AfmControl>::close()};
        }
        e.firstRegistration = Skr_StoredDate(job.vehicle.初度登録);
        job.model = CarModelRec{};
        Skr_ReadModel(job);
        job.bodyShapeNo = BodyKind_Lookup(job.model.形状コード).value_or(0);
        job.kensa = KensaRec{};
        job.kensa.車両ID = job.carId;
        job.kensa.VisitSlot = uint8_t(e.visitSlot);
        const DbResult kensa = Kensa_Access(ModeRead, job.kensa, msg);
        Skr_Require(kensa, {DbOk, DbNotFound});
        if (kensa == DbNotFound)
            missing(QStringLiteral("各種ﾃﾞｰﾀ(F検査)"), QStringLiteral("F検査ｴﾗｰ"));
        if (!print::KirokuStyle_Check(job.vehicle.記録簿, job.kensa))
            return {ScreenOutcome<AfmControl>::close()};
        job.visualMarks = {job.kensa.入検目視, job.kensa.整備結果};
        job.parts = BuhinRec{};
        job.parts.車両ID = job.carId;
        job.parts.入庫回数 = uint8_t(e.visitSlot);
        const DbResult parts = Buhin_Access(ModeRead, job.parts, msg);
        Skr_Require(parts, {DbOk, DbNotFound});
        if (parts == DbNotFound)
            missing(QStringLiteral("部品ﾃﾞｰﾀ(F部品)"), QStringLiteral("F部品ｴﾗｰ"));
        job.service = ServiceRec{};
        job.service.車両ID = job.carId;
        job.estimate = ServiceEstRec{};
        job.estimate.車両ID = job.carId;
        const DbResult service = Service_Access(ModeRead, job.service, job.estimate, msg, QString(), 0, -1);
        Skr_Require(service, {DbOk, DbNotFound});
        if (service == DbNotFound)
            missing(QStringLiteral("ｻｸﾚﾑ(D)(Fｻｰﾋﾞｽ)"), QStringLiteral("Fｻｰﾋﾞｽｴﾗｰ"));
        Skr_Require(Service_Access(ModeRead, job.service, job.estimate, msg, QString(), std::nullopt, 0),
                    {DbOk, DbNotFound});
        job.service.車両ID = job.carId;
        job.estimate.車両ID = job.carId;
    } catch (const DbError& err) {
        // A failure can leave the job with records of two vehicles, the new one's up to the failed
        // read and the former one's after it, so the screen is asked to clear and `loaded` stays
        // false.
        err.raise();
        DbError_Report(kTitle);
        LookupFinish cleared;
        cleared.outcome.request.clear = true;
        return cleared;
    }
    job.mileage = job.service.最終走行距離;
    view.mileageMinimum = job.service.最終走行距離;
    e.totalKm = job.mileage;
    // A stored average takes precedence; only a 0 is replaced by the average since first
    // registration. With 12000 km after 24 months and nothing stored, the year comes to 6000 and
    // the month to 500.
    e.annualKm = job.service.平均距離 != 0 ? job.service.平均距離
                                           : annualOf(job.service.最終走行距離, monthsSinceRegistration(job));
    e.monthlyKm = vb::CLng(double(e.annualKm) / 12);
    view.header.annual = vb::Format(double(e.annualKm), QStringLiteral("######0"));
    Skr_RowsFromRecords(job);
    previousPanel(job, view.header);
    header(job, view, addressFits);
    return {ScreenOutcome<AfmControl>::stay(), true};
}

void AfterMente_Averages(SkrJob& job, double totalKm)
{
    SkrEngine& e = job.engine;
    e.totalKm = vb::CLng(totalKm);
    job.mileage = e.totalKm;
    e.annualKm = annualOf(double(e.totalKm), monthsSinceRegistration(job));
    e.monthlyKm = vb::CLng(double(e.annualKm) / 12);
}

// The item table has to come before the state marks, because it fills `itemMark`, which the loop
// below tests. If it cannot be shown, the function returns with the row states unchanged.
std::optional<ScreenOutcome<>> AfterMente_Display(SkrJob& job, SkrView& view)
{
    SkrEngine& e = job.engine;
    const JudgeInputs in = JudgeInputs_Of(job.model.・エンジン, job.model.・分離, job.bodyShapeNo);
    Skr_Judge_Show(e.work, job.kensa, e.stage, in, view.judges);
    // The marks of the visit: its maintenance results once they are recorded on the board.
    const bool results = (uint32_t(job.index.進捗状況1) & print::prog1::MaintResults) != 0;
    if (!Skr_ItemTableShow(job, view, job.visualMarks[results ? 1 : 0], kTitle))
        return ScreenOutcome<>::close();
    // The loop skips lines without a schedule row and lines that do not apply; their text must be
    // emptied here or a former vehicle's mark would stay.
    e.StateMarkText.fill(QString());
    const auto& marks = e.work.StateMark;
    for (int j = 0; j < kItemLines; ++j) {
        const int r = e.work.LabelRow[size_t(j)];
        if (r < 0 || r >= e.partCount() || e.itemMark[size_t(j)] == kAfmNotApplicable)
            continue;
        SkrPartRow& p = e.work.PartRow[r];
        // StateNow becomes StateDone in the row itself and not just on display. A second pass
        // meets StateDone and ends with the same state and mark.
        if (p.State == StateNow || p.State == StateDone) {
            e.StateMarkText[size_t(j)] = marks[1];
            p.State = StateDone;
        } else if (p.State > StateDoneSwitched) {
            e.StateMarkText[size_t(j)] = marks[2];
        } else {
            // Here the state is itself the index into the four marks, so it must be 0 to 3;
            // StateDoneSwitched is mapped to 3 explicitly.
            e.StateMarkText[size_t(j)] = marks[p.State == StateDoneSwitched ? 3 : p.State];
        }
    }
    Skr_WearFromVisit(job);
    Skr_DoubleTyreNotice(job.kensa);
    return std::nullopt;
}

// The limit is cut to a whole number for the text, so 52300.7 reads as 52300. `tag` names the
// field in both the text and the title.
void AfterMente_MileageRange(double limit, bool lower, const QString& tag)
{
    const QString n = QString::number(qint64(limit));
    const QString first = lower ? QStringLiteral("前回入庫時の総走行距離は") + n +
                                      QStringLiteral("kmです。\nこれを下回る値を入力する事は出来ません。")
                                : n + QStringLiteral("を超える値を入力する事は出来ません。");
    Msg_Critical(first + u'\n' + tag + QStringLiteral("を正しく入力して下さい。"),
                 tag + QStringLiteral("入力"));
}

} // namespace lm::service
