/*
 * Carries a booking from the pressed button to the marked job, and reads what the screen needs to
 * open. ApointFlow_Book lets the Apoint_ steps decide, asks the user in between and leaves the
 * outside work to the caller's ports. Refusals and the confirmation come before anything is sent,
 * and the job's marks are written after a successful transfer or for a trial marked as measured.
 * An empty outcome leaves the screen open.
 */
#include "line/apoint_flow.h"

#include "base/config_paths.h"
#include "base/messages.h"
#include "base/run_state.h"
#include "line/comm_ports.h"
#include "line/line_files.h"
#include "line/line_link.h"
#include "line/line_reserve.h"
#include "line/line_state.h"
#include "platform/env/prompter.h"
#include "platform/vb/vb.h"
#include "settings/mesinit_settings.h"
#include "settings/sysinit_settings.h"
#include "store/db_error.h"
#include "store/job_db.h"

namespace lm::line
{

namespace
{
using lm::vb::kCrLf;

const QString kBookTitle = QStringLiteral("検査ライン計測予約");

bool askYes(const QString& text, const QString& title)
{
    return Msg_Question(text, title) == AnsYes;
}

// A trial booking outside the product: the low-beam mode, then whether it is only marked measured (true:
// marked, with the dummy result written).
bool trialMarkedMeasured(const ApointSnapshot& snap, const ApointQuestions& ask,
                         const settings::MesIniSettings& mes, const ApointPorts& ports,
                         const std::function<void(bool)>& writeMarks)
{
    const bool lowBeam =
        ask.lowBeam && askYes(QStringLiteral("すれ違い灯モードでヘッドライトを検査しますか？"),
                              QStringLiteral("ヘッドライト検査方法"));
    const LowBeamMode mode = Apoint_LowBeam(mes.LowBeamTwoStep, lowBeam);
    // A no sends the caller on to the real transfer; the low-beam answer then goes unused, as it
    // reaches only the dummy result.
    if (!askYes(QStringLiteral("開発環境で検査予約を実行しました｡計測済み状態にしますか？") + kCrLf +
                    QStringLiteral("『はい(Y)』で計測済み状態に､『いいえ(N)』で通信を実行します｡"),
                QStringLiteral("検査予約実行")))
        return false;
    // Marked without the side-slip diagnosis, which has not been asked about yet.
    writeMarks(false);
    if (ports.dummyResult)
        ports.dummyResult(snap.job.index, mode.intensity, mode.axis);
    return true;
}

bool askSideSlip()
{
    return askYes(QStringLiteral("サイドスリップの診断機能を使用する") + kCrLf +
                      QStringLiteral("設定になっています。") + kCrLf +
                      QStringLiteral("サイドスリップの診断を実施しますか？"),
                  QStringLiteral("サイドスリップ診断"));
}

// The transfer under the line's busy mark, then the files and marks that follow it. False: the partner
// was not reached, nothing was sent.
bool transferAndMark(const ApointSnapshot& snap, const ApointBookPlan& plan,
                     const settings::MesIniSettings& mes, bool sideSlip, const ApointPorts& ports,
                     const std::function<void(bool)>& writeMarks)
{
    const settings::SysIniSettings& sys = settings::sysIni();
    const ApointLink link = Apoint_Link(plan, sys, lineState().ComPortNo);
    // Checked before the busy mark and the popup are set, because on false the caller returns at
    // once and skips the clean-up at its end.
    if (!ports.statusChk || !ports.statusChk(link.statusNumber, link.statusDir))
        return false;
    CommPopup_Show(link.popupPort, link.popupText, link.popupCaption);
    // From here ApointFlow_Book turns a second booking away. The mark is taken back at that
    // function's end, which the errors thrown below reach through its catch blocks.
    lineState().CommBusy = true;
    ReserveInput in;
    in.inspectionKind = snap.screen.kind;
    in.items = plan.booking.captions;
    in.wheelbase = snap.wheelbase;
    in.rearSlip = sideSlip;
    const std::optional<int> klass =
        ports.bodyClass ? ports.bodyClass(snap.job.model) : std::optional<int>(0);
    // Evaluated left to right: no class throws at once, otherwise the class is stored in the input
    // before the transfer reads it. An unset transfer or a false result throws the same DbAbort
    // error.
    if (!klass || (in.bodyClass = *klass, !ports.transfer || !ports.transfer(plan.line, snap.job, in, true)))
        throw DbError(ErrBase + DbAbort, QStringLiteral("****"), QString());
    // Reached only after a transfer that returned true, so a failed one leaves no reservation
    // file, no SYNC and no marks.
    const ApointAfter after = Apoint_After(plan, sys, mes.SstDiagnosis, sideSlip);
    if (!after.reserveIni.isEmpty())
        LineReserveIni_Write(ports.codeLists, snap.job.index, snap.job.customer, snap.job.vehicle,
                             snap.job.shashu, after.reserveIni, mes);
    if (after.sync)
        Sync_FileTouch(cfgpath::join(lineState().LineSendDir, QStringLiteral("SYNC")));
    writeMarks(sideSlip);
    return true;
}
} // namespace

ApointPorts ApointPorts_Line(LineLink& link)
{
    ApointPorts p;
    p.statusChk = [&link](int number, const QString& path) { return Comm_StatusChk(link, number, path); };
    p.transfer = [&link](int line, const LineJob& job, const ReserveInput& in, bool withCriteria) {
        return Reserve_Transfer(link, line, job, in, withCriteria);
    };
    p.codeLists = link.ports().codeLists;
    p.bodyClass = [&link](const CarModelRec& model) { return Line_BodyClass(link.ports(), model); };
    p.dummyResult = [&link](const IndexRec& index, bool intensityOnly, bool axisOnly) {
        Line_DummyResult(link, index, intensityOnly, axisOnly, false);
    };
    return p;
}

ScreenOutcome<> ApointFlow_Book(const ApointSnapshot& snap, const ApointPorts& ports)
{
    if (lineState().CommBusy)
        return {}; // a booking already waits for the line
    const settings::SysIniSettings& sys = settings::sysIni();
    const ApointScreen& a = snap.screen;
    const ApointBookPlan plan = Apoint_BookPlan(a, sys);
    if (plan.refused)
        return {};
    const int line = plan.line;
    LineDirs_Set(line);
    if (plan.networked && !Line_ReserveCountChk(line))
        return {};
    if (!askYes(Apoint_ConfirmText(a, snap.carId, snap.job, Line_CarName(snap.job.model), sys),
                Apoint_ConfirmTitle(a.retest)))
        return {};
    const settings::MesIniSettings& mes = settings::MesIni_Fresh(line);
    // Captures by reference, so it must not be kept beyond this call. The diagnosis mark needs
    // both the setting at 1 and a yes.
    const auto writeMarks = [&](bool sideSlip) {
        Reserve_MarksWrite(snap.carId, [&](IndexRec& rec) {
            Apoint_Marks(rec, a.kind, line, mes.SstDiagnosis == 1 && sideSlip, plan.booking.mask);
        });
    };
    const ApointQuestions ask = Apoint_Questions(a, runState().ProductMode, mes.LowBeamTwoStep,
                                                 SideSlipDiagnosis_Offered(snap.job.model, mes));
    try {
        if (ask.trial && trialMarkedMeasured(snap, ask, mes, ports, writeMarks))
            return {ScreenOutcome<>::close()};
        const bool sideSlip = ask.sideSlip && askSideSlip();
        // False comes back before the busy mark is set, so there is nothing to clear and the user
        // can try again.
        if (!transferAndMark(snap, plan, mes, sideSlip, ports, writeMarks))
            return {};
    } catch (const DbError& e) {
        e.raise();
        // DbAbort stands for a booking stopped during the transfer: it is raised but not reported
        // here.
        if (e.number() != ErrBase + DbAbort)
            DbError_Report(kBookTitle);
    } catch (const dao::DaoError& e) {
        Err_FromDao(e, storeState().AccDbName);
        DbError_Report(kBookTitle);
    }
    // Success and caught errors both end here, so the busy mark, the popup and the databases are
    // released even after a failed transfer.
    lineState().CommBusy = false;
    CommPopup_Hide();
    AllDB_Close();
    return {ScreenOutcome<>::close()};
}

namespace
{
const QString kOpeningSource = QStringLiteral("検査予約(Form_Active)");
} // namespace

std::optional<LineJob> ApointFlow_ReadJob(const QString& carIdDisp)
{
    // Declared outside the try, so the session still lives while a failure is reported and ends
    // when the function returns.
    const JobDbSession session;
    try {
        return LineJob_Read(carIdDisp, true);
    } catch (const DbError& e) {
        e.raise();
        DbError_Report(kOpeningSource);
        return std::nullopt;
    }
}

std::optional<ApointItems> ApointFlow_Items(const LineJob& job, const settings::MesIniSettings& mes, int kind,
                                            bool retest, bool ownCriteria)
{
    const std::optional<QString> order = Apoint_OrderText(mes, job.model);
    if (!order) {
        // Built only to be raised for the report, not thrown.
        DbError(ErrBase + 99, QString(), QStringLiteral("車種データの速度検出が不正です｡")).raise();
        DbError_Report(kOpeningSource);
        return std::nullopt;
    }
    return Apoint_Opening(job, *order, kind, retest, ownCriteria, mes.SmokeTester);
}

} // namespace lm::line
