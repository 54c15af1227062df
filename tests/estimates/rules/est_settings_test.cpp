// The estimate settings of SYSINIT.ini as the settings screen saves them (one write, CP932 read back, a
// refused write and a refused number), and the settings list: its pages of 18 rows and what a page
// prints on the recording target.

#include "estimates/est_fixture.h"

#include "estimates/est_settings.h"
#include "platform/ini/ini_file.h"
#include "platform/printer/recording_device.h"
#include "print/print_cuts.h"
#include "support/paper_check.h"
#include "support/paper_tables.h"
#include "support/paper_widest.h"
#include "support/qstring_printer.h"

#include <QFile>

namespace lm::test::est_settings_test
{
namespace
{

using namespace lm::estimates;

class EstSettingsTest : public EstimateTest
{
protected:
    QString sysinit() const { return settings::paths().DataDir + QStringLiteral("/SYSINIT.ini"); }
    QString key(const QString& k) const
    {
        return ini::GetPrivateProfileString(QStringLiteral("概算見積"), k, QStringLiteral("(none)"),
                                            sysinit());
    }
    QByteArray bytes() const
    {
        QFile f(sysinit());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

TEST_F(EstSettingsTest, SavedInOneWriteAndReadBack)
{
    settings::mitsumoriIni().TaxDisplay = 2; // not 0: tax shown apart
    EstSettingsEntry e = EstSettings_FromIni();
    EXPECT_EQ(e.taxSel, 1);
    EXPECT_EQ(e.companyText, QStringLiteral("\r\n\r\n\r\n\r\n"));
    e.taxRate = 10;
    e.currentNo = 123;
    e.digits = 5;
    e.noLeadingZeros = true;
    e.companyText = QStringLiteral("ﾙﾒｽﾀ自動車\r\n東京都\r\nTEL 03\r\nFAX 03\r\n五行目");
    ASSERT_TRUE(EstSettings_Save(e));
    EXPECT_EQ(prompter.last().text, QStringLiteral("設定値を登録しました。"));
    EXPECT_EQ(key(QStringLiteral("消費税表示方式")), QStringLiteral("1"));
    EXPECT_EQ(key(QStringLiteral("消費税率")), QStringLiteral("10"));
    EXPECT_EQ(key(QStringLiteral("見積No.")), QStringLiteral("123"));
    EXPECT_EQ(key(QStringLiteral("見積No.最大桁数")), QStringLiteral("5"));
    EXPECT_EQ(key(QStringLiteral("見積No.FORMAT")), QStringLiteral("1"));
    EXPECT_EQ(key(QStringLiteral("0印字会社名")), QStringLiteral("ﾙﾒｽﾀ自動車"));
    EXPECT_EQ(key(QStringLiteral("3印字会社名")), QStringLiteral("FAX 03"));
    EXPECT_EQ(key(QStringLiteral("4印字会社名")), QStringLiteral("(none)"));
    // The file is CP932 text: half-width katakana as single bytes.
    EXPECT_TRUE(bytes().contains(QByteArray("0\x88\xf3\x8e\x9a\x89\xef\x8e\xd0\x96\xbc=\xd9\xd2\xbd\xc0")));
    // The globals follow the file.
    EXPECT_EQ(settings::mitsumoriIni().TaxDisplay, 1);
    EXPECT_EQ(settings::mitsumoriIni().TaxRate, 10.0f);
    EXPECT_EQ(settings::mitsumoriIni().CompanyLines.value(1), QStringLiteral("東京都"));

    // Two lines: the others are written empty.
    e.companyText = QStringLiteral("一行目\r\n二行目");
    ASSERT_TRUE(EstSettings_Save(e));
    EXPECT_EQ(key(QStringLiteral("1印字会社名")), QStringLiteral("二行目"));
    EXPECT_EQ(key(QStringLiteral("2印字会社名")), QString());
    EXPECT_EQ(
        ini::ProfileKeyNames(QStringLiteral("概算見積"), sysinit()).count(QStringLiteral("3印字会社名")), 1);
}

// Estimates saved on other workstations advance 見積No. while the settings page is open: saving the page
// with only the tax rate changed keeps their number (it used to put back the one shown at opening, and
// the next estimates got numbers already used).
TEST_F(EstSettingsTest, SavingThePageKeepsTheNumberOthersAdvancedMeanwhile)
{
    EstSettingsEntry e = EstSettings_FromIni();
    e.currentNo = 123;
    ASSERT_TRUE(EstSettings_Save(e));
    e = EstSettings_FromIni();
    ini::Baseline shown(EstSettings_File(), EstSettings_Keys(e));
    ASSERT_TRUE(ini::WritePrivateProfileString(QStringLiteral("概算見積"), QStringLiteral("見積No."),
                                               QStringLiteral("130"), sysinit()));
    e.taxRate = 10;
    ASSERT_TRUE(EstSettings_Save(e, &shown));
    EXPECT_EQ(key(QStringLiteral("見積No.")), QStringLiteral("130"));
    EXPECT_EQ(key(QStringLiteral("消費税率")), QStringLiteral("10"));
}

TEST_F(EstSettingsTest, RefusedNumberAndFailedWriteLeaveTheFile)
{
    EstSettingsEntry e = EstSettings_FromIni();
    ASSERT_TRUE(EstSettings_Save(e));
    const QByteArray before = bytes();
    e.digits = 2;
    e.currentNo = 100; // two digits hold 99
    EXPECT_FALSE(EstSettings_Save(e));
    EXPECT_EQ(prompter.last().text, QStringLiteral("現在の見積書No.は99以下で設定してください。"));
    EXPECT_EQ(bytes(), before);
    // A file that may not be written: the failure names it and no success is shown.
    e.currentNo = 50;
    QFile::setPermissions(sysinit(), QFile::ReadOwner | QFile::ReadUser);
    prompter.asked.clear();
    EXPECT_FALSE(EstSettings_Save(e));
    QFile::setPermissions(sysinit(),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_TRUE(
        prompter.last().text.startsWith(QStringLiteral("SYSINIT.iniに設定値を書き込めませんでした。")));
    EXPECT_EQ(bytes(), before);
}

EstMasterRow row(const QString& name, QVariant amount = 1000, QVariant qty = {}, QVariant price = {},
                 int flag = 0)
{
    EstMasterRow r;
    r.cells = {flag, name, amount, qty, price};
    return r;
}

EstSetList listOf(int basic, int expense, int other, int discount, int persons)
{
    EstSetList l;
    const std::array<int, kMasterKinds> counts{basic, expense, other, discount, persons};
    for (int k = 0; k < kMasterKinds; ++k)
        for (int i = 0; i < counts[size_t(k)]; ++i)
            l.rows[size_t(k)] << row(QStringLiteral("項目%1").arg(i + 1));
    l.pageCount = EstSetList_PageCount(counts);
    return l;
}

TEST(EstSetListTest, EighteenRowsAPage)
{
    EXPECT_EQ(listOf(0, 0, 0, 0, 0).pageCount, 1);
    EXPECT_EQ(listOf(18, 3, 0, 0, 2).pageCount, 1);
    EXPECT_EQ(listOf(0, 19, 18, 0, 0).pageCount, 2);
    EXPECT_EQ(listOf(0, 0, 0, 40, 0).pageCount, 3);
    const EstSetList l = listOf(5, 19, 0, 40, 0);
    EXPECT_EQ(EstSetList_PageRows(l, KindExpense, 2).size(), 1);
    EXPECT_EQ(EstSetList_PageRows(l, KindExpense, 2)[0].cells[1].toString(), QStringLiteral("項目19"));
    EXPECT_TRUE(EstSetList_PageRows(l, KindBasic, 2).isEmpty());
    EXPECT_EQ(EstSetList_PageRows(l, KindDiscount, 2).first().cells[1].toString(), QStringLiteral("項目19"));
    EXPECT_EQ(EstSetList_PageRows(l, KindDiscount, 2).last().cells[1].toString(), QStringLiteral("項目36"));
    EXPECT_EQ(EstSetList_PageRows(l, KindDiscount, 3).size(), 4);
}

class EstSetPrintTest : public EstimateTest
{
protected:
    void SetUp() override
    {
        EstimateTest::SetUp();
        test::PaperTables_Set(settings::PaperSizeRec{QStringLiteral("自賠責保険料集計表"), 0,
                                                     QStringLiteral("A4"), 1, 210, 297, false},
                              {18});
    }
    printer::PrintPage page(const EstSetList& l, int p)
    {
        printer::RecordingDevice rec;
        print::usePreviewTarget(rec);
        EXPECT_TRUE(print::Printer_Select(18, QStringLiteral("概算見積設定内容"), 0, 0));
        last = EstSet_PrintPage(l, p, QDate(2024, 6, 3));
        print::usePrinterTarget();
        return rec.finished().value(0);
    }
    static QStringList textsAt(const printer::PrintPage& page, double y)
    {
        QStringList out;
        for (const printer::PrintOp& op : page)
            if (op.kind == printer::PrintOp::Text && !op.text.isEmpty() && std::abs(op.y1 - y) < 0.01)
                out << op.text;
        return out;
    }
    static bool has(const printer::PrintPage& page, const QString& text)
    {
        for (const printer::PrintOp& op : page)
            if (op.kind == printer::PrintOp::Text && op.text == text)
                return true;
        return false;
    }
    bool last = false;
};

TEST_F(EstSetPrintTest, PagesAndRows)
{
    // Empty masters: one page with the frame.
    printer::PrintPage p = page(listOf(0, 0, 0, 0, 0), 1);
    EXPECT_TRUE(last);
    for (const char* t : {"概算見積各種設定内容", "2024年06月03日 現在", "P  1 / 1", "■ 基本料金", "■ 諸費用",
                          "■ その他整備料金", "■ 値引き", "■ 担当者", "氏　名"})
        EXPECT_TRUE(has(p, QString::fromUtf8(t))) << t;

    // 19 rows of expenses: page 2 holds the 19th only, at the first row.
    EstSetList l = listOf(2, 19, 0, 0, 0);
    p = page(l, 1);
    EXPECT_FALSE(last);
    EXPECT_TRUE(has(p, QStringLiteral("P  1 / 2")));
    EXPECT_TRUE(has(p, QStringLiteral("項目18")));
    p = page(l, 2);
    EXPECT_TRUE(last);
    EXPECT_EQ(textsAt(p, 34.5), (QStringList{QStringLiteral("項目19"), QStringLiteral("1,000")}));
    EXPECT_FALSE(has(p, QStringLiteral("項目2")));

    // Amounts: 0 prints nothing, -5,000 with its sign; quantities 0 nothing, 2 as 2.0; the flag mark.
    l = listOf(0, 0, 0, 0, 0);
    l.rows[KindBasic] << row(QStringLiteral("無料点検"), 0, {}, {}, 1) << row(QStringLiteral("割引"), -5000);
    l.rows[KindOther] << row(QStringLiteral("洗車"), 2000, 0.0, 800)
                      << row(QStringLiteral("ワイパー"), 1000, 2.0, 800);
    l.rows[KindPerson] << row(QStringLiteral("見本 一郎"), {});
    p = page(l, 1);
    EXPECT_EQ(textsAt(p, 34.5), (QStringList{QStringLiteral("レ"), QStringLiteral("無料点検")}));
    EXPECT_EQ(textsAt(p, 38.5), (QStringList{QStringLiteral("割引"), QStringLiteral("-5,000")}));
    EXPECT_EQ(textsAt(p, 123.5),
              (QStringList{QStringLiteral("洗車"), QStringLiteral("2,000"), QStringLiteral("800")}));
    EXPECT_EQ(textsAt(p, 127.5), (QStringList{QStringLiteral("ワイパー"), QStringLiteral("1,000"),
                                              QStringLiteral("2.0"), QStringLiteral("800")}));
    EXPECT_EQ(textsAt(p, 212.5), (QStringList{QStringLiteral("見本 一郎")}));
}

// The list on paper, empty and with a full page of every master at its widest: names of any length (the
// entry does not limit them), the largest amounts of either sign, the largest quantity, every flag set.
TEST_F(EstSetPrintTest, TheListAtItsWidestAndEmptiestOnPaper)
{
    for (const bool full : {false, true}) {
        EstSetList l = listOf(0, 0, 0, 0, 0);
        if (full)
            for (int k = 0; k < kMasterKinds; ++k)
                for (int i = 0; i < 18; ++i)
                    l.rows[size_t(k)] << row(test::PaperWide(40), i % 2 ? 999999 : -999999, 99.9, -999999, 1);
        printer::RecordingDevice rec;
        print::usePreviewTarget(rec);
        ASSERT_TRUE(print::Printer_Select(18, QStringLiteral("概算見積設定内容"), 0, 0));
        EstSet_PrintPage(l, 1, QDate(2028, 12, 28));
        print::usePrinterTarget();
        EXPECT_TRUE(test::PaperIsClean(rec, full ? QStringLiteral("概算見積各種設定内容 widest")
                                                 : QStringLiteral("概算見積各種設定内容 empty")));
    }
}

// Names longer than any the paper holds (a master of an older database, 80 characters) are set smaller
// and cut before their rules, the cut named, never over another column or off the paper.
TEST_F(EstSetPrintTest, TheListFitsTheLongestStoredNames)
{
    EstSetList l = listOf(0, 0, 0, 0, 0);
    for (int k = 0; k < kMasterKinds; ++k)
        for (int i = 0; i < 18; ++i)
            l.rows[size_t(k)] << row(test::PaperWide(test::kStoredLongestName), i % 2 ? 999999 : -999999,
                                     99.9, -999999, 1);
    printer::RecordingDevice rec;
    print::usePreviewTarget(rec);
    ASSERT_TRUE(print::Printer_Select(18, QStringLiteral("概算見積設定内容"), 0, 0));
    EstSet_PrintPage(l, 1, QDate(2028, 12, 28));
    print::usePrinterTarget();
    EXPECT_TRUE(test::PaperIsClean(rec, QStringLiteral("概算見積各種設定内容 stored longest")));
    ASSERT_FALSE(print::PrintCuts_Noted().isEmpty()) << "the cut names are named";
    EXPECT_EQ(print::PrintCuts_Noted().at(0).item, QStringLiteral("項目名"));
}

TEST_F(EstSetPrintTest, TheListReadsTheFiveMasters)
{
    const EstSetList l = EstSetList_Read();
    // The sample masters of the installation.
    EXPECT_EQ(l.rows[KindBasic].size(), 4);
    EXPECT_EQ(l.rows[KindPerson].size(), 2);
    EXPECT_EQ(l.pageCount, 1);
    EXPECT_EQ(l.rows[KindOther][0].cells[3].toDouble(), 2.0);
}

} // namespace
} // namespace lm::test::est_settings_test
