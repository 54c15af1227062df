#include "service/screens/skr_save.h"

#include "base/messages.h"
#include "platform/dao/dao.h"
#include "platform/env/env.h"
#include "platform/vb/vb.h"
#include "print/marks.h"
#include "print/print_target.h"
#include "store/accessor_frame.h"
#include "store/job_db.h"
#include "store/job_rows.h"
#include "store/kensa_access.h"
#include "store/sagyo_buhin_table.h"
#include "store/write_check.h"

#include <limits>

namespace lm::service
{

namespace
{

// The 記号 of a parts line for a row state: the screen's four codes; done (4) takes the code of a part
// due now and a done part switched to now (5) that of a switched part.
QString codeOf(const SkrWorkRec& w, int state)
{
    if (state >= 0 && state <= 3)
        return w.StateCode[size_t(state)];
    if (state == StateDone)
        return w.StateCode[1];
    if (state == StateDoneSwitched)
        return w.StateCode[3];
    return QStringLiteral(" ");
}

// A part replaced at this visit: its last replacement becomes the due date just reached and the visit's
// mileage, and its next due date follows from its intervals again.
void replaced(SkrEngine& e, int row, int32_t mileage)
{
    SkrPartRow& p = e.work.PartRow[row];
    p.LastDate = p.DueDate;
    p.LastKm = mileage;
    const int months = Skr_RowMonths(e, row);
    p.DueDate = Skr_MonthStart(env::today().addMonths(months));
}

// Whether a row's state stands for a part replaced at this visit, and the state it is stored with.
bool replacedNow(SkrScreen screen, uint8_t state)
{
    if (screen == SkrScreen::FollowUp)
        return state == StateNow || state == StateSwitched || state == StateDoneSwitched;
    return state == StateNow || state == StateSwitched;
}

uint8_t storedState(SkrScreen screen, uint8_t state)
{
    if (state == StateSwitched ||
        (screen == SkrScreen::FollowUp && (state == StateDone || state == StateDoneSwitched)))
        return StateNow;
    return state;
}

// The schedule record: its head and every ticked row. `update` applies the replacements of this visit.
void fillSchedule(SkrJob& w, bool update)
{
    SkrEngine& e = w.engine;
    ServiceRec& s = w.service;
    s.車両ID = w.carId;
    s.平均距離 = e.annualKm;
    s.使用条件 = uint8_t(std::max(0, e.condition));
    s.点検者 = w.inspector;
    for (int r = 0; r < e.partCount(); ++r) {
        if (!e.grid.ticked(r))
            continue;
        SkrPartRow& p = e.work.PartRow[r];
        if (update) {
            if (replacedNow(w.screen, p.State))
                replaced(e, r, w.mileage);
            p.State = storedState(w.screen, p.State);
        }
        const size_t slot = size_t(e.rowSlot[r] - 1);
        s.処理区分[slot] = p.State;
        s.前回交換日[slot] = Skr_StoreDate(p.LastDate);
        s.交換予定日[slot] = Skr_StoreDate(p.DueDate);
        s.交換距離[slot] = p.LastKm;
    }
    if (update) {
        s.最終実行日 = QDateTime(env::today(), QTime(0, 0));
        s.最終走行距離 = w.mileage;
    }
}

// The estimate record; false when a work time does not fit the estimate's column.
bool fillEstimate(SkrJob& w)
{
    const SkrEngine& e = w.engine;
    ServiceEstRec& est = w.estimate;
    est.車両ID = w.carId;
    if (e.difficulty >= 0)
        est.難易度 = uint8_t(e.difficulty);
    if (e.vehicleClass >= 0)
        est.車格 = uint8_t(e.vehicleClass);
    for (int r = 0; r < e.partCount(); ++r) {
        if (!e.grid.ticked(r))
            continue;
        const size_t slot = size_t(e.rowSlot[r] - 1);
        if (e.difficulty >= 0) {
            const double minutes = e.grid.number(ColTime, r);
            if (minutes > std::numeric_limits<int16_t>::max())
                return false;
            est.EstInt[slot] = int16_t(minutes);
            const SkrPartRow& p = e.work.PartRow[r];
            est.EstLong1[slot] = p.labourTaxed ? p.EstLabour : vb::CLng(e.grid.number(ColLabour, r));
        }
        if (e.vehicleClass >= 0) {
            est.EstSingle[slot] = e.work.PartRow[r].Qty;
            est.EstLong2[slot] = vb::CLng(e.grid.number(ColPartCost, r));
        }
    }
    return true;
}

void refuseTime(const QString& title)
{
    Msg_Exclamation(QStringLiteral("作業時間が32767分を超える部品があるため登録できません｡"), title);
}

void putWear(SkrJob& w)
{
    const auto& v = w.engine.wear;
    const size_t pos[4] = {0, 1, 6, 7};
    for (int i = 0; i < 4; ++i) {
        w.kensa.タイヤ溝[pos[i]] = v[size_t(i)];
        w.kensa.パッド残り[pos[i]] = v[size_t(4 + i)];
    }
}

// Sets character `position` (0-based) of a mark string; a position past its end changes nothing.
void setMark(QString& marks, int position, const QString& mark)
{
    if (position >= 0 && position < marks.size() && !mark.isEmpty())
        marks[position] = mark.at(0);
}

IndexRec readIndex(const QString& carId)
{
    IndexRec idx;
    idx.車両ID = carId;
    Write_Access([&](int& m) { return Index_Access(ModeRead, idx, m); });
    return idx;
}

} // namespace

QString BuhinLink_Section(int kiroku)
{
    const char16_t* sections[] = {u"自家用乗用", u"自家用貨物", u"事業用", u"二輪", u"トレーラー"};
    return kiroku >= 0 && kiroku <= 4 ? QString::fromUtf16(sections[kiroku]) : QString();
}

void Skr_PartsLines(SkrJob& w, bool marks)
{
    SkrEngine& e = w.engine;
    BuhinRec& b = w.parts;
    for (int r = 0; r < e.partCount(); ++r) {
        SkrPartRow& p = e.work.PartRow[r];
        int line = -1;
        // Stored codes come back padded to the code column's width.
        const QString code = p.BuhinCode.trimmed();
        for (int i = 0; i < LineCount && line < 0; ++i) {
            const QString stored = b.コード[size_t(i)].trimmed();
            if (stored == code || stored.isEmpty())
                line = i;
        }
        if (line < 0)
            continue;
        if (w.screen == SkrScreen::Diagnosis && p.State > 5)
            p.State = uint8_t(p.State - 6);
        if (p.BuhinCode.isEmpty() || p.State == StateNoService)
            continue;
        if (w.screen == SkrScreen::FollowUp && p.State > 5)
            p.State = uint8_t(p.State - 6);
        const size_t l = size_t(line);
        b.区分[l] = codeOf(e.work, p.State);
        b.コード[l] = p.BuhinCode;
        b.部品名[l] = e.grid.at(ColName, r).toString();
        const double qty = e.grid.number(ColQty, r);
        b.数量[l] = qty > 0 ? float(qty) : 1.0f;
        // The visual item linked to a part replaced now takes the link's mark.
        if (!marks || p.State != StateNow)
            continue;
        for (const BuhinLink& link : w.links) {
            if (link.code != p.BuhinCode.trimmed())
                continue;
            setMark(w.visualMarks[1], link.position, link.mark);
            if ((uint32_t(w.progress[0]) & print::prog1::MaintResults) == 0)
                setMark(w.visualMarks[0], link.position,
                        link.mark == QStringLiteral("i") ? QStringLiteral("_") : link.mark);
            break;
        }
    }
}

DbResult Skr_DataSave(SkrJob& job, int button)
{
    const bool final = button == 0;
    SkrJob w = job;
    putWear(w);
    const bool serviceData = w.engine.annualKm != 0 && w.engine.condition >= 0;
    if (serviceData) {
        fillSchedule(w, final);
        if (!fillEstimate(w)) {
            refuseTime(QStringLiteral("サクレム"));
            return kSaveRefused;
        }
    }
    w.customer.依頼者電話 = w.phoneHome;
    w.customer.MailAdrs = w.mail;
    w.customer.車両ID = w.carId;
    // Every box of the screen shows its column as stored (the phone and mail as stored, the wear as the visit
    // holds it); the schedule, the estimate and the marks are the save's own, worked out on the rows.
    const DbResult r = Writes_InTransactionQuiet([&] {
        IndexRec idx = readIndex(w.carId);
        w.customer = JobRow_Save(Row_AsShown(job.customer, {}), w.customer);
        bool writeKensa = !serviceData && w.noLineLink;
        w.kensa.車両ID = w.carId;
        w.kensa.VisitSlot = idx.入庫回数;
        KensaRec kensaNow = w.kensa;
        const bool kensaStored = JobRow_ReadInto(kensaNow);
        if (serviceData) {
            w.service = JobRow_Save(Row_AsShown(job.service, {}), w.service);
            w.estimate = JobRow_Save(Row_AsShown(job.estimate, {}), w.estimate);
            if (final) {
                // The parts lines and the visual marks of this visit as stored now take the save's parts.
                w.progress[0] = idx.進捗状況1;
                if (kensaStored)
                    w.visualMarks = {kensaNow.入検目視, kensaNow.整備結果};
                // The save's parts set over the lines the screen read at opening, merged line by line with
                // the lines as stored now: a line another workstation added or changed that the save leaves
                // as it was stays; one both changed refuses the save, naming it.
                w.parts = job.parts;
                w.parts.車両ID = w.carId;
                w.parts.入庫回数 = idx.入庫回数;
                Skr_PartsLines(w, true);
                w.parts = JobRow_Save(Row_AsShown(job.parts, {}), w.parts);
                if (!w.visualMarks[0].isEmpty() || !w.visualMarks[1].isEmpty() || w.noLineLink) {
                    w.kensa.入検目視 = w.visualMarks[0];
                    w.kensa.整備結果 = w.visualMarks[1];
                    writeKensa = true;
                }
            }
        }
        if (writeKensa)
            w.kensa = JobRow_Save(Row_AsShown(job.kensa, {}), w.kensa);
        idx = JobRow_Update(idx, [&](IndexRec& now) {
            uint32_t bits = uint32_t(now.進捗状況1);
            if (final && w.engine.judgeBit != 0) {
                const uint32_t pair = w.engine.stage == 0
                                          ? print::prog1::PrePassed | print::prog1::PreFailed
                                          : print::prog1::CompPassed | print::prog1::CompFailed;
                bits = (bits & ~pair) | w.engine.judgeBit;
            }
            if (!final)
                bits |= print::prog1::DiagEntered;
            now.進捗状況1 = int32_t(bits);
        });
        w.index = idx;
        w.progress[0] = idx.進捗状況1;
    });
    if (r == DbOk)
        job = w;
    return r;
}

DbResult Skr_MarkPrinted(const QString& carId)
{
    return Writes_InTransactionQuiet([&] {
        IndexRec key;
        key.車両ID = carId;
        JobRow_Update(key, [](IndexRec& now) {
            now.進捗状況1 = int32_t(uint32_t(now.進捗状況1) | print::prog1::DiagPrinted);
        });
    });
}

DbResult AfterMente_Register(SkrJob& job)
{
    const QString title = QStringLiteral("後日整備");
    if (job.engine.condition < 0) {
        Msg_Exclamation(QStringLiteral("運転条件を選択して下さい。"), title);
        return kSaveRefused;
    }
    SkrJob w = job;
    fillSchedule(w, true);
    if (!fillEstimate(w)) {
        refuseTime(title);
        return kSaveRefused;
    }
    putWear(w);
    const int slot = w.engine.visitSlot;
    const DbResult r = Writes_InTransactionQuiet([&] {
        w.service = JobRow_Save(Row_AsShown(job.service, {}), w.service);
        w.estimate = JobRow_Save(Row_AsShown(job.estimate, {}), w.estimate);
        // A vehicle without a visit has no visit rows to hold the parts lines and the values.
        if (slot < 1)
            return;
        // The register's parts set over the lines the screen read at opening, merged line by line with the
        // lines as stored now (as the diagnosis save does): a line another workstation added or changed that
        // the register leaves as it was stays; one both changed refuses the register, naming it.
        w.parts = job.parts;
        w.parts.車両ID = w.carId;
        w.parts.入庫回数 = uint8_t(slot);
        Skr_PartsLines(w, false);
        w.parts = JobRow_Save(Row_AsShown(job.parts, {}), w.parts);
        w.kensa.車両ID = w.carId;
        w.kensa.VisitSlot = uint8_t(slot);
        w.kensa = JobRow_Save(Row_AsShown(job.kensa, {}), w.kensa);
    });
    if (r == DbOk)
        job = w;
    return r;
}

ScreenOutcome<> SkrFlow_PrintAndSave(SkrJob& job, int button, const std::function<void()>& takeBoxes,
                                     const std::function<SkrSheet()>& sheetOf)
{
    const QString text =
        QStringLiteral("愛車診断書を印字します。\nﾌﾟﾘﾝﾀに診断書をｾｯﾄし印字可状態にして下さい。");
    if (Msg_Exclamation(text, QStringLiteral("ｻｸﾚﾑ印字確認"), 1) != 1)
        return ScreenOutcome<>::stay();
    takeBoxes();
    const DbResult saved = Skr_DataSave(job, button);
    AllDB_Close();
    if (saved == kSaveRefused || Save_KeepsEntries(saved))
        return ScreenOutcome<>::stay();
    if (saved != DbOk)
        return ScreenOutcome<>::close();
    const print::PrintTargetScope onPaper;
    const SheetPrinted printed = Skr_SheetPrint(sheetOf());
    if (printed == SheetPrinted::NotDelivered)
        Msg_Exclamation(QStringLiteral("愛車診断書をプリンターへ送れませんでした｡\r\n印字済みにはしません｡"),
                        QStringLiteral("サクレム"));
    if (printed == SheetPrinted::Printed && button == 0) {
        const DbResult marked = Skr_MarkPrinted(job.carId);
        AllDB_Close();
        if (marked != DbOk)
            Msg_Exclamation(QStringLiteral("愛車診断書は印字しましたが印字済みの記録ができませんでした｡\r\n"
                                           "もう一度印字し直して下さい｡"),
                            QStringLiteral("サクレム"));
    }
    return ScreenOutcome<>::close();
}

} // namespace lm::service
