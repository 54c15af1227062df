/*
 * Reads one vehicle's job into a SindanJob, works out the texts and numbers its diagnosis sheet
 * prints, and stores the clerk's edits. Sindan_Load comes first, because the header, average,
 * display and save functions draw on the records it leaves in the job. Sindan_Display then fills
 * the judgement texts and print values, and Sindan_JudgeClicked works on the measurement row in
 * memory until Sindan_Save stores it. The save compares each box with the value shown at opening,
 * so a box nobody touched does not overwrite the stored row.
 */
#include "reports/diagnosis/sindan_load.h"

#include "base/era_dates.h"
#include "base/files.h"
#include "base/messages.h"
#include "lmstool/code_list.h"
#include "measure/brake_standards.h"
#include "platform/dao/dao.h"
#include "platform/vb/vb.h"
#include "reports/report_records.h"
#include "service/engine/skr_engine.h"
#include "service/screens/skr_load.h"
#include "service/screens/skr_save.h"
#include "settings/mesinit_settings.h"
#include "settings/sysinit_settings.h"
#include "store/job_db.h"
#include "store/job_rows.h"
#include "store/kensa_access.h"
#include "store/master_paths.h"
#include "store/sagyo_buhin_table.h"
#include "store/write_check.h"

#include <QFileInfo>
#include <cmath>

