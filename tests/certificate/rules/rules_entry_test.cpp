// The field entry rules of the certificate screen: the issue number and the print buttons, numbers,
// the capacity, the vehicle class and the mileage boxes, the printed mileage, the insurance rows and
// their places, the paper or electronic choice of a row, the text conversions, the date fields, the
// count row and the insurance-months code.
#include "certificate/screen/entry_rules.h"

#include "certificate/rules_fixture.h"
#include "platform/dao/dao.h"
#include "store/job_db.h"
#include "store/schema_masters.h"

#include <QDir>

namespace lm::test
{
namespace
{
using namespace certificate;

// The tests call the screen's event handlers directly on the state h and the settings cfg, then
// read back box values, recorded messages and the focus or key requests. Steps within a test build
// on each other, so their order matters.
class EntryRules : public RulesTest
{
protected:
    // Plays typing a number and leaving the box. Empty has to be cleared as well, because an empty
    // box is treated as a missing entry whatever its Value holds.
    void leaveIssueNo(int32_t value)
    {
        h.f.ImNumber1[0].Value = value;
        h.f.ImNumber1[0].Empty = false;
        IssueNo_LostFocus(h, cfg);
    }
};

TEST_F(EntryRules, IssueNumberNotBelowTheLowest)
{
    // The limit itself is allowed: 120 passes without a message and becomes the current number,
    // 119 is refused.
    h.s.MinIssueNo = 120;
    leaveIssueNo(120);
    EXPECT_TRUE(prompter.asked.isEmpty());
    EXPECT_EQ(h.s.IssueNo, 120);
    EXPECT_EQ(h.s.IssueNoNew, kTrue);

    leaveIssueNo(119);
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().text, QStringLiteral("最終交付番号より小さくは出来ません｡"));
    EXPECT_EQ(prompter.last().title, QStringLiteral("適合証交付番号エラー！"));
    EXPECT_EQ(prompter.last().icon, 16);
    // The box goes back to 120, here both the lowest number and the last one accepted, and the
    // focus is requested back to it.
    EXPECT_EQ(h.f.ImNumber1[0].Value, 120);
    EXPECT_EQ(Control_Text(h.s.Request.focus), QStringLiteral("ImNumber1(0)"));

    // The Value is still 120 here; the flag alone brings the second message, and the handler
    // clears it again.
    h.f.ImNumber1[0].Empty = true;
    IssueNo_LostFocus(h, cfg);
    EXPECT_EQ(prompter.last().text, QStringLiteral("交付番号は必ず入力して下さい｡"));
    EXPECT_EQ(h.f.ImNumber1[0].Value, 120);
    EXPECT_FALSE(h.f.ImNumber1[0].Empty);

