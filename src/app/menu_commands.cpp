/*
 * Runs the menu commands that need more than opening a screen: reserving and cancelling
 * inspections, choosing a print or diagnosis screen, and starting outside programs or the
 * shut-down. A typical command takes the board's vehicle into the shared MainFormState, tests the
 * job's progress bits through the MenuPre functions, then opens a screen or calls a hook from
 * LinkPorts. Each test that fails ends the command, usually after the test has shown its own
 * message. The vehicle has to be taken over first, because the later tests read their rows by
 * state().vehicle.id. Commands that close the program leave their choices in MainFormState and the
 * system settings before they call unloadMain.
 */
#include "app/menu_commands.h"

#include "certificate/screen/print_lock.h"
#include "platform/vb/vb.h"

#include "app/flows/program_files.h"
#include "app/flows/remote_support.h"
#include "app/menu_prereq.h"
#include "base/ext_process.h"
#include "base/messages.h"
#include "base/run_state.h"
#include "lmstool/link_programs.h"
#include "lmstool/menu_show.h"
#include "lmstool/ui/PasswordApproval.h"
#include "platform/codepage/codepage.h"
#include "platform/env/prompter.h"
#include "platform/registry/registry.h"
#include "settings/cust_pwd.h"
#include "settings/key_values.h"
#include "settings/paths.h"
#include "settings/prtinit_keys.h"
#include "settings/prtinit_settings.h"
#include "settings/sysinit_settings.h"
#include "settings/tax_init.h"
#include "store/index_table.h"
#include "store/job_db.h"
#include "store/job_rows.h"
#include "store/sharyo_table.h"

#include <QApplication>
#include <QFile>
#include <QProcessEnvironment>

