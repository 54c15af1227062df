// The conformity certificate, its sticker and the electronic certificate's page on paper: every field
// at its widest (the longest names, addresses, numbers and insurance rows its fields take, every print
// switch on) and every field empty, printed on the shipped layouts through the recording target with no
// text over another, over a rule or off the paper.

#include "certificate/ecopy_fixture.h"
#include "certificate/issue/layout_upgrade.h"
#include "certificate/print/paper_certificate.h"
#include "certificate/print/sticker_print.h"
#include "print/box_limits.h"
#include "print/print_cuts.h"
#include "support/paper_check.h"
#include "support/paper_items.h"

#include <functional>

namespace lm::test
{
namespace
{

using namespace certificate;

class CertificatePaper : public ECopyFixture
{
protected:
    // The certificate screen with every field at its widest.
    void widest()
    {
        certificate::HotekiFields& f = snap.f;
        f.CarIdDisp = QStringLiteral("尾張小牧 330 あ 12-34");
        f.imText1[0].Text = QString(20, u'W');
        f.imText1[1].Text = QString(20, u'W');
        // The user's name and the certificate numbers at what their boxes take (the table of printed items).
        f.imText1[2].Text = test::PaperWide(print::Box_LimitBytes(print::Box::CertificateUser) / 2);
        f.imText1[3].Text = test::PaperWide(50);
        f.imText1[4].Text = QStringLiteral("自家用");
        f.imText1[11].Text = test::PaperWide(25);
        f.imText1[12].Text = test::PaperWide(50);
        f.ImText5.Text = QStringLiteral("98");
        // Each number at the largest value its field holds as known (one below the car model's "unknown"):
        // the load and weight with their bracketed second values, five digits each.
        const std::pair<int, int32_t> numbers[] = {{0, 999999}, {2, 98}, {3, 99998}, {4, 99998}, {5, 99999},
                                                   {6, 99999},  {7, 0},  {8, 0},     {9, 0}};
        for (const auto& [i, value] : numbers) {
            f.ImNumber1[size_t(i)].Value = value;
            f.ImNumber1[size_t(i)].Empty = false;
        }
        for (lm::DateField& d : f.imDate1)
            d.Value = QDate(2028, 12, 28);
        for (lm::NumberField& n : f.imNumber2) {
            n.Value = 9999900;
            n.Empty = false;
        }
        // Each way an insurance row's lines go: an insurer of two lines of four, one shrunk into two
        // halves (at what the insurer master's box takes); a contractor on two lines, on three.
        const QString certNo(print::Box_Limit(print::Box::CertificateNumber).columns, u'8');
        f.Ins[0] = {certNo, test::PaperWide(8), test::PaperWide(9), {}, false};
        f.Ins[1] = {certNo,
                    test::PaperWide(print::Box_LimitBytes(print::Box::InsurerName) / 2),
                    test::PaperWide(25),
                    {},
                    false};
        f.Ins[2] = {certNo,
                    test::PaperWide(print::Box_LimitBytes(print::Box::InsurerName) / 2),
                    test::PaperWide(25),
                    {},
                    false};
        f.KindLetter = QStringLiteral("予");
        f.DesignationNo = QString(10, u'8');
        f.OrderNo = QString(20, u'8');
        for (QString& l : f.WorkshopLines)
            l = test::PaperWide(30);
        for (lm::CheckField& c : f.SSCheck1)
            c.Value = 1;
        set.Company = {test::PaperWide(30), test::PaperWide(30), test::PaperWide(30), test::PaperWide(30),
                       test::PaperWide(30)};
        set.CertifyNo = QString(10, u'8');
        set.TargetVehicleText = test::PaperWide(10);
        set.EraPrint = 1;
        set.MileageUnitCircle = 1;
        set.LastApplicationMagenta = 1;
        snap.s.InspectorTable[0][0] = test::PaperWide(10);
    }
    void emptied()
    {
        snap = certificate::HotekiSnapshot{};
        set.Company = {};
    }
    // The sticker's sheet on 保適, on the recording preview.
    void startStickerPreview()
    {
        print::Layout_Load(QStringLiteral("保適"), false);
        print::usePreviewTarget(rec);
        ASSERT_TRUE(print::Printer_Select(14, QStringLiteral("保安基準適合標章"), 0, 0, set.CertificateFont));
    }
    QString name(const QString& doc, bool full) const
    {
        return doc + (full ? QStringLiteral(" widest") : QStringLiteral(" empty"));
    }
};

TEST_F(CertificatePaper, TheCertificateTheStickerAndTheElectronicPageAtTheirWidestAndEmptiest)
{
    for (const bool full : {true, false}) {
        if (full)
            widest();
        else
            emptied();
        // The certificate on its own layout 保適, the weight meter's block too.
        startPreview();
        ASSERT_EQ(print::loadedLayout().layoutName, QStringLiteral("保適"));
        ASSERT_TRUE(certificate::Hoteki_PrintCertificate(snap, flags, set));
        EXPECT_TRUE(PaperIsClean(rec, name(QStringLiteral("保適"), full)));
        // The insurer at what its box takes prints whole, set smaller.
        for (const print::PrintCut& c : print::PrintCuts_Noted())
            EXPECT_FALSE(c.item.startsWith(QStringLiteral("保険会社"))) << c.item.toStdString();
        if (full) {
            // The weight meter's expiry is written in by hand after the era of the date of issue.
            QStringList texts;
            for (const printer::PrintOp& op : rec.pages().value(0))
                texts << op.text;
            EXPECT_TRUE(texts.contains(QStringLiteral("有効期限 令和    年    月    日")))
                << texts.join(u'|').toStdString();
            EXPECT_TRUE(texts.contains(QStringLiteral("(99998)"))) << texts.join(u'|').toStdString();
            // The plate, the chassis number, the issue number and the insurance certificate numbers are
            // drawn whole.
            EXPECT_TRUE(ValuesDrawnWhole(rec.pages(),
                                         {QStringLiteral("尾張小牧 330 あ 12-34"), QString(20, u'W'),
                                          QStringLiteral("999999"), QString(20, u'8')},
                                         QStringLiteral("保適 widest")));
        }

        startStickerPreview();
        ASSERT_TRUE(certificate::Hoteki_PrintSticker(snap, set));
        EXPECT_TRUE(PaperIsClean(rec, name(QStringLiteral("保適 標章"), full)));

        startECopyPreview();
        certificate::ECopy_LoadLayout();
        print::usePreviewTarget(rec);
        ASSERT_TRUE(certificate::ECopy_Begin(0, 0));
        certificate::ECopy_DrawBoth(snap, set);
        ASSERT_TRUE(certificate::ECopy_End());
        EXPECT_TRUE(PaperIsClean(rec, name(QStringLiteral("保適(電子)"), full)));
    }
}

// The longest values an older database holds (a name of any length, a certificate number of 25
// characters, taken before their boxes were limited) are fitted to their items: set smaller down to the
// smallest size, then cut, never over the insurance block or off the paper, and the print names the cuts.
TEST_F(CertificatePaper, StoredValuesLongerThanTheirItemsAreFittedAndNamed)
{
    widest();
    const int most = print::Box_Limit(print::Box::CertificateNumber).columns;
    // 40 and 52 characters fit the second line set smaller; 80 and 100 fit both lines set smaller together
    // (the first line is not kept at its size while the second is cut); 140 do not even at the smallest size.
    for (const int nameChars : {40, 52, 80, 100, 140}) {
        snap.f.imText1[2].Text = test::PaperWide(nameChars);
        snap.f.Ins[0].CertNo = QString(most + 5, u'8');
        // An insurer stored longer than the master's box takes now: cut at the smallest size, named.
        snap.f.Ins[1].Insurer = test::PaperWide(30);
        startPreview();
        ASSERT_TRUE(certificate::Hoteki_PrintCertificate(snap, flags, set));
        EXPECT_TRUE(PaperIsClean(rec, QStringLiteral("保適, stored name of %1").arg(nameChars)));
        QStringList cut;
        for (const print::PrintCut& c : print::PrintCuts_Noted())
            cut << c.item;
        EXPECT_TRUE(cut.contains(QStringLiteral("証書番号(上)"))) << cut.join(u',').toStdString();
        EXPECT_TRUE(cut.contains(QStringLiteral("保険会社(中)2行1"))) << cut.join(u',').toStdString();
        // An address and contractors whose lines hold them whole name no cut: a line is not printed
        // clipped over the rest the next line prints.
        for (const QString& item : cut)
            EXPECT_FALSE(item.startsWith(QStringLiteral("使用者住所")) ||
                         item.startsWith(QStringLiteral("契約者名")))
                << nameChars << ": " << item.toStdString();
        EXPECT_EQ(cut.contains(QStringLiteral("使用者氏名2行2")), nameChars == 140)
            << nameChars << ": " << cut.join(u',').toStdString();
        EXPECT_FALSE(print::PrintCuts_Notice(print::PrintCuts_Noted()).isEmpty());
    }
}

// The certificate's and the sticker's fills draw every item of 保適: the widest, then each way a field
// prints instead. The fills after the widest change it: the other era texts, the dates without an era,
// the 保/限 cancel runs, each family of lines of the name, the address and the insurance rows, a capacity
// in characters, the values without second ones, a tractor's three lines, the strikes of the fields that
// do not apply and the stars of a vehicle without plates.
TEST_F(CertificatePaper, TheCertificatesFillsDrawEveryItemOfItsLayout)
{
    using Fill = std::function<void(certificate::HotekiSnapshot&, certificate::HotekiPrintSettings&)>;
    // The insurance rows with insurers and contractors of the given lengths (0 for the user as contractor,
    // the circled 使): 4 characters take one line, 6 two; a contractor of 5 one line, 9 two, 15 two shrunk,
    // 24 three; the certificate number of a row with a short contractor on one line.
    const auto rows = [](certificate::HotekiSnapshot& s, std::array<int, 3> insurers,
                         std::array<int, 3> contractors) {
        for (size_t r = 0; r < 3; ++r)
            s.f.Ins[r] = {QString(contractors[r] <= 5 ? 10 : 20, u'8'),
                          test::PaperWide(insurers[r]),
                          contractors[r] == 0 ? s.f.imText1[2].Text : test::PaperWide(contractors[r]),
                          {},
                          false};
    };
    const auto secondValuesNone = [](certificate::HotekiSnapshot& s) {
        for (const size_t i : {size_t(2), size_t(4), size_t(6)})
            s.f.ImNumber1[i].Value = 0;
    };
    const Fill fills[] = {
        {},
        [&](certificate::HotekiSnapshot& s, certificate::HotekiPrintSettings& p) {
            p.EraMode = 1;
            p.GenCancel1 = p.GenCancel2 = 1;
            s.f.imText1[2].Text = test::PaperWide(10) + QStringLiteral("   ") + test::PaperWide(10);
            s.f.imText1[3].Text = test::PaperWide(10);
            rows(s, {4, 4, 6}, {0, 5, 15});
            s.f.ImText5.Text = QStringLiteral("2/3");
            s.f.LvChoice1 = QStringLiteral("2");
        },
        [&](certificate::HotekiSnapshot& s, certificate::HotekiPrintSettings& p) {
            p.EraPrint = 0;
            s.f.HoGenChosen = {1, 1};
            p.HoCancel1 = p.HoCancel2 = 1;
            s.f.imText1[2].Text = test::PaperWide(10);
            s.f.imText1[3].Text = test::PaperWide(30);
            rows(s, {8, 20, 4}, {15, 15, 9});
            secondValuesNone(s);
        },
        [&](certificate::HotekiSnapshot& s, certificate::HotekiPrintSettings&) {
            s.f.imText1[3].Text = test::PaperWide(70);
            rows(s, {4, 8, 4}, {24, 9, 5});
            s.s.BodyShapeNo = 3;
            for (const size_t i : {size_t(7), size_t(8), size_t(9)})
                s.f.ImNumber1[i].Value = i == 7 ? 98 : 99998;
        },
        [&](certificate::HotekiSnapshot& s, certificate::HotekiPrintSettings& p) {
            p.PrtSet.fill(0);
            p.StrikeUnused = 1;
            s.s.BodyShapeNo = 1;
        },
        [&](certificate::HotekiSnapshot& s, certificate::HotekiPrintSettings& p) {
            s.s.CurChukoShinki = 1;
            rows(s, {4, 4, 4}, {5, 24, 24});
            p.NoPlateStars = 1;
            p.NoPlatePrint = 0;
        },
    };
    const certificate::HotekiSnapshot sampleSnap = snap;
    const certificate::HotekiPrintSettings sampleSet = set;
    DrawnItems drawn(rec);
    int k = 0;
    for (const Fill& fill : fills) {
        snap = sampleSnap;
        set = sampleSet;
        widest();
        set.StickerExpiryPrint = 1;
        if (fill)
            fill(snap, set);
        const QString doc = QStringLiteral("保適 fill %1").arg(k++);
        startPreview();
        ASSERT_TRUE(certificate::Hoteki_PrintCertificate(snap, flags, set));
        EXPECT_TRUE(PaperIsClean(rec, doc));
        startStickerPreview();
        ASSERT_TRUE(certificate::Hoteki_PrintSticker(snap, set));
        EXPECT_TRUE(PaperIsClean(rec, doc + QStringLiteral(" 標章")));
    }
    EXPECT_TRUE(
        EveryItemDrawn(drawn.names(), QStringLiteral("保適"), certificate::HotekiLayout_UnfilledItems()));
}

// The electronic certificate's fills draw every item of 保適(電子) on both its halves: the widest, then
// the sticker's date in the other era texts and without one, a name of more than 30 characters, the
// address in each of its families of lines and every inspector.
TEST_F(CertificatePaper, TheElectronicPagesFillsDrawEveryItemOfItsLayout)
{
    const struct {
        int eraPrint, eraMode, name, address;
    } fills[] = {{1, 0, 25, 50}, {1, 1, 40, 10}, {0, 0, 60, 80}, {1, 0, 25, 100}};
    const certificate::HotekiSnapshot sampleSnap = snap;
    const certificate::HotekiPrintSettings sampleSet = set;
    DrawnItems drawn(rec);
    for (const auto& fill : fills) {
        snap = sampleSnap;
        set = sampleSet;
        widest();
        set.EraPrint = fill.eraPrint;
        set.EraMode = fill.eraMode;
        snap.f.imText1[2].Text = test::PaperWide(fill.name);
        snap.f.imText1[3].Text = test::PaperWide(fill.address);
        for (auto& inspector : snap.s.InspectorTable)
            inspector[0] = test::PaperWide(10);
        startECopyPreview();
        certificate::ECopy_DrawBoth(snap, set);
        ASSERT_TRUE(certificate::ECopy_End());
        EXPECT_TRUE(PaperIsClean(
            rec, QStringLiteral("保適(電子) name %1 address %2").arg(fill.name).arg(fill.address)));
    }
    EXPECT_TRUE(EveryItemDrawn(drawn.names(), QStringLiteral("保適(電子)")));
}

} // namespace
} // namespace lm::test
