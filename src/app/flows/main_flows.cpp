/*
 * Carries out the store and settings work around the main window's life: preparing folders and
 * store at the start, a few switches while it runs, and the questions and clean-up at the end. The
 * steps share the settings, the store state and the run state. Start_Folders must come before the
 * steps that read settings::paths(), such as Start_StoreFolders and Start_LinkFolders. At the end,
 * End_Questions may cancel the optimisation, End_CloseStore closes the databases, and its result
 * goes to End_Companion, which names the program to start next.
 */
#include "app/flows/main_flows.h"

#include "app/flows/privacy_notice.h"
#include "app/flows/program_files.h"
#include "app/flows/shutdown.h"
#include "app/flows/startup.h"
#include "base/files.h"
#include "base/line_markers.h"
#include "base/messages.h"
#include "base/run_state.h"
#include "links/link_purge.h"
#include "lmstool/DbMaintenance.h"
#include "platform/env/env.h"
#include "platform/env/prompter.h"
#include "platform/vb/vb.h"
#include "settings/paths.h"
#include "settings/sysinit_keys.h"
#include "settings/sysinit_settings.h"
#include "settings/tax_init.h"
#include "store/job_db.h"
#include "store/kokyaku_table.h"

#include <QDir>
#include <QFile>
#include <exception>

