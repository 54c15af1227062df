// The enabling and dependency rules of the basic print settings over their snapshot.
#include "setup/prtini_basic.h"

#include "base/messages.h"
#include "base/run_state.h"
#include "platform/env/prompter.h"
#include "print/kiroku_style.h"
#include "print/layout_file.h"
#include "settings/prtinit_settings.h"
#include "settings/sysinit_settings.h"

namespace lm::setup
{

namespace
{

using settings::prtIni;

// Blank text and text that is no number both read as 0, so "" (no option chosen) and "0" count the
// same in every rule that goes through here.
int val(const QString& v)
{
    return v.trimmed().toInt();
}

bool oneOf(int v, std::initializer_list<int> list)
{
    return std::find(list.begin(), list.end(), v) != list.end();
}

// Reads the print settings in memory, not the snapshot: a rule that calls this or storedInt brings
// back the value in force, whatever the screen showed before.
QString stored(int key)
{
    return prtIni().cond1.S[key];
}

QString storedInt(int key)
{
    return QString::number(prtIni().cond1.I[key]);
}

// Sets a choice and runs its rule when the value really changed (the control's change event).
void setLv1(PrtBasicSnapshot& s, const PrtBasicContext& c, int i, const QString& v)
{
    // Stops the chain of nested rules: two choices that clear each other end here once the value
    // is already set. The texts are compared, so going from "" to "0" still counts as a change and
    // runs the rule.
    if (s.lv1[i] == v)
        return;
    // The value goes in before the rule runs, because the rule reads it from the snapshot.
    s.lv1[i] = v;
    PrtBasic_Lv1Change(s, c, i);
}

void setLv3(PrtBasicSnapshot& s, const PrtBasicContext& c, int i, const QString& v)
{
    if (s.lv3[i] == v)
        return;
    s.lv3[i] = v;
    PrtBasic_Lv3Change(s, c, i);
}

const QString kZero = QStringLiteral("0");
const QString kOne = QStringLiteral("1");

void otherSettingsNotice(const PrtBasicSnapshot& s, const QString& value)
{
    if (!s.filling && val(value) == 1 && val(s.lv3[34]) == 1)
        Msg_Info(
            QStringLiteral(
                "実際の処理結果は他の設定の影響を受けます｡\r\nこの画面の文面通りにならない可能性があります｡"),
            QStringLiteral("指定した機能に関して"));
}

// 11 and 24 are one exclusive pair: exactly one stays marked, its text box enabled.
void passingBeamPair(PrtBasicSnapshot& s, const PrtBasicContext& c, int e)
{
    // Example: ticking 11 while 24 is ticked clears 24. The nested run for 24 finds 11 marked and
    // opens box 0, then closes its own box 5. Unticking 11 while 24 is clear puts the mark back on
    // 11 directly, without a second run of its rule.
    const int p = e == 11 ? 24 : 11;
    const int box = e == 11 ? 0 : 5, partnerBox = e == 11 ? 5 : 0;
    const int text = e == 11 ? 43 : 82;
    if (val(s.lv3[e]) == 1) {
        s.text2Enabled[partnerBox] = false;
        setLv3(s, c, p, kZero);
    } else if (val(s.lv3[p]) == 1) {
        s.text2Enabled[partnerBox] = true;
    } else {
        s.lv3[e] = kOne;
    }
    // The text comes from memory on every run, so text typed into this box since then is replaced
    // when its mark changes.
    s.text2[box] = stored(text);
    s.text2Enabled[box] = val(s.lv3[e]) == 1;
}

} // namespace

PrtBasicContext PrtBasicContext::current()
{
    const settings::SysIniSettings& sys = settings::sysIni();
    PrtBasicContext c;
    c.HhcType = sys.HhcType();
    c.MonoPrint = sys.MonoPrint();
    c.LinkCpu = sys.LinkCpu();
    c.KirokuboKind = prtIni().KirokuboKind();
    c.KirokuboVersion = prtIni().KirokuboVersion();
    c.ProductMode = runState().ProductMode;
    c.BikeLayoutPresent = prtIni().NirinLayoutExists;
    // For the other kinds and for editions below 2 the layout is not asked at all, and
    // oneLineItems stays empty. PrtBasic_LoadRules treats that differently from an item that was
    // looked for and not found.
    if (c.KirokuboVersion >= 2 && (c.KirokuboKind == 0 || c.KirokuboKind == 3)) {
        int periodic = 0;
        QString layout, picture;
        if (print::Kiroku_SelectStyle(0, 0, periodic, layout, picture, nullptr, true, 0)) {
            std::array<bool, 3> found{};
            const char16_t* items[3] = {u"使用者住所", u"車台番号", u"型式"};
            for (int i = 0; i < 3; ++i) {
                int index = 0;
                found[size_t(i)] = print::Layout_FindItem(QString::fromUtf16(items[i]), index);
            }
            c.oneLineItems = found;
        }
    }
    return c;
}

void PrtBasic_LoadRules(PrtBasicSnapshot& s, const PrtBasicContext& c)
{
    // Plain enabling comes first and the change rules last, because the rules read the enabled
    // flags and may narrow them. The rules are called directly, not through setLv1 or setLv3, as
    // the stored values have not changed. `filling` has to be set by then, or rule 35 would show
    // its notice on loading.
    const int kind = c.KirokuboKind;
    const bool colour = c.MonoPrint == 0;
    s.lv1Enabled[9] = s.lv1Enabled[25] = s.lv1Enabled[30] = s.lv4Enabled = colour;
    s.lv1Enabled[12] = kind == 7;
    for (int i : {14, 15, 16, 26, 27})
        s.lv1Enabled[i] = kind == 14;
    s.lv1Enabled[22] = kind == 0 || kind == 13;
    s.lv3Enabled[3] = oneOf(kind, {0, 3, 8, 17});
    // Leaves kinds 0, 2, 3, 4, 7 to 11, 13 and 14. For example, 5 fails through the list and 15
    // through the range.
    const bool sameName = kind >= 0 && kind <= 14 && !oneOf(kind, {1, 5, 6, 12});
    s.lv1Enabled[10] = s.text1Enabled[2] = sameName;
    s.lv3Enabled[35] = kind == 7 || kind == 15;
    s.padTiming3 = c.KirokuboVersion >= 2;
    s.lv1Enabled[32] = !(val(s.combo0[1]) == 99 && val(s.combo0[2]) == 99);
    // One-line print options: only where the record book's layout has the item.
    auto& c1 = prtIni().cond1.I;
    s.lv1Enabled[35] = s.lv1Enabled[36] = s.lv1Enabled[37] = false;
    s.upperAddressLabel = false;
    // Three cases: an edition below 2 clears all three options, a known layout clears those whose
    // item it lacks, and an unknown layout leaves the stored values alone with their boxes closed.
    if (c.KirokuboVersion < 2) {
        c1[127] = c1[128] = c1[129] = 0;
    } else if (c.oneLineItems) {
        for (int i = 0; i < 3; ++i) {
            s.lv1Enabled[35 + i] = (*c.oneLineItems)[size_t(i)];
            if (s.lv1Enabled[35 + i])
                s.upperAddressLabel = true;
            else
                c1[127 + i] = 0;
        }
    }
    // Copied after the clearing above, so an option the layout cannot print shows 0 even if it was
    // stored as 1.
    for (int i = 0; i < 3; ++i)
        s.lv1[35 + i] = QString::number(c1[127 + i]);
    // These boxes are cleared without running their rules; the rule of 26 runs at the end of this
    // function and then sees the cleared value.
    for (int i : {12, 14, 15, 16, 26, 27})
        if (!s.lv1Enabled[i])
            s.lv1[i] = kZero;
    s.lv1Enabled[21] = c.LinkCpu == 0;
    s.lv1Enabled[17] = kind == 2;
    const bool hhc = c.HhcType != 0;
    s.combo1Enabled[3] = kind == 0;
    for (int i = 4; i <= 9; ++i)
        s.combo1Enabled[i] = hhc;
    // Narrows what the loop above has just set, so it has to follow it.
    s.combo1Enabled[8] = hhc && c.BikeLayoutPresent;
    s.combo1Enabled[11] = hhc;
    if (!hhc)
        s.combo1[11] = kZero;
    s.lv1Enabled[3] = hhc && c.HhcType != 5 && c.HhcType != 6;
    s.lv1Enabled[5] = hhc;
    s.text2Enabled[13] = val(s.lv3[38]) == 1;
    s.text2Enabled[12] = val(s.lv1[34]) != 0;
    s.text1Enabled[2] = s.lv1Enabled[10] && val(s.lv1[10]) != 0;
    // Rule 22 sets lv3Enabled for 15, 16 and 22, and the rules of those three read it in the next
    // loop. With the loops exchanged, their text boxes would open or close by old flags.
    for (int i : {3, 6, 7, 22})
        PrtBasic_Lv1Change(s, c, i);
    for (int i : {0, 7, 8, 15, 16, 22, 25, 32, 33, 34, 35})
        PrtBasic_Lv3Change(s, c, i);
    // The fill sets 24 after 11: with both stored marked, 24 is the one left marked.
    PrtBasic_Lv3Change(s, c, val(s.lv3[24]) == 1 ? 24 : 11);
    PrtBasic_Lv1Change(s, c, 8);
    PrtBasic_Lv1Change(s, c, 7);
    PrtBasic_Lv1Change(s, c, 39);
    PrtBasic_Lv1Change(s, c, 23);
    PrtBasic_Lv1Change(s, c, 26);
}

void PrtBasic_Lv1Change(PrtBasicSnapshot& s, const PrtBasicContext& c, int index)
{
    // The caller has already put the new value into the snapshot. Choices that have to follow are
    // set through setLv1 or setLv3, so their own rules run before this one returns.
    const int v = val(s.lv1[index]);
    switch (index) {
    case 3:
        s.lv1Enabled[5] = v != 1 && c.HhcType != 0;
        s.itemsPanelEnabled = v != 1;
        break;
    case 4:
        // Clearing Lv3 choice 0 also closes the parts offsets and choice 4 through its own rule,
        // the same state PrtBasic_PartsTab sets up.
        if (v == 1)
            setLv3(s, c, 0, kZero);
        break;
    case 5:
        // Answer 7 takes the tick back. The nested rule then sees 0 and asks nothing more.
        if (v == 1 && !s.filling) {
            int buttons = 256;
            if (Msg_Question(
                    QStringLiteral(
                        "目視記号だけでなく点検日･距離･部品も\r\n印字できなくなりますが､構いませんか？"),
                    QStringLiteral("作業指示書印字"), buttons) == 7)
                setLv1(s, c, 5, kZero);
        }
        break;
    case 6:
    case 19:
        otherSettingsNotice(s, s.lv1[index]);
        break;
    case 7:
        // The edition chain: each box is open only while the one before it is ticked; clearing one clears
        // every box after it, each through its own rule.
        if (v == 0)
            setLv1(s, c, 8, kZero);
        s.lv1Enabled[8] = v == 1;
        break;
    case 39:
        s.lv1Enabled[42] = v == 1;
        if (v == 0)
            setLv1(s, c, 42, kZero);
        break;
    case 8:
        if (c.HhcType != 0)
            s.combo1Enabled[9] = v == 1;
        // During the fill the option keeps the state PrtBasic_LoadRules gave it from the stored
        // edition. Afterwards it follows the tick, and a chosen 3 falls back to 0 when the option
        // is withdrawn.
        if (!s.filling) {
            s.padTiming3 = v == 1;
            if (v != 1 && val(s.combo1[11]) == 3)
                s.combo1[11] = kZero;
        }
        s.lv4Visible = v == 1;
        if (v != 1)
            s.lv4 = kZero;
        s.lv1Enabled[13] = v == 1;
        // Ticking brings back the stored value, not the last one shown: after unticking and
        // ticking 8 again, 13 is as memory has it.
        s.lv1[13] = v == 1 ? storedInt(110) : kZero;
        s.lv1Enabled[39] = v == 1;
        if (v == 0)
            setLv1(s, c, 39, kZero);
        break;
    case 9:
        // 9 and 25 exclude each other, but both may be off, unlike the pair 11 and 24 of the Lv3
        // choices.
        if (v == 1 && val(s.lv1[25]) == 1)
            setLv1(s, c, 25, kZero);
        break;
    case 25:
        if (v == 1 && val(s.lv1[9]) == 1)
            setLv1(s, c, 9, kZero);
        break;
    case 10:
        s.text1Enabled[2] = v != 0 && s.lv1Enabled[10];
        break;
    case 11:
        s.lv1Enabled[12] = v != 0;
        s.lv1[12] = v == 0 ? kZero : storedInt(109);
        break;
    case 22:
        for (int i : {15, 16, 22})
            s.lv3Enabled[i] = v != 0;
        // Box 1 belongs to Lv3 choice 15, box 2 to 16 and box 4 to 22. With 15 ticked and 16
        // clear, ticking 22 here opens box 1 and leaves box 2 closed.
        for (int i : {1, 2, 4})
            s.text2Enabled[i] = v != 0 && val(s.lv3[i == 1 ? 15 : i == 2 ? 16 : 22]) == 1;
        break;
    case 23:
        s.companyTip = v == 1
                           ? QStringLiteral("頭(左)の空白が有効です｡最初の空白は必ず全角で入力して下さい｡")
                           : QStringLiteral("頭(左)の空白は無効です｡入力はできますが左詰め印字になります｡");
        break;
    case 26:
        s.repairColourEnabled = v == 1;
        if (s.repairColourEnabled && c.KirokuboKind == 14)
            s.repairDateBlack = prtIni().cond1.I[119] == 1;
        break;
    case 34:
        s.text2Enabled[12] = v == 1;
        break;
    default:
        break;
    }
}

void PrtBasic_Lv3Change(PrtBasicSnapshot& s, const PrtBasicContext& c, int index)
{
    const int v = val(s.lv3[index]);
    switch (index) {
    case 0:
        s.partsOffsetsEnabled = v == 1 || v == 2;
        s.lv3Enabled[4] = s.partsOffsetsEnabled;
        break;
    case 7:
    case 8: {
        // Choice 7 governs 31 and choice 8 governs 27. The dependent one is cleared as well as
        // closed, so no mark stays behind on a closed box.
        const int dependent = index == 7 ? 31 : 27;
        s.lv3Enabled[dependent] = v == 1;
        if (v != 1)
            setLv3(s, c, dependent, kZero);
        break;
    }
    case 11:
    case 24:
        passingBeamPair(s, c, index);
        break;
    case 15:
    case 16:
    case 22: {
        const int box = index == 15 ? 1 : index == 16 ? 2 : 4;
        const int text = index == 15 ? 59 : index == 16 ? 61 : 70;
        // The stored text is fetched on ticking only; unticking leaves the text in the closed box.
        if (v == 1)
            s.text2[box] = stored(text);
        s.text2Enabled[box] = v == 1 && s.lv3Enabled[index];
        break;
    }
    case 25:
        s.text2[6] = stored(83);
        s.text2Enabled[6] = v == 1;
        break;
    case 32:
    case 33:
    case 34:
    case 38: {
        const int box = index == 32 ? 9 : index == 33 ? 10 : index == 34 ? 11 : 13;
        s.text2Enabled[box] = v == 1;
        break;
    }
    case 35:
        // The tip tells what the next click would do, the notice below what holds now, so the two
        // name opposite states for the same value.
        s.nextInspectionTip =
            QStringLiteral("チェックを") +
            (v == 1 ? QStringLiteral("外すと更新前の車検満了") : QStringLiteral("付けると完成検査実施")) +
            QStringLiteral("日になります");
        if (!s.filling)
            Msg_Info(QStringLiteral("次回点検時期の起算日設定が変更されました｡\r\n次回点検時期は") +
                         (v == 1 ? QStringLiteral("完") : QStringLiteral("入")) +
                         QStringLiteral("検印字処理で印字します｡"),
                     QStringLiteral("次回点検時期起算日変更"));
        break;
    default:
        break;
    }
    // Reads the snapshot again instead of `v`, because the pair rule may have put the mark back.
    // Unticking 11 with 24 clear gives v = 0 but a value of 1. The partner cleared by a nested run
    // has 0 and stays silent.
    if (index == 11 || index == 19 || index == 24 || index == 26)
        otherSettingsNotice(s, s.lv3[index]);
}

void PrtBasic_PartsTab(PrtBasicSnapshot& s)
{
    // There is no context here to run rule 0 with, so the flags that rule would set are written by
    // hand. A change to rule 0 has to be made here too.
    const bool byHand = val(s.lv1[4]) == 1;
    if (byHand && s.lv3[0] != kZero) {
        s.lv3[0] = kZero;
        s.partsOffsetsEnabled = false;
        s.lv3Enabled[4] = false;
    }
    s.partsFrameEnabled = !byHand;
    s.lv3Enabled[0] = !byHand;
}

bool RunningTest_EnterSaid(const QString& text)
{
    if (!RunningTest_EnterPastBox(text))
        return false;
    Msg_Exclamation(kRunningTestWarning, kRunningTestTitle);
    return true;
}

void PrtBasic_RemarksNote(const QString& title)
{
    Msg_Info(QStringLiteral("備考欄の文字設定について\r\n"
                            "　ここへ登録したデータは 記録簿や指示書の備考欄 へ印字しますが\r\n"
                            "　文字数や行数によってはダンプカーの荷台容積比率計算式などを\r\n"
                            "　印字できなくなる可能性があります｡ 予めご了承願います｡\r\n\r\n"
                            "依頼事項欄の文字設定について\r\n"
                            "　ここへ登録したデータは 記録簿や指示書の依頼事項欄 へ印字しますが\r\n"
                            "　文字数や行数によっては作業指示や入検印字で入力する依頼事項を\r\n"
                            "　印字できなくなる可能性があります｡ 予めご了承願います｡"),
             title);
}

void PrtBasic_PreviewModeSaid(bool toPreview, bool productMode)
{
    if (productMode)
        Msg_Info(toPreview ? QStringLiteral("記録簿と指示書のプレビュー設定モードへ切り替えます｡")
                           : QStringLiteral("通常の設定モードへ戻します｡"),
                 QStringLiteral("設定モード切替"));
}

bool PrtBasic_KindPanelConfirm()
{
    int buttons = 4;
    return Msg_Question(QStringLiteral("使用する記録簿が変更されました｡\r\n"
                                       "指定した記録簿で間違いなければ 『はい(Y)』 を選んで下さい｡\r\n"
                                       "表示されている設定を自動登録して作業進捗画面へ戻りますから\r\n"
                                       "他に変更する設定があれば印字設定処理を開き直して下さい｡\r\n"
                                       "『いいえ(N)』 を選ぶと変更した記録簿の設定を元に戻します｡"),
                        QStringLiteral("記録簿様式変更"), buttons) == AnsYes;
}

} // namespace lm::setup