    // While the screen is filled the number is set back without a word.
    h.s.FirstActivate = true;
    // The count stays at the two messages from above, one for 119 and one for the empty box.
    leaveIssueNo(0);
    EXPECT_EQ(prompter.asked.size(), 2);
    EXPECT_EQ(h.f.ImNumber1[0].Value, 120);
}

TEST_F(EntryRules, ReprintButtonsFollowTheNumber)
{
    // Number 123 was printed: 印字 reads 再印字 and keeps that caption in its Tag.
    h.s.MinIssueNo = 100;
    // The Tag of the number box holds the printed number as text, and the entered number is
    // compared with it. The Tag of the print button holds the caption to restore.
    h.f.ImNumber1[0].Tag = QStringLiteral("123");
    h.f.SSCommand1[2].Caption = h.f.SSCommand1[2].Tag = QStringLiteral("再印字");
    h.s.IssueNoNew = 0;

    // 124 differs from the Tag, so it is a new number: the button reads 印字, 登録 appears and 台帳印字
    // disappears.
    leaveIssueNo(124);
    EXPECT_EQ(h.f.SSCommand1[2].Caption, QStringLiteral("印字"));
    EXPECT_TRUE(h.f.SSCommand1[0].Visible);
    EXPECT_FALSE(h.f.SSCommand1[3].Visible);
    EXPECT_EQ(h.s.IssueNoNew, kTrue);

    // Set back by hand because leaving with 124 set it; otherwise the check below could not tell
    // whether 123 sets it too.
    h.s.IssueNoNew = 0;
    leaveIssueNo(123);
    EXPECT_EQ(h.f.SSCommand1[2].Caption, QStringLiteral("再印字"));
    EXPECT_FALSE(h.f.SSCommand1[0].Visible);
    EXPECT_TRUE(h.f.SSCommand1[3].Visible);
    EXPECT_EQ(h.s.IssueNoNew, 0); // the printed number is registered already

    // Test-print mode leaves the caption and 登録 alone; 台帳印字 still follows the caption.
    cfg.TestPrint = 1;
    // Starts from a caption that does not fit the printed number. It must stay, 登録 stays hidden
    // from the step before, and 台帳印字 is hidden because the caption is not 再印字.
    h.f.SSCommand1[2].Caption = QStringLiteral("印字");
    h.f.SSCommand1[3].Visible = true;
    leaveIssueNo(123);
    EXPECT_EQ(h.f.SSCommand1[2].Caption, QStringLiteral("印字"));
    EXPECT_FALSE(h.f.SSCommand1[0].Visible);
    EXPECT_FALSE(h.f.SSCommand1[3].Visible);
}

TEST_F(EntryRules, NumbersAndCapacity)
{
    // A negative number loses its sign as soon as it changes: -1200 becomes 1200.
    h.f.ImNumber1[3].Value = -1200;
    ImNumber1_Change(h.f, 3);
    EXPECT_EQ(h.f.ImNumber1[3].Value, 1200);

    QString typed;
    // Digits, the plus sign, brackets, slash and point pass the filter; the letters a and x are
    // dropped.
    for (QChar c : QStringLiteral("2a+(3)/x1.5"))
        if (Capacity_KeyAllowed(c.unicode()))
            typed += c;
    EXPECT_EQ(typed, QStringLiteral("2+(3)/1.5"));
    // 13 and 8 are Enter and Backspace, which arrive as key codes too and must get through for the
    // box to stay usable.
    EXPECT_TRUE(Capacity_KeyAllowed(13));
    EXPECT_TRUE(Capacity_KeyAllowed(8));

    h.f.ImText5.Text = QStringLiteral("00");
    Capacity_Change(h.f);
    EXPECT_EQ(h.f.ImText5.Text, QStringLiteral("0"));
    EXPECT_TRUE(h.f.ImNumber1[2].Enabled);
    // A value is put in first so that the clearing can be seen: an expression such as 2+3 sets the
    // box to 0, closes it and sets CapacityWide. A plain 5 opens it again.
    h.f.ImNumber1[2] = {.Value = 4, .Empty = false};
    h.f.ImText5.Text = QStringLiteral("2+3");
    Capacity_Change(h.f);
    EXPECT_EQ(h.f.ImNumber1[2].Value, 0);
    EXPECT_FALSE(h.f.ImNumber1[2].Enabled);
    EXPECT_TRUE(h.f.CapacityWide);
    h.f.ImText5.Text = QStringLiteral("5");
    Capacity_Change(h.f);
    EXPECT_TRUE(h.f.ImNumber1[2].Enabled);
    EXPECT_FALSE(h.f.CapacityWide);

    // Runs with the 5 from above, which passes silently. With 100 the same call returns false,
    // shows one message and asks for the focus.
    EXPECT_TRUE(Capacity_LostFocus(h));
    h.f.ImText5.Text = QStringLiteral("100");
    EXPECT_FALSE(Capacity_LostFocus(h));
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(Control_Text(h.s.Request.focus), QStringLiteral("ImText5"));
}

TEST_F(EntryRules, VehicleClassGreysTheMileageBoxes)
{
    // The handler reads the chosen entry from the list, so the index has to be set before the
    // click is played.
    auto select = [&](int code) {
        h.f.CSComboBox1[4].ListIndex = code;
        CSComboBox1_Click(h, cfg, 4);
    };
    select(7);
    EXPECT_FALSE(h.f.imNumber2[0].Enabled);
    EXPECT_FALSE(h.f.imNumber2[1].Enabled);
    EXPECT_FALSE(h.f.Label1Enabled[47]);
    select(8);
    EXPECT_TRUE(h.f.imNumber2[0].Enabled);
    select(10);
    EXPECT_FALSE(h.f.imNumber2[1].Enabled);

    // The boxes are still closed from entry 10. Entry 8 would open them, so their staying closed
    // shows that the click did nothing with the setting off. The same holds below while
    // FirstActivate is set.
    cfg.MileageByVehicleClass = 0;
    select(8);
    EXPECT_FALSE(h.f.imNumber2[1].Enabled);
    cfg.MileageByVehicleClass = 1;
    h.s.FirstActivate = true;
    select(8);
    EXPECT_FALSE(h.f.imNumber2[1].Enabled);
}

TEST_F(EntryRules, PrintedMileageFromTheInspectionMileage)
{
    // The entered mileage is cut down to full hundreds, 12345 to 12300, and anything below 100
    // gives 0. The four rows with 12345 differ only in the last mileage, which does not change the
    // result.
    struct Case {
        int32_t entered;
        const char* lastMileage;
        int32_t printed;
    } cases[] = {
        {99, "12300", 0},        {12345, "12300", 12300}, {12345, "12000", 12300},
        {12345, "12400", 12300}, {150, "50", 100},        {12345, "", 12300},
    };
    for (const Case& c : cases) {
        h.f.imNumber2[0] = {.Value = c.entered, .Tag = QString::fromUtf8(c.lastMileage), .Empty = false};
        // Reset for each case, so that the value and the cleared Empty flag can only come from the
        // handler.
        h.f.imNumber2[1] = {};
        Mileage_LostFocus(h);
        EXPECT_EQ(h.f.imNumber2[1].Value, c.printed) << c.entered << "/" << c.lastMileage;
        EXPECT_FALSE(h.f.imNumber2[1].Empty);
    }

    // The mileage in box 0 decides whether the printed one is rounded: at 100 the 12345 becomes
    // 12300, at 99 it stays as typed.
    h.f.imNumber2[0].Value = 100;
    h.f.imNumber2[1].Value = 12345;
    PrintedMileage_LostFocus(h);
    EXPECT_EQ(h.f.imNumber2[1].Value, 12300);
    h.f.imNumber2[0].Value = 99;
    h.f.imNumber2[1].Value = 12345;
    PrintedMileage_LostFocus(h);
    EXPECT_EQ(h.f.imNumber2[1].Value, 12345);
}

// The certificate keeps the printed mileage in hundreds in 16 bits: a figure beyond 3,276,749 km is
// refused by its field, whichever way it came there.
TEST_F(EntryRules, APrintedMileageTheCertificateCannotHoldIsRefused)
{
    // Messages appear only when the screen is not being filled, so the flag is put down
    // explicitly.
    h.s.FirstActivate = false;
    h.f.imNumber2[0] = {.Value = 3276700, .Empty = false};
    Mileage_LostFocus(h);
    EXPECT_EQ(h.f.imNumber2[1].Value, 3276700);
    EXPECT_TRUE(prompter.asked.isEmpty());

    // In hundreds 3276700 is 32767, the largest signed 16-bit number; 3276800 would be 32768. The
    // refused figure is replaced by 0 and the focus requested for the printed box.
    h.f.imNumber2[0] = {.Value = 3276800, .Empty = false};
    Mileage_LostFocus(h);
    EXPECT_EQ(h.f.imNumber2[1].Value, 0);
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().text, QStringLiteral("適合証の走行距離は 3276700 以下にして下さい｡"));
    EXPECT_EQ(Control_Text(h.s.Request.focus), QStringLiteral("imNumber2(1)"));

