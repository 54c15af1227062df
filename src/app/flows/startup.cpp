/*
 * Takes the program through the checks that come before normal work: the environment, the single
 * instance, the database check and the settling of optional databases and links. Startup_EnvChk
 * tells whether the start may go on and sets needCheck, which DbCheck_Run takes over to decide
 * whether DbMend has to run. Results pass on through the shared run state, the settings in memory
 * and the registry record of the last check. The instance lock lives in a static of this file
 * until it is released or the process ends. The hooks in StartupEnv replace the drive lookup and
 * the Shift query, and switch the window's input.
 */
#include "app/flows/startup.h"

#include "base/config_paths.h"
#include "base/ext_process.h"
#include "base/files.h"
#include "base/messages.h"
#include "base/run_state.h"
#include "lmstool/lms_version.h"
#include "platform/codepage/codepage.h"
#include "platform/dao/lock_file.h"
#include "platform/env/prompter.h"
#include "platform/ini/ini_file.h"
#include "platform/process/process.h"
#include "platform/registry/registry.h"
#include "platform/vb/vb.h"
#include "settings/link_kinds.h"
#include "settings/paths.h"
#include "settings/prtinit_settings.h"
#include "settings/shikibetsu_settings.h"
#include "settings/sysinit_settings.h"
#include "store/job_db.h"
#include "store/job_maintenance.h"
#include "store/older_service.h"
#include "store/schema.h"
#include "store/share_folder.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLockFile>
#include <QStandardPaths>
#include <cmath>
#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif
#include <memory>

