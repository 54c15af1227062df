// The OCR sheets, the power of attorney and the application request on paper: each sheet opened on a job
// whose names, addresses and numbers are at their longest, every box and every line filled, and on a
// job with nothing in it, drawn on the shipped layouts through the recording target with no text over
// another, over a rule or off the paper.

#include "ocr_print_fixture.h"

#include "forms/attorney/attorney_rules.h"
#include "forms/ocr_light/ui/OCRFormK1_2009.h"
#include "forms/ocr_light/ui/OCRFormK2S_2009.h"
#include "forms/ocr_light/ui/OCRFormK2_2009.h"
#include "forms/ocr_light/ui/OCRFormK3_2009.h"
#include "print/layout_items.h"
#include "print/print_cuts.h"
#include "support/paper_check.h"
#include "support/paper_items.h"
#include "support/paper_widest.h"

namespace lm::forms::paper_ocr_test
{
namespace
{

using namespace ocrctl;

struct SheetCase {
    const char* name;
    const OcrSheetTraits& (*traits)();
    bool light;
    int edition2019;
    print::OcrDocument document;
};

class OcrSheetPaper : public test::OcrPrintFixture
{
protected:
    void SetUp() override
    {
        OcrPrintFixture::SetUp();
        test::PaperTables_Defaults({4, 5, 6, 7, 8, 9, 10, 26, 27});
    }
    // A job whose every name and address is the longest its column holds.
    static test::OcrJob widestJob()
    {
        test::OcrJob j;
        j.user = j.owner = test::PaperWide(25);
        j.userAddress = j.ownerAddress = QStringLiteral("東京都") + test::PaperWide(47);
        j.representative = test::PaperWide(25);
        j.chassis = QString(20, u'W');
        return j;
    }
    void widestSettings()
    {
        cfg.chukoShinkiPrint = 1;
        cfg.company = {test::PaperWide(30), test::PaperWide(30), test::PaperWide(30), test::PaperWide(30),
                       test::PaperWide(30), test::PaperWide(30), test::PaperWide(30)};
        cfg.examineeName = {test::PaperWide(25), test::PaperWide(25)};
        cfg.examineeAddress = {test::PaperWide(50), test::PaperWide(50)};
        // The addressee office at the most its settings box takes.
        cfg.ocr.OfficeName = test::PaperWidest(print::Box::OcrOfficeName);
    }
    // Every box, panel and check of the opened sheet filled, every date set.
    static void fillEverything(OcrSheetState& st)
    {
        for (int i : st.indices(Box))
            if (st.at(Box, i).Text.isEmpty())
                st.at(Box, i).Text = QStringLiteral("8");
        for (int i : st.indices(Panel))
            if (st.at(Panel, i).Text.trimmed().isEmpty())
                st.at(Panel, i).Text = QStringLiteral("8");
        for (int i : st.indices(Check1))
            st.at(Check1, i).Value = 1;
        for (int i : st.indices(Check2))
            st.at(Check2, i).Value = 1;
        for (int i : st.indices(Date))
            st.at(Date, i).Date = QDate(2028, 12, 28);
        for (int i : st.indices(Mark))
            st.at(Mark, i).BackColor = print::kLabelMarked;
        if (st.has(Combo, 0))
            st.at(Combo, 0).Text = QStringLiteral("神奈川県");
    }
};

class OcrPaper : public OcrSheetPaper, public ::testing::WithParamInterface<std::tuple<SheetCase, bool>>
{
};

class OcrItems : public OcrSheetPaper, public ::testing::WithParamInterface<SheetCase>
{
};

TEST_P(OcrPaper, TheSheetKeepsEveryValueInItsRoom)
{
    const auto [c, full] = GetParam();
    if (c.light)
        useLightSettings();
    cfg.edition2019 = c.edition2019;
    if (full)
        widestSettings();
    test::OcrJob j = full ? widestJob() : test::OcrJob{};
    if (!full) {
        j.user = j.owner = j.userAddress = j.ownerAddress = j.chassis = QString();
        j.designation = j.category = QString();
    }
    addOcrJob(j);
    OcrSheetState st = open(c.traits());
    if (full)
        fillEverything(st);
    drawn(st);
    EXPECT_TRUE(test::PaperIsClean(rec, st.LayoutName +
                                            (full ? QStringLiteral(" widest") : QStringLiteral(" empty"))));
}

// The longest names and addresses an older database holds are fitted to the sheet's lines (set smaller,
// then cut, and named), never over another item or off the paper.
TEST_P(OcrPaper, TheSheetFitsTheLongestStoredNamesAndAddresses)
{
    const auto [c, full] = GetParam();
    if (!full)
        return;
    if (c.light)
        useLightSettings();
    cfg.edition2019 = c.edition2019;
    widestSettings();
    test::OcrJob j = widestJob();
    j.user = j.owner = j.representative = test::PaperWide(test::kStoredLongestName);
    j.userAddress = j.ownerAddress = QStringLiteral("東京都") + test::PaperWide(test::kStoredLongestAddress);
    // The office as an older settings file holds it (its box took 64 characters).
    cfg.ocr.OfficeName = test::PaperDistinct(64, QStringLiteral("事業所"));
    addOcrJob(j);
    OcrSheetState st = open(c.traits());
    fillEverything(st);
    drawn(st);
    EXPECT_TRUE(test::PaperIsClean(rec, st.LayoutName + QStringLiteral(" stored longest")));
    EXPECT_TRUE(test::ValuesWholeOrNamed(rec.pages(), {cfg.ocr.OfficeName},
                                         st.LayoutName + QStringLiteral(" stored longest")));
}

// An address (and a name) longer than the first line holds goes over both lines; one longer than the second
// line holds at its smallest size takes the first line down with it, both set smaller, so that the whole
// is printed, never its last characters dropped (a 100-character address printed 99): only a text the two
// lines cannot hold even at the smallest size is cut, and named.
TEST_P(OcrPaper, ATextOverTwoLinesIsPrintedWholeBeforeAnythingIsCut)
{
    const auto [c, full] = GetParam();
    if (!full || c.document == print::OcrDocument::Light1)
        return; // the light sheet no. 1 prints no address as text
    if (c.light)
        useLightSettings();
    cfg.edition2019 = c.edition2019;
    int serial = 1000;
    for (const int n : {100, 101, 200}) {
        test::OcrJob j;
        j.carId = QStringLiteral("品川　　 300 さ %1").arg(++serial);
        QString address = QStringLiteral("東京都");
        for (int k = 0; address.size() < n; ++k)
            address += QChar(0x4E00 + k); // every character another, so a dropped one shows
        j.userAddress = j.ownerAddress = address;
        addOcrJob(j);
        OcrSheetState st = open(c.traits());
        rec.abortDoc();
        drawn(st);
        const QString name = st.LayoutName + QStringLiteral(" address of %1").arg(n);
        EXPECT_TRUE(test::PaperIsClean(rec, name));
        QString joined;
        for (const printer::PrintOp& op : rec.pages().first())
            if (op.kind == printer::PrintOp::Text)
                joined += op.text;
        bool addressCut = false;
        for (const print::PrintCut& cut : print::PrintCuts_Noted())
            addressCut = addressCut || cut.item.contains(QStringLiteral("住所"));
        if (n < 200) {
            EXPECT_TRUE(joined.contains(address)) << name.toStdString();
            EXPECT_FALSE(addressCut) << name.toStdString();
        } else {
            EXPECT_FALSE(joined.contains(address)) << name.toStdString();
            EXPECT_TRUE(addressCut) << name.toStdString() << ": the cut is named";
        }
    }
}

// The widest sheet's fills draw every item of its layout: every box and check filled, every line of its
// names and addresses at its longest, each kind of application ticked in turn (the sheet prints the first
// one ticked), then the names on one line, the user as a corporate body and as a person. The items no
// print fills are the layout's own list.
TEST_P(OcrItems, TheSheetsFillsDrawEveryItemOfItsLayout)
{
    const SheetCase& c = GetParam();
    if (c.light)
        useLightSettings();
    cfg.edition2019 = c.edition2019;
    widestSettings();
    addOcrJob(widestJob());
    OcrSheetState st = open(c.traits());
    fillEverything(st);
    for (int i : st.indices(Text1))
        if (st.at(Text1, i).Text.trimmed().isEmpty())
            st.at(Text1, i).Text = test::PaperWide(20) + QStringLiteral("\r\n") + test::PaperWide(20);
    const QList<int> kinds = st.indices(Kind);
    const OcrSheetState widest = st;
    test::DrawnItems items(rec);
    const auto draw = [&](const QString& fill) {
        drawn(st);
        EXPECT_TRUE(test::PaperIsClean(rec, st.LayoutName + u' ' + fill));
    };
    for (int k = 0; k < int(kinds.size()); ++k) {
        for (int i : kinds)
            st.at(Kind, i).Value = i == kinds[k] ? 1 : 0;
        draw(QStringLiteral("kind %1").arg(k));
    }
    // The names and addresses on the one line they fit, the user a corporate body with its
    // representative (the first name line), then a person (no representative).
    for (const bool corporate : {true, false}) {
        st = widest;
        for (int i : st.indices(Text1))
            if (st.at(Text1, i).Text.contains(u'\n') || st.at(Text1, i).Text.size() > 10)
                st.at(Text1, i).Text = test::PaperWide(10);
        if (!corporate)
            st.at(Text1, 1).Text.clear();
        draw(corporate ? QStringLiteral("one line, a corporate body") : QStringLiteral("one line, a person"));
    }
    EXPECT_TRUE(
        test::EveryItemDrawn(items.names(), st.LayoutName, print::OcrLayout_UnfilledItems(c.document)));
}

using Doc = print::OcrDocument;
const SheetCase kSheets[] = {
    {"sheet1", ocrSheet1, false, 1, Doc::Sheet1},
    {"sheet3", ocrSheet3, false, 1, Doc::Sheet3},
    {"sheet3S", ocrSheet3S, false, 1, Doc::Sheet3S},
    {"light1_2009", ocrSheetK1, true, 0, Doc::Light1},
    {"light1_2019", ocrSheetK1, true, 1, Doc::Light1},
    {"light2_2009", ocrSheetK2, true, 0, Doc::Light2},
    {"light2_2019", ocrSheetK2, true, 1, Doc::Light2},
    {"light3_2009", ocrSheetK3, true, 0, Doc::Light3},
    {"light3_2019", ocrSheetK3, true, 1, Doc::Light3},
    {"light2S_2009", ocrSheetK2S, true, 0, Doc::Light2S},
    {"light2S_2019", ocrSheetK2S, true, 1, Doc::Light2S},
};

INSTANTIATE_TEST_SUITE_P(EverySheet, OcrPaper,
                         ::testing::Combine(::testing::ValuesIn(kSheets), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<std::tuple<SheetCase, bool>>& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "_widest" : "_empty");
                         });
INSTANTIATE_TEST_SUITE_P(EverySheet, OcrItems, ::testing::ValuesIn(kSheets),
                         [](const ::testing::TestParamInfo<SheetCase>& info) {
                             return std::string(info.param.name);
                         });

// The power of attorney and the application request.
class AttorneyPaper : public test::OcrPrintFixture,
                      public ::testing::WithParamInterface<std::tuple<int, bool>>
{
protected:
    // The form of `formMode` drawn on its layout, at its widest or empty; `matter` the matter ticked (0
    // 継続検査, 1 検査証再交付, 2 その他); with `oneLine` the names and addresses short enough for one line.
    AttorneyState draw(int formMode, bool full, int matter = 0, bool oneLine = false)
    {
        test::PaperTables_Defaults({26, 27});
        AttorneySettings a;
        a.powerOfAttorney = a.requestForm = 1;
        test::OcrJob j;
        if (full) {
            j.user = j.owner = test::PaperWide(25);
            j.userAddress = j.ownerAddress = QStringLiteral("東京都") + test::PaperWide(47);
            a.agentName = {test::PaperWide(25), test::PaperWide(25), QString()};
            a.agentAddress = {test::PaperWide(50), test::PaperWide(50), QString()};
            a.examineeName = {test::PaperWide(25), test::PaperWide(25)};
            a.examineeAddress = {test::PaperWide(50), test::PaperWide(50)};
        } else {
            j.user = j.owner = j.userAddress = j.ownerAddress = QString();
            a.agentName = {QString(), QString(), QString()};
            a.agentAddress = {QString(), QString(), QString()};
        }
        if (!jobAdded_)
            addOcrJob(j); // one job for every fill of a test
        jobAdded_ = true;
        AttorneyState st;
        EXPECT_TRUE(Attorney_Open(st, a, formMode, job.carId));
        EXPECT_TRUE(Attorney_FirstActivate(st, QDate(2028, 12, 28)));
        if (full) {
            st.fields[2].Text = test::PaperWide(40);
            st.fields[4].Text = QString(25, u'ア');
            for (size_t k = 0; k < st.Option1.size(); ++k)
                st.Option1[k].Value = int(k) == matter;
            if (oneLine)
                for (const int f : {0, 1, 3, 5})
                    st.fields[size_t(f)].Text =
                        f % 2 ? QStringLiteral("山田太郎") : QStringLiteral("東京都港区");
        }
        print::Layout_Load(st.layoutName, false);
        print::usePreviewTarget(rec);
        EXPECT_TRUE(print::Printer_Select(formMode == 0 ? 26 : 27, st.layoutName, 0, 0));
        Attorney_Draw(st);
        return st;
    }

private:
    bool jobAdded_ = false;
};

TEST_P(AttorneyPaper, TheFormKeepsEveryValueInItsRoom)
{
    const auto [formMode, full] = GetParam();
    const AttorneyState st = draw(formMode, full);
    EXPECT_TRUE(test::PaperIsClean(rec, st.layoutName +
                                            (full ? QStringLiteral(" widest") : QStringLiteral(" empty"))));
}

// Each form's fills, one for each matter, the names and addresses over two lines and on one, draw every
// item of its layout.
TEST_F(AttorneyPaper, EachFormsFillsDrawEveryItemOfItsLayout)
{
    for (const int formMode : {0, 1}) {
        test::DrawnItems drawn(rec);
        QString layout;
        for (const int matter : {0, 1, 2}) {
            rec.abortDoc();
            const AttorneyState st = draw(formMode, true, matter, matter == 1);
            EXPECT_TRUE(test::PaperIsClean(rec, st.layoutName + QStringLiteral(" matter %1").arg(matter)));
            layout = st.layoutName;
        }
        EXPECT_TRUE(test::EveryItemDrawn(drawn.names(), layout));
    }
}

INSTANTIATE_TEST_SUITE_P(BothForms, AttorneyPaper,
                         ::testing::Combine(::testing::Values(0, 1), ::testing::Bool()));

} // namespace
} // namespace lm::forms::paper_ocr_test