    // This time the figure is typed into the printed box itself, while the inspection mileage is
    // harmless.
    h.f.imNumber2[0].Value = 52345;
    h.f.imNumber2[1].Value = 9999999;
    PrintedMileage_LostFocus(h);
    EXPECT_EQ(h.f.imNumber2[1].Value, 0);
    EXPECT_EQ(prompter.asked.size(), 2);
    // While the screen is filled the figure is refused without a word.
    h.s.FirstActivate = true;
    h.f.imNumber2[0].Value = 5000000;
    Mileage_LostFocus(h);
    EXPECT_EQ(h.f.imNumber2[1].Value, 0);
    EXPECT_EQ(prompter.asked.size(), 2);
}

TEST_F(EntryRules, InsuranceRowsMoveBetweenPlaces)
{
    // InsRowPanel lists the panels in the order of their places. Buttons 1, 4 and 7 move places 1
    // to 3 up, and 2, 5 and 8 move them down. Inner moves swap two neighbours; at the ends the row
    // wraps round: button 1 sends panel 6 from the first place to the last and the others move up.
    struct Case {
        int button;
        std::array<int, 3> panels;
    } cases[] = {{1, {7, 8, 6}}, {2, {7, 6, 8}}, {4, {7, 6, 8}},
                 {5, {6, 8, 7}}, {7, {6, 8, 7}}, {8, {8, 6, 7}}};
    for (const Case& c : cases) {
        // Each button starts from the opening order; the order left by the last one is used after
        // the loop.
        h.f.InsRowPanel = {6, 7, 8};
        InsRow_Click(h, c.button);
        EXPECT_EQ(h.f.InsRowPanel, c.panels) << c.button;
    }
    // ↓ on place 3 from the opening order: panels 6, 7, 8 now stand in places 2, 3, 1.
    EXPECT_EQ(InsRow_Place(h.f, 6), 2);
    EXPECT_EQ(InsRow_Place(h.f, 7), 3);
    EXPECT_EQ(InsRow_Place(h.f, 8), 1);

    // 消去 on place 2 empties the row standing there (data row 1) and keeps its choice.
    h.f.Ins[0].PaperOrE = QStringLiteral("2");
    // The order is now 8, 6, 7, so place 2 holds panel 6, whose data is Ins[0], insurer list 1 and
    // text box 5. Clearing must go through the place to the panel, not take the place number as
    // the row.
    InsRow_Click(h, 3);
    EXPECT_TRUE(h.f.Ins[0].CertNo.isEmpty());
    EXPECT_TRUE(h.f.Ins[0].Insurer.isEmpty());
    EXPECT_TRUE(h.f.Ins[0].Holder.isEmpty());
    EXPECT_EQ(h.f.CSComboBox1[1].ListIndex, -1);
    EXPECT_EQ(h.f.Ins[0].PaperOrE, QStringLiteral("2"));
    // The row of another panel is untouched.
    EXPECT_EQ(h.f.Ins[2].CertNo, QStringLiteral("P3"));
    EXPECT_EQ(Control_Text(h.s.Request.focus), QStringLiteral("imText1(5)"));
}

