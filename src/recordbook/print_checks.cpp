/*
 * Asks the questions and shows the notices that come before a record-book print, and works out the
 * preview position and the parts-slip choice. The functions work on a PrintCheckInputs snapshot or
 * on plain arguments and keep no state, so the caller must fill the snapshot from the current
 * screen. PrintChecks_Run and PrintChecks_Inspector return false to stop the command, while
 * HandWritten_Notice only informs.
 */
#include "recordbook/print_checks.h"

#include "base/messages.h"
#include "platform/vb/vb.h"
#include "recordbook/parts_list.h"

namespace lm::recordbook
{

namespace
{

using lm::vb::kCrLf;
constexpr int Yes = 6;
// Message-box style: 4 shows Yes and No, 256 makes the second button, No, the default. The answer
// Yes comes back as 6.
constexpr int YesNoNoDefault = 4 + 256;

bool hasBits(uint32_t word, uint32_t bits)
{
    // True when at least one of the given bits is set; callers pass several bits to mean "either
    // of these".
    return (word & bits) != 0;
}

int ask(const QString& text, const QString& title, int buttons)
{
    return Msg_Question(text, title, buttons);
}

const QString kMileageTitle = QStringLiteral("前回走行距離と今回走行距離の整合性確認");

} // namespace

QString BlankMarks_Section(const PrintCheckInputs& in)
{
    // The first ticked and enabled box settles the answer even when its section has no blank. With
    // boxes 3 and 5 ticked and only bit 0x40 set, box 3 decides and the result is empty.
    for (int i = 3; i <= 5; ++i) {
        if (!in.box[size_t(i)] || !in.boxEnabled[size_t(i)])
            continue;
        if (i == 3)
            return hasBits(in.steps2, 0x20) ? QStringLiteral("受入点検") : QString();
        if (i == 4)
            return hasBits(in.steps2, 0x80) ? QStringLiteral("整備結果") : QString();
        return hasBits(in.steps2, 0x40) ? QStringLiteral("完成検査") : QString();
    }
    return {};
}

bool PrintChecks_Run(const PrintCheckInputs& in, bool print)
{
    // Here the question is whether to go on, so anything but Yes stops the command.
    if (in.boxEnabled[5] && (in.HhcType == 5 || in.HhcType == 6) && !hasBits(in.steps1, 0x100) &&
        hasBits(in.steps1, 0x40000000u | 0x80000000u)) {
        if (ask(QStringLiteral("検査結果を印字するための情報が足りないため") + kCrLf +
                    QStringLiteral("検査結果は印字しません｡処理を続行しますか？"),
                QStringLiteral("記録簿検査結果印字"), YesNoNoDefault) != Yes)
            return false;
    }
    // A mileage of 0 skips these comparisons. The question below is whether to stop, so Yes
    // returns false: with 52000 at the previous visit and 51000 now, Yes leads back to the entry
    // screen and No goes on.
    if (in.mileageCheckEnabled && in.mileageCheck > 0) {
        if (in.mileageCheck < in.PrevMileage &&
            ask(QStringLiteral("今回の点検時走行距離が前回より少ないですが") + kCrLf +
                    QStringLiteral("登録処理を中止して入力処理へ戻りますか？"),
                kMileageTitle, 4) == Yes)
            return false;
        // A notice only, which does not stop the command. It needs one of the two step bits, an
        // inspection mileage that differs from the check mileage, and a check mileage that differs
        // from the one stored for this visit.
        if (hasBits(in.steps1, 0x400000 | 0x1000000) && in.mileageInsp != in.mileageCheck &&
            in.mileageCheck != in.storedVisitMileage)
            Msg_Exclamation(QStringLiteral("点検時の走行距離が変更されました。") + kCrLf +
                                QStringLiteral("検査時の走行距離は") + in.mileageInspText +
                                QStringLiteral("kmのままです。") + kCrLf +
                                QStringLiteral("検査時の走行距離は測定キーや保適印字で") + kCrLf +
                                QStringLiteral("変更できます。"),
                            QStringLiteral("点検時走行距離変更"));
    }
    // A replaced odometer explains a lower reading, so the question is dropped then.
    if (in.mileageInspEnabled && in.mileageInsp > 0 && in.mileageInsp < in.PrevInspMileage &&
        !in.odoReplaced &&
        ask(QStringLiteral("今回の検査時走行距離が前回より少ないですが") + kCrLf +
                QStringLiteral("登録処理を中止して入力処理へ戻りますか？"),
            kMileageTitle, 4) == Yes)
        return false;
    if (print && in.blankMarkCheck == 1 && in.HhcType != 0) {
        const QString section = BlankMarks_Section(in);
        if (!section.isEmpty() &&
            ask(QStringLiteral("記号を入力していない") + section + QStringLiteral("の目視欄があります！") +
                    kCrLf + QStringLiteral("このまま印字処理を続けますか？"),
                CallMode_Title(in.formMode), YesNoNoDefault) != Yes)
            return false;
    }
    return true;
}

bool PrintChecks_InspectorRequired(const PrintCheckInputs& in)
{
    const int m = in.formMode;
    if (!(m == 1 || m == 3 || (m >= 8 && m <= 12)) || !in.inspectorFrame)
        return false;
    return in.inspectionHistory == 0 || in.eCertificate == 2;
}

bool PrintChecks_Inspector(const PrintCheckInputs& in)
{
    // A name made only of blanks counts as missing.
    if (!PrintChecks_InspectorRequired(in) || !in.firstInspector.trimmed().isEmpty())
        return true;
    // When both reasons apply, the text gives the one about the inspection history.
    QString text = in.inspectionHistory == 0
                       ? QStringLiteral("検査歴と共に検査員名も保存するよう改良しました｡")
                       : QStringLiteral("電子保適証サービスの利用に検査員名が必要です。");
    text += kCrLf + QStringLiteral("自動車検査員の氏名は必ず入力･選択して下さい｡");
    if (in.inspectorPrint == 0)
        text += kCrLf + QStringLiteral("記録簿へは印字しないので手書き記入して下さい｡");
    Msg_Exclamation(text, CallMode_Title(in.formMode));
    return false;
}

QStringList HandWritten_Items(const PrintCheckInputs& in)
{
    const QString airCleaner = QStringLiteral("｢エア･クリーナのオイルの汚れ､量｣");
    const QString airPressure = QStringLiteral("｢エア･ブレーキの空気圧の上がり具合｣");
    const QString airValve = QStringLiteral("｢エア･ブレーキのブレーキ･バルブからの排気音｣");
    const QStringList rearMiddle = {QStringLiteral("後中軸の｢タイヤ溝の深さ｣欄"),
                                    QStringLiteral("後中軸の｢パッド･ライニングの厚さ｣欄")};
    const bool marks = in.box[3] || in.box[4];
    const int k = in.bookKind;
    // With box 3 or 4 ticked this block returns in every case, so the box 5 rule after it is
    // reached only when neither is ticked.
    if (marks) {
        if (!in.recordBook && in.inspectKind == 4 && in.kinds.sheetKind == 7 && k == 2)
            return {airCleaner, airPressure, airValve};
        if (in.recordBook && in.layout == 7 && k == 2)
            return {airCleaner, airPressure, airValve};
        if (in.recordBook && in.layout == 7 && k == 4)
            return {airPressure, airValve};
        if (in.recordBook && in.layout == 14 && (k == 1 || k == 2))
            return {QStringLiteral("｢ブレーキ倍力装置の油密、気密｣"),
                    QStringLiteral("｢ブレーキ倍力装置の(チェック、リレー)バルブの機能｣")};
        if (in.recordBook && in.layout == 14 && k == 4)
            return {QStringLiteral("｢リーフ･サスペンションの取付け部、連結部の緩み、がた、損傷｣")};
        if (in.recordBook && in.layout == 15 && k == 4 && in.padTiming != 0)
            return rearMiddle;
        return {};
    }
    // The counterpart of the layout 15 rule above: the same two rear-middle-axle items are listed
    // there for a nonzero padTiming, here for 0.
    if (in.box[5] && in.padTiming == 0 && in.layout == 15 && k == 4)
        return rearMiddle;
    return {};
}

void HandWritten_Notice(const PrintCheckInputs& in)
{
    const QStringList items = HandWritten_Items(in);
    if (items.isEmpty())
        return;
    Msg_Exclamation(QStringLiteral("次の点検項目は印字しません。必ず手書き記入して下さい。") + kCrLf +
                        items.join(kCrLf),
                    QStringLiteral("記録簿の印字に関する注意事項"));
}

int Preview_Vpos(int layout, int m, int inspectKind)
{
    // On layout 15, mode 0 with inspection kind 0 gives 9750 and with kind 4 gives 0. Layout 12
    // gives 0 in every mode; the other layouts look at the mode alone.
    const bool completion = m == 1 || m == 8;
    if (layout == 12)
        return 0;
    if (layout == 15)
        return (m == 0 || completion) && inspectKind != 4 ? 9750 : 0;
    return completion ? 9750 : 0;
}

SlipChoice PartsSlip_Choice(int slipSetting, bool overflow, int limit, int otherCheckLines)
{
    if (slipSetting == 1)
        return {QStringLiteral("全て"), 0};
    // Setting 2 yields a slip only when the parts overflowed the book. The start row then depends
    // on the other-check lines, as they take up room ahead of the parts.
    if (slipSetting == 2 && overflow)
        return {QStringLiteral("残り"), PartsSlip_RemainingStart(limit, otherCheckLines)};
    return {};
}

bool PartsSlip_Prompt(const QString& word)
{
    // Style 1 shows OK and Cancel, and OK comes back as 1.
    return Msg_Exclamation(QStringLiteral("交換部品票に[") + word +
                               QStringLiteral("の交換部品]を印字します｡") + kCrLf +
                               QStringLiteral("プリンターに交換部品票をセットして下さい｡") + kCrLf +
                               QStringLiteral("プリンターの印刷可のランプを点灯させて下さい｡") + kCrLf +
                               QStringLiteral("準備ができたら[OK]を選択して下さい｡") + kCrLf,
                           QStringLiteral("交換部品票印字"), 1) == 1;
}

} // namespace lm::recordbook
