/*
 * Describes a schedule screen as a VintraVariant and leaves its behaviour to VintraScreen.
 */
#include "service/older/ui/SKR7y0Form2.h"

namespace lm::service
{

namespace
{

VintraVariant skr2Variant()
{
    VintraVariant s;
    s.screen = ScreenId::SKR7y0Form2;
    s.caption = QStringLiteral("整備スケジュール(全車対象)");
    s.family = VintraFamily::AllVehicles;
    s.followUp = false;
    s.partHeader = QStringLiteral("部品名称");
    // Front and rear share a title, so three places are used and the fourth is empty.
    s.wearFrames = {QStringLiteral("(前)   タイヤ   (後)"), QStringLiteral("(前)   パッド   (後)"),
                    QStringLiteral("(前)シュｰ/ライニング(後)"), QString()};
    s.writeTitle = QStringLiteral("サクレム(特殊ヴィントラ版)");
    return s;
}

} // namespace

SKR7y0Form2::SKR7y0Form2(VintraPorts ports) : VintraScreen(skr2Variant(), std::move(ports)) {}

} // namespace lm::service
