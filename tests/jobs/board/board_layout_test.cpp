/*
 * Checks the board's menu plan, tool lookup, lamp state, grid layout and vehicle search by calling
 * the functions behind the screens and comparing what they hand back. The menu, lamp and grid
 * cases need no window: they fill a BoardSettings or pass plain arguments, then read the returned
 * plan or the layout changed in place. Two cases work through process-wide state, the loaded print
 * settings and the mount source, and reset it at their end. The vehicle search cases write rows
 * through the table functions, close the tables and only then search.
 */
#include "board_fixture.h"

#include "base/config_paths.h"
#include "jobs/board/board_layout.h"
#include "jobs/board/board_settings.h"
#include "lmstool/ui/VehicleSearchDialog.h"
#include "settings/prtinit_keys.h"
#include "settings/prtinit_settings.h"
#include "store/kokyaku_table.h"
#include "store/sharyo_table.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <vector>

namespace lm::test
{
namespace
{

using jobs::MenuSetPlan;

// The last change the plan makes to an entry: visible (1/0), or -1 when it does not touch it.
int visibleOf(const MenuSetPlan& p, const QString& item)
{
    // Changes are read in order and a later one wins. A change with a negative visible is passed
    // over, so it cannot undo an earlier 1 or 0: the values 1, -1 give 1, and 0, 1 give 1.
    int v = -1;
    for (const jobs::MenuChange& m : p.menus)
        if (m.item == item && m.visible >= 0)
            v = m.visible;
    return v;
}

TEST(MenuSetPlan, HandwrittenStepsOverrideTheHandheldKind)
{
    jobs::BoardSettings s;
    s.marks.HhcType = 0;
    const MenuSetPlan p = jobs::Menu_SetPlan(s, 0);
    for (const char* item : {"mnuInput_D", "mnuPrint_B", "mnuInput_E", "mnuMst_E", "mnuOpt_G"})
        EXPECT_EQ(visibleOf(p, QString::fromLatin1(item)), 1) << item;
    // QString() equals an empty string as well as a null one, so a caption passes whether it was
    // blanked or never set.
    for (int panel : {4, 7, 8})
        EXPECT_EQ(p.panelCaption[size_t(panel)], QString()) << panel;
    EXPECT_EQ(p.panel12Tag, QStringLiteral("検査結果を記録簿に印字します。"));
    // The leading space belongs to the caption; the comparison is exact.
    EXPECT_EQ(p.button2Caption, QStringLiteral(" 予約"));
}

TEST(MenuSetPlan, DealerFileLinkPrintsTheRecordBookInOnePass)
{
    jobs::BoardSettings s;
    s.marks.HhcType = 5;
    s.legend.EHotekiMode = 2;
    const MenuSetPlan p = jobs::Menu_SetPlan(s, 0);
    EXPECT_EQ(p.panelCaption[11], QString());
    EXPECT_EQ(p.panelCaption[12], QStringLiteral("記録簿印字"));
    EXPECT_EQ(visibleOf(p, QStringLiteral("mnuPrint_A3")), 0);
    EXPECT_TRUE(p.button9Visible);
    EXPECT_EQ(p.headerTop, 510);
    EXPECT_EQ(p.headerHeight, 885);
}

TEST(MenuSetPlan, EndButtonAndNoLine)
{
    jobs::BoardSettings s;
    s.BoardReserveButton = 0;
    s.marks.HhcType = 2;
    s.LineCpuActive = 3;
    const MenuSetPlan p = jobs::Menu_SetPlan(s, 1);
    EXPECT_EQ(p.button2Caption, QStringLiteral(" 終了"));
    EXPECT_EQ(p.button2Tip, QStringLiteral("ﾙﾒｽﾀｼｽﾃﾑを閉じます"));
    EXPECT_EQ(visibleOf(p, QStringLiteral("mnuInput_H11")), 0);
    EXPECT_EQ(visibleOf(p, QStringLiteral("mnuOpt_C")), 0);
}

TEST(MenuSetPlan, SeparatorsFollowTheirEntries)
{
    jobs::BoardSettings s;
    MenuSetPlan p = jobs::Menu_SetPlan(s, 0);
    for (const char* item : {"mnuInputSepa3", "mnuPrintSepa0", "mnuPrintSepa3"})
        EXPECT_EQ(visibleOf(p, QString::fromLatin1(item)), 1) << item;
    EXPECT_EQ(visibleOf(p, QStringLiteral("mnuPrintSepa4")), 0);
    EXPECT_EQ(visibleOf(p, QStringLiteral("mnuPrintSepa5")), 0);
    EXPECT_EQ(visibleOf(p, QStringLiteral("mnuDispSepa3")), -1); // hidden by the menus' own design
    // From here the same settings object is reused with three more options on, so the entries that
    // were 0 or -1 above must now come out as 1.
    s.marks.EJibaiLinkOn = 1;
    s.VehiclePhoto = 1;
    s.LinkCpu = 28;
    p = jobs::Menu_SetPlan(s, 0);
    for (const char* item : {"mnuPrintSepa4", "mnuPrintSepa5", "mnuDispSepa3"})
        EXPECT_EQ(visibleOf(p, QString::fromLatin1(item)), 1) << item;
    // Only some separators stand for an action of their own; for the others the lookup gives an
    // empty string, which callers must expect.
    EXPECT_EQ(jobs::Menu_SeparatorAction(QStringLiteral("mnuPrintSepa4")), QStringLiteral("mnuPrint_N_sep"));
    EXPECT_EQ(jobs::Menu_SeparatorAction(QStringLiteral("mnuPrintSepa0")), QString());
}

TEST(MenuSetPlan, EJibaiMenusFollowThePrintSetting)
{
    // The value 2 must reach both marks and legend as 2, not folded to 1, while the menus only ask
    // whether it is nonzero: 0 hides them, 1 and 2 show them.
    for (int link : {0, 1, 2}) {
        settings::prtIni().reset();
        settings::prtIni().cond4.I[settings::prtinit::c4::kEJibaiLink] = link;
        const jobs::BoardSettings s = jobs::BoardSettings::fromLoaded();
        EXPECT_EQ(s.marks.EJibaiLinkOn, link);
        EXPECT_EQ(s.legend.EJibaiLinkOn, link);
        const MenuSetPlan p = jobs::Menu_SetPlan(s, 0);
        for (const char* item : {"mnuMst_K1", "mnuMst_K2", "mnuPrint_N"})
            EXPECT_EQ(visibleOf(p, QString::fromLatin1(item)), link != 0 ? 1 : 0) << item << " link " << link;
    }
    // The print settings are shared by the whole process, so the last pass's value 2 would
    // otherwise reach later tests.
    settings::prtIni().reset();
}

// The drives the tool may lie on are a workshop's volumes: D: and G: stand for the volumes mounted at
// folders named after them. The first drive holding the tool wins, and the program named under it is the
// file there on this system, joined by this system's separator.
TEST(FlagToolDir, FirstDriveHoldingTheToolWinsAndItsProgramIsTheFileThere)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString d = root.filePath(QStringLiteral("vol/d"));
    const QString g = root.filePath(QStringLiteral("vol/g"));
    // The lambda holds its own copies of the two folder paths, and the source stays in force for
    // the path calls below until it is replaced at the end.
    env::setMountSource([d, g] {
        return QList<env::Mount>{{QStringLiteral("/dev/sdb1"), d, QStringLiteral("ext4")},
                                 {QStringLiteral("/dev/sdc1"), g, QStringLiteral("ext4")}};
    });
    const QString tool = QStringLiteral("ﾂｰﾙ/進捗更新/ProgressFlag.exe");
    struct Case {
        QStringList files; // under the volumes' folder
        QString dir;
        QString program; // the file on this system
    };
    // In turn: both drives hold the tool and D: wins; only G: holds it; the program lies directly
    // in ﾂｰﾙ without the 進捗更新 folder, which does not count; no file at all. The last two expect an
    // empty folder name.
    const Case cases[] = {
        {{QStringLiteral("d/") + tool, QStringLiteral("g/") + tool},
         QStringLiteral("D:\\ﾂｰﾙ"),
         d + u'/' + tool},
        {{QStringLiteral("g/") + tool}, QStringLiteral("G:\\ﾂｰﾙ"), g + u'/' + tool},
        {{QStringLiteral("d/ﾂｰﾙ/ProgressFlag.exe")}, QString(), QString()},
        {{}, QString(), QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.files.join(u',').toStdString());
        // Both volumes are emptied for each case, or the file on D: from the first case would
        // still win in the second. They are made again even when they stay empty, so the mounted
        // folders exist.
        for (const QString& volume : {d, g}) {
            QDir(volume).removeRecursively();
            ASSERT_TRUE(QDir().mkpath(volume));
        }
        for (const QString& f : c.files) {
            const QString path = root.filePath(QStringLiteral("vol/") + f);
            ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
            // Opening for writing is enough to create the file; its content plays no part, and it
            // is closed when it goes out of scope.
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
        const QString dir = jobs::FlagTool_Dir([](const QString& path) { return cfgpath::exists(path); });
        EXPECT_EQ(dir, c.dir);
        if (dir.isEmpty())
            continue;
        const QString program = cfgpath::toLocal(jobs::FlagTool_Program(dir));
        EXPECT_EQ(program, c.program);
        EXPECT_TRUE(QFileInfo(program).isFile());
        // The tool's folder is the one the program lies in, ﾂｰﾙ/進捗更新, one level below the folder
        // FlagTool_Dir returns.
        EXPECT_EQ(cfgpath::toLocal(jobs::FlagTool_Folder(dir)), QFileInfo(c.program).path());
    }
    env::setMountSource({});
}

TEST(LampRows, SharedFolderLineWithSerialHandheld)
{
    jobs::BoardSettings s;
    s.LineConnectMode = 1;
    s.marks.HhcType = 1;
    const jobs::LampRows r = jobs::Lamp_Rows(s);
    EXPECT_FALSE(r.row1Enabled);
    EXPECT_TRUE(r.row2Enabled);
    // A disabled row still carries its caption.
    EXPECT_EQ(r.row1Caption, QStringLiteral("LINE"));
    EXPECT_EQ(jobs::lampColours(true).back, 0x00FF00u);
    EXPECT_EQ(jobs::lampColours(false).fore, 0xFFFFFFu);
}

TEST(LampPaint, OnlySignalLampsOfAnEnabledRowTakeASignal)
{
    using Kind = jobs::LampPaint::Kind;
    using jobs::LampSignal;
    // Row 2 (labels 11-17) is off, as without a handheld terminal.
    const auto enabled = [](int label) { return label < 10; };
    // The back colour is compared only for Kind::Signal, so the 0 in the other rows is a filler.
    // Idle on an enabled lamp (label 4) gives Face, while the same signal on a disabled row (label
    // 17) gives Leave.
    const struct {
        int label;
        LampSignal signal;
        Kind kind;
        unsigned back;
    } cases[] = {
        {-1, LampSignal::On, Kind::Leave, 0},        {2, LampSignal::On, Kind::Leave, 0},
        {3, LampSignal::On, Kind::Signal, 0x00FF00}, {9, LampSignal::Off, Kind::Signal, 0xFF0000},
        {4, LampSignal::Idle, Kind::Face, 0},        {10, LampSignal::On, Kind::Leave, 0},
        {11, LampSignal::On, Kind::Leave, 0},        {17, LampSignal::Idle, Kind::Leave, 0},
        {18, LampSignal::On, Kind::Leave, 0},
    };
    for (const auto& c : cases) {
        const jobs::LampPaint p = jobs::Lamp_Paint(c.label, c.signal, enabled);
        EXPECT_EQ(p.kind, c.kind) << c.label;
        if (c.kind == Kind::Signal) {
            EXPECT_EQ(p.colours.back, c.back) << c.label;
        }
    }
    // Both rows on: the last lamp of port 2 lights; labels outside the lamps are never asked about.
    std::vector<int> asked;
    const auto all = [&](int label) {
        asked.push_back(label);
        return true;
    };
    // This callback allows any label, so the Leave results for 20 and 10 must come from the label
    // itself.
    EXPECT_EQ(jobs::Lamp_Paint(17, LampSignal::On, all).kind, Kind::Signal);
    EXPECT_EQ(jobs::Lamp_Paint(20, LampSignal::On, all).kind, Kind::Leave);
    EXPECT_EQ(jobs::Lamp_Paint(10, LampSignal::On, all).kind, Kind::Leave);
    // Comparing the whole vector also fixes the number of calls: asking twice about 17 would fail.
    EXPECT_EQ(asked, std::vector<int>{17});
}

TEST(DispSetLayout, LampTypesOnTwiceChangesNothingTheSecondTime)
{
    jobs::GridLayout g = jobs::GridLayout::design();
    jobs::DispSet_Layout(g, 0x100, true, true, false);
    EXPECT_TRUE(g.colVisible[26]);
    EXPECT_EQ(g.button9Width, 2415);
    // A marker width: if the second call wrote the width again, the 1 would be lost.
    g.button9Width = 1;
    jobs::DispSet_Layout(g, 0x100, false, true, false);
    EXPECT_EQ(g.button9Width, 1);
}

class VehicleSearch : public BoardTest
{
};

TEST_F(VehicleSearch, FindsByRegistrationUserOrRequesterOnBoardAndInHistory)
{
    int msg = 0;
    KokyakuRec a;
    a.車両ID = CarA;
    a.使用者 = QStringLiteral("山田 太郎");
    ASSERT_EQ(Kokyaku_Access(ModeWrite, a, msg), DbOk);
    putOnBoard(CarB);
    KokyakuRec b;
    b.車両ID = CarB;
    b.依頼者 = QStringLiteral("鈴木運送");
    ASSERT_EQ(Kokyaku_Access(ModeWrite, b, msg), DbOk);
    AllDB_Close();
    // An empty search text matches both vehicles. CarB is on the board and has a customer row too,
    // yet it is counted once.
    EXPECT_EQ(VehicleSearch_Find(QString()).size(), 2);
    const auto byUser = VehicleSearch_Find(QStringLiteral("山田"));
    // The size is asserted, not just expected, because the next lines index element 0.
    ASSERT_EQ(byUser.size(), 1);
    EXPECT_EQ(byUser[0].carIdDisp, CarA);
    // A hit carries the plate in two forms: carIdDisp as it was written here, carIdDb as
    // RegNo_Convert gives it with mode 1.
    EXPECT_EQ(byUser[0].carIdDb, RegNo_Convert(CarA, 1));
    ASSERT_EQ(VehicleSearch_Find(QStringLiteral("鈴木")).size(), 1);
    EXPECT_EQ(VehicleSearch_Find(QStringLiteral("鈴木"))[0].carIdDisp, CarB);
    EXPECT_TRUE(VehicleSearch_Find(QStringLiteral("該当なし")).isEmpty());
    // A vehicle without a customer row is found by its chassis number.
    SharyoRec c;
    c.車両ID = QStringLiteral("足立　　 330 た 5678");
    c.車台番号 = QStringLiteral("ZVW50-123");
    ASSERT_EQ(Sharyo_Access(ModeWrite, c, msg), DbOk);
    AllDB_Close();
    // Part of the number is enough: ZVW50 finds ZVW50-123.
    const auto byChassis = VehicleSearch_Find(QStringLiteral("ZVW50"));
    ASSERT_EQ(byChassis.size(), 1);
    EXPECT_EQ(byChassis[0].carIdDisp, c.車両ID);
}

TEST_F(VehicleSearch, DialogReturnsTheActionAndBothIds)
{
    int msg = 0;
    KokyakuRec a;
    a.車両ID = CarA;
    ASSERT_EQ(Kokyaku_Access(ModeWrite, a, msg), DbOk);
    AllDB_Close();
    VehicleSearchDialog dlg;
    // The search has to run before choose, which needs a found vehicle to act on. With one vehicle
    // stored, the 4 passed to choose is an action code and not a row number, and actionCode
    // returns it unchanged.
    dlg.search();
    dlg.choose(4);
    EXPECT_EQ(dlg.actionCode(), 4);
    EXPECT_EQ(dlg.carIdDisp(), CarA);
    EXPECT_EQ(dlg.searchCarId(), RegNo_Convert(CarA, 1));
}

} // namespace
} // namespace lm::test
