#pragma once
// A record-book print on a recording preview with a shipped layout and the shipped item lists where they
// lie, and a context for a passenger car of edition 4 on the general layout; helpers that find what was
// printed at a layout item.

#include "platform/printer/recording_device.h"
#include "print/layout_file.h"
#include "print/print_fixture.h"
#include "print/print_target.h"
#include "recordbook/record_book_context.h"

#include <QColor>
#include <QDir>

namespace lm::test
{

// What one text op put down, in mm: its left and right ends, its top and its colour.
struct Printed {
    QString text;
    double left = 0, right = 0, top = 0;
    QColor color;
    bool glyph = false; // drawn as a filled outline (a mark glyph)
};

class BookFixture : public PrintFixture
{
protected:
    void SetUp() override
    {
        PrintFixture::SetUp();
        // The shipped data folder as the build writes it: layouts and item lists.
        settings::paths().PosDir = QStringLiteral(LM_DATA_DIR);
        ctx.dataDir = QStringLiteral(LM_DATA_DIR);
        ctx.settings.KirokuboKind = 0;
        ctx.settings.KirokuboVersion = 4;
        ctx.sharyo.記録簿 = 0;
        ctx.sharyo.検査 = 0;
        ctx.controls.SSCheck0[0] = true;
        ctx.today = QDate(2024, 3, 1);
    }

    // The shipped record book of a layout for the context's kind and edition (passenger, 2021 by default).
    static QString bookName(int layout, const QString& use = QStringLiteral("乗用"))
    {
        static const QStringList words = {QString(),
                                          QString(),
                                          QString(),
                                          QString(),
                                          QString(),
                                          QString(),
                                          QString(),
                                          QString(),
                                          QString(),
                                          QString(),
                                          QString(),
                                          QString(),
                                          QString(),
                                          QString(),
                                          QStringLiteral("(愛知)"),
                                          QStringLiteral("(大阪)")};
        return QStringLiteral("記録簿(") + use + QStringLiteral(")") + words.value(layout) +
               QStringLiteral("(2021)");
    }

    // Loads the layout and opens a preview document on the recorder.
    void open(const QString& layout)
    {
        print::Layout_Load(layout, false);
        openPreview();
    }

    // The item's place in the loaded layout.
    static bool itemPlace(const QString& item, double& x, double& y)
    {
        int i = 0;
        if (!print::Layout_FindItem(item, i))
            return false;
        x = print::loadedLayout().LayoutX[i];
        y = print::loadedLayout().LayoutY[i];
        return true;
    }

    static double itemX(const QString& item)
    {
        double x = 0, y = 0;
        itemPlace(item, x, y);
        return x;
    }
    // The right end of what was printed at an item; -1 when nothing was.
    double rightEnd(const QString& item) const
    {
        const QVector<Printed> p = at(item);
        return p.isEmpty() ? -1 : p.first().right;
    }

    // Every text op whose top lies at the item's y and whose left end, right end or centre lies at its x.
    QVector<Printed> at(const QString& item) const
    {
        QVector<Printed> out;
        double x = 0, y = 0;
        if (!itemPlace(item, x, y))
            return out;
        for (const printer::PrintPage& page : rec.pages())
            for (const printer::PrintOp& op : page) {
                if (op.kind != printer::PrintOp::Text && op.kind != printer::PrintOp::Path)
                    continue;
                Printed p;
                p.glyph = op.kind == printer::PrintOp::Path;
                p.text = op.text;
                p.left = op.x1;
                p.top = op.y1;
                p.right = op.x1 + (p.glyph ? 0 : printer::measureTextWidth(op.style, op.text));
                p.color = op.style.color;
                const bool onX = qAbs(p.left - x) < 0.05 || qAbs(p.right - x) < 0.05 ||
                                 qAbs((p.left + p.right) / 2 - x) < 0.05;
                if (qAbs(p.top - y) < 0.6 && (onX || (p.glyph && qAbs(p.left - x) < 3)))
                    out.append(p);
            }
        return out;
    }
    // The texts at an item joined (empty when nothing was printed there).
    QString textAt(const QString& item) const
    {
        QString t;
        for (const Printed& p : at(item))
            if (!p.glyph)
                t += p.text;
        return t;
    }

    recordbook::RecordBookContext ctx;
};

} // namespace lm::test
