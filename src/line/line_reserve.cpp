/*
 * Turns a vehicle's job into a measurement reservation for an inspection line and records it in
 * the board row. MeasReserve_Start asks the user for the line and the options, while
 * MeasReserve_Headlight gets them from its caller. Both read the job, check the link, fill a
 * ReserveInput and pass it to Reserve_Transfer, which writes a file on a network link and
 * otherwise sends or holds frames. The reservation marks are set only after that succeeded, or
 * ahead of a dummy result in a development run. Reserve_Rebuild goes the other way and derives
 * line and items from the stored marks.
 */
#include "line/line_reserve.h"
#include "base/files.h"

#include "base/config_paths.h"
#include "base/messages.h"
#include "base/run_state.h"
#include "line/comm_ports.h"
#include "line/line_files.h"
#include "line/line_link.h"
#include "line/line_state.h"
#include "line/line_transport.h"
#include "measure/brake_standards.h"
#include "platform/env/prompter.h"
#include "platform/ini/ini_file.h"
#include "platform/vb/vb.h"
#include "print/marks.h"
#include "settings/key_values.h"
#include "settings/sysinit_keys.h"
#include "settings/sysinit_settings.h"
#include "store/db_error.h"
#include "store/job_db.h"
#include "store/job_rows.h"
#include "store/wheelbase_master.h"

#include <QDir>

