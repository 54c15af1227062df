// The record books on paper: every shipped layout of every use class and regulation edition, with the job's
// values at their widest (names, addresses, numbers, every mark, the completion results, a full parts column)
// and with the job empty, printed through the recording target on the paper of the record book, with no text
// over another, over a rule or off the paper.

#include "print/kiroku_style.h"
#include "recordbook/book_fixture.h"
#include "recordbook/certificate_line.h"
#include "recordbook/completion_run.h"
#include "recordbook/parts_list.h"
#include "recordbook/parts_slip.h"
#include "recordbook/periodic_sheet.h"
#include "recordbook/vehicle_sections.h"
#include "settings/paper_sizes.h"
#include "settings/prtinit_keys.h"
#include "settings/prtinit_settings.h"
#include "support/paper_check.h"
#include "support/paper_items.h"
#include "support/paper_widest.h"

#include <gtest/gtest.h>

using namespace lm;
using namespace lm::recordbook;

namespace lm::recordbook
{
namespace
{

const char* const kUses[5] = {"乗用", "貨物", "事業用", "二輪", "トレーラー"};

// A record book: layout (KirokuboKind), use class and regulation edition (2 to 4).
struct BookCase {
    int layout, use, version;
};

class BookPaper : public test::BookFixture, public ::testing::WithParamInterface<std::tuple<BookCase, bool>>
{
protected:
    void SetUp() override
    {
        BookFixture::SetUp();
        test::PaperTables_Defaults();
    }
    // The book's layout, or with `sheet` ("点検") its periodic-inspection sheet.
    static QString layoutOf(const BookCase& c, const QString& sheet = {})
    {
        const char* editions[5] = {"", "", "(2007)", "(2018)", "(2021)"};
        return QStringLiteral("記録簿(") + QString::fromUtf8(kUses[c.use]) + u')' +
               print::kirokuVariantWord(c.layout) + sheet + QString::fromUtf8(editions[c.version]);
    }
    // The book of the case with every sheet ticked, and at its widest when `full`.
    void choose(const BookCase& c, bool full)
    {
        ctx.settings.KirokuboKind = c.layout;
        ctx.settings.KirokuboVersion = c.version;
        ctx.sharyo.記録簿 = uint8_t(c.use);
        ctx.controls.SSCheck0 = {true, true, true, true, true, true};
        if (full)
            widest();
    }
    void widest()
    {
        test::PaperWidest_Contact(ctx.kokyaku);
        ctx.kokyaku.受付店舗 = test::PaperWide(20);
        ctx.sharyo.車台番号 = QString(20, u'W');
        ctx.sharyo.初度登録 = QDateTime(QDate(2028, 12, 1), QTime());
        ctx.sharyo.交付日 = QDateTime(QDate(2028, 12, 28), QTime());
        ctx.sharyo.走行距離[0] = ctx.sharyo.走行距離[1] = 999999;
        ctx.RegNoText = QStringLiteral("尾張小牧 330 あ 12-34");
        ctx.CarNameText = test::PaperWide(10);
        ctx.KindName = ctx.UseName = ctx.FuelName = ctx.PrivBizName = test::PaperWide(4);
        ctx.BodyShapeName = test::PaperWide(10);
        test::PaperWidest_Model(ctx.carModel);
        ctx.kensa.入検目視 = ctx.kensa.整備結果 = QString(140, QChar(u'ﾚ'));
        ctx.kensa.点検日 = QDateTime(QDate(2028, 12, 28), QTime());
        test::PaperWidest_Checks(ctx.kensa);
        for (int r = 0; r < 60; ++r) {
            ctx.sagyo.区分[size_t(r)] = QStringLiteral("C");
            ctx.sagyo.指示名[size_t(r)] = test::PaperWide(40);
        }
        ctx.controls.Combo1 = {test::PaperWide(10), test::PaperWide(10), test::PaperWide(10),
                               test::PaperWide(10)};
        for (DateField& d : ctx.controls.imDate1)
            d.Value = QDate(2028, 12, 28);
        ctx.controls.ImNumber1[0].Value = ctx.controls.ImNumber1[1].Value = 999999;
        ctx.controls.imText1_0 = QString(20, u'8');
        ctx.controls.imText2 = test::PaperWide(30);
        ctx.controls.imText1_1 = QString(13, u'8');
        ctx.settings.KirokuboCompany = {test::PaperWide(30), test::PaperWide(30), test::PaperWide(30),
                                        test::PaperWide(30), test::PaperWide(30)};
        for (int k = 0; k < 5; ++k) {
            ctx.settings.RequestLines[size_t(k)] = QStringList(15, test::PaperWide(40));
            ctx.settings.RemarkLines[size_t(k)] = QStringList(10, test::PaperWide(40));
        }
        ctx.sharyo.適合証交付番号 = 99999999;
        ctx.LastIssueNo = 99999999;
        // The expiry in the remarks column's first line with every remark line filled (2007 and 2021),
        // in the margin (2018).
        ctx.settings.ExpiryPlace = ctx.settings.KirokuboVersion == 3 ? 0 : 1;
        // The completion part with its inspectors and every visual mark of the completion inspection.
        ctx.completion.InspectorPrint = 1;
        ctx.index.進捗状況1 = int32_t(uint32_t(ctx.index.進捗状況1) | 0x40u);
        ctx.kensa.完検目視 = QString(23, QChar(u'$'));
    }
};

TEST_P(BookPaper, TheBookKeepsEveryValueInItsRoom)
{
    const auto [c, full] = GetParam();
    choose(c, full);
    const QString layout = layoutOf(c);
    open(layout);
    test::DrawnItems drawn;
    Print_Nuke(ctx);
    Print_HotekiNo(ctx);
    Print_Kake(ctx);
    BuhinRec parts;
    if (full)
        for (int r = 0; r < 60; ++r) {
            parts.区分[size_t(r)] = QStringLiteral("A");
            parts.部品名[size_t(r)] = test::PaperWide(40);
            parts.数量[size_t(r)] = 99.9f;
        }
    PartsColumn col;
    col.layout = c.layout;
    col.bookKind = c.use;
    col.limit = PartsLineLimit_For(c.layout, c.version, 0, {})[size_t(c.use)];
    PartsList list = PartsList_Build(parts, col.limit);
    Print_Parts1(list, col);
    EXPECT_TRUE(
        test::PaperIsClean(rec, layout + (full ? QStringLiteral(" widest") : QStringLiteral(" empty"))));
    if (!full)
        return;
    // The parts of the book only some jobs reach: the inspectors, the completion marks, the requests (the
    // settings' lines print where the job has none of its own, as on this second copy, which takes the
    // expiry to its other place).
    ctx.sagyo = SagyoRec{};
    ctx.settings.ExpiryPlace = 1 - ctx.settings.ExpiryPlace;
    rec.abortDoc();
    open(layout);
    Print_Nuke(ctx);
    EXPECT_TRUE(test::PaperIsClean(rec, layout + QStringLiteral(" widest, the settings' requests")));
    EXPECT_TRUE(
        test::ItemsDrawn(drawn.names(),
                         {QStringLiteral("検査員"), QStringLiteral("新完検目視"), QStringLiteral("依頼欄"),
                          QStringLiteral("依頼事項"), QStringLiteral("備考欄")},
                         layout));
    EXPECT_TRUE(test::ValuesDrawnWhole(rec.pages(), {ctx.RegNoText, ctx.sharyo.車台番号}, layout));
}

// Each fuel of the shipped code list is marked at its own item of the book: methanol, whose item the
// layouts name in half-width letters, and the hybrids at their engine's fuel (the list writes their dot
// in full width) beside 電気.
TEST_F(BookPaper, EachFuelOfTheCodeListIsMarkedAtItsOwnItem)
{
    const struct {
        int code;
        const char* name;
        QStringList items;
    } fuels[] = {
        {5, "メタノール", {QStringLiteral("燃料(ﾒﾀﾉｰﾙ)")}},
        {7, "ガソリン・電気", {QStringLiteral("燃料(ガソリン)"), QStringLiteral("燃料(電気)")}},
        {8, "軽油・電気", {QStringLiteral("燃料(軽油)"), QStringLiteral("燃料(電気)")}},
    };
    for (const int layout : {0, 10})
        for (const auto& f : fuels) {
            const BookCase c{layout, 0, 4};
            choose(c, true);
            ctx.carModel.・燃料種類 = uint8_t(f.code);
            ctx.FuelName = QString::fromUtf8(f.name);
            rec.abortDoc();
            open(layoutOf(c));
            test::DrawnItems drawn;
            Print_Nuke(ctx);
            for (const QString& item : f.items)
                EXPECT_TRUE(drawn.names().contains(item))
                    << layoutOf(c).toStdString() << " fuel " << f.code << ": " << item.toStdString();
        }
}

std::string caseName(const ::testing::TestParamInfo<std::tuple<BookCase, bool>>& info)
{
    const BookCase& c = std::get<0>(info.param);
    return "layout" + std::to_string(c.layout) + "_use" + std::to_string(c.use) + "_v" +
           std::to_string(c.version) + (std::get<1>(info.param) ? "_widest" : "_empty");
}

std::vector<BookCase> everyBook()
{
    std::vector<BookCase> out;
    // Every shipped layout: each layout of each use class in each edition.
    for (int version = 2; version <= 4; ++version)
        for (int use = 0; use <= 4; ++use)
            for (int layout = 0; layout <= 21; ++layout)
                out.push_back({layout, use, version});
    return out;
}

INSTANTIATE_TEST_SUITE_P(EveryLayoutAndEdition, BookPaper,
                         ::testing::Combine(::testing::ValuesIn(everyBook()), ::testing::Bool()), caseName);

// The statutory periodic-inspection sheet of every book above: the job's identity at its widest and
// empty, and its marks.
class PeriodicPaper : public BookPaper
{
};

TEST_P(PeriodicPaper, TheSheetKeepsEveryValueInItsRoom)
{
    const auto [c, full] = GetParam();
    choose(c, full);
    ctx.sharyo.検査 = 4;
    ASSERT_EQ(sheetChoice(ctx), SheetChoice::Statutory);
    const QString layout = layoutOf(c, QStringLiteral("点検"));
    open(layout);
    Print_Nuke(ctx);
    // The widest sheet carries the owner's name: the check looks at a sheet that printed.
    if (full) {
        bool named = false;
        for (const printer::PrintPage& page : rec.pages())
            for (const printer::PrintOp& op : page)
                named = named || (op.kind == printer::PrintOp::Text && !op.text.isEmpty() &&
                                  test::PaperWide(25).startsWith(op.text));
        EXPECT_TRUE(named) << layout.toStdString();
    }
    EXPECT_TRUE(
        test::PaperIsClean(rec, layout + (full ? QStringLiteral(" widest") : QStringLiteral(" empty"))));
}

INSTANTIATE_TEST_SUITE_P(EveryLayoutAndEdition, PeriodicPaper,
                         ::testing::Combine(::testing::ValuesIn(everyBook()), ::testing::Bool()), caseName);

// The parts slips, pre-printed and blank A4, with two sheets of parts of the longest names and a head at
// its widest, and with nothing in them.
class SlipPaper : public test::BookFixture
{
protected:
    void SetUp() override
    {
        BookFixture::SetUp();
        test::PaperTables_Defaults();
    }
};

TEST_F(SlipPaper, BothSlipsAtTheirWidestAndEmptiest)
{
    for (const bool a4 : {false, true})
        for (const bool full : {true, false}) {
            SlipHead h;
            BuhinRec parts;
            if (full) {
                h.RegNoText = QStringLiteral("尾張小牧 330 あ 12-34");
                h.CarNameText = test::PaperWide(10);
                h.model = QString(20, u'W');
                h.engine = QString(24, u'W');
                h.chassis = QString(20, u'W');
                h.firstRegistration = h.reception = h.maintenance = QDate(2028, 12, 28);
                h.user = test::PaperWide(25);
                h.address = test::PaperWide(50);
                h.chief = test::PaperWide(10);
                h.maintSaved = true;
                for (int r = 0; r < 45; ++r) {
                    parts.区分[size_t(r)] = QStringLiteral("A");
                    parts.部品名[size_t(r)] = test::PaperWide(40);
                    parts.数量[size_t(r)] = 99.9f;
                }
            }
            const PartsList list = PartsList_Build(parts, 0);
            settings::prtIni().cond1.I[settings::prtinit::c1::kPartsSlipBlankA4] = a4 ? 1 : 0;
            test::PaperTables_Defaults();
            print::usePreviewTarget(rec);
            ASSERT_TRUE(print::Printer_Select(3, QStringLiteral("部品票"), 0, 0));
            test::DrawnItems drawn;
            if (a4)
                Print_PartsSlipA4(list, 0, h);
            else
                Print_PartsSlip(list, 0, h);
            const QString slip = a4 ? QStringLiteral("部品票(白紙A4横)") : QStringLiteral("部品票");
            EXPECT_TRUE(test::PaperIsClean(
                rec, slip + (full ? QStringLiteral(" widest") : QStringLiteral(" empty"))));
            if (full) {
                EXPECT_TRUE(test::EveryItemDrawn(drawn.names(), slip));
            }
        }
}

} // namespace
} // namespace lm::recordbook
