// 印字環境-重量税・自賠責・ＳＫ関連: the papers of the diagnosis sheet and the direct mail, the screen's
// rules over its snapshot (region and bureau, JA forms, e-JiBAi link, the diagnosis format chain, the DM
// columns), the key list 登録 writes against a golden list, and the screen offscreen: the shown values,
// clicks through the rules, 登録 with the reload and the e-JIBAI menus, 中断 leaving the file as it was.
#include "setup_fixture.h"

#include "support/box_check.h"
#include "support/gui/box_paste.h"

#include "controls/CSComboBox.h"
#include "controls/LvChoice.h"
#include "controls/OffsetAdjuster.h"
#include "controls/refusal_note.h"
#include "lmstool/menu_show.h"
#include "platform/codepage/codepage.h"
#include "settings/os_check.h"
#include "settings/paper_sizes.h"
#include "settings/prtinit_settings.h"
#include "settings/sysinit_settings.h"
#include "setup/prtini_common.h"
#include "setup/prtini_tax.h"
#include "setup/ui/LayoutPicker.h"
#include "setup/ui/PrtIniForm1C.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QCryptographicHash>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace lm::test::prtini_tax_test
{
namespace
{

using namespace lm::setup;

// Tests one settings page on three levels: the paper entry strings as plain functions, the rules
// on a PrtTaxSnapshot without a window, and the window itself. A snapshot test writes an ini text,
// reads it into the settings, fills a snapshot, edits a field, and calls the matching rule, since
// an edit alone moves nothing else; PrtTax_Keys then shows what would be written. A screen test
// opens the form on such a file, drives its widgets, presses SSCommand1[0] or [1], and reads back
// the file and the settings. The settings are shared by the whole process, so a fixture sets them
// before the page is filled or opened.
TEST(SindanDmPaper, FormatLayoutAndSystemFamilyChooseTheEntry)
{
    struct Case {
        int format;
        const char* front;
        bool nt;
        const char* sindan;
        const char* dm;
    };
    // The last two numbers are width and height in millimetres. The postcards are sized in inches:
    // 13 x 25.4 = 330.2 and 5 2/3 x 25.4 = 143.9. With nt false the postcard keeps its size but is
    // entered as 256 with the user-defined name. The firm's own front turns the diagnosis sheet of
    // format 1 from B4 to A4, so the front matters to both papers. The last row shows the
    // fallback: an unlisted format and an empty front give A3 and the one-column postcard.
    const Case cases[] = {
        {1, "DM表面(縦3列)", true, "0:B4 (JIS) 横:1:364:257:", "0:DM縦3列 13x5 2/3:1:330.2:143.9:"},
        {1, "DM表面(縦3列)", false, "0:B4 横:1:364:257:", "256:ﾕｰｻﾞｰ定義ｻｲｽﾞ:1:330.2:143.9:"},
        {1, "DM表ミドリ自工", true, "0:A4 横:1:297:210:", "0:DMミドリ自工 9x5 1/2:1:228.6:139.7:"},
        {1, "DM表ミドリ自工", false, "0:A4 横:1:297:210:", "256:ﾕｰｻﾞｰ定義ｻｲｽﾞ:1:228.6:139.7:"},
        {2, "DM表面(縦2列)", true, "0:B4:1:257:364:", "0:DM縦2列 9x5 2/3:1:228.6:143.9:"},
        {0, "DM表面(縦1列)", true, "0:A3:1:297:420:", "0:DM縦1列 5x5 2/3:1:127:143.9:"},
        {7, "", false, "0:A3:1:297:420:", "256:ﾕｰｻﾞｰ定義ｻｲｽﾞ:1:127:143.9:"},
    };
    for (const Case& c : cases) {
        const QString front = QString::fromUtf8(c.front);
        EXPECT_EQ(settings::SindanPaper_Entry(c.format, front, c.nt), QString::fromUtf8(c.sindan)) << c.front;
        EXPECT_EQ(settings::DmPaper_Entry(front, c.nt), QString::fromUtf8(c.dm)) << c.front;
    }
}

// Runs the page's rules with no window. ctx stands for the machine the page would find itself on,
// and a test that needs another machine changes it before calling filled().
class PrtTax : public SetupTest
{
protected:
    void SetUp() override
    {
        SetupTest::SetUp();
        ctx.bureau = 3;
        // These three start switched on, so a lock seen in a test comes from the stored values or
        // a rule unless the test has switched one off.
        ctx.launcher = true;
        ctx.oldFamilyDb = true;
        ctx.dosLayouts = true;
        // The lambda reads layouts at the moment of the call, so a test may fill the list after
        // SetUp.
        ctx.layoutExists = [this](const QString& name) { return layouts.contains(name); };
        // The same number as ctx.bureau, so the settings and the context name one bureau.
        settings::sysIni().key.I[settings::sysinit::kKankatsu] = 3;
    }
    // Takes only the key lines, as the section header is added here. The file has to be written
    // before PrtIni_Read, which brings it into settings::prtIni().
    void load(const QString& text)
    {
        writeIni(PrtIni_File(), QStringLiteral("[印字条件4]\n") + text);
        settings::PrtIni_Read();
    }
    // Each call replaces the file and the settings in memory, so a test can call it again to start
    // over with other stored values.
    PrtTaxSnapshot filled(const QString& text)
    {
        load(text);
        return PrtTax_Fill(ctx);
    }
    // The keys as "section|key=value" lines.
    static QStringList lines(const QList<ini::ProfileKey>& keys)
    {
        // The order of the keys is kept, so a comparison of these lines also checks the order of
        // writing.
        QStringList out;
        for (const ini::ProfileKey& k : keys)
            out << k.section + u'|' + k.key + u'=' + k.value;
        return out;
    }
    // The filter matches a substring, so it catches both the 用紙サイズ section and 用紙サイズ(プレビュー用).
    static QStringList paperLines(const QList<ini::ProfileKey>& keys)
    {
        return lines(keys).filter(QStringLiteral("用紙サイズ"));
    }
    PrtTaxContext ctx;
    // Layout names that count as present. Empty by default, so no back layout is found until a
    // test names one.
    QStringList layouts;
};

TEST_F(PrtTax, AnUnsetRegionTakesTheBureauAndLocksTheList)
{
    // No region key is stored, so the region becomes the bureau's 3 and the bureau tick comes on,
    // which locks the list. Region 3 is not 4, hence one slip and no choice of it.
    PrtTaxSnapshot s = filled(QString());
    EXPECT_EQ(s.region, QStringLiteral("3"));
    EXPECT_EQ(s.bureau, QStringLiteral("1"));
    EXPECT_FALSE(s.regionEnabled);
    EXPECT_FALSE(s.keiPaperEnabled);
    EXPECT_EQ(s.keiPaper, QStringLiteral("1"));
    // The unset region is the bureau's in memory too.
    EXPECT_EQ(settings::prtIni().cond4.I[settings::prtinit::c4::kWeightTaxStyle], 3);
}

TEST_F(PrtTax, OnlyTheChubuRegionOffersTwoSlipsAndTheBureauTickKeepsTheRegion)
{
    // Region 4 is the one that keeps a stored 0 for the slip paper. It was stored explicitly, so
    // the bureau tick stays off and the list open.
    PrtTaxSnapshot s = filled(QStringLiteral("中部重量税用紙=0\n重量税様式(軽以外)=4\n"));
    EXPECT_EQ(s.region, QStringLiteral("4"));
    EXPECT_TRUE(s.keiPaperEnabled);
    EXPECT_EQ(s.keiPaper, QStringLiteral("0"));
    EXPECT_EQ(s.bureau, QStringLiteral("0"));
    EXPECT_TRUE(s.regionEnabled);
    // Leaving region 4 must also undo the 0 it allowed: the rule puts the slip paper back to 1 and
    // does not merely lock it.
    s.region = QStringLiteral("5");
    PrtTax_RegionRule(s, ctx);
    EXPECT_FALSE(s.keiPaperEnabled);
    EXPECT_EQ(s.keiPaper, QStringLiteral("1"));
    // The tick locks the list but keeps the chosen 5; it does not jump to the bureau's 3. Only the
    // emptied region further down is filled in with 3.
    s.bureau = QStringLiteral("1");
    PrtTax_BureauRule(s, ctx);
    EXPECT_FALSE(s.regionEnabled);
    EXPECT_EQ(s.region, QStringLiteral("5"));
    s.bureau = QStringLiteral("0");
    PrtTax_BureauRule(s, ctx);
    EXPECT_TRUE(s.regionEnabled);
    // A region that is not a number counts as 0; with no region the bureau tick takes the bureau's.
    s.region = QStringLiteral("x");
    PrtTax_RegionRule(s, ctx);
    EXPECT_FALSE(s.keiPaperEnabled);
    s.region.clear();
    s.bureau = QStringLiteral("1");
    PrtTax_BureauRule(s, ctx);
    EXPECT_EQ(s.region, QStringLiteral("3"));
}

TEST_F(PrtTax, JaFormsExcludeEachOtherAndJaOnlyLocksTheLink)
{
    PrtTaxSnapshot s = filled(QStringLiteral("eJIBAI連携=1\n"));
    EXPECT_FALSE(s.jaTextEnabled);
    EXPECT_TRUE(s.linkEnabled);
    EXPECT_TRUE(s.returnDirEnabled);
    s.jaShared = QStringLiteral("1");
    // The last argument tells which form was just changed, 1 for jaShared and 0 for jaOnly. The
    // rule needs it because both can read 1 when it runs.
    PrtTax_JaRule(s, ctx, 1);
    EXPECT_TRUE(s.jaFirstEnabled);
    EXPECT_TRUE(s.jaTextEnabled);
    EXPECT_EQ(s.jaOnly, QStringLiteral("0"));
    // jaShared is still 1 here, so both forms are on until the rule runs. The one named by the
    // argument stays and the other is cleared.
    s.jaOnly = QStringLiteral("1");
    PrtTax_JaRule(s, ctx, 0);
    EXPECT_EQ(s.jaShared, QStringLiteral("0"));
    EXPECT_FALSE(s.jaFirstEnabled);
    EXPECT_TRUE(s.jaTextEnabled);
    EXPECT_FALSE(s.linkFrameEnabled);
    EXPECT_FALSE(s.linkEnabled);
    // Locked, the link is no choice of this page: the key is not written and keeps the file's value.
    EXPECT_TRUE(lines(PrtTax_Keys(s, true)).filter(QStringLiteral("eJIBAI連携")).isEmpty());
    // Without the launcher the JA forms leave the link alone: it stays locked at 0.
    ctx.launcher = false;
    // The file says 2 but the page shows 0, with a tip giving the reason. The stored 2 is not a
    // choice that can be made on this machine.
    s = filled(QStringLiteral("eJIBAI連携=2\n"));
    EXPECT_EQ(s.link, QStringLiteral("0"));
    EXPECT_FALSE(s.linkEnabled);
    EXPECT_FALSE(s.returnDirEnabled);
    EXPECT_FALSE(s.linkTip.isEmpty());
    // Switching the JA-only form off is the step that could unlock the link again; without the
    // launcher it must not.
    s.jaOnly = QStringLiteral("0");
    PrtTax_JaRule(s, ctx, 0);
    EXPECT_FALSE(s.linkEnabled);
}

TEST_F(PrtTax, TheLinkItemTickedLastWins)
{
    struct Case {
        const char* tag;
        const char* value;
        const char* result;
        bool dir;
    };
    // The value is the sum of the ticked items, 1 and 2, and the tag is the value before the
    // click. With tag 1 and value 3 the new tick is 2, so 2 remains; with tag 2 it is 1. From tag
    // 0 a 3 does not tell which tick came last and stays 3. The return folder is open for every
    // result here except 0.
    const Case cases[] = {{"1", "3", "2", true},
                          {"2", "3", "1", true},
                          {"0", "3", "3", true},
                          {"2", "0", "0", false},
                          {"0", "2", "2", true}};
    for (const Case& c : cases) {
        PrtTaxSnapshot s;
        s.linkTag = QString::fromUtf8(c.tag);
        s.link = QString::fromUtf8(c.value);
        PrtTax_LinkRule(s);
        EXPECT_EQ(s.link, QString::fromUtf8(c.result)) << c.tag << c.value;
        // The tag has to follow the result, as the next click is compared with it.
        EXPECT_EQ(s.linkTag, s.link);
        EXPECT_EQ(s.returnDirEnabled, c.dir) << c.tag << c.value;
    }
}

TEST_F(PrtTax, TheRegistrationNumberOptionIsShownInverted)
{
    // A stored 0 shows as a tick, and a missing key shows as no tick. The way back has to invert
    // as well, or registering an untouched page would flip the option.
    EXPECT_EQ(filled(QStringLiteral("登録番号印字する/しない初期値=0\n")).regNo, QStringLiteral("1"));
    PrtTaxSnapshot s = filled(QString());
    EXPECT_EQ(s.regNo, QStringLiteral("0"));
    s.regNo = QStringLiteral("1");
    EXPECT_TRUE(
        lines(PrtTax_Keys(s, true)).contains(QStringLiteral("印字条件4|登録番号印字する/しない初期値=0")));
}

TEST_F(PrtTax, TheDosFormatFixesItsStandardLayout)
{
    PrtTaxSnapshot s =
        filled(QStringLiteral("LMWINヴィントラ=1\n活用方法=0\n診断書/整備スケジュール制限=1\n"));
    EXPECT_TRUE(s.usageEnabled);
    EXPECT_EQ(s.limit, QStringLiteral("1"));
    s.format = QStringLiteral("2");
    // The second argument is the element that changed: 0 the format, 1 the usage, 2 the limit, 3
    // the standard form. Choosing format 2 here clears the stored limit of 1 as well as locking
    // it.
    PrtTax_SindanRule(s, 0);
    EXPECT_EQ(s.limit, QStringLiteral("0"));
    EXPECT_FALSE(s.usageEnabled);
    EXPECT_FALSE(s.limitEnabled);
    EXPECT_FALSE(s.schedEnabled);
    EXPECT_TRUE(s.diagEnabled);
    EXPECT_EQ(s.stdForm, QStringLiteral("1"));
    EXPECT_EQ(s.diagLayout, QStringLiteral("DOS愛車診断(汎用)"));
    EXPECT_FALSE(s.diagPanelEnabled);
    EXPECT_EQ(s.diagTag, QStringLiteral("DOS愛車診断"));
    // The layout panel is locked by the standard-form tick, not by the format itself: taking the
    // tick off opens it while the format is still 2.
    s.stdForm = QStringLiteral("0");
    PrtTax_SindanRule(s, 3);
    EXPECT_TRUE(s.diagPanelEnabled);
}

TEST_F(PrtTax, UsageAndLimitClearEachOther)
{
    PrtTaxSnapshot s = filled(QStringLiteral("LMWINヴィントラ=1\n"));
    struct Step {
        int element;
        const char* value;
        const char *usage, *limit;
        bool style, diag, sched;
    };
    // The steps run on one snapshot, so each starts from what the last one left: step two finds
    // usage 2 and clears it to 0, step three finds limit 1 and clears that. Either usage closes
    // the diagnosis layout, but only usage 2 also closes the style and the schedule.
    const Step steps[] = {
        {1, "2", "2", "0", false, false, false},
        {2, "1", "0", "1", true, true, true},
        {1, "1", "1", "0", true, false, true},
    };
    for (const Step& st : steps) {
        (st.element == 1 ? s.usage : s.limit) = QString::fromUtf8(st.value);
        PrtTax_SindanRule(s, st.element);
        EXPECT_EQ(s.usage, QString::fromUtf8(st.usage)) << st.element << st.value;
        EXPECT_EQ(s.limit, QString::fromUtf8(st.limit)) << st.element << st.value;
        EXPECT_EQ(s.styleEnabled, st.style) << st.element << st.value;
        EXPECT_EQ(s.diagEnabled, st.diag) << st.element << st.value;
        EXPECT_EQ(s.schedEnabled, st.sched) << st.element << st.value;
    }
}

TEST_F(PrtTax, TheFormatsOfferedFollowTheOlderDatabaseAndTheDosLayouts)
{
    struct Case {
        bool old, dos;
        const char* stored;
        int items;
        const char* format;
        bool formatEnabled, usageEnabled;
    };
    // With both sources there are three formats, with one of them two. With neither, all three are
    // listed but the choice is locked at 0. A stored format that is not offered shows as empty:
    // the DOS layouts alone offer 2 but not 1. The usage is open only in the row with both
    // sources.
    const Case cases[] = {
        {false, false, "1", 3, "0", false, false}, {false, true, "1", 2, "", true, false},
        {true, false, "1", 2, "1", true, false},   {true, true, "1", 3, "1", true, true},
        {false, true, "2", 2, "2", true, false},
    };
    for (const Case& c : cases) {
        ctx.oldFamilyDb = c.old;
        ctx.dosLayouts = c.dos;
        const PrtTaxSnapshot s = filled(QStringLiteral("LMWINヴィントラ=") + QString::fromUtf8(c.stored));
        // The items travel as one string joined by CR LF, so the split counts the entries of the
        // list.
        EXPECT_EQ(s.formatItems.split(QStringLiteral("\r\n")).size(), c.items) << c.old << c.dos;
        EXPECT_EQ(s.format, QString::fromUtf8(c.format)) << c.old << c.dos;
        EXPECT_EQ(s.formatEnabled, c.formatEnabled) << c.old << c.dos;
        EXPECT_EQ(s.usageEnabled, c.usageEnabled) << c.old << c.dos;
    }
}

TEST_F(PrtTax, AFrontLayoutFindsItsBackAndFixesTheColumns)
{
    // Only the two-column back exists, so the choice of its front can find a partner and the later
    // fronts cannot.
    layouts = {QStringLiteral("DM裏面(縦2列)")};
    PrtTaxSnapshot s = filled(QStringLiteral("DM表POS名=DM表自由\nDM裏POS名=DM裏自由\nDM用紙タイプ=2\n"));
    EXPECT_TRUE(s.paperTypeEnabled);
    EXPECT_EQ(s.paperType, QStringLiteral("2"));
    // Argument 1 names the front layout and 0 the diagnosis layout. The stored column value is one
    // less than the number of columns, so two columns give 1, replacing the stored 2.
    PrtTax_LayoutChosen(s, ctx, 1, QStringLiteral("DM表面(縦2列)"));
    EXPECT_EQ(s.back, QStringLiteral("DM裏面(縦2列)"));
    EXPECT_EQ(s.paperType, QStringLiteral("1"));
    EXPECT_FALSE(s.paperTypeEnabled);
    // A front whose back is missing leaves the back; a free layout leaves the columns open and unset.
    PrtTax_LayoutChosen(s, ctx, 1, QStringLiteral("DM表自由"));
    EXPECT_EQ(s.back, QStringLiteral("DM裏面(縦2列)"));
    EXPECT_TRUE(s.paperTypeEnabled);
    // The value is emptied and not left at the last front's 1, which would otherwise pass for a
    // choice made for this layout.
    EXPECT_EQ(s.paperType, QString());
    // The firm's own postcard: two columns, no honorific.
    PrtTax_LayoutChosen(s, ctx, 1, QStringLiteral("DM表ミドリ自工"));
    EXPECT_EQ(s.paperType, QStringLiteral("1"));
    EXPECT_EQ(s.honorificOn, QStringLiteral("0"));
    EXPECT_FALSE(s.honorificEnabled);
    // The group's diagnosis layout alone may carry the DM business lines.
    PrtTax_LayoutChosen(s, ctx, 0, settings::prtinit::kGroupDiagnosisLayout);
    EXPECT_TRUE(s.companyPrintEnabled);
    s.companyPrint = QStringLiteral("1");
    // Leaving the group's layout must clear the tick as well as lock it, or the business lines
    // would stay switched on for a layout that may not carry them.
    PrtTax_LayoutChosen(s, ctx, 0, QStringLiteral("愛車診断B"));
    EXPECT_FALSE(s.companyPrintEnabled);
    EXPECT_EQ(s.companyPrint, QStringLiteral("0"));
}

TEST_F(PrtTax, TheKeyListMatchesTheGoldenList)
{
    PrtTaxSnapshot s =
        filled(QStringLiteral("LMWINヴィントラ=0\nDM表POS名=DM表面(縦1列)\nDM裏POS名=DM裏面(縦1列)\n"
                              "重量税会社名4=残る行\n"));
    // Six lines against four keys numbered from 0: 一 to 四 are written, 五 and 六 are dropped. The
    // stored 重量税会社名4 would be the fifth line.
    s.juryoLines = QStringLiteral("一\r\n二\r\n三\r\n四\r\n五\r\n六");
    s.format = QStringLiteral("1");
    PrtTax_SindanRule(s, 0);
    s.front = QStringLiteral("DM表面(縦3列)");
    s.link = QStringLiteral("2");
    // A fraction, a negative, a zero and a large value, so the list also fixes how offsets are
    // turned into text.
    s.pos7 = {1.5, -2, 0, 99.9};
    s.pos12[8] = -0.5;
    s.dmLines = QStringLiteral("ルメスタ自動車\r\n東京都");
    s.returnDir = QStringLiteral("/tmp/ej/");
    // The flag is the NT family, as in the paper entries; true gives the named sizes expected
    // below.
    const QStringList got = lines(PrtTax_Keys(s, true));
    const QString golden = QStringLiteral(LM_SOURCE_DIR "/tests/setup/golden/prtini_tax_keys.txt");
    // With this variable set the test writes the list and then compares it with itself, so that
    // run proves nothing about the keys. Read the change in the golden file before keeping it.
    if (qEnvironmentVariableIsSet("LM_WRITE_GOLDEN")) {
        // This file object ends with the block, so its bytes are flushed and closed before the
        // list is opened again for reading.
        QFile g(golden);
        ASSERT_TRUE(g.open(QIODevice::WriteOnly));
        g.write(got.join(u'\n').toUtf8() + '\n');
    }
    QFile g(golden);
    ASSERT_TRUE(g.open(QIODevice::ReadOnly));
    // join puts no newline after the last key, so one is added here, just as when the list is
    // written.
    EXPECT_EQ(got.join(u'\n').toStdString() + '\n', g.readAll().toStdString());
    // Four remark lines; line 4 of the file is neither written nor lost.
    EXPECT_TRUE(got.filter(QStringLiteral("重量税会社名4")).isEmpty());
    EXPECT_TRUE(got.contains(QStringLiteral("用紙サイズ|愛車診断書=0:B4 (JIS) 横:1:364:257:")));
    EXPECT_TRUE(got.contains(
        QStringLiteral("用紙サイズ(プレビュー用)|ダイレクトメール=0:DM縦3列 13x5 2/3:1:330.2:143.9:")));
}

TEST_F(PrtTax, PapersAreRewrittenOnlyWhenTheDiagnosisChoicesOrLayoutsChange)
{
    PrtTaxSnapshot s =
        filled(QStringLiteral("LMWINヴィントラ=1\nDM表POS名=DM表面(縦2列)\nDM裏POS名=DM裏面(縦2列)\n"));
    EXPECT_TRUE(paperLines(PrtTax_Keys(s, true)).isEmpty());
    // Only the back changes, and no paper size depends on it, yet all the papers are written
    // again. The false flag makes them the entries of the older family.
    s.back = QStringLiteral("DM裏面(別)");
    EXPECT_EQ(
        paperLines(PrtTax_Keys(s, false)),
        (QStringList{
            QStringLiteral("用紙サイズ|愛車診断書=0:B4 横:1:364:257:"),
            QStringLiteral("用紙サイズ|ダイレクトメール=256:ﾕｰｻﾞｰ定義ｻｲｽﾞ:1:228.6:143.9:"),
            QStringLiteral("用紙サイズ(プレビュー用)|愛車診断書=0:B4 横:1:364:257:"),
            QStringLiteral("用紙サイズ(プレビュー用)|ダイレクトメール=256:ﾕｰｻﾞｰ定義ｻｲｽﾞ:1:228.6:143.9:")}));
    s = filled(QStringLiteral("LMWINヴィントラ=1\n"));
    s.limit = QStringLiteral("1");
    // Four keys are two papers, each in the print section and the preview section. A change of the
    // limit alone is enough to write them.
    EXPECT_EQ(paperLines(PrtTax_Keys(s, true)).size(), 4);
}

// The screen offscreen, as the menu opens it.
class PrtTaxScreen : public SetupScreenTest
{
protected:
    void SetUp() override
    {
        SetupScreenTest::SetUp();
        settings::sysIni().key.I[settings::sysinit::kKankatsu] = 3;
        settings::osInfo().OsPlatform = 2; // this system counts as the NT family
        // Catches the menu calls instead of changing a real menu. Repeated calls for one item
        // collapse into its last state, so the size of menus is the number of different items
        // touched.
        screenHost.menuShow = [this](const QString& item, bool visible) { menus[item] = visible; };
    }
    void TearDown() override
    {
        // osInfo is shared by the process, so the platform set above would otherwise reach the
        // tests that run afterwards.
        settings::osInfo() = settings::OsInfo{};
        SetupScreenTest::TearDown();
    }
    // Call it before openWith: the page has to find the launcher when it opens. The tests need
    // only the file to be there and never run it themselves.
    void launcher() { writeFile(settings::paths().ProgramDir + kEJibaiLauncher, "#!/bin/sh\n"); }
    PrtIniForm1C* openWith(const QString& text)
    {
        return openOnPrtIni<PrtIniForm1C>(QStringLiteral("PrtIniForm1C"),
                                          QStringLiteral("[印字条件4]\n") + text);
    }
    QString key(const char* section, const char* name)
    {
        return readKey(PrtIni_File(), QString::fromUtf8(section), QString::fromUtf8(name));
    }
    // Clicks the real button, so the page's own handlers and rules run as they would for a clerk.
    // A disabled button ignores the click.
    static void click(LvChoice* c, int item) { c->button(item)->click(); }
    // Covers the whole file, so a changed byte anywhere shows, not just a changed key.
    QByteArray fileHash()
    {
        QFile f(PrtIni_File());
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Md5);
    }
    QMap<QString, bool> menus;
};

TEST_F(PrtTaxScreen, ShowsTheStoredValuesAndRegistersTheEdits)
{
    launcher();
    auto* f = openWith(QStringLiteral("重量税会社名0=代理人\n重量税会社名1=二行目\n重量税様式(軽以外)=4\n"
                                      "中部重量税用紙=0\n共済組合番号=12\n保険契約者=1\neJIBAI連携=0\n"
                                      "DM表POS名=DM表面(縦1列)\nDM裏POS名=DM裏面(縦1列)\n"));
    ASSERT_TRUE(f);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("印字環境-重量税・自賠責・ＳＫ関連"));
    EXPECT_EQ(f->ImText7_0->toPlainText(), QStringLiteral("代理人\n二行目"));
    EXPECT_EQ(f->CSComboBox7->codeValue(), QStringLiteral("4"));
    EXPECT_TRUE(f->LvChoice7[1]->isEnabled());
    EXPECT_EQ(f->LvChoice7[1]->Value(), QStringLiteral("0"));
    EXPECT_EQ(f->CSComboBox11[0]->codeValue(), QStringLiteral("1"));
    EXPECT_EQ(f->SSPanel12[1]->text(), QStringLiteral("DM表面(縦1列)"));
    EXPECT_FALSE(f->LvChoice12[5]->isEnabled());
    // Only the shown tab's frame is live.
    EXPECT_FALSE(f->SSFrame11[12]->isEnabledTo(f));
    // Another region locks the one-slip choice at one slip; JA併用 opens the JA boxes.
    f->CSComboBox7->setCodeValue(QStringLiteral("5"));
    EXPECT_FALSE(f->LvChoice7[1]->isEnabled());
    EXPECT_EQ(f->LvChoice7[1]->Value(), QStringLiteral("1"));
    // The frames of the other tabs are disabled, so the tab must be shown before its buttons can
    // take a click.
    f->SSTab1->setCurrentIndex(1);
    settle();
    click(f->LvChoice11[1], 0);
    EXPECT_TRUE(f->ImText11[0]->isEnabled());
    EXPECT_TRUE(f->LvChoice11[6]->isEnabled());
    // e-JiBAi: "このPC" then "他のPC" leaves only "他のPC".
    click(f->LvChoice11[5], 0);
    // The box holds 1 from the first click and would become 3. The link rule sees the old 1 and
    // keeps the newly ticked 2.
    click(f->LvChoice11[5], 1);
    EXPECT_EQ(f->LvChoice11[5]->Value(), QStringLiteral("2"));
    EXPECT_TRUE(f->ImText11[2]->isEnabled());
    // The test does not make this nested folder itself; finding it after the registration shows
    // that registering creates it.
    f->ImText11[2]->setText(path(QStringLiteral("ejret/sub/")));
    f->SSCommand1[0]->click();
    settle();
    EXPECT_EQ(key("印字条件4", "重量税様式(軽以外)"), QStringLiteral("5"));
    EXPECT_EQ(key("印字条件4", "中部重量税用紙"), QStringLiteral("1"));
    EXPECT_EQ(key("印字条件4", "自賠責保険用紙(JA併用)"), QStringLiteral("1"));
    EXPECT_EQ(key("印字条件4", "eJIBAI連携"), QStringLiteral("2"));
    EXPECT_EQ(key("印字条件4", "重量税会社名1"), QStringLiteral("二行目"));
    EXPECT_TRUE(QFileInfo(path(QStringLiteral("ejret/sub"))).isDir());
    // Registering must renew the settings in memory too, not only the file.
    EXPECT_EQ(settings::prtIni().EJibaiLink(), 2);
    EXPECT_TRUE(menus.value(QStringLiteral("mnuPrint_N")));
    EXPECT_TRUE(menus.value(QStringLiteral("mnuPrintSepa4")));
    EXPECT_EQ(menus.size(), 4);
    // No diagnosis change: no paper key.
    EXPECT_EQ(key("用紙サイズ", "愛車診断書"), QStringLiteral("(missing)"));
    // The form has closed itself after registering, so f must not be used from here on.
    EXPECT_TRUE(area->subWindowList().isEmpty());
    // Reopened, the screen shows what was registered.
    auto* again = open<PrtIniForm1C>(QStringLiteral("PrtIniForm1C"));
    ASSERT_TRUE(again);
    EXPECT_EQ(again->CSComboBox7->codeValue(), QStringLiteral("5"));
    EXPECT_EQ(again->LvChoice11[5]->Value(), QStringLiteral("2"));
    EXPECT_EQ(again->ImText11[2]->text(), path(QStringLiteral("ejret/sub/")));
}

