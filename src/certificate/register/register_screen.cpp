/*
 * Turns the events of the register screen into changes of a DaichoSnapshot and an outcome that
 * tells whether the screen stays, closes or moves the focus. Daicho_Open comes first: it fills the
 * snapshot from the settings, the stored print position, the registered numbers and the chosen
 * layout, on which the later events rely. Clicks, Enter and focus changes then adjust the options
 * and boxes, and Daicho_Command checks the boxes before it prints or deletes a range. The stored
 * position links screen and print run: it sets the starting values, shows whether another
 * workstation has printed meanwhile, and is taken back from the run afterwards.
 */
#include "certificate/register/register_screen.h"

#include "base/messages.h"
#include "base/run_state.h"
#include "certificate/register/register_delete.h"
#include "certificate/register/register_row.h"
#include "certificate/register/register_run.h"
#include "platform/vb/vb.h"
#include "print/layout_file.h"
#include "print/print_target.h"
#include "settings/prtinit_settings.h"
#include "settings/register_position.h"
#include "settings/sysinit_settings.h"
#include "store/job_db.h"

#include <QFileInfo>

namespace lm::certificate
{

namespace
{

namespace prtinit = settings::prtinit;

const QString kCheckTitle = QStringLiteral("設定ｴﾗｰ");

// The focus moved to a control, the screen staying.
DaichoOutcome focusOn(DaichoControl array, int index)
{
    DaichoOutcome o;
    o.request.focus = Control<DaichoControl>{array, index};
    return o;
}

// Back to the print-mode option after a check or a question stopped a command.
DaichoOutcome backToPrintMode(const DaichoSnapshot& s)
{
    // printMode doubles as the index of its option button (0 one row, 1 several), so the focus
    // lands on the option now chosen.
    return focusOn(DaichoControl::SSOption1, s.printMode);
}

// Loads the chosen layout with its scale; false after the message when the file cannot be read.
bool loadLayout(const DaichoSnapshot& s)
{
    // The scales go into the shared layout object, where they stay even when the load fails.
    // Daicho_Open and print() close the screen in that case; the frame command only skips its
    // print.
    print::LoadedLayout& l = print::loadedLayout();
    l.LayoutScale = s.choice.scaleX;
    l.LayoutScaleY = s.choice.scaleY;
    try {
        print::Layout_Load(s.choice.fileName, s.choice.scaling);
        return true;
    } catch (const print::LayoutError&) {
        Msg_Exclamation(QStringLiteral("交付簿のレイアウトファイル「") + s.choice.fileName +
                            QStringLiteral(".txt」を読み込めません｡"),
                        QStringLiteral("台帳印字"));
        return false;
    }
}

// The one-row or several-rows state of the end box and its labels.
void showPrintMode(DaichoSnapshot& s)
{
    // The end box keeps its value while disabled. Its enabled flag also decides whether Enter
    // stops at it and whether the input check is told that an end number counts, so it has to
    // change together with printMode.
    const bool several = s.printMode == 1;
    s.endLabelEnabled = several;
    s.afterStart = several ? QStringLiteral("から") : QStringLiteral("だけ");
    s.number[1].enabled = several;
}

// Sets the mode and its labels in one step; setting printMode alone would leave the end box
// enabled.
void selectOneRow(DaichoSnapshot& s)
{
    s.printMode = 0;
    showPrintMode(s);
}

// The registered numbers in the panels and as the range of the number boxes.
void showNumbers(DaichoSnapshot& s)
{
    s.firstPanel = vb::Format(double(s.firstNo), s.noFormat);
    s.lastPanel = vb::Format(double(s.lastNo), s.noFormat);
    // Only the start and end number boxes are limited to the registered numbers. Box 2, the start
    // row, gets its own range in showPosition.
    for (int i = 0; i < 2; ++i) {
        s.number[size_t(i)].min = s.firstNo;
        s.number[size_t(i)].max = s.lastNo;
        s.number[size_t(i)].displayFormat = s.noFormat;
    }
}

// Full-width form for the Japanese help texts: "36" becomes "３６".
QString wideRegister(const QString& text)
{
    return vb::StrConv(text, vb::vbWide);
}

RowFormat formatOf(const DaichoSnapshot& s)
{
    return RowFormat_FromSettings(s.choice, s.params, s.hokkaido);
}

// The stored print position in the settings in memory.
void keepPosition(const settings::RegisterPosition& pos)
{
    settings::SectionValues& v = settings::prtIni().cond2;
    // A position without a side counts as 0, the front. Only the values in memory change here; no
    // file is written.
    v.I[prtinit::c2::kLastSide] = pos.side.value_or(0);
    v.I[prtinit::c2::kLastRow] = pos.row;
    v.I[prtinit::c2::kLastNumber] = pos.lastNo;
}

// The side, the start number and the start row that continue from a stored position.
void showPosition(DaichoSnapshot& s, const settings::RegisterPosition& pos)
{
    s.stored = pos;
    keepPosition(pos);
    // The run switches sides before it records a full sheet, so the stored side is the one to
    // print next: 0 selects option 4 (front), anything else option 5 (back). Without side options
    // the choice stays as it was.
    if (s.sideEnabled)
        s.sideOption = pos.side.value_or(0) != 0 ? 5 : 4;
    const RegisterDefaults d =
        Register_Defaults(pos.lastNo, pos.row, s.firstNo, s.lastNo, s.params.RowsPerPage, s.formMode == 1);
    s.number[0].value = d.startNo;
    s.number[1].value = d.endNo;
    // The start-row box is replaced whole, so its range is 1 to the rows of this layout. The two
    // number boxes only take new values and keep the limits and format from showNumbers.
    s.number[2] =
        RegisterNumberBox{d.startRow, 1, s.params.RowsPerPage, true, false, QStringLiteral("####0")};
}

// The print command after the boxes passed their check.
DaichoOutcome print(DaichoSnapshot& s, int32_t startNo, int32_t endNo, int startRow)
{
    if (s.params.oldFormat) {
        Msg_Exclamation(
            QStringLiteral("旧フォーマットの「") + s.choice.fileName +
                QStringLiteral(".txt」を使っているため印字できません｡\r\n販売店または製造元へご連絡下さい｡"),
            QStringLiteral("保安基準適合証交付簿印字確認"));
        return backToPrintMode(s);
    }
    const RegisterRunSetup setup = RegisterRunSetup_FromSettings(s.choice, formatOf(s));
    RegisterRun run;
    run.startNo = startNo;
    run.endNo = endNo;
    run.startRow = startRow;
    // The side options carry the same codes as RegisterRun (4 front, 5 back), so the index passes
    // through unchanged. For the subtotals, option 3 means print and 2 means do not.
    run.side = s.sideOption;
    run.subtotalAtEnd = s.subtotalOption == 3;
    // Another workstation printed the register since this screen read the position: continue from there.
    const settings::RegisterPosition now = settings::RegisterPosition_Read(settings::RegisterPosition_Path());
    // showPosition overwrites the entered range and takes the new position into s.stored, so
    // pressing print again passes this test unless the position has moved once more.
    if (!settings::RegisterPosition_Same(now, s.stored)) {
        Msg_Exclamation(
            QStringLiteral("他の端末で交付簿が印字されたため､前回の印字位置が変わりました｡\r\n"
                           "その続きから印字するよう印字開始番号と印字開始行を設定し直しました｡\r\n"
                           "印字範囲を確かめてから印字して下さい｡"),
            QStringLiteral("台帳印字"));
        showPosition(s, now);
        return backToPrintMode(s);
    }
    // The run advances the position file from this value, just found equal to what the file holds.
    run.stored = s.stored;
    if (!Register_ConfirmRun(run, setup))
        return backToPrintMode(s);
    if (!loadLayout(s))
        return DaichoOutcome::close();
    Register_PrintRun(run, setup);
    // Without taking the position back, the next print from this screen would mistake this run's
    // own sheets for another workstation's. The side comes back too, because the run flips it with
    // each full side.
    s.stored = run.stored;
    s.sideOption = run.side;
    // Cancel at a sheet's question leaves printFailed false, so it does not count as a failure
    // here.
    return DaichoOutcome::closeWhen(run.printFailed);
}

DaichoOutcome deleteRange(DaichoSnapshot& s, int32_t startNo, int32_t endNo)
{
    if (!Register_ConfirmDelete(startNo, endNo))
        return backToPrintMode(s);
    // The first and last numbers are tested again after the deletion; 0 in either means there is
    // nothing left to work on, and the screen closes.
    if (!Daicho_DeleteRange(startNo, endNo, s.firstNo, s.lastNo) || s.firstNo == 0 || s.lastNo == 0)
        return DaichoOutcome::close();
    showNumbers(s);
    // The old range may be gone, so the boxes now span all the remaining numbers, within the
    // limits just renewed.
    s.number[0].value = s.firstNo;
    s.number[1].value = s.lastNo;
    return DaichoOutcome::stay();
}

} // namespace

DaichoOutcome Daicho_Open(DaichoSnapshot& s)
{
    const JobDbSession session;
    const settings::SysIniSettings& sys = settings::sysIni();
    settings::SectionValues& v = settings::prtIni().cond2;
    s.hokkaido = sys.JurisdictionBureau() == 0;
    // The position of the last run: the host's, when this workstation uses its databases.
    const QString positionFile = settings::RegisterPosition_Path();
    // The file has to exist only when the host's databases are used; otherwise the read below goes
    // ahead without this test.
    if (sys.OtherPcDbUse == 1) {
        if (!QFileInfo::exists(positionFile)) {
            Msg_Exclamation(QStringLiteral("サーバー側の設定ファイル位置が不正です｡"),
                            QStringLiteral("設定ファイル読み込みエラー！"));
            return DaichoOutcome::close();
        }
    }
    s.stored = settings::RegisterPosition_Read(positionFile);
    keepPosition(s.stored);
    print::usePrinterTarget();
    runState().WorkAbort = false;
    s.overCancel = false;
    if (!Register_NumberRange(s.firstNo, s.lastNo, QStringLiteral("台帳印字")))
        return DaichoOutcome::close();
    if (s.firstNo == 0 || s.lastNo == 0) {
        Msg_Exclamation(QStringLiteral("交付簿へ印字する適合証データはありません！"),
                        QStringLiteral("保安基準適合証交付簿"));
        return DaichoOutcome::close();
    }
    // Number 12 shows as 00012 in the 北海道 edition and as 12 elsewhere.
    s.noFormat = Register_NoFormat(s.hokkaido);
    s.doubleSided = v.I[prtinit::c2::kDoubleSided];
    // Must be set before showPosition, which picks the side option only when this is true.
    s.sideEnabled = s.doubleSided != 0;
    s.subtotalPrint = v.I[prtinit::c2::kSubtotalPrint];
    s.subtotalEnabled = s.subtotalPrint != 0;
    s.choice = RegisterLayout_Choose(settings::prtIni().RegisterLayout(), v.I[prtinit::c2::kStandardForm]);
    if (!loadLayout(s))
        return DaichoOutcome::close();
    s.frameVisible = s.choice.framePrint;
    // Reads from the layout just loaded, so it cannot move above loadLayout. The row range text
    // and the start-row box below both need its RowsPerPage.
    s.params = RegisterParams_Read(print::loadedLayout());
    s.rowRange = QStringLiteral("(1～%1の範囲)").arg(s.params.RowsPerPage);
    showNumbers(s);
    showPosition(s, s.stored);
    s.subtotalOption = 2;
    selectOneRow(s);
    // Opened from the certificate screen, the register takes the newest certificate only: the
    // start number is locked, several rows cannot be chosen and the delete command is hidden.
    const bool fromCertificate = s.formMode == 1;
    s.deleteVisible = !fromCertificate;
    s.number[0].readOnly = fromCertificate;
    s.severalRowsEnabled = !fromCertificate;
    s.help = Daicho_HelpText(s, 0);
    // Cleared last, on success only: while it is set, option clicks, lost focus, range events and
    // commands return without doing anything.
    s.firstActivate = false;
    return DaichoOutcome::stay();
}

// Codes 1 to 9 each have their own text; any other, such as the 0 passed on opening, gives the
// general hint.
QString Daicho_HelpText(const DaichoSnapshot& s, int code)
{
    const QString rows = wideRegister(QString::number(s.params.RowsPerPage));
    const QString br = QStringLiteral("\r\n");
    switch (code) {
    case 1:
        return QStringLiteral("印字方法\r\n　１行または複数行を指定します。\r\n"
                              "　保適印字から起動した場合は複数行を指定できません。\r\n");
    case 2:
        return QStringLiteral("印字する交付番号の範囲\r\n　印字する適合証交付番号を指定します。\r\n"
                              "　保適印字から起動した場合は変更できません。");
    case 3:
        return QStringLiteral("印字開始行\r\n　１枚目の指定した行から印字を開始します。");
    case 4:
        return QStringLiteral("小計印字") + br + QStringLiteral("　") + rows + QStringLiteral("行目を") +
               QStringLiteral("　印字した時点で交付番号が連続していれば設定に") + br +
               QStringLiteral("　関係無く小計を印字します。") + br +
               QStringLiteral("　通常は｢印字しない｣に設定して下さい。") + br +
               QStringLiteral("　｢印字する｣に設定すると最後に印字するのが ") + QStringLiteral("　") + rows +
               QStringLiteral("行目以外") + br + QStringLiteral("　でも小計を印字します。");
    case 5:
        return QStringLiteral("台帳印字\r\n　指定した条件に従って印字を行います。\r\n");
    case 6:
        // The cancel text depends on where the screen was opened from and, for the certificate
        // screen, on the edition too. That variant also warns that the last number is already
        // counted in the results.
        if (s.formMode == 0)
            return QStringLiteral("キャンセル\r\n　処理を中断して作業進捗画面へ戻ります。");
        return QStringLiteral("キャンセル\r\n　処理を中断して") +
               (s.hokkaido ? QStringLiteral("　保適印字処理へ戻ります。")
                           : QStringLiteral("　作業進捗画面へ戻ります。")) +
               br + QStringLiteral("　但し交付番号") +
               wideRegister(vb::Format(double(s.lastNo), s.noFormat)) +
               QStringLiteral("のデータは既に実績へ加算されています。");
    case 7:
        return QStringLiteral(
            "一括削除\r\n　実行すると交付簿に印字していない適合証発行済みデータは\r\n"
            "　交付簿へ印字する事ができなくなります。\r\n　次回から適合証の交付番号は１になります。");
    case 8:
        return QStringLiteral("指定削除\r\n　指定した条件に従って削除を行います。\r\n"
                              "　実行すると交付簿に印字していない適合証発行済みデータは\r\n"
                              "　交付簿へ印字する事ができなくなります。");
    case 9:
        return QStringLiteral("登録済み交付番号\r\n　現在登録されている交付番号です。\r\n"
                              "　交付簿へ印字された交付番号も含まれています。\r\n"
                              "　その場合は番号を指定して「指定削除」で削除してください。");
    default:
        return QStringLiteral("インフォメーション\r\n　マウスを移動するとカーソルのある場所の\r\n"
                              "　説明が表示されます。\r\n");
    }
}

// One option array holds three groups: 0 and 1 the print mode, 2 and 3 the subtotals, 4 and 5 the
// side.
void Option_Click(DaichoSnapshot& s, int index)
{
    if (s.firstActivate || index > 5 || index < 0)
        return;
    if (index == 2 || index == 3) {
        s.subtotalOption = index;
        return;
    }
    if (index == 4 || index == 5) {
        s.sideOption = index;
        return;
    }
    s.printMode = index;
    // An empty start box counts as 0, which does not match lastNo, since the screen closes when
    // that is 0.
    if (index == 1 && s.number[0].value.value_or(0) == s.lastNo) {
        selectOneRow(s); // the newest number alone: nothing to print after it
        return;
    }
    showPrintMode(s);
}

// Enter on a print mode leads to the start number and on a subtotal option to the print button; on
// a side option the focus stays.
DaichoOutcome Option_Enter(const DaichoSnapshot& s, int index)
{
    (void)s;
    if (index == 0 || index == 1)
        return focusOn(DaichoControl::ImNumber1, 0);
    if (index == 2 || index == 3)
        return focusOn(DaichoControl::SSCommand1, 0);
    return DaichoOutcome::stay();
}

// Enter skips what does not apply. In one-row mode it goes from the start number straight to the
// start row, passing over the side options, which are reached from the end box.
DaichoOutcome Number_Enter(const DaichoSnapshot& s, int index)
{
    switch (index) {
    case 0:
        return focusOn(DaichoControl::ImNumber1, s.number[1].enabled ? 1 : 2);
    case 1:
        return s.doubleSided != 0 ? focusOn(DaichoControl::SSOption1, s.sideOption)
                                  : focusOn(DaichoControl::ImNumber1, 2);
    case 2:
        return s.subtotalEnabled ? focusOn(DaichoControl::SSOption1, s.subtotalOption)
                                 : focusOn(DaichoControl::SSCommand1, 0);
    default:
        return DaichoOutcome::stay();
    }
}

// A locked start number hands the focus on to the start row.
DaichoOutcome Number_GotFocus(const DaichoSnapshot& s, int index)
{
    if (index == 0 && s.number[0].readOnly)
        return focusOn(DaichoControl::ImNumber1, 2);
    return DaichoOutcome::stay();
}

DaichoOutcome Number_LostFocus(DaichoSnapshot& s, int index)
{
    if (s.firstActivate)
        return DaichoOutcome::stay();
    // Equal numbers, such as 101 and 101, mean a single row. Two empty boxes compare equal as well
    // and also select one-row mode.
    if ((index == 0 || index == 1) && s.number[0].value == s.number[1].value) {
        selectOneRow(s);
        return DaichoOutcome::stay();
    }
    // With 36 rows a sheet, entering start row 36 switches the subtotals on and shows the option.
    // Since this needs option 2, leaving the box again does not pull the focus back a second time.
    if (index == 2 && s.number[2].value == s.params.RowsPerPage && s.subtotalPrint == 1 &&
        s.subtotalOption == 2) {
        s.subtotalOption = 3;
        return focusOn(DaichoControl::SSOption1, 3);
    }
    return DaichoOutcome::stay();
}

DaichoOutcome Number_OutOfRange(DaichoSnapshot& s, int index)
{
    if (s.firstActivate || s.overCancel || index < 0 || index > 2)
        return DaichoOutcome::stay();
    // The box index is also the message code: 0 start number, 1 end number, 2 start row. The
    // rejected value is emptied, not clamped to the nearest limit.
    Msg_Critical(Register_InputMessage(index), kCheckTitle);
    s.number[size_t(index)].value.reset();
    return focusOn(DaichoControl::ImNumber1, index);
}

DaichoOutcome Daicho_Command(DaichoSnapshot& s, int index)
{
    if (s.firstActivate)
        return DaichoOutcome::stay();
    const JobDbSession session;
    switch (index) {
    case 0:
    case 3: {
        // Printing and range deletion share this check, so a bad start row stops a deletion too.
        // The code returned is also the index of the box to focus.
        const int code =
            Register_InputCheck(s.number[0].value, s.number[1].value, s.number[1].enabled, s.number[2].value);
        if (code >= 0) {
            Msg_Exclamation(Register_InputMessage(code), kCheckTitle);
            return focusOn(DaichoControl::ImNumber1, code);
        }
        const int32_t startNo = *s.number[0].value;
        // In one-row mode a leftover end number is ignored: 101 with 136 still in the disabled box
        // gives 101 alone. The end box is read only in several-rows mode, when it is enabled and
        // so was part of the check.
        const int32_t endNo = s.printMode == 0 ? startNo : *s.number[1].value;
        if (index == 0)
            return print(s, startNo, endNo, *s.number[2].value);
        return deleteRange(s, startNo, endNo);
    }
    case 1:
        return DaichoOutcome::close();
    case 2:
        return DaichoOutcome::closeWhen(Register_BulkReset());
    case 4:
        // The frame needs no number range, so the boxes are not checked. The databases are closed
        // and the screen stays whether or not the layout could be loaded.
        if (loadLayout(s))
            Register_FramePrint(RegisterRunSetup_FromSettings(s.choice, formatOf(s)));
        AllDB_Close();
        return DaichoOutcome::stay();
    default:
        return DaichoOutcome::stay();
    }
}

} // namespace lm::certificate
