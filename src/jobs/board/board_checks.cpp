/*
 * Runs the board's refresh checks, each of which returns early when its condition does not hold
 * and otherwise puts a message to the user. What follows an answer goes out through the host's
 * callbacks, the shared board state or the caller's flags passed by reference. The meaning of the
 * returned bool differs from check to check, so a caller can't treat them alike.
 */
#include "jobs/board/board_checks.h"

#include "base/ini_access.h"
#include "base/messages.h"
#include "jobs/board/board_grid.h"
#include "platform/env/prompter.h"
#include "settings/cust_pwd.h"
#include "settings/paths.h"
#include "settings/tax_init.h"

namespace lm::jobs
{

namespace
{

void run(const BoardHost& host, const QString& item)
{
    // A host without this callback is passed over silently; the check still returns its usual
    // result.
    if (host.runCommand)
        host.runCommand(item, {});
}

} // namespace

bool Check_TallyPeriod(const BoardSettings& s, const BoardHost& host)
{
    BoardShared& shared = boardShared();
    // The shared flag is set anew on each call. One zero among the three values is enough to clear
    // it: month 4, day 1 and monthly day 0 leads to the question.
    shared.IssueTallyPeriodOk = true;
    if (s.TallyStartMonth != 0 && s.TallyStartDay != 0 && s.MonthlyStartDay != 0)
        return true;
    shared.IssueTallyPeriodOk = false;
    const QString text = QStringLiteral("年間と月間の適合証交付実績集計期間を設定して下さい｡") +
                         QStringLiteral("\r\n") +
                         QStringLiteral("集計期間を設定しないとルメスタシステムは使用できません｡") +
                         QStringLiteral("\r\n") + QStringLiteral("今すぐ集計期間の設定を行いますか？");
    if (Msg_Question(text, QStringLiteral("適合証交付実績集計設定エラー！")) == AnsYes) {
        // On Yes the refresh may go on, but IssueTallyPeriodOk stays false until a later call
        // finds all three values set.
        run(host, QStringLiteral("mnuOpt_B1B"));
        return true;
    }
    if (host.unloadMain)
        host.unloadMain();
    return false;
}

QString PasswordNoticeText(bool justStored, const QString& userName)
{
    QStringList lines{QStringLiteral("2005年4月1日に『個人情報保護法』が完全施行された事に伴って"),
                      QStringLiteral("ルメスタシステムの顧客マスター保守にパスワード制限を設けました｡"),
                      QString()};
    if (justStored)
        lines << QStringLiteral("現在このコンピュータはパスワード設定されていないため初期値として")
              << QStringLiteral("登録者名を『") + userName +
                     QStringLiteral("』、パスワードを工場出荷時の値に仮設定しました｡");
    else
        lines << QStringLiteral("現在このコンピュータには工場出荷時の初期値が仮設定されています｡")
              << QStringLiteral("登録者名は『") + userName +
                     QStringLiteral("』、パスワードは工場出荷時の値のままです｡");
    // The empty strings become blank lines once the list is joined.
    lines << QString() << QStringLiteral("できるだけ早目にオリジナル設定へ変更する事を強くお勧めします｡")
          << QString() << QStringLiteral("今すぐオリジナル設定へ変更する場合は『はい』をクリックして下さい｡")
          << QString() << QStringLiteral("後で設定する場合は『いいえ』をクリックしてから画面の最上部にある")
          << QStringLiteral("ツールバーをマスター⇒パスワードの順にクリックして下さい｡");
    return lines.join(QStringLiteral("\r\n"));
}

bool Check_PasswordNotice(bool& givenThisStart, const BoardHost& host)
{
    if (givenThisStart)
        return false;
    settings::CustPwdState& pwd = settings::custPwd();
    bool justStored = false;
    if (pwd.CustPwd.isEmpty()) {
        settings::CustPwd_Reset();
        // An empty password is replaced by the defaults first, and the notice then says they were
        // just stored. A password other than the factory default returns below without using up
        // the once-per-start notice.
        justStored = true;
    } else if (!settings::CustPwd_IsFactoryDefault()) {
        return false;
    }
    // Once per start, whichever notice it is and whatever the clerk answers: the board is loaded anew
    // after every work screen, and the clerk has been told.
    givenThisStart = true;
    // Read after the reset above, with DefaultName standing in for an empty name.
    const QString name = pwd.CustPwdName.isEmpty() ? pwd.DefaultName : pwd.CustPwdName;
    if (Msg_Question(PasswordNoticeText(justStored, name), QStringLiteral("パスワードの仮設定")) == AnsYes) {
        run(host, QStringLiteral("mnuMst_W"));
        return false;
    }
    return true;
}

bool Check_Sticker(bool& stickerUnconfirmed, bool& stickerAskArmed, NoticeAnswered& answered,
                   const QString& stickerJobs)
{
    if (!stickerUnconfirmed || !stickerAskArmed)
        return false;
    // Disarms the question but leaves stickerUnconfirmed set, since these jobs are still
    // unconfirmed.
    if (answered.holdsFor(stickerJobs)) {
        stickerAskArmed = false;
        return false;
    }
    // Noted before the answer is known, so a No counts as answered for these jobs too.
    answered.note(stickerJobs);
    int buttons = 4 + 256;
    const bool yes =
        Msg_Question(QStringLiteral("電子保適の標章を印字した車両があります。") + QStringLiteral("\r\n") +
                         QStringLiteral("電子保適証サービスで発行操作しましたか？"),
                     QStringLiteral("電子保適標章交付登録確認"), buttons) == AnsYes;
    if (yes)
        boardShared().StickerConfirmNow = true;
    // Both flags drop on either answer; only a Yes also sets StickerConfirmNow.
    stickerUnconfirmed = false;
    stickerAskArmed = false;
    return yes;
}

bool Check_WeightTax(const BoardSettings& s, const BoardHost& host)
{
    if (!s.JuryoTallyOn)
        return false;
    // A stored list name is the one sign that the tally settings exist.
    if (!settings::TaxInit_ListName().isEmpty())
        return false;
    Msg_Exclamation(
        QStringLiteral("重量税印紙集計に必要な情報が設定されていません！") + QStringLiteral("\r\n") +
            QStringLiteral("OKボタンをクリックすると集計設定画面が表示されるので") + QStringLiteral("\r\n") +
            QStringLiteral("店舗名称や使用する印紙などを設定＆登録して下さい｡"),
        QStringLiteral("重量税印紙集計設定"));
    run(host, QStringLiteral("mnuPrint_D"));
    return true;
}

} // namespace lm::jobs