TEST_F(PrtTaxScreen, WithoutTheLauncherTheLinkKeepsItsValueAndTheMenusHide)
{
    auto* f = openWith(QStringLiteral("eJIBAI連携=2\n"));
    ASSERT_TRUE(f);
    EXPECT_FALSE(f->LvChoice11[5]->isEnabled());
    // The page shows 0 while the file holds 2. That gap is why registering must leave this key
    // out, or the shown 0 would wipe the stored choice.
    EXPECT_EQ(f->LvChoice11[5]->Value(), QStringLiteral("0"));
    EXPECT_EQ(f->SSFrame11[12]->toolTip(),
              QStringLiteral("e-JiBAi起動用プログラムがインストールされていないため設定できません"));
    f->SSCommand1[0]->click();
    settle();
    EXPECT_EQ(key("印字条件4", "eJIBAI連携"), QStringLiteral("2")) << "only its own choice changes it";
    // An empty map would let the loop below pass without checking a menu, so the size is asserted
    // first.
    ASSERT_EQ(menus.size(), 4);
    for (bool shown : menus)
        EXPECT_FALSE(shown);
}

TEST_F(PrtTaxScreen, CancelLeavesTheFileAsItWas)
{
    auto* f = openWith(QStringLiteral("DM宛名敬称文字=殿\n"));
    ASSERT_TRUE(f);
    const QByteArray before = fileHash();
    f->imText12_0->setText(QStringLiteral("様方"));
    f->ImNumber7[0]->setValue(3.5);
    f->SSCommand1[1]->click();
    settle();
    EXPECT_EQ(fileHash(), before);
    // The position is looked up by key name, as cond4.S runs parallel to PrtIniKey4. The value in
    // memory must be as untouched as the file.
    EXPECT_EQ(
        settings::prtIni().cond4.S[settings::prtIni().PrtIniKey4.indexOf(QStringLiteral("DM宛名敬称文字"))],
        QStringLiteral("殿"));
    EXPECT_TRUE(menus.isEmpty());
}

