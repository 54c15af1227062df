/*
 * Fills the password screen's boxes on opening, checks the current password, and stores, resets or
 * deletes the registrant and password in the settings. The flows work on the screen's state and
 * return an outcome that tells the screen what to focus, whether to show the state's texts again,
 * and when to close. Both commands that change the store pass through wrongCurrent first, which
 * shares with the box's own check the last text found right.
 */
#include "masters/pwd_setting.h"

#include "base/messages.h"
#include "platform/vb/vb.h"
#include "settings/cust_pwd.h"

namespace lm::masters
{

namespace
{

const QString kPwdErrorTitle = QStringLiteral("設定エラー！");

PwdOutcome focusOn(int box)
{
    PwdOutcome out;
    out.request.focus = Control<PwdControl>{PwdControl::imText1, box};
    return out;
}

// The box emptied in the state and shown so, with the focus.
PwdOutcome emptied(PwdSettingScreen& s, int box)
{
    // The state is emptied before the reload is asked for, because the reload shows the state's
    // texts; without it the refused entry would come back.
    s.imText1[size_t(box)].clear();
    PwdOutcome out = focusOn(box);
    out.request.reload = true;
    return out;
}

PwdOutcome refuse(PwdSettingScreen& s, int box, const QString& text)
{
    Msg_Exclamation(text, kPwdErrorTitle);
    return emptied(s, box);
}

// The current password's check before a command: nothing when it is right (or none is stored).
std::optional<PwdOutcome> wrongCurrent(PwdSettingScreen& s)
{
    const QString& typed = s.imText1[PwdCurrent];
    const QByteArray& record = settings::custPwd().CustPwd;
    // The remembered result counts only while both the typed text and the stored record are the
    // same as when it was found, so a record changed meanwhile forces a new derivation. Before the
    // first success the optional is empty and equals no text, not even an empty one. With no
    // record stored, whatever is typed passes.
    if (record.isEmpty() || (s.currentFoundRight == typed && s.recordChecked == record))
        return std::nullopt;
    if (settings::CustPwd_Verify(typed)) {
        s.currentFoundRight = typed;
        s.recordChecked = record;
        return std::nullopt;
    }
    // After a wrong entry the next text is derived anew, even one that was found right earlier.
    s.currentFoundRight.reset();
    Msg_Critical(QStringLiteral("現在のパスワードが間違っています｡") + vb::kCrLf +
                     QStringLiteral("[現在のパスワード]ボックスにもう一度パスワードを入力して下さい｡"),
                 kPwdErrorTitle);
    return emptied(s, PwdCurrent);
}

} // namespace

PwdOutcome PwdSetting_Open(PwdSettingScreen& s)
{
    // The boxes show the texts put into the state, the focus in `box`.
    const auto shown = [](int box) {
        PwdOutcome out = focusOn(box);
        out.request.reload = true;
        return out;
    };
    using vb::kCrLf;
    // Cleared before a message is shown, so that an activation arriving while the message is open
    // already finds it false.
    s.firstActivation = false;
    const auto& pwd = settings::custPwd();
    // Debug mode shows no message and leaves the current password's box as it is; the commands
    // still check it.
    if (!s.productMode) {
        s.imText1[PwdShownName] = pwd.CustPwdName;
        return shown(PwdNewName);
    }
    const QString title = QStringLiteral("パスワードの変更");
    // With no record stored wrongCurrent lets every text pass, so the focus can go straight to the
    // new name.
    if (pwd.CustPwd.isEmpty()) {
        Msg_Exclamation(QStringLiteral("登録者名とパスワードが設定されていません｡") + kCrLf +
                            QStringLiteral("新しいパスワードを入力して下さい｡"),
                        QStringLiteral("パスワードの設定"));
        return shown(PwdNewName);
    }
    if (settings::CustPwd_IsFactoryDefault()) {
        Msg_Exclamation(QStringLiteral("工場出荷時の初期値が設定されています｡") + kCrLf +
                            QStringLiteral("新しい登録者名とパスワードを入力して下さい｡"),
                        title);
        s.imText1[PwdShownName] = pwd.CustPwdName;
        // The factory password is filled in for the user, so the check before a command has its
        // text and typing starts at the new name.
        s.imText1[PwdCurrent] = pwd.DefaultPassword;
        return shown(PwdNewName);
    }
    Msg_Exclamation(QStringLiteral("オリジナルの登録者名とパスワードが設定されています｡") + kCrLf +
                        QStringLiteral("これらを変更する場合には現在のパスワードを入力して") + kCrLf +
                        QStringLiteral("新しい登録者名とパスワードを入力して下さい｡"),
                    title);
    // Here only the name is filled in; the current password has to be typed, so its box takes the
    // focus.
    s.imText1[PwdShownName] = pwd.CustPwdName;
    return shown(PwdCurrent);
}

PwdOutcome PwdSetting_CheckCurrent(PwdSettingScreen& s)
{
    // A default outcome, with no focus and no reload asked for, is the answer for a right
    // password.
    return wrongCurrent(s).value_or(PwdOutcome{});
}

PwdOutcome PwdSettingFlow_Register(PwdSettingScreen& s)
{
    using vb::kCrLf;
    // The store changes only for the holder of the current password, whichever way OK was reached.
    if (const std::optional<PwdOutcome> refused = wrongCurrent(s))
        return *refused;
    // The name is stored trimmed, but the password is trimmed only to test for blanks and is
    // stored as typed: " ab " keeps its spaces, while a box of spaces alone is refused.
    const QString name = s.imText1[PwdNewName].trimmed();
    if (name.isEmpty())
        return refuse(s, PwdNewName, QStringLiteral("登録者(管理者)氏名が入力されていません！"));
    if (s.imText1[PwdNew].trimmed().isEmpty())
        return refuse(s, PwdNew, QStringLiteral("パスワードが入力されていません！"));
    if (s.imText1[PwdConfirm].trimmed().isEmpty())
        return refuse(s, PwdConfirm, QStringLiteral("パスワードが入力されていません！"));
    // Only the confirmation is emptied on a mismatch; the new password stays in its box to be
    // confirmed again.
    if (s.imText1[PwdNew] != s.imText1[PwdConfirm])
        return refuse(s, PwdConfirm,
                      QStringLiteral("[確認]ボックスにもう一度パスワードを入力し、") +
                          QStringLiteral("[OK]をクリックしてパスワードの確認を行なって下さい｡"));
    settings::CustPwd_Save(name, s.imText1[PwdNew]);
    Msg_Exclamation(
        QStringLiteral("登録者名とパスワードが正しく登録されました｡") + kCrLf +
            QStringLiteral("今後は顧客マスター保守を行なう際に登録したパスワードが必要となります｡") + kCrLf +
            QStringLiteral("登録したパスワードは忘れないように注意して下さい｡"),
        QStringLiteral("登録者名とパスワードの設定"));
    return PwdOutcome::close();
}

// The flow asks no question of its own: once the current password passes, the store is changed at
// once, then the message is shown and the screen closes.
PwdOutcome PwdSettingFlow_ResetOrDelete(PwdSettingScreen& s, bool reset)
{
    using vb::kCrLf;
    if (const std::optional<PwdOutcome> refused = wrongCurrent(s))
        return *refused;
    const auto& pwd = settings::custPwd();
    if (reset) {
        settings::CustPwd_Reset();
        Msg_Info(QStringLiteral("登録者名とパスワードを工場出荷時の初期値へ戻しました｡") + kCrLf +
                     QStringLiteral("登録者名は『") + pwd.DefaultName + QStringLiteral("』､パスワードは『") +
                     pwd.DefaultPassword + QStringLiteral("』です｡") + kCrLf +
                     QStringLiteral("オリジナル設定へ変更し直す事を強くお勧めします｡"),
                 QStringLiteral("登録者名とパスワードの初期化"));
    } else {
        settings::CustPwd_Delete();
        Msg_Info(QStringLiteral("登録者名とパスワードを削除しました｡") + kCrLf +
                     QStringLiteral("関連するレジストリも削除されています｡") + kCrLf +
                     QStringLiteral("進捗画面へ戻ると工場出荷時設定になります｡"),
                 QStringLiteral("登録者名とパスワードの削除"));
    }
    return PwdOutcome::close();
}

} // namespace lm::masters
