// The certificate screen's rules without widgets: set-up lists, reader layouts, caption fit, code lists,
// and the expiry proposal.
#include "jobs/intake/doit_screen.h"

#include "support/qstring_printer.h"

#include <gtest/gtest.h>

namespace lm::intake
{
namespace
{

// Plain values go into the screen's rule functions and the returned values or small structs are
// compared, so no widget, database or system clock takes part; where a rule needs today's date or
// the time, the test passes it in. The rules meet in shared values: the record-book kind that a
// version yields reappears in the load plan, and again as the argument that decides whether a code
// list opens. No test leaves state for another.
TEST(DoitSetUpLists, BaseLocationsNoiseYearsAndRecordBookKinds)
{
    EXPECT_EQ(BaseLocation_Items(QStringLiteral("東京:埼玉:千葉")),
              QStringList({QStringLiteral("東京"), QStringLiteral("埼玉"), QStringLiteral("該当なし")}))
        << "an item without its colon adds nothing";
    // Without a colon no item is completed, so only the closing 該当なし remains. The colon rule alone
    // gives this result for NotFound as well as for the empty text.
    EXPECT_EQ(BaseLocation_Items(QStringLiteral("NotFound")), QStringList{QStringLiteral("該当なし")});
    EXPECT_EQ(BaseLocation_Items(QString()), QStringList{QStringLiteral("該当なし")});
    // Three names go in and three come out in place: the ordinary name passes through unchanged,
    // 予備1 reads 適用年度不明 and H22予備 reads 相対値規制.
    EXPECT_EQ(
        NoiseYear_Items({QStringLiteral("平成10年規制"), QStringLiteral("予備1"), QStringLiteral("H22予備")}),
        QStringList(
            {QStringLiteral("平成10年規制"), QStringLiteral("適用年度不明"), QStringLiteral("相対値規制")}));
    // Versions 0 and 1 share one kind, while 5 and -1 give an empty text instead of falling back
    // to a neighbour. CodeList_ToOpen refuses the record-book list when it gets that empty text.
    const std::pair<int, const char16_t*> kinds[] = {
        {0, u"記録簿"},     {1, u"記録簿"}, {2, u"記録簿2007"}, {3, u"記録簿2018"},
        {4, u"記録簿2021"}, {5, u""},       {-1, u""}};
    for (const auto& [version, kind] : kinds)
        EXPECT_EQ(KirokuboKindList_For(version), QString::fromUtf16(kind)) << version;
}

TEST(DoitSetUpLists, LoadPlanBySiteSettingsAndCallMode)
{
    DoitSettings plain;
    DoitSettings site;
    site.KirokuboVersion = 2;
    site.ScannerLink = 1;
    site.UserVariantA = true;
    site.UserVariantB = true;
    site.CarModelSearchMode = 1;
    site.EHotekiMode = 2;
    site.EHotekiDefault = 1;
    // Copied from site and changed in EHotekiMode alone, so the certificate tick is the one
    // expected value that differs: mode 2 with default 1 ticks the box, mode 1 with the same
    // default leaves it unticked.
    DoitSettings askedEachTime = site;
    askedEachTime.EHotekiMode = 1;
    const struct {
        const char* name;
        // Held by reference, so the three settings objects have to be declared before the table
        // and outlive it.
        const DoitSettings& set;
        int formMode;
        bool printVisible, printDisabled;
        int readerKind;
        bool garage, oneMan, readOnly, carNameFirst, eHoteki;
        const char16_t* kinds;
    } cases[] = {
        {"defaults", plain, 0, false, false, 0, false, false, false, false, false, u"記録簿"},
        {"defaults shown only", plain, 1, false, true, 0, false, false, true, false, false, u"記録簿"},
        {"site", site, 0, true, false, 2, true, true, false, true, true, u"記録簿2007"},
        {"site shown only", site, 1, true, true, 2, true, true, true, true, true, u"記録簿2007"},
        {"certificate asked each time", askedEachTime, 0, true, false, 2, true, true, false, true, false,
         u"記録簿2007"},
    };
    for (const auto& c : cases) {
        // Form mode 1 adds printDisabled and readOnly under either settings; the reader, the
        // captions and the record-book kind come out the same in both modes.
        const LoadPlan p = Form_LoadPlan(c.set, c.formMode);
        EXPECT_EQ(p.printVisible, c.printVisible) << c.name;
        EXPECT_EQ(p.printDisabled, c.printDisabled) << c.name;
        EXPECT_EQ(p.readerKind, c.readerKind) << c.name;
        EXPECT_EQ(p.garageCaptions, c.garage) << c.name;
        EXPECT_EQ(p.oneManCheck, c.oneMan) << c.name;
        EXPECT_EQ(p.readOnly, c.readOnly) << c.name;
        EXPECT_EQ(p.carNameFirst, c.carNameFirst) << c.name;
        EXPECT_EQ(p.eHotekiTicked, c.eHoteki) << c.name;
        EXPECT_EQ(p.kirokuboKindList, QString::fromUtf16(c.kinds)) << c.name;
    }
}

TEST(DoitSetUpLists, ReaderButtonAndHelpPanelByReaderAndEdition)
{
    EXPECT_EQ(ReaderKind_For(0, 1, 1), 1) << "QR and camera come before the scanner";
    EXPECT_EQ(ReaderKind_For(0, 0, 1), 2);
    EXPECT_EQ(ReaderKind_For(0, 0, 0), 0);
    // A reader button costs the help panel 1290 of its width: edition 1 drops from 12045 to 10755,
    // and the 9405 here is 1290 below the 10695 of edition 2 without a reader. The left edge moves
    // by 1320, from 90 to 1410, so the two amounts are not interchangeable.
    const ReaderButtonLayout qr = ReaderButton_Layout(1, 4);
    EXPECT_EQ(qr.picture, QStringLiteral("QR.gif"));
    EXPECT_EQ(qr.caption, QStringLiteral(" QR"));
    EXPECT_EQ(qr.panelLeft, 1410);
    EXPECT_EQ(qr.panelWidth, 9405);
    EXPECT_EQ(ReaderButton_Layout(2, 1).caption, QStringLiteral("ｽｷｬﾝ"));
    EXPECT_EQ(ReaderButton_Layout(2, 1).panelWidth, 10755);
    const ReaderButtonLayout off = ReaderButton_Layout(0, 1);
    EXPECT_FALSE(off.enabled);
    EXPECT_EQ(off.panelLeft, 90);
    EXPECT_EQ(off.panelWidth, 12045);
    EXPECT_EQ(ReaderButton_Layout(0, 2).panelWidth, 10695);
}

TEST(DoitSetUpLists, CaptionShrinksOnePointAtATimeNeverBelowEight)
{
    // "受注番号" is 8 bytes: at 9 points it needs 8 × 82 = 656 twips.
    EXPECT_EQ(CaptionFit_FontSize(QStringLiteral("受注番号"), 9, 2400), 9);
    // Starting at 12, the size drops one point and stops at 11, where the text needs exactly the
    // 800 twips there are. An exact fit therefore counts as fitting; a strict comparison would go
    // on to 10.
    EXPECT_EQ(CaptionFit_FontSize(QStringLiteral("受注番号"), 12, 800), 11) << "8 × 100 fits 800 twips";
    // Fifteen double-byte characters make 30 bytes, which leaves 20 twips a byte. No size tried
    // fits that, so the floor of 8 is returned although the caption is still too wide.
    EXPECT_EQ(CaptionFit_FontSize(QStringLiteral("とても長い受注番号の見出しです"), 12, 600), 8);
    // A size already below the floor comes back unchanged: it is neither shrunk further nor raised
    // to 8.
    EXPECT_EQ(CaptionFit_FontSize(QStringLiteral("受注番号"), 7, 10), 7);
}

TEST(DoitCodeLists, WhichListOpensWhereItStartsAndTheMotorcycleBookRefused)
{
    // The office opens its list unless a dealer-host exchange fills the screen; a field without a list
    // (型式) or without a kind (the record book with no kinds listed) opens none.
    EXPECT_TRUE(CodeList_ToOpen(1, 0, false, QString(), false));
    EXPECT_FALSE(CodeList_ToOpen(1, 0, false, QString(), true));
    // The exchange flag that closes the office list one line above does not hold back the fuel
    // list at index 12.
    EXPECT_TRUE(CodeList_ToOpen(1, 12, false, QString(), true));
    EXPECT_FALSE(CodeList_ToOpen(1, 9, false, QString(), false));
    EXPECT_FALSE(CodeList_ToOpen(2, 3, false, QString(), false));
    EXPECT_TRUE(CodeList_ToOpen(2, 3, false, QStringLiteral("記録簿2021"), false));

    // The start code's type depends on the field: the office gives the text before the blanks,
    // while fuel and the record book give a number from the tag's leading five digits, so 00006電気
    // becomes 6 and an empty tag becomes 0.
    EXPECT_EQ(CodeList_StartCode(1, 0, QStringLiteral("大宮   01")), QVariant(QStringLiteral("大宮")));
    EXPECT_EQ(CodeList_StartCode(1, 12, QStringLiteral("00006電気")), QVariant(6));
    EXPECT_EQ(CodeList_StartCode(2, 3, QString()), QVariant(0));

    // Refusal needs group 2, index 3, tag 00003 and shape 0 or 1 together. Each of the four
    // accepted rows departs from a refused one in a single value: the shape, the tag, the index or
    // the group.
    const struct {
        int group, index, shape;
        const char* tag;
        bool refused;
    } cases[] = {{2, 3, 0, "00003", true},  {2, 3, 1, "00003", true},  {2, 3, 2, "00003", false},
                 {2, 3, 0, "00001", false}, {2, 4, 0, "00003", false}, {1, 3, 0, "00003", false}};
    for (const auto& c : cases)
        EXPECT_EQ(RecordBook_MotorcycleRefused(c.group, c.index, c.shape, QString::fromLatin1(c.tag)),
                  c.refused)
            << c.group << "/" << c.index << "/" << c.shape << "/" << c.tag;
}

TEST(DoitExpiry, OnlyAPassedExpiryOfABookWithALayoutIsAskedAbout)
{
    const QDate today(2024, 6, 3);
    // The one case that asks; each line below changes a single argument of it, so a failure points
    // at the condition that broke.
    EXPECT_TRUE(Expiry_AskDue(1, today.addDays(-1), today, 0));
    EXPECT_FALSE(Expiry_AskDue(1, today, today, 0)) << "today has not passed";
    // A null QDate sorts before every valid date, so a bare "earlier than today" test would ask
    // about an expiry that was never entered.
    EXPECT_FALSE(Expiry_AskDue(1, QDate(), today, 0));
    EXPECT_FALSE(Expiry_AskDue(0, today.addDays(-1), today, 0)) << "the check is off";
    EXPECT_FALSE(Expiry_AskDue(1, today.addDays(-1), today, 9)) << "no record book";
}

TEST(DoitCompletionClock, TheTimeFollowsTheClockUntilTypedAndTicksOnTheMinute)
{
    const ClockTick first = CompletionClock_Tick(false, 0, false, QTime(10, 15, 30), 1000);
    EXPECT_TRUE(first.write);
    EXPECT_FALSE(first.everyMinute);
    // At second 0 with a one-second interval the tick also asks for the minute interval. At
    // 10:15:30 it does not yet, and once the interval is 60000 it does not ask again.
    const ClockTick minute = CompletionClock_Tick(false, 0, false, QTime(10, 16, 0), 1000);
    EXPECT_TRUE(minute.write);
    EXPECT_TRUE(minute.everyMinute);
    EXPECT_FALSE(CompletionClock_Tick(false, 0, false, QTime(10, 17, 0), 60000).everyMinute);
    EXPECT_FALSE(CompletionClock_Tick(true, 0, false, QTime(10, 16, 0), 1000).write) << "the clerk types it";
    EXPECT_FALSE(CompletionClock_Tick(false, -1, false, QTime(10, 16, 0), 1000).write) << "a job in progress";
    // Data still to come lifts the block that -1 sets, but not the one for a typed time, as the
    // last case shows.
    EXPECT_TRUE(CompletionClock_Tick(false, -1, true, QTime(10, 16, 0), 1000).write)
        << "its data still to come";
    EXPECT_FALSE(CompletionClock_Tick(true, -1, true, QTime(10, 16, 0), 1000).write) << "the clerk types it";
}

TEST(DoitCodeLists, KindsCaptionsAndPlaces)
{
    const auto office = CodeList_Place(1, 0, false, QString());
    // ASSERT, not EXPECT: the lines below dereference the optional, which must not happen when it
    // is empty.
    ASSERT_TRUE(office);
    EXPECT_EQ(office->kind, QStringLiteral("支局名"));
    EXPECT_EQ(office->x, 90);
    EXPECT_EQ(office->y, 1460);
    EXPECT_TRUE(office->fieldRelative);
    // The offset may be negative, so x must not be clamped at 0.
    EXPECT_EQ(CodeList_Place(1, 7, false, QString())->x, -420);
    EXPECT_EQ(CodeList_Place(1, 6, false, QString())->caption, QStringLiteral("自/事"));
    EXPECT_EQ(CodeList_Place(1, 12, false, QString())->kind, QStringLiteral("燃料種類"));
    EXPECT_FALSE(CodeList_Place(1, 9, false, QString())) << "the model field has no list";
    EXPECT_EQ(CodeList_Place(2, 1, true, QString())->caption, QStringLiteral("車庫名"));
    EXPECT_EQ(CodeList_Place(2, 2, false, QString())->caption, QStringLiteral("受付者"));
    // The kind is the text passed in, and the place is fixed at 300, 7530 instead of being an
    // offset from the field as for the office.
    const auto book = CodeList_Place(2, 3, false, QStringLiteral("記録簿2021"));
    EXPECT_EQ(book->kind, QStringLiteral("記録簿2021"));
    EXPECT_FALSE(book->fieldRelative);
    EXPECT_EQ(book->x, 300);
    EXPECT_EQ(book->y, 7530);
    EXPECT_FALSE(CodeList_Place(2, 5, false, QString()));

    const QStringList help = CodeList_HelpLines(QStringLiteral("自/事"), false);
    EXPECT_EQ(help[0], QStringLiteral("リストから該当する自家用/事業用の別を選んで下さい｡"));
    EXPECT_EQ(
        help[1],
        QStringLiteral(
            "自家用/事業用の別をマウスのボタンでクリックするか､↑↓キーで選んでENTERキーを押して下さい｡"));
    EXPECT_TRUE(CodeList_HelpLines(QStringLiteral("支局名"), true)[0].endsWith(
        QStringLiteral("ナンバーブレートが無い場合は中古新規を選んで下さい｡")));
}

TEST(DoitManryo, ProposalFromTheIssueDate)
{
    struct Case {
        QDate issue, expiry;
        QString office;
        QDate today;
        std::optional<QDate> proposal;
    };
    const QString office = QStringLiteral("品川");
    // The proposal is the day before an anniversary of the issue date, the next one not yet
    // passed. Issued 2022-06-10, it is 2024-06-09 on 1 June 2024, and 2025-06-09 once that has
    // gone by. From 29 February 2020 the 2025 anniversary falls on the 28th, which gives the 27th.
    // An issue date still ahead of today is proposed itself. An expiry already entered, no issue
    // date, or the office 中古新規 gives no proposal.
    const Case cases[] = {
        {QDate(2022, 6, 10), {}, office, QDate(2024, 6, 1), QDate(2024, 6, 9)},
        {QDate(2022, 6, 10), {}, office, QDate(2024, 7, 20), QDate(2025, 6, 9)},
        {QDate(2024, 6, 25), {}, office, QDate(2024, 6, 3), QDate(2024, 6, 25)},
        {QDate(2020, 2, 29), {}, office, QDate(2024, 3, 1), QDate(2025, 2, 27)},
        {QDate(2022, 6, 10), QDate(2024, 6, 9), office, QDate(2024, 6, 1), std::nullopt},
        {QDate(), {}, office, QDate(2024, 6, 1), std::nullopt},
        {QDate(2022, 6, 10), {}, QStringLiteral("中古新規"), QDate(2024, 6, 1), std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Manryo_Propose(c.issue, c.expiry, c.office, c.today), c.proposal)
            << c.issue.toString(Qt::ISODate).toStdString() << " "
            << c.today.toString(Qt::ISODate).toStdString();
}

} // namespace
} // namespace lm::intake