TEST_F(PrtTaxScreen, ThePickerSetsTheFrontAndItsBackAndTheFormatRewritesThePapers)
{
    // The picker lists these files without their .txt ending. The three-column front has its back
    // here, so one pick can set both.
    for (const char* name : {"DM表面(縦3列).txt", "DM裏面(縦3列).txt", "DM表面(縦1列).txt"})
        writeFile(dataFile(QString::fromUtf8(name)), "");
    auto* f = openWith(QStringLiteral("DM表POS名=DM表面(縦1列)\nDM裏POS名=DM裏面(縦1列)\n"));
    ASSERT_TRUE(f);
    f->SSTab1->setCurrentIndex(2);
    settle();
    f->SSPanel12[1]->click();
    ASSERT_TRUE(f->picker->isVisible());
    // Registering is locked while the picker is open, so a half-made choice cannot be written; it
    // opens again once the picker is answered.
    EXPECT_FALSE(f->SSCommand1[0]->isEnabled());
    const QList<QListWidgetItem*> items =
        f->picker->File0->findItems(QStringLiteral("DM表面(縦3列)"), Qt::MatchExactly);
    ASSERT_EQ(items.size(), 1);
    f->picker->File0->setCurrentItem(items.first());
    f->picker->SSCommand0[0]->click();
    settle();
    EXPECT_EQ(f->SSPanel12[1]->text(), QStringLiteral("DM表面(縦3列)"));
    EXPECT_EQ(f->SSPanel12[2]->text(), QStringLiteral("DM裏面(縦3列)"));
    EXPECT_EQ(f->LvChoice12[5]->Value(), QStringLiteral("2"));
    EXPECT_FALSE(f->LvChoice12[5]->isEnabled());
    EXPECT_TRUE(f->SSCommand1[0]->isEnabled());
    f->SSCommand1[0]->click();
    settle();
    EXPECT_EQ(key("印字条件4", "DM表POS名"), QStringLiteral("DM表面(縦3列)"));
    EXPECT_EQ(key("印字条件4", "DM用紙タイプ"), QStringLiteral("2"));
    // A changed front is enough to write the papers. The named size, not the user-defined one,
    // follows from the platform number set in SetUp.
    EXPECT_EQ(key("用紙サイズ", "ダイレクトメール"), QStringLiteral("0:DM縦3列 13x5 2/3:1:330.2:143.9:"));
    EXPECT_EQ(key("用紙サイズ(プレビュー用)", "愛車診断書"), QStringLiteral("0:A3:1:297:420:"));
    // The size table in memory is renewed along with the file. The f suffix is needed, because
    // 330.2 as a double is not equal to the float.
    EXPECT_EQ(settings::paperSizeTbl()[19].Width, 330.2f);
}

