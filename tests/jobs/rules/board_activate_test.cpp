// What activating the board does by the set-up, its timers, and the pass over the line's shared folders,
// without the board screen.
#include "jobs/board/board_activate.h"

#include <gtest/gtest.h>

namespace lm::test
{
namespace
{

using jobs::BoardSettings;
using jobs::HandheldReceive;
using jobs::LineWatch;

TEST(BoardActivate, TheHandheldAndTheLineAreServedByTheSetUpInTheNormalWindowOnly)
{
    const struct {
        int windowState, hhcType, lineCpu;
        bool normal;
        // Type 5 expects All and the other types listed, 0 included, expect Files.
        HandheldReceive receive;
        bool scannerButton, resend;
    } cases[] = {
        {0, 0, 0, true, HandheldReceive::Files, false, true},
        {0, 3, 4, true, HandheldReceive::Files, false, true},
        {0, 5, 4, true, HandheldReceive::All, false, true},
        {0, 6, 5, true, HandheldReceive::Files, true, false},
        {1, 3, 4, false, HandheldReceive::Files, false, true},
        {2, 5, 5, false, HandheldReceive::All, false, false},
    };
    for (const auto& c : cases) {
        BoardSettings s;
        s.marks.HhcType = c.hhcType;
        s.LineCpu = c.lineCpu;
        const jobs::ActivatePlan p = jobs::Board_ActivatePlan(s, c.windowState);
        // Labels a failure with the three inputs, so "0/6/5" means window state 0, handheld type 6
        // and line kind 5.
        const std::string at =
            std::to_string(c.windowState) + "/" + std::to_string(c.hhcType) + "/" + std::to_string(c.lineCpu);
        EXPECT_EQ(p.normal, c.normal) << at;
        EXPECT_EQ(p.receive, c.receive) << at;
        EXPECT_EQ(p.scannerButton, c.scannerButton) << at;
        EXPECT_EQ(p.reserveResend, c.resend) << at;
    }
}

// Checks the menus and buttons for a configuration, first with default settings and varying
// address books, then with settings built up step by step.
TEST(BoardActivate, MenusAndButtonsFollowTheConfiguration)
{
    // The expected values are given by position in the order of these members: four menu values as
    // integers, then six switches. A new member has to be added to the lists below in the same
    // place.
    struct Expect {
        int options, addrVisible, addrEnabled, lineInput;
        bool lineButton, lamps, request, scanner, scannerInRequestPlace, flagTool;
    };
    const struct {
        const char* what;
        BoardSettings s;
        // These are the last three arguments of Board_ConfigLayout. With `fresh` alone the address
        // menu is visible but disabled (1, 0); with `pref` as well it is enabled (1, 1).
        bool pref, fresh, tool;
        Expect e;
    } cases[] = {
        {"plain", {}, false, false, false, {0, 0, 0, 1, false, true, false, false, false, false}},
        {"address books", {}, true, true, false, {0, 1, 1, 1, false, true, false, false, false, false}},
        {"one address book", {}, false, true, false, {0, 1, 0, 1, false, true, false, false, false, false}},
    };
    const auto check = [](const char* what, const jobs::ConfigLayout& l, const Expect& e) {
        SCOPED_TRACE(what);
        EXPECT_EQ(l.optionsMenu, e.options);
        EXPECT_EQ(l.addressMenuVisible, e.addrVisible);
        EXPECT_EQ(l.addressMenuEnabled, e.addrEnabled);
        EXPECT_EQ(l.lineInputMenu, e.lineInput);
        EXPECT_EQ(l.lineButton, e.lineButton);
        EXPECT_EQ(l.lamps, e.lamps);
        EXPECT_EQ(l.requestButton, e.request);
        EXPECT_EQ(l.scannerButton, e.scanner);
        EXPECT_EQ(l.scannerInRequestPlace, e.scannerInRequestPlace);
        EXPECT_EQ(l.flagTool, e.flagTool);
    };
    for (const auto& c : cases)
        check(c.what, jobs::Board_ConfigLayout(c.s, c.pref, c.fresh, c.tool), c.e);

    // From here `s` is reused between checks. Each check sees what was set since the last reset to
    // {}, so the order of the steps matters.
    BoardSettings s;
    s.VintraMode = 1;
    s.LineCpuActive = 3;
    s.LineCpu = 2;
    s.ProductMode = false;
    check("vintrel, line kind 2, debug", jobs::Board_ConfigLayout(s, false, false, false),
          {1, 0, 0, 0, true, true, false, false, false, true});
    s = {};
    s.LineConnectMode = 1;
    s.LinkCpuKind = 4;
    s.ScannerLinked = 1;
    // The path is just text and need not exist on the test machine; the last argument tells the
    // layout whether the program was found.
    s.ScanToolPath = QStringLiteral("/opt/scan");
    check("shared folders, request host, scanner", jobs::Board_ConfigLayout(s, false, false, true),
          {0, 0, 0, 1, false, false, true, true, false, false});
    // Added on top of the shared-folder settings. The request button goes away and the scanner
    // button, still shown, moves into its place.
    s.LinkCpu = 36;
    check("host 36 takes no request", jobs::Board_ConfigLayout(s, false, false, true),
          {0, 0, 0, 1, false, false, false, true, true, false});
    // The settings are the same as in the previous check; the last argument alone changes from
    // true to false, and that takes away both the scanner button and its move.
    check("scanner program missing", jobs::Board_ConfigLayout(s, false, false, false),
          {0, 0, 0, 1, false, false, false, false, false, false});
    s = {};
    s.LineCpu = 5;
    check("line kind 5 has no lamps", jobs::Board_ConfigLayout(s, false, false, false),
          {0, 0, 0, 1, false, false, false, false, false, false});
    // Line kind 5 is still set from the step before, so this shows that handheld type 1 brings the
    // lamps back in spite of it.
    s.marks.HhcType = 1;
    check("the first handheld lights them", jobs::Board_ConfigLayout(s, false, false, false),
          {0, 0, 0, 1, false, true, false, false, false, false});
}

// Row 2 repeats the identifier of row 1, so the expected 1 shows that the first match wins. An
// unknown or empty identifier gives back the row passed in, as does an empty list.
TEST(BoardActivate, TheBoardReturnsToTheRememberedVehicleOrKeepsItsRow)
{
    const QStringList ids{QStringLiteral("品川 500 さ 1"), QStringLiteral("品川 500 さ 2"),
                          QStringLiteral("品川 500 さ 2")};
    EXPECT_EQ(jobs::Board_ReturnRow(ids, QStringLiteral("品川 500 さ 2"), 0), 1);
    EXPECT_EQ(jobs::Board_ReturnRow(ids, QStringLiteral("品川 500 さ 1"), 2), 0);
    EXPECT_EQ(jobs::Board_ReturnRow(ids, QStringLiteral("品川 500 さ 9"), 2), 2);
    EXPECT_EQ(jobs::Board_ReturnRow(ids, QString(), 1), 1);
    EXPECT_EQ(jobs::Board_ReturnRow({}, QStringLiteral("品川 500 さ 1"), 0), 0);
}

TEST(BoardActivate, OnlyTheWorkItemPanelsWithoutCaptionLoseTheirTag)
{
    std::array<QString, 21> captions;
    // A default QString is empty, so the captions are filled first; otherwise panels that the test
    // does not clear would be reported too.
    captions.fill(QStringLiteral("x"));
    // These four are empty as well but must not be reported. Indexes 1 and 18 lie just outside the
    // work-item panels, while 2 and 17 in the next line are empty ones that are reported.
    captions[0] = captions[1] = captions[18] = captions[20] = QString();
    captions[2] = captions[9] = captions[17] = QString();
    EXPECT_EQ(jobs::Board_UntitledPanels(captions), (QList<int>{2, 9, 17}));
}

// A refresh time other than 0 gives timer 1 alone, whatever the line and mail settings are. With
// refresh 0, timer 2 follows connect mode 1, and timer 1 needs mail switched on with an interval
// above 0: {0, 1, 1, 3} starts both, {0, 0, 1, 0} starts neither.
TEST(BoardActivate, ATimedRefreshRunsTheTenSecondTimerAloneElseTheLineAndTheMailHaveTheirs)
{
    const struct {
        int refresh, connect, mail, interval;
        bool timer1, timer2;
    } cases[] = {
        {6, 1, 1, 3, true, false},  {6, 0, 0, 0, true, false}, {0, 1, 0, 0, false, true},
        {0, 1, 1, 3, true, true},   {0, 0, 1, 3, true, false}, {0, 0, 1, 0, false, false},
        {0, 2, 0, 0, false, false},
    };
    for (const auto& c : cases) {
        BoardSettings s;
        s.RefreshTime = c.refresh;
        s.LineConnectMode = c.connect;
        s.MailReserveOn = c.mail;
        s.MailInterval = c.interval;
        const jobs::TimerPlan p = jobs::Board_TimerPlan(s);
        const std::string at = std::to_string(c.refresh) + "/" + std::to_string(c.connect) + "/" +
                               std::to_string(c.mail) + "/" + std::to_string(c.interval);
        EXPECT_EQ(p.timer1, c.timer1) << at;
        EXPECT_EQ(p.timer2, c.timer2) << at;
    }
}

// Missing and held are paired line by line. In {true, true} with {true, false} the first line is
// held elsewhere but the second is missing and free, so markers are due; {true, false} with {true,
// false} leaves no free line.
TEST(BoardLineFolders, MarkersAreWrittenForALineWhoseMarkerIsMissingAndNobodyElseHolds)
{
    const struct {
        std::array<bool, 2> missing, heldByOther;
        bool due;
    } cases[] = {
        {{false, false}, {false, false}, false}, {{true, false}, {false, false}, true},
        {{true, false}, {true, false}, false},   {{true, true}, {true, false}, true},
        {{false, true}, {false, true}, false},   {{true, true}, {true, true}, false},
    };
    for (const auto& c : cases) {
        LineWatch w;
        w.markerMissing = c.missing;
        w.heldByOther = c.heldByOther;
        EXPECT_EQ(jobs::Board_MarkersDue(w), c.due)
            << c.missing[0] << c.missing[1] << "/" << c.heldByOther[0] << c.heldByOther[1];
    }
}

// Covers the list of folders first and then the search through them. The second line is flagged in
// the first pair, so its folder is left out and the receive folder follows /l1.
TEST(BoardLineFolders, APassLooksIntoTheFreeLineFoldersAndTheReceiveFolderInTurn)
{
    LineWatch w{
        {QStringLiteral("/l1"), QStringLiteral("/l2")}, {false, true}, {false, false}, QStringLiteral("/t")};
    EXPECT_EQ(jobs::Board_LineFolders(w), (QStringList{QStringLiteral("/l1"), QStringLiteral("/t")}));
    // Now each line drops out for its own reason: the first is held by another, the second has no
    // folder. The receive folder depends on neither.
    w.heldByOther = {true, false};
    w.lineDir[1].clear();
    EXPECT_EQ(jobs::Board_LineFolders(w), QStringList{QStringLiteral("/t")});
    w.tempDir.clear();
    EXPECT_TRUE(jobs::Board_LineFolders(w).isEmpty());

    // The look stops at the first folder holding files; without a way to count nothing is waiting.
    LineWatch both{
        {QStringLiteral("/l1"), QStringLiteral("/l2")}, {false, false}, {false, false}, QStringLiteral("/t")};
    const struct {
        QString holding;
        bool waiting;
        QStringList looked;
    } cases[] = {
        {QString(), false, {QStringLiteral("/l1"), QStringLiteral("/l2"), QStringLiteral("/t")}},
        {QStringLiteral("/l1"), true, {QStringLiteral("/l1")}},
        {QStringLiteral("/l2"), true, {QStringLiteral("/l1"), QStringLiteral("/l2")}},
        {QStringLiteral("/t"), true, {QStringLiteral("/l1"), QStringLiteral("/l2"), QStringLiteral("/t")}},
    };
    for (const auto& c : cases) {
        QStringList looked;
        // The callback notes each folder before answering, so `looked` proves both the order and
        // the early stop: with files in /l2 the search asks for /l1 and /l2 and never reaches /t.
        const bool waiting = jobs::Board_LineFilesWaiting(both, [&](const QString& folder) {
            looked << folder;
            return folder == c.holding;
        });
        EXPECT_EQ(waiting, c.waiting) << c.holding.toStdString();
        EXPECT_EQ(looked, c.looked) << c.holding.toStdString();
    }
    EXPECT_FALSE(jobs::Board_LineFilesWaiting(both, {}));
}

} // namespace
} // namespace lm::test
