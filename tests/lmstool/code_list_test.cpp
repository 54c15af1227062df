// The code-list service: cutting a code text, reading a kind's entries through its declaration, the
// silent lookup, and the selection through the dialog.
#include "lmstool/code_list.h"
#include "lmstool/ui/CodeListDialog.h"
#include "lmstool/ui/code_field.h"

#include "controls/message_box_env.h"
#include "platform/dao/dao.h"
#include "platform/vb/vb.h"
#include "settings/sysinit_settings.h"
#include "store/job_db.h"
#include "store/schema_masters.h"
#include "store/shipped_data.h"
#include "support/lists/scripted_code_lists.h"
#include "support/test_env.h"

#include <QLineEdit>
#include <QListWidget>
#include <QTimer>

namespace lm::test
{
namespace
{

// The code lists open the real dialog in these tests, as the program's do.
const CodeListPorts kServiceDialogLists{CodeListDialog_Open, {}, {}};

// One code text and what cutting it has to give. The texts are plain UTF-8, converted only in the
// test body; `code` is a QVariant because some kinds have text codes and others numbers, and the
// comparison covers that difference.
struct CutCase {
    const char* name;
    const char* kind;
    const char* codeText;
    int digits;
    QVariant code;
    int number;
};

// GoogleTest finds this function through the type's namespace and prints the case's name with a
// failure instead of the raw bytes of the struct.
void PrintTo(const CutCase& c, std::ostream* os)
{
    *os << c.name;
}

class CodeTextCut : public ::testing::TestWithParam<CutCase>
{
};

TEST_P(CodeTextCut, GivesCodeAndNumber)
{
    const CutCase& c = GetParam();
    QVariant code;
    // Starts at -1, which no case expects, so a call that leaves the number untouched is noticed.
    int number = -1;
    CodeText_Cut(QString::fromUtf8(c.kind), QString::fromUtf8(c.codeText), c.digits, code, number);
    EXPECT_EQ(code, c.code);
    EXPECT_EQ(number, c.number);
}

// The last three characters are the number and what stands before them is the code without its
// blanks: 00003001 gives 3 and 1. For M目視８１ the width tells where the code ends: A-100 is filled
// up to 15 characters in one case and to 10 in the other. The other two texts are shorter than the
// 15 passed with them. GoogleTest builds each test's name from the lambda, so the names hold
// letters only.
INSTANTIATE_TEST_SUITE_P(Kinds, CodeTextCut,
                         ::testing::Values(CutCase{"Office", "支局名", " 品川  012", 15,
                                                   QVariant(QStringLiteral("品川")), 12},
                                           CutCase{"VisualWide", "M目視８１", "A-100          005", 15,
                                                   QVariant(QStringLiteral("A-100")), 5},
                                           CutCase{"VisualNarrow", "M目視８１", "A-100     007", 10,
                                                   QVariant(QStringLiteral("A-100")), 7},
                                           CutCase{"Fuel", "燃料種類", "00003001", 15, QVariant(3), 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CodeTextCutErrors, ANumberPartThatIsNotNumericIsAnError)
{
    QVariant code;
    int number = 0;
    // The number part here is x01. It has to raise an error and not count as 0 or 1, which would
    // pass for a real entry.
    EXPECT_THROW(CodeText_Cut(QStringLiteral("燃料種類"), QStringLiteral("00003x01"), 15, code, number),
                 vb::VbError);
}

// Each test gets a small code database with one table, 燃料種類, whose order by priority differs from
// its order by code. Kinds without a table here serve as the ones that are not installed.
class CodeListService : public TestEnv
{
protected:
    void SetUp() override
    {
        TestEnv::SetUp();
        // These states are shared by the whole program. They are reset before the database folder
        // is set, since a later reset would discard it, and again in TearDown so that no test sees
        // the selection or folder of another.
        storeState().reset();
        settings::sysIni().reset();
        codeSelection().reset();
        storeState().DataBaseDir = path(QStringLiteral("db"));
        QDir().mkpath(storeState().DataBaseDir);
        const QString file = storeState().DataBaseDir + QStringLiteral("/各種コード.mdb");
        dao::createDatabaseFile(file);
        auto db = dao::Database::open(file);
        db->execute(QStringLiteral(
            "CREATE TABLE 燃料種類 (コード INTEGER, 名称 TEXT, 番号 INTEGER, 優先度 INTEGER)"));
        // The last column is the priority: 軽油 (3) comes first, then ガソリン (1), then 該当なし (9). The
        // row numbers used in the tests below follow from this.
        db->execute(QStringLiteral(
            "INSERT INTO 燃料種類 VALUES (1, 'ガソリン', 1, 2), (3, '軽油', 2, 1), (9, '該当なし', 0, 3)"));
        // Closed before the test begins; the service opens the file by itself through DataBaseDir.
        db->close();
    }
    void TearDown() override
    {
        storeState().reset();
        codeSelection().reset();
        TestEnv::TearDown();
    }
};

TEST_F(CodeListService, EntriesComeInPriorityOrderWithTheirCodeTexts)
{
    const QVector<CodeEntry> entries = CodeList_Entries(QStringLiteral("燃料種類"));
    ASSERT_EQ(entries.size(), 3);
    // A code text is the code in five digits followed by the number in three: code 3 with number 2
    // gives 00003002. This is the form CodeText_Cut takes apart again.
    EXPECT_EQ(entries[0].codeText, "00003002");
    EXPECT_EQ(entries[0].name, "軽油");
    EXPECT_EQ(entries[1].codeText, "00001001");
    EXPECT_EQ(CodeList_Name(QStringLiteral("燃料種類"), 9),
              std::optional<QString>(QStringLiteral("該当なし")));
    // A code that is not in the table gives no value, which a caller can tell from an entry with
    // an empty name.
    EXPECT_EQ(CodeList_Name(QStringLiteral("燃料種類"), 4), std::nullopt);
    EXPECT_TRUE(CodeList_Entries(QStringLiteral("用途")).isEmpty()) << "a kind whose table is not there yet";
}

// The shipped reference rows of a new installation answer the silent lookup and the lists.
TEST_F(CodeListService, ShippedTablesAnswerTheLookupOfANewInstallation)
{
    const QString dir = path(QStringLiteral("shipped"));
    QDir().mkpath(dir);
    schema::Schema_CreateMasters(dir);
    ASSERT_GT(ShippedData_Fill(dir, ShippedSet::Masters), 0);
    // The folder is switched only after its tables are created and filled, and from here on the
    // fixture's own small database is out of use.
    storeState().DataBaseDir = dir;

    // The offices have text codes and are looked up with a string, whereas 種別 is looked up with a
    // number.
    EXPECT_EQ(CodeList_Name(QStringLiteral("支局名"), QStringLiteral("4101")),
              std::optional<QString>(QStringLiteral("品川")));
    EXPECT_EQ(CodeList_Name(QStringLiteral("支局名"), QStringLiteral("9999")),
              std::optional<QString>(QStringLiteral("中古新規")));
    EXPECT_EQ(CodeList_Name(QStringLiteral("種別"), 9), std::optional<QString>(QStringLiteral("該当なし")));
    QStringList offices;
    // The same rows are read once more as a list, so the lookup and the list are both checked
    // against the shipped data.
    for (const CodeEntry& e : CodeList_Entries(QStringLiteral("支局名")))
        offices << e.name;
    EXPECT_TRUE(offices.contains(QStringLiteral("品川")));
    EXPECT_TRUE(offices.contains(QStringLiteral("中古新規")));
}

// The class of a body shape comes from the shipped shapes without a list; an unknown code has none.
TEST_F(CodeListService, BodyKindLookupGivesTheClassOfAShape)
{
    const QString dir = path(QStringLiteral("shipped"));
    QDir().mkpath(dir);
    schema::Schema_CreateMasters(dir);
    ASSERT_GT(ShippedData_Fill(dir, ShippedSet::Masters), 0);
    storeState().DataBaseDir = dir;
    EXPECT_EQ(BodyKind_Lookup(40), std::optional<int>(1)) << "semi-trailer";
    EXPECT_EQ(BodyKind_Lookup(50), std::optional<int>(2)) << "two-wheeler";
    // Class 0 is a real answer. The result is optional so that a box can be told from a code that
    // has no class, such as 77777 or 0.
    EXPECT_EQ(BodyKind_Lookup(1), std::optional<int>(0)) << "box";
    EXPECT_EQ(BodyKind_Lookup(77777), std::nullopt);
    EXPECT_EQ(BodyKind_Lookup(0), std::nullopt);
}

TEST_F(CodeListService, AnEmptyCarNameIsClearedWithoutAList)
{
    QLineEdit field(QStringLiteral("トヨタ"));
    // The field shows the name and keeps its code text in this property. Both have to be cleared
    // together, or the field would look empty and still hold a code.
    field.setProperty("codeText", QStringLiteral("00012001"));
    EXPECT_TRUE(CodeField_Select(kServiceDialogLists, 0, 0, QString(), QStringLiteral("車名"), 0, &field));
    EXPECT_TRUE(field.text().isEmpty());
    EXPECT_TRUE(field.property("codeText").toString().isEmpty());
    // The kind is recorded in the selection although no list was opened.
    EXPECT_EQ(codeSelection().SelKind, "車名");
}

// Closes every code list that comes on screen and counts them, for as long as it lives.
class ListWatch
{
public:
    ListWatch()
    {
        // An open dialog runs its own event loop, in which this timer still fires, so the watch
        // can close a list while the call that opened it is waiting. Only visible lists count,
        // because a rejected one may still exist at the next tick. The timer is a member, so the
        // calls end with the watch.
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* d = qobject_cast<CodeListDialog*>(w); d && d->isVisible()) {
                    ++shown;
                    d->reject();
                }
        });
        timer_.start(20);
    }
    int shown = 0;

private:
    QTimer timer_;
};

// An empty car name or body shape without a caption means no code, whatever form the caller's zero
// takes: the field is cleared and no list opens.
TEST_F(CodeListService, NoCodeInAnyFormClearsTheFieldWithoutAList)
{
    ListWatch watch;
    // An empty QVariant, zero as a whole number and as a double, three strings that read as zero,
    // one of them with blanks, and an empty string. A comparison with the integer 0 alone would
    // not plainly cover them all.
    const QVector<QVariant> none = {QVariant(),
                                    QVariant(0),
                                    QVariant(0.0),
                                    QVariant(QStringLiteral("0")),
                                    QVariant(QStringLiteral("00000")),
                                    QVariant(QStringLiteral(" 0 ")),
                                    QVariant(QString())};
    for (const QString& kind : {QStringLiteral("車名"), QStringLiteral("車体形状")}) {
        for (const QVariant& code : none) {
            // The field starts with a name and a code text, so that clearing it can be seen.
            QLineEdit field(QStringLiteral("前の名前"));
            field.setProperty("codeText", QStringLiteral("00012001"));
            EXPECT_TRUE(CodeField_Select(kServiceDialogLists, 0, 0, QString(), kind, code, &field))
                << code.toString().toStdString();
            EXPECT_TRUE(field.text().isEmpty());
            EXPECT_TRUE(field.property("codeText").toString().isEmpty());
        }
    }
    EXPECT_EQ(watch.shown, 0);

    // A real code, another kind, or a caption still opens the list.
    QLineEdit field;
    // The three calls differ from the cleared case in one thing each: the code 12, the kind 燃料種類
    // and the caption. They return false because the watch rejects the list, and the count of 3
    // shows that each of them opened one.
    EXPECT_FALSE(CodeField_Select(kServiceDialogLists, 0, 0, QString(), QStringLiteral("車名"), 12, &field));
    EXPECT_FALSE(
        CodeField_Select(kServiceDialogLists, 0, 0, QString(), QStringLiteral("燃料種類"), 0, &field));
    EXPECT_FALSE(CodeField_Select(kServiceDialogLists, 0, 0, QStringLiteral("車名"), QStringLiteral("車名"),
                                  0, &field));
    EXPECT_EQ(watch.shown, 3);
}

TEST_F(CodeListService, TheChosenEntryFillsTheFieldAndTheSelection)
{
    QLineEdit field;
    // Set up before the call, because CodeField_Select does not return until the dialog is closed.
    // Row 1 is ガソリン while the field is opened with code 3, so the result has to come from the
    // choice and not from the code passed in.
    whenBoxShows<CodeListDialog>([](CodeListDialog* d) {
        d->list()->setCurrentRow(1);
        d->accept();
    });
    ASSERT_TRUE(
        CodeField_Select(kServiceDialogLists, 0, 0, QString(), QStringLiteral("燃料種類"), 3, &field));
    EXPECT_EQ(field.text(), "ガソリン");
    EXPECT_EQ(field.property("codeText").toString(), "00001001");
    const CodeSelection& sel = codeSelection();
    // The selection has the code as a number, the number of the entry and the joined code text
    // side by side; all three belong to the row chosen.
    EXPECT_EQ(sel.SelCode, QVariant(1));
    EXPECT_EQ(sel.SelNo, 1);
    EXPECT_EQ(sel.SelName, "ガソリン");
    EXPECT_EQ(sel.SelText2, "00001001");
}

TEST_F(CodeListService, TheListOpensOnTheCodeTheFieldHolds)
{
    // In priority order 軽油 (3), ガソリン (1), 該当なし (9): each code opens on its own row.
    for (const auto& [code, row] : {std::pair{1, 1}, std::pair{9, 2}, std::pair{3, 0}}) {
        QLineEdit field;
        field.setText(QStringLiteral("x"));
        // Stays at -1 if no dialog comes up, which matches none of the expected rows.
        int shown = -1;
        whenBoxShows<CodeListDialog>([&shown](CodeListDialog* d) {
            // The row is read before accepting, and nothing is changed in between. Accepting
            // therefore has to return the very code the list was opened with.
            shown = d->list()->currentRow();
            d->accept();
        });
        ASSERT_TRUE(
            CodeField_Select(kServiceDialogLists, 0, 0, QString(), QStringLiteral("燃料種類"), code, &field));
        EXPECT_EQ(shown, row) << code;
        EXPECT_EQ(codeSelection().SelCode, QVariant(code)) << "Enter keeps the value";
    }
}

TEST_F(CodeListService, ACancelledListKeepsTheSelection)
{
    // A name from an earlier choice is planted first, so that a cancel which emptied or replaced
    // the selection would show.
    codeSelection().SelName = QStringLiteral("前回");
    whenBoxShows<CodeListDialog>([](CodeListDialog* d) { d->reject(); });
    EXPECT_FALSE(CodeList_Show(kServiceDialogLists, QStringLiteral("燃料種類"), 3, QString()));
    EXPECT_EQ(codeSelection().SelName, "前回");
}

TEST_F(CodeListService, AnInstalledAnswererTakesTheListInPlaceOfTheDialog)
{
    QLineEdit field;
    field.setText(QStringLiteral("軽油"));
    {
        // Lives only in this block: the check after it runs the dialog with ports that have no
        // answerer.
        ScriptedCodeLists lists;
        // The answerer answers where the dialog would open.
        const CodeListPorts answered{CodeListDialog_Open, lists.ports().answer, {}};
        // The answers are used in this order: the first list is answered with ガソリン, the second is
        // cancelled.
        lists.choose(QStringLiteral("燃料種類"), QStringLiteral("ガソリン"));
        lists.cancel(QStringLiteral("燃料種類"));
        ASSERT_TRUE(CodeField_Select(answered, 300, 600, QStringLiteral("燃料の種類"),
                                     QStringLiteral("燃料種類"), 3, &field));
        EXPECT_EQ(field.text(), QStringLiteral("ガソリン"));
        EXPECT_EQ(field.property("codeText").toString(), QStringLiteral("00001001"));
        EXPECT_EQ(codeSelection().SelName, QStringLiteral("ガソリン"));
        ASSERT_EQ(lists.opened.size(), 1);
        EXPECT_EQ(lists.opened[0].caption, QStringLiteral("燃料の種類"));
        // The answerer gets the current code as text, although the caller passed the number 3,
        // along with the caption and the entries the service lists for this kind.
        EXPECT_EQ(lists.opened[0].currentCode, QStringLiteral("3"));
        EXPECT_EQ(lists.opened[0].entries.size(), CodeList_Entries(QStringLiteral("燃料種類")).size());
        EXPECT_FALSE(lists.opened[0].entries.isEmpty());

        // This call has no field to fill; a cancelled list returns false and leaves the earlier
        // text alone.
        EXPECT_FALSE(CodeList_Show(answered, QStringLiteral("燃料種類"), 1, QString()));
        EXPECT_EQ(field.text(), QStringLiteral("ガソリン"));
        EXPECT_EQ(lists.opened.size(), 2);
    }
    // Ports without an answerer open the dialog.
    int shown = 0;
    whenBoxShows<CodeListDialog>([&shown](CodeListDialog* d) {
        ++shown;
        d->reject();
    });
    EXPECT_FALSE(CodeList_Show(kServiceDialogLists, QStringLiteral("燃料種類"), 3, QString()));
    EXPECT_EQ(shown, 1);
}

// The list for a field without its widget: the field takes the chosen entry (or is cleared for an empty
// car name), a cancelled list leaves it untouched, and a list without a field takes only the selection.
TEST_F(CodeListService, AFieldWithoutItsWidgetTakesTheChosenEntry)
{
    struct Case {
        const char* what;
        QString kind;
        QVariant code;
        bool choose; // the list is answered with ガソリン, else cancelled (when it opens)
        bool withField;
        bool result;
        QStringList taken; // code text and name the field took; empty: not touched
    };
    const Case cases[] = {
        {"chosen",
         QStringLiteral("燃料種類"),
         3,
         true,
         true,
         true,
         {QStringLiteral("00001001"), QStringLiteral("ガソリン")}},
        {"cancelled", QStringLiteral("燃料種類"), 3, false, true, false, {}},
        {"empty car name, no list", QStringLiteral("車名"), 0, false, true, true, {QString(), QString()}},
        {"no field", QStringLiteral("燃料種類"), 3, true, false, true, {}},
    };
    for (const Case& c : cases) {
        ScriptedCodeLists lists;
        if (c.choose)
            lists.choose(QStringLiteral("燃料種類"), QStringLiteral("ガソリン"));
        else
            lists.cancel(QStringLiteral("燃料種類"));
        QStringList taken;
        // The field is given as its present text and a function that takes a code text and a name.
        // Each call adds two strings, so an untouched field gives an empty list, a cleared one
        // gives two empty strings, and a second write would show as four.
        const CodeFieldAccess field{
            QStringLiteral("軽油"),
            [&taken](const QString& codeText, const QString& name) { taken << codeText << name; }};
        // Without the reset, the name chosen in one case could satisfy the check of a later one.
        codeSelection().reset();
        EXPECT_EQ(CodeList_SelectFor(lists.ports(), 0, 0, QString(), c.kind, c.code,
                                     c.withField ? &field : nullptr),
                  c.result)
            << c.what;
        EXPECT_EQ(taken, c.taken) << c.what;
        if (c.result && c.choose) {
            EXPECT_EQ(codeSelection().SelName, QStringLiteral("ガソリン")) << c.what;
        }
        // The car name case opens no list, so the cancel scripted for it is still unused at this
        // point.
        lists.forget();
    }
}

// The last argument is the event: 0 on leaving the field, 1 on entering it, and 2 changes nothing.
// The one before it is the field; 15 and 18 are treated as address codes here and 16 is not.
TEST(CodeFormConv, AddressCodesTakeDashesOnLeaveAndLoseThemOnEntry)
{
    struct Case {
        QString text;
        QString left;
    };
    // The digits decide the split. Three are filled up to five, 8 and 11 give a first part of
    // four, 9 and 12 one of five, and a third part of three comes with 11 and 12. Seven digits fit
    // no form and, like text with a letter, leave the field empty.
    const Case cases[] = {
        {QStringLiteral("123"), QStringLiteral("00123")},
        {QStringLiteral("123456789"), QStringLiteral("12345-6789")},
        {QStringLiteral("12345678"), QStringLiteral("1234-5678")},
        {QStringLiteral("12345678901"), QStringLiteral("1234-5678-901")},
        {QStringLiteral("012345678901"), QStringLiteral("01234-5678-901")},
        {QStringLiteral("1234567"), QString()},
        {QString(), QString()},
        {QStringLiteral("12a45"), QString()},
    };
    for (const Case& c : cases) {
        const CodeFormResult r = CodeFormConv_Text(c.text, 15, 0);
        EXPECT_EQ(r.text, c.left) << c.text.toStdString();
        // Fourteen is the longest form, 12 digits with two dashes. On entry the dashes are gone
        // and the limit is 12.
        EXPECT_EQ(r.maxLength, 14);
        // The result has the digits without dashes and with the added zeros: 123 gives 00123.
        EXPECT_EQ(r.result, QString(c.left).remove(u'-'));
    }
    const CodeFormResult entry = CodeFormConv_Text(QStringLiteral("12345-6789-012"), 18, 1);
    EXPECT_EQ(entry.text, QStringLiteral("123456789012"));
    EXPECT_EQ(entry.maxLength, 12);
    EXPECT_EQ(entry.result, QStringLiteral("123456789012"));
    // For another field the dash stays on leaving and the length is reported as 0, yet entering it
    // removes the dash just as it does for an address code.
    const CodeFormResult other = CodeFormConv_Text(QStringLiteral("1-2"), 16, 0);
    EXPECT_EQ(other.text, QStringLiteral("1-2")) << "other fields are left alone on leave";
    EXPECT_EQ(other.maxLength, 0);
    EXPECT_EQ(CodeFormConv_Text(QStringLiteral("1-2"), 16, 1).text, QStringLiteral("12"));
    EXPECT_EQ(CodeFormConv_Text(QStringLiteral("1-2"), 15, 2).text, QStringLiteral("1-2"));
}

} // namespace
} // namespace lm::test