TEST_F(EntryRules, PaperOrElectronicNeedsACompleteRow)
{
    h.f.Ins[1].Insurer.clear();
    h.f.Ins[1].PaperOrE = QStringLiteral("1");
    // Rows are counted from 1 here, so 2 is Ins[1]. With its insurer missing the choice is emptied
    // and a tab sent, which moves the focus on.
    InsChoice_GotFocus(h, 2);
    EXPECT_TRUE(h.f.Ins[1].PaperOrE.isEmpty());
    EXPECT_EQ(Keys_Text(h.s.Request.keys), QStringLiteral("{TAB}"));

    // Emptied first, since the tab of the previous row would otherwise still be there.
    h.s.Request.keys.clear();
    h.f.Ins[0].PaperOrE = QStringLiteral("1");
    InsChoice_GotFocus(h, 1);
    EXPECT_EQ(h.f.Ins[0].PaperOrE, QStringLiteral("1"));
    EXPECT_TRUE(Keys_Text(h.s.Request.keys).isEmpty());

    // Leaving an insurer list: only in electronic mode.
    h.f.Ins[2].CertNo.clear();
    h.f.Ins[2].PaperOrE = QStringLiteral("2");
    CSComboBox1_LostFocus(h, 3);
    EXPECT_EQ(h.f.Ins[2].PaperOrE, QStringLiteral("2"));
    // Switches to electronic mode. The same incomplete row, without a certificate number, now
    // loses its choice.
    h.f.SSCheck4[0].Value = 1;
    CSComboBox1_LostFocus(h, 3);
    EXPECT_TRUE(h.f.Ins[2].PaperOrE.isEmpty());
}