namespace lm::app
{

using lm::vb::kCrLf;

void Start_Guarded(const QString& step, const std::function<void()>& run)
{
    try {
        run();
    } catch (const std::exception& e) {
        Msg_Critical(step + QStringLiteral("でエラーが発生しました｡") + kCrLf + QString::fromUtf8(e.what()),
                     QStringLiteral("ルメスタシステム"));
    }
}

bool Start_Folders(const QStringList& arguments, const QString& programDir)
{
    // Stays Ok when Path_Set throws, because the assignment never happens. The test of the two
    // folders below then decides whether the program can go on.
    auto result = settings::PathSetResult::Ok;
    Start_Guarded(QStringLiteral("フォルダーの設定"), [&] {
        result = settings::Path_Set(settings::PathSetInput{arguments, programDir});
    });
    return result == settings::PathSetResult::Ok && !settings::paths().DataBaseDir.isEmpty() &&
           !settings::paths().DataDir.isEmpty();
}

void Start_StoreReset()
{
    // Any value but 0 means the index database is in use; IndexDb_Toggle switches between 0 and
    // -1.
    storeState().UseIndexDB = -1;
}

void Start_StoreFolders()
{
    const auto& p = settings::paths();
    storeState().DataBaseDir = QDir::cleanPath(p.DataBaseDir);
    storeState().JuryoTallyOn = p.JuryoTallyOn;
}

void Start_LinkFolders()
{
    const auto& p = settings::paths();
    const auto& sys = settings::sysIni();
    // The name is appended directly, so ProgramDir has to end with a separator.
    const QString base = p.ProgramDir + QStringLiteral("K7用CF");
    QDir().mkpath(base);
    const QString shared[2] = {sys.Line1_SharedDir, sys.Line2_SharedDir};
    for (int i = 0; i < 2; ++i) {
        const QString folder = base + QStringLiteral("/LINE%1").arg(i + 1);
        QDir().mkpath(folder);
        const QString pcName = folder + QStringLiteral("/PCNAME.txt");
        // An existing PCNAME.txt is kept as it is, so a later change of the shared folder in the
        // settings does not reach it; the file has to be deleted to be written anew.
        if ((sys.LineCpu() == 4 || sys.LineCpu() == 7) && sys.LineConnectMode() == 1 &&
            !QFile::exists(pcName)) {
            if (!LineHostFile_Write(pcName, Path_HostName(shared[i])))
                Msg_Exclamation(QStringLiteral("ﾌｧｲﾙ[") + QDir::toNativeSeparators(pcName) +
                                    QStringLiteral("]を作成できません｡"),
                                QStringLiteral("ﾗｲﾝ接続"));
        }
    }
}

void Start_AfterDatabaseCheck()
{
    LockFiles_DeleteStale(storeState().DataBaseDir);
    AllDB_Close();
}

void Start_GuideQuestion()
{
    // The setting has three states: -1 asks here, 1 shows the guide panel and 0 does not.
    // Answering No here stores 1; answering No again in End_Questions stores -1, which brings this
    // question back at the next start.
    if (settings::sysIni().GuidePanelShow() != -1)
        return;
    int buttons = 4 + 256;
    const int answer =
        Msg_Question(QStringLiteral("あなたはルメスタシステムの操作をマスターしていますか？") + kCrLf +
                         QStringLiteral("初めて使う場合や慣れていない場合は「いいえ」を選んで下さい｡") +
                         kCrLf + QStringLiteral("「いいえ」を選ぶと一部の入力処理後に案内板が表示されます｡") +
                         kCrLf + QStringLiteral("この設定は「オプション」⇒「動作環境」で変更できます｡"),
                     QStringLiteral("入力処理後の操作案内板表示"), buttons);
    GuidePanelShow_Store(answer == AnsYes ? 0 : 1);
}

void Exit_Deletion(bool atExit, int widthTwips, int heightTwips)
{
    const auto& sys = settings::sysIni();
    const auto key = [&](settings::sysinit::SysKey k) { return sys.key.I[k]; };
    // Both maintenance runs below go through this; they differ in the mode alone.
    const auto maintenance = [&](int mode) {
        DbMaintenance m;
        m.Width = widthTwips;
        m.Height = heightTwips;
        m.Mode = mode;
        m.Run(0);
    };
    // Three settings must agree before old data is deleted: the switch for this moment (start or
    // end), no use of another computer's database, and automatic deletion.
    if (key(atExit ? settings::sysinit::kDeleteAtExit : settings::sysinit::kDeleteAtStart) == 1 &&
        sys.OtherPcDbUse == 0 && key(settings::sysinit::kAutoDelete) == 1) {
        KokyakuRec count;
        int showMsg = -1;
        // Without a successful read of the customer table or without customers, there is neither a
        // warning nor a deletion.
        if (Kokyaku_Access(9, count, showMsg) == 0 && storeState().CustomerCount > 0) {
            bool go = true;
            // Only the end asks for consent; at the start the deletion goes ahead on the settings
            // alone.
            if (atExit) {
                go = Msg_Exclamation(
                         QString::number(key(settings::sysinit::kShikibetsuYears)) +
                             QStringLiteral("年以上未入庫のデータ有無を調査して見つかった場合は削除します｡") +
                             kCrLf + kCrLf +
                             QStringLiteral(
                                 "このコンピュータにあるデータベースを他のコンピュータのルメスタシステムと") +
                             kCrLf +
                             QStringLiteral(
                                 "共有している場合､このコンピュータがデータベースを調査している最中に") +
                             kCrLf +
                             QStringLiteral(
                                 "他のコンピュータでルメスタシステムを使うと双方でエラーが発生します｡") +
                             kCrLf + kCrLf +
                             QStringLiteral(
                                 "まだ他のコンピュータでルメスタシステムを起動･運用している場合には") +
                             kCrLf +
                             QStringLiteral("速やかに他のコンピュータのルメスタシステムを終了させて下さい｡") +
                             kCrLf + kCrLf +
                             QStringLiteral("キャンセルを選ぶと調査せずにルメスタシステムを終了します｡"),
                         QStringLiteral("ルメスタシステムを終了します"), 1) == AnsOk;
            }
            if (go) {
                maintenance(0);
                // The links' logs and archives hold personal data too.
                links::Links_PrivacyPurge(key(settings::sysinit::kShikibetsuYears), env::today());
            }
        }
        // Closes the databases whether the deletion ran, was cancelled or found no customers.
        AllDB_Close();
    }
    // The notice depends on its own setting besides the start or end switch, so it can appear even
    // when the deletion above was skipped.
    if (key(atExit ? settings::sysinit::kDeleteAtExit : settings::sysinit::kDeleteAtStart) == 1 &&
        key(settings::sysinit::kCountSurvey) == 1)
        PrivacyLaw_Notice();
    // At the start this maintenance is repeated until the log file is found in the program folder;
    // the function does not create the file itself.
    if (!atExit && sys.OtherPcDbUse == 0 &&
        !QFile::exists(settings::paths().ProgramDir + QStringLiteral("F_SHASHU_MAKE.LOG")))
        maintenance(1);
}

void UpdateNotice_Message(const QString& name)
{
#ifdef LM_DEVELOPMENT
    const QString advice = QStringLiteral("LMプロジェクトを速やかに閉じて下さい｡") + kCrLf +
                           QStringLiteral("再び開く前にDLLが最新かどうかを確認し") + kCrLf +
                           QStringLiteral("最新取得したら必ず登録し直して下さい｡");
#else
    const QString advice = QStringLiteral("実行しているLMを速やかに閉じて下さい｡");
#endif
    Msg_Info(QStringLiteral("端末< ") + name + QStringLiteral(" >が最新EXEを配布中です｡") + kCrLf + advice,
             QStringLiteral("最新EXE配布のお知らせ"));
}

void ProductMode_Toggle(int lineCpuActive)
{
    RunState& rs = runState();
    rs.ProductMode = !rs.ProductMode;
    // ProductModeNum repeats the flag as 1 or 0, and the two must change together.
    rs.ProductModeNum = rs.ProductMode ? 1 : 0;
    if (rs.ProductMode)
        return;
    Msg_Info(QStringLiteral("下記の機能を有効にする場合は製品版モードに戻して下さい｡") + kCrLf +
                 QStringLiteral("　※ 検査結果受信時トレーラー主ブレーキ合否判定") + kCrLf +
                 QStringLiteral("　※ 検査結果受信時オートバイ主ブレーキ合否判定") + kCrLf +
                 QStringLiteral("　※ 検査結果受信時オートバイヘッドライト合否判定") +
                 (lineCpuActive == 4 || lineCpuActive == 7
                      ? QString()
                      : kCrLf + QStringLiteral("　※ 検査結果受信時の特例サイドスリップ判定し直し機能")),
             QStringLiteral("デバッグモード注意事項"));
}

void IndexDb_Toggle()
{
    storeState().UseIndexDB = storeState().UseIndexDB != 0 ? 0 : -1;
}

void Menus_Switching()
{
    AllDB_Close();
}

void End_Questions(const EndInput& in)
{
    auto& sys = settings::sysIni();
    // This terminal's markers in the line exchange folders go whatever the way of closing.
    AccessProhibit_Remove();
    // On these two ways of closing, entry 14 is cleared before leaving, as it is when the user
    // declines the optimisation below, so the session's end is not held up.
    if (in.unloadMode == 2 || in.unloadMode == 3) {
        sys.key.I[14] = 0;
        return;
    }
    // A start that has not finished, or a tally that still lacks its list, ends without questions
    // and without deletion.
    if ((settings::paths().JuryoTallyOn && settings::TaxInit_ListName().isEmpty()) || runState().StartingUp)
        return;
    // The board is hidden before the first box, so its timers do not run behind the questions; the
    // callback may be unset.
    if (in.hideBoard)
        in.hideBoard();
    if (sys.GuidePanelShow() == 1) {
        int buttons = 4 + 256;
        const int answer =
            Msg_Question(QStringLiteral("あなたはルメスタシステムの操作をマスターしましたか？") + kCrLf +
                             QStringLiteral("導入初期など不慣れな場合には「いいえ」を選んで下さい｡") + kCrLf +
                             QStringLiteral("「いいえ」をを選ぶと次にルメスタシステムを起動した時に") +
                             kCrLf + QStringLiteral("案内板確認メッセージが表示されます｡"),
                         QStringLiteral("入力処理後の操作案内板表示"), buttons);
        // Yes stores 0 and the panel stays off. Any other answer stores -1, so Start_GuideQuestion
        // asks again at the next start.
        GuidePanelShow_Store(answer == AnsYes ? 0 : -1);
    }
    Exit_Deletion(true, in.widthTwips, in.heightTwips);
    // With the optimisation on but its confirmation off, no box appears and the optimisation goes
    // ahead. A No changes the loaded settings, which End_Companion reads afterwards.
    if (sys.OptimizeOnExit() == 1 && sys.OptimizeConfirm() == 1) {
        int buttons = 4;
        if (Msg_Question(QStringLiteral("最適化(バックアップ)を実行しますか？") + kCrLf + kCrLf +
                             QStringLiteral("この後でデータベースに関連するエラー対策のため") + kCrLf +
                             QStringLiteral("バックアップ済みデータベースを書き戻す場合には") + kCrLf +
                             QStringLiteral("必ず 『いいえ(N)』 を選んで下さい｡") + kCrLf + kCrLf +
                             QStringLiteral("それ以外の場合には 『はい(Y)』 を選んで下さい｡"),
                         QStringLiteral("データベース最適化"), buttons) == AnsNo)
            sys.key.I[14] = 0;
    }
}

bool End_CloseStore()
{
    // The result is kept until the return because End_Companion needs it to decide whether the
    // tally can start.
    const bool exported = Registry_Export();
    AllDB_Close();
    storeState().reset();
    // The folder is taken from the settings because the store state has just been reset. The
    // databases are closed by now, so this program no longer holds their lock files.
    LockFiles_DeleteStale(settings::paths().DataBaseDir);
    return exported;
}

std::optional<EndCompanion> End_Companion(bool exported, const QString& optimizeArgs, bool restart,
                                          bool tallyOnExit)
{
    // The optimisation takes precedence: with it on and tallyOnExit true, DbTidy is returned and
    // the tally is not started.
    if (settings::sysIni().OptimizeOnExit() == 1)
        return EndCompanion{QStringLiteral("DbTidy"), DbTidy_Arguments(optimizeArgs, restart)};
    if (!tallyOnExit)
        return std::nullopt;
    if (!exported) {
        Msg_Exclamation(QStringLiteral("このコンピューターでは重量税印紙集計機能を使えません｡"),
                        QStringLiteral("重量税印紙集計表"));
        return std::nullopt;
    }
    const QString copy = ExeBase() + QStringLiteral(".ini");
    // QFile::copy does not overwrite, so a copy left from an earlier run must go first or the
    // tally would get old settings.
    QFile::remove(copy);
    QFile::copy(settings::paths().ProgramDir + QStringLiteral("lmwin.reg"), copy);
    return EndCompanion{QStringLiteral("StampTally"), StampTally_Arguments(restart)};
}

} // namespace lm::app
