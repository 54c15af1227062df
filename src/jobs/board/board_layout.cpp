/*
 * Works out columns, menus, button texts and lamp colours as plain values from the settings and
 * the display word, without touching a window. GridLayout::design gives the starting layout, and
 * DispSet_Layout then changes such an object in place, so whatever its branches do not set
 * survives from the call before. Menu_SetPlan instead builds a fresh plan on each call; its menu
 * list is ordered, one item can occur several times, and the last entry for it decides. The lamp
 * functions and the tool search get row states and file checks through callbacks, so they need
 * neither a screen nor a drive.
 */
#include "jobs/board/board_layout.h"

#include "base/config_paths.h"

#include <utility>

namespace lm::jobs
{

// Every column starts hidden and 990 twips wide, and the lines below override only columns 0 to 17
// and the widths of 18, 26 and 27. The columns from 18 on stay hidden until DispSet_Layout shows
// some of them.
GridLayout GridLayout::design()
{
    GridLayout g;
    g.colVisible.fill(false);
    g.colWidth.fill(990);
    g.colVisible[0] = g.colVisible[1] = true;
    g.colWidth[0] = 420;
    g.colWidth[1] = 2250;
    for (int c = 2; c <= 17; ++c) {
        g.colVisible[size_t(c)] = true;
        g.colWidth[size_t(c)] = 480;
    }
    g.colWidth[18] = 1440;
    g.colWidth[26] = g.colWidth[27] = 600;
    return g;
}

// The low twelve bits of the word hold three fields of four bits. 0x120 reads as date 0, second 2
// and lamps 1, which gives columns 18, 22, 26 and 27.
void DispSet_Layout(GridLayout& g, int value, bool firstActivate, bool button9Visible, bool userVariantA)
{
    // Clears the columns of the previous choice, which would otherwise stay beside the new ones.
    // Columns 26 and 27 are left out because the lamp branches change them together with panel 0.
    for (int c = 18; c <= 24; ++c)
        g.colVisible[size_t(c)] = false;
    // This variant has a fixed layout and returns before the word is decoded, so value,
    // firstActivate and button9Visible have no effect on it.
    if (userVariantA) {
        g.splitDisplay = 3;
        g.panel18Caption = QStringLiteral("車庫名");
        g.panel18Width = 1545;
        g.panel20Caption = QStringLiteral("局番号");
        g.panel20Width = 915;
        g.panel20Left = 13215;
        g.colVisible[20] = g.colVisible[21] = true;
        g.colWidth[20] = 1530;
        g.colWidth[21] = 900;
        g.colCentred[20] = g.colCentred[21] = true;
        g.panel0Visible = g.panel19Visible = true;
        g.colVisible[26] = g.colVisible[27] = true;
        return;
    }
    g.splitDisplay = 2;
    const int date = value & 0xF, second = (value >> 4) & 0xF, lamps = (value >> 8) & 0xF;
    auto textWidths = [&g](int w) {
        for (int c = 20; c <= 24; ++c)
            g.colWidth[size_t(c)] = w;
    };
    // The date column and the text column share a constant 2430 twips: 1440 + 990 with the time,
    // 990 + 1440 without it. Panel 20 starts 450 further left in the second case, exactly what
    // panel 18 loses (1455 - 1005).
    if (date == 0) {
        g.panel18Caption = QStringLiteral("完成日時");
        g.panel18Width = 1455;
        g.panel20Width = 1005;
        g.panel20Left = 13125;
        g.colVisible[18] = true;
        g.colWidth[18] = 1440;
        textWidths(990);
    } else if (date == 1 || date == 2) {
        g.panel18Caption = date == 1 ? QStringLiteral("完成日") : QStringLiteral("受付日");
        g.panel18Width = 1005;
        g.panel20Width = 1455;
        g.panel20Left = 12675;
        const int col = date == 1 ? 18 : 19;
        g.colVisible[size_t(col)] = true;
        g.colWidth[size_t(col)] = 990;
        textWidths(1440);
    }
    static const char16_t* seconds[] = {u"受付店舗", u"受付者", u"依頼者", u"使用者", u"通称名"};
    // Values 5 to 15 show no second column and keep the caption already in the layout; the test
    // also keeps the index inside the five-entry table.
    if (second <= 4) {
        g.panel20Caption = QString::fromUtf16(seconds[second]);
        g.colVisible[size_t(20 + second)] = true;
    }
    if (lamps == 1) {
        if (firstActivate || !g.panel0Visible) {
            g.panel0Visible = g.panel19Visible = true;
            g.colVisible[26] = g.colVisible[27] = true;
            if (button9Visible)
                g.button9Width = 2415;
        }
    } else if (lamps == 0) {
        if (firstActivate || g.panel0Visible) {
            g.panel0Visible = g.panel19Visible = false;
            g.colVisible[26] = g.colVisible[27] = false;
            if (button9Visible)
                g.button9Width = 3240;
        }
        // Stands outside the guard because the date branches above assign these widths anew on
        // each call. With date 0 the panel goes from 1005 to 1815 and the columns from 990 to 1800
        // each time.
        g.panel20Width += 810;
        for (int c = 20; c <= 24; ++c)
            g.colWidth[size_t(c)] += 810;
    }
}

namespace
{

void show(MenuSetPlan& p, const char16_t* item, bool visible)
{
    p.menus << MenuChange{QString::fromUtf16(item), visible ? 1 : 0, -1, QString()};
}

// The flag tells a caption blanked on purpose from a panel left alone, since both hold an empty
// string.
void caption(MenuSetPlan& p, int panel, const QString& text)
{
    p.panelCaption[size_t(panel)] = text;
    p.panelCaptionSet[size_t(panel)] = true;
}

} // namespace

MenuSetPlan Menu_SetPlan(const BoardSettings& s, int boardEndButtonMode)
{
    MenuSetPlan p;
    for (const char16_t* item :
         {u"mnuOpt_E",  u"mnuOpt_E1",  u"mnuOpt_E2",  u"mnuPrint_K", u"mnuPrint_L", u"mnuMst_R",
          u"mnuDisp_F", u"mnuPrint_C", u"mnuMst_J",   u"mnuPrint_E", u"mnuPrint_F", u"mnuPrint_G",
          u"mnuMst_K",  u"mnuPrint_H", u"mnuPrint_I", u"mnuPrint_J", u"mnuOpt_D",   u"mnuOpt_D1",
          u"mnuOpt_D2", u"mnuPrint_M", u"mnuMst_S",   u"mnuInput_L"})
        show(p, item, true);
    for (const char16_t* item : {u"mnuInputSepa3", u"mnuDispSepa2", u"mnuPrintSepa0", u"mnuPrintSepa1",
                                 u"mnuPrintSepa2", u"mnuPrintSepa3"})
        show(p, item, true);
    caption(p, 13, QStringLiteral("重量税印字"));
    caption(p, 14, QStringLiteral("ＯＣＲ印字"));
    caption(p, 15, QStringLiteral("自賠責印字"));
    caption(p, 16, QStringLiteral("保適印字　"));
    caption(p, 17, QStringLiteral("診断印字　"));
    show(p, u"mnuPrint_D", s.JuryoTallyOn);
    // Shown for either link (this PC or another one), as the print settings show them when they register:
    // a reload of the board must not take away what registering just showed.
    const bool ejibai = s.marks.EJibaiLinkOn != 0;
    for (const char16_t* item : {u"mnuMst_K1", u"mnuMst_K2", u"mnuPrint_N", u"mnuPrintSepa4"})
        show(p, item, ejibai);
    // The header panels move down by 480 twips and lose the same height, so their lower edge stays
    // at 1395 (30 + 1365 and 510 + 885).
    p.button9Visible = s.legend.EHotekiMode == 2;
    if (p.button9Visible) {
        p.headerTop = 510;
        p.headerHeight = 885;
    }
    // The reservation takes over the end button's place unless the end-button mode is 1.
    // holidaySet can become true only here, because it matters only with the reservation button.
    if (s.BoardReserveButton == 1 && boardEndButtonMode != 1) {
        p.button2Caption = QStringLiteral(" 予約");
        p.button2Tip = QStringLiteral("入庫予約を行ないます");
        p.button2Picture = QStringLiteral("/予約.gif");
        p.holidaySet = s.MailReserveOn == 1;
    } else {
        p.button2Caption = QStringLiteral(" 終了");
        p.button2Tip = QStringLiteral("ﾙﾒｽﾀｼｽﾃﾑを閉じます");
        p.button2Picture = QStringLiteral("/終了.gif");
    }
    const int hhc = s.marks.HhcType;
    // HhcType 1 shows both entries whatever LineCpuActive is; otherwise only LineCpuActive 3 hides
    // them. The three entries hidden for 7 are not listed for other values, which leave their
    // visibility as it was.
    if (hhc == 1 || s.LineCpuActive != 3) {
        show(p, u"mnuInput_H11", true);
        show(p, u"mnuOpt_C", true);
        if (s.LineCpuActive == 7)
            for (const char16_t* item : {u"mnuInput_H12", u"mnuInput_H13", u"mnuInput_H2"})
                show(p, item, false);
    } else {
        show(p, u"mnuInput_H11", false);
        show(p, u"mnuOpt_C", false);
    }
    // "full" is what remains after 0, 2, 5 and 6, so HhcType 1 and any unknown value count as
    // full.
    const bool pc = hhc == 2, paper = hhc == 0, link5 = hhc == 5, link6 = hhc == 6,
               full = !pc && !paper && !link5 && !link6;
    show(p, u"mnuInput_C", link5 || full);
    show(p, u"mnuInput_D", pc || full);
    show(p, u"mnuInput_F", !paper);
    show(p, u"mnuInput_G", !paper);
    show(p, u"mnuPrint_A1", !(link5 || link6));
    show(p, u"mnuPrint_A2", !(link5 || link6));
    show(p, u"mnuPrint_A3", !(link5 || link6));
    show(p, u"mnuPrint_B", pc || full);
    p.menus << MenuChange{QStringLiteral("mnuMst_D"), -1, -1,
                          pc || full ? QStringLiteral("作業指示(&D)") : QStringLiteral("依頼事項(&D)")};
    show(p, u"mnuMst_O", true);
    show(p, u"mnuMst_N", pc || full);
    show(p, u"mnuOpt_G", !paper);
    caption(p, 4, link5 || full ? QStringLiteral("装備送信　") : QString());
    caption(p, 5, pc || full ? QStringLiteral("作業指示　") : QString());
    caption(p, 7, paper ? QString() : QStringLiteral("目視検査　"));
    caption(p, 8, paper ? QString() : QStringLiteral("整備結果　"));
    caption(p, 11, link5 || link6 ? QString() : QStringLiteral("入検印字　"));
    caption(p, 12, link5 || link6 ? QStringLiteral("記録簿印字") : QStringLiteral("完検印字　"));
    p.panel12Tag = paper            ? QStringLiteral("検査結果を記録簿に印字します。")
                   : link5 || link6 ? QStringLiteral("入力済みの全データを記録簿に印字します。")
                                    : QStringLiteral("検査結果や完検目視を記録簿に印字します。");
    // The handwriting settings follow the HhcType entries so that they win. With HhcType 2 and
    // InstrHandwritten 1, mnuInput_D is first listed as shown and then as hidden, and hidden
    // stands.
    const bool instrByHand = s.marks.InstrHandwritten != 0;
    show(p, u"mnuInput_D", !instrByHand);
    show(p, u"mnuPrint_B", !instrByHand);
    caption(p, 5, instrByHand ? QString() : QStringLiteral("作業指示　"));
    const bool partsByHand = s.marks.PartsHandwritten != 0;
    show(p, u"mnuInput_E", !partsByHand);
    show(p, u"mnuMst_E", !partsByHand);
    show(p, u"mnuOpt_G", !partsByHand);
    // The link types must be tested again here, since this later entry would otherwise bring
    // mnuPrint_A3 back for HhcType 5 and 6.
    show(p, u"mnuPrint_A3", !partsByHand && !(link5 || link6));
    caption(p, 6, partsByHand ? QString() : QStringLiteral("交換部品　"));
    if (s.LinkCpu == 28) {
        show(p, u"mnuDisp_G", true);
        show(p, u"mnuDispSepa3", true);
    }
    // Listed for both values, so a setting switched off hides the entries again; the two entries
    // for LinkCpu 28 are only ever shown.
    show(p, u"mnuPrintSepa5", s.VehiclePhoto == 1);
    show(p, u"mnuPrint_O", s.VehiclePhoto == 1);
    if (s.UserVariantA) {
        p.menus << MenuChange{QStringLiteral("mnuMst_M"), -1, -1, QStringLiteral("局番号")};
        p.menus << MenuChange{QStringLiteral("mnuMst_L"), -1, -1, QStringLiteral("車庫名")};
    }
    return p;
}

QString Menu_SeparatorAction(const QString& separator)
{
    // Our menus draw a separator before the entry it belongs to and name it after that entry.
    static const std::pair<const char16_t*, const char16_t*> kSeparators[] = {
        {u"mnuInputSepa3", u"mnuInput_L_sep"}, {u"mnuDispSepa3", u"mnuDisp_G_sep"},
        {u"mnuPrintSepa1", u"mnuPrint_H_sep"}, {u"mnuPrintSepa2", u"mnuPrint_K_sep"},
        {u"mnuPrintSepa3", u"mnuPrint_M_sep"}, {u"mnuPrintSepa4", u"mnuPrint_N_sep"},
        {u"mnuPrintSepa5", u"mnuPrint_O_sep"},
    };
    // Names must match exactly. Menu_SetPlan also lists separators that are not in the table, such
    // as mnuDispSepa2, and for these the caller gets an empty string.
    for (const auto& [name, action] : kSeparators)
        if (separator == QStringView(name))
            return QString::fromUtf16(action);
    return {};
}

QString FlagTool_Folder(const QString& dir)
{
    return cfgpath::join(dir, QStringLiteral("進捗更新"));
}

QString FlagTool_Program(const QString& dir)
{
    return cfgpath::join(FlagTool_Folder(dir), QStringLiteral("ProgressFlag.exe"));
}

// The result is the base folder and not the program path that was tested; FlagTool_Folder and
// FlagTool_Program extend it. D: is asked first and wins when both drives have the program.
QString FlagTool_Dir(const std::function<bool(const QString&)>& exists)
{
    // The tool's drives are named as a workshop's machine names them; the mapping finds their volumes.
    for (const char16_t* dir : {u"D:\\ﾂｰﾙ", u"G:\\ﾂｰﾙ"}) {
        const QString folder = QString::fromUtf16(dir);
        if (exists(FlagTool_Program(folder)))
            return folder;
    }
    return {};
}

LampRows Lamp_Rows(const BoardSettings& s)
{
    LampRows r;
    r.row1Caption = s.LineDouble == 0 ? QStringLiteral("LINE") : QStringLiteral("LINE1");
    r.row2Caption = s.LineDouble == 0 ? QStringLiteral("HHC") : QStringLiteral("LINE2");
    r.row1Enabled = !(s.LineConnectMode != 0 || s.LineCpu == 3 || s.LineCpu == 5);
    // HhcType 1 is enough on its own. LineCpu is not asked for this row, so LineCpu 3 with
    // LineConnectMode 0 and LineDouble 1 turns row 2 on while row 1 is off.
    r.row2Enabled = s.marks.HhcType == 1 || (s.LineConnectMode == 0 && s.LineDouble == 1);
    return r;
}

LampPaint Lamp_Paint(int label, LampSignal signal, const std::function<bool(int label)>& enabled)
{
    if (label < 3 || label > 17 || label == 10 || !enabled(label))
        return {};
    // Face carries no colours, because the button face is known only to the caller; Lamp_Colours
    // puts it in from its own argument.
    if (signal == LampSignal::Idle)
        return {LampPaint::Kind::Face, {}};
    return {LampPaint::Kind::Signal, lampColours(signal == LampSignal::On)};
}

std::optional<LampColours> Lamp_Colours(int label, LampSignal signal, LampColours face,
                                        const std::function<bool(int label)>& enabled)
{
    const LampPaint p = Lamp_Paint(label, signal, enabled);
    switch (p.kind) {
    case LampPaint::Kind::Leave:
        return std::nullopt;
    case LampPaint::Kind::Face:
        return face;
    case LampPaint::Kind::Signal:
        break;
    }
    return p.colours;
}

} // namespace lm::jobs
