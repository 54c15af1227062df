// The compulsory-insurance application's plain rules: end dates, the hand-entered period from two dates,
// the net premium, the island suffix, the class lines, the preselection words, the insurer and base lists,
// the checks before a save and the printed items.
#include "forms/insurance/application_print.h"
#include "forms/insurance/insurance_rules.h"
#include "support/qstring_printer.h"

#include <gtest/gtest.h>

namespace lm::forms
{

// GoogleTest finds this by the namespace of its argument, so it must stand in lm::forms itself and
// not in the unnamed namespace below. Failed comparisons then show kind, item and text instead of
// raw bytes.
void PrintTo(const ApplicationItem& i, std::ostream* os)
{
    *os << i.kind << ":" << i.item.toStdString() << "=" << i.text.toStdString();
}

namespace
{

// A start on the last day of a month ends on the last day of the target month; another start keeps
// its day number. Periods in days are plain addition.
TEST(HokprtRules, EndDatesFollowTheMonthEnd)
{
    // 28 February 2023 is a month end, so 12 months lead to 29 February 2024 and not to the 28th.
    // In the same way 30 April plus one month is 31 May, while 15 April stays on the 15th.
    const struct {
        QDate start;
        int length;
        bool months;
        QDate end;
    } cases[] = {
        {QDate(2023, 2, 28), 12, true, QDate(2024, 2, 29)},
        {QDate(2024, 2, 29), 24, true, QDate(2026, 2, 28)},
        {QDate(2023, 2, 28), 24, true, QDate(2025, 2, 28)},
        {QDate(2023, 1, 31), 1, true, QDate(2023, 2, 28)},
        {QDate(2023, 4, 30), 1, true, QDate(2023, 5, 31)},
        {QDate(2023, 4, 15), 12, true, QDate(2024, 4, 15)},
        {QDate(2023, 4, 30), 10, false, QDate(2023, 5, 10)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Period_End(c.start, c.length, c.months), c.end) << c.start.toString().toStdString();
    // An invalid start gives an invalid end, so a caller can test the result alone.
    EXPECT_FALSE(Period_End(QDate(), 12, true).isValid());

    // The reverse way prefers whole months: 31 January to 29 February joins two month ends and
    // counts as one month. 1 to 20 April is no whole month and becomes 19 days, the plain
    // difference without the first day.
    HandPeriod p = HandPeriod_FromDates(QDate(2024, 1, 31), QDate(2024, 2, 29));
    EXPECT_TRUE(p.months);
    EXPECT_EQ(p.length, 1);
    p = HandPeriod_FromDates(QDate(2024, 4, 1), QDate(2024, 4, 20));
    EXPECT_FALSE(p.months);
    EXPECT_EQ(p.length, 19);
    // The length stands twice in the entry, bare and with its unit.
    EXPECT_EQ(Period_HandEntry(19, QStringLiteral("日")), QStringLiteral("8;19;19日"));
}

// The fee arrives as text and is rounded to whole yen.
TEST(HokprtRules, PremiumLessTheFeeNeverBelowZero)
{
    EXPECT_EQ(NetPremium(20000, QStringLiteral("1600")), 18400);
    EXPECT_EQ(NetPremium(1600, QStringLiteral("1600")), 0);
    // 1500 - 1600 would be -100; the result is held at 0, the same as for an exact match.
    EXPECT_EQ(NetPremium(1500, QStringLiteral("1600")), 0);
    // 1600.5 lies midway between 1600 and 1601 and goes to the even one.
    EXPECT_EQ(Fee_Yen(QStringLiteral("1600.5")), 1600) << "halves to even";
}

TEST(HokprtRules, IslandSuffixAndClassLines)
{
    // Kinds 1 and 3 put the suffix on, while 0, 2 and -1 take it off. A name that already has it
    // does not get a second one, and a suffix after a full-width blank is removed as well.
    EXPECT_EQ(IslandSuffix(QStringLiteral("東京都"), 1), QStringLiteral("東京都 離島"));
    EXPECT_EQ(IslandSuffix(QStringLiteral("東京都 離島"), 3), QStringLiteral("東京都 離島")) << "once";
    EXPECT_EQ(IslandSuffix(QStringLiteral("東京都　離島"), 0), QStringLiteral("東京都"));
    EXPECT_EQ(IslandSuffix(QStringLiteral("東京都 離島"), 2), QStringLiteral("東京都"));
    EXPECT_EQ(IslandSuffix(QStringLiteral("東京都"), -1), QStringLiteral("東京都"));

    // The first blank parts head from tail, and the marker (本土) does not show.
    ClassLines l = ClassText_Split(QStringLiteral("自家用 乗用自動車(本土)"));
    EXPECT_EQ(l.head, QStringLiteral("自家用"));
    EXPECT_EQ(l.tail, QStringLiteral("乗用自動車"));
    // Without a blank the whole text is the head and the tail stays empty.
    l = ClassText_Split(QStringLiteral("小二"));
    EXPECT_EQ(l.head, QStringLiteral("小二"));
    EXPECT_EQ(l.tail, QString());
    // The limit of 18 counts the whole text, not the tail: 営業用 3, the blanks 2, 普貨2t超 5, the
    // marker as four blanks 4, and so 4 are left for 残りの文. Full-width ２ｔ becomes half-width.
    l = ClassText_Split(QStringLiteral("営業用　　普貨２ｔ超(離島)残りの文字列は切られる"));
    EXPECT_EQ(l.head, QStringLiteral("営業用"));
    EXPECT_EQ(l.tail, QStringLiteral("普貨2t超    残りの文")) << "18 characters, the marker blanked inside";
}

// One vehicle and the class it should get. In the vehicle's values the first flag means towed and
// the last two numbers are loads in kg.
struct PreselectCase {
    const char* what;
    PreselectVehicle v;
    const char* chosen; // nullptr: none
};

// The words made from a vehicle are tried against the class names, and the place of the match is
// returned, or a negative number if none fits.
TEST(HokprtRules, TheClassIsPreselectedByWordsOfTheVehicle)
{
    // Near misses stand ahead of the right entries: 乗用A before 乗用自動車, 特 軽(対) before 軽(対) 自動車, 二輪
    // 小二型 before 小二, and 被けん引 軽 before 被けん引(本土). A looser match would stop at the wrong one.
    const QStringList classes{QStringLiteral("自家用 乗用A(本土)"),
                              QStringLiteral("自家用 乗用自動車(本土)"),
                              QStringLiteral("営業用 乗合(本土)"),
                              QStringLiteral("自家用 普貨2t以下(本土)"),
                              QStringLiteral("自家用 普貨2t超(本土)"),
                              QStringLiteral("特 軽(対)(本土)"),
                              QStringLiteral("軽(対) 自動車(本土)"),
                              QStringLiteral("二輪 小二型"),
                              QStringLiteral("小二"),
                              QStringLiteral("被けん引 軽"),
                              QStringLiteral("被けん引(本土)"),
                              QStringLiteral("特殊 大型特殊(本土)"),
                              QStringLiteral("特種 四輪(本土)")};
    // The truck cases sit on the boundary: 2000 kg in both loads is still 2t以下, and 2001 in either
    // one is enough for 2t超, even with 0 in the other.
    const PreselectCase cases[] = {
        {"private car, no letters", {false, 0, 0, 0, 0, 0}, "自家用 乗用自動車(本土)"},
        {"3000 kg private truck", {false, 1, 0, 0, 3000, 0}, "自家用 普貨2t超(本土)"},
        {"2000 kg private truck", {false, 1, 0, 0, 2000, 2000}, "自家用 普貨2t以下(本土)"},
        {"2001 kg in the second load", {false, 1, 0, 0, 0, 2001}, "自家用 普貨2t超(本土)"},
        {"business bus", {false, 2, 1, 0, 0, 0}, "営業用 乗合(本土)"},
        {"light vehicle", {false, 0, 0, 2, 0, 0}, "軽(対) 自動車(本土)"},
        {"special light vehicle", {false, 3, 0, 2, 0, 0}, "特 軽(対)(本土)"},
        {"two-wheeler: exactly 小二", {false, 6, 0, 1, 0, 0}, "小二"},
        {"towed: never 軽", {true, 1, 0, 0, 0, 0}, "被けん引(本土)"},
        {"large special", {false, 5, 0, 3, 0, 0}, "特殊 大型特殊(本土)"},
        {"special-purpose", {false, 3, 0, 0, 0, 0}, "特種 四輪(本土)"},
        {"small goods: no class", {false, 1, 0, 1, 0, 0}, nullptr},
    };
    for (const PreselectCase& c : cases) {
        const int at = Preselect_Find(classes, Preselect_Words(c.v));
        // Compares names instead of indexes, so a failure shows the class chosen; no match and an
        // expected nullptr both become an empty text.
        EXPECT_EQ(at < 0 ? QString() : classes[at], c.chosen ? QString::fromUtf8(c.chosen) : QString())
            << c.what;
    }
    // A private car refuses class names with a capital letter, in full width too, but 乗用b passes.
    EXPECT_FALSE(Preselect_Matches(QStringLiteral("自家用 乗用Ｂ"), Preselect_Words({false, 0, 0, 0, 0, 0})))
        << "a full-width letter counts";
    EXPECT_TRUE(Preselect_Matches(QStringLiteral("自家用 乗用b"), Preselect_Words({false, 0, 0, 0, 0, 0})))
        << "lower case does not";
}

// The same insurer rows feed two forms, split by whether the name marks a JA insurer.
TEST(HokprtRules, InsurerAndBaseLocationLists)
{
    // JA is recognised in full-width and in lower-case letters, so two of the four rows belong to
    // the JA form.
    const QVector<InsurerRow> rows{
        {QStringLiteral("あおば損害保険"), QStringLiteral("あおば損害保険株式会社"), {}, {}},
        {QStringLiteral("ＪＡ共済連"), QString(), {}, {}},
        {QStringLiteral("さくら共済"), QString(), {}, {}},
        {QStringLiteral("ja共済"), QString(), {}, {}}};
    // The standard form's entries pair short and formal name with a semicolon, 設定なし filling in for
    // a missing formal name. The JA form lists the short names alone.
    EXPECT_EQ(Insurer_Entries(rows, false),
              (QStringList{QStringLiteral("あおば損害保険;あおば損害保険株式会社"),
                           QStringLiteral("さくら共済;設定なし")}));
    EXPECT_EQ(Insurer_Entries(rows, true),
              (QStringList{QStringLiteral("ＪＡ共済連"), QStringLiteral("ja共済")}));
    // A lookup that found nothing still leaves one choice, 該当なし; otherwise that choice closes the
    // list. 埼玉 is not offered in the second case.
    EXPECT_EQ(BaseLocation_Entries(QStringLiteral("NotFound")), QStringList{QStringLiteral("該当なし")});
    EXPECT_EQ(BaseLocation_Entries(QStringLiteral("東京都:千葉県:埼玉")),
              (QStringList{QStringLiteral("東京都"), QStringLiteral("千葉県"), QStringLiteral("該当なし")}));
    // One filled text of the three is enough. Blanks count as empty, the full-width one included.
    EXPECT_TRUE(CertSet_IsThree(QStringLiteral("  "), QString(), QStringLiteral("x")));
    EXPECT_FALSE(CertSet_IsThree(QStringLiteral(" "), QStringLiteral("　"), QString()));
}

TEST(HokprtRules, TheChecksBeforeASave)
{
    // A complete entry that passes with an empty message; the cases below copy it and spoil one
    // thing or a few.
    ApplicationEntries e;
    e.chassis = QStringLiteral("ABC-1");
    e.period = QStringLiteral("1");
    e.base = QStringLiteral("東京都");
    e.cls = QStringLiteral("小二");
    e.insurer = QStringLiteral("あおば損害保険");
    e.start = QDate(2024, 6, 1);
    e.end = QDate(2025, 6, 1);
    e.applied = QDate(2024, 6, 3);
    e.premium = 8760;
    e.fee = 1600;
    e.net = 7160;
    EXPECT_EQ(Application_Check(e), QString());
    // A missing entry is named as the screen labels it, several in the screen's order.
    ApplicationEntries blank = e;
    blank.chassis = QStringLiteral("   ");
    EXPECT_EQ(Application_Check(blank), QStringLiteral("未入力の項目があります。\n｢車台番号｣"));
    blank = e;
    blank.applied = QDate();
    EXPECT_EQ(Application_Check(blank), QStringLiteral("未入力の項目があります。\n｢申込日｣"));
    // Adds to the missing application day. 1 January 1900 is a valid date but counts as no entry,
    // so three items are now missing, named in the screen's order and not in the order they were
    // emptied here.
    blank.base.clear();
    blank.end = QDate(1900, 1, 1);
    EXPECT_EQ(Application_Missing(blank),
              (QStringList{QStringLiteral("保険期間 至"), QStringLiteral("使用の本拠の所在地"),
                           QStringLiteral("申込日")}));
    // The JA form reports the same gap under its own label, 共済期間 instead of 保険期間.
    blank.ja = true;
    EXPECT_EQ(Application_Missing(blank).first(), QStringLiteral("共済期間 至"));
    // Nothing is missing here, so the check goes on to the amounts, where a net premium of 0 is
    // refused.
    ApplicationEntries zero = e;
    zero.net = 0;
    EXPECT_EQ(Application_Check(zero),
              QStringLiteral("保険料または手数料が正しくありません。\n"
                             "金額が設定されていないか種別や保険期間が間違っている可能性があります。"));
    zero.ja = true;
    EXPECT_EQ(Application_Check(zero), QString()) << "the JA form tests the contribution only";
    // With the contribution itself at 0 the JA form refuses too, in its own words.
    zero.premium = 0;
    EXPECT_TRUE(Application_Check(zero).startsWith(QStringLiteral("共済掛金が正しくありません。\n")));
    // Either flag alone gives 2; with neither the mark is 1.
    EXPECT_EQ(TallyMark_ForSave(false, false), 1);
    EXPECT_EQ(TallyMark_ForSave(true, false), 2);
    EXPECT_EQ(TallyMark_ForSave(false, true), 2);
}

QString at(const QVector<ApplicationItem>& items, const QString& item)
{
    for (const ApplicationItem& i : items)
        if (i.item == item)
            return i.text + (i.kind == ApplicationItem::Right ? QStringLiteral("|R") : QString());
    return QStringLiteral("<none>");
}

// Runs one set of values twice: first with everything shown, then with the switches and words that
// leave items out.
TEST(HokprtPrint, TheStandardFormsItems)
{
    ApplicationValues v;
    v.applied = QDate(2024, 6, 3);
    v.regNo = QStringLiteral("品川 500 さ 1234");
    v.class1 = QStringLiteral("自家用");
    v.class2 = QStringLiteral("乗用自動車");
    v.start = QDate(2024, 7, 1);
    v.end = QDate(2026, 7, 1);
    v.periodText = QStringLiteral("24ヶ月");
    v.periodValue = QStringLiteral("24");
    v.base = QStringLiteral("東京都");
    v.expiry = QDate(2024, 7, 1);
    v.premium = 17650;
    v.fee = 1600;
    v.net = 16050;
    // Nineteen characters, two more than a line holds, so the last two, Ａ棟, move to the second
    // line.
    v.address = QStringLiteral("東京都品川区大井一丁目二番三号ビルＡ棟");
    v.name = QStringLiteral("山田  太郎");
    v.chassis = QStringLiteral("ABCDEFGHIJKLMNOPQRSTU");
    v.specialUse = QStringLiteral("該当なし");
    v.agencyCodes = {QStringLiteral("A1"), QStringLiteral("A2"), QString(), QStringLiteral("A4")};
    v.regNoHidden = false;
    QVector<ApplicationItem> items = Application_Items(v);
    // The year is printed in the Japanese era, 2024 as 6.
    EXPECT_EQ(at(items, QStringLiteral("申込日(年)")), QStringLiteral("6|R"));
    EXPECT_EQ(at(items, QStringLiteral("車両登録番号")), QStringLiteral("品川 500 さ 1234"));
    // Printed from the period's value 24, not from its text 24ヶ月; amounts get a thousands comma.
    EXPECT_EQ(at(items, QStringLiteral("保険期間")), QStringLiteral("24|R"));
    EXPECT_EQ(at(items, QStringLiteral("保険料")), QStringLiteral("17,650|R"));
    EXPECT_EQ(at(items, QStringLiteral("正味保険料")), QStringLiteral("16,050|R"));
    EXPECT_EQ(at(items, QStringLiteral("車検満了日(日)")), QStringLiteral("1|R"));
    EXPECT_EQ(at(items, QStringLiteral("保険契約者住所21")),
              QStringLiteral("東京都品川区大井一丁目二番三号ビル"));
    EXPECT_EQ(at(items, QStringLiteral("保険契約者住所22")), QStringLiteral("Ａ棟"));
    // The two blanks inside the name shrink to one.
    EXPECT_EQ(at(items, QStringLiteral("保険契約者氏名")), QStringLiteral("山田 太郎"));
    EXPECT_EQ(at(items, QStringLiteral("車台番号1")), QStringLiteral("ABCDEFGHIJKLMNOPQR"));
    // The rest beyond the 18 columns goes to its two columns whole: the print fits it there and names
    // what it cuts, never drops the 21st character unsaid.
    EXPECT_EQ(at(items, QStringLiteral("車台番号2")), QStringLiteral("STU"));
    // 該当なし as special use prints no item at all.
    EXPECT_EQ(at(items, QStringLiteral("特種車の用途")), QStringLiteral("<none>"));
    // The empty third code does not shift the fourth, which keeps its own number.
    EXPECT_EQ(at(items, QStringLiteral("代理店コード4")), QStringLiteral("A4"));

    v.regNoHidden = true;
    v.expiryHidden = true;
    // This text alone drops the period, although the value is still 24.
    v.periodText = QStringLiteral("該当ﾅｼ");
    v.base = QStringLiteral("該当なし");
    // The blanks part the address where they stand, well before the 17th character, and 2-3 keeps
    // its half-width form on paper.
    v.address = QStringLiteral("東京都品川区大井一丁目　 　2-3");
    // Without plates the contractor's name and address are printed only while usedNewPrint is set;
    // clearing it further down makes the name disappear.
    v.noPlates = true;
    v.usedNewPrint = true;
    items = Application_Items(v);
    EXPECT_EQ(at(items, QStringLiteral("車両登録番号")), QStringLiteral("<none>"));
    EXPECT_EQ(at(items, QStringLiteral("車検満了日(年)")), QStringLiteral("<none>"));
    EXPECT_EQ(at(items, QStringLiteral("保険期間")), QStringLiteral("<none>"));
    EXPECT_EQ(at(items, QStringLiteral("使用の本拠地")), QStringLiteral("<none>"));
    EXPECT_EQ(at(items, QStringLiteral("保険契約者住所22")), QStringLiteral("2-3")) << "three blanks part it";
    v.usedNewPrint = false;
    EXPECT_EQ(at(Application_Items(v), QStringLiteral("保険契約者氏名")), QStringLiteral("<none>"));
}

TEST(HokprtPrint, AddressAndNameLengths)
{
    ApplicationValues v;
    // Changes the captured values and builds the items anew, so the last address and name given
    // stay in v for the JA part below.
    const auto items = [&](const QString& address, const QString& name) {
        v.address = address;
        v.name = name;
        return Application_Items(v);
    };
    // Lengths on both sides of the limits: an address of 16 fits the one-line item and 17 needs
    // the two-line items, while a name of 17 still fits one line. 35 is 17 + 17 + 1 and reaches a
    // third address line.
    const QString sixteen(16, u'あ'), seventeen(17, u'あ'), thirtyFive(35, u'い');
    EXPECT_EQ(at(items(sixteen, seventeen), QStringLiteral("保険契約者住所")), sixteen);
    EXPECT_EQ(at(items(sixteen, seventeen), QStringLiteral("保険契約者氏名")), seventeen);
    EXPECT_EQ(at(items(seventeen, seventeen + u'う'), QStringLiteral("保険契約者住所21")), seventeen);
    // At exactly 17 the second line is there but empty, not absent.
    EXPECT_EQ(at(items(seventeen, seventeen + u'う'), QStringLiteral("保険契約者住所22")), QString());
    EXPECT_EQ(at(items(seventeen, seventeen + u'う'), QStringLiteral("保険契約者氏名2")),
              QStringLiteral("う"));
    EXPECT_EQ(at(items(thirtyFive, QString()), QStringLiteral("保険契約者住所33")), QStringLiteral("い"));

    // Switches the same values to the JA form, which has other items: the chassis number is not
    // cut after 18 characters and there is no agent's fee.
    v.ja = true;
    v.chassis = QStringLiteral("ABCDEFGHIJKLMNOPQRSTU");
    v.relation = 1;
    const QVector<ApplicationItem> ja = Application_Items(v);
    EXPECT_EQ(at(ja, QStringLiteral("車台番号")), QStringLiteral("ABCDEFGHIJKLMNOPQRSTU"))
        << "whole on the JA form";
    // For relation 1 the item 組合との関係2 exists with an empty text, unlike the fee item, which is
    // missing altogether.
    EXPECT_EQ(at(ja, QStringLiteral("組合との関係2")), QString());
    EXPECT_EQ(at(ja, QStringLiteral("代理店手数料")), QStringLiteral("<none>"));
}

} // namespace
} // namespace lm::forms
