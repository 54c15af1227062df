#pragma once
// The vehicle chart's tests: the sample vehicle on the board at its newest visit with its earlier visits in
// the history databases, each visit with a reception date, a mileage, a work line, a parts line and an
// inspection row of its own.

#include "reports/chart/karte_data.h"
#include "reports_fixture.h"
#include "store/kensa_access.h"

namespace lm::test
{

class KarteTest : public ReportsTest
{
protected:
    // Visit s (1..n): received on 1 June of 2019 + s at 10000 × s km, work "作業s", part "部品s".
    void addVisits(int n)
    {
        Job j = sampleJob(2);
        j.index.入庫回数 = uint8_t(n);
        for (int s = 1; s <= n; ++s) {
            j.customer.受付日[size_t(s)] = QDateTime(QDate(2019 + s, 6, 1), QTime());
            j.vehicle.走行距離[size_t(s)] = 10000 * s;
        }
        j.customer.受付日[0] = j.customer.受付日[size_t(n)];
        j.customer.メモ = memo;
        visit(j, n);
        addJob(j);
        for (int s = 1; s < n; ++s) {
            Job h = j;
            visit(h, s);
            SagyoRec work = h.work;
            BuhinRec parts = h.parts;
            KensaRec kensa = h.kensa;
            write([&](int& m) { return Kensa_Access(ModeWrite, kensa, m); });
            for (int pass = 0; pass < 2; ++pass) {
                work = h.work;
                parts = h.parts;
                write([&](int& m) { return Sagyo_Access(ModeWrite, work, m); });
                write([&](int& m) { return Buhin_Access(ModeWrite, parts, m); });
            }
            AllDB_Close();
        }
    }
    static void visit(Job& j, int s)
    {
        j.work = SagyoRec{};
        j.work.車両ID = CarA;
        j.work.入庫回数 = uint8_t(s);
        j.work.コード[0] = QStringLiteral("W%1").arg(s);
        j.work.指示名[0] = QStringLiteral("作業%1").arg(s);
        j.parts = BuhinRec{};
        j.parts.車両ID = CarA;
        j.parts.入庫回数 = uint8_t(s);
        j.parts.区分[0] = QStringLiteral("A");
        j.parts.コード[0] = QStringLiteral("P%1").arg(s);
        j.parts.部品名[0] = QStringLiteral("部品%1").arg(s);
        j.parts.数量[0] = float(s);
        j.kensa.VisitSlot = uint8_t(s);
        j.kensa.適合証交付番号 = 1000 + s;
        j.kensa.パッド残り[0] = float(s);
    }
    reports::KarteData loaded()
    {
        reports::KarteData d;
        d.carId = CarA;
        EXPECT_TRUE(reports::Karte_LoadCar(d)) << messages().join(u'\n').toStdString();
        return d;
    }
    // The texts of the last finished page on the recorder at an item's place (as textsAt).
    QStringList pageTextsAt(const QString& item, double dy = 0) const
    {
        float x = -1, y = -1, size = 0;
        print::Layout_ItemPos(item, x, y, size);
        QStringList out;
        if (rec.finished().isEmpty())
            return out;
        for (const printer::PrintOp& op : rec.finished().last()) {
            if (op.kind != printer::PrintOp::Text)
                continue;
            const double w = printer::measureTextWidth(op.style, op.text);
            if (std::abs(op.y1 - (y + dy)) < 0.01 && op.x1 - 0.01 <= x && x <= op.x1 + w + 0.01)
                out << op.text;
        }
        return out;
    }
    QString pageTextAt(const QString& item, double dy = 0) const { return pageTextsAt(item, dy).join(u'|'); }
    int pageLines() const
    {
        int n = 0;
        if (!rec.finished().isEmpty())
            for (const printer::PrintOp& op : rec.finished().last())
                n += op.kind == printer::PrintOp::Line ? 1 : 0;
        return n;
    }

    QString memo;
};

} // namespace lm::test
