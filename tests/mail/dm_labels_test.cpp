// Tack-seal labels of direct mail: the label lines, the sheets from a chosen start label, the places of
// the texts on the shipped layout, the preview's outlines and the vehicles without plates.

#include "dm_print_fixture.h"

#include "mail/dm_labels.h"
#include "platform/vb/vb.h"

#include <QLineF>

namespace lm::test::dm_labels_test
{
namespace
{

using namespace mail;

TEST(DmLabelLines, NameWithHonorificAndAddress)
{
    DmOutVehicle v;
    v.custName = QString(30, QChar(0x5C71));
    v.custAddr = QStringLiteral("大阪府大阪市北区梅田１－１－１");
    DmPrintSettings s;
    const DmLabelLines l = DmLabel_Lines(v, s);
    EXPECT_EQ(l.name[0], QString(21, QChar(0x5C71)));
    EXPECT_EQ(l.name[1], QString(9, QChar(0x5C71)) + QStringLiteral("　様"));
    EXPECT_EQ(l.addr[0], QStringLiteral("大阪府大阪市北区梅田１－１－１"));
    EXPECT_EQ(l.addr[1], QString()) << "a short address without a blank stays on line 1";
    v.custAddr = QStringLiteral("大阪市北区梅田1-1 ﾋﾞﾙ3F");
    s.honorificPrint = 0;
    const DmLabelLines m = DmLabel_Lines(v, s);
    EXPECT_EQ(m.addr, (QStringList{QStringLiteral("大阪市北区梅田１－１　"), QStringLiteral("ビル３Ｆ")}));
    EXPECT_EQ(m.name[1], QString(9, QChar(0x5C71)));
}

TEST(DmLabelSheets, RangesFromTheStartLabel)
{
    const struct {
        int start, slots;
        QVector<std::pair<int, int>> sheets; // first, count
    } cases[] = {
        {5, 10, {{0, 8}, {8, 2}}},
        {12, 3, {{0, 1}, {1, 2}}},
        {1, 12, {{0, 12}}},
        {1, 25, {{0, 12}, {12, 12}, {24, 1}}},
        {3, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start);
        ASSERT_EQ(DmLabel_SheetCount(c.start, c.slots), c.sheets.size());
        for (int k = 0; k < c.sheets.size(); ++k) {
            const DmLabelRange r = DmLabel_Range(k, c.start, c.slots);
            EXPECT_EQ(std::make_pair(r.first, r.count), c.sheets[k]) << k;
        }
    }
}

class DmLabelPrint : public DmPrintTest
{
protected:
    void SetUp() override
    {
        DmPrintTest::SetUp();
        print::Layout_Load(QStringLiteral("タックシール"), false);
    }
    // Ten vehicles 品川 500 さ 1 to 10, found by the search and read back.
    QVector<DmOutSlot> tenVehicles()
    {
        for (int n = 1; n <= 10; ++n)
            store({CarID_Make(QStringLiteral("品川"), QStringLiteral("500"), QStringLiteral("さ"),
                              QString::number(n)),
                   QStringLiteral("顧客%1").arg(n), QStringLiteral("東京都品川区%1番").arg(n),
                   QStringLiteral("140-00%1").arg(n, 2, 10, QLatin1Char('0')),
                   QStringLiteral("CH-%1").arg(n)});
        QVector<DmOutSlot> slots = inspectionSlots();
        std::sort(slots.begin(), slots.end(), [](const DmOutSlot& a, const DmOutSlot& b) {
            return a.vehicle.chassisNo.mid(3).toInt() < b.vehicle.chassisNo.mid(3).toInt();
        });
        return slots;
    }
    // The label (1 to 12) whose name line 1 shows `name` (in wide characters, with the honorific) on a
    // page, 0 when none does.
    int labelOf(const printer::PrintPage& page, const QString& name)
    {
        const DmLabelSheet sheet = DmLabel_Sheet();
        const QString line = vb::StrConv(name, vb::vbWide) + QStringLiteral("　様");
        for (int k = 1; k <= kDmLabelsPerSheet; ++k)
            if (textAt(page, itemAt(QStringLiteral("宛名1")) + sheet.at(k)) == line)
                return k;
        return 0;
    }
};

TEST_F(DmLabelPrint, StartAtLabelFiveWithTenVehicles)
{
    const QVector<DmOutSlot> slots = tenVehicles();
    ASSERT_EQ(slots.size(), 10);
    openOn(false);
    ASSERT_TRUE(DmLabel_Print(slots, 5, DmPrintSettings{}));
    ASSERT_EQ(rec.finished().size(), 2);
    for (int n = 1; n <= 8; ++n)
        EXPECT_EQ(labelOf(rec.finished()[0], QStringLiteral("顧客%1").arg(n)), n + 4) << n;
    EXPECT_EQ(labelOf(rec.finished()[1], QStringLiteral("顧客9")), 1);
    EXPECT_EQ(labelOf(rec.finished()[1], QStringLiteral("顧客10")), 2);
    // Label 6 (the right column of the third row): every text at its item plus the label's corner.
    const printer::PrintPage& page = rec.finished()[0];
    const QPointF corner = DmLabel_Sheet().at(6);
    EXPECT_EQ(textAt(page, itemAt(QStringLiteral("郵便番号")) + corner), QStringLiteral("〒140-0002"));
    EXPECT_EQ(textAt(page, itemAt(QStringLiteral("住所1")) + corner), QStringLiteral("東京都品川区２番"));
    EXPECT_EQ(textEndingAt(page, itemAt(QStringLiteral("登録番号")) + corner), slots[1].vehicle.regNoText);
    EXPECT_LT(QLineF(corner, QPointF(1.6 + 101.6, 4 + 2 * 42.3)).length(), 1e-4);
    EXPECT_EQ(count(page, printer::PrintOp::Box), 0) << "no outlines on paper";
}

TEST_F(DmLabelPrint, PreviewOutlinesEmptyPlacesAndUnplatedVehicles)
{
    QVector<DmOutSlot> slots = tenVehicles().mid(0, 3);
    slots[1] = DmOutSlot{};
    slots[2].vehicle.carId = QStringLiteral("中古新規　0007");
    slots[2].vehicle.chassisNo = QStringLiteral("UNPLATED-7");
    openOn(true);
    ASSERT_TRUE(DmLabel_PrintSheet(slots, 12, 1, DmPrintSettings{}));
    const printer::PrintPage& page = rec.finished()[0];
    // The second sheet starts at label 1: the empty place keeps it, the unplated vehicle takes label 2.
    EXPECT_EQ(labelOf(page, QStringLiteral("顧客3")), 2);
    EXPECT_EQ(textEndingAt(page, itemAt(QStringLiteral("登録番号")) + DmLabel_Sheet().at(2)),
              QStringLiteral("UNPLATED-7"));
    // The outlines of all twelve labels, 7 mm right of their places.
    QVector<QRectF> boxes;
    for (const printer::PrintOp& op : page)
        if (op.kind == printer::PrintOp::Box)
            boxes << QRectF(QPointF(op.x1, op.y1), QPointF(op.x2, op.y2));
    ASSERT_EQ(boxes.size(), 12);
    const QRectF twelfth(DmLabel_Sheet().at(12) + QPointF(7, 0), QSizeF(86.4, 38.1));
    EXPECT_LT(QLineF(boxes[11].topLeft(), twelfth.topLeft()).length(), 1e-4);
    EXPECT_LT(QLineF(boxes[11].bottomRight(), twelfth.bottomRight()).length(), 1e-4);
    // Paging back lands on the first sheet, which holds the one label 12.
    openOn(true);
    ASSERT_TRUE(DmLabel_PrintSheet(slots, 12, 0, DmPrintSettings{}));
    EXPECT_EQ(labelOf(rec.finished()[0], QStringLiteral("顧客1")), 12);
    EXPECT_FALSE(DmLabel_PrintSheet(slots, 12, 2, DmPrintSettings{}));
}

} // namespace
} // namespace lm::test::dm_labels_test