// What 登録 writes is what the screen took as the clerk typed it: the weight-tax tool's address is written
// although its box shows another text by then, put there behind the screen's back.
// The DM honorific prints after the addressee's name on the postcard's and the label's name lines: a
// paste keeps the head those lines leave it after the widest name, says the cut, and 登録 writes that head.
TEST_F(PrtTaxScreen, TheDmHonorificTakesWhatTheNameLinesLeaveIt)
{
    auto* f = openWith(QStringLiteral("DM宛名敬称印字=1\n"));
    ASSERT_TRUE(f);
    QLineEdit* box = f->imText12_0;
    // The box lies on a tab that is not shown at first, and it must be visible and enabled to take
    // the focus and the keys.
    showTabOf(box);
    ASSERT_TRUE(box->isVisible() && box->isEnabled());
    box->setFocus(Qt::TabFocusReason);
    box->clear();
    QApplication::clipboard()->setText(BoxOverlong());
    // A real key press, so the text passes through the box's paste handling; setText would go
    // round it.
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    // Taken now, because registering closes the form and the box with it.
    const QString kept = box->text();
    EXPECT_TRUE(BoxHeldWithinItsItems(print::Box::DmHonorific, kept, "imText12_0"));
    EXPECT_EQ(kept, print::Box_Head(print::Box::DmHonorific, BoxOverlong()));
    EXPECT_TRUE(box->toolTip().contains(QStringLiteral("に入りきらないため切りました")))
        << "the cut was not said";
    f->SSCommand1[0]->click();
    settle();
    EXPECT_EQ(settings::prtIni().cond4.S[settings::prtinit::c4::kDmHonorific], kept);
}

