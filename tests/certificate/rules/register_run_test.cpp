// The register print run: sheets, rows above the start, subtotals, sides, the print position and the
// frame of register layout 1.
#include "certificate/register/register_fixture.h"

#include "certificate/register/register_frame.h"
#include "platform/codepage/codepage.h"
#include "support/page_ops.h"

namespace lm::test
{
namespace
{

using namespace certificate;

class RegisterRunTest : public RegisterTest
{
protected:
    // The sheet's texts at an item of the loaded layout, by their y (row offsets included).
    QStringList textsAt(int sheet, const QString& item) const
    {
        int i = 0;
        if (!print::Layout_FindItem(item, i))
            return {QStringLiteral("(no item)")};
        const print::LoadedLayout& l = print::loadedLayout();
        QStringList out;
        for (const printer::PrintOp& op : sheets.sheets.value(sheet))
            if (op.kind == printer::PrintOp::Text && std::abs(op.y1 - l.LayoutY[i]) < 0.05 &&
                std::abs(op.x1 - l.LayoutX[i]) < 15)
                out << op.text;
        return out;
    }
    // The text of a subtotal slot of the standard layout (5 mm per slot).
    QString subtotal(int sheet, const QString& item, int slot) const
    {
        int i = 0;
        print::Layout_FindItem(item, i);
        const print::LoadedLayout& l = print::loadedLayout();
        for (const printer::PrintOp& op : sheets.sheets.value(sheet))
            if (op.kind == printer::PrintOp::Text && std::abs(op.y1 - l.LayoutY[i]) < 0.05 &&
                op.x1 < l.LayoutX[i] + 5 * slot + 0.01 && op.x1 > l.LayoutX[i] + 5 * slot - 5)
                return op.text;
        return {};
    }
};

TEST_F(RegisterRunTest, RangeFromRow5FillsTwoSheetsWithTheRowsAboveCounted)
{
    addCertificates(97, 136);
    DaichoSnapshot s = open();
    ASSERT_EQ(opened, stays());
    range(s, 101, 136, 5);
    const DaichoOutcome printed = Daicho_Command(s, 0);
    ASSERT_GE(prompter.asked.size(), 3);
    EXPECT_EQ(prompter.asked[0].title, QStringLiteral("保安基準適合証交付簿印字確認"));
    EXPECT_EQ(prompter.asked[0].text,
              QStringLiteral("交付簿へ印字する適合証交付番号は101から136までです。\r\n"
                             "最初の交付簿は1枚目の5行目から印字します。\r\n"
                             "指定した範囲を印字するのに必要な交付簿は2枚です。\r\n"
                             "印字しても指定した範囲のデータは削除されません。\r\n交付簿を印字しますか？"));
    EXPECT_TRUE(prompter.asked[2].text.endsWith(
        QStringLiteral("プリンタに2枚目の交付簿をセットし印字可状態にして下さい。")));
    ASSERT_EQ(sheets.sheets.size(), 2);
    EXPECT_EQ(printed, stays());
    // Row 5 of the first sheet holds 101: 4 pitches below the first row.
    int i = 0;
    ASSERT_TRUE(print::Layout_FindItem(QStringLiteral("交付番号"), i));
    const float firstRowY = print::loadedLayout().LayoutY[i];
    bool found = false;
    for (const printer::PrintOp& op : sheets.sheets[0])
        if (op.text == QStringLiteral("101")) {
            found = true;
            EXPECT_NEAR(op.y1, firstRowY + 40, 0.01);
        }
    EXPECT_TRUE(found);
    EXPECT_FALSE(sheets.textsOf(0).contains(QStringLiteral("100")))
        << "the rows above are counted, not printed";
    // Both sheets are whole: 20 passenger cars (slot 2) with stickers, the rows above included.
    for (int sheet = 0; sheet < 2; ++sheet) {
        EXPECT_EQ(subtotal(sheet, QStringLiteral("適合証小計"), 2), QStringLiteral("20")) << sheet;
        EXPECT_EQ(subtotal(sheet, QStringLiteral("適合標章小計"), 2), QStringLiteral("20")) << sheet;
        EXPECT_EQ(textsAt(sheet, QStringLiteral("適合標章計")), QStringList{QStringLiteral("20")});
    }
    // The office block prints once, on the sheet whose first row was printed.
    EXPECT_FALSE(sheets.textsOf(0).contains(QStringLiteral("ミドリ自動車整備")));
    EXPECT_TRUE(sheets.textsOf(1).contains(QStringLiteral("ミドリ自動車整備")));
    const settings::RegisterPosition p = position();
    EXPECT_EQ(p.row, 20);
    EXPECT_EQ(p.lastNo, 136);
}

TEST_F(RegisterRunTest, SubtotalsOnlyForSheetsWhoseEveryNumberWasFound)
{
    addCertificates(1, 6);
    addCertificate(7, 2, 1, QString(), false); // no F保険 row
    addCertificates(8, 10);
    addCertificates(21, 30);
    DaichoSnapshot s = open();
    range(s, 1, 30, 1);
    s.subtotalOption = 3; // also the sheet where the range ends
    Daicho_Command(s, 0);
    ASSERT_EQ(sheets.sheets.size(), 2);
    // Sheet 1 misses 7's certificate data and 11 to 20 altogether: no subtotals, the numbers all there.
    EXPECT_TRUE(textsAt(0, QStringLiteral("適合標章計")).isEmpty());
    for (const char* n : {"7", "11", "20"})
        EXPECT_TRUE(sheets.textsOf(0).contains(QString::fromUtf8(n))) << n;
    EXPECT_EQ(textsAt(1, QStringLiteral("適合標章計")), QStringList{QStringLiteral("10")});

    // "印字しない": a range ending inside a sheet gets no subtotals.
    sheets.sheets.clear();
    range(s, 21, 30, 1);
    s.subtotalOption = 2;
    Daicho_Command(s, 0);
    ASSERT_EQ(sheets.sheets.size(), 1);
    EXPECT_TRUE(textsAt(0, QStringLiteral("適合標章計")).isEmpty());
}

TEST_F(RegisterRunTest, DoubleSidedRunSwitchesToTheBackWhenTheFrontIsFull)
{
    setCond2(QStringLiteral("両面印字"), 1);
    settings::prtIni().cond2.R[settings::prtinit::c2::kFrontTopOffset] = 2;
    settings::prtIni().cond2.R[settings::prtinit::c2::kBackTopOffset] = 5;
    addCertificates(1, 25);
    DaichoSnapshot s = open();
    EXPECT_TRUE(s.sideEnabled);
    EXPECT_EQ(s.sideOption, 4);
    range(s, 1, 25, 1);
    Daicho_Command(s, 0);
    ASSERT_EQ(sheets.sheets.size(), 2);
    EXPECT_EQ(s.sideOption, 5);
    int i = 0;
    print::Layout_FindItem(QStringLiteral("交付番号"), i);
    const float y = print::loadedLayout().LayoutY[i];
    for (const auto& [sheet, text, shift] : {std::tuple{0, "1", 2.0f}, {1, "21", 5.0f}})
        for (const printer::PrintOp& op : sheets.sheets[sheet])
            if (op.text == QString::fromUtf8(text)) {
                EXPECT_NEAR(op.y1, y + shift, 0.01) << "side offsets of sheet " << sheet;
            }
    settings::RegisterPosition p = position();
    EXPECT_EQ(p.side, 1);
    EXPECT_EQ(p.row, 5);
    EXPECT_EQ(p.lastNo, 25);

    // Filling the back switches to the front again.
    addCertificates(26, 40);
    s = open();
    EXPECT_EQ(s.sideOption, 5);
    EXPECT_EQ(s.number[2].value, 6);
    range(s, 26, 40, 6);
    Daicho_Command(s, 0);
    EXPECT_EQ(s.sideOption, 4);
    EXPECT_EQ(position().side, 0);
    EXPECT_EQ(position().row, 20);
}

TEST_F(RegisterRunTest, CancelAtTheSecondSheetKeepsThePositionAfterTheFirst)
{
    addCertificates(101, 136);
    DaichoSnapshot s = open();
    print::usePrinterTarget(); // the PDF writer
    range(s, 101, 136, 5);
    prompter.answer(AnsYes);
    prompter.answer(AnsOk);
    prompter.answer(AnsCancel);
    EXPECT_EQ(Daicho_Command(s, 0), stays());
    EXPECT_EQ(pdfs().size(), 1);
    const settings::RegisterPosition p = position();
    EXPECT_EQ(p.row, 20);
    EXPECT_EQ(p.lastNo, 116);
    // The next opening continues on the next sheet with the next number.
    s = open();
    EXPECT_EQ(s.number[0].value, 117);
    EXPECT_EQ(s.number[2].value, 1);
}

TEST_F(RegisterRunTest, ASheetThatFailsIsNeitherPrintedNorRecorded)
{
    addCertificates(1, 30);
    // Number 25's register row is damaged: its read fails in the second sheet.
    exec(dbname::Kakushu, QStringLiteral("F台帳"),
         QStringLiteral("UPDATE %T SET 車両ID = NULL WHERE 交付番号 = 25"));
    DaichoSnapshot s = open();
    range(s, 1, 30, 1);
    EXPECT_EQ(Daicho_Command(s, 0), closes());
    EXPECT_EQ(sheets.sheets.size(), 1);
    EXPECT_EQ(sheets.aborted, 1);
    EXPECT_EQ(prompter.last().title, QStringLiteral("台帳印字"));
    EXPECT_EQ(position().row, 20);
    EXPECT_EQ(position().lastNo, 20);
}

// A sheet's position reaches PRTINIT.ini only once the sheet got out: while it goes out the file still
// holds the sheet before's, and a sheet that does not get out leaves it so, with nothing of the write left.
TEST_F(RegisterRunTest, ASheetsPositionIsStoredOnlyOnceTheSheetGotOut)
{
    addCertificates(1, 30);
    DaichoSnapshot s = open();
    range(s, 1, 30, 1);
    QList<int> stored;
    sheets.onEnd = [&] {
        stored << position().lastNo;
        return stored.size() < 2;
    };
    Daicho_Command(s, 0);
    EXPECT_EQ(stored, (QList<int>{0, 20}));
    EXPECT_EQ(sheets.sheets.size(), 1);
    EXPECT_EQ(position().row, 20);
    EXPECT_EQ(position().lastNo, 20);
    const QStringList left = QDir(settings::paths().DataDir)
                                 .entryList({QStringLiteral("PRTINIT.ini*")}, QDir::Files | QDir::Hidden);
    EXPECT_EQ(left, QStringList{QStringLiteral("PRTINIT.ini")});
}

TEST_F(RegisterRunTest, NoPrinterLeavesThePositionAsItWas)
{
    addCertificates(1, 5);
    writeFile(settings::RegisterPosition_LocalPath(),
              cp932::encode(QStringLiteral("[印字条件2]\r\n前回印字行=3\r\n前回印字終了番号=2\r\n")));
    DaichoSnapshot s = open();
    print::usePrinterTarget();
    // The print system knows one queue, not the one the settings name.
    const QString tools = path(QStringLiteral("tools"));
    QDir().mkpath(tools);
    writeFile(tools + QStringLiteral("/lpstat"), QByteArray("#!/bin/sh\necho Office\n"));
    QFile(tools + QStringLiteral("/lpstat")).setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const QByteArray savedPath = qgetenv("PATH");
    qputenv("PATH", tools.toLocal8Bit() + ':' + savedPath);
    settings::sysIni().PrinterName = QStringLiteral("Other");
    range(s, 3, 5, 4);
    const DaichoOutcome printed = Daicho_Command(s, 0);
    qputenv("PATH", savedPath);
    EXPECT_TRUE(
        messages().contains(QStringLiteral("ｴﾗｰﾒｯｾｰｼﾞ|ﾌﾟﾘﾝﾀﾄﾞﾗｲﾊﾞがありません｡\r\n処理を中断します｡")));
    EXPECT_EQ(printed, closes());
    EXPECT_TRUE(pdfs().isEmpty());
    EXPECT_EQ(position().row, 3);
    EXPECT_EQ(position().lastNo, 2);
}

// Two clerks printing the register: the one who opened first continues from the other's position, and a
// run that the other's run overtakes stops with a message and never writes the position back.
TEST_F(RegisterRunTest, ARunSinceTheOpeningMovesTheStartBeforeAnythingIsPrinted)
{
    addCertificates(1, 30);
    writeFile(settings::RegisterPosition_LocalPath(),
              cp932::encode(QStringLiteral("[印字条件2]\r\n前回印字行=3\r\n前回印字終了番号=2\r\n")));
    DaichoSnapshot s = open();
    ASSERT_EQ(s.number[0].value, 3);
    ASSERT_EQ(s.number[2].value, 4);
    // The other workstation prints numbers 3 to 8 meanwhile.
    ASSERT_TRUE(settings::RegisterPosition_Write({0, 9, 8}));
    range(s, 3, 5, 4);
    Daicho_Command(s, 0);
    EXPECT_EQ(prompter.last().title, QStringLiteral("台帳印字"));
    EXPECT_TRUE(prompter.last().text.startsWith(QStringLiteral("他の端末で交付簿が印字されたため")));
    EXPECT_TRUE(sheets.sheets.isEmpty());
    EXPECT_EQ(s.number[0].value, 9);
    EXPECT_EQ(s.number[2].value, 10);
    EXPECT_EQ(position().lastNo, 8);
    // Printed now, it continues from there.
    range(s, 9, 10, 10);
    Daicho_Command(s, 0);
    ASSERT_EQ(sheets.sheets.size(), 1);
    EXPECT_EQ(position().row, 11);
    EXPECT_EQ(position().lastNo, 10);
}

TEST_F(RegisterRunTest, ARunOvertakenByAnotherStopsAndLeavesTheOthersPosition)
{
    addCertificates(1, 40);
    DaichoSnapshot s = open();
    range(s, 1, 40, 1);
    // While this clerk sets the first sheet, the other workstation prints up to number 25.
    prompter.onAsk = [](const MessageRequest& r) {
        if (r.text.contains(QStringLiteral("1枚目の交付簿")))
            settings::RegisterPosition_Write({0, 5, 25});
    };
    Daicho_Command(s, 0);
    ASSERT_EQ(sheets.sheets.size(), 1) << "the second sheet is not asked for";
    EXPECT_TRUE(prompter.last().text.startsWith(QStringLiteral("交付簿を印字している間に他の端末でも")));
    EXPECT_TRUE(prompter.last().text.contains(QStringLiteral("交付番号25の5行目")));
    EXPECT_EQ(position().row, 5);
    EXPECT_EQ(position().lastNo, 25);
}

TEST_F(RegisterRunTest, Layout1DrawsItsFrameOnBlankA3)
{
    setLayout(QStringLiteral("台帳(様式1)"));
    addCertificates(1, 3);
    DaichoSnapshot s = open();
    EXPECT_TRUE(s.frameVisible);
    Daicho_Command(s, 4);
    EXPECT_EQ(prompter.last().title, QStringLiteral("保適交付簿の枠印字"));
    ASSERT_EQ(sheets.sheets.size(), 1);
    // The paper of the print: A3 landscape.
    const settings::PaperSizeRec& a3 = settings::paperSizeTbl()[15];
    const QSizeF paper =
        printer::paperFor(a3.Code, a3.FormName, a3.Orientation, a3.Width, a3.Height, {}).sizeMm();
    EXPECT_NEAR(paper.width(), 420, 0.5);
    EXPECT_NEAR(paper.height(), 297, 0.5);
    const printer::PrintPage& page = sheets.sheets[0];
    const auto box = std::find_if(page.begin(), page.end(), [](const printer::PrintOp& op) {
        return op.kind == printer::PrintOp::Box;
    });
    ASSERT_NE(box, page.end());
    EXPECT_NEAR(box->x1, 16.95, 0.01);
    EXPECT_NEAR(box->y1, 17.25, 0.01);
    EXPECT_NEAR(box->x2, 387.59, 0.01);
    EXPECT_NEAR(box->y2, 270.25, 0.01);
    const int lines = int(std::count_if(page.begin(), page.end(), [](const printer::PrintOp& op) {
        return op.kind == printer::PrintOp::Line;
    }));
    EXPECT_EQ(lines, int(RegisterFrame_Rules().size()));
    // Row 20's number 11.5 mm × 19 below row 1's, the title once.
    QVector<double> noY;
    for (const printer::PrintOp& op : page)
        if (op.text == QStringLiteral("1") || op.text == QStringLiteral("20"))
            noY << op.y1;
    ASSERT_EQ(noY.size(), 2);
    EXPECT_NEAR(noY[1] - noY[0], 190 * 1.15, 0.01);
    EXPECT_EQ(sheets.textsOf(0).filter(QStringLiteral("保安基準適合証等交付及び代務決済簿")).size(), 1);

    // A print run asks for the frame on each sheet that starts at row 1.
    sheets.sheets.clear();
    prompter.asked.clear();
    range(s, 1, 3, 1);
    Daicho_Command(s, 0);
    ASSERT_EQ(sheets.sheets.size(), 1);
    EXPECT_TRUE(
        messages().contains(QStringLiteral("保適交付簿の枠印字|様式1様仕様の交付簿(枠)印字も行いますか？")));
    EXPECT_TRUE(std::any_of(sheets.sheets[0].begin(), sheets.sheets[0].end(),
                            [](const printer::PrintOp& op) { return op.kind == printer::PrintOp::Box; }));
    EXPECT_TRUE(sheets.textsOf(0).contains(QStringLiteral("    3")) ||
                sheets.textsOf(0).contains(QStringLiteral("3")));
}

// The frame is laid out on a run's first sheet and repeated on the others: every later sheet prints as it
// prints when it is the first sheet of a run of its own, call for call.
TEST_F(RegisterRunTest, EachSheetOfARunPrintsAsTheFirstSheetOfARunOfItsOwn)
{
    setLayout(QStringLiteral("台帳(様式1)"));
    addCertificates(1, 45);
    DaichoSnapshot s = open();
    range(s, 1, 45, 1);
    s.subtotalOption = 3;
    Daicho_Command(s, 0);
    ASSERT_EQ(sheets.sheets.size(), 3);
    const QVector<printer::PrintPage> run = sheets.sheets;
    EXPECT_GT(run[1].size(), run[0].size() / 2);
    for (int sheet = 0; sheet < 3; ++sheet) {
        sheets.sheets.clear();
        s = open();
        range(s, 1 + 20 * sheet, qMin(45, 20 * (sheet + 1)), 1);
        s.subtotalOption = 3;
        Daicho_Command(s, 0);
        ASSERT_EQ(sheets.sheets.size(), 1) << sheet;
        EXPECT_EQ(PageOps_Described(sheets.sheets[0]), PageOps_Described(run[sheet]))
            << "sheet " << sheet + 1;
    }
}

} // namespace
} // namespace lm::test
