#pragma once
// The schedule engine over masters built in the test: 14 parts in コード order (rows 10 to 12 the tyres,
// front pads and rear linings), one driving condition, difficulty and vehicle class each unless a test
// adds more, and the clock fixed on 2024-06-03.

#include "service/engine/skr_engine.h"
#include "store/service_masters.h"
#include "support/qstring_printer.h"
#include "support/test_env.h"

namespace lm::test
{

class EngineTest : public TestEnv
{
protected:
    void SetUp() override
    {
        TestEnv::SetUp();
        for (int code = 1; code <= 14; ++code)
            m.parts.push_back({code, QStringLiteral("部品%1").arg(code), 1,
                               QStringLiteral("S%1").arg(code, 7, 10, QLatin1Char('0'))});
        m.conditions = {{1, QStringLiteral("ノーマル")}};
        m.difficulties = {{1, QStringLiteral("標準")}};
        m.classes = {{1, QStringLiteral("普通車")}};
    }
    // Applies the masters and the screen's first-activation values.
    void apply()
    {
        service::Skr_MastersApply(e, m);
        e.work.LabelRow = service::Skr_LabelRows();
        e.work.StateMark = {QStringLiteral(" "), QStringLiteral("Ａ"), QStringLiteral("Ｂ"),
                            QStringLiteral("Ａ")};
        e.condition = 0;
        e.firstRegistration = QDate(2020, 4, 10);
    }
    // Interval of a part (コード) for condition 1.
    void interval(int code, int months, int km)
    {
        ServiceInterval iv;
        iv.partCode = code;
        iv.months[0] = months;
        iv.km[0] = km;
        m.intervals.push_back(iv);
    }
    service::SkrPartRow& row(int r) { return e.work.PartRow[r]; }
    QString cell(int column, int r) const { return e.grid.at(column, r).toString(); }

    ServiceMasters m;
    service::SkrEngine e;
};

} // namespace lm::test
