#include "store/kensa_record.h"

#include "platform/dao/dao.h"

namespace lm
{

void KensaRec_Clear(KensaRec& rec, uint8_t brakeUnit, uint8_t opacityInUse)
{
    KensaRec cleared;
    cleared.車両ID = rec.車両ID;
    cleared.VisitSlot = rec.VisitSlot;
    const QDateTime zero = dao::zeroDate();
    for (QDateTime* date : {&cleared.点検日, &cleared.整備日, &cleared.適合証交付日, &cleared.標章交付日,
                            &cleared.最終検査申請日, &cleared.完成検査日})
        *date = zero;
    cleared.ブレーキ単位 = brakeUnit;
    cleared.オパシ計測 = opacityInUse;
    rec = std::move(cleared);
}

namespace
{
constexpr uint32_t groupMask(int shift)
{
    return 3u << shift;
}
uint32_t bits(int32_t word)
{
    return static_cast<uint32_t>(word);
}
} // namespace

void Verdict_Set(int32_t& word, int group, int safetyCode, int inHouseCode)
{
    const int safetyShift = 2 * group;
    const int inHouseShift = 16 + 2 * group;
    uint32_t w = bits(word) & ~(groupMask(safetyShift) | groupMask(inHouseShift));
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

int Verdict_Beam(int32_t word)
{
    return int(bits(word) >> 30);
}

void Verdict_SetBeam(int32_t& word, int beam)
{
    word = static_cast<int32_t>((bits(word) & ~groupMask(30)) | ((static_cast<uint32_t>(beam) & 3u) << 30));
}

bool Verdict_Passed(int32_t word)
{
    return (bits(word) & 0x2AAAu) == 0;
}

} // namespace lm
