#pragma once
// The completion part on a recording preview: a small layout of the items a test names (each at its own
// line of the page), a passenger car with a judged completion pass, the line's default brake, headlamp
// and opacity standards, and helpers that read back texts, colours and lines.

#include "book_fixture.h"
#include "recordbook/completion_common.h"
#include "recordbook/completion_run.h"
#include "store/kensa_record.h"

#include <QStringList>

namespace lm::test
{

class CompletionFixture : public BookFixture
{
protected:
    void SetUp() override
    {
        BookFixture::SetUp();
        settings::paths().PosDir = tmp.path(); // the tests' own layouts; the proof uses the shipped ones
        settings::mesIni().BrakeUnit = 0;      // the line's setting, which no print of a record follows
        ctx.completion = recordbook::CompletionSettings{};
        settings::MesIniSettings& mes = ctx.completion.mes;
        mes.BrakeUnit = 0;
        mes.BrakeStd[0] = {50, 0, 10, 8, 8, 20, 20, 0, 0, 0, 0};
        mes.BrakeStd[1] = mes.BrakeStd[0];
        mes.HeadlightStd[0][1] = 12000;
        const float absorption[6] = {2.76f, 1.62f, 1.27f, 1.01f, 0.8f, 0.5f};
        const float threshold[6] = {2.2f, 1.29f, 1.01f, 0.8f, 0.64f, 0.4f};
        for (size_t r = 0; r < 6; ++r) {
            mes.OpacityStd[0][0][r] = absorption[r];
            mes.OpacityStd[0][1][r] = threshold[r];
        }
        ctx.settings.PadTiming = 3;
        ctx.settings.MaintDateOff = 1;
        ctx.carModel.前前軸重 = 600;
        ctx.carModel.前後軸重 = 0;
        ctx.carModel.後前軸重 = 500;
        ctx.carModel.後後軸重 = 0;
        ctx.carModel.車両重量 = 1100;
        ctx.carModel.・軸操舵 = 0;
        ctx.carModel.・エンジン = 0;
        ctx.carModel.・分離 = 9;
        ctx.FrontAxleExtraKg = 55;
        ctx.VehicleExtraKg = 55;
    }

    // Sets the completion verdict of a group (safety and in-house alike).
    void judge(int group, int code) { Verdict_Set(ctx.kensa.判定[1], group, code, code); }
    void setCode(int k, int code)
    {
        ctx.kensa.測定キー =
            int32_t((uint32_t(ctx.kensa.測定キー) & ~(3u << (2 * k))) | (uint32_t(code) << (2 * k)));
    }

    // A layout holding the items, item i at x 100 mm and y 10 + 4 i mm; loaded, with a preview open.
    void layoutOf(const QStringList& items, const QString& name = QStringLiteral("kake"))
    {
        QString text;
        for (qsizetype i = 0; i < items.size(); ++i)
            text +=
                items[i] + QStringLiteral(",10,100,") + QString::number(10 + 4 * i) + QStringLiteral("\r\n");
        writeLayout(name, text);
        rec.abortDoc();
        open(name);
    }
    // Prints the completion part on a fresh page of the same layout.
    void run() { recordbook::Print_Kake(ctx); }
    void rerun()
    {
        rec.abortDoc();
        openPreview();
        run();
    }

    QColor colourAt(const QString& item) const
    {
        const QVector<Printed> p = at(item);
        return p.isEmpty() ? QColor() : p.first().color;
    }
    // The lines drawn, as (x1, y1, x2, y2) in mm.
    QVector<QLineF> lines() const
    {
        QVector<QLineF> out;
        for (const printer::PrintPage& page : rec.pages())
            for (const printer::PrintOp& op : page)
                if (op.kind == printer::PrintOp::Line)
                    out.append(QLineF(op.x1, op.y1, op.x2, op.y2));
        return out;
    }
    QVector<printer::PrintOp> opsOf(printer::PrintOp::Kind kind) const
    {
        QVector<printer::PrintOp> out;
        for (const printer::PrintPage& page : rec.pages())
            for (const printer::PrintOp& op : page)
                if (op.kind == kind)
                    out.append(op);
        return out;
    }
    // Every text printed, in order.
    QStringList allTexts() const
    {
        QStringList out;
        for (const printer::PrintOp& op : opsOf(printer::PrintOp::Text))
            out << op.text;
        return out;
    }
    static QLineF itemLine(const QString& from, const QString& to)
    {
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        itemPlace(from, x1, y1);
        itemPlace(to, x2, y2);
        return QLineF(x1, y1, x2, y2);
    }
    static bool sameLine(const QLineF& a, const QLineF& b)
    {
        return qAbs(a.x1() - b.x1()) < 0.01 && qAbs(a.y1() - b.y1()) < 0.01 && qAbs(a.x2() - b.x2()) < 0.01 &&
               qAbs(a.y2() - b.y2()) < 0.01;
    }
};

inline const QColor kMagentaColour(255, 0, 255);
inline const QColor kBlueColour(0, 0, 255);

} // namespace lm::test
