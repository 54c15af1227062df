/*
 * Describes a schedule screen as a VintraVariant and leaves its behaviour to VintraScreen.
 */
#include "service/older/ui/SKR7y0Form1.h"

namespace lm::service
{

namespace
{

VintraVariant skr1Variant()
{
    VintraVariant s;
    s.screen = ScreenId::SKR7y0Form1;
    s.caption = QStringLiteral("整備スケジュール(サクレム限定)");
    s.family = VintraFamily::ServiceFeature;
    // With false, activate() goes to scheduleActivate, which loads vehicle_.id without a search
    // dialog.
    s.followUp = false;
    s.partHeader = QStringLiteral("部品名称");
    s.wearFrames = {QStringLiteral("タイヤ(前)"), QStringLiteral("タイヤ(後)"),
                    QStringLiteral("パッド/ライニング(前)"), QStringLiteral("パッド/ライニング(後)")};
    s.writeTitle = QStringLiteral("サクレム(標準ヴィントラ版)");
    return s;
}

} // namespace

SKR7y0Form1::SKR7y0Form1(VintraPorts ports) : VintraScreen(skr1Variant(), std::move(ports)) {}

} // namespace lm::service