namespace lm::app
{

namespace
{
using lm::vb::kCrLf;
const QString kEnvTitle = QStringLiteral("【警告】アプリケーション実行環境エラー！");

#ifdef LM_DEVELOPMENT
constexpr bool kDevelopment = true;
#else
constexpr bool kDevelopment = false;
#endif

// A function static keeps the lock object alive after Instance_Lock returns; a local one would
// release the file at the end of that call.
std::unique_ptr<QLockFile>& instanceLock()
{
    static std::unique_ptr<QLockFile> lock;
    return lock;
}

// First item of a notice file: text up to the first comma or line end, quotes removed.
QString firstItem(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QString item = QString::fromLocal8Bit(f.readLine()).trimmed().section(u',', 0, 0).trimmed();
    // Only a matching pair of quotes is removed. The size test keeps a single quote character from
    // counting as both the opening and the closing one.
    if (item.size() >= 2 && item.startsWith(u'"') && item.endsWith(u'"'))
        item = item.mid(1, item.size() - 2);
    return item;
}

// The folder of a drive root as mounted here; "" when no medium is in the drive (nothing mounted).
QString mountedDriveFolder(const QString& driveRoot)
{
    const QString local = cfgpath::toLocal(driveRoot);
    return !local.isEmpty() && QFileInfo(local).isDir() ? local : QString();
}

// Reminds the user to take the backup medium out: while the drive of the last backup has a medium, the
// eject program is started and the user is told to put the medium away; without that program the
// warning alone is shown. A network path (no drive letter) has no medium to take out.
void BackupMedia_Chk(const StartupEnv& env)
{
    const QString log = settings::paths().DataDir + QStringLiteral("/BACKUP.LOG");
    if (!QFile::exists(log))
        return;
    const QString path = ini::GetPrivateProfileString(
        QStringLiteral("ﾊﾞｯｸｱｯﾌﾟﾛｸﾞ"), QStringLiteral("BackPath"), QStringLiteral("(none)"), log);
    // "(none)" is the default given above for a missing entry. The size is tested before at(1),
    // which needs at least two characters; "E:/backup" passes and goes on as drive "E:".
    if (path == QStringLiteral("(none)") || path.size() < 2 || path.at(1) != u':')
        return;
    const QString drive = path.left(2);
    const QString title = QStringLiteral("バックアップ用メディアを取り出して下さい！");
    const QString warning =
        QStringLiteral("バックアップ用メディアが挿入されたままです！") + kCrLf + QStringLiteral("ドライブ(") +
        drive + QStringLiteral(")からメディアを取り出して下さい。") + kCrLf +
        QStringLiteral("メディアを取り出さないで放置しておくとメディア損傷の原因となります。");
    // A lookup supplied by the caller takes precedence over the real mount lookup.
    const auto folderOf = env.driveFolder ? env.driveFolder : mountedDriveFolder;
    const QString ejector = settings::paths().ProgramDir + QStringLiteral("MediaEject");
    // The drive is looked up again after each OK, so the ejector and the message come back until
    // the medium is gone.
    while (!folderOf(drive + u'\\').isEmpty()) {
        if (!QFileInfo(ejector).isFile()) {
            Msg_Exclamation(warning, title);
            return;
        }
        // A start that fails ends the loop; going on would repeat the message with nothing having
        // ejected the medium.
        if (process::startDetached(ejector, {drive + u'\\', QStringLiteral("/E")},
                                   process::ShowHint::Minimized) == 0)
            return;
        Msg_Info(QStringLiteral("取り出したメディアはケースに入れて大切に保管して下さい。") + kCrLf +
                     QStringLiteral("ドライブから完全に抜かないと記録面が汚れて寿命が縮みます。"),
                 title);
    }
}
} // namespace

// Creating or deleting a file in a folder needs both the write and the search right, so both are
// asked for in one call.
bool Folder_IsWritable(const QString& folder)
{
#ifdef Q_OS_UNIX
    // The rights this program runs with (not those of the account's real user), and a read-only mount.
    return ::faccessat(AT_FDCWD, QFile::encodeName(folder).constData(), W_OK | X_OK, AT_EACCESS) == 0;
#else
    return QFileInfo(folder).isWritable();
#endif
}

QString DataBaseReadOnlyMessage(const QString& folder)
{
    return QStringLiteral("データベースフォルダー[") + QDir::toNativeSeparators(folder) +
           QStringLiteral("]に書き込めません｡") + kCrLf +
           QStringLiteral("データベースを調査せずにルメスタシステムを起動します｡") + kCrLf +
           QStringLiteral("このままではデータを登録できません｡フォルダーの書き込み権限を確認して下さい｡");
}

bool Start_SharedFoldersAllowed()
{
    const auto& p = settings::paths();
    return ShareFolders_Allowed({p.DataBaseDir, p.DataDir},
                                QStringLiteral("ルメスタシステムを起動できません"));
}

QString PremiumNotUpdatedMessage()
{
    return QStringLiteral("自賠責保険料の改正日になりましたが保険料テーブルを更新できませんでした｡") + kCrLf +
           QStringLiteral("改正後の保険料(M保険料新)が登録されていないか読めません｡") + kCrLf +
           QStringLiteral("現在の保険料のまま起動します｡") + kCrLf + kCrLf +
           QStringLiteral("「ｵﾌﾟｼｮﾝ」⇒「損保関係」⇒「自賠責保険料」で改正後の保険料を登録して下さい｡");
}

QString ProgramVersion(const QString& path)
{
    // Any exception becomes an empty string, so the start-up checks see a version mismatch instead
    // of breaking off.
    try {
        return FileVersion_Get(path);
    } catch (...) {
        return {};
    }
}

bool Instance_Lock(const QString& programDir)
{
    // A repeated call in the same process succeeds at once. Trying a second lock object on the
    // same file would fail against the process's own lock.
    if (instanceLock())
        return true;
    // The canonical path makes two spellings of one folder, such as a symbolic link and its
    // target, share a lock, while installations in different folders can run side by side. The
    // first 16 hex digits of the hash are enough for the file name.
    const QByteArray key =
        QCryptographicHash::hash(QDir(programDir).canonicalPath().toUtf8(), QCryptographicHash::Sha1);
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    auto lock =
        std::make_unique<QLockFile>((dir.isEmpty() ? QDir::tempPath() : dir) + QStringLiteral("/lumesta-") +
                                    QString::fromLatin1(key.toHex().left(16)) + QStringLiteral(".lock"));
    // Zero switches off ageing. With Qt's default of 30 seconds a session that has been open
    // longer could be taken for stale and a second one let in.
    lock->setStaleLockTime(0);
    // A wait of 0 refuses at once when another instance holds the file.
    if (!lock->tryLock(0))
        return false;
    instanceLock() = std::move(lock);
    return true;
}

void Instance_Unlock()
{
    // Destroying the lock object releases the file, after which Instance_Lock can take it again;
    // without a lock this does nothing.
    instanceLock().reset();
}

// Returns 0 when the start has to end and -1 when it may go on. needCheck is written only after
// the notice, the lock and the library version have passed, so an earlier refusal leaves the
// caller's value as it was.
int Startup_EnvChk(bool& needCheck, const StartupEnv& env)
{
    const auto& p = settings::paths();
    const QString notice = p.ProgramDir + QStringLiteral("RemoteUpdate.inf");
    if (QFile::exists(notice) && !kDevelopment) {
        Msg_Info(QStringLiteral("端末< ") + firstItem(notice) +
                     QStringLiteral(" >が更新ツールを開いています｡") + kCrLf +
                     QStringLiteral("現在あなたが実行しているLMを速やかに閉じて下さい｡"),
                 QStringLiteral("最新EXE配布のお知らせ"));
        return 0;
    }
    if (!Instance_Lock(p.ProgramDir)) {
        Msg_Critical(QStringLiteral("既にルメスタシステムが開かれており実行されています｡") + kCrLf +
                         QStringLiteral("最小化されていたり別ウィンドウに隠れていないか確認して下さい｡") +
                         kCrLf + QStringLiteral("これから開こうとしたルメスタシステムの起動を中止します｡"),
                     QStringLiteral("アプリケーション多重起動エラー！"));
        return 0;
    }
    // A wrong version refuses a normal run; a development run is warned and goes on.
    const auto versionFault = [&](const QString& module) {
        if (!p.DevFolderRun) {
            Msg_Critical(module + QStringLiteral("のバージョンが違っているため") + kCrLf +
                             QStringLiteral("ルメスタシステムを実行できません｡"),
                         kEnvTitle);
            return true;
        }
        Msg_Critical(module + QStringLiteral("のバージョンが違いますが処理を続行します！") + kCrLf +
                         QStringLiteral("動作に支障が出る場合は最新モジュールを使って下さい｡"),
                     kEnvTitle);
        return false;
    };
    // versionFault both shows the message and decides, so it must stay behind the comparison;
    // called first, it would report a fault for a matching version too.
    if (LmsVersion().version() != kLmsToolVersion && versionFault(QStringLiteral("DLLモジュール")))
        return 0;
    // needCheck is set before the refusal is decided. In a development run that goes on after the
    // warning it stays true and makes DbCheck_Run propose the check.
    needCheck = ProgramVersion(p.ProgramDir + QStringLiteral("DbMend")) != kDbMendVersion;
    if (needCheck && versionFault(QStringLiteral("MDB整合性モジュール")))
        return 0;
    // This mismatch only warns, in a normal run as well, and the start goes on.
    if (ProgramVersion(p.ProgramDir + QStringLiteral("DbTidy")) != kDbTidyVersion)
        Msg_Exclamation(QStringLiteral("最適化モジュール") + QStringLiteral("のバージョンが違っていますが") +
                            kCrLf + QStringLiteral("ルメスタシステムの動作には支障ありません｡"),
                        QStringLiteral("【注意】アプリケーション実行環境エラー！"));
    // The presence of the new prefecture database decides between three digits and two.
    runState().CityCodeDigits = QFile::exists(p.DataBaseDir + QStringLiteral("/住所/新都道府県.mdb")) ? 3 : 2;
    runState().ProductModeNum = 0;
    // The name the window system lists the program under and message boxes without a title of their own
    // carry; window captions stay as the program sets them.
    QCoreApplication::setApplicationName(kApplicationTitle);
    if (ini::GetPrivateProfileInt(QStringLiteral("動作条件"), QStringLiteral("取出可能ﾊﾞｯｸｱｯﾌﾟﾒﾃﾞｨｱ"), 0,
                                  p.DataDir + QStringLiteral("/SYSINIT.ini")) == 1)
        BackupMedia_Chk(env);
    return -1;
}

// Returns false only when the user cancels one of the questions. A check that fails or cannot be
// run is reported, and the start still goes on.
bool DbCheck_Run(bool needCheck, const StartupEnv& env)
{
    const auto& p = settings::paths();
    const QString title = QStringLiteral("ルメスタシステムを起動します");
    // Even with the right DbMend version in place, a check is due when the registry records
    // another version or none. Development builds use a key of their own, so the two kinds of
    // build do not read each other's record.
    if (!needCheck) {
        const QString key =
            kDevelopment ? QStringLiteral("DbMend_Version_Dev") : QStringLiteral("DbMend_Version");
        needCheck = registry::GetSetting(QStringLiteral("Setting"), key) != kDbMendVersion;
    }
    bool resultBad = registry::GetSetting(QStringLiteral("Setting"), QStringLiteral("DbMend_Result")) !=
                     QStringLiteral("OK");
    // A missing premium database counts like a failed check, whatever result the registry holds.
    if (!QFile::exists(p.DataBaseDir + QStringLiteral("/保険料.mdb")))
        resultBad = true;
    // With this setting on, everything below is left out: the questions, the premium update and
    // the removal of orphans.
    if (settings::sysIni().OtherPcDbUse != 0)
        return true;
    // A folder this workstation may not write (a read-only share, missing rights) can be neither
    // checked nor repaired: the user is told which folder, and nothing is run on it.
    if (!Folder_IsWritable(p.DataBaseDir)) {
        Msg_Exclamation(DataBaseReadOnlyMessage(p.DataBaseDir), title);
        return true;
    }

    bool shiftStart = false;
    const auto shift = env.shiftHeld ? env.shiftHeld : [] {
        return QGuiApplication::queryKeyboardModifiers() & Qt::ShiftModifier;
    };
    // The message returns while the key is still down, so Shift cannot affect the boxes that
    // follow. shiftStart remembers that it was held at least once.
    while (shift()) {
        Msg_Info(QStringLiteral("Ｓｈｉｆｔキーから指を離してＯＫをクリックして下さい｡"),
                 QStringLiteral("隠しキー操作による起動"));
        shiftStart = true;
    }
    bool runCheck = false;
    // Any one of the three is enough. The reason text is added only for a bad result or a due
    // check, not for a start with Shift alone.
    if (shiftStart || resultBad || needCheck) {
        const QString reason =
            resultBad || needCheck
                ? QStringLiteral("以前のバージョン用データベースであるかデータベースの調査履歴が無い") +
                      kCrLf + QStringLiteral("あるいは前回のデータベース調査でエラーが発生しています｡") +
                      kCrLf
                : QString();
        const QString prompt =
            reason + QStringLiteral("データベースを調査してからルメスタシステムを起動します｡") + kCrLf +
            kCrLf +
            QStringLiteral("このコンピュータにあるデータベースを他のコンピュータのルメスタシステムと") +
            kCrLf + QStringLiteral("共有している場合､このコンピュータがデータベースを調査している最中に") +
            kCrLf + QStringLiteral("他のコンピュータでルメスタシステムを使うと双方でエラーが発生します｡") +
            kCrLf + kCrLf +
            QStringLiteral("既に他のコンピュータでルメスタシステムを起動･運用している場合には") + kCrLf +
            QStringLiteral("速やかに他のコンピュータのルメスタシステムを終了させて下さい｡") + kCrLf + kCrLf +
            QStringLiteral("キャンセルを選ぶとルメスタシステムの起動を中止します｡");
        // The development question is left only for a development-folder run in which Shift alone
        // asked for the check, and even then the text searched for in SYSINIT.ini brings the
        // normal question back.
        bool normal = !p.DevFolderRun || resultBad || needCheck;
        if (!normal) {
            QFile sys(p.DataDir + QStringLiteral("/SYSINIT.ini"));
            if (sys.open(QIODevice::ReadOnly))
                normal = cp932::decode(sys.readAll()).contains(QStringLiteral("別表"));
        }
        if (normal) {
            runCheck = true;
            if (Msg_Exclamation(prompt, title, 1) == AnsCancel)
                return false;
        } else {
            int buttons = 259;
            const int answer = Msg_Question(
                prompt + kCrLf + kCrLf +
                    QStringLiteral("以降は開発環境で実行した時だけ表示されるメッセージです！") + kCrLf +
                    QStringLiteral(
                        "『はい/いいえ/キャンセル』になっていますが製品は『ＯＫ/キャンセル』です｡") +
                    kCrLf +
                    QStringLiteral("『いいえ』を選ぶとＤＢ整合性プログラムは実行せずにＬＭを開きます｡") +
                    kCrLf +
                    QStringLiteral("ＬＭを開くと右下にチェックボックスが表示されますが製品は表示しません｡"),
                title, buttons);
            if (answer == AnsCancel)
                return false;
            // Yes runs the check. The remaining answer opens the program without it and clears
            // ProductMode for this run.
            if (answer == AnsYes)
                runCheck = true;
            else
                runState().ProductMode = false;
        }
    }
    QString args;
    if (runCheck) {
        const QString prt = p.DataDir + QStringLiteral("/PRTINIT.ini");
        // -1 marks a missing entry and leads to the second spelling of the key, whose own default
        // is 1. With neither spelling in the file the argument becomes "/K=1".
        int edition = ini::GetPrivateProfileInt(QStringLiteral("印字条件1"),
                                                QStringLiteral("記録簿バージョン"), -1, prt);
        if (edition == -1)
            edition = ini::GetPrivateProfileInt(QStringLiteral("印字条件1"), QStringLiteral("記録簿ﾊﾞｰｼﾞｮﾝ"),
                                                1, prt);
        args = QStringLiteral("/K=") + QString::number(edition);
    } else {
        // The premium update is considered only when no check is due, as DbMend is started once at
        // most in this function.
        const double next = settings::sysIni().PremiumRevisionNext;
        const double today = vb::Today();
        // Dates are day numbers with the time as the fraction. The floor makes a revision stored
        // as 45000.75 due from the start of day 45000; a zero date means that none is planned.
        if (!vb::IsZeroDate(next) && today >= std::floor(next)) {
            bool go = true;
            if (p.DevFolderRun) {
                int buttons = 3;
                const QString first = today == std::floor(next)
                                          ? QStringLiteral("ビンゴ！本日は新保険料金の適用開始日です｡")
                                          : QStringLiteral("既に新保険料金の適用開始日を過ぎています｡");
                const int answer = Msg_Question(
                    first + kCrLf + QStringLiteral("保険料金テーブルを更新しますか？") + kCrLf +
                        QStringLiteral("尚､この確認メッセージは開発環境で実行した時だけ表示されます｡"),
                    QStringLiteral("保険料金テーブル更新"), buttons);
                if (answer == AnsCancel)
                    return false;
                go = answer == AnsYes;
            }
            if (go) {
                runCheck = true;
                // The same program runs with this switch in place of the edition. The comparison
                // after the run uses args to tell the two uses apart.
                args = kPremiumUpdateSwitch;
            }
        }
    }
    if (runCheck) {
        // The window takes no input while the check program runs (its wait runs the events); disabling
        // it otherwise costs every menu's change and guards nothing, as nothing else here runs the events
        // but a modal box.
        if (env.enableWindow)
            env.enableWindow(false);
        // The first text reports an error and the second a missing program, so their order
        // matters; the first is used again below for a bad exit code.
        const QStringList messages = {
            QStringLiteral("データベース整合性でエラーが発生しました｡") + kCrLf +
                QStringLiteral("ルメスタシステムの実行に不具合が発生する場合があります｡") + kCrLf + kCrLf,
            QStringLiteral("データベース整合性プログラムが存在しません｡") + kCrLf +
                QStringLiteral("ルメスタシステムの実行に不具合が発生する場合があります｡") + kCrLf + kCrLf};
        if (const ExtRun run = ExtProcess_Run(p.ProgramDir + QStringLiteral("DbMend"), {args}, messages, {},
                                              true, true, true)) {
            // A check that ended with an error is a failure too, not a silent success.
            const int code = run.exitCode;
            // The switch is tested along with the code, so the same code from a full check gets
            // the general message.
            if (code == kDbMendPremiumNotUpdated && args == kPremiumUpdateSwitch)
                Msg_Exclamation(PremiumNotUpdatedMessage(), QStringLiteral("保険料金テーブル更新"));
            else if (code != 0)
                Msg_Exclamation(messages[0], QStringLiteral("外部ﾌﾟﾛｾｽ起動"));
            // Both settings are read again after the run, so the rest of the start works with what
            // the files hold now.
            settings::SysIni_Read();
            settings::ShikibetsuIni_Read();
        }
        // Placed after the whole run block, so the window takes input again even when the program
        // could not be run.
        if (env.enableWindow)
            env.enableWindow(true);
    }
    // The database password step of the original has no counterpart: our databases carry none.
    if (QFile::exists(JobDb_Path(dbname::Index)))
        Data_DeleteOrphans();
    return true;
}

// True only when this call created the database. One that already exists gives false, just like a
// mode that is off or a folder that cannot be written.
bool OlderFamilyDb_Ensure()
{
    const QString folder = storeState().DataBaseDir;
    // The empty name is tested before QDir, which takes an empty path for the current directory.
    if (settings::prtIni().VintraMode() != 1 || folder.isEmpty() || !QDir(folder).exists() ||
        !Folder_IsWritable(folder) || QFile::exists(JobDb_Path(dbname::OlderFamily)))
        return false;
    return schema::Schema_CreateOlderFamily(folder) > 0;
}

// Belongs after OlderFamilyDb_Ensure, so that a database just created is found. Without one the
// mode is set to 0 in memory; nothing is written to the settings file here.
void OlderFamily_Settle()
{
    runState().OldFamilyDb = QFile::exists(JobDb_Path(dbname::OlderFamily));
    if (!runState().OldFamilyDb)
        settings::prtIni().cond4.I[settings::prtinit::c4::kVintraMode] = 0;
}

// False does not stop the start: it tells the caller that the link was unsupported and that the
// settings were switched to stand-alone.
bool OutsideLink_Check()
{
    const auto& sys = settings::sysIni();
    if (settings::AuxCpuModuleChk(sys.LinkCpu(), sys.LinkCpuKind(), sys.LinkSystemName()))
        return true;
    Msg_Critical(QStringLiteral("本システムは ") + sys.LinkSystemName() +
                     QStringLiteral(" との接続に対応していません｡") + kCrLf +
                     QStringLiteral("外部システムと接続しない設定へ変更して起動します｡"),
                 QStringLiteral("外部システム接続"));
    settings::LinkSettings_StandAlone();
    return false;
}

QStringList LockFiles_DeleteStale(const QString& dataBaseDir)
{
    QStringList deleted;
    // The empty string stands for the database folder itself. A subfolder that does not exist
    // gives an empty list and is passed over.
    for (const QString& sub : {QString(), QStringLiteral("/車種"), QStringLiteral("/住所")}) {
        QDir dir(dataBaseDir + sub);
        for (const QString& name : dir.entryList({QStringLiteral("*.ldb")}, QDir::Files)) {
            const QString path = dir.filePath(name);
            // A lock file that another computer (or this one) still holds stays: deleting it would let
            // a second writer in beside a live one. The removal itself holds the file, so a program
            // taking a slot at the same moment keeps its entry.
            if (dao::LockFile_RemoveUnheld(path))
                deleted << path;
        }
    }
    return deleted;
}

// Memory and file are both changed, so the running session and the next start show the same
// choice.
void GuidePanelShow_Store(int value)
{
    settings::sysIni().key.I[49] = value;
    ini::WriteChoiceKeys({{QStringLiteral("動作条件"), QStringLiteral("案内板表示"), QString::number(value)}},
                         settings::paths().DataDir + QStringLiteral("/SYSINIT.ini"));
}

} // namespace lm::app
