/*
 * Describes a follow-up screen as a VintraVariant and leaves its behaviour to VintraScreen.
 */
#include "service/older/ui/AftMent7y0Form2.h"

namespace lm::service
{

namespace
{

VintraVariant aftMent2Variant()
{
    VintraVariant s;
    s.screen = ScreenId::AftMent7y0Form2;
    s.caption = QStringLiteral("後日整備(全車対象)");
    s.family = VintraFamily::AllVehicles;
    s.followUp = true;
    s.partHeader = QStringLiteral("部品名");
    // Three titles each cover front and rear; the fourth place stays empty.
    s.wearFrames = {QStringLiteral("(前)   タイヤ   (後)"), QStringLiteral("(前)   パッド   (後)"),
                    QStringLiteral("(前)シュｰ/ライニング(後)"), QString()};
    s.writeTitle = QStringLiteral("後日整備(標準ヴィントラ版)");
    return s;
}

} // namespace

AftMent7y0Form2::AftMent7y0Form2(VintraPorts ports) : VintraScreen(aftMent2Variant(), std::move(ports)) {}

} // namespace lm::service
