/*
 * Resets an inspection record to its cleared state in place, and packs and unpacks the two-bit
 * verdict codes kept in a stage's 32-bit verdict word. The clear step sends most members through
 * type-dependent helpers and assigns the members whose cleared value is not their type's default
 * directly: dates, input timings and the two settings values. The verdict functions hold no state;
 * each takes the word, works on its unsigned image and gives back a code or rewrites only the bits
 * it owns. Safety codes, in-house codes and the beam share one word, so every write must leave the
 * neighbouring fields as they were.
 */
#include "store/kensa_record.h"

#include "platform/dao/dao.h"

#include <type_traits>

namespace lm
{

namespace
{

// A member to its empty value in place: a text that holds one is let go, every other kept as it is, so
// that a record read again and again builds nothing to clear itself.
template <class T> void clearMember(T& member)
{
    if constexpr (std::is_same_v<T, QString>) {
        // Tests for null, not for empty: a text that is empty but not null is replaced too, so
        // every cleared text ends up null.
        if (!member.isNull())
            member = QString();
    } else {
        member = T{};
    }
}
// Chosen over the general template for arrays, as the more specialised overload.
template <class T, std::size_t N> void clearMember(std::array<T, N>& members)
{
    // Numeric arrays, including the nested per-stage ones, are zeroed in one assignment; arrays of
    // texts go element by element so that the null test applies to each.
    if constexpr (std::is_trivially_copyable_v<T>) {
        members = {};
    } else {
        for (T& m : members)
            clearMember(m);
    }
}

} // namespace

void KensaRec_Clear(KensaRec& rec, uint8_t brakeUnit, uint8_t opacityInUse)
{
    // Every member but the key, in the order of the record.
    clearMember(rec.SST);
    clearMember(rec.BT左);
    clearMember(rec.BT右);
    clearMember(rec.BT差);
    clearMember(rec.BT駐車);
    clearMember(rec.BT分離);
    clearMember(rec.SMT);
    clearMember(rec.SMT表示灯);
    clearMember(rec.CO);
    clearMember(rec.HC);
    clearMember(rec.黒煙値);
    clearMember(rec.HLT光度);
    clearMember(rec.HLT左右);
    clearMember(rec.HLT上下);
    clearMember(rec.判定);
    clearMember(rec.測定キー);
    clearMember(rec.補助前照灯);
    clearMember(rec.指示針);
    clearMember(rec.警音器);
    clearMember(rec.定常騒音);
    clearMember(rec.排気騒音);
    clearMember(rec.黒煙濃度);
    clearMember(rec.合否);
    clearMember(rec.入検目視);
    clearMember(rec.整備結果);
    clearMember(rec.完検目視);
    clearMember(rec.特殊点検記号);
    clearMember(rec.特殊点検名);
    clearMember(rec.その他点検記号);
    clearMember(rec.その他点検名);
    // Fetched once and shared by all date members. clearMember would leave them as default-built
    // QDateTime values, which are invalid and not the zero date.
    const QDateTime zero = dao::zeroDate();
    rec.点検日 = zero;
    rec.整備日 = zero;
    clearMember(rec.パッド残り);
    clearMember(rec.タイヤ溝);
    clearMember(rec.DS);
    clearMember(rec.黒煙1回目);
    clearMember(rec.黒煙2回目);
    clearMember(rec.黒煙3回目);
    clearMember(rec.適合証交付番号);
    rec.適合証交付日 = zero;
    clearMember(rec.標章交付有無);
    rec.標章交付日 = zero;
    rec.最終検査申請日 = zero;
    clearMember(rec.パッド新品);
    clearMember(rec.タイヤ新品);
    clearMember(rec.ブレーキロック);
    clearMember(rec.アドバイス);
    rec.完成検査日 = zero;
    clearMember(rec.検査員氏名1);
    clearMember(rec.検査員氏名2);
    clearMember(rec.検査員氏名3);
    clearMember(rec.整備主任者);
    // Takes the caller's value, since 0 is itself a meaningful unit (kg) and not a neutral blank.
    rec.ブレーキ単位 = brakeUnit;
    clearMember(rec.オパシ1回目);
    clearMember(rec.オパシ2回目);
    clearMember(rec.オパシ3回目);
    clearMember(rec.オパシ平均);
    rec.オパシ計測 = opacityInUse;
    clearMember(rec.オパシ視認);
    clearMember(rec.Wタイヤ);
    clearMember(rec.BT総和判定種別);
    clearMember(rec.HLT_OVS);
    clearMember(rec.SMT走行テスト識別);
    clearMember(rec.SMT走行テスト内容);
    // The timings are plain bytes, so clearMember would compile here but set 0, which means
    // entered at the inspection; 255 has to be assigned by name.
    rec.タイヤ入力タイミング = TimingNotSet;
    rec.パッド入力タイミング = TimingNotSet;
    rec.その他の点検項目①入力タイミング = TimingNotSet;
    rec.その他の点検項目②入力タイミング = TimingNotSet;
    rec.その他の点検項目③入力タイミング = TimingNotSet;
    rec.その他の点検項目④入力タイミング = TimingNotSet;
    rec.その他の点検項目⑤入力タイミング = TimingNotSet;
    rec.その他の点検項目⑥入力タイミング = TimingNotSet;
    rec.その他の点検項目⑦入力タイミング = TimingNotSet;
    rec.特殊構造点検項目①入力タイミング = TimingNotSet;
    rec.特殊構造点検項目②入力タイミング = TimingNotSet;
    rec.その他の点検記号①入力タイミング = TimingNotSet;
    rec.その他の点検記号②入力タイミング = TimingNotSet;
    rec.その他の点検記号③入力タイミング = TimingNotSet;
    rec.その他の点検記号④入力タイミング = TimingNotSet;
    rec.その他の点検記号⑤入力タイミング = TimingNotSet;
    rec.その他の点検記号⑥入力タイミング = TimingNotSet;
    rec.その他の点検記号⑦入力タイミング = TimingNotSet;
    rec.特殊構造点検記号①入力タイミング = TimingNotSet;
    rec.特殊構造点検記号②入力タイミング = TimingNotSet;
    clearMember(rec.右灯高さ);
    clearMember(rec.左灯高さ);
    rec.その他の点検項目08入力タイミング = TimingNotSet;
    rec.その他の点検記号08入力タイミング = TimingNotSet;
    rec.その他の点検項目09入力タイミング = TimingNotSet;
    rec.その他の点検記号09入力タイミング = TimingNotSet;
    rec.その他の点検項目10入力タイミング = TimingNotSet;
    rec.その他の点検記号10入力タイミング = TimingNotSet;
    rec.その他の点検項目11入力タイミング = TimingNotSet;
    rec.その他の点検記号11入力タイミング = TimingNotSet;
    rec.その他の点検項目12入力タイミング = TimingNotSet;
    rec.その他の点検記号12入力タイミング = TimingNotSet;
    rec.その他の点検項目13入力タイミング = TimingNotSet;
    rec.その他の点検記号13入力タイミング = TimingNotSet;
    rec.その他の点検項目14入力タイミング = TimingNotSet;
    rec.その他の点検記号14入力タイミング = TimingNotSet;
    rec.その他の点検項目15入力タイミング = TimingNotSet;
    rec.その他の点検記号15入力タイミング = TimingNotSet;
    rec.その他の点検項目16入力タイミング = TimingNotSet;
    rec.その他の点検記号16入力タイミング = TimingNotSet;
    rec.その他の点検項目17入力タイミング = TimingNotSet;
    rec.その他の点検記号17入力タイミング = TimingNotSet;
    rec.その他の点検項目18入力タイミング = TimingNotSet;
    rec.その他の点検記号18入力タイミング = TimingNotSet;
    rec.その他の点検項目19入力タイミング = TimingNotSet;
    rec.その他の点検記号19入力タイミング = TimingNotSet;
    rec.その他の点検項目20入力タイミング = TimingNotSet;
    rec.その他の点検記号20入力タイミング = TimingNotSet;
    rec.その他の点検項目21入力タイミング = TimingNotSet;
    rec.その他の点検記号21入力タイミング = TimingNotSet;
    rec.その他の点検項目22入力タイミング = TimingNotSet;
    rec.その他の点検記号22入力タイミング = TimingNotSet;
    rec.その他の点検項目23入力タイミング = TimingNotSet;
    rec.その他の点検記号23入力タイミング = TimingNotSet;
    rec.その他の点検項目24入力タイミング = TimingNotSet;
    rec.その他の点検記号24入力タイミング = TimingNotSet;
    rec.その他の点検項目25入力タイミング = TimingNotSet;
    rec.その他の点検記号25入力タイミング = TimingNotSet;
    rec.その他の点検項目26入力タイミング = TimingNotSet;
    rec.その他の点検記号26入力タイミング = TimingNotSet;
    rec.その他の点検項目27入力タイミング = TimingNotSet;
    rec.その他の点検記号27入力タイミング = TimingNotSet;
    rec.その他の点検項目28入力タイミング = TimingNotSet;
    rec.その他の点検記号28入力タイミング = TimingNotSet;
    rec.その他の点検項目29入力タイミング = TimingNotSet;
    rec.その他の点検記号29入力タイミング = TimingNotSet;
    rec.その他の点検項目30入力タイミング = TimingNotSet;
    rec.その他の点検記号30入力タイミング = TimingNotSet;
    clearMember(rec.H測定不可);
    clearMember(rec.一人車検);
    clearMember(rec.H測定不可視認チェック);
    rec.特殊構造点検項目③入力タイミング = TimingNotSet;
    rec.特殊構造点検記号③入力タイミング = TimingNotSet;
    clearMember(rec.OBD診断入検目視);
    clearMember(rec.OBD診断整備結果);
}

namespace
{
// Two set bits at the given position; unsigned, so that shift 30 reaches bit 31 without signed
// overflow.
constexpr uint32_t groupMask(int shift)
{
    return 3u << shift;
}
uint32_t bits(int32_t word)
{
    return static_cast<uint32_t>(word);
}
} // namespace

// Replaces both codes of one group and keeps all other bits. The group must be 0 to 6: with 7 the
// in-house shift would be 30 and overwrite the beam. Example: word 0, group 1, safety 1, in-house
// 2 gives shifts 2 and 18, so 0x4 | 0x80000 = 0x80004.
void Verdict_Set(int32_t& word, int group, int safetyCode, int inHouseCode)
{
    const int safetyShift = 2 * group;
    const int inHouseShift = 16 + 2 * group;
    uint32_t w = bits(word) & ~(groupMask(safetyShift) | groupMask(inHouseShift));
    // Only the low two bits of a code are kept, so an out-of-range code cannot spill into the next
    // group; 4 would be stored as 0.
    w |= (static_cast<uint32_t>(safetyCode) & 3u) << safetyShift;
    w |= (static_cast<uint32_t>(inHouseCode) & 3u) << inHouseShift;
    word = static_cast<int32_t>(w);
}

int Verdict_Safety(int32_t word, int group)
{
    return int((bits(word) >> (2 * group)) & 3u);
}

int Verdict_InHouse(int32_t word, int group)
{
    return int((bits(word) >> (16 + 2 * group)) & 3u);
}

// The unsigned shift leaves just the top two bits, so no mask is needed; a signed shift would turn
// beam 3 into -1.
int Verdict_Beam(int32_t word)
{
    return int(bits(word) >> 30);
}

void Verdict_SetBeam(int32_t& word, int beam)
{
    word = static_cast<int32_t>((bits(word) & ~groupMask(30)) | ((static_cast<uint32_t>(beam) & 3u) << 30));
}

// 0x2AAA is the upper bit of each of the seven safety groups (bits 1, 3, up to 13), which is set
// in codes 2 and 3 but not in 0 and 1. A headlamp fail is 2 << 12 = 0x2000 and is caught. A word
// of 0, with nothing measured, counts as passed, and in-house codes and the beam have no
// influence.
bool Verdict_Passed(int32_t word)
{
    return (bits(word) & 0x2AAAu) == 0;
}

} // namespace lm
