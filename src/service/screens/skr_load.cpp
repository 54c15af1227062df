/*
 * Loads the diagnosis screen's job from the store and turns it into the display; several of the
 * steps also serve the follow-up screen. SkrMain_Load prepares the engine, reads the records and
 * copies the service lines into the schedule rows, and SkrMain_Display, which must follow it,
 * derives header, averages, judgements and marks from that job. Skr_Require turns an unaccepted
 * store result into a DbError, which the load catches in one place and answers by closing the
 * screen. An empty optional from either function means that the screen goes on.
 */
#include "service/screens/skr_load.h"

#include "base/config_paths.h"
#include "base/era_dates.h"
#include "base/messages.h"
#include "lmstool/code_list.h"
#include "platform/env/env.h"
#include "platform/ini/ini_file.h"
#include "platform/vb/vb.h"
#include "print/kiroku_style.h"
#include "print/marks.h"
#include "print/skr_marks.h"
#include "settings/paths.h"
#include "settings/prtinit_settings.h"
#include "settings/sysinit_keys.h"
#include "settings/sysinit_settings.h"
#include "store/accessor_frame.h"
#include "store/job_db.h"
#include "store/kensa_access.h"
#include "store/sagyo_buhin_table.h"
#include "store/shashu_table.h"

namespace lm::service
{

namespace
{

const QString kLoadNotApplicable = QStringLiteral("／");

QString plainNumber(qint64 v)
{
    return QString::number(v);
}

// The vehicle's mileage of a visit slot (0 the latest); 0 outside the slots.
int32_t mileageOfSlot(const SharyoRec& v, int slot)
{
    return slot >= 0 && slot <= 5 ? v.走行距離[size_t(slot)] : 0;
}

// Blanks the inspection results but keeps the record's key, the name and mark of the other
// inspection and the double-tyre flags, which Skr_DoubleTyreNotice still reads. The copy is taken
// first because `k` is overwritten.
void clearInspection(KensaRec& k)
{
    const KensaRec blank;
    const KensaRec keep = k;
    k = blank;
    k.車両ID = keep.車両ID;
    k.VisitSlot = keep.VisitSlot;
    k.その他点検名 = keep.その他点検名;
    k.その他点検記号 = keep.その他点検記号;
    k.Wタイヤ = keep.Wタイヤ;
    // 30 December 1899 is day 0 of VB's date count, the value an empty date has there.
    k.点検日 = k.整備日 = QDateTime(QDate(1899, 12, 30), QTime(0, 0));
}

} // namespace

// The database and table names come from the shared store state at the moment of the throw, so a
// result has to be checked before the next access is made.
void Skr_Require(DbResult r, std::initializer_list<DbResult> accepted)
{
    for (const DbResult a : accepted)
        if (r == a)
            return;
    throw DbError::fromResult(r, storeState().AccDbName, storeState().AccTblName);
}

// The vehicle's own model record wins; only when there is none is the model looked up by the codes
// of the vehicle record, which must therefore be read before.
void Skr_ReadCarModel(const QString& carId, const SharyoRec& vehicle, CarModelRec& model)
{
    int msg = 0;
    ShashuRec s;
    s.車両ID = carId;
    const DbResult r = Shashu_Access(ModeRead, s, msg);
    if (r == DbOk) {
        ShashuRec_Sync(model, s);
        return;
    }
    Skr_Require(r, {DbNotFound});
    CarModelRec look;
    look.車種コード = vehicle.車種コード;
    look.型式指定 = vehicle.型式指定;
    look.類別区分 = vehicle.類別区分;
    Skr_Require(CarModel_Lookup(0, look, msg, vehicle.車種DB), {DbOk, DbNotFound});
    CarModelRec_Copy(model, look);
}

void Skr_ReadModel(SkrJob& job)
{
    Skr_ReadCarModel(job.carId, job.vehicle, job.model);
}

void Skr_RowsFromRecords(SkrJob& job)
{
    SkrEngine& e = job.engine;
    for (int r = 0; r < e.partCount(); ++r) {
        // Row slots count from 1 and the record arrays from 0, so slot 3 reads index 2. A slot of
        // 0 would wrap to a huge index, hence each row needs a slot of 1 or more.
        const size_t s = size_t(e.rowSlot[r] - 1);
        SkrPartRow& p = e.work.PartRow[r];
        p.LastDate = Skr_StoredDate(job.service.前回交換日[s]);
        p.DueDate = Skr_StoredDate(job.service.交換予定日[s]);
        p.LastKm = job.service.交換距離[s];
        p.State = job.service.処理区分[s];
        p.DueSaved = QDate();
        p.EstTime = job.estimate.EstInt[s];
        p.Qty = job.estimate.EstSingle[s];
        p.EstLabour = job.estimate.EstLong1[s];
    }
}

namespace
{

QString visitDate(const QDateTime& d)
{
    return DateForm_Text(QVariant(d));
}

// A stored service date decides first. Without one, slots 2 to 5 show the reception date and
// mileage of the slot, so slot 3 takes index 2 of both arrays; slot 1 or a slot outside 1 to 5 is
// shown as a first visit without mileage.
void previousLoadedPanel(const SkrJob& job, SkrHeader& h)
{
    const QString dateCaption = QStringLiteral("前回整備日    ：");
    const QString kmCaption = QStringLiteral("前回走行距離 ：");
    const int slot = job.index.入庫回数;
    const auto kmText = [&] {
        const int32_t km =
            job.service.最終走行距離 != 0 ? job.service.最終走行距離 : mileageOfSlot(job.vehicle, slot - 1);
        return kmCaption + u' ' + plainNumber(km) + QStringLiteral("km");
    };
    if (Skr_StoredDate(job.service.最終実行日).isValid()) {
        h.previousDate = dateCaption + u' ' + visitDate(job.service.最終実行日);
        h.previousKm = kmText();
    } else if (slot != 1 && slot >= 1 && slot <= 5) {
        h.previousDate = dateCaption + u' ' + visitDate(job.customer.受付日[size_t(slot - 1)]);
        h.previousKm =
            kmCaption + u' ' + plainNumber(mileageOfSlot(job.vehicle, slot - 1)) + QStringLiteral("km");
    } else {
        h.previousDate = dateCaption + QStringLiteral(" 初回整備");
        h.previousKm = kmCaption;
    }
}

} // namespace

// Moves characters from the end of the address to the second line until the first fits with its
// blank. With room for 8, a 12-character address leaves 7 and a blank on the first line and the
// last 5 on the second. The loop ends even if nothing fits: the first line is then only the blank
// and the second gets the whole address. The second line is not measured.
void Skr_SplitAddress(const QString& address, const std::function<bool(const QString&)>& fits, QString& first,
                      QString& second, bool trailing)
{
    const auto padded = [trailing](const QString& t) { return trailing ? t + u' ' : u' ' + t; };
    second.clear();
    for (int k = 0; k <= address.size(); ++k) {
        const QString head = address.left(address.size() - k);
        if (k == address.size() || fits(padded(head))) {
            first = padded(head);
            if (k > 0)
                second = padded(address.right(k));
            return;
        }
    }
}

int32_t Skr_LabourRateRead()
{
    return ini::GetPrivateProfileInt(settings::sysinit::kService, settings::sysinit::kLabourRate, 0,
                                     cfgpath::join(settings::paths().DataDir, QStringLiteral("SYSINIT.ini")));
}

// `job.screen` and `job.carId` must be set before, since the marks depend on the one and the
// engine copies the other. The false of a failed master load is passed on, and SkrMain_Load then
// closes the screen.
bool Skr_EngineSetUp(SkrJob& job)
{
    SkrEngine& e = job.engine;
    SkrJob_SetMarks(job);
    e.labourRate = Skr_LabourRateRead();
    e.settings = SkrSettings::current();
    e.previousVisit = PreviousVisit_Stored();
    e.carId = job.carId;
    e.horizonYears = 2;
    job.noLineLink = settings::sysIni().NoLineLink;
    return Skr_LoadMasters(e);
}

void Skr_WearFromVisit(SkrJob& job)
{
    // Tread depth goes to wear 0 to 3 and pads to 4 to 7, both from positions 0, 1, 6 and 7 of the
    // record: for i = 2, position 6 fills wear 2 and wear 6.
    const size_t pos[4] = {0, 1, 6, 7};
    for (int i = 0; i < 4; ++i) {
        job.engine.wear[size_t(i)] = job.kensa.タイヤ溝[pos[i]];
        job.engine.wear[size_t(4 + i)] = job.kensa.パッド残り[pos[i]];
    }
}

std::optional<ScreenOutcome<>> SkrMain_Load(SkrJob& job, SkrView& view)
{
    const JobDbSession session;
    SkrEngine& e = job.engine;
    job.screen = SkrScreen::Diagnosis;
    if (!Skr_EngineSetUp(job))
        return ScreenOutcome<>::close();
    const QString title = QStringLiteral("サクレム");
    try {
        int msg = 0;
        job.index.車両ID = job.carId;
        Skr_Require(Index_Access(ModeRead, job.index, msg));
        e.visitSlot = job.index.入庫回数;
        e.judgeBit = 0;
        const uint32_t bits = uint32_t(job.index.進捗状況1);
        // The `||` binds before the `?:`, so a completion result and a job without line link each
        // give stage 1.
        e.stage =
            (bits & (print::prog1::CompPassed | print::prog1::CompFailed)) != 0 || job.noLineLink ? 1 : 0;
        job.progress = {job.index.進捗状況1, job.index.進捗状況2};
        job.customer.車両ID = job.carId;
        Skr_Require(Kokyaku_Access(ModeRead, job.customer, msg));
        job.vehicle.車両ID = job.carId;
        Skr_Require(Sharyo_Access(ModeRead, job.vehicle, msg));
        if (job.vehicle.記録簿 > 4) {
            Msg_Critical(QStringLiteral("記録簿の様式が指定されていないため実行できません｡"), title);
            return ScreenOutcome<>::close();
        }
        e.firstRegistration = Skr_StoredDate(job.vehicle.初度登録);
        Skr_ReadModel(job);
        job.bodyShapeNo = BodyKind_Lookup(job.model.形状コード).value_or(0);
        job.kensa.車両ID = job.carId;
        job.kensa.VisitSlot = job.index.入庫回数;
        const DbResult kensa = Kensa_Access(ModeRead, job.kensa, msg);
        Skr_Require(kensa, {DbOk, DbNotFound});
        if (!print::KirokuStyle_Check(job.vehicle.記録簿, job.kensa))
            return ScreenOutcome<>::close();
        job.visualMarks = {job.kensa.入検目視, job.kensa.整備結果};
        // Only on a job without line link is a missing record blanked; the mark strings taken just
        // above are emptied with it.
        if (job.noLineLink && kensa == DbNotFound) {
            clearInspection(job.kensa);
            job.visualMarks = {};
        }
        job.parts.車両ID = job.carId;
        job.parts.入庫回数 = job.index.入庫回数;
        Skr_Require(Buhin_Access(ModeRead, job.parts, msg), {DbOk, DbNotFound});
        job.service.車両ID = job.carId;
        int loud = -1;
        Skr_Require(Service_Access(ModeRead, job.service, job.estimate, loud, QString(), -1, -1));
        job.estimate.車両ID = job.carId;
        Skr_Require(Service_Access(ModeRead, job.service, job.estimate, msg, QString(), std::nullopt, 0),
                    {DbOk, DbNotFound});
        Skr_RowsFromRecords(job);
        job.links = BuhinLinks_Read(cfgpath::join(settings::paths().DataDir, QStringLiteral("BUHIN.ini")),
                                    BuhinLink_Section(job.vehicle.記録簿));
    } catch (const DbError& err) {
        err.raise();
        DbError_Report(title);
        return ScreenOutcome<>::close();
    }
    // Reached only when every read passed, so a failed load leaves the view as it was.
    previousLoadedPanel(job, view.header);
    return std::nullopt;
}

// Line n of the table, `itemMark[n]` and `LabelRow[n]` belong together. Both refusals come before
// the view, the marks and the grid are changed.
bool Skr_ItemTableShow(SkrJob& job, SkrView& view, const QString& marks, const QString& title)
{
    SkrEngine& e = job.engine;
    const QString path = print::SkrItemTable_Path(job.vehicle);
    const QString name = QFileInfo(path).fileName();
    QVector<print::SkrMarkItem> items;
    std::array<print::SkrExtraItem, 3> extras;
    try {
        print::Skr_LoadMarkTable(job.vehicle, job.kensa, marks, items, extras);
    } catch (const DbError&) {
        Msg_Critical(QStringLiteral("ﾌｧｲﾙ[") + name +
                         QStringLiteral("]が見つかりません｡\r\n作業を中断します｡"),
                     title);
        return false;
    }
    // The arrays indexed by n below are laid out for kItemLines lines; a longer table would run
    // past them.
    if (items.size() > kItemLines) {
        Msg_Critical(QStringLiteral("ﾌｧｲﾙ[") + name +
                         QStringLiteral("]の項目が%1行を超えています｡\r\n作業を中断します｡").arg(kItemLines),
                     title);
        return false;
    }
    view.itemNames.clear();
    e.itemMark.fill(QString());
    for (int n = 0; n < items.size(); ++n) {
        view.itemNames << items[n].name;
        e.itemMark[size_t(n)] = items[n].mark;
        const int r = e.work.LabelRow[size_t(n)];
        if (r >= 0 && r < e.partCount()) {
            const bool applies = items[n].mark != kLoadNotApplicable && items[n].mark != QStringLiteral("/");
            e.grid.at(ColTick, r) = applies ? 1 : 0;
            e.grid.at(ColDiagnosis, r) = 0;
        }
    }
    return true;
}

// Lists the axles whose flag is 1 and stays silent when there is none: flags 0, 1, 0, 1 read
// 前後軸と後々軸. `schedule` adds the sentence on what the schedule is calculated from.
void Skr_DoubleTyreNotice(const KensaRec& kensa, bool schedule)
{
    const char16_t* axles[] = {u"前々軸", u"前後軸", u"後前軸", u"後々軸"};
    QStringList doubled;
    for (int i = 0; i < 4; ++i)
        if (kensa.Wタイヤ[size_t(i)] == 1)
            doubled << QString::fromUtf16(axles[i]);
    if (doubled.isEmpty())
        return;
    Msg_Exclamation(QStringLiteral("この車両の") + doubled.join(QStringLiteral("と")) +
                        QStringLiteral("はWタイヤです｡\r\n表示されているのは内タイヤの残溝です｡\r\n"
                                       "プログラムはWタイヤに対応していません｡") +
                        (schedule ? QStringLiteral("\r\n整備スケジュールは内タイヤの残溝を基準に算出します｡")
                                  : QString()),
                    QStringLiteral("タイヤの残溝に関する注意事項"));
}

std::optional<ScreenOutcome<>> SkrMain_Display(SkrJob& job, SkrView& view,
                                               const std::function<bool(const QString&)>& addressFits)
{
    const JobDbSession session;
    SkrEngine& e = job.engine;
    SkrHeader& h = view.header;
    const settings::PrtIniSettings& prt = settings::prtIni();
    const bool dealer = prt.DiagnosisLayout() == settings::prtinit::kGroupDiagnosisLayout;
    view.judgesClickable = job.noLineLink;
    const QDate received = Skr_StoredDate(job.customer.受付日[0]);
    // The group layout shows the present time whatever the records say; otherwise an invalid
    // reception date leaves the field empty.
    h.receptionDate = dealer ? QVariant(env::now()) : received.isValid() ? QVariant(received) : QVariant();
    h.name = u' ' + job.customer.依頼者;
    Skr_SplitAddress(job.customer.依頼者住所, addressFits, h.address1, h.address2);
    h.orderVisible = settings::sysIni().OrderNoDigits() != 0;
    h.orderNo = h.orderVisible ? job.index.受注番号 : QString();
    h.plate = job.boardPlate.value_or(job.carId);
    if (const auto car = CodeList_Name(QStringLiteral("車名"), int(job.model.車名コード)))
        h.carName = *car;
    h.model = job.model.型式;
    h.firstRegistration = DateForm_Text(QVariant(job.vehicle.初度登録),
                                        FirstRegistration_Kind(job.model.・種別, job.vehicle.初度登録月無効));
    const int32_t stored = job.service.最終走行距離, latest = job.vehicle.走行距離[0];
    // The last service's mileage counts only if it is not below the vehicle's latest one: 48000
    // against 52000 gives 52000, and a stored 0 gives the latest.
    const int32_t total = stored != 0 && stored >= latest ? stored : latest;
    h.totalKm = QString::number(total);
    h.phone = job.customer.依頼者電話;
    h.mail = job.customer.MailAdrs;
    h.inspector = job.service.点検者;
    job.phoneHome = h.phone;
    job.mail = h.mail;
    job.inspector = h.inspector;
    job.mileage = total;

    e.totalKm = total;
    const int months =
        e.firstRegistration.isValid() ? Skr_MonthsBetween(e.firstRegistration, env::today()) : 0;
    // The case of 0 months avoids the division: 24000 km over 16 months gives 18000 a year, 1000
    // km at 0 months gives 12000.
    e.annualKm = months != 0 ? vb::CLng(double(total) / months * 12) : total * 12;
    e.monthlyKm = vb::CLng(double(e.annualKm) / 12);

    const JudgeInputs in = JudgeInputs_Of(job.model.・エンジン, job.model.・分離, job.bodyShapeNo);
    Skr_Judge_Show(e.work, job.kensa, e.stage, in, view.judges);

    const bool results = (uint32_t(job.progress[0]) & print::prog1::MaintResults) != 0;
    if (!Skr_ItemTableShow(job, view, job.visualMarks[results ? 1 : 0], QStringLiteral("サクレム")))
        return ScreenOutcome<>::close();
    for (int j = 0; j < kItemLines; ++j) {
        const int r = e.work.LabelRow[size_t(j)];
        if (r < 0 || r >= e.partCount() || e.itemMark[size_t(j)] == kLoadNotApplicable)
            continue;
        const uint8_t state = e.work.PartRow[r].State;
        // The chain stops at the first match; a state that falls through all three tests is used
        // as the index itself and must be 0 to 3.
        const int mark = state >= StateUserFar        ? 2
                         : state == StateDone         ? 1
                         : state == StateDoneSwitched ? 3
                                                      : state;
        e.StateMarkText[size_t(j)] = e.work.StateMark[size_t(mark)];
    }
    Skr_WearFromVisit(job);
    Skr_DoubleTyreNotice(job.kensa);
    return std::nullopt;
}

StoredConditions Skr_StoredConditions(const SkrJob& job, uint32_t requiredBits)
{
    StoredConditions c;
    // One of the bits is enough here. With none set, the defaults are returned and the stored
    // choices stay unread.
    if ((uint32_t(job.progress[0]) & requiredBits) == 0)
        return c;
    const SkrEngine& e = job.engine;
    // A stored choice past the end of its list becomes -1: with three entries, 2 stays 2 and 3
    // gives -1.
    const auto within = [](int value, const QStringList& list) { return value < list.size() ? value : -1; };
    // With an annual distance of 0 the stored condition is dropped, so `annualKm` must be computed
    // before this call.
    c.condition = e.annualKm != 0 ? within(job.service.使用条件, e.conditions) : -1;
    c.difficulty = within(job.estimate.難易度, e.difficulties);
    c.vehicleClass = within(job.estimate.車格, e.classes);
    return c;
}

} // namespace lm::service
