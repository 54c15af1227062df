// The direct mail on paper: postcards of one, two and three columns (address and message side) and the
// label sheet, with the customer's name and address at the longest their columns hold (an early blank in
// the address), the longest plate, chassis number and company lines, a later-maintenance vehicle's
// planned parts with the largest amounts, and with a vehicle whose data is empty; printed through the
// recording target on the direct mail's papers with no text over another, over a rule or off the paper.

#include "dm_print_fixture.h"

#include "mail/dm_labels.h"
#include "mail/dm_lines.h"
#include "mail/dm_postcard.h"
#include "support/paper_check.h"
#include "support/paper_items.h"
#include "support/paper_widest.h"

namespace lm::mail
{
namespace
{

class DmPaper : public test::DmPrintTest
{
protected:
    // One vehicle at its widest, one with nothing but its plate. The widest name is `name`: 25
    // full-width characters, or the 50 half-width ones that take the most lines.
    QVector<DmOutSlot> slots(bool full, const QString& name = test::PaperWide(25))
    {
        const QString plate =
            CarID_Make(QStringLiteral("尾張小牧"), QStringLiteral("330"), QStringLiteral("あ"),
                       !full                         ? QStringLiteral("5678")
                       : name == test::PaperWide(25) ? QStringLiteral("1234")
                                                     : QStringLiteral("4321"));
        if (full)
            store({plate, name, QStringLiteral("東京都 ") + test::PaperWide(49), QStringLiteral("999-9999"),
                   QString(20, u'W')});
        else
            store({plate, QString(), QString(), QString(), QString()});
        QVector<DmOutSlot> out = inspectionSlots();
        for (DmOutSlot& s : out) {
            s.row.person = full ? test::PaperWide(10) : QString();
            // The common name and the model at the most the car model master takes.
            s.vehicle.carName = full ? test::PaperWidest(print::Box::CommonName) : QString();
            s.vehicle.model = full ? test::PaperWidest(print::Box::CarModelType) : QString();
            s.vehicle.dueDate = QDate(2028, 12, 1);
            if (full) {
                s.parts.resize(30);
                for (DmPart& p : s.parts) {
                    p.name = test::PaperWide(20);
                    p.planned = QDate(2028, 12, 1);
                    p.inPeriod = 1;
                    p.count = 9;
                    p.cost = 9999999;
                }
            }
        }
        return out;
    }
    DmCardRun run(bool full, int kind, int paperType) const
    {
        DmCardRun r;
        r.kind = kind;
        r.kindText = full ? test::PaperWide(10) : QString();
        r.partHead = full ? test::PaperWide(24) : QString();
        QStringList message;
        for (int i = 0; i < 30 && full; ++i)
            message << test::PaperWide(30);
        r.message = DmMsg_Split(message.join(QStringLiteral("\r\n")), kind);
        r.settings.paperType = paperType;
        r.settings.honorificPrint = 1;
        r.settings.honorific = QStringLiteral("様");
        if (full)
            r.settings.companies = {test::PaperWide(30), test::PaperWide(30), test::PaperWide(30),
                                    test::PaperWide(30)};
        return r;
    }
    // A sheet of labels, every one of them the vehicle of `s`, printed on the label paper.
    void labelSheet(const QVector<DmOutSlot>& s)
    {
        QVector<DmOutSlot> twelve;
        for (int k = 0; k < kDmLabelsPerSheet; ++k)
            twelve += s;
        print::Layout_Load(QStringLiteral("タックシール"), false);
        openOnPaper(203, 254);
        DmPrintSettings set;
        set.honorificPrint = 1;
        set.honorific = QStringLiteral("様");
        ASSERT_TRUE(DmLabel_Print(twelve, 1, set));
    }
    void openOnPaper(double width, double height)
    {
        openOn(false);
        printer::PaperSpec paper;
        paper.pageSize =
            QPageSize(QSizeF(width, height), QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
        rec.setPaper(paper);
    }
};

TEST_F(DmPaper, EveryPostcardSideAtItsWidestAndEmptiest)
{
    const char* columns[2] = {"縦1列", "縦2列"};
    const double widths[2] = {127, 228.6};
    // The items each side's fills drew, by layout: between them every item of the layout.
    QMap<QString, QSet<QString>> drawnOn;
    test::DrawnItems drawn(rec);
    const QString halfWidthName(50, u'ﾃ');
    for (const auto& [full, name] : {std::pair{true, test::PaperWide(25)}, std::pair{true, halfWidthName},
                                     std::pair{false, QString()}}) {
        QVector<DmOutSlot> s = slots(full, name);
        s.removeIf([&name](const DmOutSlot& slot) { return slot.vehicle.custName != name; });
        ASSERT_EQ(s.size(), 1);
        for (int paperType = 0; paperType < 2; ++paperType)
            for (const bool front : {true, false})
                for (const int kind : {0, 1, 2, 3}) {
                    const QString layout = (front ? QStringLiteral("DM表面(") : QStringLiteral("DM裏面(")) +
                                           QString::fromUtf8(columns[paperType]) + u')';
                    print::Layout_Load(layout, false);
                    drawn.clear();
                    openOnPaper(widths[paperType], 143.9);
                    QVector<DmOutSlot> all;
                    for (int k = 0; k < DmCard_PerSheet(paperType); ++k)
                        all += s;
                    const DmCardRun r = run(full, kind, paperType);
                    ASSERT_TRUE(front ? DmCardFront_Print(r, all) : DmCardBack_Print(r, all));
                    EXPECT_TRUE(
                        test::PaperIsClean(rec.finished(), rec.paper().sizeMm(),
                                           layout + QStringLiteral(" DM%1 ").arg(kind) +
                                               (full ? QStringLiteral("widest") : QStringLiteral("empty"))));
                    // The common name and the model after it, at the most the car model master takes.
                    if (full && front) {
                        EXPECT_TRUE(test::ValuesDrawnWhole(
                            rec.finished(), {s[0].vehicle.carName + u' ' + s[0].vehicle.model}, layout));
                    }
                    drawnOn[layout] += drawn.names();
                }
    }
    ASSERT_EQ(drawnOn.size(), 4);
    for (auto it = drawnOn.cbegin(); it != drawnOn.cend(); ++it) {
        print::Layout_Load(it.key(), false);
        EXPECT_TRUE(test::EveryItemDrawn(it.value(), it.key()));
    }
}

// The longest name and address an older database holds are fitted to their items on both postcard papers
// and on the label sheet: never over another item or off the card.
TEST_F(DmPaper, StoredLongestNamesAndAddressesKeepToTheirItems)
{
    const char* columns[2] = {"縦1列", "縦2列"};
    const double widths[2] = {127, 228.6};
    const QString name = test::PaperWide(test::kStoredLongestName);
    const QString plate = CarID_Make(QStringLiteral("尾張小牧"), QStringLiteral("330"), QStringLiteral("あ"),
                                     QStringLiteral("2468"));
    store({plate, name, test::PaperWide(test::kStoredLongestAddress), QStringLiteral("999-9999"),
           QString(20, u'W')});
    QVector<DmOutSlot> s = inspectionSlots();
    s.removeIf([&name](const DmOutSlot& slot) { return slot.vehicle.custName != name; });
    ASSERT_EQ(s.size(), 1);
    for (int paperType = 0; paperType < 2; ++paperType) {
        const QString layout = QStringLiteral("DM表面(") + QString::fromUtf8(columns[paperType]) + u')';
        print::Layout_Load(layout, false);
        openOnPaper(widths[paperType], 143.9);
        QVector<DmOutSlot> all;
        for (int k = 0; k < DmCard_PerSheet(paperType); ++k)
            all += s;
        ASSERT_TRUE(DmCardFront_Print(run(true, 1, paperType), all));
        EXPECT_TRUE(test::PaperIsClean(rec.finished(), rec.paper().sizeMm(),
                                       layout + QStringLiteral(" stored longest")));
    }
    labelSheet(s);
    EXPECT_TRUE(test::PaperIsClean(rec.finished(), rec.paper().sizeMm(),
                                   QStringLiteral("タックシール stored longest")));
}

// The honorific follows the name on its lines: at the most its box takes, after the widest name, every
// name line of the postcard and of the label holds its characters (nothing is listed as not fitting) and the
// honorific prints whole; with a longer one an older settings file holds (its box took 64) the name's
// lines do not fit (the print lists the vehicle before it prints), and the sheets stay clean.
TEST_F(DmPaper, TheWidestHonorificAfterTheWidestNameKeepsToTheNameLines)
{
    const QString name = test::PaperWide(print::Box_Limit(print::Box::CustomerName).chars);
    QVector<DmOutSlot> s = slots(true, name);
    s.removeIf([&name](const DmOutSlot& slot) { return slot.vehicle.custName != name; });
    ASSERT_EQ(s.size(), 1);
    DmPrintSettings set;
    set.honorificPrint = 1;
    for (const bool stored : {false, true}) {
        set.honorific = stored ? test::PaperDistinct(64, QStringLiteral("御中"))
                               : test::PaperWidest(print::Box::DmHonorific);
        const QString what =
            stored ? QStringLiteral(" stored longest honorific") : QStringLiteral(" widest honorific");
        // (The address's lines are another matter: the name's lines are checked here.)
        const DmOutVehicle& v = s[0].vehicle;
        EXPECT_EQ(DmLines_Fit(DmLabel_Lines(v, set).name, kDmLabelWidth), !stored)
            << "labels" << what.toStdString();
        EXPECT_EQ(DmLines_Fit(DmCard_Lines(v.custName, v.custAddr, true, set.honorific).name, 16), !stored)
            << "postcard" << what.toStdString();
        QVector<DmOutSlot> twelve;
        for (int k = 0; k < kDmLabelsPerSheet; ++k)
            twelve += s;
        print::Layout_Load(QStringLiteral("タックシール"), false);
        openOnPaper(203, 254);
        ASSERT_TRUE(DmLabel_Print(twelve, 1, set));
        EXPECT_TRUE(
            test::PaperIsClean(rec.finished(), rec.paper().sizeMm(), QStringLiteral("タックシール") + what));
        if (!stored) {
            EXPECT_TRUE(test::ValuesDrawnWhole(rec.finished(), {set.honorific},
                                               QStringLiteral("タックシール") + what));
        }
        const QString layout = QStringLiteral("DM表面(縦1列)");
        print::Layout_Load(layout, false);
        openOnPaper(127, 143.9);
        DmCardRun r = run(true, 1, 0);
        r.settings.honorific = set.honorific;
        ASSERT_TRUE(DmCardFront_Print(r, s));
        EXPECT_TRUE(test::PaperIsClean(rec.finished(), rec.paper().sizeMm(), layout + what));
        if (!stored) {
            EXPECT_TRUE(test::ValuesDrawnWhole(rec.finished(), {set.honorific}, layout + what));
        }
    }
}

TEST_F(DmPaper, TheLabelSheetAtItsWidestAndEmptiest)
{
    test::DrawnItems drawn(rec);
    for (const bool full : {true, false}) {
        QVector<DmOutSlot> s = slots(full);
        s.removeIf([full](const DmOutSlot& slot) { return slot.vehicle.custName.isEmpty() == full; });
        labelSheet(s);
        EXPECT_TRUE(test::PaperIsClean(rec.finished(), rec.paper().sizeMm(),
                                       full ? QStringLiteral("タックシール widest")
                                            : QStringLiteral("タックシール empty")));
    }
    EXPECT_TRUE(test::EveryItemDrawn(drawn.names(), QStringLiteral("タックシール")));
}

} // namespace
} // namespace lm::mail