namespace lm::line
{

namespace
{
using lm::vb::kCrLf;

const settings::SysIniSettings& reserveSys()
{
    return settings::sysIni();
}

bool networked()
{
    return reserveSys().LineConnectMode() == 1;
}

bool handheldPath()
{
    return reserveSys().HhcType() == 1 && reserveSys().NoLineLink;
}

QString lineLabel(int line)
{
    return line == 0 ? reserveSys().PortLabel1 : reserveSys().PortLabel2;
}

int portOf(int line)
{
    return reserveSys().LineDouble == 1 && line == 1 ? lineState().ComPortNo[1] : lineState().ComPortNo[0];
}

// The link to the line checked (its shared folder on a network link, else its port) and the sending
// popup shown; false when the check has found it down (and said so).
bool lineReady(LineLink& link, int line, int port)
{
    // A network link is checked by line index and shared folder, a serial one by port number with
    // no folder.
    const bool ok =
        networked() ? Comm_StatusChk(link, line,
                                     line == 0 ? reserveSys().Line1_SharedDir : reserveSys().Line2_SharedDir)
                    : Comm_StatusChk(link, port, QString());
    if (!ok)
        return false;
    CommPopup_Show(port, QStringLiteral("データを") + lineLabel(line) + QStringLiteral("へ送信中！"),
                   QString(lineLabel(line)).replace(QStringLiteral("検査ライン"), QStringLiteral("LINE")));
    return true;
}

// Ends the transfer state whatever happened.
struct TransferEnd {
    // Runs on every way out of the try block that holds it, so neither the busy flag nor the popup
    // outlives a cancelled or failed transfer. On an exception it runs before the handler, so the
    // popup is already hidden when the error is reported.
    ~TransferEnd()
    {
        lineState().CommBusy = false;
        CommPopup_Hide();
    }
};
} // namespace

// The order and the spelling both matter: Reserve_Rebuild picks names by position (0 side slip, 1
// and 2 the front and rear brakes, 3 to 7 the rest), and MeasReserve_Start removes the exhaust gas
// item by its exact text.
QStringList Reserve_AllItems()
{
    return {QStringLiteral("ｻｲﾄﾞｽﾘｯﾌﾟ"),  QStringLiteral("前輪ﾌﾞﾚｰｷ"), QStringLiteral("後輪ﾌﾞﾚｰｷ"),
            QStringLiteral("ｽﾋﾟｰﾄﾞﾒｰﾀｰ"), QStringLiteral("排気ｶﾞｽ"),   QStringLiteral("ﾍｯﾄﾞﾗｲﾄ"),
            QStringLiteral("駐車ﾌﾞﾚｰｷ"),  QStringLiteral("離脱ﾌﾞﾚｰｷ")};
}

std::array<bool, 2> Reserve_UsableLines(const CarModelRec& m)
{
    return measure::LineBrakeFit_Check(m.前前軸重, m.前後軸重, m.後前軸重, m.後後軸重, m.・種別);
}

// An empty result means that neither line can measure the brakes, and MeasReserve_Start refuses
// the reservation on it.
QString LineChoice_Captions(const std::array<bool, 2>& usable)
{
    if (usable[0] && usable[1])
        return QStringLiteral("検査ライン①:検査ライン②:キャンセル:");
    if (usable[0])
        return QStringLiteral("検査ライン①:キャンセル:");
    if (usable[1])
        return QStringLiteral("検査ライン②:キャンセル:");
    return {};
}

std::optional<int> LineChoice_Line(int answer, bool twoLines, const std::array<bool, 2>& usable)
{
    if (answer == AnsOk) {
        if (!twoLines || usable[0])
            return 0;
        if (usable[1])
            return 1;
        return std::nullopt;
    }
    if (answer == AnsYes)
        return 0;
    if (answer == AnsNo)
        return 1;
    return std::nullopt;
}

bool SideSlipDiagnosis_Offered(const CarModelRec& m, const settings::MesIniSettings& mes)
{
    if (m.・軸操舵 != 0 || mes.SstDiagnosis != 1)
        return false;
    // The measuring order has one column for ・速度検出 0 and another for its other values; only the
    // model's own column is searched.
    const size_t column = m.・速度検出 == 0 ? 0 : 1;
    for (const QString& step : mes.MeasOrder[column])
        if (Order_Wide(step) == QStringLiteral("サイドスリップ（後輪）"))
            return true;
    return false;
}

void Reserve_Marks(IndexRec& rec, uint32_t mark, int line, bool sideSlipDiagnosis)
{
    uint32_t p1 = uint32_t(rec.進捗状況1) & ~print::prog1::LineReservations;
    rec.進捗状況1 = int32_t(p1 | mark);
    uint32_t p2 = uint32_t(rec.進捗状況2) & ~(print::prog2::OnLine2 | print::prog2::SideSlipDiagnosis);
    if (line == 1)
        p2 |= print::prog2::OnLine2;
    if (sideSlipDiagnosis)
        p2 |= print::prog2::SideSlipDiagnosis;
    rec.進捗状況2 = int32_t(p2);
}

void Reserve_MarksCleared(IndexRec& rec)
{
    rec.進捗状況1 = int32_t(uint32_t(rec.進捗状況1) & ~print::prog1::LineReservations);
    rec.進捗状況2 =
        int32_t(uint32_t(rec.進捗状況2) & ~(print::prog2::OnLine2 | print::prog2::SideSlipDiagnosis));
    // The items go as well, since Reserve_Rebuild reads this field to tell which ones a
    // single-item reservation asked for.
    rec.汎用フラグ1 = int32_t(uint32_t(rec.汎用フラグ1) & ~print::general1::Items);
}

void Reserve_MarksWrite(const QString& carIdDisp, const std::function<void(IndexRec&)>& change)
{
    IndexRec rec;
    rec.車両ID = carIdDisp;
    try {
        // The board row as stored inside the transaction: only the reservation's marks change.
        dao::Transaction t = DaoWs().beginTrans();
        JobRow_Update(rec, change);
        t.commit();
    } catch (const WriteFailed& e) {
        // The callers' handlers take DbError, so a failed write is turned into one that names the
        // database and table.
        throw DbError::fromResult(e.result, storeState().AccDbName, storeState().AccTblName);
    }
}

// Gives 0 when BrakeTesters is not 1 or the car name code has no entry. Callers pass the 0 on in
// the reservation and do not treat it as an error.
int Reserve_Wheelbase(const CarModelRec& model, const settings::MesIniSettings& mes)
{
    if (mes.BrakeTesters != 1)
        return 0;
    const std::optional<QString> name = Line_CarName(model);
    if (!name)
        return 0;
    QString katashiki = model.型式;
    int16_t wb = 0;
    Wheelbase_Lookup(katashiki, *name, wb, 0);
    return wb;
}

// True means that the reservation was written, held or sent, and the callers set the board marks
// only then. False means that nothing is reserved by this call.
bool Reserve_Transfer(LineLink& link, int line, const LineJob& job, const ReserveInput& inIn,
                      bool withCriteria)
{
    const settings::MesIniSettings& mes = settings::MesIni_Fresh(line);
    const LineEnv env = LineEnv::current();
    // The caller supplies only the choices; the four records are taken from the job, whatever inIn
    // holds for them.
    ReserveInput in = inIn;
    in.index = job.index;
    in.vehicle = job.vehicle;
    in.model = job.model;
    in.kensa = job.kensa;
    // A reservation refused or not written leaves none of the job's earlier one for the line to take in
    // its place (a held reservation is the board row's, whichever vehicle stood there before). Where its
    // reservation file went, the line holds none for the job any more: the board row's marks, as stored
    // now, say so too, and the board shows it (a file the line took already stands for its marks).
    const auto refused = [&](const QString& text) {
        // Dropped before the message is shown, because the outcome adds its own text to it.
        const EarlierReservation earlier = LineReserve_DropEarlier(job.index);
        Msg_Exclamation(text + earlier.text, lineLabel(line) + QStringLiteral("計測予約"));
        if (earlier.reservationGone) {
            Reserve_MarksWrite(job.index.車両ID, [](IndexRec& rec) { Reserve_MarksCleared(rec); });
            if (link.ports().boardReload)
                link.ports().boardReload();
        }
        // The false lets this end a return expression: in `write || refused(text)` it runs only
        // when the write failed.
        return false;
    };
    const auto built = Line_ReserveFrame(mes, env, in);
    // A refusal ends the call before any criteria frame is built or sent, so the line gets no
    // criteria without a reservation to go with them.
    if (const ReserveRefusal* refusal = std::get_if<ReserveRefusal>(&built))
        return refused(ReserveRefusal_Text(*refusal));
    const LineFrame& reserve = std::get<LineFrame>(built);
    const LineFrame f1 = Line_CriteriaFrame(mes, env, job.vehicle, job.model, 1);
    const LineFrame f9 = Line_CriteriaFrame(mes, env, job.vehicle, job.model, 9);
    if (networked()) {
        QByteArray& buf = lineState().LineReserveBuf;
        // The two criteria frames stand before the reservation, in one block. The content goes
        // through the shared buffer, as the write call is given only the vehicle number, so the
        // buffer must be filled first.
        buf = f1.bytes() + f9.bytes() + reserve.bytes();
        return LineReserveFile_Write(Line_VehicleNo(job.index.車両ID, job.index.レコード)) ||
               refused(QStringLiteral("予約ﾌｧｲﾙを書き込めません｡"));
    }
    if (handheldPath()) {
        Msg_Exclamation(QStringLiteral("ハンドヘルドへの送信はまだ組み込まれていません｡"),
                        QStringLiteral("ハンドヘルド"));
        return false;
    }
    LineTransport& t = link.transport();
    // Criteria go ahead of the reservation they belong to, and a failed send stops here, so no
    // reservation follows incomplete criteria. The second frame is sent only when OwnCriteriaJudge
    // is 1.
    if (withCriteria && env.LineCpu != 5) {
        if (!t.Line_FrameSend(f1, line))
            return false;
        if (reserveSys().OwnCriteriaJudge() == 1 && !t.Line_FrameSend(f9, line))
            return false;
    }
    // With LineCpu 5 the reservation is held each time, otherwise when Reserve_IsHeld says so. It
    // is stored in the Line1OA2FADir folder whichever line was chosen, and a stored one counts as
    // success, so the marks are set although the line has not received it yet.
    if (env.LineCpu == 5 || Reserve_IsHeld(reserve, in.beamSwap, in.headlightOnly)) {
        const QString dir = cfgpath::toLocal(reserveSys().Line1OA2FADir);
        QDir().mkpath(dir);
        // The held reservation of the job's board row: its exchange file, whole.
        return (reserve.bytes().size() == kFrameSize &&
                File_SaveExchange(cfgpath::join(dir, Reserve_HeldName(job.index.レコード)),
                                  reserve.bytes())) ||
               refused(QStringLiteral("予約ﾌｧｲﾙを書き込めません｡"));
    }
    if (!t.Line_FrameSend(reserve, line))
        return false;
    // Sent: a reservation of the board row held earlier is superseded, and the resend of held
    // reservations would hand the line that one for this job.
    const QString held = cfgpath::toLocal(reserveSys().Line1OA2FADir);
    if (!held.isEmpty())
        ini::DropExchangeFile(cfgpath::join(held, Reserve_HeldName(job.index.レコード)));
    return true;
}

// Works out what a stored reservation asked for. In `entry` the value 1 means left out and other
// values keep the item. inspStage goes in and out: it is replaced when a passed or failed mark
// stands, and otherwise keeps the caller's value.
RebuiltReserve Reserve_Rebuild(const LineJob& job, int& inspStage)
{
    RebuiltReserve r;
    const uint32_t p1 = uint32_t(job.index.進捗状況1);
    const uint32_t p2 = uint32_t(job.index.進捗状況2);
    // Completion is the absence of the three pre-inspection marks, so a row with no reservation
    // mark at all also counts as completion.
    r.completion =
        (p1 & (print::prog1::PreReserved | print::prog1::PreSingle | print::prog1::PreReserved2)) == 0;
    const bool retest = (p1 & (print::prog1::PreReserved | print::prog1::CompReserved)) != 0;
    // With LineDouble 0 the OnLine2 bit is ignored and the line is 0.
    r.line = reserveSys().LineDouble == 0 ? 0 : ((p2 & print::prog2::OnLine2) != 0 ? 1 : 0);
    std::array<int, 8> entry{2, 2, 2, 2, 2, 2, 2, 2};
    bool frontOff = false, rearOff = false;
    const uint32_t g = uint32_t(job.index.汎用フラグ1);
    // A set bit means that the item is wanted. For g = 0x22 the bits 0x2 and 0x20 stand: rearOff
    // becomes true, entries 0, 3, 4, 6 and 7 become 1, and the list is front brake and headlight.
    if ((p1 & (print::prog1::PreSingle | print::prog1::CompSingle)) != 0) {
        r.fromMenu = false;
        if (!(g & 0x1))
            entry[0] = 1;
        frontOff = !(g & 0x2);
        rearOff = !(g & 0x4);
        // entry[1] covers both brakes and is switched off only when neither is wanted; a single
        // one is left to frontOff and rearOff when the list is filled.
        if (frontOff && rearOff)
            entry[1] = 1;
        const int bits[5] = {0x8, 0x10, 0x20, 0x40, 0x80};
        for (int i = 0; i < 5; ++i)
            if (!(g & uint32_t(bits[i])))
                entry[size_t(3 + i)] = 1;
    } else {
        r.fromMenu = true;
        // Completion marks are tested first, so a row that carries results of both inspections
        // gives stage 1.
        if (p1 & (print::prog1::CompPassed | print::prog1::CompFailed))
            inspStage = 1;
        else if (p1 & (print::prog1::PrePassed | print::prog1::PreFailed))
            inspStage = 0;
        if (retest) {
            // Each item has two bits in the judgement word, and the value 1 leaves it out of the
            // retest. For w = 0x104, shift 2 gives entry[1] = 1 and shift 8 gives entry[3] = 1, so
            // both brakes and the speedometer drop out while the zeros keep the others. The -1
            // skips entry[2], which is not read, as the rear brake follows entry[1].
            const uint32_t w = uint32_t(job.kensa.判定[size_t(inspStage == 1 ? 1 : 0)]);
            const int shifts[8] = {0, 2, -1, 8, 10, 12, 4, 6};
            for (int i = 0; i < 8; ++i)
                if (shifts[i] >= 0)
                    entry[size_t(i)] = int((w >> shifts[i]) & 3u);
        } else {
            const settings::MesIniSettings& mes = settings::MesIni_Fresh(r.line);
            const int eng = job.model.・エンジン;
            // The same engine and smoke settings make MeasReserve_Start ask about the smoke
            // measurement; a change to one test has to be made in the other, or the rebuilt items
            // differ from those reserved.
            const bool diesel = eng == 3 || eng == 4 || eng == 8 || (eng >= 10 && eng <= 12);
            if (diesel && mes.SmokeTester != 0 && mes.SmokeAllVehicles == 0 && !(g & 0x10))
                entry[4] = 1;
        }
    }
    const QStringList all = Reserve_AllItems();
    if (entry[0] != 1)
        r.items << all[0];
    if (entry[1] != 1) {
        if (!frontOff)
            r.items << all[1];
        if (!rearOff)
            r.items << all[2];
    }
    for (int i = 3; i <= 7; ++i)
        if (entry[size_t(i)] != 1)
            r.items << all[i];
    // The diagnosis bit counts only while the side-slip item itself is in the list.
    r.sideSlipDiagnosis = r.items.contains(all[0]) && (p2 & print::prog2::SideSlipDiagnosis) != 0;
    return r;
}

namespace
{
QString confirmationText(const QString& carId, const LineJob& job, bool completion)
{
    const std::optional<QString> name = Line_CarName(job.model);
    QStringList lines{carId, job.customer.依頼者,
                      name.value_or(QStringLiteral("メーカー不明")) + QStringLiteral("  ") + job.model.通称名,
                      job.model.型式};
    // The record number is added only when this setting is not 0, in full-width digits.
    if (settings::sysInt(settings::sysinit::kMeasVehicleCheck) != 0)
        lines << QString()
              << QStringLiteral("レコード№ = ") +
                     vb::StrConv(QString::number(job.index.レコード), vb::vbWide);
    lines << QString()
          << QStringLiteral("この車両の") +
                 (completion ? QStringLiteral("完成検査") : QStringLiteral("前検査")) +
                 QStringLiteral("予約をします。");
    return lines.join(kCrLf);
}

// DbAbort marks a deliberate stop, thrown in this code when the body class is missing or
// Reserve_Transfer returned false. It is raised but not reported, so a refusal that has shown its
// own message is not followed by a second one.
void reportError(const DbError& e, const QString& title)
{
    e.raise();
    if (e.number() != ErrBase + DbAbort)
        DbError_Report(title);
}
} // namespace

// True when the reservation was sent, held or written, or a dummy result was made instead; false
// after a cancel as well as after an error. The questions come before the link check and the marks
// after the transfer, so a user who cancels leaves the board row and the line as they were.
bool MeasReserve_Start(LineLink& link, const QString& carId, bool fromMenu, bool completion)
{
    QString title = QStringLiteral("計測予約");
    LineState& st = lineState();
    try {
        TransferEnd end;
        LineJob job = LineJob_Read(carId, true);
        AllDB_Close();
        QString text = confirmationText(carId, job, completion);
        const QString runTitle =
            completion ? QStringLiteral("完成検査予約実行") : QStringLiteral("前検査予約実行");
        // The line choice judges the job's own car model (the master's when it has no F車種 row).
        const std::array<bool, 2> usable =
            reserveSys().LineDouble != 0 ? Reserve_UsableLines(job.model) : std::array<bool, 2>{true, true};
        int answer = AnsOk;
        if (reserveSys().LineDouble != 0) {
            const QString captions = LineChoice_Captions(usable);
            if (captions.isEmpty()) {
                Msg_Exclamation(
                    text + kCrLf + kCrLf +
                        QStringLiteral(
                            "この車両はどちらの検査ラインでもブレーキを計測できないため予約できません｡"),
                    runTitle);
                return false;
            }
            text += QStringLiteral("どちらの検査ラインへ予約しますか？") + kCrLf + kCrLf;
            const int buttons = usable[0] && usable[1] ? 3 : 1;
            answer = Msg_Custom(text, runTitle, 32, buttons, std::nullopt, true, captions);
            if (buttons == 1 && answer == AnsOk)
                answer = AnsOk;
            else if (buttons == 1)
                answer = AnsCancel;
        } else if (!((reserveSys().HhcType() == 5 || reserveSys().HhcType() == 6) &&
                     link.ports().equipmentActive && link.ports().equipmentActive())) {
            answer = Msg_Exclamation(text, runTitle, 1);
        }
        const std::optional<int> chosen = LineChoice_Line(answer, reserveSys().LineDouble != 0, usable);
        if (!chosen)
            return false;
        const int line = *chosen;
        // Set again now that the line is known, so that errors from here on are reported under its
        // name.
        title =
            (handheldPath() ? QStringLiteral("ハンドヘルド") : lineLabel(line)) + QStringLiteral("計測予約");
        const settings::MesIniSettings& mes = settings::MesIni_Fresh(line);
        const int wheelbase = Reserve_Wheelbase(job.model, mes);
        if (networked() && !Line_ReserveCountChk(line))
            return false;
        bool sideSlip = false;
        if (SideSlipDiagnosis_Offered(job.model, mes))
            sideSlip = Msg_Question(QStringLiteral("サイドスリップの診断機能を使用する") + kCrLf +
                                        QStringLiteral("設定になっています。") + kCrLf +
                                        QStringLiteral("サイドスリップの診断を実施しますか？"),
                                    QStringLiteral("サイドスリップ診断")) == AnsYes;
        LineDirs_Set(line);
        const uint32_t mark = completion ? print::prog1::CompReserved2 : print::prog1::PreReserved2;
        bool smokeNumeric = false;
        // smokeNumeric is captured by reference because the diesel question further down settles
        // it. The SmokeNumeric bit is written either way, so a value from an earlier reservation
        // does not remain.
        const auto writeMarks = [&] {
            Reserve_MarksWrite(carId, [&](IndexRec& rec) {
                Reserve_Marks(rec, mark, line, mes.SstDiagnosis == 1 && sideSlip);
                rec.汎用フラグ1 =
                    int32_t(smokeNumeric ? uint32_t(rec.汎用フラグ1) | print::general1::SmokeNumeric
                                         : uint32_t(rec.汎用フラグ1) & ~print::general1::SmokeNumeric);
            });
            if (link.ports().boardReload)
                link.ports().boardReload();
        };
        if (!runState().ProductMode) {
            bool intensity = false, axis = false;
            if (mes.LowBeamTwoStep != 0 &&
                Msg_Question(QStringLiteral("すれ違い灯モードでヘッドライトを検査しますか？"),
                             QStringLiteral("ヘッドライト検査方法")) == AnsYes) {
                // LowBeamTwoStep 1 asks for the axis and 2 for the intensity. Both flags reach
                // only the dummy result; a reservation that goes on to the line does not carry
                // them.
                axis = mes.LowBeamTwoStep == 1;
                intensity = mes.LowBeamTwoStep == 2;
            }
            if (Msg_Question(
                    QStringLiteral("開発環境で検査予約を実行しました｡計測済み状態にしますか？") + kCrLf +
                        QStringLiteral("『はい(Y)』で計測済み状態に､『いいえ(N)』で通信を実行します｡"),
                    QStringLiteral("検査予約実行")) == AnsYes) {
                // The dummy path stores the marks first, then makes the result, and returns before
                // any link check or transfer.
                writeMarks();
                Line_DummyResult(link, job.index, intensity, axis, false);
                return true;
            }
        }
        QStringList items = Reserve_AllItems();
        const int eng = job.model.・エンジン;
        const bool diesel = eng == 3 || eng == 4 || eng == 8 || (eng >= 10 && eng <= 12);
        if (diesel && mes.SmokeTester != 0 && mes.SmokeAllVehicles == 0) {
            const int a = Msg_Custom(
                QStringLiteral("計測予約しようとしている車両はディーゼル車です｡") + kCrLf + lineLabel(line) +
                    QStringLiteral("で黒煙計測を実施するか省略するか選んで下さい｡") + kCrLf +
                    QStringLiteral("実施を選んだ場合であっても黒煙計測画面が表示された状態で") + kCrLf +
                    QStringLiteral("リモコンの完了ボタンを押せば計測を省略できます｡"),
                runTitle, 32, 3, std::nullopt, true, QStringLiteral("数値計測:目視確認:予約中止:"));
            // AnsYes keeps the exhaust item and marks it as numeric, AnsNo takes the item out of
            // the reservation, and other answers end the call before anything was sent.
            if (a == AnsYes)
                smokeNumeric = true;
            else if (a == AnsNo)
                items.removeAll(QStringLiteral("排気ｶﾞｽ"));
            else
                return false;
        }
        // The handheld uses the second port, whichever line was chosen.
        const int port = handheldPath() ? lineState().ComPortNo[1] : portOf(line);
        if (handheldPath()) {
            if (!Comm_StatusChk(link, lineState().ComPortNo[1], QString()))
                return false;
            CommPopup_Show(port, QStringLiteral("データをハンドヘルドへ送信中！"), QStringLiteral("HHC"));
        } else if (!lineReady(link, line, port)) {
            return false;
        }
        st.CommBusy = true;
        ReserveInput in;
        in.fromMenu = fromMenu;
        in.inspectionKind = completion ? 1 : 0;
        in.items = items;
        in.wheelbase = wheelbase;
        in.rearSlip = sideSlip;
        // No value means that the shape code has no entry; the reservation then stops before the
        // transfer instead of going out with a guessed class.
        const std::optional<int> klass = Line_BodyClass(link.ports(), job.model);
        if (!klass)
            throw DbError(ErrBase + DbAbort, QStringLiteral("****"), QString());
        in.bodyClass = *klass;
        if (!Reserve_Transfer(link, line, job, in, true))
            throw DbError(ErrBase + DbAbort, QStringLiteral("****"), QString());
        // Follows a successful transfer. With the diagnosis chosen, the file is an .ini on both
        // kinds of link; without it, a .txt and only on a network link.
        if (mes.SstDiagnosis == 1) {
            if (sideSlip)
                LineReserveIni_Write(link.ports().codeLists, job.index, job.customer, job.vehicle, job.model,
                                     QStringLiteral(".ini"), mes);
            else if (networked())
                LineReserveIni_Write(link.ports().codeLists, job.index, job.customer, job.vehicle, job.model,
                                     QStringLiteral(".txt"), mes);
        }
        // Touched after the reservation and the vehicle file, so that SYNC does not announce files
        // that are still to be written.
        if (networked() ||
            ((reserveSys().LineCpuActive == 4 || reserveSys().LineCpuActive == 7) && mes.SstDiagnosis == 1))
            Sync_FileTouch(cfgpath::join(st.LineSendDir, QStringLiteral("SYNC")));
        writeMarks();
        return true;
    } catch (const DbError& e) {
        reportError(e, title);
    } catch (const dao::DaoError& e) {
        Err_FromDao(e, storeState().AccDbName);
        DbError_Report(title);
    }
    // Reached only after a caught error, when tables may still be open.
    AllDB_Close();
    return false;
}

// Reserves the headlight alone, with no confirmation dialog, on the line the caller names. It sets
// a Single mark, which makes Reserve_Rebuild read the items from 汎用フラグ1.
bool MeasReserve_Headlight(LineLink& link, const QString& carId, bool completion, int line,
                           bool intensityOnly, bool axisOnly, bool redo)
{
    // Other line values, such as 255, are turned down without a message.
    if (line != 0 && line != 1)
        return false;
    QString title = lineLabel(line) + QStringLiteral("計測予約");
    if (intensityOnly)
        title += QStringLiteral("(すれ違い灯二段階測定の光度だけ)");
    if (axisOnly)
        title += QStringLiteral("(すれ違い灯二段階測定の光軸だけ)");
    if (redo)
        title += QStringLiteral("(ヘッドライトの検査し直し)");
    LineState& st = lineState();
    try {
        TransferEnd end;
        // The customer is not read, as no confirmation text or vehicle file is made here.
        LineJob job = LineJob_Read(carId, false);
        const settings::MesIniSettings& mes = settings::MesIni_Fresh(line);
        const int wheelbase = Reserve_Wheelbase(job.model, mes);
        if (networked() && !Line_ReserveCountChk(line))
            return false;
        LineDirs_Set(line);
        const uint32_t mark = completion ? print::prog1::CompSingle : print::prog1::PreSingle;
        const auto writeMarks = [&] {
            Reserve_MarksWrite(carId, [&](IndexRec& rec) {
                uint32_t p1 = uint32_t(rec.進捗状況1) & ~print::prog1::LineReservations;
                rec.進捗状況1 = int32_t(p1 | mark);
                // SideSlipDiagnosis is left as it stands; Reserve_Rebuild ignores it unless the
                // side-slip item is listed.
                uint32_t p2 = uint32_t(rec.進捗状況2) & ~print::prog2::OnLine2;
                rec.進捗状況2 = int32_t(line == 1 ? p2 | print::prog2::OnLine2 : p2);
                // Assigned, not added: item bits of an earlier reservation would otherwise make
                // Reserve_Rebuild list more than the headlight.
                rec.汎用フラグ1 = int32_t(print::general1::Headlight);
            });
            if (link.ports().boardReload)
                link.ports().boardReload();
        };
        if (!runState().ProductMode &&
            Msg_Question(QStringLiteral("開発環境で検査予約を実行しました｡計測済み状態にしますか？") + kCrLf +
                             QStringLiteral("『はい(Y)』で計測済み状態に､『いいえ(N)』で通信を実行します｡"),
                         QStringLiteral("検査予約実行")) == AnsYes) {
            writeMarks();
            Line_DummyResult(link, job.index, intensityOnly, axisOnly, true);
            return true;
        }
        if (!lineReady(link, line, portOf(line)))
            return false;
        st.CommBusy = true;
        ReserveInput in;
        in.inspectionKind = completion ? 1 : 0;
        in.items = {QStringLiteral("ﾍｯﾄﾞﾗｲﾄ")};
        in.wheelbase = wheelbase;
        in.intensityOnly = intensityOnly;
        in.axisOnly = axisOnly;
        in.headlightOnly = redo;
        const std::optional<int> klass = Line_BodyClass(link.ports(), job.model);
        // The 0 is only a filler. Without a class the next condition throws before
        // Reserve_Transfer is called, so it does not reach the line.
        in.bodyClass = klass.value_or(0);
        // On a network link the criteria frames are rebuilt for this vehicle, not left from another.
        if (!klass || !Reserve_Transfer(link, line, job, in, false))
            throw DbError(ErrBase + DbAbort, QStringLiteral("****"), QString());
        if (networked())
            Sync_FileTouch(cfgpath::join(st.LineSendDir, QStringLiteral("SYNC")));
        writeMarks();
        if (link.ports().boardUnload)
            link.ports().boardUnload();
        return true;
    } catch (const DbError& e) {
        reportError(e, title);
    } catch (const dao::DaoError& e) {
        Err_FromDao(e, storeState().AccDbName);
        DbError_Report(title);
    }
    AllDB_Close();
    return false;
}

} // namespace lm::line
