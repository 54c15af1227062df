/*
 * Draws the blank register sheet: the outline, the rules, the fixed texts of each row and the
 * headings. The geometry is kept as plain millimetre lines, which drawFrame shifts by the frame's
 * origin and scales by the loaded layout. A single sheet selects the printer first, while a sheet
 * within a run only resets its offsets and lets the repeated drawing supply the frame.
 */
#include "certificate/register/register_frame.h"

#include "print/layout_file.h"
#include "print/layout_items.h"
#include "print/print_target.h"
#include "print/print_text.h"
#include "settings/prtinit_settings.h"

#include <algorithm>

namespace lm::certificate
{

QLineF RegisterFrame_Outline()
{
    return QLineF(15, 15, 343, 235);
}

QVector<QLineF> RegisterFrame_Rules()
{
    QVector<QLineF> rules;
    // Full-height rules and the four below the heading band, in ascending x.
    const double full[] = {30, 49, 68, 92, 114, 149, 194, 213, 229, 248, 264, 283, 295, 324};
    const double below[] = {74, 80, 86, 314};
    QVector<std::pair<double, double>> columns;
    for (double x : full)
        columns.append({x, 15});
    for (double x : below)
        columns.append({x, 25});
    // Merges the two groups by position: the rule at 68 from the top edge is followed by 74, 80
    // and 86 from below the heading band, then 92.
    std::sort(columns.begin(), columns.end());
    for (const auto& [x, top] : columns)
        rules.append(QLineF(x, top, x, 235));
    rules.append(QLineF(300, 14, 320, 14));
    rules.append(QLineF(68, 25, 92, 25));
    rules.append(QLineF(295, 25, 324, 25));
    // The first rule lies at 35 and the last at 225, so the twentieth row ends on the outline's
    // lower edge at 235. These must stay the last kFrameRows entries, since drawFrame finds them
    // by counting from the end.
    for (int i = 0; i < kFrameRows; ++i)
        rules.append(QLineF(15, 35 + 10 * i, 343, 35 + 10 * i));
    return rules;
}

RowTexts RegisterFrame_RowTexts(int row)
{
    RowTexts t;
    for (const print::RegisterFrameText& f : print::registerFrameRowTexts())
        t.append({f.item, f.text});
    // Rows count from 0 here and from 1 on paper.
    t.append({QStringLiteral("NO"), QString::number(row + 1)});
    return t;
}

RowTexts RegisterFrame_Headings()
{
    RowTexts t;
    for (const print::RegisterFrameText& f : print::registerFrameHeadings())
        t.append({f.item, f.text});
    return t;
}

namespace
{

// Where the frame's origin lies on the paper: the register's print position, less the sheet's adjustment.
QPointF frameOrigin(float sheetLeftAdjust)
{
    const settings::PrtIniSettings& p = settings::prtIni();
    // The sheet adjustment shifts the frame sideways only.
    return QPointF(p.FormPos[settings::prtinit::kRegisterPosHorizontal] - sheetLeftAdjust,
                   p.FormPos[settings::prtinit::kRegisterPosVertical]);
}

// The frame and headings, drawn on the open sheet from its origin.
bool drawFrame(const QPointF& origin)
{
    print::printState().PrtTarget->setDrawWidth(1);
    const print::LoadedLayout& l = print::loadedLayout();
    const float sx = l.LayoutScale, sy = l.LayoutScaleY;
    // The two axes treat the origin differently: at scale 1 and origin (2, 2), x 30 moves right to
    // 32 while y 35 moves up to 33.
    auto px = [&](double x) { return float((x + origin.x()) * sx); };
    auto py = [&](double y) { return float((y - origin.y()) * sy); };
    const QLineF box = RegisterFrame_Outline();
    print::Print_Box(px(box.x1()), py(box.y1()), px(box.x2()), py(box.y2()), false);
    const QVector<QLineF> rules = RegisterFrame_Rules();
    // Of the 41 rules the first 21 are columns and short rules; the rest are drawn together with
    // their row's texts.
    const qsizetype rowRules = rules.size() - kFrameRows;
    for (qsizetype i = 0; i < rowRules; ++i)
        print::Print_Line(px(rules[i].x1()), py(rules[i].y1()), px(rules[i].x2()), py(rules[i].y2()), false);
    for (int i = 0; i < kFrameRows; ++i) {
        const QLineF& r = rules[rowRules + i];
        print::Print_Line(px(r.x1()), py(r.y1()), px(r.x2()), py(r.y2()), false);
        // The texts sit at the first row's items, so row 3 is moved down by 30 mm times the
        // vertical scale.
        RowTexts_Print(RegisterFrame_RowTexts(i), kFrameRowPitch * i * sy);
    }
    RowTexts_Print(RegisterFrame_Headings(), 0);
    return true;
}

} // namespace

bool Daicho_PrintFrame(float sheetLeftAdjust)
{
    const QPointF origin = frameOrigin(sheetLeftAdjust);
    if (!print::Printer_Select(15, QStringLiteral("保適交付簿"), float(origin.x()), float(origin.y()),
                               kRegisterFont))
        return false;
    return drawFrame(origin);
}

bool Daicho_PrintFrameInRun(float sheetLeftAdjust, print::RepeatedDrawing& frame)
{
    const QPointF origin = frameOrigin(sheetLeftAdjust);
    // The offsets must be set before the frame is drawn, and they also hold for the rows printed
    // afterwards.
    print::Print_StartOver(float(origin.x()), float(origin.y()), kRegisterFont);
    return frame.draw([&] { return drawFrame(origin); });
}

} // namespace lm::certificate