// The agent's lines print one an item on the weight-tax slip (four of them): a paste of ten keeps the four
// it prints and says what it cut.
TEST_F(PrtTaxScreen, TheAgentLinesTakeTheFourTheSlipPrints)
{
    auto* f = openWith(QString());
    ASSERT_TRUE(f);
    // Clears earlier messages, so the last one below can only come from this paste.
    prompter.statuses.clear();
    EXPECT_TRUE(BoxLines_PasteKeeps(f->ImText7_0, NumberedLines(10), NumberedLines(4)));
    ASSERT_FALSE(prompter.statuses.isEmpty());
    EXPECT_TRUE(prompter.statuses.last().text.contains(QStringLiteral("この欄(4行まで印字)")))
        << prompter.statuses.last().text.toStdString();
}

TEST_F(PrtTaxScreen, RegisteringWritesTheTypedValueNotTheBoxReadBack)
{
    auto* f = openWith(QString());
    ASSERT_TRUE(f);
    const QString typed = QStringLiteral("https://tax.example/typed");
    typeThenChangeBehind(f->ImText7_1, typed, QStringLiteral("https://tax.example/behind"));
    f->SSCommand1[0]->click();
    settle();
    // The closed window shows that the registration went through, so the value checked next comes
    // from it and not from an earlier state.
    EXPECT_TRUE(area->subWindowList().isEmpty());
    EXPECT_EQ(settings::prtIni().cond4.S[settings::prtinit::c4::kWeightTaxToolUrl], typed);
}

} // namespace
} // namespace lm::test::prtini_tax_test