namespace lm::reports
{

namespace
{

const QString kSindanTitle = QStringLiteral("愛車診断書印字");

// The positions of the four boxes of each list in the rows' tyre and pad arrays: the first axle's
// left and right wheel, the fourth axle's.
constexpr size_t kWheel[4] = {0, 1, 6, 7};

QString halfWidth(const QString& text)
{
    return vb::StrConv(text, vb::vbNarrow);
}

} // namespace

bool Sindan_PaperPictureFound(const QString& bmpDir, const QString& paper)
{
    return QFileInfo::exists(Picture_Path(bmpDir, paper + QStringLiteral(".gif")));
}

void Sindan_LayoutOf(const QString& seibiPosName, QString& layout, QString& paper)
{
    if (seibiPosName == QStringLiteral("F-710") || seibiPosName == QStringLiteral("F-7101 / F-7102")) {
        layout = QStringLiteral("愛車診断");
        paper = QStringLiteral("愛車診断書");
    } else {
        layout = paper = seibiPosName;
    }
}

ScreenOutcome<> Sindan_Load(SindanJob& job)
{
    const JobDbSession session;
    try {
        int msg = 0;
        // The index row is read first because its 入庫回数 picks which visit's measurement and parts
        // rows are read further down.
        job.index = IndexRec{};
        job.index.車両ID = job.carId;
        service::Skr_Require(Index_Access(ModeRead, job.index, msg));
        job.saveStepBits = 0;
        job.noLineLink = settings::sysIni().NoLineLink;
        // Either of the top two progress bits selects the completion set: 0x40000000 gives stage
        // 1, 0x30000000 gives 0. Without a line link the stage is 1 whatever the bits say.
        const uint32_t bits = uint32_t(job.index.進捗状況1);
        job.stage = (bits & 0xC0000000u) != 0 || job.noLineLink ? 1 : 0;
        job.customer = KokyakuRec{};
        job.customer.車両ID = job.carId;
        service::Skr_Require(Kokyaku_Access(ModeRead, job.customer, msg));
        job.vehicle = SharyoRec{};
        job.vehicle.車両ID = job.carId;
        service::Skr_Require(Sharyo_Access(ModeRead, job.vehicle, msg));
        if (job.vehicle.記録簿 == 9) {
            Msg_Critical(QStringLiteral("記録簿の様式が指定されていないため実行できません｡"), kSindanTitle);
            return ScreenOutcome<>::close();
        }
        Report_CarModel(job.carId, job.vehicle, job.shashu, job.model, true);
        job.bodyNo = BodyKind_Lookup(job.model.形状コード).value_or(0);
        job.kensa = KensaRec{};
        job.kensa.車両ID = job.carId;
        job.kensa.VisitSlot = job.index.入庫回数;
        int loud = -1;
        service::Skr_Require(Kensa_Access(ModeRead, job.kensa, loud), {DbOk, DbNotFound});
        // Clicks change job.kensa, while this copy stays as loaded, so the save can tell what the
        // clerk altered.
        job.kensaShown = job.kensa;
        job.shown = {Sindan_Wear(job.kensa), job.customer.依頼者電話, job.customer.MailAdrs};
        job.brakeUnit = job.kensa.ブレーキ単位;
        // 測定キー packs eight states of two bits each, lowest first. For 0x800, state 5 is (0x800 >>
        // 10) & 3 = 2, which the smoke line of the print takes as measured.
        for (int i = 0; i < 8; ++i)
            job.measKeySt[size_t(i)] = int((uint32_t(job.kensa.測定キー) >> (2 * i)) & 3u);
        job.partsList.clear();
        job.parts = BuhinRec{};
        job.parts.車両ID = job.carId;
        job.parts.入庫回数 = job.index.入庫回数;
        const DbResult parts = Buhin_Access(ModeRead, job.parts, msg);
        service::Skr_Require(parts, {DbOk, DbNotFound});
        // Only lines of 区分 "A" are listed, and a visit without a parts row leaves the list empty.
        // Five blanks go before the quantity and four characters are cut again, so 2 becomes "2.0"
        // with one blank in front.
        for (int i = 0; parts == DbOk && i < LineCount; ++i)
            if (job.parts.区分[size_t(i)] == QStringLiteral("A"))
                job.partsList.append({halfWidth(job.parts.部品名[size_t(i)]),
                                      (QStringLiteral("     ") +
                                       vb::Format(double(job.parts.数量[size_t(i)]), QStringLiteral("##0.0")))
                                          .mid(4)});
    } catch (const DbError& e) {
        e.raise();
        DbError_Report(kSindanTitle);
        return ScreenOutcome<>::close();
    }
    return ScreenOutcome<>::stay();
}

void Sindan_NameAddress(const SindanJob& job, bool requester, const std::function<bool(const QString&)>& fits,
                        SindanHeader& h)
{
    const KokyakuRec& c = job.customer;
    h.name = (requester ? c.依頼者 : c.使用者) + u' ';
    service::Skr_SplitAddress(requester ? c.依頼者住所 : c.使用者住所, fits, h.address1, h.address2, true);
}

SindanHeader Sindan_Header(const SindanJob& job, const QString& plate, bool requester,
                           const std::function<bool(const QString&)>& fits)
{
    SindanHeader h;
    h.reception = DateForm_Text(QVariant(job.customer.受付日[0]));
    Sindan_NameAddress(job, requester, fits, h);
    h.orderVisible = settings::sysIni().OrderNoDigits() != 0;
    h.orderNo = h.orderVisible ? job.index.受注番号 : QString();
    h.plate = plate;
    h.carName = CodeList_Name(QStringLiteral("車名"), int(job.model.車名コード)).value_or(QString());
    h.model = job.model.型式;
    h.firstRegistration = DateForm_Text(QVariant(job.vehicle.初度登録),
                                        FirstRegistration_Kind(job.model.・種別, job.vehicle.初度登録月無効));
    h.totalKm = QString::number(job.vehicle.走行距離[0]);
    h.phone = job.customer.依頼者電話;
    h.mail = job.customer.MailAdrs;
    return h;
}

// Sets either km or reason, not both. A first visit averages over the months since first
// registration: 30000 km in 24 months gives 15000. With a date missing or less than one month
// passed, the total is simply taken times 12, so a first visit always gets a figure.
SindanAverage Sindan_AverageDistance(const SindanJob& job)
{
    const int n = job.index.入庫回数;
    const int32_t total = job.vehicle.走行距離[0];
    const QDate last = service::Skr_StoredDate(job.customer.受付日[0]);
    SindanAverage a;
    if (n <= 1) {
        const QDate first = service::Skr_StoredDate(job.vehicle.初度登録);
        const int months = first.isValid() && last.isValid() ? service::Skr_MonthsBetween(first, last) : 0;
        a.km = months >= 1 ? vb::CLng(double(total) / months * 12) : total * 12;
        return a;
    }
    // Visit n looks back to slot n - 1, capped at slot 5: visit 3 uses slot 2, visit 9 slot 5.
    // Date and distance must come from the same slot, or the average mixes two visits.
    const QDate previous = service::Skr_StoredDate(job.customer.受付日[size_t(std::min(n - 1, 5))]);
    const int32_t prevKm = job.vehicle.走行距離[size_t(std::min(n - 1, 5))];
    const QString previousText = previous.toString(QStringLiteral("yyyy/MM/dd"));
    // A date that is missing is named as missing; a reception in the month of the previous visit, not
    // before it, has no whole month to average over.
    if (!last.isValid())
        a.reason = QStringLiteral("受付日がありません");
    else if (!previous.isValid())
        a.reason = QStringLiteral("前回入庫日がありません");
    else if (last < previous)
        a.reason =
            QStringLiteral("受付日が前回入庫日(") + previousText + QStringLiteral(")よりも前になっています");
    const int months = a.reason.isEmpty() ? service::Skr_MonthsBetween(previous, last) : 0;
    if (!a.reason.isEmpty())
        return a;
    // A month count of zero is caught here before it could be divided by. With 20000 km at the
    // previous visit, 26000 now and 8 months between, the result is 6000 / 8 * 12 = 9000.
    if (months <= 0)
        a.reason =
            QStringLiteral("受付日が前回入庫日(") + previousText + QStringLiteral(")から1ヶ月経っていません");
    else if (total < prevKm)
        a.reason = QStringLiteral("入庫時走行距離が前回入庫時走行距離(") + QString::number(prevKm) +
                   QStringLiteral("km)を下回っています");
    else
        a.km = vb::CLng(double(total - prevKm) / months * 12);
    return a;
}

// Tyres fill places 0 to 3 and pads 4 to 7, so places 2 and 6 are the tyre and the pad of array
// slot 6. Sindan_Save maps the boxes back through kWheel, so a new order has to be made in both.
std::array<double, 8> Sindan_Wear(const KensaRec& k)
{
    std::array<double, 8> w{};
    for (int i = 0; i < 4; ++i) {
        w[size_t(i)] = k.タイヤ溝[kWheel[i]];
        w[size_t(4 + i)] = k.パッド残り[kWheel[i]];
    }
    return w;
}

SindanValues Sindan_Values(const KensaRec& k, const CarModelRec& m, int stage, int brakeDiffDisplay)
{
    const size_t s = size_t(stage == 0 ? 0 : 1);
    // Unit 1 multiplies the brake forces by 10 before the ratios are taken; the ratio functions
    // get both the scaled force and the unit.
    const float scale = k.ブレーキ単位 == 1 ? 10.0f : 1.0f;
    const int unit = k.ブレーキ単位;
    const auto diff = [&](size_t axle) {
        return brakeDiffDisplay == 0 ? float(k.BT差[s][axle])
                                     : float(std::abs(k.BT右[s][axle] - k.BT左[s][axle]));
    };
    SindanValues v;
    v.ssValue = k.SST[s][0];
    v.btFrontL = k.BT左[s][0] * scale;
    v.btFrontR = k.BT右[s][0] * scale;
    v.btFrontDiff = diff(0) * scale;
    v.btRearL = k.BT左[s][3] * scale;
    v.btRearR = k.BT右[s][3] * scale;
    v.btRearDiff = diff(3) * scale;
    v.btHand = k.BT駐車[s] * scale;
    // 55 is added to the front axle and to the whole vehicle but not to the rear axle: a front
    // weight of 700 is rated as 755. lineResults prints the front weight with the same addition,
    // so the two must stay alike.
    const qint32 front = qint32(m.前前軸重) + 55, rear = m.後後軸重, vehicle = m.車両重量 + 55;
    v.btFrontDiffPct = measure::BrakeRatio_Up(v.btFrontDiff, front, unit);
    v.btFrontAxlePct = measure::BrakeRatio_Down(v.btFrontL + v.btFrontR, front, unit);
    v.btRearDiffPct = measure::BrakeRatio_Up(v.btRearDiff, rear, unit);
    v.btRearAxlePct = measure::BrakeRatio_Down(v.btRearL + v.btRearR, rear, unit);
    v.btHandPct = measure::BrakeRatio_Down(v.btHand, vehicle, unit);
    v.smtError = k.SMT[s];
    v.hltRightUD = k.HLT上下[s][1];
    v.hltRightLR = k.HLT左右[s][1];
    v.hltLeftUD = k.HLT上下[s][2];
    v.hltLeftLR = k.HLT左右[s][2];
    v.judgeTopBits = uint32_t(k.判定[s]) & 0xC0000000u;
    return v;
}

// Has to run before the print, which reads the judgement texts from job.work and the numbers from
// job.values.
void Sindan_Display(SindanJob& job)
{
    const service::JudgeInputs in =
        service::JudgeInputs_Of(job.model.・エンジン, job.model.・分離, job.bodyNo);
    service::Skr_Judge_Show(job.work, job.kensa, job.stage, in, job.labels);
    job.values = Sindan_Values(job.kensa, job.model, job.stage, settings::mesIni().BrakeDiffDisplay);
}

void Sindan_DoubleTyreNotice(const KensaRec& kensa)
{
    service::Skr_DoubleTyreNotice(kensa, false);
}

void Sindan_JudgeClicked(SindanJob& job, int index)
{
    if (!job.noLineLink)
        return;
    const service::JudgeInputs in =
        service::JudgeInputs_Of(job.model.・エンジン, job.model.・分離, job.bodyNo);
    service::Skr_Judge_Show2(index, job.work, job.kensa, job.stage, in, job.labels, job.saveStepBits);
    job.judgeEdited = true;
}

// A dot follows a name only when a later name is filled: names 1 and 3 give "A・C", names 2 and 3
// give "B・C". A single name gets no dot.
std::array<QString, 3> Sindan_MechanicTags(const std::array<QString, 3>& names)
{
    const bool a = !names[0].isEmpty(), b = !names[1].isEmpty(), c = !names[2].isEmpty();
    const QString dot = QStringLiteral("・");
    if (a && b && c)
        return {dot, dot, QString()};
    if ((a && b) || (a && c))
        return {dot, QString(), QString()};
    if (b && c)
        return {QString(), dot, QString()};
    return {};
}

// Rows with a null 名称 are skipped. If the read fails half way, names may already hold some rows,
// so the caller has to go by the return value.
std::optional<ScreenOutcome<>> Sindan_Mechanics(QStringList& names)
{
    names.clear();
    try {
        Master_Read(QStringLiteral("各種マスター"), QStringLiteral("各種ﾏｽﾀｰ"), QStringLiteral("M整備主任者"),
                    [&](dao::Database& db, MasterCall&) {
                        dao::Recordset rs = db.openQuery(QStringLiteral("SELECT 名称 FROM ") +
                                                         db.qualified(QStringLiteral("M整備主任者")) +
                                                         QStringLiteral(" ORDER BY 優先度"));
                        for (; !rs.eof(); rs.moveNext())
                            if (!rs.value(0).isNull())
                                names << rs.value(0).toString();
                        return DbOk;
                    });
    } catch (const DbError& e) {
        e.raise();
        DbError_Report(QStringLiteral("診断印字(MS-DOS版)"));
        return ScreenOutcome<>::close();
    }
    return std::nullopt;
}

DbResult Sindan_Save(SindanJob& job, const SindanInputs& in)
{
    // All changes go to a copy, so a failed transaction leaves job as it was and the clerk can
    // save again.
    SindanJob w = job;
    // The wear boxes as the clerk left them, over the visit's row as the screen read it.
    KensaRec edited = job.kensaShown;
    for (size_t i = 0; i < 4; ++i) {
        if (in.wear[i] != job.shown.wear[i])
            edited.タイヤ溝[kWheel[i]] = float(in.wear[i]);
        if (in.wear[4 + i] != job.shown.wear[4 + i])
            edited.パッド残り[kWheel[i]] = float(in.wear[4 + i]);
    }
    if (job.judgeEdited) {
        edited.判定 = job.kensa.判定;
        edited.合否 = job.kensa.合否;
    }
    const DbResult r = Writes_InTransactionQuiet([&] {
        IndexRec key;
        key.車両ID = w.carId;
        w.index = JobRow_Update(key, [&](IndexRec& now) {
            // The stage's own two bits are cleared before the clicked one is set. At stage 1,
            // 0x80000005 with 0x40000000 clicked becomes 0x40000005, so the earlier judgement does
            // not stay beside the new one.
            if (w.saveStepBits != 0) {
                const uint32_t pair = w.stage == 1 ? 0xC0000000u : 0x30000000u;
                now.進捗状況1 = int32_t((uint32_t(now.進捗状況1) & ~pair) | w.saveStepBits);
            }
        });
        if (w.noLineLink) {
            // A visit without a row gets one.
            edited.車両ID = w.carId;
            // The visit number comes from the index row just read again, so the index update has
            // to run before this.
            edited.VisitSlot = w.index.入庫回数;
            w.kensa = JobRow_Save(job.kensaShown, edited);
        } else {
            // With a line link the boxes only print.
            for (size_t i = 0; i < 4; ++i) {
                w.kensa.タイヤ溝[kWheel[i]] = float(in.wear[i]);
                w.kensa.パッド残り[kWheel[i]] = float(in.wear[4 + i]);
            }
        }
        KokyakuRec customer;
        customer.車両ID = w.carId;
        w.customer = JobRow_Update(customer, [&](KokyakuRec& now) {
            // An unchanged phone or mail keeps whatever the row holds now, even if it was altered
            // elsewhere since opening.
            if (in.phone != job.shown.phone)
                now.依頼者電話 = in.phone;
            if (in.mail != job.shown.mail)
                now.MailAdrs = in.mail;
        });
    });
    AllDB_Close();
    // The stored rows become the new basis for comparison, so a second save without edits finds no
    // box changed.
    if (r == DbOk) {
        job = w;
        job.kensaShown = w.kensa;
        job.judgeEdited = false;
        job.shown = in;
    }
    return r;
}

DbResult Sindan_MarkPrinted(const QString& carId)
{
    const DbResult r = service::Skr_MarkPrinted(carId);
    AllDB_Close();
    return r;
}

} // namespace lm::reports
