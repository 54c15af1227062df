/*
 * Works out which of eight items a job can book, how each is coloured and what a booking writes
 * back to the job. The row index in Apoint_Items ties this together: it also picks the case in
 * Apoint_ItemOffered, so rows and cases must keep the same order. The mask gathered by
 * Apoint_Collect goes on to Apoint_Marks, which changes the record it is given.
 */
#include "line/apoint_logic.h"

#include "line/line_builders.h"
#include "print/marks.h"

namespace lm::line
{

// Each mask is a two-bit field of the verdict word and the divisor its lowest bit, so masking and
// dividing gives 0 to 3. Front and rear brakes share 0xC and so one verdict.
const std::array<ApointItem, 8>& Apoint_Items()
{
    static const std::array<ApointItem, 8> items{{
        {"ｻｲﾄﾞｽﾘｯﾌﾟ", 1, "サイドスリップ", 0x3, 0x1},
        {"前輪ﾌﾞﾚｰｷ", 2, "前輪ブレーキ", 0xC, 0x4},
        {"後輪ﾌﾞﾚｰｷ", 4, "後輪ブレーキ", 0xC, 0x4},
        {"ｽﾋﾟｰﾄﾞﾒｰﾀｰ", 8, "スピードメーター", 0x300, 0x100},
        {"排気ｶﾞｽ", 16, "排気ガス", 0xC00, 0x400},
        {"ﾍｯﾄﾞﾗｲﾄ", 32, "ヘッドライト", 0x3000, 0x1000},
        {"駐車ﾌﾞﾚｰｷ", 64, "ブレーキ", 0x30, 0x10},
        {"離脱ﾌﾞﾚｰｷ", 128, "ブレーキ", 0xC0, 0x40},
    }};
    return items;
}

std::optional<QString> Apoint_OrderText(const settings::MesIniSettings& mes, const CarModelRec& model)
{
    const int column = Order_Column(model.・速度検出);
    if (column < 0)
        return std::nullopt;
    QString text;
    for (int i = 0; i <= 7; ++i) {
        QString entry = Order_Wide(mes.MeasOrder[size_t(column)][size_t(i)]);
        // Only entries after the first become "(none)" when empty; an empty first entry leaves the
        // text starting with " & ".
        if (i > 0) {
            if (entry.isEmpty())
                entry = QStringLiteral("(none)");
            text += QStringLiteral(" & ");
        }
        text += entry;
    }
    return text;
}

bool Apoint_ItemOffered(int index, const QString& orderText, const CarModelRec& m, const KensaRec& k,
                        int smokeTester)
{
    if (!orderText.contains(QString::fromUtf8(Apoint_Items()[size_t(index)].word)))
        return false;
    const int eng = m.・エンジン;
    switch (index) {
    case 0:
        return m.・軸操舵 != 9;
    case 1:
        // A single nonzero flag admits the item even when the weights add up to 0.
        return m.軸重不明[0] + m.軸重不明[1] != 0 || m.前前軸重 + m.前後軸重 > 0;
    case 2:
        return m.軸重不明[2] + m.軸重不明[3] != 0 || m.後前軸重 + m.後後軸重 > 0;
    case 3:
        return k.SMT走行テスト識別[1] == 0 && m.・速度検出 != 9;
    case 4:
        if (eng == 0 || eng == 1 || eng == 2 || eng == 5 || eng == 6 || eng == 7)
            return true;
        // These engine codes need a matching tester: オパシ計測 0 goes with smokeTester 1, 1 goes with
        // 2, and smokeTester 3 takes either. Unlisted codes such as 9 are not offered.
        if (eng == 3 || eng == 4 || eng == 8 || eng == 10 || eng == 11 || eng == 12)
            return (k.オパシ計測 == 0 && smokeTester == 1) || (k.オパシ計測 == 1 && smokeTester == 2) ||
                   smokeTester == 3;
        return false;
    case 5:
        return m.・前照灯数 <= 2;
    case 6:
        return m.・駐車位置 != 9;
    case 7:
        return m.・分離 != 9;
    }
    return false;
}

ItemColour Apoint_Colour(int32_t word, int index, bool own)
{
    const ApointItem& it = Apoint_Items()[size_t(index)];
    const uint32_t w = uint32_t(word);
    const uint32_t statutory = (w & it.mask) / it.divisor;
    // The in-house verdict sits 16 bits above the statutory one. For item 0 and the word
    // 0x00020001 the parts are 2 and 1: Caution with own set, Passed without.
    const uint32_t inHouse = (w & (it.mask << 16)) / (it.divisor << 16);
    if (statutory == 1)
        return own && inHouse == 2 ? ItemColour::Caution : ItemColour::Passed;
    if (statutory == 2)
        return ItemColour::Failed;
    return ItemColour::Unmeasured;
}

QString Apoint_Caption(int formMode)
{
    switch (formMode) {
    case 0:
        return QStringLiteral("前検査－単独予約");
    case 1:
        return QStringLiteral("完成検査－単独予約");
    case 2:
        return QStringLiteral("前検査－再検予約");
    default:
        return QStringLiteral("完成検査－再検予約");
    }
}

bool Apoint_IsRetest(int formMode)
{
    return formMode == 2 || formMode == 3;
}

std::optional<Selection> Apoint_SelectionOf(int button)
{
    switch (button) {
    case 2:
        return Selection::All;
    case 3:
        return Selection::None;
    case 4:
        return Selection::FailedOnly;
    case 5:
        return Selection::UnmeasuredOnly;
    default:
        return std::nullopt;
    }
}

bool Apoint_Select(Selection s, ItemColour c)
{
    switch (s) {
    case Selection::All:
        return true;
    case Selection::None:
        return false;
    case Selection::FailedOnly:
        return c == ItemColour::Failed;
    case Selection::UnmeasuredOnly:
        return c == ItemColour::Unmeasured;
    }
    return false;
}

ApointBooking Apoint_Collect(const std::array<bool, 8>& offered, const std::array<bool, 8>& ticked)
{
    // A tick on an item that is not offered is dropped. Items 0 and 3 booked give the mask 1 | 8 =
    // 9 and two captions followed by six empty ones.
    ApointBooking b;
    for (size_t i = 0; i < 8; ++i)
        if (offered[i] && ticked[i]) {
            b.mask |= Apoint_Items()[i].bit;
            b.captions << QString::fromUtf8(Apoint_Items()[i].caption);
        }
    while (b.captions.size() < 8)
        b.captions << QString();
    return b;
}

void Apoint_Marks(IndexRec& rec, int kind, int line, bool sideSlipDiagnosis, uint32_t mask)
{
    using namespace print;
    rec.進捗状況1 = int32_t((uint32_t(rec.進捗状況1) & ~prog1::LineReservations) |
                            (kind == 0 ? prog1::PreSingle : prog1::CompSingle));
    uint32_t p2 = uint32_t(rec.進捗状況2) & ~(prog2::OnLine2 | prog2::SideSlipDiagnosis);
    if (line == 1)
        p2 |= prog2::OnLine2;
    if (sideSlipDiagnosis)
        p2 |= prog2::SideSlipDiagnosis;
    rec.進捗状況2 = int32_t(p2);
    // Item bits of earlier bookings stay set, as the mask is only added.
    rec.汎用フラグ1 = int32_t(uint32_t(rec.汎用フラグ1) | mask);
}

} // namespace lm::line
