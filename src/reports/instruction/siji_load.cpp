/*
 * Loads the records behind the work-instruction sheet, derives the screen's inputs from them,
 * applies the rules between those inputs and writes the user's changes back. Siji_Load fills the
 * job and Siji_InitialInputs turns it into box values. Siji_PrintChecks and Siji_PrintConfirm
 * stand before a print, and Siji_Save then stores the boxes that differ from `job.shown`.
 * Siji_MarkPrinted sets the progress bit in a transaction of its own. The visit number in the
 * index row selects the visit's records and mileage slots throughout.
 */
#include "reports/instruction/siji_load.h"

#include "base/messages.h"
#include "lmstool/code_list.h"
#include "platform/dao/dao.h"
#include "platform/env/prompter.h"
#include "platform/vb/vb.h"
#include "print/kiroku_entries.h"
#include "print/kiroku_style.h"
#include "print/layout_file.h"
#include "print/marks.h"
#include "print/report_layouts.h"
#include "recordbook/record_book_context.h"
#include "reports/instruction/siji_items.h"
#include "reports/report_records.h"
#include "service/engine/skr_engine.h"
#include "service/screens/skr_load.h"
#include "settings/paths.h"
#include "settings/prtinit_keys.h"
#include "settings/prtinit_settings.h"
#include "store/job_db.h"
#include "store/job_rows.h"
#include "store/kensa_access.h"
#include "store/sagyo_buhin_table.h"
#include "store/write_check.h"

