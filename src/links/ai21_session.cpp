/*
 * Runs one complete fetch from the dealer host: it finds the key, talks to the host over the BSC
 * line or TCP, repeats at the user's wish and stores the answer. An attempt function opens the
 * connection, runs the exchanges in order and closes it again, leaving data and errors in the
 * shared state of ai21(). Only after an attempt without error does Ai21_Session write the answer
 * to the database. The retry box takes its texts from the same state.
 */
#include "links/ai21_session.h"

#include "base/config_paths.h"
#include "base/messages.h"
#include "base/text_helpers.h"
#include "line/line_state.h"
#include "links/ai21_exchange.h"
#include "links/ai21_link.h"
#include "links/ai21_store.h"
#include "links/bsc_driver.h"
#include "platform/codepage/codepage.h"
#include "platform/env/prompter.h"
#include "platform/vb/vb.h"
#include "settings/sysinit_settings.h"
#include "store/index_table.h"
#include "store/input_boundary.h"
#include "store/job_db.h"

#include <QFileInfo>
#include <functional>

namespace lm::links
{

namespace
{

using lm::vb::kCrLf;

// With 接続CPU 28 the socket log's folder must exist before anything is sent.
bool logFolderReady()
{
    // An existing folder passes silently; a missing one is created only with the user's consent.
    // Without a path, the consent or a successful creation the session ends before it contacts the
    // host.
    const QString title = QStringLiteral("ログ保存パス確認");
    const QString folder = cfgpath::withoutTrailingSeparator(Ai21_LogDir());
    if (folder.isEmpty()) {
        Msg_Exclamation(QStringLiteral("ログ保存パス設定が不正です｡ 正しく指定しない限り通信できません｡"),
                        title);
        return false;
    }
    if (QFileInfo(folder).isDir())
        return true;
    int buttons = 4;
    if (Msg_Question(QStringLiteral("ログ保存パスとして設定されたフォルダが存在しません｡") + kCrLf +
                         vb::StrConv(folder, vb::vbWide) + QStringLiteral(" を作成しますか？"),
                     title, buttons) != AnsYes) {
        Msg_Exclamation(QStringLiteral("有効なログ保存パスを指定しない限り通信できません｡"), title);
        return false;
    }
    if (cfgpath::makeFolder(folder) != cfgpath::FolderResult::Ok) {
        Msg_Critical(QStringLiteral("フォルダ作成に失敗しました｡ 正しく指定しない限り通信できません｡"),
                     title);
        return false;
    }
    return true;
}

QString message()
{
    const Ai21LinkState& a = ai21();
    const auto line = [](const QString& t) { return t.isEmpty() ? t : t + kCrLf; };
    return a.modeTitle + kCrLf + line(a.stepText) + line(a.operationText) + line(a.errorDetail);
}

// After a failed attempt: the box, and whether the user asked for another attempt.
bool retryAsked(const QString& title, const QString& hostName)
{
    const Ai21LinkState& a = ai21();
    const int code = a.dataErrorCode;
    // With codes 3, 9 and 10 the host has answered that it has no vehicle, parts or instructions,
    // so no repeat is offered. A macro error takes precedence and goes to the retry box.
    if (!a.macroError && a.dataError && (code == 3 || code == 9 || code == 10)) {
        Msg_Exclamation(message() + QStringLiteral("通信処理を終了します"), title);
        return false;
    }
    int buttons = 5; // Retry and Cancel
    return Msg_Question(message() + QStringLiteral("もう一度") + hostName +
                            QStringLiteral("と通信しますか？"),
                        title, buttons) == AnsRetry;
}

// Reads the host's answers; an error of the layers below (an answer the reading cannot take) ends the
// attempt as a data error with its text, so the line is closed and a retry offered. False then.
bool answerRead(const std::function<void()>& read)
{
    const std::optional<InputFault> fault = Input_Read(read);
    // Code 0 is none of the codes that end the session at once, so the retry box follows.
    if (fault)
        ai21().setDataError(0, InputFault_Text(*fault));
    return !fault;
}

// One attempt over the line. True means that no further attempt is wanted, which includes an
// exchange the user interrupted, so the caller still has to look at hostCancelled.
bool bscAttempt(int mode, const QString& key)
{
    Ai21LinkState& a = ai21();
    a.macroError = false;
    a.releaseNeeded = false;
    a.modeTitle.clear();
    a.stepText = QStringLiteral("ＢＳＣ通信ボード初期化");
    bool open = Bsc_BoardSetup();
    if (open) {
        a.stepText = QStringLiteral("ＢＳＣ通信回線オープン");
        open = Bsc_LineOpen();
    }
    if (open) {
        a.logOn = mode == Ai21ModeVehicle;
        answerRead([&] {
            // The list modes fetch the vehicle first as well, and the delete command goes out only
            // after the list came in with a good header. The vehicle mode deletes nothing on the
            // line.
            if (Ai21_VehicleRequest(key) && mode != Ai21ModeVehicle) {
                const bool listed =
                    mode == Ai21ModeInstructions ? Ai21_InstrRequest(key) : Ai21_PartsRequest(key);
                if (listed)
                    Ai21_DeleteRequest(key);
            }
        });
    }
    QString operation, detail;
    const bool failed = a.macroError || a.dataError;
    if (failed) {
        operation = a.operationText;
        detail = a.errorDetail;
        if (a.releaseNeeded)
            Bsc_ReleaseLink();
    }
    Bsc_LineClose();
    line::CommPopup_Hide();
    if (a.hostCancelled || !(a.macroError || a.dataError))
        return true;
    // The texts of the failure that ended the exchange, not of the close after it.
    if (failed) {
        a.operationText = operation;
        a.errorDetail = detail;
    }
    return false;
}

bool tcpAttempt(int mode, const QString& key)
{
    Ai21LinkState& a = ai21();
    // The attempt's own connection: opened here and closed before it returns.
    clsWinSock sock;
    a.tcpError = !Ai21Tcp_Connect(sock);
    if (!a.tcpError) {
        // Keeps a failed exchange in tcpError, since answerRead reports only faults raised while
        // reading and not a false result.
        const auto step = [&](bool ok) {
            if (!ok)
                a.tcpError = true;
            return ok;
        };
        if (!answerRead([&] {
                bool ok = step(Ai21Tcp_VehicleRequest(sock, key));
                if (ok && mode == Ai21ModeInstructions)
                    ok = step(Ai21Tcp_InstructionRequest(sock, key));
                else if (ok && mode == Ai21ModeParts)
                    ok = step(Ai21Tcp_PartsRequest(sock, key));
                // Over TCP the delete follows in the vehicle mode too, and only after the requests
                // before it succeeded.
                if (ok)
                    step(Ai21Tcp_DeleteRequest(sock, key));
            }))
            a.tcpError = true;
    }
    // Runs after a failed connect too; its result does not change the outcome of the attempt.
    Ai21Tcp_Close(sock);
    line::CommPopup_Hide();
    return !a.tcpError && !a.dataError;
}

} // namespace

void Ai21_Interrupt()
{
    // The link is released before the line is closed. The hostCancelled flag is not set here,
    // though the session needs it to end without the retry box.
    Bsc_StatusCheck(true);
    Bsc_ReleaseLink();
    Bsc_LineClose();
}

Ai21SessionResult Ai21_Session(int mode, const QString& linkOrderNo, const QString& carId)
{
    Ai21SessionResult out;
    const settings::SysIniSettings& set = settings::sysIni();
    const int linkCpu = set.LinkCpu();
    if (linkCpu == 28 && !logFolderReady())
        return out;
    // LinkCpu 1 selects the BSC line; any other value, 28 included, goes over TCP.
    const bool bsc = linkCpu == 1;
    const QString hostName =
        bsc ? QStringLiteral("トヨタ旧ａｉ２１/Ｃ９０") : QStringLiteral("トヨタ新ａｉ２１");
    Ai21LinkState& a = ai21();
    // These two are set by the callers and may already stand when the session starts, so they
    // outlive the reset.
    const bool cancelled = a.hostCancelled, active = a.hostLinkActive;
    a.reset();
    a.hostCancelled = cancelled;
    a.hostLinkActive = active;
    const QString suffix = mode == Ai21ModeVehicle        ? QStringLiteral("から車両データ受信")
                           : mode == Ai21ModeInstructions ? QStringLiteral("から指示データ受信")
                                                          : QStringLiteral("から部品データ受信");
    const QString linkTitle = hostName + suffix;
    const QString modeTitle = mode == Ai21ModeVehicle        ? QStringLiteral("【車両モード】")
                              : mode == Ai21ModeInstructions ? QStringLiteral("【整備モード】")
                                                             : QStringLiteral("【部品モード】");
    QString key;
    IndexRec job;
    if (mode == Ai21ModeVehicle) {
        // The vehicle request keeps the last five characters of its key, so the first five are cut
        // out here: "12345678" is asked for as "12345". The list modes take up to eight from the
        // job's record instead.
        key = linkOrderNo.left(5);
    } else {
        job.車両ID = carId;
        int msg = 0;
        const DbResult r = Index_Access(0, job, msg);
        if (r != DbOk) {
            Ai21_DbErrorShow(r, storeState().AccDbName, storeState().AccTblName, QString(), linkTitle);
            AllDB_Close();
            return out;
        }
        key = job.受注番号.left(8);
    }
    AllDB_Close();
    // The key goes to the host as CP932: a character it cannot carry requests nothing.
    if (const QString c = cp932::unencodable(key); !c.isEmpty()) {
        Msg_Exclamation(
            Cp932_RefusalText(QStringLiteral("受注番号"), c, hostName + QStringLiteral("への要求")),
            linkTitle);
        return out;
    }

    bool done = false;
    while (true) {
        // A retry starts without the last attempt's errors; a data error left standing would make
        // even a good one count as failed. bscAttempt clears macroError and releaseNeeded itself.
        a.dataError = false;
        a.dataErrorCode = 0;
        a.stepText.clear();
        a.operationText.clear();
        a.errorDetail.clear();
        a.tcpError = false;
        a.modeTitle = modeTitle;
        line::CommPopup_Show(0, hostName + QStringLiteral("と通信中！"), hostName);
        done = bsc ? bscAttempt(mode, key) : tcpAttempt(mode, key);
        if (done || (bsc && a.hostCancelled))
            break;
        if (!retryAsked(a.macroError ? QStringLiteral("マクロエラー") : QStringLiteral("データエラー"),
                        hostName))
            break;
    }
    // An interrupted line attempt also returned true, so done alone does not prove that there is
    // an answer to store.
    const bool success =
        bsc ? !a.hostCancelled && !a.macroError && !a.dataError : !a.tcpError && !a.dataError;
    if (!done || !success)
        return out;
    bool stored = false;
    const std::optional<InputFault> fault = Input_Read([&] {
        if (mode == Ai21ModeVehicle)
            stored = Ai21_VehicleStore(a.store);
        else if (mode == Ai21ModeInstructions)
            stored = Ai21_InstrStore(a.store, job, set.LinkSystemName(), out.replace);
        else
            stored = Ai21_PartsStore(a.store, job, set.LinkSystemName(), out.replace);
    });
    // The fault may come in the middle of a store, so the databases are closed before the box
    // waits for the user.
    if (fault) {
        AllDB_Close();
        Ai21_DbErrorShow(0, QString(), QString(), InputFault_Text(*fault), linkTitle);
        stored = false;
    }
    // The caller reads -1 as stored and 0 as not stored.
    out.result = stored ? -1 : 0;
    if (stored && mode == Ai21ModeVehicle)
        out.carId = Ai21_VehicleOf(a.store).carId;
    return out;
}

} // namespace lm::links
