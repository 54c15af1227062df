/*
 * Takes a press of the register or send button from the checks to the stored job. Soubi_Press asks
 * its questions, reads the index row again, lets patternMarks decide whether the pattern's marks
 * are stored, and then saves. A send saves twice: the rows before the transfer, and the sent mark
 * alone after it succeeded. The steps pass their decisions on through SoubiState: Soubi_Save
 * applies ApplyPattern and the bits to add or drop, and clears those bits once the rows are
 * written.
 */
#include "jobs/equipment/soubi_register.h"

#include "base/messages.h"
#include "base/mileage_messages.h"
#include "jobs/equipment/soubi_items.h"
#include "jobs/equipment/soubi_open.h"
#include "jobs/equipment/soubi_save.h"
#include "line/hhc_link.h"
#include "line/line_state.h"
#include "platform/vb/vb.h"
#include "print/marks.h"
#include "settings/sysinit_settings.h"
#include "store/db_error.h"
#include "store/job_db.h"

namespace lm::soubi
{

namespace p1 = print::prog1;

namespace
{

using lm::vb::kCrLf;
constexpr int FocusRegister = 200, FocusSend = 201;

bool hasMarkOpen(const QString& marks)
{
    // A colon or a blank counts as a position still open, so a single one among the joined marks
    // is enough.
    return marks.contains(u':') || marks.contains(u' ');
}

// The warnings of steps 2.2 to 2.4; false when the exhaust method is missing (the press ends).
bool warnings(SoubiState& s, int& index, QString& text)
{
    // This block assigns the text while the later ones append to it, so it has to stay first.
    const QString lines = Soubi_Unmeasurable(s);
    if (!lines.isEmpty())
        text = QStringLiteral("計測できない検査項目が存在します！") + kCrLf + lines + kCrLf;
    const QString ex = s.code[FExhaust].text.trimmed();
    // Asked only where at least one of the two methods can be chosen and neither is; "該当なし" needs
    // no method.
    if (!ex.isEmpty() && ex != QStringLiteral("該当なし") && s.diesel() &&
        (s.exhaustOptEnabled[0] || s.exhaustOptEnabled[1]) && !s.exhaustOpt[0] && !s.exhaustOpt[1]) {
        Msg_Exclamation(QStringLiteral("排気ガスの計測方法が指定されていません！"),
                        QStringLiteral("入力確認"));
        return false;
    }
    // A height of 0 counts as not entered, and only for a lamp whose box is enabled.
    if (s.ShapeKind != 1 && s.set.MountHeightDetect == 0 &&
        ((s.numEnabled[NRight] && s.num[NRight] == 0) || (s.numEnabled[NLeft] && s.num[NLeft] == 0)))
        text += QStringLiteral("お使いのﾍｯﾄﾞﾗｲﾄﾃｽﾀｰに取り付け高さ検出機能が無い場合には") + kCrLf +
                QStringLiteral("必ず取り付け高さを実測して入力して下さい｡") + kCrLf +
                QStringLiteral("正しい高さが入力されていないと光軸合否判定に差し支えます｡") + kCrLf + kCrLf;
    const int h = s.set.HhcType;
    if (s.patternItemVisible && s.sharyo.記録簿 != 9 && s.patternCode().isEmpty() && h != 0 && h != 5 &&
        h != 6) {
        // The send becomes a register through the caller's index: if the user answers Yes to the
        // collected warnings, Soubi_Press goes on as if the register button had been pressed.
        if (index == 1 && (h == 1 || h == 3 || h == 4)) {
            index = 0;
            text += QStringLiteral("ｾｯﾄﾊﾟﾀｰﾝが指定されていないため") + Soubi_DeviceName(h) +
                    QStringLiteral("ﾍ送信できません！") + kCrLf + kCrLf;
        } else if (index == 0 && h == 2) {
            text += QStringLiteral("ｾｯﾄﾊﾟﾀｰﾝが指定されていないため受入目視結果に反映できません！") + kCrLf +
                    kCrLf;
        }
    }
    return true;
}

// The mileage questions; false when the user goes back to the entries.
bool mileage(const SoubiState& s)
{
    // Without a mileage there is nothing to compare, and the press goes on.
    const double m = s.num[NMileage];
    if (m <= 0)
        return true;
    if (m < s.PrevMileage) {
        if (MileageBelowLast_GoBack())
            return false;
    }
    const int k = s.index.入庫回数;
    // Only visits 1 to 5 have a slot of their own; slot 0 holds the latest mileage.
    if (k >= 1 && k <= 5 && hasBits(s.index.進捗状況1, 0x1400000)) {
        const int32_t insp = s.sharyo.検査時走行距離[size_t(k)];
        // Tells without stopping the press. With 50,000 km at the inspection and 50,000 stored, an
        // entry of 50,012 is told; once 50,012 is stored for the visit, the next press is silent.
        if (m > insp && m != s.sharyo.走行距離[size_t(k)])
            MileageChanged_Tell(insp);
    }
    return true;
}

// Step 4: whether the pattern's marks are stored; false when the user keeps the old pattern.
bool patternMarks(SoubiState& s)
{
    // Reset at each press, so that a Yes given in an earlier press that did not finish is not
    // carried over.
    s.ApplyPattern = false;
    const int h = s.set.HhcType;
    // For the other device kinds ApplyPattern stays false, and Soubi_FillKensa leaves the stored
    // main marks as they are.
    if (h < 1 || h > 4)
        return true;
    const QString code = s.patternCode();
    if (hasBits(s.index.進捗状況1, p1::EquipmentSent)) {
        // No pattern, or the same one as stored: the marks already recorded for the visit are
        // kept.
        if (code.isEmpty() || code == s.kokyaku.目視パターン)
            return true;
        const auto shown = [](const QString& c) {
            return QStringLiteral(" [") + c.mid(1) + QStringLiteral("] ");
        };
        const QString old = s.kokyaku.目視パターン.isEmpty() ? QStringLiteral(" [削除済み名称不明] ")
                                                             : shown(s.kokyaku.目視パターン);
        if (Msg_Exclamation(QStringLiteral("ｾｯﾄﾊﾟﾀｰﾝが変更されましたが既に") + old +
                                QStringLiteral("で受入目視検査済みです｡") + kCrLf +
                                QStringLiteral("このまま登録するとｾｯﾄﾊﾟﾀｰﾝ =") + shown(code) +
                                QStringLiteral("の記号で上書きされますが") + kCrLf +
                                QStringLiteral("よろしいですか？"),
                            QStringLiteral("ｾｯﾄﾊﾟﾀｰﾝ変更確認"), 4) != 6)
            return false;
        // Makes Soubi_FillKensa write the new pattern's marks over the stored ones and set the
        // inspection date to today.
        s.ApplyPattern = true;
        // Cleared at once in the job as the press sees it, so the register step below treats the
        // acceptance inspection as not done; the save clears them in the stored row.
        const uint32_t cleared =
            p1::EquipmentSent | p1::AcceptVisual | p1::CompletionVisual | p1::MaintResults;
        s.dropBits1 |= cleared;
        s.index.進捗状況1 = int32_t(uint32_t(s.index.進捗状況1) & ~cleared);
        return true;
    }
    // Nothing was sent yet, so a chosen pattern is applied without a question.
    s.ApplyPattern = !code.isEmpty();
    return true;
}

// Builds the text of the box shown before a transfer: kind 1 gets numbered steps for the switches
// and the terminal, the other kinds one sentence. A resend adds the request to delete the
// vehicle's data on the device first.
QString preparation(int h, bool resend)
{
    const QString dev = Soubi_DeviceName(h);
    QString t;
    if (h == 1)
        t = QStringLiteral("① I/Oﾎﾞｯｸｽ前面のｽｲｯﾁをRS-232C側に切り替えて下さい｡") + kCrLf +
            QStringLiteral("② I/Oﾎﾞｯｸｽ側面のｽｲｯﾁで電源をONして下さい｡") + kCrLf + QStringLiteral("③ ") + dev +
            QStringLiteral("の電源をONしてI/Oﾎﾞｯｸｽへｾｯﾄして下さい｡") + kCrLf + QStringLiteral("④ ") + dev +
            QStringLiteral("側でﾃﾞｰﾀ受信を選びﾃﾞｰﾀ受信待ちにして下さい｡") + kCrLf +
            QStringLiteral("⑤ 準備が出来たらOKをｸﾘｯｸするかｴﾝﾀｰｷｰを押して下さい｡");
    else
        t = QStringLiteral("OKをｸﾘｯｸするかｴﾝﾀｰｷｰを押すと") + dev + QStringLiteral("用ﾃﾞｰﾀを送信します｡");
    if (resend)
        t += kCrLf + kCrLf + QStringLiteral("この車両のﾃﾞｰﾀは既に") + dev +
             QStringLiteral("へ送信済みです｡") + kCrLf + QStringLiteral("送信前に") + dev +
             QStringLiteral("側で車両ﾃﾞｰﾀを削除して下さい｡");
    return t;
}

// Builds the steps for loading the sent data on the device; send shows it for kinds 3 and 4 only,
// and they differ in the connection they ask to check.
QString readingSteps(int h)
{
    const QString dev = Soubi_DeviceName(h);
    QString t = dev + QStringLiteral("用ﾃﾞｰﾀを送信しました｡下記の手順で") + dev +
                QStringLiteral("へ読み込んで下さい｡") + kCrLf + kCrLf;
    if (h == 3)
        t += QStringLiteral("※ USB接続の場合はｸﾚｲﾄﾞﾙに電源ｹｰﾌﾞﾙが接続されており") + kCrLf +
             QStringLiteral("　　ｸﾚｲﾄﾞﾙとﾊﾟｿｺﾝがUSBｹｰﾌﾞﾙで接続されているか確認し") + kCrLf +
             QStringLiteral("　　") + dev + QStringLiteral("をｸﾚｲﾄﾞﾙにｾｯﾄして電源をONして下さい｡") + kCrLf +
             kCrLf + QStringLiteral("※ 無線LAN接続の場合はｱｸｾｽﾎﾟｲﾝﾄの電源がONしており") + kCrLf +
             QStringLiteral("　　ｱｸｾｽﾎﾟｲﾝﾄとﾊﾟｿｺﾝ･HUBがLANｹｰﾌﾞﾙで接続されているか確認して下さい｡");
    else
        t += QStringLiteral("※ ｱﾀﾞﾌﾟﾀとﾊﾟｿｺﾝ･HUBがLANｹｰﾌﾞﾙで接続されているか確認して下さい｡");
    t += kCrLf + kCrLf + QStringLiteral("① ") + dev +
         QStringLiteral("側で『LM-4300K HHC Ver…』を起動して下さい｡") + kCrLf + QStringLiteral("② ") + dev +
         QStringLiteral("側で『ﾃﾞｰﾀ読込』を選び読込画面に切り替えて下さい｡") + kCrLf + QStringLiteral("③ ") +
         dev + QStringLiteral("側で『読込』を選び車両ﾃﾞｰﾀを読み込んで下さい｡");
    return t;
}

// Turns a save that did not succeed into what the screen does: a failure closes it, while a locked
// row keeps it open with the focus on the pressed button, so the user can try again.
PressOutcome afterSave(SaveResult r, int focus)
{
    PressOutcome o;
    if (r == SaveResult::Failed)
        o.outcome = ScreenOutcome<>::close();
    else
        o.focus = focus;
    return o;
}

// Runs the device's port between showing and hiding the popup. The busy flag and the popup are
// undone on success and on failure alike, so no early return belongs between them. An unset port
// counts as a failed transfer.
bool transfer(SoubiState& s, const SoubiPorts& ports)
{
    const int h = s.set.HhcType;
    auto& ls = line::lineState();
    ls.CommBusy = true;
    line::CommPopup_Show(ls.ComPortNo[1],
                         QStringLiteral("ﾃﾞｰﾀを") + Soubi_DeviceName(h) + QStringLiteral("に送信中！"),
                         QStringLiteral("HHC"));
    bool ok = false;
    if (h == 5) {
        ok = ports.ECRB_SendVehicle && ports.ECRB_SendVehicle(s);
    } else {
        line::HhcVehicle v;
        v.carIdDisp = s.SbCarId;
        v.kiroku = s.sharyo.記録簿;
        v.kensa = s.sharyo.検査;
        v.chassis = s.sharyo.車台番号;
        // The save before the transfer has already put the entered mileage into slot 0.
        v.mileage = s.sharyo.走行距離[0];
        v.engine = s.model.・エンジン;
        v.opacity = s.kensa.オパシ計測;
        ok = ports.Hhc_Send && ports.Hhc_Send(h, v, s.hhcFrame);
    }
    line::CommPopup_Hide();
    ls.CommBusy = false;
    return ok;
}

PressOutcome send(SoubiState& s, bool resend, const SoubiPorts& ports)
{
    const int h = s.set.HhcType;
    // The rows are stored before anything is transferred, so a cancelled or failed send leaves the
    // equipment registered but without the sent mark.
    SaveResult r = Soubi_Save(s, false, 1);
    if (r != SaveResult::Saved)
        return afterSave(r, FocusSend);
    if (h != 5) {
        if (Msg_Exclamation(preparation(h, resend), Soubi_DeviceName(h) + QStringLiteral("送信準備手順"),
                            1) != 1) {
            // Cancelled: the send screen closes as cancelled unless a pattern is still to be chosen;
            // the entry screen stays as it is.
            PressOutcome o;
            // The send screen closes with result 2, but with a pattern still missing it stays and
            // moves the focus to the register button.
            if (s.FormMode == 1 && !s.PatternMissing) {
                o.outcome = ScreenOutcome<>::close();
                o.sendResult = 2;
            } else if (s.FormMode == 1) {
                o.focus = FocusRegister;
            }
            return o;
        }
        // The port is checked only after the preparation box, when the user has confirmed that the
        // terminal is ready.
        if (h == 1 && ports.Comm_StatusChk && !ports.Comm_StatusChk())
            return {};
    }
    if (!transfer(s, ports))
        return {ScreenOutcome<>::stay(), FocusSend, 0};
    // Writes only the sent bit, onto the index row as stored now; it must not run before the
    // transfer has succeeded.
    r = Soubi_Save(s, true, 1);
    if (r != SaveResult::Saved)
        return afterSave(r, FocusSend);
    if (h == 1 && s.set.NoLineLink) {
        // Without a linked line the completion inspection is reserved on the terminal itself.
        int buttons = 4;
        if (Msg_Question(QStringLiteral("検査ﾗｲﾝ未接続なので") + Soubi_DeviceName(h) +
                             QStringLiteral("に対して検査予約します。"),
                         Soubi_DeviceName(h) + QStringLiteral("送信準備手順"), buttons) == 6 &&
            ports.MeasReserve_Completion) {
            line::CommPopup_Show(line::lineState().ComPortNo[1],
                                 QStringLiteral("ﾃﾞｰﾀを") + Soubi_DeviceName(h) +
                                     QStringLiteral("に送信中！"),
                                 QStringLiteral("HHC"));
            ports.MeasReserve_Completion(s.SbCarId);
            line::CommPopup_Hide();
        }
    }
    if (h == 3 || h == 4)
        Msg_Info(readingSteps(h), Soubi_DeviceName(h) + QStringLiteral("受信ﾃﾞｰﾀ読込手順"));
    if (h == 5) {
        Msg_Info(Soubi_DeviceName(h) + QStringLiteral("用ファイルを共有フォルダーへ作成しました｡"),
                 Soubi_DeviceName(h) + QStringLiteral("用ファイル作成"));
        // The sent mark's save has refreshed s.index, so this test sees the steps as just stored.
        if (!hasBits(s.index.進捗状況1, 0xC000A800) && ports.ReserveAll_Run)
            ports.ReserveAll_Run();
    }
    return {ScreenOutcome<>::close(), -1, 1};
}

} // namespace

PressOutcome Soubi_Press(SoubiState& s, int index, bool resend, const SoubiPorts& ports)
{
    // Taken from the state before the index row is read again, and used for both the pending items
    // and the side-slip check, which apply only until the equipment is first registered.
    const bool firstRegister = !hasBits(s.index.進捗状況1, p1::Equipment);
    if (firstRegister) {
        const Pending p = Soubi_PendingItems(s);
        if (!p.message.isEmpty()) {
            Msg_Info(p.message, QStringLiteral("未確認項目あり"));
            return {ScreenOutcome<>::stay(), p.focus, 0};
        }
    }
    QString text;
    // May change index from send to register, so the button is judged only after this call.
    if (!warnings(s, index, text))
        return {};
    // The warnings are collected into one question; every answer other than Yes returns to the
    // entries with nothing saved.
    if (!text.isEmpty()) {
        int buttons = 4 + 256;
        if (Msg_Question(text + QStringLiteral("[はい]をｸﾘｯｸするとﾃﾞｰﾀを登録して画面を閉じます｡") + kCrLf +
                             QStringLiteral("[いいえ]をｸﾘｯｸすると装備ﾃﾞｰﾀ入力を続行できます｡"),
                         QStringLiteral("車両入力ﾃﾞｰﾀ確認"), buttons) != 6)
            return {};
    }
    if (!mileage(s))
        return {};
    // Focus 108 is confirmation flag 8, by the 100 + flag numbering of PressOutcome.
    if (firstRegister && !Soubi_SideSlipCriteria(s))
        return {ScreenOutcome<>::stay(), 108, 0};
    // The job as it stands now: another screen or the line may have changed its steps since the
    // screen opened, and the decisions below go by them.
    IndexRec job = s.index;
    job.車両ID = s.SbCarId;
    int msg = -1;
    const DbResult read = Index_Access(ModeRead, job, msg);
    AllDB_Close();
    // A locked row keeps the screen open for another try; any other failed read closes it.
    if (read != DbOk)
        return {read != DbLocked ? ScreenOutcome<>::close() : ScreenOutcome<>::stay(), -1, 0};
    // Must precede patternMarks, which reads the progress bits from s.index and may clear some of
    // them.
    s.index = job;
    if (!patternMarks(s))
        return {};
    const int h = s.set.HhcType;
    if (index == 1)
        return send(s, resend && h != 5, ports);
    // The plain register, which leaves the acceptance inspection's state alone. A changed pattern
    // confirmed in patternMarks has its acceptance bit cleared by now, so kind 2 passes this test
    // and records the inspection anew below.
    if (s.patternCode().isEmpty() || hasBits(s.index.進捗状況1, p1::AcceptVisual) || (h != 0 && h != 2)) {
        const SaveResult r = Soubi_Save(s, false, 0);
        if (r != SaveResult::Saved)
            return afterSave(r, FocusRegister);
        if (h == 6 && !hasBits(s.index.進捗状況1, 0xC000A800) && ports.ReserveAll_Run)
            ports.ReserveAll_Run();
        return {ScreenOutcome<>::close(), -1, 0};
    }
    if (h == 2) {
        // Kind 2 has no transfer on register: the pattern's marks themselves become the acceptance
        // result, so the job is marked as sent and inspected in the same save.
        s.addBits1 |= p1::EquipmentSent | p1::AcceptVisual;
        const QString marks = s.set.KirokuboVersion == 4
                                  ? s.AcceptMarks[0] + s.AcceptMarks[3] + s.AcceptMarks[1]
                                  : s.AcceptMarks[0] + s.AcceptMarks[1];
        // One of the two bit sets always receives the gap bit, so a gap recorded earlier is
        // removed when the new marks are complete. For example "/:/" sets it and "///" drops it.
        if (hasMarkOpen(marks))
            s.addBits2 |= print::prog2::AcceptVisualGaps;
        else
            s.dropBits2 |= print::prog2::AcceptVisualGaps;
    } else {
        // Only kind 0 arrives here, with ApplyPattern false: Soubi_FillKensa then takes at most
        // the length of these blanks and does not write them over the stored marks.
        for (int i = 0; i < 4; ++i) {
            s.AcceptMarks[size_t(i)] = QString(s.MarkLen[size_t(i)], u' ');
            if (i != 2)
                s.ResultMarks[size_t(i)] = QString(s.MarkLen[size_t(i)], u' ');
        }
    }
    // Button 0 lets the save offer the export for the eco diagnosis device, which a send with
    // button 1 does not.
    const SaveResult r = Soubi_Save(s, false, 0);
    return r == SaveResult::Saved ? PressOutcome{ScreenOutcome<>::close(), -1, 0}
                                  : afterSave(r, FocusRegister);
}

} // namespace lm::soubi
