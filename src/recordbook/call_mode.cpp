/*
 * Maps the mode number of the print screen to a group and from it to the screen's texts, and works
 * out book, paper, parts-slip and closing choices from plain arguments. The caption functions
 * share one group lookup, so a mode outside the groups yields an empty text. No state is kept
 * between calls, and the closing route is only returned as a value for the caller to carry out.
 * The one function here that talks to the user is the check before the requests are edited.
 */
#include "recordbook/call_mode.h"

#include "base/messages.h"

namespace lm::recordbook
{

// Unload_Route and CallMode_ButtonCaption test mode numbers themselves, so a mode added here must
// be considered there too.
CallGroup CallMode_Group(int m)
{
    switch (m) {
    case 0:
    case 5:
    case 6:
    case 7:
        return CallGroup::Acceptance;
    case 1:
    case 8:
        return CallGroup::Completion;
    case 2:
    case 4:
        return CallGroup::Parts;
    case 3:
    case 9:
    case 10:
    case 11:
    case 12:
        return CallGroup::AllInOne;
    default:
        return CallGroup::None;
    }
}

namespace
{

// One text per group, in the order of CallGroup; empty for none.
QString byGroup(int m, const char* acc, const char* comp, const char* parts, const char* all)
{
    switch (CallMode_Group(m)) {
    case CallGroup::Acceptance:
        return QString::fromUtf8(acc);
    case CallGroup::Completion:
        return QString::fromUtf8(comp);
    case CallGroup::Parts:
        return QString::fromUtf8(parts);
    case CallGroup::AllInOne:
        return QString::fromUtf8(all);
    case CallGroup::None:
        break;
    }
    // Reached for None, so an unknown mode gets an empty text instead of another group's.
    return {};
}

} // namespace

QString CallMode_Caption(int m)
{
    return byGroup(m, "記録簿（入検）印字", "記録簿（完検）印字", "記録簿（部品）印字", "記録簿（一括）印字");
}

QString CallMode_Title(int m)
{
    return byGroup(m, "入検印字確認", "完検印字確認", "部品印字確認", "一括印字確認");
}

QString CallMode_ButtonCaption(int tag)
{
    // The acceptance openers other than the menu keep their own caption.
    if (tag == 5 || tag == 6 || tag == 7)
        return {};
    // Tag 0 gives "入検モード" and tag 9 gives "一括モード"; a tag in no group gives an empty text, the same
    // answer as for an unchanged caption.
    return byGroup(tag, "入検モード", "完検モード", "部品モード", "一括モード");
}

QString Layout_Caption(int layout)
{
    if (layout == 0)
        return QStringLiteral("全国標準");
    if (layout >= 1 && layout <= 18)
        return QStringLiteral("様式") + QString::number(layout);
    return QStringLiteral("様式不明");
}

QString Kirokubo_WindowCaption(int formMode, int layout)
{
    // The two halves are looked up independently: mode 1 with layout 3 gives "記録簿（完検）印字 ： 様式3",
    // and an unknown mode still shows the separator and the layout.
    return CallMode_Caption(formMode) + QStringLiteral(" ： ") + Layout_Caption(layout);
}

QString Expiry_Caption(int expiryMode)
{
    return expiryMode == 1   ? QStringLiteral("有効期間満了(更新前)")
           : expiryMode == 2 ? QStringLiteral("有効期間満了(更新後)")
                             : QStringLiteral("有効期間満了日");
}

QString Requests_PrintedQuestion()
{
    return QStringLiteral("既に記録簿(照合欄など)へ車検証記載事項が印字されています｡\r\n"
                          "依頼事項は編集できますが記録簿へ反映させる必要があるならば\r\n"
                          "新しい記録簿へ印字し直さなければなりません｡\r\n"
                          "このまま処理を続行して依頼事項の確認･編集へ移行しますか？");
}

QString Requests_Title()
{
    return QStringLiteral("依頼事項の確認と編集");
}

bool RequestsFlow_MayOpen(const RequestsEntry& e)
{
    const QString crlf = QStringLiteral("\r\n");
    QString question;
    // The printed-data question takes precedence. A job with the bit set but handheld type 5 or 6
    // falls through to the second test, so it is still asked when vehicleDataOff is set.
    if ((e.steps1 & 0x10000u) != 0 && e.handheldType != 5 && e.handheldType != 6)
        question = Requests_PrintedQuestion();
    else if (e.vehicleDataOff)
        question = QStringLiteral("記録簿(照合欄など)へ車検証記載事項を印字しないモードです｡") + crlf +
                   QStringLiteral("依頼事項は編集できますが記録簿へ反映させる必要があるならば") + crlf +
                   QStringLiteral("『車検証記載事項』か『両方』いずれかのモードへ切り替えて下さい｡") + crlf +
                   QStringLiteral("このまま処理を続行して依頼事項の確認･編集へ移行しますか？");
    // 6 is the message box's Yes result. With no question the left side is already true and no
    // dialog appears.
    return question.isEmpty() || Msg_Question(question, Requests_Title()) == 6;
}

bool Book_IsRecordBook(int k, const SheetKinds& kinds)
{
    // Kinds 4 and 5 each look at their own setting, and 99 there means the record book. A default
    // SheetKinds therefore sends both to the book.
    return k == 0 || k == 3 || (k == 4 && kinds.sheetKind == 99) || (k == 5 && kinds.otherSheetKind == 99);
}

int Book_PaperIndex(int k, const SheetKinds& kinds, int layout)
{
    // Either the sheet kind or the layout is enough: kind 4 on layout 5 gives 1 with sheet kind 7
    // but 0 with sheet kind 99.
    if (k == 4 &&
        (kinds.sheetKind == 7 || kinds.sheetKind == 15 || layout == 0 || layout == 3 || layout == 7))
        return 1;
    return 0;
}

bool PartsSlip_Offered(int formMode, int k, const SheetKinds& kinds)
{
    // In mode 0 the slip depends on the sheet: for kinds 4 and 5 this is the exact opposite of
    // Book_IsRecordBook, while kinds 0 and 3 get no slip.
    return formMode != 0 || (k == 4 && kinds.sheetKind != 99) || (k == 5 && kinds.otherSheetKind != 99);
}

UnloadRoute Unload_Route(int m, const QString& tag, bool returnToOpener, bool openMeasureKeys,
                         const VehicleRef& vehicle)
{
    UnloadRoute r;
    // Tested before everything else, so neither the tag nor returnToOpener matters here. Mode 8
    // does not take this way although it is in the completion group.
    if (openMeasureKeys && m == 1)
        return {std::nullopt, ScreenEnd::Stay,
                Screen_Opening<ScreenId::SokkeyForm>({KeysMode::AfterCompletionPrint, vehicle}), false,
                false};
    const bool fromKeys = tag == QStringLiteral("8") || tag == QStringLiteral("9");
    const bool fromSheet =
        tag == QStringLiteral("10") || tag == QStringLiteral("11") || tag == QStringLiteral("12");
    // In the all-in-one modes the opener is found from the tag kept at load; in the other modes it
    // follows from m.
    const bool allInOne = m == 3 || (m >= 9 && m <= 12);
    if (returnToOpener) {
        // Back to the opener, which stays open and keeps the menus off.
        const auto shownAgain = [](ScreenId opener, bool focusTab) {
            return UnloadRoute{opener, ScreenEnd::Stay, std::nullopt, false, focusTab};
        };
        if (allInOne && fromKeys)
            return shownAgain(ScreenId::SokkeyForm, false);
        if (allInOne && fromSheet)
            return shownAgain(ScreenId::SeibiForm, true);
        if (m == 4 || m == 6 || m == 7)
            return shownAgain(ScreenId::SeibiForm, true);
        if (m == 5)
            return shownAgain(ScreenId::DoitForm, false);
        if (m == 8)
            return shownAgain(ScreenId::SokkeyForm, false);
        // No opener matched, as in mode 0 or in mode 3 with tag "3": the default route closes the
        // screen and brings the menus back.
        return r;
    }
    // A completed print closes the opener as well.
    if (allInOne && fromKeys)
        r.opener = ScreenId::SokkeyForm;
    else if (allInOne && fromSheet)
        r.opener = ScreenId::SeibiForm;
    else if (m == 4 || m == 6 || m == 7)
        r.opener = ScreenId::SeibiForm;
    else if (m == 5)
        r.opener = ScreenId::DoitForm;
    else if (m == 8)
        r.opener = ScreenId::SokkeyForm;
    // Without an opener the end stays at its default. The menus come back either way, because
    // menusBack is left true on this path.
    if (r.opener)
        r.openerEnd = ScreenEnd::Close;
    return r;
}

} // namespace lm::recordbook
