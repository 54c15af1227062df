// The conformity certificate, its sticker and the electronic certificate's page on paper: every field
// at its widest (the longest names, addresses, numbers and insurance rows its fields take, every print
// switch on) and every field empty, printed on the shipped layouts through the recording target with no
// text over another, over a rule or off the paper.

#include "certificate/ecopy_fixture.h"
#include "certificate/print/paper_certificate.h"
#include "certificate/print/sticker_print.h"
#include "support/paper_check.h"
#include "support/paper_items.h"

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
        f.imText1[2].Text = test::PaperWide(25);
        f.imText1[3].Text = test::PaperWide(50);
        f.imText1[4].Text = QStringLiteral("自家用");
        f.imText1[11].Text = test::PaperWide(25);
        f.imText1[12].Text = test::PaperWide(50);
        f.ImText5.Text = QStringLiteral("99");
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
        f.imNumber2[0].Value = f.imNumber2[1].Value = 9999900;
        // Each way an insurance row's lines go: an insurer of two lines of four, one shrunk into two
        // halves; a contractor on two lines, on three.
        f.Ins[0] = {QString(20, u'8'), test::PaperWide(8), test::PaperWide(9), {}, false};
        f.Ins[1] = {QString(20, u'8'), test::PaperWide(20), test::PaperWide(25), {}, false};
        f.Ins[2] = {QString(20, u'8'), test::PaperWide(20), test::PaperWide(25), {}, false};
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

        print::Layout_Load(QStringLiteral("保適"), false);
        print::usePreviewTarget(rec);
        ASSERT_TRUE(print::Printer_Select(14, QStringLiteral("保安基準適合標章"), 0, 0, set.CertificateFont));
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

} // namespace
} // namespace lm::test