TEST_F(EntryRules, TextConversionsOnLeaving)
{
    h.f.Ins[0].CertNo = QStringLiteral("ａｂ-１２");
    // Index 5 is the certificate number of Ins[0], 6 its holder, 7 and 9 the numbers of the next
    // two rows. Full-width characters become narrow and letters capital.
    Text_LostFocus(h.f, 5);
    EXPECT_EQ(h.f.Ins[0].CertNo, QStringLiteral("AB-12")); // paper keeps the hyphens

    h.f.SSCheck4[0].Value = 1;
    h.f.Ins[1].CertNo = QStringLiteral("12-345-6");
    h.f.Ins[1].PaperOrE = QStringLiteral("1");
    Text_LostFocus(h.f, 7);
    // Electronic mode takes the hyphens out. The row is complete, so its choice stays, unlike that
    // of the next row, which has no insurer.
    EXPECT_EQ(h.f.Ins[1].CertNo, QStringLiteral("123456"));
    EXPECT_EQ(h.f.Ins[1].PaperOrE, QStringLiteral("1"));
    h.f.Ins[2].Insurer.clear();
    h.f.Ins[2].PaperOrE = QStringLiteral("1");
    Text_LostFocus(h.f, 9);
    EXPECT_TRUE(h.f.Ins[2].PaperOrE.isEmpty());

    h.f.imText1[1].Text = QStringLiteral("ｚｚｚ１２");
    Text_LostFocus(h.f, 1);
    EXPECT_EQ(h.f.imText1[1].Text, QStringLiteral("ZZZ12"));
    h.f.imText1[2].Text = QStringLiteral("  ａ ");
    Text_GotFocus(h.f, 2);
    Text_LostFocus(h.f, 2);
    // This box is only trimmed: the full-width ａ is neither narrowed nor capitalised, as box 1
    // would do.
    EXPECT_EQ(h.f.imText1[2].Text, QStringLiteral("ａ"));
    h.f.Ins[0].Holder = QStringLiteral(" 契約者 ");
    Text_GotFocus(h.f, 6);
    // The holder is already trimmed on entering, before the box is left.
    EXPECT_EQ(h.f.Ins[0].Holder, QStringLiteral("契約者"));
}

TEST_F(EntryRules, DateFields)
{
    // An empty insurance end takes the month and day of the start, the caret in the year.
    h.f.imDate1[2].Value = d(2024, 4, 1);
    h.f.imDate1[3].Value = QDate();
    h.f.imDate1Mark[3] = kDateMarkFinding;
    Date_GotFocus(h, cfg, 3);
    EXPECT_EQ(Keys_Text(h.s.Request.keys), QStringLiteral("{RIGHT 3}0401{HOME}{RIGHT 2}"));
    // Entering the box takes away the colour left by the date check.
    EXPECT_EQ(h.f.imDate1Mark[3], kDateMarkNone);
    EXPECT_EQ(h.s.DateFieldActive, kTrue);
    h.s.Request.keys.clear();
    cfg.InsuranceEndAuto = 0;
    Date_GotFocus(h, cfg, 3);
    EXPECT_TRUE(Keys_Text(h.s.Request.keys).isEmpty());

    // The issue date carries the sticker date; nothing runs while 中断 is held.
    h.s.AbortHeld = kTrue;
    h.f.imDate1[0].Value = d(2024, 6, 4);
    Date_LostFocus(h, cfg, 0);
    // Only the copying of the date is held back; the handler still records that no date field is
    // active.
    EXPECT_EQ(h.f.imDate1[8].Value, d(2024, 6, 3));
    EXPECT_EQ(h.s.DateFieldActive, 0);
    h.s.AbortHeld = 0;
    Date_LostFocus(h, cfg, 0);
    EXPECT_EQ(h.f.imDate1[8].Value, d(2024, 6, 4));

    // The inspection date renews the validity end; a zero date set by the program is emptied.
    h.f.imDate1[1].Value = d(2024, 6, 10);
    Date_Change(h, 1);
    // The end is 14 days after the inspection date, the 15th day when the first is counted.
    EXPECT_EQ(h.s.StickerExpiry, d(2024, 6, 24));
    // 1899-12-30 is day zero of OLE dates, so it stands for no date. While a date field is active
    // it is left alone, as the second half shows.
    h.f.imDate1[5].Value = QDate(1899, 12, 30);
    Date_Change(h, 5);
    EXPECT_FALSE(h.f.imDate1[5].Value.isValid());
    h.s.DateFieldActive = kTrue;
    h.f.imDate1[5].Value = QDate(1899, 12, 30);
    Date_Change(h, 5);
    EXPECT_TRUE(h.f.imDate1[5].Value.isValid());
}