namespace lm::app
{

namespace
{
using lm::vb::kCrLf;
// Bits 10 to 15 of 進捗状況1; one set bit is enough for a job to count as reserved.
constexpr quint32 kReserveMarks = 0xFC00;

// Reads the current vehicle's row into a freshly cleared record. The databases stay open
// afterwards on success and on failure, so each caller has to run AllDB_Close itself.
bool readIndex(MenuHost& host, IndexRec& rec)
{
    rec = IndexRec{};
    rec.車両ID = host.state().vehicle.id;
    int showMsg = -1;
    return Index_Access(0, rec, showMsg) == 0;
}
} // namespace

bool Retest_FailMarkChk(MenuHost& host, quint32 failMark, const QString& title)
{
    // The empty step name keeps MenuPre_StepChk silent, so the message below is the only one from
    // this pair. Mode 0 asks for every bit of failMark.
    if (MenuPre_StepChk(host, failMark, 0, QString()))
        return true;
    Msg_Info(QStringLiteral("まだ検査していないか全て合格しています！"), title);
    return false;
}

// Decides between the appointment screen and a direct reservation. A job with a fail mark goes to
// the retest screen, one with a pass mark to the normal appointment screen, and a job with neither
// is reserved at once through MeasReserve_Start. Completion with LineCpu 7 skips the appointment
// screens and is reserved directly whatever its marks are.
void ReserveAll_Run(MenuHost& host, bool completion)
{
    const auto& hooks = host.links();
    // An unset hook counts as not busy, so the command also works without a line link.
    if (hooks.Comm_BusyChk && hooks.Comm_BusyChk())
        return;
    if (!MenuPre_VehicleGet(host, 0))
        return;
    if (PeriodicalInspectionMsg(host, completion ? QStringLiteral("完成検査全予約")
                                                 : QStringLiteral("前検査全予約")) == AnsNo)
        return;
    if (!OtherPc_Check(host))
        return;
    // The line settings are brought up to date before any reservation is made, since MESINIT.ini
    // may have changed since it was loaded.
    LineSettings_Refresh(host);
    if (!MenuPre_StepChk(host, 0x2, 0, QStringLiteral("装備入力")))
        return;
    const bool line7 = settings::sysIni().LineCpu() == 7;
    // Each inspection has its own pair of result bits in 進捗状況1: bits 31 and 30 are fail and pass
    // for completion, bits 29 and 28 for the pre-inspection.
    const quint32 failMark = completion ? 0x80000000u : 0x20000000u;
    const quint32 passMark = completion ? 0x40000000u : 0x10000000u;
    const auto apoint = [&host](ReservationKind kind) {
        MenuCommand_Open(host, Screen_Opening<ScreenId::ApointForm>({kind}));
    };
    // Example: completion with LineCpu 7 and 進捗状況1 = 0x80000000 finds the fail mark but returns
    // from neither inner branch, and the else branch is not tried. As 0x80000000 & 0xFC00 is 0, no
    // reservation question appears and MeasReserve_Start gets kind 1.
    if (MenuPre_StepChk(host, failMark, 0, QString())) {
        if (!completion) {
            apoint(ReservationKind::PreInspectionRetest);
            return;
        }
        if (!line7) {
            apoint(ReservationKind::CompletionRetest);
            return;
        }
    } else if (MenuPre_StepChk(host, passMark, 0, QString()) && !(completion && line7)) {
        apoint(completion ? ReservationKind::Completion : ReservationKind::PreInspection);
        return;
    }
    // Only the direct reservation asks about an existing one; the appointment branches have
    // returned by now.
    if (!MenuPre_ReservedChk(host, kReserveMarks))
        return;
    if (hooks.MeasReserve_Start)
        hooks.MeasReserve_Start(host.state().vehicle.id, true, completion ? 1 : 0);
    // The active-child test comes first because board() may be null when no board is loaded.
    if (completion && host.boardIsActiveChild())
        host.board()->focusGrid();
}

// Clears the reservation bits of the current job, and with LineConnectMode 1 also removes the
// line's reservation file. Both have to succeed before the transaction is committed. The outcome
// is left in CancelDone, which NumberChange_Run reads after the call.
void ReserveCancel_Run(MenuHost& host, bool asked)
{
    MainFormState& st = host.state();
    // Reset before the first possible return, so that a cancel which stops early cannot leave the
    // result of an earlier one behind.
    st.CancelDone = false;
    if (!MenuPre_VehicleGet(host, 0))
        return;
    IndexRec rec;
    if (!readIndex(host, rec)) {
        AllDB_Close();
        return;
    }
    const QString title = QStringLiteral("検査予約の取り消し確認");
    const QString id = host.state().vehicle.id;
    // The cast makes the mask work on plain bits, as the field is signed and its bit 31 is in use
    // as a mark.
    if ((quint32(rec.進捗状況1) & kReserveMarks) == 0) {
        AllDB_Close();
        Msg_Exclamation(QStringLiteral("『 ") + id + QStringLiteral(" 』 は検査予約されていません！"), title);
        return;
    }
    const auto& sys = settings::sysIni();
    bool go = true;
    if (!asked) {
        QStringList tail;
        // The closing lines of the question depend on how the line is connected. With mode 1 they
        // warn that the line may already have started; in the other modes the cancel does not
        // reach the line, so they tell the user how to cancel there by hand.
        if (sys.LineConnectMode() == 1)
            tail = {QStringLiteral("既に検査ライン側で検査が開始されている場合は"),
                    QStringLiteral("検査後にPC側で反映先の確認画面が表示されるので"),
                    QStringLiteral("車両を指定して反映操作を行って下さい｡")};
        else if (sys.LineCpuActive == 0)
            tail = {QStringLiteral("検査ライン側には反映されません｡"),
                    QStringLiteral("検査ライン側の予約を取り消す場合は制御盤の"),
                    QStringLiteral("電源をOFF⇒ONして下さい｡")};
        else if (sys.LineCpuActive == 1 || sys.LineCpuActive == 4 || sys.LineCpuActive == 7)
            tail = {QStringLiteral("検査ライン側には反映されません｡"),
                    QStringLiteral("検査ライン側の予約を取り消すには制御盤の"),
                    QStringLiteral("電源をOFF⇒ONするか､検査用のリモコンを使い"),
                    QStringLiteral("取り消し操作を行って下さい｡")};
        else
            tail = {QStringLiteral("検査ライン側には反映されません｡"),
                    QStringLiteral("検査用Windows版PCの予約を取り消す場合は"),
                    QStringLiteral("検査用PCで取り消し操作を行って下さい｡"),
                    QStringLiteral("検査用MS-DOS版PCの予約を取り消す場合は"),
                    QStringLiteral("検査用PCの電源をOFF⇒ONして下さい｡")};
        AllDB_Close(); // no transaction or open database across the question
        go = Msg_Question(QStringLiteral("『 ") + id + QStringLiteral(" 』 の検査予約を取り消します｡") +
                              kCrLf + QStringLiteral("但し､") + kCrLf + tail.join(kCrLf),
                          title) == AnsYes;
    }
    if (go) {
        // The transaction starts only after the answer, so no lock waits on the user. It covers
        // the row update and the removal of the line's file, and ends in commit or rollback before
        // AllDB_Close.
        dao::Transaction trans = DaoWs().beginTrans();
        // On the row as stored now, inside the transaction: only the reservation bits change.
        try {
            IndexRec key;
            key.車両ID = host.state().vehicle.id;
            rec = JobRow_Update(
                key,
                [](IndexRec& now) {
                    // Only bits 10 to 15 are cleared: 0x8403 becomes 0x0003, so the marks of
                    // finished steps survive.
                    now.進捗状況1 = qint32(quint32(now.進捗状況1) & ~kReserveMarks);
                    // Clears bits 0 to 5 and bit 7 and keeps bit 6: 0xFF becomes 0x40.
                    now.汎用フラグ1 &= ~0xBF;
                },
                -1);
            if (sys.LineConnectMode() == 1) {
                const int line = sys.LineDouble == 0 ? 1 : ((rec.進捗状況2 & 0x10000) != 0 ? 2 : 1);
                // An unset hook or an unusable line folder gives false, which rolls the row back,
                // so the job stays reserved here as long as the line may still hold it.
                st.CancelDone = host.links().LineReserve_Remove && host.links().LineReserve_Remove(line, id);
            } else {
                st.CancelDone = true;
            }
        } catch (const WriteFailed&) {
            // A failed write takes the same rollback path as a line that refused; this function
            // shows no message of its own for either.
            st.CancelDone = false;
        }
        if (st.CancelDone) {
            trans.commit();
            if (BoardScreen* b = host.board()) {
                // The grid is redrawn after the commit, so it shows the stored marks.
                b->Grid_Update();
                b->focusGrid();
            }
        } else {
            trans.rollback();
        }
    }
    // Reached after a commit, a rollback and a declined question alike.
    AllDB_Close();
}

// Works without a vehicle: it needs only an idle line and a reachable line PC.
void Calibration_Run(MenuHost& host)
{
    const auto& hooks = host.links();
    if (hooks.Comm_BusyChk && hooks.Comm_BusyChk())
        return;
    if (!OtherPc_Check(host))
        return;
    if (hooks.Line_CalibrateSend)
        hooks.Line_CalibrateSend();
}

// Opens the intake screen to change the vehicle number, which a reserved job does not allow.
// Depending on the line's setup it offers to cancel the reservation on the spot.
void NumberChange_Run(MenuHost& host)
{
    if (MenuPre_FormOpenChk(host, 0, ScreenId::DoitForm) || !MenuPre_VehicleGet(host, 0))
        return;
    IndexRec rec;
    const bool read = readIndex(host, rec);
    // Closed right after the read, before the result is looked at, so that no database is open
    // during the questions below.
    AllDB_Close();
    if (!read)
        return;
    if ((quint32(rec.進捗状況1) & kReserveMarks) != 0) {
        const QString title = QStringLiteral("車番変更");
        const QString text = QStringLiteral("『 ") + host.state().vehicle.id +
                             QStringLiteral(" 』 は検査予約されています！") + kCrLf +
                             QStringLiteral("予約を取り消すか検査が終わらない限り変更できません｡");
        const auto& sys = settings::sysIni();
        // The cancel is offered only for LineCpuActive 4 or 7 with a LineConnectMode other than 0;
        // other setups just get the refusal.
        if ((sys.LineCpuActive == 4 || sys.LineCpuActive == 7) && sys.LineConnectMode() != 0) {
            if (Msg_Question(text + kCrLf + QStringLiteral("今すぐ予約を取り消しますか？"), title) ==
                AnsYes) {
                // Called without `asked`, so the user confirms once more in the cancel's own
                // question. If that is declined or the cancel fails, CancelDone is false and the
                // number stays as it is.
                ReserveCancel_Run(host);
                if (!host.state().CancelDone)
                    return;
            } else {
                Msg_Exclamation(text, title);
                return;
            }
        } else {
            Msg_Exclamation(text, title);
            return;
        }
    }
    MenuCommand_Open(host, Screen_Opening<ScreenId::DoitForm>({IntakeMode::NumberChange}));
}

void HostLog_Show(MenuHost& host)
{
    // The log viewer is an outside component; without it the command has nothing to show.
    if (host.links().HostLog_Show) {
        // The folder comes from the registry, with ai21Log under the data folder as the default
        // when nothing is stored there.
        const QString dir = registry::GetSetting(QStringLiteral("Path"), QStringLiteral("LogDir"),
                                                 settings::paths().DataDir + QStringLiteral("/ai21Log/"));
        host.links().HostLog_Show(dir);
    }
}

// Leaves the tally to the program's exit: it sets the flags for the closing sequence and closes
// the main window.
void StampTally_Run(MenuHost& host)
{
    // Without a list name no question is asked and this default stands, so the program restarts
    // after the tally.
    int answer = AnsYes;
    if (!settings::TaxInit_ListName().isEmpty()) {
        if (QFile::exists(ProgramExe_Path())) {
            int buttons = 3;
            answer =
                Msg_Question(QStringLiteral("重量税印紙集計を閉じたらルメスタシステムを再起動しますか？"),
                             QStringLiteral("重量税印紙集計実行"), buttons);
        } else {
            // With no program file to start again, a restart is ruled out without asking.
            answer = AnsNo;
        }
    }
    if (answer == AnsCancel)
        return;
    MainFormState& st = host.state();
    // Cancel has returned by now, so the flags change only when the program really goes on to
    // close. They have to be set before unloadMain, which runs the closing sequence.
    st.RestartAfterExit = answer == AnsYes;
    st.TallyOnExit = true;
    settings::sysIni().key.I[14] = 0; // no optimisation at this exit
    host.unloadMain();
}

// Picks the OCR screen from two facts about the vehicle, light or registered and used (中古新規) or
// not, combined with the print settings.
void OcrApplication_Run(MenuHost& host)
{
    // The order matters: the first call sets the vehicle id and CurChukoShinki, and the second
    // looks up VehicleKind by that id.
    if (!MenuPre_VehicleGet(host, 0) || !MenuPre_VehicleKindGet(host))
        return;
    if (PeriodicalInspectionMsg(host, QStringLiteral("OCR申請書印字")) == AnsNo)
        return;
    const bool light = host.state().VehicleKind == 2;
    const bool chuko = host.state().CurChukoShinki;
    // Stays empty when the style setting has no branch for this kind of vehicle; the command then
    // ends without opening anything.
    std::optional<ScreenId> screen;
    PaperList list = PaperList::Registered;
    const ScreenId chooser = ScreenId::OCRPaperSelForm;
    // Either setting being non-zero forces the paper chooser, whatever style is configured.
    if (settings::prt4Int(settings::prtinit::c4::kPowerOfAttorney) != 0 ||
        settings::prt4Int(settings::prtinit::c4::kRequestForm) != 0) {
        screen = chooser;
        list = light ? (chuko ? PaperList::LightUsed : PaperList::Light)
                     : (chuko ? PaperList::RegisteredUsed : PaperList::Registered);
    } else {
        // OCR様式 / OCR中様式 of the vehicle's sheet family (軽OCR様式(2009) / 軽中OCR様式(2009) for a light
        // one).
        const settings::OcrPrintSet& family = settings::prtIni().OcrPrtSet[light ? 1 : 0];
        // Example: a light used vehicle reads MidStyle of family 1; value 0 opens OCRFormK1_2009,
        // and value 1 opens the chooser with the LightUsed list.
        const int v = chuko ? family.MidStyle : family.Style;
        if (!light && !chuko) {
            if (v == 0)
                screen = ScreenId::OCRForm3S;
            else if (v == 1)
                screen = chooser, list = PaperList::Registered;
        } else if (!light && chuko) {
            if (v == 0)
                screen = chooser, list = PaperList::RegisteredUsed;
        } else if (light && !chuko) {
            if (v == 0)
                screen = ScreenId::OCRFormK2S_2009;
            else if (v == 1)
                screen = chooser, list = PaperList::Light;
        } else {
            if (v == 0)
                screen = ScreenId::OCRFormK1_2009;
            else if (v == 1)
                screen = chooser, list = PaperList::LightUsed;
        }
    }
    // The empty case is tested first, because *screen may only be read when a screen was chosen.
    if (!screen || MenuPre_FormOpenChk(host, 0, *screen))
        return;
    if (!MenuPre_StepChk(host, 0x1, 0, QStringLiteral("同一性入力")))
        return;
    // Only the chooser takes a paper list; the other screens open without an argument.
    MenuCommand_Open(host, *screen == chooser ? Screen_Opening<ScreenId::OCRPaperSelForm>({list})
                                              : ScreenOpening(*screen));
}

void EJibaiMenu_Run(MenuHost& host)
{
    const auto& p = settings::paths();
    // The two texts are for a launch that fails and for a launcher that does not exist.
    ExtProcess_Run(p.ProgramDir + kEJibaiLauncher, {p.DataDir + QStringLiteral("/e-jibaiurl.ini")},
                   {QStringLiteral("e-jibai起動時にエラーが発生しました。") + kCrLf,
                    QStringLiteral("e-jibai起動用プログラムが存在しません。") + kCrLf},
                   {}, true, true, true);
    host.restoreMainIfMinimised();
}

QString HotekiLock_Path()
{
    return certificate::PrintLock_Path(settings::paths().DataBaseDir);
}

namespace
{

// Another terminal's certificate printing stops the command (with the guard on).
bool hotekiHeldByOther(const certificate::PrintLockHolder& holder)
{
    // The holder matters only while the guard setting is 1; with another value the command goes on
    // in spite of it.
    if (!holder.heldByOther || settings::prt2Int(settings::prtinit::c2::kPrintGuard) != 1)
        return false;
    Msg_Info(QStringLiteral("端末【") + holder.name + QStringLiteral("】が保適印字処理中です｡"),
             QStringLiteral("保安基準適合証印字"));
    return true;
}

} // namespace

// Opens the conformity certificate screen for one terminal at a time. The holder is looked up
// early, so the user hears of it before the step test, but only PrintLock_Take decides, since
// another terminal may take the marker in between.
void Hoteki_Run(MenuHost& host)
{
    const ScreenId screen = ScreenId::HotekiForm;
    if (MenuPre_FormOpenChk(host, 0, screen) || !MenuPre_VehicleGet(host, 0))
        return;
    if (PeriodicalInspectionMsg(host, QStringLiteral("保安基準適合証印字")) == AnsNo)
        return;
    const QString dbDir = settings::paths().DataBaseDir;
    const QString terminal = runState().TerminalName;
    if (hotekiHeldByOther(certificate::PrintLock_Holder(dbDir, terminal)))
        return;
    const bool needCompletion = settings::prt2Int(settings::prtinit::c2::kCompletionPrintQuestion) != 0;
    // The completion question setting raises the requirement from bit 0x1 to bit 0x40000 and
    // changes the step named in the message to match.
    if (!MenuPre_StepChk(host, needCompletion ? 0x40000 : 0x1, 0,
                         needCompletion ? QStringLiteral("完検印字") : QStringLiteral("同一性入力")))
        return;
    // The marker is taken in one exclusive step: of two terminals opening at once only one holds it. With
    // the guard off it is written all the same, over another terminal's.
    QString holder;
    certificate::PrintLockOptions lock;
    lock.takeOver = settings::prt2Int(settings::prtinit::c2::kPrintGuard) != 1;
    switch (certificate::PrintLock_Take(dbDir, terminal, holder, lock)) {
    case certificate::PrintLockTake::Taken:
        break;
    case certificate::PrintLockTake::HeldByOther:
        // Uses the name PrintLock_Take filled in, as the earlier lookup may have found no holder.
        hotekiHeldByOther({true, holder});
        return;
    case certificate::PrintLockTake::Failed:
        // Without its marker the screen would print unguarded: nothing opens.
        Msg_Exclamation(QStringLiteral("保適印字中の目印を作成できないため保安基準適合証を開けません｡\r\n") +
                            certificate::PrintLock_Path(dbDir),
                        QStringLiteral("保安基準適合証印字"));
        return;
    }
    MenuCommand_Open(host, ScreenOpening(screen));
}

// Chooses a report screen from the print settings and the vehicle's record, then demands the steps
// that go with that choice. The screen is settled first, because the open check and the list of
// steps depend on it.
void Diagnosis_Run(MenuHost& host)
{
    // With an empty step name a missing first step stops the command silently, while a two-wheeled
    // vehicle still gets its message.
    if (!MenuPre_VehicleGet(host, 0) || !MenuPre_StepChk(host, 0x1, 0, QString(), true))
        return;
    SharyoRec car;
    car.車両ID = host.state().vehicle.id;
    int showMsg = -1;
    const bool read = Sharyo_Access(0, car, showMsg) == 0;
    AllDB_Close();
    if (!read)
        return;
    const auto& prt = settings::prtIni();
    const auto& sys = settings::sysIni();
    const int limit = prt.SindanLimit();
    // Can be false only for limit 1 with 検査 3, or for limit 0 with 記録簿 0, 1 or 3. Example: limit 0
    // and 記録簿 1 give false, so mode 0 opens SKRMainForm and mode 1 SKR7y0Form2; with 記録簿 2 both
    // open ReportForm.
    const bool r = !(car.検査 == 3 && limit == 1) &&
                   !(limit == 0 && (car.記録簿 == 0 || car.記録簿 == 1 || car.記録簿 == 3));
    ScreenId screen = ScreenId::ReportForm;
    switch (prt.VintraMode()) {
    case 0:
        screen = r ? ScreenId::ReportForm : ScreenId::SKRMainForm;
        break;
    case 1:
        screen = r ? ScreenId::ReportForm : (limit == 1 ? ScreenId::SKR7y0Form1 : ScreenId::SKR7y0Form2);
        break;
    case 2:
        screen = ScreenId::ReportForm;
        break;
    default:
        // An unknown mode opens nothing, so the code below sees only modes 0, 1 and 2.
        return;
    }
    if (MenuPre_FormOpenChk(host, 0, screen))
        return;
    const auto first = [&] {
        return sys.HhcType() != 0 ? Prereq{0x20, 0, QStringLiteral("入検目視")}
                                  : Prereq{0x1, 0, QStringLiteral("同一性入力")};
    };
    QVector<Prereq> checks;
    const QString lineStep = QStringLiteral("検査ﾗｲﾝにて測定");
    if (prt.VintraMode() <= 1 && r) {
        checks << first();
        // Mode 1 accepts either completion mark, so a measured vehicle passes whether it passed or
        // failed the inspection.
        if (!sys.NoLineLink)
            checks << Prereq{0xC0000000u, 1, lineStep};
    } else if (prt.VintraMode() <= 1 && limit == 1) {
        // Without a line link no measurement can be demanded, so the equipment entry is the
        // required step instead.
        checks << (sys.NoLineLink ? Prereq{0x2, 0, QStringLiteral("装備入力")} : first());
        if (!sys.NoLineLink)
            checks << Prereq{0xF0000000u, 1, lineStep};
    } else if (prt.VintraMode() == 2 && !sys.NoLineLink) {
        checks << Prereq{0xC0000000u, 1, lineStep};
    }
    // Stops at the first missing step, whose message MenuPre_StepChk has already shown; an empty
    // list lets the screen open directly.
    for (const Prereq& p : checks)
        if (!MenuPre_StepChk(host, p.mask, p.mode, p.stepName, p.refuseTwoWheeled))
            return;
    MenuCommand_Open(host, ScreenOpening(screen));
}

void Photo_Run(MenuHost& host)
{
    // Any completion result will do, pass or fail, as the photo only needs a measured vehicle.
    if (!MenuPre_VehicleGet(host, 0) || !MenuPre_StepChk(host, 0xC0000000u, 1, QStringLiteral("測定")))
        return;
    LinkProg_Photo(host.links().Companions, 2, host.state().vehicle.id);
}

bool CustomerPassword_Ask(MenuHost& host)
{
    const QString caption = QStringLiteral("パスワードの確認");
    const QString prompt = QStringLiteral("顧客マスター保守にはパスワードが必要です｡");
    const auto text = host.links().PasswordPrompt
                          ? host.links().PasswordPrompt(caption, prompt)
                          : PasswordApproval::ask(caption, prompt, QApplication::activeWindow());
    // Only a cancelled dialog ends here; an empty entry is still a text and goes on to the check.
    if (!text)
        return false;
    // Loaded after the entry, so the text is compared with the password as stored at that moment.
    settings::CustPwd_Load();
    return settings::CustPwd_Verify(*text);
}

void CustomerMaster_Run(MenuHost& host)
{
    const ScreenId screen = ScreenId::UserMstForm;
    if (MenuPre_FormOpenChk(host, 0, screen))
        return;
    // Silent and with its result ignored: the master opens without a board too, and takes over the
    // vehicle only if there is one.
    MenuPre_VehicleGet(host, 1);
    // The password is asked only in product mode. A cancelled dialog and a wrong password both
    // lead to the hint below.
    if (runState().ProductMode && !CustomerPassword_Ask(host)) {
        Msg_Info(QStringLiteral("パスワードが不明な場合はパスワード設定（「マスター」⇒「パスワード｣）") +
                     kCrLf + QStringLiteral("画面で現在のパスワードに表示された登録者に確認して下さい｡"),
                 QStringLiteral("パスワードを忘れた場合は…"));
        // Brings a minimised board back to normal size, since no screen opens after the refusal.
        if (host.board() && host.boardWindowState() == 1)
            host.setBoardWindowState(0);
        return;
    }
    host.hourglass();
    host.loadForm(ScreenOpening(screen));
}

void CarMaster_Run(MenuHost& host, const MenuItemDecl&)
{
    const ScreenId screen = ScreenId::CarMstForm;
    if (MenuPre_FormOpenChk(host, 0, screen))
        return;
    // The screen needs at least one chosen car model database, so an empty list sends the user to
    // the settings first.
    if (settings::sysIni().CarModelDbList.isEmpty()) {
        Msg_Critical(QStringLiteral("初期設定－動作環境にて使用車種ﾏｽﾀｰを選択してください。"),
                     QStringLiteral("ｴﾗｰﾒｯｾｰｼﾞ"));
        return;
    }
    MenuPre_VehicleGet(host, 1);
    MenuCommand_Open(host, ScreenOpening(screen));
}

// Asks two questions, whether the tool runs by itself and whether the program restarts afterwards,
// then closes the main window with the answers stored. Cancel at either question keeps the program
// running.
void OptimizeRepair_Run(MenuHost& host, bool optimize)
{
    const QString title =
        optimize ? QStringLiteral("データベース最適化") : QStringLiteral("データベース修復");
    const QString name = optimize ? QStringLiteral("最適化を起動") : QStringLiteral("データベース修復を起動");
    int buttons = 3;
    const int first =
        Msg_Question((optimize ? QStringLiteral("ルメスタシステムを終了してデータベースを最適化します｡")
                               : QStringLiteral("ルメスタシステムを終了してデータベースを修復します｡")) +
                         kCrLf +
                         (optimize ? QStringLiteral("最適化を起動して自動的に実行しますか？")
                                   : QStringLiteral("データベース修復を起動して自動的に実行しますか？")),
                     title, buttons);
    if (first == AnsCancel)
        return;
    MainFormState& st = host.state();
    // No does not stop the command: the tool is still started at exit, only without an argument.
    // The leading space separates the argument from what precedes it.
    st.OptimizeArgs =
        first == AnsYes ? (optimize ? QStringLiteral(" /all") : QStringLiteral(" /mdb")) : QString();
    // Without the program file the second question is skipped and there is no restart.
    int second = AnsNo;
    if (QFile::exists(ProgramExe_Path())) {
        buttons = 3;
        second = Msg_Question(
            name + (first == AnsYes ? QStringLiteral("して自動実行") : QString()) +
                QStringLiteral("します｡") + kCrLf +
                (optimize ? QStringLiteral("最適化が終了したらルメスタシステムを再起動しますか？")
                          : QStringLiteral("修復が終了したらルメスタシステムを再起動しますか？")),
            title, buttons);
        if (second == AnsCancel)
            return;
    }
    st.RestartAfterExit = second == AnsYes;
    // Set after both questions, so a Cancel never requests the tool; StampTally_Run sets the same
    // entry to 0.
    settings::sysIni().key.I[14] = 1; // optimise at this exit
    host.unloadMain();
}

void SysIniForm_Run(MenuHost& host)
{
    const ScreenId screen = ScreenId::SysIniForm;
    if (MenuPre_FormOpenChk(host, 0, screen))
        return;
    MenuPre_VehicleGet(host, 1);
    const auto& sys = settings::sysIni();
    // Warns about losing results that arrive while the settings change. Example: LineConnectMode 0
    // with LineCpu 7 warns, while LineCpu 5 warns only in product mode with HhcType 1.
    if ((runState().ProductMode && sys.HhcType() == 1) ||
        (sys.LineConnectMode() == 0 && sys.LineCpu() != 3 && sys.LineCpu() != 5)) {
        int buttons = 4 + 256;
        if (Msg_Question(
                QStringLiteral("この処理には検査ラインとの通信に関する設定が含まれています｡") + kCrLf +
                    QStringLiteral("設定の変更による初期化と検査結果受信のタイミングが重なると") + kCrLf +
                    QStringLiteral("検査ラインから受信した検査結果が失われる場合があります｡") + kCrLf +
                    QStringLiteral("このまま処理を続行しても構いませんか？"),
                QStringLiteral("実行確認"), buttons) == AnsNo) {
            if (host.board() && host.boardWindowState() == 1)
                host.setBoardWindowState(0);
            return;
        }
    }
    MenuCommand_Open(host, ScreenOpening(screen));
}

void RemoteSupport_Run()
{
    const QString tool = RemoteSupport_Path();
    // An empty path means there is no tool to start, and the command ends without a message.
    if (!tool.isEmpty())
        ExtProcess_Run(tool, {}, {QString(), QString()}, {}, true, false, false);
}

} // namespace lm::app
