/*
 * Fills a VintraVariant and hands it to VintraScreen, which does the work.
 */
#include "service/older/ui/AftMent7y0Form1.h"

namespace lm::service
{

namespace
{

VintraVariant aftMent1Variant()
{
    VintraVariant s;
    s.screen = ScreenId::AftMent7y0Form1;
    s.caption = QStringLiteral("後日整備(サクレム限定)");
    s.family = VintraFamily::ServiceFeature;
    // Makes activate() take followActivate, which asks for a vehicle unless one was already
    // picked.
    s.followUp = true;
    s.partHeader = QStringLiteral("部品名称");
    s.wearFrames = {QStringLiteral("タイヤ(前)"), QStringLiteral("タイヤ(後)"),
                    QStringLiteral("パッド/ライニング(前)"), QStringLiteral("パッド/ライニング(後)")};
    s.writeTitle = QStringLiteral("サクレム(標準ヴィントラ版)");
    return s;
}

} // namespace

AftMent7y0Form1::AftMent7y0Form1(VintraPorts ports) : VintraScreen(aftMent1Variant(), std::move(ports)) {}

} // namespace lm::service