namespace lm::reports
{

namespace
{

const QString kSijiTitle = QStringLiteral("作業指示書印字");

// An empty date field is stored as the DAO zero date, not as a null value.
QDateTime stored(const QDate& d)
{
    return d.isValid() ? QDateTime(d, QTime(0, 0)) : dao::zeroDate();
}

// The name of a code, or empty for none or for the list's "nothing" entry.
QString nameOf(const QString& kind, int code, const QString& nothing)
{
    const QString name = CodeList_Name(kind, code).value_or(QString());
    return name == nothing ? QString() : name;
}

// Reads the row whose key the caller has already put into `rec`. `ok` lists the results the caller
// accepts, so a table that may lack a row must name DbNotFound there.
template <typename Rec, typename Access>
void read(Rec& rec, Access access, std::initializer_list<DbResult> ok)
{
    int msg = 0;
    service::Skr_Require(access(ModeRead, rec, msg, QString(), std::nullopt), ok);
}

// The tests ask for either bit, so one of the two is enough for the inspection mileage to count as
// certified. Siji_PrintChecks and Siji_Save share the constant so that the warning and the write
// follow the same rule.
constexpr uint32_t kCertificateBits = print::prog1::OcrPrinted | print::prog1::CertIssued;

} // namespace

QString Siji_OtherPlaceholder()
{
    return vb::StrConv(QStringLiteral("----------"), vb::vbWide);
}

SijiScreenSettings SijiScreenSettings::current()
{
    namespace c1 = settings::prtinit::c1;
    const settings::PrtIniSettings& p = settings::prtIni();
    const recordbook::BookSettings book = recordbook::BookSettings_FromLoaded();
    SijiScreenSettings s;
    s.expiryPrintMode = book.ExpiryMode;
    s.fuelTankToOther = p.cond1.I[c1::kFuelTankToOther];
    s.fuelTankOtherText = p.cond1.S[c1::kFuelTankOtherText];
    s.itemLayout = p.cond1.I[c1::kSijiItemLayout];
    s.kirokuboVersion = p.KirokuboVersion();
    s.kirokuboKind = p.KirokuboKind();
    s.userVariantA = p.UserVariantA;
    s.beppyo5Special = book.LargeSpecialInterim;
    s.posDir = settings::paths().PosDir;
    s.bmpDir = settings::paths().BmpDir;
    return s;
}

// Modes 1 and 2 give a title and a caption that differ by one character, so the two are not
// interchangeable. Other modes use one text for both; mode 3 is among them and also disables the
// expiry box in Siji_InitialInputs.
void Siji_ExpiryTitles(int mode, QString& title, QString& caption)
{
    if (mode == 1) {
        title = QStringLiteral("有効期間満了日(更新前)");
        caption = QStringLiteral("有効期間満了(更新前)");
    } else if (mode == 2) {
        title = QStringLiteral("有効期間満了日(更新後)");
        caption = QStringLiteral("有効期間満了(更新後)");
    } else {
        title = caption = QStringLiteral("有効期間満了日");
    }
}

int Siji_PartsCapacity(int kind)
{
    return print::instructionPartsLines(kind);
}

QVector<SijiPart> Siji_PartsList(const BuhinRec& parts, int kind)
{
    QVector<SijiPart> list;
    for (int i = 0; i < LineCount; ++i) {
        // Lines of another class are skipped and do not count towards the capacity.
        if (parts.区分[size_t(i)] != QStringLiteral("A"))
            continue;
        // Padding and cutting give each quantity five characters, so 2 becomes "2.0" with two
        // blanks and 12.5 becomes "12.5" with one.
        const QString quantity =
            (vb::Format(double(parts.数量[size_t(i)]), QStringLiteral("##0.0")) + QStringLiteral("     "))
                .left(5);
        list.append({vb::StrConv(parts.部品名[size_t(i)], vb::vbNarrow), quantity});
    }
    const int capacity = Siji_PartsCapacity(kind);
    // A list that just fits stays as it is. With a capacity of 10 and 12 parts, entry 9 is
    // overwritten by the notice and entries 10 and 11 remain, so code that wants only the fitting
    // lines has to stop at the capacity.
    if (list.size() > capacity)
        list[capacity - 1] = {kSijiPartsOverflow, QString()};
    return list;
}

// Fills the job step by step and returns close on a failure, when the job may be only partly
// filled. `job.shown` is not set here, yet Siji_Save compares against it, so it has to hold the
// opening inputs before the first save.
ScreenOutcome<> Siji_Load(SijiJob& job, const SijiScreenSettings& s,
                          const std::function<void()>& twoColumnNotice)
{
    const JobDbSession session;
    Siji_ExpiryTitles(s.expiryPrintMode, job.expiryTitle, job.expiryCaption);
    try {
        job.index = IndexRec{};
        job.index.車両ID = job.carId;
        // The index row comes first because its visit number keys the inspection, work and parts
        // reads below.
        read(job.index, Index_Access, {DbOk});
        job.customer = KokyakuRec{};
        job.customer.車両ID = job.carId;
        read(job.customer, Kokyaku_Access, {DbOk});
        job.vehicle = SharyoRec{};
        job.vehicle.車両ID = job.carId;
        read(job.vehicle, Sharyo_Access, {DbOk});
        const int visit = job.index.入庫回数;
        // Slot 0 holds the current mileage and slots 1 to 5 the visits: visit 3 takes slot 2 as
        // its previous reading. A first visit, or a number above 5, gets 0, which keeps the
        // lower-mileage question in Siji_PrintChecks from appearing.
        job.prevMileage = visit >= 2 && visit <= 5 ? job.vehicle.走行距離[size_t(visit - 1)] : 0;
        job.kind = job.vehicle.記録簿;
        if (job.kind > 4) {
            Msg_Critical(QStringLiteral("記録簿の様式が指定されていないため実行できません｡\r\n"
                                        "同一性を開いて様式を指定するか､手書きして下さい｡"),
                         QStringLiteral("指示書印字"));
            return ScreenOutcome<>::close();
        }
        Report_CarModel(job.carId, job.vehicle, job.shashu, job.model, false);
        const QString shape =
            nameOf(QStringLiteral("車体形状"), job.model.形状コード, QStringLiteral("その他"));
        job.bodyShapeName = shape;
        // An unknown shape becomes 0. Siji_InitialInputs disables the mileage box for 1 only, so
        // the box stays enabled then.
        job.bodyShapeNo = BodyKind_Lookup(job.model.形状コード).value_or(0);
        job.carName = nameOf(QStringLiteral("車名"), job.model.車名コード, QStringLiteral("該当なし"));
        job.useName = nameOf(QStringLiteral("用途"), job.vehicle.用途, QStringLiteral("該当なし"));
        job.kensa = KensaRec{};
        job.kensa.車両ID = job.carId;
        job.kensa.VisitSlot = uint8_t(visit);
        {
            // Kensa_Access is called with three arguments here, whereas the read helper passes
            // five, so this record is read directly.
            int msg = 0;
            service::Skr_Require(Kensa_Access(ModeRead, job.kensa, msg));
        }
        if (!print::KirokuStyle_Check(job.kind, job.kensa))
            return ScreenOutcome<>::close();
        // Has to follow the inspection read and the style check, since the mark table is built
        // from that record and from the form kind.
        SijiItem_Set(job, SijiItemSettings::current(job.kind));
        job.work = SagyoRec{};
        job.work.車両ID = job.carId;
        job.work.入庫回数 = uint8_t(visit);
        read(job.work, Sagyo_Access, {DbOk});
        job.parts = BuhinRec{};
        job.parts.車両ID = job.carId;
        job.parts.入庫回数 = uint8_t(visit);
        // A visit without a parts row is accepted; the other reads here insist on their row.
        read(job.parts, Buhin_Access, {DbOk, DbNotFound});
        job.partsList = Siji_PartsList(job.parts, job.kind);
        const SijiLayoutChoice c =
            SijiLayout_Choose(job.kind, s.kirokuboVersion, s.kirokuboKind, s.itemLayout, s.posDir, s.bmpDir);
        if (c.missingTwoColumn && twoColumnNotice)
            twoColumnNotice();
        // Stored before the file is loaded so that the LayoutError message below can name the
        // layout.
        job.layout = c.layout;
        job.paper = c.paper;
        print::Layout_Load(job.layout, true);
        // Works on the layout just loaded, so it must come after Layout_Load. A failed rewrite of
        // the file ends in the same LayoutError branch as a failed load.
        SijiDefault_Add(job.layout, job.kind, s.kirokuboVersion, s.kirokuboKind, s.userVariantA,
                        s.beppyo5Special);
    } catch (const DbError& e) {
        e.raise();
        DbError_Report(kSijiTitle);
        return ScreenOutcome<>::close();
    } catch (const SijiItemError& e) {
        Msg_Critical(e.text() + QStringLiteral("\r\n作業を中断します｡"), kSijiTitle);
        return ScreenOutcome<>::close();
    } catch (const print::LayoutError& e) {
        Msg_Critical(QStringLiteral("ﾌｧｲﾙ[") + job.layout +
                         QStringLiteral(".txt]を読み込めません｡\r\n作業を中断します｡"),
                     kSijiTitle);
        (void)e;
        return ScreenOutcome<>::close();
    }
    return ScreenOutcome<>::stay();
}

SijiInputs Siji_InitialInputs(const SijiJob& job, const SijiScreenSettings& s)
{
    SijiInputs in;
    in.reception = service::Skr_StoredDate(job.customer.受付日[0]);
    in.inspection = service::Skr_StoredDate(job.kensa.点検日);
    in.expiry = service::Skr_StoredDate(job.vehicle.車検満了日);
    in.expiryEnabled = s.expiryPrintMode != 3;
    in.mileage = job.vehicle.走行距離[0];
    in.mileageEnabled = job.bodyShapeNo != 1;
    in.tankCount = job.vehicle.燃料タンク数;
    in.tankCap1 = job.vehicle.タンク容量1;
    in.tankCap2 = job.vehicle.タンク容量2;
    Siji_TankCountChanged(in, in.tankCount);
    // A stored count of 1 goes through the same rule as a click on the box, which clears the
    // second capacity.
    if (in.oneTank)
        Siji_OneTankClicked(in, true, 0);
    in.other = job.vehicle.記録簿その他;
    bool tanks = print::Kiroku_FuelTankItem(job.shashu, job.vehicle);
    // With this setting the tank data moves to the free-text field: the tank frame is switched off
    // and the configured text is put in, but only where the field is empty or holds the
    // placeholder. Text already stored there is kept. Kiroku_OtherItem below gets the changed
    // `tanks`, not the first answer.
    if (tanks && s.fuelTankToOther == 1) {
        tanks = false;
        if (in.other.isEmpty() || in.other == Siji_OtherPlaceholder())
            in.other = s.fuelTankOtherText;
    }
    in.tanksEnabled = in.tankCap2Enabled = tanks;
    in.otherEnabled = print::Kiroku_OtherItem(tanks);
    return in;
}

// Only the count and the tick follow each other here; the capacities stay untouched.
void Siji_TankCountChanged(SijiInputs& in, int count)
{
    in.tankCount = count;
    in.oneTank = count == 1;
}

void Siji_OneTankClicked(SijiInputs& in, bool checked, int tankCountOrg)
{
    in.oneTank = checked;
    if (checked)
        in.tankCap2 = 0;
    in.tankCap2Enabled = !checked;
    // Ticking the box sets 1. Unticking it gives 2 when the original count was not 0, so an
    // original 1 becomes 2, and gives 0 otherwise. The second capacity cleared by a tick is not
    // brought back.
    in.tankCount = checked ? 1 : tankCountOrg != 0 ? 2 : 0;
}

void Siji_OtherEntered(SijiInputs& in)
{
    // Only the exact placeholder is cleared, so real text survives when the field is entered
    // again.
    if (in.other == Siji_OtherPlaceholder())
        in.other.clear();
}

// False sends the user back to the input. A disabled or zero mileage skips both mileage tests,
// while the reception date is required in every case.
bool Siji_PrintChecks(const SijiJob& job, const SijiInputs& in)
{
    if (in.mileageEnabled && in.mileage > 0) {
        // Yes means going back to correct the value; any other answer accepts the lower mileage.
        // An equal mileage raises no question.
        if (in.mileage < job.prevMileage &&
            Msg_Question(QStringLiteral("今回の点検時走行距離が前回より少ないですが\r\n"
                                        "登録処理を中止して入力処理へ戻りますか？"),
                         QStringLiteral("前回走行距離と今回走行距離の整合性確認")) == AnsYes)
            return false;
        const int n = job.index.入庫回数;
        const int32_t atInspection = n >= 1 && n <= 5 ? job.vehicle.検査時走行距離[size_t(n)] : 0;
        const int32_t atVisit = n >= 1 && n <= 5 ? job.vehicle.走行距離[size_t(n)] : 0;
        // This is a notice and does not stop the print. With 50000 km stored for both inspection
        // and visit, an entry of 50010 on a certified job brings it up, and Siji_Save then changes
        // the visit's mileage but leaves the inspection's at 50000.
        if ((uint32_t(job.index.進捗状況1) & kCertificateBits) != 0 && in.mileage > atInspection &&
            in.mileage != atVisit)
            Msg_Exclamation(QStringLiteral("点検時の走行距離が変更されました。\r\n検査時の走行距離は") +
                                QString::number(atInspection) +
                                QStringLiteral("kmのままです。\r\n検査時の走行距離は測定キーや保適印字で\r\n"
                                               "変更できます。"),
                            QStringLiteral("点検時走行距離変更"));
    }
    if (!in.reception.isValid()) {
        Msg_Exclamation(QStringLiteral("受付年月日が入力されていません！"),
                        QStringLiteral("作業指示書印字確認"));
        return false;
    }
    return true;
}

bool Siji_PrintConfirm(int kind)
{
    static const char16_t* kNames[5] = {u"(自家用乗用)", u"(自家用貨物)", u"(事業用)", u"(オートバイ)",
                                        u"(トレーラー)"};
    // A kind outside 0 to 4 leaves the form name out of the text instead of reading past the
    // table.
    const QString k = kind >= 0 && kind <= 4 ? QString::fromUtf16(kNames[kind]) : QString();
    const QString text = QStringLiteral("作業指示書") + k +
                         QStringLiteral("に[車検証記載事項][目視データ][作業指示]を印字します。\r\n") +
                         QStringLiteral("プリンターに作業指示書") + k +
                         QStringLiteral("をセットして下さい。\r\n") +
                         QStringLiteral("プリンターの印刷可のランプを点灯させて下さい。\r\n"
                                        "準備ができたら[OK]を選択して下さい。\r\n");
    return Msg_Exclamation(text, QStringLiteral("作業指示書印字確認"), 1) != AnsCancel;
}

DbResult Siji_Save(SijiJob& job, const SijiInputs& in)
{
    // A box counts as the clerk's change only where it differs from what it showed at opening; every other
    // column keeps what is stored now, whoever wrote it since.
    const SijiInputs& was = job.shown;
    const bool reception = in.reception != was.reception;
    const bool inspection = in.inspection != was.inspection;
    const bool expiry = in.expiry != was.expiry;
    const bool mileage = in.mileage != was.mileage;
    const bool tanks = in.tanksEnabled;
    const bool other = in.otherEnabled && in.other != was.other;
    const int32_t km = vb::CLng(in.mileage);
    // The transaction works on a copy, so a failed save leaves the caller's job as it was.
    SijiJob w = job;
    const DbResult r = Writes_InTransactionQuiet([&] {
        IndexRec key;
        key.車両ID = w.carId;
        w.index = JobRow_Update(key, [&](IndexRec& now) {
            if (reception)
                now.受付日 = stored(in.reception);
        });
        // Taken from the index row just updated, not from the one read at opening, so the
        // inspection slot and the mileage slots below belong to the visit stored now.
        const int n = w.index.入庫回数;
        KokyakuRec customer;
        customer.車両ID = w.carId;
        w.customer = JobRow_Update(customer, [&](KokyakuRec& now) {
            // The reception date is kept in the index row and in the customer's slot 0; both
            // change in one transaction and stay equal.
            if (reception)
                now.受付日[0] = stored(in.reception);
        });
        KensaRec visit;
        visit.車両ID = w.carId;
        visit.VisitSlot = uint8_t(n);
        w.kensa = JobRow_Update(visit, [&](KensaRec& now) {
            if (inspection)
                now.点検日 = stored(in.inspection);
        });
        SharyoRec vehicle;
        vehicle.車両ID = w.carId;
        w.vehicle = JobRow_Update(vehicle, [&](SharyoRec& v) {
            if (expiry)
                v.車検満了日 = stored(in.expiry);
            if (mileage) {
                if (n >= 1 && n <= 5) {
                    v.走行距離[size_t(n)] = km;
                    const bool certified = (uint32_t(w.index.進捗状況1) & kCertificateBits) != 0;
                    int32_t& atInspection = v.検査時走行距離[size_t(n)];
                    // An empty inspection mileage is filled even on a certified job. A filled one
                    // follows only while the job is not certified: 48000 becomes 48200 before
                    // certification and stays 48000 after it.
                    if (atInspection == 0 || (atInspection != km && !certified))
                        atInspection = km;
                }
                // Slot 0 is written whatever the visit number is, because Siji_InitialInputs shows
                // the mileage from there.
                v.走行距離[0] = km;
            }
            if (tanks && in.tankCount != was.tankCount)
                v.燃料タンク数 = int16_t(in.tankCount);
            if (tanks && in.tankCap1 != was.tankCap1)
                v.タンク容量1 = int16_t(in.tankCap1);
            if (tanks && in.tankCap2 != was.tankCap2)
                v.タンク容量2 = int16_t(in.tankCap2);
            if (other)
                v.記録簿その他 = in.other;
        });
    });
    AllDB_Close();
    // After success the job holds the rows as stored and the inputs become the new reference, so a
    // second save without edits changes no column. After a failure `shown` stays old, and a retry
    // still finds the same differences.
    if (r == DbOk) {
        job = w;
        job.shown = in;
    }
    return r;
}

DbResult Siji_MarkPrinted(const QString& carId)
{
    const DbResult r = Writes_InTransactionQuiet([&] {
        IndexRec key;
        key.車両ID = carId;
        JobRow_Update(key, [](IndexRec& now) {
            // The bit is added to the progress value of the row as updated here, so bits set by
            // others since the load are kept. The caller's job in memory does not receive the bit.
            now.進捗状況1 = int32_t(uint32_t(now.進捗状況1) | print::prog1::InstrPrinted);
        });
    });
    AllDB_Close();
    return r;
}

} // namespace lm::reports
