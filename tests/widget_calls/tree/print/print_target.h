/*
 * Declares printer target selection and packs colours, red in the low byte.
 */
#pragma once
namespace lm::print
{
constexpr int vbRGB(int r, int g, int b)
{
    return r | (g << 8) | (b << 16);
}
void usePrinterTarget();
bool Printer_Select(int paperIndex, const QString& paperName, float offsetX, float offsetY);
} // namespace lm::print
