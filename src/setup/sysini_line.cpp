/*
 * Holds the rules of the inspection-line settings: which protocol, ports, folders and options a
 * line kind allows, and which keys a registration produces. Line_Fill loads the snapshot, and
 * later changes of kind, protocol or option lead to LinePage_Arrange, which derives the enabled
 * states from the line kind, the handheld kind, the protocol and the two-line box. The tag fields
 * remember the last handled choice, so an unchanged value does not reset the reservation count.
 * Line_Adopt can take settings over from the computer that holds the line. Line_Keys and
 * Line_KindChangeStep return keys and leave the writing to the caller.
 */
#include "setup/sysini_line.h"

#include "base/config_paths.h"
#include "base/files.h"
#include "base/messages.h"
#include "platform/env/prompter.h"
#include "platform/registry/registry.h"
#include "platform/vb/vb.h"
#include "settings/mesinit_keys.h"
#include "settings/mesinit_settings.h"
#include "settings/sysinit_keys.h"
#include "settings/sysinit_settings.h"
#include "setup/sysini_ports.h"

#include <QDir>
#include <QFileInfo>

namespace lm::setup
{

namespace sysinit = settings::sysinit;

namespace
{

using lm::vb::kCrLf;
const QString kLineTitle = QStringLiteral("検査ライン通信");

int kindOf(const SysIniSnapshot& s)
{
    // An unset kind must not convert to 0, which is a real kind in Line_KindRows.
    return s.lineKind.isEmpty() ? -1 : s.lineKind.toInt();
}

QString lineBit(int v)
{
    return v != 0 ? QStringLiteral("1") : QStringLiteral("0");
}

void critical(const QString& title, const QString& a, const QString& b)
{
    Msg_Critical(a + kCrLf + b, title);
}

// Step 3 of the rules: the protocol that a line kind allows.
void protocolByKind(SysIniSnapshot& s, int k)
{
    // With no line there is no protocol, and the empty text makes both the serial and the TCP test
    // in LinePage_Arrange false.
    if (k == 3) {
        s.protocolEnabled = false;
        s.protocol.clear();
    } else if (k == 4) {
        // The protocol stays free for a ZEDA line: the controller's version test (program 3.50 or later)
        // is always passed here, whatever this program's own version numbering says.
        s.protocolEnabled = true;
        // Happens, for example, on a move from kind 3, which cleared the protocol. Cancel leaves
        // it empty, so the question returns at the next arrangement.
        if (s.protocol.isEmpty()) {
            int buttons = 3;
            const int a = Msg_Question(
                QStringLiteral("この端末と検査ラインを接続する方式を指定して下さい｡") + kCrLf +
                    QStringLiteral("RS-232C通信は『はい』を､TCP/IP通信は『いいえ』を選んで下さい｡") + kCrLf +
                    QStringLiteral("後で指定する場合は『キャンセル』を選んで下さい｡"),
                kLineTitle, buttons);
            s.protocol = a == AnsYes ? QStringLiteral("0") : a == AnsNo ? QStringLiteral("1") : QString();
        }
    } else if (k == 7) {
        s.protocolEnabled = false;
        s.protocol = QStringLiteral("1");
    } else {
        s.protocolEnabled = false;
        s.protocol = QStringLiteral("0");
    }
}

// Step 5: the options each kind allows ({enabled, value: -1 unchanged, 0 cleared, 1 ticked}).
void optionsByKind(SysIniSnapshot& s, int k)
{
    auto set = [&](int box, bool enabled, int value) {
        s.line[size_t(box)].enabled = enabled;
        if (value >= 0)
            s.line[size_t(box)].value = value;
    };
    const int cls = s.ctx.ClassAlphabet != 0;
    switch (k) {
    case 0:
        set(LoOwnCriteria, false, 0), set(LoRecvConfirm, true, -1), set(LoTwoLines, true, -1);
        set(LoClassLetters, false, 0);
        break;
    case 1:
    case 2:
    case 6:
        set(LoOwnCriteria, true, -1), set(LoRecvConfirm, true, -1), set(LoTwoLines, true, -1);
        set(LoClassLetters, false, 0);
        break;
    case 3:
        set(LoOwnCriteria, false, 0), set(LoRecvConfirm, false, 0), set(LoTwoLines, false, 0);
        set(LoClassLetters, false, 0);
        break;
    case 4:
    case 7:
        set(LoOwnCriteria, true, 1), set(LoRecvConfirm, true, -1), set(LoTwoLines, true, -1);
        set(LoClassLetters, true, cls);
        break;
    case 5:
        set(LoOwnCriteria, true, -1), set(LoRecvConfirm, false, 0), set(LoTwoLines, true, -1);
        set(LoClassLetters, false, cls);
        break;
    default:
        return;
    }
    s.folderEnabled[2] = k == 5;
}

} // namespace

const QStringList& Line_KindRows()
{
    // Line_KindChangeStep takes the text of row 2 by position, so reordering the rows changes the
    // wording of its question. The code before the semicolon is what lineKind holds.
    static const QStringList rows{QStringLiteral("4;ＺＥＤＡ方式"),
                                  QStringLiteral("7;ＺＥＤＡα方式"),
                                  QStringLiteral("1;ＣＲＴ方式"),
                                  QStringLiteral("0;Ｖ５０方式"),
                                  QStringLiteral("6;アンプボックス方式（別のパソコン）"),
                                  QStringLiteral("2;アンプボックス方式（このパソコン）"),
                                  QStringLiteral("5;別のパソコンを経由して接続"),
                                  QStringLiteral("3;検査ライン未接続")};
    return rows;
}

void Line_Fill(SysIniSnapshot& s)
{
    const settings::SysIniSettings& sys = settings::sysIni();
    const auto& k = sys.key.I;
    // The tags start equal to the values, so Line_KindChange returns at once if it is called with
    // the loaded kind.
    s.lineKind = s.lineKindTag = QString::number(sys.LineCpu());
    s.protocol = s.protocolTag = QString::number(sys.LineConnectMode());
    s.line[LoClassLetters].value = k[sysinit::kClassAlphabet] != 0;
    s.maxReserve = sys.MaxReserveCount();
    s.line[LoOwnCriteria].value = k[sysinit::kOwnCriteriaJudge] != 0;
    s.line[LoRecvConfirm].value = k[sysinit::kMeasVehicleCheck] != 0;
    s.line[LoTwoLines].value = sys.LineDouble != 0;
    s.line[LoModem].value = s.ctx.ModemPc != 0;
    s.line[LoLightLimit] = {sys.LineDouble != 0 && k[80] != 0, sys.LineDouble != 0};
    s.line[LoSharedLine].value = sys.LineSharedAccounts() != 0;
    s.ChosenPorts = s.ctx.ComPortNo;
    // Slots 0 and 1 are the two lines' data folders, 2 the settings folder on the other computer
    // and 3 the temporary receive folder, which is kept in the registry rather than the settings.
    // Line_Keys returns keys for 0 and 1 alone.
    s.folder = {sys.Line1_SharedDir, sys.Line2_SharedDir, sys.OtherPC_MesinitDir,
                registry::GetSetting(QStringLiteral("Path"), QStringLiteral("OtherUserLineTempRecvDir"))};
    s.lineComputerAtOpen = s.folder[2];
    s.portCaption = {QStringLiteral("検査ライン用"), QStringLiteral("ハンドヘルド用")};
}

void LinePage_Arrange(SysIniSnapshot& s)
{
    if (s.FirstActivate || s.arranging)
        return;
    // Calls that arrive during an arrangement are dropped. The flag is cleared on the last line,
    // so a return added in between would block all later arrangements.
    s.arranging = true;
    const int k = kindOf(s);
    const int h = s.hhcKind.toInt();
    protocolByKind(s, k);
    // Read after protocolByKind, which may have just changed the protocol. Both are false when the
    // protocol is empty.
    const bool rs = s.protocol == QStringLiteral("0"), tcp = s.protocol == QStringLiteral("1");
    // Kind 5 carries protocol "0" although this computer has no line port of its own, so rs alone
    // cannot decide the first port.
    const bool noLine = k == 3 || k == 5;

    optionsByKind(s, k);
    // The second serial port serves the handheld terminal.
    if (h == 1)
        s.line[LoTwoLines] = {0, false};
    // Must follow optionsByKind and the handheld rule, since both can clear the box.
    const bool t = s.line[LoTwoLines].value != 0;

    if (h == 1 || rs) {
        s.portFramesEnabled = true;
        s.portFrame = {rs && !noLine, h == 1 || (rs && !noLine && t)};
        s.folderFrameEnabled = true;
        s.folderEnabled[0] = k == 5 || tcp || s.ctx.SideSlipDiagOn == 1;
    } else if (tcp) {
        s.portFramesEnabled = false;
        s.portFrame = {false, false};
        s.folderFrameEnabled = true;
        s.folderEnabled[0] = true;
    } else {
        // Neither a protocol nor a serial handheld terminal is left, as with kind 3, so the port
        // and folder frames are closed.
        s.portFramesEnabled = false;
        s.portFrame = {false, false};
        s.folderFrameEnabled = false;
        s.folderEnabled[0] = false;
    }
    s.portCaption = {t ? QStringLiteral("検査ライン①用") : QStringLiteral("検査ライン用"),
                     t ? QStringLiteral("検査ライン②用") : QStringLiteral("ハンドヘルド用")};
    s.folderEnabled[1] = t;
    s.line[LoSharedLine].enabled = tcp;
    if (!tcp)
        s.line[LoSharedLine].value = 0;
    s.folderEnabled[3] = s.line[LoSharedLine].value != 0;
    s.folderLabel = {
        QStringLiteral("検査ライン①送受信データ") + (rs ? QString() : QStringLiteral(" (共有名ＬＩＮＥ１)")),
        QStringLiteral("検査ライン②送受信データ") + (rs ? QString() : QStringLiteral(" (共有名ＬＩＮＥ２)"))};
    s.portEnabled = {s.portFramesEnabled && s.portFrame[0], s.portFramesEnabled && s.portFrame[1]};
    s.line[LoLightLimit].enabled = t;
    if (!t)
        s.line[LoLightLimit].value = 0;
    Ports_ModemRule(s);

    const QString noPort = QStringLiteral("使用する通信ポート番号を必ず設定して下さい｡");
    if (h == 1 && s.ChosenPorts[1] == 0)
        critical(QStringLiteral("ハンドヘルド通信"),
                 QStringLiteral("ハンドヘルドとのRS-232C通信に対応できません｡"), noPort);
    // protocolByKind enables the protocol for kind 4 alone, so this check and the next concern
    // that kind. They warn and change nothing.
    if (s.protocolEnabled && rs && (s.ChosenPorts[0] == 0 || (t && s.ChosenPorts[1] == 0)))
        critical(kLineTitle, QStringLiteral("検査ラインとのRS-232C通信に対応できません｡"), noPort);
    if (s.protocolEnabled && tcp && (s.folder[0].isEmpty() || s.folder[1].isEmpty()))
        critical(kLineTitle, QStringLiteral("検査ラインとのTCP/IP通信に対応できません｡"),
                 QStringLiteral("送受信データ位置を必ず設定して下さい｡"));
    if (k == 5 && s.folder[2].isEmpty())
        critical(kLineTitle, QStringLiteral("検査ラインと接続されているパソコン側の"),
                 QStringLiteral("計測設定ファイル位置を必ず指定して下さい｡"));
    s.arranging = false;
}

void ReserveCountBox_Set(SysIniSnapshot& s, bool reset)
{
    int k = kindOf(s);
    // Kind 5 reaches the line through another computer, so the limit follows the kind in
    // LineCpuActive.
    if (k == 5)
        k = s.ctx.LineCpuActive;
    int value = -1;
    if (k == 1)
        s.maxReserveEnabled = false, value = 21;
    else if (k == 4 || k == 7)
        s.maxReserveEnabled = true, value = 21;
    else if (k == 0 || k == 2 || k == 3 || k == 6)
        s.maxReserveEnabled = false, value = 20;
    // Kinds 1, 4 and 7 give 21, kinds 0, 2, 3 and 6 give 20; another kind leaves the count alone.
    // Without reset only the enabled state changes.
    if (reset && value >= 0)
        s.maxReserve = value;
}

void Line_KindChange(SysIniSnapshot& s)
{
    if (s.lineKind == s.lineKindTag)
        return;
    s.lineKindTag = s.lineKind;
    LinePage_Arrange(s);
    ReserveCountBox_Set(s, true);
    s.LineKindChanged = true;
}

void Line_ProtocolChange(SysIniSnapshot& s)
{
    LinePage_Arrange(s);
    if (s.protocol != s.protocolTag) {
        s.protocolTag = s.protocol;
        ReserveCountBox_Set(s, true);
    }
}

void Line_OptionChange(SysIniSnapshot& s, int index)
{
    // Class letters are left out because an arrangement sets that box again by kind: with kind 4
    // it would return to ClassAlphabet and undo the click.
    if (index != LoClassLetters)
        LinePage_Arrange(s);
}

void Line_FolderLeave(SysIniSnapshot& s, int index, const QString& text)
{
    const QString t = text.trimmed();
    // Adds the separator the path already uses: "D:\line" becomes "D:\line\" and "/srv/line"
    // becomes "/srv/line/". An empty text stays empty, which the checks in LinePage_Arrange rely
    // on.
    s.folder[size_t(index)] =
        t.isEmpty() || cfgpath::endsWithSeparator(t)
            ? t
            : t + (t.contains(u'/') && !t.contains(u'\\') ? QStringLiteral("/") : QStringLiteral("\\"));
}

void ReserveCount_Leave(SysIniSnapshot& s, int typed, int atFocus)
{
    // Up to 21 is taken without asking; above that, anything but Yes puts back the count held at
    // focus.
    s.maxReserve = typed;
    if (typed <= 21)
        return;
    int buttons = 4;
    if (Msg_Question(QStringLiteral("検査ライン側の表示限度は21台､40台､41台いずれかです｡") + kCrLf +
                         QStringLiteral("それを超えて予約すると検査開始できない場合があります｡") + kCrLf +
                         QStringLiteral("検査ライン側への最大予約台数を変更して構いませんか？"),
                     QStringLiteral("検査ライン最大予約台数"), buttons) != AnsYes)
        s.maxReserve = atFocus;
}

void ReserveCount_OutOfRange()
{
    Msg_Exclamation(QStringLiteral("最大予約台数の設定範囲は20～250です｡"),
                    QStringLiteral("検査ライン最大予約台数"));
}

QString LineFolder_Derive(const QString& value, const QString& lineComputerFolder)
{
    if (value.isEmpty() || value.startsWith(QStringLiteral("\\\\")))
        return value;
    // Dropping the colon turns the drive into a share name: "C:\LINE1\" with host PC1 becomes
    // "\\PC1\C\LINE1\". This needs the drive to be shared under its letter.
    QString rest = value;
    rest.remove(u':');
    return QStringLiteral("\\\\") + Path_HostName(lineComputerFolder) + u'\\' + rest;
}

void Line_Adopt(SysIniSnapshot& s)
{
    if (!s.LineKindChanged || kindOf(s) != 5 || s.folder[2].isEmpty())
        return;
    s.page = 4;
    const QString title = QStringLiteral("検査ライン接続設定自動変更");
    const QString file = cfgpath::toLocal(cfgpath::join(s.folder[2], sysinit::kFileName));
    if (file.isEmpty() || !QFileInfo(file).isReadable()) {
        // Defaults taken for an unreachable computer would pass for its settings.
        Msg_Exclamation(QStringLiteral("検査ラインと接続されているパソコンの設定ファイルを読み込めません｡") +
                            kCrLf + QDir::toNativeSeparators(cfgpath::join(s.folder[2], sysinit::kFileName)) +
                            kCrLf + QStringLiteral("接続設定は変更しません｡"),
                        title);
        return;
    }
    const QStringList& key = settings::sysIni().SysIniKey;
    const auto number = [&](int index, int def) {
        return ini::GetPrivateProfileInt(sysinit::kOperation, key.value(index), def, file);
    };
    QStringList shown;
    // A missing entry reads as kind 3 or mode 0, and either fails the test below, so the kind and
    // folders stay as they are.
    const int kind = number(sysinit::kLineCpu, 3), mode = number(sysinit::kLineConnectMode, 0);
    if ((kind == 4 || kind == 7) && mode == 1) {
        // The kind becomes the line computer's own instead of 5. Setting the tags along with it
        // keeps Line_KindChange from treating the new value as another change.
        s.lineKind = s.lineKindTag = QString::number(kind);
        s.protocol = s.protocolTag = QStringLiteral("1");
        for (int i = 0; i < 2; ++i) {
            const QString derived = LineFolder_Derive(
                ini::GetPrivateProfileString(sysinit::kOperation, key.value(73 + i), QString(), file),
                s.folder[2]);
            // Only a folder this computer reaches is taken over.
            const QString local = cfgpath::toLocal(derived);
            if (!derived.isEmpty() && !local.isEmpty() && QFileInfo(local).isDir()) {
                // The derived network path is stored; the local form serves for the directory
                // test.
                s.folder[size_t(i)] = derived;
                shown << derived;
            }
        }
    }
    s.line[LoOwnCriteria].value = number(sysinit::kOwnCriteriaJudge, 0) != 0;
    s.line[LoTwoLines].value = number(sysinit::kLineDouble, 0) != 0;
    s.maxReserve = number(sysinit::kMaxReserve, 0);
    QString text = QStringLiteral("検査ラインと接続されている端末に合せて") + kCrLf +
                   QStringLiteral("一部の設定を変更します｡");
    for (const QString& f : shown)
        text += kCrLf + f;
    Msg_Info(text, title);
}

QList<ini::ProfileKey> Line_Keys(const SysIniSnapshot& s)
{
    const QStringList& key = settings::sysIni().SysIniKey;
    const auto op = [&](int index, const QString& value) {
        return ini::ProfileKey{sysinit::kOperation, key.value(index), value};
    };
    const auto& l = s.line;
    // Keys 73 and 74 are the same two that Line_Adopt reads on the other computer, so the indices
    // must stay equal in both.
    return {op(sysinit::kLineCpu, s.lineKind),
            op(sysinit::kLineConnectMode, s.protocol),
            op(sysinit::kClassAlphabet, lineBit(l[LoClassLetters].value)),
            op(sysinit::kMaxReserve, QString::number(s.maxReserve)),
            op(sysinit::kOwnCriteriaJudge, lineBit(l[LoOwnCriteria].value)),
            op(sysinit::kMeasVehicleCheck, lineBit(l[LoRecvConfirm].value)),
            op(sysinit::kLineDouble, lineBit(l[LoTwoLines].value)),
            op(sysinit::kLineSharedAccounts, lineBit(l[LoSharedLine].value)),
            op(sysinit::kModem, lineBit(l[LoModem].value)),
            op(73, s.folder[0]),
            op(74, s.folder[1]),
            op(80, lineBit(l[LoLightLimit].value))};
}

LineKindStep Line_KindChangeStep(const SysIniSnapshot& s, int oldKind)
{
    LineKindStep step;
    QList<ini::ProfileKey>& keys = step.mesKeys;
    const int n = kindOf(s);
    if (n == oldKind || n < 0)
        return step;
    const settings::MesIniSettings& mes = settings::mesIni(0);
    // Kind 1 can show either unit, so the clerk is asked about the one now set (0 is kg, otherwise
    // daN); No switches to the other.
    if (n == 1) {
        int buttons = 4;
        const QString text = Line_KindRows().value(2).section(u';', 1);
        if (Msg_Question(text + QStringLiteral("の検査ラインが指定されています｡") + kCrLf +
                             QStringLiteral("ブレーキテスト時に表示される制動力の単位は") + kCrLf +
                             (mes.BrakeUnit == 0 ? QStringLiteral("キログラム(㎏)")
                                                 : QStringLiteral("デカニュートン(daN)")) +
                             QStringLiteral("ですか？"),
                         QStringLiteral("検査ライン側ブレーキ単位確認"), buttons) == AnsNo)
            step.brakeUnit = mes.BrakeUnit == 0 ? 1 : 0;
    } else if ((n == 4 || n == 7) && mes.BrakeUnit == 0) {
        // Kinds 4 and 7 go with daN and kinds 0, 2 and 6 with kg. brakeUnit is set when the stored
        // unit differs, and kinds 3 and 5 leave it alone.
        step.brakeUnit = 1;
    } else if ((n == 0 || n == 2 || n == 6) && mes.BrakeUnit == 1) {
        step.brakeUnit = 0;
    }
    step.romQuestion = oldKind != 0 && n == 0;
    const auto zedaFamily = [](int k) { return k == 1 || k == 4 || k == 7; };
    // Leaving the group 1, 4, 7 rewrites the smoke tester entry as 0 or 1, so a value of 2 becomes
    // "1". Going from 4 to 1 stays within the group and adds nothing.
    if (zedaFamily(oldKind) && !zedaFamily(n))
        keys.append(
            {settings::mesinit::kExhaust, mes.MesKeyExhaust.value(22), lineBit(mes.SmokeTester != 0)});
    return step;
}

ini::ProfileKey Line_RomKey()
{
    int buttons = 4;
    const bool yes = Msg_Question(QStringLiteral("検査ライン制御盤のCPUユニットカバーを外して") + kCrLf +
                                      QStringLiteral("メイン基板のROMバージョンを確認して下さい｡") + kCrLf +
                                      QStringLiteral("ROMバージョンはVer6.8以上になっていますか？"),
                                  QStringLiteral("検査ライン制御盤ROMバージョン"), buttons) == AnsYes;
    return {settings::mesinit::kSpeedo, settings::mesIni(0).MesKeyCommon.value(11), lineBit(yes)};
}

} // namespace lm::setup