TEST_F(EntryRules, LeavingAnInputDateRecalculatesTheFinalDate)
{
    // Pins today's date so that the calculated final date does not depend on the day the test
    // runs.
    setToday(d(2024, 12, 20));
    h.f.SSCheck1[0].Value = 1;
    h.f.imDate1[1].Value = d(2024, 12, 20);
    h.f.imDate1[6].Value = d(2024, 12, 25);
    h.f.imDate1[3].Value = d(2027, 1, 2);
    // Leaving the insurance end is enough to tick SSCheck1(1) and put 2025/01/02 into the final
    // date, box 7.
    Date_LostFocus(h, cfg, 3);
    EXPECT_EQ(h.f.SSCheck1[1].Value, 1);
    EXPECT_EQ(h.f.imDate1[7].Value, d(2025, 1, 2));

    h.f.imDate1[7].Value = d(2025, 1, 4); // a Saturday typed by hand
    Date_LostFocus(h, cfg, 7);
    // One message in total also shows that the recalculation above asked nothing.
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().text, QStringLiteral("入力した 2025/01/04 は 土曜日 です！"));
}

TEST_F(EntryRules, ChosenInsurerLeadsTheListNextTime)
{
    // The store state is shared by the whole process, so it is reset before and after; otherwise
    // the temporary folder would reach other tests.
    storeState().reset();
    const QString dbDir = path(QStringLiteral("db"));
    QDir().mkpath(dbDir);
    storeState().DataBaseDir = dbDir;
    const QString file = dbDir + QStringLiteral("/各種マスター.mdb");
    for (const auto& decl : schema::masterDatabases())
        if (decl.file == QStringLiteral("各種マスター.mdb"))
            schema::Schema_CreateDatabase(file, decl.tables);
    // Opens the file anew each time and closes it, so that the order read is the stored one.
    auto order = [&] {
        auto db = dao::Database::open(file);
        QStringList names;
        auto rs = db->openQuery(QStringLiteral("SELECT 損保会社名 FROM M損保 ORDER BY 優先度"));
        for (; !rs.eof(); rs.moveNext())
            names << rs.value(0).toString();
        rs.close();
        db->close();
        return names;
    };
    {
        auto db = dao::Database::open(file);
        int priority = 0;
        for (const char* name : {"損保1", "損保2", "損保3"})
            db->execute(QStringLiteral("INSERT INTO M損保 (損保会社名, 優先度) VALUES (?, ?)"),
                        {QString::fromUtf8(name), ++priority});
        db->close();
    }

    // Nothing while the list is still open or the screen is being filled.
    h.f.ListDropped[3] = true;
    // Neither this click nor the one during filling may write; the order is checked once after
    // both.
    CSComboBox1_Click(h, cfg, 3);
    h.f.ListDropped[3] = false;
    h.s.FirstActivate = true;
    CSComboBox1_Click(h, cfg, 3);
    EXPECT_EQ(order(),
              (QStringList{QStringLiteral("損保1"), QStringLiteral("損保2"), QStringLiteral("損保3")}));

    h.s.FirstActivate = false;
    // The third insurer takes the first place and the other two keep their order behind it.
    CSComboBox1_Click(h, cfg, 3);
    EXPECT_EQ(order(),
              (QStringList{QStringLiteral("損保3"), QStringLiteral("損保1"), QStringLiteral("損保2")}));

    // An insurer the master does not hold changes nothing and says nothing.
    h.f.Ins[1].Insurer = QStringLiteral("無い損保");
    CSComboBox1_Click(h, cfg, 2);
    EXPECT_EQ(order(),
              (QStringList{QStringLiteral("損保3"), QStringLiteral("損保1"), QStringLiteral("損保2")}));
    EXPECT_TRUE(prompter.asked.isEmpty());
    // The databases are closed before the state that names their folder is reset.
    AllDB_Close();
    storeState().reset();
}

