// The print settings: defaults and rules of the condition sections, offsets, paper and item counts.
#include "settings_fixture.h"

#include "base/base_options.h"
#include "platform/printer/toolkit_queues.h"
#include "settings/item_lists.h"
#include "settings/key_values.h"
#include "settings/paper_sizes.h"
#include "settings/prtinit_keys.h"

#include <QScopeGuard>

namespace lm::test
{
namespace
{

// Gives each test a data folder with the shipped item lists and system settings already read. A
// test writes its PRTINIT.ini text through load and checks the outcome in p or the paper tables.
class PrtIniTest : public SettingsTest
{
protected:
    void SetUp() override
    {
        SettingsTest::SetUp();
        // The lists are copied so that a test can empty, rename or remove one without touching the
        // shipped files. PrtIni_Read takes the mark item counts from them.
        for (const QString& name : QDir(shippedDataDir()).entryList({QStringLiteral("*.tbl")}, QDir::Files))
            QFile::copy(QDir(shippedDataDir()).filePath(name), dataFile(name));
        writeIni(dataFile(QStringLiteral("SYSINIT.ini")), sysinit);
        // The system settings come first because the print settings depend on them, for instance
        // on the printer name, the transport office and single-colour printing. Tests that rewrite
        // SYSINIT.ini repeat this call before load.
        settings::SysIni_Read();
        // Drops prompts raised while setting up, so that a test counts only those of its own load.
        prompter.asked.clear();
    }
    // Reads `text` as PRTINIT.ini, layouts' missing items added through `addItems`.
    void load(const QString& text, const settings::LayoutItemAdder& addItems = {})
    {
        // The file is replaced as a whole, so a second load in the same test does not inherit keys
        // from the first.
        writeIni(prtinit(), text);
        settings::PrtIni_Read(addItems);
    }
    QString prtinit() const { return dataFile(QStringLiteral("PRTINIT.ini")); }
    // Refers to the one shared settings object, so p shows the new values after each load without
    // being fetched again.
    settings::PrtIniSettings& p = settings::prtIni();
    QString sysinit;
};

TEST_F(PrtIniTest, EmptyFileGivesDefaultsAndWritesTheBodyKeyOnce)
{
    load(QString());
    EXPECT_EQ(p.KirokuboKind(), 0);
    // This default edition also decides the counts below: version 2 reads the lists marked (2007).
    EXPECT_EQ(p.KirokuboVersion(), 2);
    EXPECT_EQ(p.cond1.I[24], 1); // 点検者欄
    EXPECT_EQ(p.cond1.I[66], 0); // 中古新規車番横線
    EXPECT_EQ(p.cond1.I[18], 0); // パッド残厚の印字タイミング: 3, but HhcType 0
    EXPECT_EQ(p.cond1.I[7], 1);  // 作業指示手書記入
    EXPECT_EQ(p.cond2.S[34], QStringLiteral("  -     "));
    EXPECT_EQ(p.cond2.S[37], settings::sysIni().PrintFont);
    // Reading also writes: the key was not in the empty file and is there after the load.
    EXPECT_EQ(readKey(prtinit(), QStringLiteral("印字条件1"), settings::prtinit::kBodyKey),
              settings::prtinit::kBodyName);
    EXPECT_EQ(p.RegisterLayout(), QStringLiteral("F-610"));
    EXPECT_EQ(p.DiagnosisLayout(), QStringLiteral("F-710"));
    EXPECT_EQ(p.DmFrontLayout(), QStringLiteral("DM表面(縦1列)"));
    // Element 0 stays 0 and the counts start at element 1. Element 1 belongs to the 乗用 list and
    // element 2 to the 貨物 list.
    EXPECT_EQ(p.MarkItemCount, (std::array<int, 5>{0, 90, 110, 129, 41}));
    EXPECT_FALSE(p.NirinLayoutExists);
    EXPECT_TRUE(prompter.asked.isEmpty());
}

TEST_F(PrtIniTest, ItemCountsFollowTheEdition)
{
    load(QStringLiteral("[印字条件1]\n記録簿バージョン=3\n"));
    EXPECT_EQ(p.MarkItemCount, (std::array<int, 5>{0, 90, 110, 132, 44}));
    load(QStringLiteral("[印字条件1]\n記録簿バージョン=4\n"));
    EXPECT_EQ(p.MarkItemCount, (std::array<int, 5>{0, 91, 111, 133, 44}));
    // Kind 15 has shorter lists of its own in the later editions, so the same version 4 gives 74
    // items here instead of 91.
    load(QStringLiteral("[印字条件1]\n記録簿バージョン=4\n記録簿の種類=15\n"));
    EXPECT_EQ(p.MarkItemCount, (std::array<int, 5>{0, 74, 93, 111, 38}));
    // In version 1 kind 15 makes no difference to the list name: the name table in the next test
    // expects plain NewITM2(新) for it.
    load(QStringLiteral("[印字条件1]\n記録簿バージョン=1\n記録簿の種類=15\n"));
    EXPECT_EQ(p.MarkItemCount, (std::array<int, 5>{0, 90, 110, 129, 129}));
}

// The readers spell the lists' names with different letter case; each finds the shipped file.
TEST_F(PrtIniTest, ItemListsAreFoundWithoutRegardToLetterCase)
{
    // The file x need not exist; it only serves to get the data folder's path.
    const QString folder = QFileInfo(dataFile(QStringLiteral("x"))).path();
    EXPECT_EQ(settings::itemListPath(folder, QStringLiteral("NewItm(乗用)(2021).tbl")),
              dataFile(QStringLiteral("NewITM(乗用)(2021).tbl")));
    EXPECT_EQ(settings::itemListPath(folder, QStringLiteral("newitm0(新).TBL")),
              dataFile(QStringLiteral("NewITM0(新).tbl")));
    // A list that is not there keeps the name asked for, so its absence is reported under that name.
    EXPECT_EQ(settings::itemListPath(folder, QStringLiteral("NewItm9(新).tbl")),
              dataFile(QStringLiteral("NewItm9(新).tbl")));
    // Renames the list on disk to lower case, so the reader's spelling no longer matches exactly.
    // The count of 110 shows that it was still found.
    QFile::rename(dataFile(QStringLiteral("NewITM(貨物)(2007).tbl")),
                  dataFile(QStringLiteral("newitm(貨物)(2007).tbl")));
    load(QString());
    EXPECT_EQ(p.MarkItemCount[2], 110);

    // Versions 0 and 1 put the category number in the name and end in (新); later ones name the
    // vehicle class and a year. Categories 4 and 5 have no list and give an empty name.
    const struct {
        int category, version, kind;
        const char* name;
    } names[] = {{0, 4, 0, "NewITM(乗用)(2021)"},
                 {3, 2, 0, "NewITM(二輪)(2007)"},
                 {3, 3, 15, "NewITM(二輪)(大阪)(2018)"},
                 {2, 1, 15, "NewITM2(新)"},
                 {3, 0, 0, "NewITM3(新)"},
                 {4, 1, 0, ""},
                 {5, 4, 0, ""}};
    for (const auto& n : names)
        EXPECT_EQ(settings::styleItemListName(n.category, n.version, n.kind), QString::fromUtf8(n.name))
            << n.category << " " << n.version << " " << n.kind;
}

TEST_F(PrtIniTest, MissingOrEmptyItemListCountsNothing)
{
    // One list is present but empty and the other is missing. Both count 0, and the load goes
    // through with a single report.
    writeFile(dataFile(QStringLiteral("NewITM(乗用)(2007).tbl")), "");
    QFile::remove(dataFile(QStringLiteral("NewITM(貨物)(2007).tbl")));
    load(QString());
    EXPECT_EQ(p.MarkItemCount[1], 0);
    EXPECT_EQ(p.MarkItemCount[2], 0);
    EXPECT_EQ(badValueReports(), 1);
}

TEST_F(PrtIniTest, FirmLineForcesRecordBookKindTwelve)
{
    // The file asks for kind 5, but the firm's name in the company line overrides it. The forced
    // 12 is written back to the file and also changes the first paper entry from its usual A3 to
    // A4 横.
    load(QStringLiteral("[印字条件1]\n記録簿の種類=5\n記録簿会社名1=株式会社サクラ自動車整備\n"));
    EXPECT_EQ(p.KirokuboKind(), 12);
    EXPECT_EQ(readKey(prtinit(), QStringLiteral("印字条件1"), QStringLiteral("記録簿の種類")),
              QStringLiteral("12"));
    EXPECT_EQ(settings::paperSizeTbl()[0].FormName, QStringLiteral("A4 横"));
}

// The expected columns for one record book kind. The test's file sets all three to 1, so a 0 here
// means that the kind's rule cleared the column.
struct KindCase {
    int kind;
    int inspector, noiseTitle, sameAsUser;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// KindCase. Without it a failing case would be shown as raw bytes.
void PrintTo(const KindCase& c, std::ostream* os)
{
    *os << "kind " << c.kind;
}
class PrtIniKindTest : public PrtIniTest, public ::testing::WithParamInterface<KindCase>
{
};

TEST_P(PrtIniKindTest, KindRulesKeepOrClearTheirColumns)
{
    const KindCase& c = GetParam();
    load(QStringLiteral(
             "[印字条件1]\n記録簿の種類=%1\n点検者欄=1\n近接排気騒音タイトル=1\n依頼者＝使用者の同一印字=1\n")
             .arg(c.kind));
    EXPECT_EQ(p.cond1.I[24], c.inspector);
    EXPECT_EQ(p.cond1.I[34], c.noiseTitle);
    EXPECT_EQ(p.cond1.I[103], c.sameAsUser);
}

// The kinds run from keeping everything to keeping nothing: 13 keeps all three columns, 3 loses
// the inspector, 2 also loses the noise title, and 5 and 15 lose all.
INSTANTIATE_TEST_SUITE_P(Kinds, PrtIniKindTest,
                         ::testing::Values(KindCase{13, 1, 1, 1}, KindCase{3, 0, 1, 1}, KindCase{2, 0, 0, 1},
                                           KindCase{5, 0, 0, 0}, KindCase{15, 0, 0, 0}));

TEST_F(PrtIniTest, CompanyLinesKeepLeadingBlanksOnlyWhenAsked)
{
    // The quotes carry the blanks through the ini file. Trailing blanks are dropped under either
    // setting; only the two leading ones depend on the switch.
    load(QStringLiteral("[印字条件1]\n事業場の頭SP有効=1\n記録簿会社名0=\"  本店  \"\n"));
    EXPECT_EQ(p.KirokuboCompany[0], QStringLiteral("  本店"));
    load(QStringLiteral("[印字条件1]\n事業場の頭SP有効=0\n記録簿会社名0=\"  本店  \"\n"));
    EXPECT_EQ(p.KirokuboCompany[0], QStringLiteral("本店"));
}

// The sample settings a demo installation starts with name the OCR sheets' applicant's agent (申請代理人)
// once: every company line says something of its own.
TEST_F(PrtIniTest, TheSampleOcrCompanyLinesNameTheCompanyOnce)
{
    ASSERT_TRUE(QFile::copy(QStringLiteral(LM_SOURCE_DIR "/data/samples/PRTINIT.ini"), prtinit()));
    // Read directly and not through load, which would overwrite the sample just copied.
    settings::PrtIni_Read();
    QStringList seen;
    int company = 0;
    for (const QString& line : p.OcrCompany) {
        // Blank lines are skipped before the duplicate check, since several unused lines may be
        // empty alike.
        if (line.trimmed().isEmpty())
            continue;
        EXPECT_FALSE(seen.contains(line)) << line.toStdString();
        seen << line;
        // Adds 1 for a line containing the company's name and 0 otherwise, so the final count also
        // fails when the name is missing altogether.
        company += line.contains(QStringLiteral("見本自動車株式会社"));
    }
    EXPECT_EQ(company, 1) << seen.join(u'|').toStdString();
}

TEST_F(PrtIniTest, RunningTestTextTakesLineBreaks)
{
    // An ini value has to fit on one line, so the word vbNewLine stands for a break and is turned
    // into CR LF on reading.
    load(QStringLiteral("[印字条件1]\nSMT走行テスト=一行目vbNewLine二行目\n"));
    EXPECT_EQ(p.cond1.S[92], QStringLiteral("一行目\r\n二行目"));
    load(QString());
    EXPECT_EQ(p.cond1.S[92], settings::builtInRunningTestText());
    // Two breaks mean that the built-in text has three lines.
    EXPECT_EQ(p.cond1.S[92].count(QStringLiteral("\r\n")), 2);
}

TEST_F(PrtIniTest, CertificateSectionsFollowTheirRules)
{
    load(QStringLiteral(
        "[印字条件2]\n保適後データ削除=1\n保適テスト印字=1\n保適テスト印字ボタン常時表示=1\n"
        "整備工場コード=1234567890\n前回印字終了番号=123456\n"
        "[印字条件3]\n(継続)保限1=255\n(継続)保限１=1\n(新省)交付番号=1\n(限定)検査時走行距離=0\n"));
    EXPECT_EQ(p.cond2.I[2], 0);
    EXPECT_EQ(p.cond2.I[46], 0);
    // The stored code is eight characters long, like the blank default "  -     ". Of the ten
    // digits given, the first and the last are dropped.
    EXPECT_EQ(p.cond2.S[34], QStringLiteral("23456789"));
    EXPECT_EQ(p.cond2.I[41], 123456);
    // 147 is 7 groups of 21 columns, so a flag's index is group * 21 + column, as in the checks
    // below.
    EXPECT_EQ(p.HotekiPrtKey.size(), 147);
    EXPECT_EQ(p.HotekiPrtFlag[0], 1);
    EXPECT_EQ(p.HotekiPrtFlag[21 + 2], 1);
    // The same column in two neighbouring groups: the file switches it off in group 5 and says
    // nothing about group 6, which therefore keeps its default of 1.
    EXPECT_EQ(p.HotekiPrtFlag[5 * 21 + 20], 0);
    EXPECT_EQ(p.HotekiPrtFlag[6 * 21 + 20], 1);
    EXPECT_EQ(p.HotekiPrtFlag[1], 0);
}

TEST_F(PrtIniTest, FormConditionsTakeTheirDependentDefaults)
{
    load(QStringLiteral("[印字条件4]\n委任状=1\nミドリ会カルテ基本情報印字=1\n"));
    EXPECT_EQ(p.cond4.I[73], 1);
    EXPECT_EQ(p.cond4.I[76], 0);
    // The text sets no OCR key, so the values from here on are defaults.
    EXPECT_EQ(p.OcrPrtSet[1].ChassisDigitMode, 2);
    EXPECT_EQ(p.OcrPrtSet[1].MidFixed, 20);
    EXPECT_EQ(p.OcrPrtSet[0].Font, QStringLiteral("OCR丸ｺﾞｼｯｸP改"));
    EXPECT_EQ(p.OcrRemarkExaminee[6], (std::array<int, 2>{1, 1}));
}

TEST_F(PrtIniTest, EraPrintStylesReachTheDateHelpers)
{
    // The two styles get different values so that a mix-up between the general and the certificate
    // setting would show.
    load(QStringLiteral("[印字条件1]\n元号印字方式=1\n[印字条件2]\n保適元号印字方式=2\n"));
    EXPECT_EQ(baseOptions().EraPrintMode, 1);
    EXPECT_EQ(baseOptions().HotekiEraPrintMode, 2);
}

// Code that may run before the settings are read (the board's first refresh, a cleared vehicle record)
// takes its own value until then, and the file's value once it is read.
TEST_F(PrtIniTest, KeysReadBeforeTheSettingsGiveTheCallersValueUntilTheFileIsRead)
{
    // SetUp has already read SYSINIT.ini and p is shared between tests, so both must be reset to
    // reach the state before any reading.
    settings::sysIni().reset();
    p.reset();
    EXPECT_EQ(settings::sysIntOr(settings::sysinit::kUsedNoHistory, 1), 1);
    EXPECT_EQ(settings::prt1IntOr(settings::prtinit::c1::kFuelTankCount, 2), 2);
    EXPECT_EQ(settings::prt2IntOr(settings::prtinit::c2::kFiscalStartMonth, 7), 7);

    // Each file value differs from the caller's value (0 against 1, 3 against 2, 4 against 7), so
    // the result tells which source was used. The 0 also shows that a stored zero is not taken for
    // a missing key.
    writeIni(dataFile(QStringLiteral("SYSINIT.ini")), QStringLiteral("[動作条件]\n中古は履歴管理しない=0\n"));
    settings::SysIni_Read();
    load(QStringLiteral("[印字条件1]\n燃料タンク数=3\n[印字条件2]\n年間集計開始月=4\n"));
    EXPECT_EQ(settings::sysIntOr(settings::sysinit::kUsedNoHistory, 1), 0);
    EXPECT_EQ(settings::prt1IntOr(settings::prtinit::c1::kFuelTankCount, 2), 3);
    EXPECT_EQ(settings::prt2IntOr(settings::prtinit::c2::kFiscalStartMonth, 7), 4);
}

TEST_F(PrtIniTest, OffsetsAndStretch)
{
    load(QStringLiteral(
        "[印字位置]\nDM上下=1.5\nDM左右=-2\nOCR3号上下=255\n自家用貨物完検左右=0.7\n"
        "[印字位置(プレビュー用)]\n自家用乗用入検上下=3\n[伸縮率]\n記録簿(自家用乗用)縦=98\n"));
    EXPECT_FLOAT_EQ(p.FormPos[40], 1.5f);
    EXPECT_FLOAT_EQ(p.FormPos[41], -2.0f);
    EXPECT_FLOAT_EQ(p.FormPos[2], 0.0f);
    EXPECT_FLOAT_EQ(p.KirokuboPos[13], 0.7f);
    // Printing and preview keep separate offsets: the 3 given in the preview section appears in
    // KirokuboPosPv and leaves the printing value at 0.
    EXPECT_FLOAT_EQ(p.KirokuboPos[0], 0.0f);
    EXPECT_FLOAT_EQ(p.KirokuboPosPv[0], 3.0f);
    EXPECT_FLOAT_EQ(p.PrtScale[0], 98.0f);
    EXPECT_FLOAT_EQ(p.PrtScalePv[0], 100.0f);
}

TEST_F(PrtIniTest, BadRealValueTakesItsDefaultWithOneReport)
{
    load(QStringLiteral("[印字位置]\nDM上下=abc\n[伸縮率]\n記録簿(事業用)横=\n"));
    EXPECT_FLOAT_EQ(p.FormPos[22], 0.0f);
    // A key with nothing after the equals sign takes the default of 100 percent. Reading it as 0
    // would scale the form away.
    EXPECT_FLOAT_EQ(p.PrtScale[9], 100.0f);
    EXPECT_EQ(badValueReports(), 1);
}

TEST_F(PrtIniTest, PaperFromFileForPrintingAndDefaultsForPreview)
{
    // An entry's fields end in colons, with the form name second and width and height in
    // millimetres last. Both sections hold the same entry, so the A5 横 expected for the preview
    // shows that its section in this file is not used.
    load(QStringLiteral("[用紙サイズ]\n保安基準適合証=0:B5:1:182:257:\n[用紙サイズ(プレビュー用)]"
                        "\n保安基準適合証=0:B5:1:182:257:\n"
                        "[印字条件4]\nDM表POS名=DM表面(縦2列)\n"));
    const settings::PaperSizeRec& print = settings::paperSizeTbl()[14];
    EXPECT_EQ(print.FormName, QStringLiteral("B5"));
    EXPECT_FLOAT_EQ(print.Height, 257.0f);
    EXPECT_EQ(settings::paperSizeTblPv()[14].FormName, QStringLiteral("A5 横"));
    EXPECT_EQ(settings::paperSizeTbl()[0].FormName, QStringLiteral("A3"));
    // Plain equality works on this float because 218.5 has an exact binary form.
    EXPECT_EQ(settings::paperSizeTbl()[1].Height, 218.5f);
    EXPECT_EQ(settings::paperSizeTbl()[19].FormName, QStringLiteral("DM縦2列 9x5 2/3"));
    // The form's 9 inches in millimetres: 9 * 25.4 = 228.6.
    EXPECT_FLOAT_EQ(settings::paperSizeTbl()[19].Width, 228.6f);
    EXPECT_TRUE(settings::paperSizeTbl()[2].Hidden);
    EXPECT_EQ(settings::paperSizeTbl()[14].DocName, QStringLiteral("保安基準適合証"));
}

TEST_F(PrtIniTest, MalformedPaperEntryTakesTheDefault)
{
    // The first entry lacks its height and the second starts with a letter where a number belongs.
    // Either flaw discards the whole entry, so no B5 or A4 with half its fields gets into the
    // table.
    load(QStringLiteral("[用紙サイズ]\n保安基準適合証=0:B5:1:182:\n委任状=x:A4:1:1:1:\n"));
    EXPECT_EQ(settings::paperSizeTbl()[14].FormName, QStringLiteral("A5 横"));
    EXPECT_EQ(settings::paperSizeTbl()[26].FormName, QStringLiteral("A4 横"));
    EXPECT_EQ(badValueReports(), 1);
}

TEST_F(PrtIniTest, InHouseFileServesItsPrinterEvenWithDefaults)
{
    // The file is matched by the part of its name after 社内: LASER occurs in this printer name.
    settings::sysIni().PrinterName = QStringLiteral("LASER-5000 PRO");
    writeIni(dataFile(QStringLiteral("社内LASER.ini")),
             QStringLiteral("[用紙サイズ(プレビュー用)]\n概算見積書=0:B5:1:182:257:\n"));
    load(QString());
    EXPECT_EQ(settings::paperSizeTblPv()[25].FormName, QStringLiteral("B5"));

    // No printer set: the in-house file of the system's default printer, which is asked for only
    // because an in-house file is there.
    printer::ToolkitQueues& queues = printer::toolkitQueues();
    // The queues are shared by the whole process. The guard puts the copy back on leaving the
    // test, so later tests do not meet the counting function below.
    const printer::ToolkitQueues kept = queues;
    const auto restore = qScopeGuard([&] { queues = kept; });
    int asked = 0;
    queues.defaultQueue = [&] {
        ++asked;
        return QStringLiteral("LASER-5000 PRO");
    };
    settings::sysIni().PrinterName.clear();
    load(QString());
    EXPECT_EQ(settings::paperSizeTblPv()[25].FormName, QStringLiteral("B5"));
    EXPECT_EQ(asked, 1);
    QFile::remove(dataFile(QStringLiteral("社内LASER.ini")));
    // Cleared again so that the last load starts without a printer, whatever the one before it
    // left here.
    settings::sysIni().PrinterName.clear();
    load(QString());
    // With no in-house file left the default printer is not asked for, so the count stays at 1 and
    // the name stays empty.
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(settings::sysIni().PrinterName.isEmpty());
}

TEST_F(PrtIniTest, InHouseFileServesEveryDocumentOfBothTablesButAFirmsRegister)
{
    // The first, the last and the register's entry in both sections of each file; the settings file's
    // own entries differ, so each entry shows where it came from.
    const QString entries = QStringLiteral("指定整備記録簿=0:%1:1:101:201:\n保適交付簿台帳=0:%1:1:102:202:\n"
                                           "保安基準適合標章(電子)=0:%1:1:103:203:\n");
    const auto both = [&](const QString& form) {
        return QStringLiteral("[用紙サイズ]\n") + entries.arg(form) +
               QStringLiteral("[用紙サイズ(プレビュー用)]\n") + entries.arg(form + QStringLiteral("PV"));
    };
    writeIni(dataFile(QStringLiteral("社内LASER.ini")), both(QStringLiteral("社内")));
    // A second in-house file whose name part does not occur in the printer's name. Its 他機 must not
    // turn up in either table.
    writeIni(dataFile(QStringLiteral("社内INK.ini")), both(QStringLiteral("他機")));
    settings::sysIni().PrinterName = QStringLiteral("LASER-5000 PRO");
    // The layout name marks the register as a firm's own, which takes entry 15 out of the in-house
    // file's reach.
    load(both(QStringLiteral("設定")) + QStringLiteral("[印字条件2]\n台帳POS名=台帳(ミドリ自工)\n"));

    for (const int i : {0, 28}) {
        EXPECT_EQ(settings::paperSizeTbl()[i].FormName, QStringLiteral("社内")) << i;
        EXPECT_EQ(settings::paperSizeTblPv()[i].FormName, QStringLiteral("社内PV")) << i;
    }
    EXPECT_FLOAT_EQ(settings::paperSizeTbl()[28].Width, 103.0f);
    EXPECT_EQ(settings::paperSizeTbl()[15].FormName, QStringLiteral("設定"))
        << "a firm's register keeps its own paper";
    EXPECT_EQ(settings::paperSizeTblPv()[15].FormName, QStringLiteral("A3"))
        << "the preview of a firm's register takes its default";

    // Another printer: no in-house file applies, the settings file serves printing, defaults the preview.
    settings::sysIni().PrinterName = QStringLiteral("Printer-X");
    load(both(QStringLiteral("設定")));
    EXPECT_EQ(settings::paperSizeTbl()[0].FormName, QStringLiteral("設定"));
    EXPECT_EQ(settings::paperSizeTbl()[15].FormName, QStringLiteral("設定"));
    EXPECT_EQ(settings::paperSizeTblPv()[0].FormName, QStringLiteral("A3"));
}

TEST_F(PrtIniTest, WideDirectMailPaperChoosesTwoColumnLayouts)
{
    // The text names no direct mail layout, so the paper alone decides. An empty file gives the
    // one-column front.
    load(QStringLiteral("[用紙サイズ]\nダイレクトメール=0:DM:1:151:143.9:\n"));
    EXPECT_EQ(p.DmFrontLayout(), QStringLiteral("DM表面(縦2列)"));
    EXPECT_EQ(p.DmBackLayout(), QStringLiteral("DM裏面(縦2列)"));
}

TEST_F(PrtIniTest, RegisterLayoutOfHokkaido)
{
    // Office 0 is a real value and must not be treated as unset: without the key the register
    // layout would be F-610.
    writeIni(dataFile(QStringLiteral("SYSINIT.ini")), QStringLiteral("[動作条件]\n管轄陸運局=0\n"));
    settings::SysIni_Read();
    load(QString());
    EXPECT_EQ(p.RegisterLayout(), QStringLiteral("台帳(北海道)"));
    EXPECT_EQ(p.cond2.I[23], 0);
    EXPECT_EQ(p.cond2.I[21], 0);
}

TEST_F(PrtIniTest, RequestLayoutIsCopiedFromThePowerOfAttorney)
{
    writeFile(dataFile(QStringLiteral("委任状(A).txt")), "氏名,10,1,1\r\n");
    // Only the power of attorney's layout exists. The request's layout name takes over its ending
    // (A), and the file is created under that name with the same bytes.
    load(QStringLiteral("[印字条件4]\n委任状=1\n依頼書=0\n委任状POS名=委任状(A)\n"));
    EXPECT_EQ(p.RequestLayout(), QStringLiteral("申請依頼書(A)"));
    EXPECT_EQ(readFile(dataFile(QStringLiteral("申請依頼書(A).txt"))), QByteArray("氏名,10,1,1\r\n"));
}

TEST_F(PrtIniTest, MonoPrintClearsTheRedColumns)
{
    writeIni(dataFile(QStringLiteral("SYSINIT.ini")), QStringLiteral("[動作条件]\n黒一色印字=1\n"));
    settings::SysIni_Read();
    // All five red or colour switches are turned on in the file, so the zeros below can only come
    // from the single-colour setting in SYSINIT.ini.
    load(QStringLiteral("[印字条件1]\n整備主任者名の赤印字=1\n依頼事項を赤印字=1\n整備主任者名は必ず赤印字="
                        "1\n記録簿上半分モノクロ=1\n"
                        "[印字条件2]\n最終検査申請日の印字色=1\n"));
    for (int i : {94, 95, 97, 135})
        EXPECT_EQ(p.cond1.I[i], 0) << i;
    EXPECT_EQ(p.cond2.I[50], 0);
}

} // namespace
} // namespace lm::test

namespace lm::test
{
namespace
{

// An old record-book layout that the print layer cannot read: the load reports it once and goes on.
TEST_F(PrtIniTest, MalformedOldLayoutIsReportedAndTheLoadGoesOn)
{
    writeFile(dataFile(QStringLiteral("記録簿(別表6)(新).txt")), "not a layout\r\n");
    int calls = 0;
    // Stands in for the print layer and fails on the first layout it is given. PrtIni_Read has to
    // catch the exception itself.
    const settings::LayoutItemAdder failing = [&](const QString& name, const QString&,
                                                  const QStringList&) -> bool {
        ++calls;
        throw std::runtime_error("line 1 is malformed");
        return name.isEmpty();
    };
    EXPECT_NO_THROW(
        load(QStringLiteral("[印字条件1]\n記録簿の種類=0\n記録簿バージョン=1\n点検者欄=1\n"), failing));
    // Shows that the failing function was really reached; otherwise the checks on the error path
    // would prove nothing.
    EXPECT_GE(calls, 1);
    EXPECT_EQ(p.cond1.I[24], 1); // nothing was added
    ASSERT_EQ(badValueReports(), 1);
    EXPECT_TRUE(prompter.last().text.contains(QStringLiteral("記録簿(別表6)(新).txt")));
    EXPECT_FALSE(p.cond4.S[44].isEmpty()); // the later sections were read
}

} // namespace
} // namespace lm::test
