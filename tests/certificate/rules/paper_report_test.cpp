// The monthly issuance report on paper: every count at its widest (five digits and a sign, the totals
// they give) and every count empty, printed through the recording target on its paper with no text over
// another, over a rule or off the paper.
#include "certificate/report/report_fixture.h"

#include "certificate/report/report_print.h"
#include "support/paper_check.h"

namespace lm::test
{
namespace
{

using namespace certificate;

class ReportPaper : public ReportTest
{
protected:
    void SetUp() override
    {
        ReportTest::SetUp();
        PaperTables_Defaults();
    }
};

TEST_F(ReportPaper, ThePageAtItsWidestAndEmptiest)
{
    for (const bool full : {true, false}) {
        ReportSnapshot s = open(QDate(2028, 12, 28));
        if (full)
            s.grid.fill(-99999);
        Totals_Compute(s.grid);
        printer::RecordingDevice page;
        ASSERT_EQ(Report_PreviewPrint(s, page), ReportPrint::Printed);
        EXPECT_TRUE(PaperIsClean(page.finished(), page.paper().sizeMm(),
                                 full ? QStringLiteral("保適交付実績報告書 widest")
                                      : QStringLiteral("保適交付実績報告書 empty")));
    }
}

} // namespace
} // namespace lm::test