TEST_F(EntryRules, ListEntryDropsAnEmptyList)
{
    h.f.CSComboBox1[2].ListIndex = -1;
    // A list without a choice is opened on entering. List 1 has one and stays shut; the request is
    // reset in between so that the two cannot be confused.
    CSComboBox1_GotFocus(h, 2);
    EXPECT_EQ(Control_Text(h.s.Request.dropDown), QStringLiteral("CSComboBox1(2)"));
    h.s.Request.dropDown.reset();
    CSComboBox1_GotFocus(h, 1);
    EXPECT_TRUE(Control_Text(h.s.Request.dropDown).isEmpty());
}

TEST_F(EntryRules, CountRowAndInsuranceMonths)
{
    // The entries 0 to 9 are their own row numbers. Entry 10 is decided by ・種別 instead, so 種別 2
    // gives row 8 and 種別 3 row 7.
    const int byClass[] = {10, 11, 8, 7, 12};
    for (int entry = 0; entry < 10; ++entry) {
        h.f.CSComboBox1[4].ListIndex = entry;
        EXPECT_EQ(CountRow_Get(h), entry);
    }
    h.f.CSComboBox1[4].ListIndex = 10;
    for (int shubetsu = 0; shubetsu < 5; ++shubetsu) {
        h.s.HtkCarModel.・種別 = uint8_t(shubetsu);
        EXPECT_EQ(CountRow_Get(h), byClass[shubetsu]) << shubetsu;
    }

    // Calendar months are counted and days ignored: 5/31 to 6/1 is one month although a single day
    // passes, and 5/1 to 5/31 of the next year is 12. So 1, 12, 13, 24, 25, 36 and 37 months give
    // the codes 0 to 6, and the 6 months of the last case give 7.
    struct Case {
        QDate old, end;
        int code;
    } cases[] = {
        {d(2024, 5, 31), d(2024, 6, 1), 0}, {d(2024, 5, 1), d(2025, 5, 31), 1},
        {d(2024, 5, 1), d(2025, 6, 1), 2},  {d(2024, 5, 1), d(2026, 5, 1), 3},
        {d(2024, 5, 1), d(2026, 6, 1), 4},  {d(2024, 5, 1), d(2027, 5, 1), 5},
        {d(2024, 5, 1), d(2027, 6, 1), 6},  {d(2024, 5, 1), d(2024, 11, 1), 7},
    };
    h.f.imDate1[6].Enabled = true;
    for (const Case& c : cases) {
        h.f.imDate1[6].Value = c.old;
        h.f.imDate1[3].Value = c.end;
        // The 9 is the fallback; no case expects it, so a fall-through would show.
        EXPECT_EQ(InsuranceMonths_Code(h.f, 9), c.code) << c.end.toString().toStdString();
    }
    // With the old insurance end closed there is nothing to count from, and the fallback is
    // returned.
    h.f.imDate1[6].Enabled = false;
    EXPECT_EQ(InsuranceMonths_Code(h.f, 9), 9);
}

} // namespace
} // namespace lm::test
