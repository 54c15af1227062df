// Direct-mail postcards: name and address lines, the postal-code boxes, the vehicle lines of the message,
// and both sides printed at the items of the shipped layouts, one and two postcards a sheet.

#include "dm_print_fixture.h"

#include "mail/dm_postcard.h"

namespace lm::test::dm_postcard_test
{
namespace
{

using namespace mail;

// The lines of a postcard for a name or an address, with the honorific "様" on or off.
DmCardLines card(const QString& name, const QString& address, bool honorific)
{
    return DmCard_Lines(name, address, honorific, QStringLiteral("様"));
}

TEST(DmCardLines, NameAndAddressLines)
{
    const bool on = true, off = false;
    // Four characters with the honorific: one line; without it the name stands on the middle line.
    EXPECT_EQ(card(QStringLiteral("見本太郎"), QString(), on).name,
              (QStringList{QStringLiteral("見本太郎　様"), QString(), QString()}));
    EXPECT_EQ(card(QStringLiteral("見本太郎"), QString(), off).name,
              (QStringList{QString(), QStringLiteral("見本太郎"), QString()}));
    // Narrow letters, digits and kana become wide after the cut at 16 characters.
    const QString longName = QStringLiteral("ｶﾌﾞｼｷｶﾞｲｼｬ ABC12") + QString(10, QChar(0x6A23));
    const DmCardLines l = card(longName, QString(), off);
    EXPECT_EQ(l.name[0], QStringLiteral("カブシキガイシャ　ＡＢＣ１２"));
    EXPECT_EQ(l.name[1], QString(10, QChar(0x6A23)));
    EXPECT_EQ(l.name[2], QString());

    // The text after the first blank of a line goes in front of the next one.
    const DmCardLines a =
        card(QString(), QStringLiteral("東京都品川区大井１－２－３ 見本ビル４０１号室"), on);
    EXPECT_EQ(a.addr[0], QStringLiteral("東京都品川区大井１－２－３　"));
    EXPECT_EQ(a.addr[1], QStringLiteral("見本ビル４０１号室"));
    EXPECT_EQ(a.addr[2], QString());
    EXPECT_TRUE(DmCard_LinesFit(a));
    // A line that takes the rest of the line before it is cut again: every line holds 16 characters.
    const DmCardLines early =
        card(QString(), QStringLiteral("東京都 品川区大井一丁目二番三号ノースゲートビル四〇一号室"), on);
    EXPECT_EQ(early.addr[0], QStringLiteral("東京都　"));
    EXPECT_EQ(early.addr[1], QStringLiteral("品川区大井一丁目二番三号ノースゲ"));
    EXPECT_EQ(early.addr[2], QStringLiteral("ートビル四〇一号室"));
    EXPECT_TRUE(DmCard_LinesFit(early));
    // Beyond 80 characters nothing is dropped: the last line keeps the rest and the lines do not fit
    // (the print sets that line smaller and the clerk is told before it).
    const DmCardLines full = card(QString(), QString(90, QChar(0x753A)), on);
    EXPECT_EQ(full.addr.join(QString()).size(), 90);
    EXPECT_EQ(full.addr[3].size(), 16);
    EXPECT_EQ(full.addr[4].size(), 26);
    EXPECT_FALSE(DmCard_LinesFit(full));
}

TEST(DmCardLines, PostalCodeBoxesAndMarkers)
{
    const struct {
        const char* zip;
        const char* boxes;
    } zips[] = {
        {"123-4567", "1234567"}, {"1234567", "1234567"}, {"12345", "12345"}, {"123", "123"}, {"", ""}};
    for (const auto& z : zips)
        EXPECT_EQ(DmZip_Boxes(QString::fromUtf8(z.zip)), QString::fromUtf8(z.boxes)) << z.zip;

    const struct {
        int paperType;
        QStringList markers;
    } runs[] = {
        {0, {QString(), QString(), QString()}},
        {1, {QStringLiteral("(左)"), QStringLiteral("(右)"), QStringLiteral("(左)")}},
        {2,
         {QStringLiteral("(左)"), QStringLiteral("(中)"), QStringLiteral("(右)"), QStringLiteral("(左)")}}};
    for (const auto& r : runs) {
        QStringList seen;
        QString m = DmSide_FirstMarker(r.paperType);
        for (int i = 0; i < r.markers.size(); ++i, m = DmSide_NextMarker(m, r.paperType))
            seen << m;
        EXPECT_EQ(seen, r.markers) << r.paperType;
    }
    EXPECT_EQ(DmCard_SheetCount(3, 0), 3);
    EXPECT_EQ(DmCard_SheetCount(4, 1), 2);
    EXPECT_EQ(DmCard_SheetCount(4, 2), 2);
    EXPECT_EQ(DmCard_SheetCount(0, 1), 0);
}

TEST(DmCardMessage, VehicleLinesByKind)
{
    DmCardRun run;
    run.message = DmMsg_Split(QStringLiteral("いつもありがとうございます。\r\n"), 1);
    ASSERT_EQ(run.message.count, 2);
    DmOutSlot slot;
    slot.vehicle.dueDate = QDate(2024, 6, 20);
    const struct {
        int kind;
        QStringList tail;
    } kinds[] = {
        {1, {QStringLiteral(" "), QStringLiteral("     次回の車検時期は 2024年 06月 です")}},
        {2, {QStringLiteral(" "), QStringLiteral("     次回の点検時期は 2024年 06月 です")}},
        {3,
         {QStringLiteral(" "), QStringLiteral("     前回の入庫時期は 2024年 06月 でした"),
          QStringLiteral("     (既に他車にお乗り替えの節はご容赦下さい)"), QString()}},
    };
    for (const auto& k : kinds) {
        run.kind = k.kind;
        const QStringList lines = DmCard_MessageLines(run, slot);
        EXPECT_EQ(lines.mid(0, 2), (QStringList{QStringLiteral("いつもありがとうございます。"), QString()}));
        EXPECT_EQ(lines.mid(2), k.tail) << k.kind;
    }
}

TEST(DmCardMessage, PlannedPartsWithMonthsNamesAndAmounts)
{
    DmCardRun run;
    run.kind = 0;
    run.partHead = QStringLiteral("次回交換予定の部品は以下の通りです。見出しの残り");
    run.message = DmMsg_Split(QStringLiteral("本文\r\n"), 0);
    DmOutSlot slot;
    const auto part = [](const char* name, const QDate& planned, int inPeriod, int issue, double count,
                         double cost) {
        DmPart p;
        p.name = QString::fromUtf8(name);
        p.planned = planned;
        p.inPeriod = inPeriod;
        p.issue = issue;
        p.count = count;
        p.cost = cost;
        return p;
    };
    const QDate june(2024, 6, 1), july(2024, 7, 1);
    slot.parts = {part("エンジンオイル", june, 1, 1, 3, 4115), part("ワイパーゴム", july, 1, 0, 1, 0),
                  part("ブレーキ液", QDate(2024, 9, 1), 0, 0, 1, 900),
                  part("とても長い部品の名前でも二十一文字で切れます", june, 1, 2, 0.4, 1)};
    const QString yen = QStringLiteral(" ¥  12,345");
    const auto blanks = [](int n) { return QString(n, QChar(0x3000)); };
    const QString oil = QStringLiteral("･2024年06月 エンジンオイル") + blanks(4) + yen;
    const QString oilUnnamed = QStringLiteral("･2024年06月") + blanks(12) + yen;
    const QString wiper = QStringLiteral("･2024年07月 ワイパーゴム") + blanks(5) + u' ';
    const QString wiperUnnamed = QStringLiteral("･2024年07月") + blanks(12) + u' ';
    const QString longPart = QStringLiteral("･2024年06月 とても長い部品の名前で ");
    const QString longUnnamed = QStringLiteral("･2024年06月") + blanks(12) + u' ';
    const struct {
        int condition;
        QStringList parts;
    } conditions[] = {
        {0, {oil, wiper, longPart}},
        // Not yet mailed: a name only where the part was not mailed.
        {1, {oilUnnamed, wiper, longUnnamed}},
        // Mailed already: a name where a mail bit is set.
        {2, {oil, wiperUnnamed, longPart}},
    };
    for (const auto& c : conditions) {
        run.condition = c.condition;
        const QStringList lines = DmCard_MessageLines(run, slot);
        ASSERT_EQ(lines.size(), 2 + 1 + 3) << c.condition;
        EXPECT_EQ(lines[2], run.partHead.left(24));
        EXPECT_EQ(lines.mid(3), c.parts) << c.condition;
    }
    // Amounts of seven and eight digits keep every digit.
    slot.parts = {part("エンジンオイル", june, 1, 1, 1, 1234567),
                  part("エンジンオイル", june, 1, 1, 2, 6000000)};
    run.condition = 0;
    const QStringList big = DmCard_MessageLines(run, slot);
    ASSERT_EQ(big.size(), 2 + 1 + 2);
    EXPECT_TRUE(big[3].endsWith(QStringLiteral(" ¥1,234,567"))) << big[3].toStdString();
    EXPECT_TRUE(big[4].endsWith(QStringLiteral(" ¥12,000,000"))) << big[4].toStdString();
}

class DmPostcardPrint : public DmPrintTest
{
protected:
    DmCardRun run(int kind, int paperType)
    {
        DmCardRun r;
        r.kind = kind;
        r.kindText = QStringLiteral("車検整備");
        r.message = DmMsg_Split(QStringLiteral("お知らせ\r\n"), kind);
        r.settings.paperType = paperType;
        r.settings.companies = {QStringLiteral("見本自動車"), QStringLiteral("東京都品川区1-1"),
                                QStringLiteral("TEL 03-0000-0000"), QString()};
        return r;
    }
};

TEST_F(DmPostcardPrint, AddressSideAtTheItemsOfOnePostcardASheet)
{
    store({CarID_Make(QStringLiteral("品川"), QStringLiteral("500"), QStringLiteral("さ"),
                      QStringLiteral("1234")),
           QStringLiteral("見本太郎"), QStringLiteral("東京都品川区大井１－２－３ 見本ビル"),
           QStringLiteral("140-0011"), QStringLiteral("ABC-0001")});
    QVector<DmOutSlot> slots = inspectionSlots();
    ASSERT_EQ(slots.size(), 1);
    slots[0].row.person = QStringLiteral(" 鈴木 ");
    print::Layout_Load(QStringLiteral("DM表面(縦1列)"), false);
    for (int kind : {1, 2, 0}) {
        SCOPED_TRACE(kind);
        openOn(false);
        ASSERT_TRUE(DmCardFront_Print(run(kind, 0), slots));
        ASSERT_EQ(rec.finished().size(), 1);
        const printer::PrintPage& page = rec.finished()[0];
        const QString digits = QStringLiteral("1400011");
        for (int k = 1; k <= 7; ++k)
            EXPECT_EQ(textAt(page, itemAt(QStringLiteral("郵便番号%1").arg(k))), digits.mid(k - 1, 1));
        EXPECT_EQ(textAt(page, itemAt(QStringLiteral("住所1"))),
                  QStringLiteral("東京都品川区大井１－２－３　"));
        EXPECT_EQ(textAt(page, itemAt(QStringLiteral("住所2"))), QStringLiteral("見本ビル"));
        EXPECT_EQ(textAt(page, itemAt(QStringLiteral("宛名1"))), QStringLiteral("見本太郎　様"));
        EXPECT_EQ(textAt(page, itemAt(QStringLiteral("宛名2"))), QString());
        EXPECT_EQ(textAt(page, itemAt(QStringLiteral("整備種別"))), QStringLiteral("車検整備"));
        const QString due = kind == 0   ? QStringLiteral("裏面をご覧下さい")
                            : kind == 2 ? QStringLiteral("2024年 06月 末日")
                                        : QStringLiteral("2024年 06月");
        EXPECT_EQ(textAt(page, itemAt(QStringLiteral("有効期限"))), due);
        EXPECT_EQ(textAt(page, itemAt(QStringLiteral("題有効期限1"))),
                  kind == 2 ? QStringLiteral("点　検") : QStringLiteral("車　検"));
        EXPECT_EQ(textAt(page, itemAt(QStringLiteral("車名"))), QStringLiteral("サンプル ABC-123"));
        EXPECT_EQ(textAt(page, itemAt(QStringLiteral("登録番号"))), slots[0].vehicle.regNoText);
        EXPECT_EQ(textAt(page, itemAt(QStringLiteral("車台番号"))), QStringLiteral("ABC-0001"));
        EXPECT_EQ(textAt(page, itemAt(QStringLiteral("会社名2"))), QStringLiteral("東京都品川区1-1"));
        EXPECT_EQ(textAt(page, itemAt(QStringLiteral("担当者氏名"))), QStringLiteral("担当者　/　鈴木"));
        // The frame, its centre line and a rule above each of the four titled rows.
        EXPECT_EQ(count(page, printer::PrintOp::Box), 1);
        EXPECT_EQ(count(page, printer::PrintOp::Line), 1 + 4);
    }
}

TEST_F(DmPostcardPrint, UnplatedVehicleEmptyPlacesAndTwoPostcardsASheet)
{
    const QString plated = CarID_Make(QStringLiteral("品川"), QStringLiteral("500"), QStringLiteral("さ"),
                                      QStringLiteral("1234"));
    store({plated, QStringLiteral("甲"), QStringLiteral("住所甲"), QStringLiteral("1234567"),
           QStringLiteral("C-1")});
    QVector<DmOutSlot> slots = inspectionSlots();
    ASSERT_EQ(slots.size(), 1);
    // An unplated vehicle, an empty place, and the plated one again: 甲, empty, 中古新規, padding.
    DmOutSlot unplated = slots[0];
    unplated.vehicle.carId = QStringLiteral("中古新規　0001");
    unplated.vehicle.regNoText = unplated.vehicle.carId;
    unplated.vehicle.chassisNo = QStringLiteral("UNPLATED-9");
    slots = {slots[0], DmOutSlot{}, unplated, DmOutSlot{}};
    print::Layout_Load(QStringLiteral("DM表面(縦2列)"), false);
    openOn(false);
    ASSERT_TRUE(DmCardFront_Print(run(1, 1), slots));
    ASSERT_EQ(rec.finished().size(), 2);
    const printer::PrintPage& first = rec.finished()[0];
    const printer::PrintPage& second = rec.finished()[1];
    EXPECT_EQ(textAt(first, itemAt(QStringLiteral("(左)宛名1"))), QStringLiteral("甲　様"));
    EXPECT_EQ(textAt(first, itemAt(QStringLiteral("(右)宛名1"))), QString())
        << "the empty place keeps its card";
    EXPECT_EQ(textAt(second, itemAt(QStringLiteral("(左)車台番号"))), QStringLiteral("UNPLATED-9"));
    EXPECT_EQ(textAt(second, itemAt(QStringLiteral("(左)登録番号"))), QString());
    EXPECT_EQ(itemAt(QStringLiteral("(右)宛名1")).x() - itemAt(QStringLiteral("(左)宛名1")).x(), 114);

    // A sheet on which nothing prints is not output; nothing at all: no document.
    openOn(false);
    ASSERT_TRUE(DmCardFront_Print(run(1, 1), {DmOutSlot{}, DmOutSlot{}, slots[0], DmOutSlot{}}));
    EXPECT_EQ(rec.finished().size(), 1);
    const int ended = rec.endedCount();
    openOn(false);
    EXPECT_FALSE(DmCardFront_Print(run(1, 1), {DmOutSlot{}, DmOutSlot{}}));
    EXPECT_EQ(rec.endedCount(), ended);

    // The preview shows one sheet a page; there is no sheet past the last.
    openOn(true);
    EXPECT_TRUE(DmCard_PrintSheet(DmCardSide::Front, run(1, 1), slots, 1));
    EXPECT_EQ(textAt(rec.finished()[0], itemAt(QStringLiteral("(左)車台番号"))),
              QStringLiteral("UNPLATED-9"));
    EXPECT_FALSE(DmCard_PrintSheet(DmCardSide::Front, run(1, 1), slots, 2));
    EXPECT_FALSE(DmCard_PrintSheet(DmCardSide::Front, run(1, 1), slots, -1));
}

TEST_F(DmPostcardPrint, MessageSideLinesAndMoreLinesThanTheLayoutHolds)
{
    store({CarID_Make(QStringLiteral("品川"), QStringLiteral("500"), QStringLiteral("さ"),
                      QStringLiteral("1234")),
           QStringLiteral("甲"), QString(), QString(), QString()});
    QVector<DmOutSlot> slots = inspectionSlots();
    ASSERT_EQ(slots.size(), 1);
    slots[0].row.person = QStringLiteral("鈴木");
    slots[0].vehicle.dueDate = QDate(2024, 6, 1);
    print::Layout_Load(QStringLiteral("DM裏面(縦1列)"), false);
    DmCardRun r = run(1, 0);
    openOn(false);
    ASSERT_TRUE(DmCardBack_Print(r, slots));
    const printer::PrintPage& page = rec.finished()[0];
    EXPECT_EQ(textAt(page, itemAt(QStringLiteral("DMメッセージ1"))), QStringLiteral("お知らせ"));
    // The items print their texts without the blanks around them.
    EXPECT_EQ(textAt(page, itemAt(QStringLiteral("DMメッセージ4"))),
              QStringLiteral("次回の車検時期は 2024年 06月 です"));
    EXPECT_EQ(textAt(page, itemAt(QStringLiteral("担当者氏名"))), QStringLiteral("担当者　/　鈴木"));
    EXPECT_EQ(count(page, printer::PrintOp::Box), 1);

    // A later-maintenance vehicle with 60 planned parts: the lines past the layout's items are left
    // out, the run goes on to the next vehicle.
    r.kind = 0;
    r.partHead = QStringLiteral("交換予定部品");
    slots[0].parts.resize(60);
    for (DmPart& p : slots[0].parts) {
        p.name = QStringLiteral("部品");
        p.planned = QDate(2024, 6, 1);
        p.inPeriod = 1;
    }
    slots.append(slots[0]);
    openOn(false);
    ASSERT_TRUE(DmCardBack_Print(r, slots));
    ASSERT_EQ(rec.finished().size(), 2);
    for (const printer::PrintPage& p : rec.finished()) {
        EXPECT_EQ(count(p, printer::PrintOp::Text), 25 + 1)
            << "every message item but the empty line, and the person";
        EXPECT_EQ(textAt(p, itemAt(QStringLiteral("DMメッセージ26"))),
                  QStringLiteral("･2024年06月 部品") + QString(9, QChar(0x3000)));
    }
}

// A printer that takes the pages but never gets the document out.
class FailingPrinter : public printer::RecordingDevice
{
public:
    bool endDoc() override { return false; }
};

TEST_F(DmPostcardPrint, APrintThatDoesNotReachThePrinterAnswersFalse)
{
    store({CarID_Make(QStringLiteral("品川"), QStringLiteral("500"), QStringLiteral("さ"),
                      QStringLiteral("1234")),
           QStringLiteral("甲"), QString(), QString(), QString()});
    const QVector<DmOutSlot> slots = inspectionSlots();
    ASSERT_EQ(slots.size(), 1);
    FailingPrinter failing;
    print::printState().PrtTarget = &failing;
    failing.startDoc();
    print::Layout_Load(QStringLiteral("DM裏面(縦1列)"), false);
    // The caller records the mail only on true: nothing is recorded for this run.
    EXPECT_FALSE(DmCardBack_Print(run(1, 0), slots));
    EXPECT_FALSE(DmCardFront_Print(run(1, 0), slots));
    print::printState().PrtTarget = nullptr;
}

} // namespace
} // namespace lm::test::dm_postcard_test
