// The postal-code lookup: the table of the data folder, its search, the dialog driven through its
// widgets, and the lookup of the certificate screen's fields; the shipped SAMPLE matches the sample
// address masters.
#include "lmstool/postal_table.h"
#include "lmstool/ui/PostalLookupDialog.h"

#include "controls/message_box_env.h"
#include "platform/dao/dao.h"
#include "settings/paths.h"
#include "settings/prtinit_settings.h"
#include "store/master_samples.h"
#include "support/scripted_prompter.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <set>

namespace lm::test
{
namespace
{

// Five lines are well formed, and their order here is what the tests below rely on: results come
// back in file order where nothing ranks them, and rows are picked by position. Moving a line
// changes which entry setCurrentRow(1) selects.
const QByteArray Table = "# SAMPLE\r\n"
                         "100-0005\t東京都千代田区丸の内一丁目\r\n"
                         "100-0004\t東京都千代田区大手町\r\n"
                         "1000000\t東京都千代田区\r\n" // no dash: skipped
                         "東京都\r\n"                  // no tab: skipped
                         "100-0000\t東京都千代田区\r\n"
                         "060-0042\t北海道札幌市中央区大通西\r\n"
                         "140-0014\t東京都品川区大井一丁目\r\n";

// Gives each test its own data folder holding Table. The dialog and GetMailNo are handed no path,
// so they reach the file through settings::paths().DataDir; a test that wants a different table
// has to change the file or that setting before it runs the lookup.
class PostalLookup : public TestEnv
{
protected:
    void SetUp() override
    {
        TestEnv::SetUp();
        // The settings are shared by the whole process. They are cleared before DataDir is set
        // below, since a reset after it would wipe the folder again.
        settings::paths().reset();
        settings::prtIni().reset();
        dataDir = path(QStringLiteral("data"));
        writeFile(PostalTable_Path(dataDir), Table);
        settings::paths().DataDir = dataDir;
    }
    void TearDown() override
    {
        // DataDir still names this test's folder, so it is cleared here and the next test does not
        // inherit it.
        settings::paths().reset();
        settings::prtIni().reset();
        TestEnv::TearDown();
    }
    // Reads the file again on each call. value() throws when the load gives nullopt, so this can
    // be called only while the table file exists.
    QVector<PostalEntry> table() { return PostalTable_Load(PostalTable_Path(dataDir)).value(); }
    // Reduces entries to their codes, so that one comparison covers which entries were found, how
    // many, and in what order.
    static QStringList codes(const QVector<PostalEntry>& entries)
    {
        QStringList out;
        for (const PostalEntry& e : entries)
            out << e.code;
        return out;
    }
    QString dataDir;
    ScriptedPrompter prompter;
};

TEST_F(PostalLookup, TheTableKeepsWellFormedLinesInFileOrder)
{
    // The order is the file's and not a sorted one: 060-0042 stays fourth although it is the
    // smallest code.
    EXPECT_EQ(codes(table()),
              QStringList({QStringLiteral("100-0005"), QStringLiteral("100-0004"), QStringLiteral("100-0000"),
                           QStringLiteral("060-0042"), QStringLiteral("140-0014")}));
    EXPECT_EQ(table()[0].address, QStringLiteral("東京都千代田区丸の内一丁目"));
    // A missing file gives nullopt and not an empty list, which lets a caller tell "no table" from
    // "nothing in the table".
    EXPECT_EQ(PostalTable_Load(path(QStringLiteral("none.tsv"))), std::nullopt);
}

TEST_F(PostalLookup, SearchByCodeAddressStreetAndPrefecture)
{
    // Codes match from their start, with or without the dash: "100-000" finds three, "1000004"
    // finds 100-0004. An address matches both ways round. "東京都品川区" is part of a longer entry,
    // while "東京都千代田区丸の内一丁目1-1" is longer than the entries it contains, so the town 100-0005 comes
    // before its city 100-0000 and the neighbouring town 100-0004 stays out. A space inside the
    // text does not matter, and an empty text lists the whole table.
    const struct {
        const char* text;
        const char* found; // codes joined by " "
    } cases[] = {
        {"100-000", "100-0005 100-0004 100-0000"},
        {"1000004", "100-0004"},
        {"060", "060-0042"},
        {"大手町", "100-0004"},
        {"東京都千代田区丸の内一丁目1-1", "100-0005 100-0000"}, // the town first, then its city
        {"東京都 千代田区大手町", "100-0004 100-0000"},
        {"東京都品川区", "140-0014"},
        {"東京都練馬区", ""}, // nothing there: no entry of another city
        {"大阪府大阪市", ""},
        {"", "100-0005 100-0004 100-0000 060-0042 140-0014"},
    };
    for (const auto& c : cases) {
        // A search without hits joins to an empty string, which is what "" in the found column
        // stands for.
        const QString found = codes(PostalTable_Search(table(), QString::fromUtf8(c.text))).join(u' ');
        EXPECT_EQ(found, QString::fromUtf8(c.found)) << c.text;
    }
    // The third argument caps the result: an empty text would match all five entries, and two are
    // kept.
    EXPECT_EQ(PostalTable_Search(table(), QString(), 2).size(), 2);
}

TEST_F(PostalLookup, TheChosenEntryFillsAddressAndPostalCode)
{
    PostalLookupDialog dialog;
    // The city without its prefecture is enough: it occurs inside three of the addresses.
    dialog.SearchAddress = QStringLiteral("千代田区");
    // A code that matches no entry. The three rows listed below show that the search goes by
    // SearchAddress, and the choice must replace this value.
    dialog.PostalCode = QStringLiteral("999");
    int listed = -1;
    // Run does not return until the dialog is closed, so the code that works its widgets has to be
    // registered first. The -1 in listed would remain if it never ran.
    whenBoxShows<PostalLookupDialog>([&listed](PostalLookupDialog* d) {
        listed = d->ResultList->count();
        // Rows count from zero. The hits are 100-0005, 100-0004 and 100-0000, so row 1 is
        // 100-0004.
        d->ResultList->setCurrentRow(1);
        d->OkButton->click();
    });
    // Run answers 1 when an entry was taken and 0 when the dialog was left without one.
    EXPECT_EQ(dialog.Run(1), 1);
    EXPECT_EQ(listed, 3);
    EXPECT_EQ(dialog.PostalCode, QStringLiteral("100-0004"));
    EXPECT_EQ(dialog.Address, QStringLiteral("東京都千代田区大手町"));
}

TEST_F(PostalLookup, PostalCodeOnlyKeepsTheTypedAddress)
{
    PostalLookupDialog dialog;
    dialog.SearchAddress = QStringLiteral("東京都千代田区丸の内一丁目2-3");
    dialog.Address = dialog.SearchAddress;
    // With this set, the choice hands back the code alone. The house number 2-3, which no table
    // entry holds, would otherwise be lost to the entry's address.
    dialog.MailNoOnly = -1;
    // OK is clicked without picking a row, so the best hit has to be selected already: the town
    // 100-0005, ahead of the city 100-0000.
    whenBoxShows<PostalLookupDialog>([](PostalLookupDialog* d) { d->OkButton->click(); });
    EXPECT_EQ(dialog.Run(1), 1);
    EXPECT_EQ(dialog.PostalCode, QStringLiteral("100-0005"));
    EXPECT_EQ(dialog.Address, QStringLiteral("東京都千代田区丸の内一丁目2-3"));
}

// An address the table does not hold lists nothing and says so; the typed text stays for another try,
// and closing the lookup leaves the address as it was typed.
TEST_F(PostalLookup, AnAddressNotInTheTableIsSaidToBeMissingAndKept)
{
    PostalLookupDialog dialog;
    dialog.SearchAddress = QStringLiteral("東京都練馬区豊玉北5-1");
    dialog.Address = dialog.SearchAddress;
    dialog.PostalCode = QString();
    int listed = -1;
    QString status, searchText;
    // Starts as true, so the check for a disabled button below can pass only if the handler really
    // read it.
    bool okEnabled = true;
    whenBoxShows<PostalLookupDialog>([&](PostalLookupDialog* d) {
        listed = d->ResultList->count();
        status = d->StatusLabel->text();
        searchText = d->SearchText->text();
        okEnabled = d->OkButton->isEnabled();
        d->CancelButton->click();
    });
    EXPECT_EQ(dialog.Run(1), 0);
    EXPECT_EQ(listed, 0);
    // Only the beginning of the message is held fixed; the text after it may change freely.
    EXPECT_TRUE(status.startsWith(QStringLiteral("該当する住所がありません"))) << status.toStdString();
    EXPECT_EQ(searchText, QStringLiteral("東京都練馬区豊玉北5-1"));
    EXPECT_FALSE(okEnabled);
    EXPECT_EQ(dialog.Address, QStringLiteral("東京都練馬区豊玉北5-1"));
    EXPECT_EQ(dialog.PostalCode, QString());
}

TEST_F(PostalLookup, CancelOrNoTableReturnsWhatItWasGiven)
{
    PostalLookupDialog dialog;
    dialog.SearchAddress = QStringLiteral("大手町");
    // Differs from the search text, so a cancel that copied the search text or the found entry
    // into Address would be noticed.
    dialog.Address = QStringLiteral("旧住所");
    dialog.PostalCode = QStringLiteral("123-4567");
    whenBoxShows<PostalLookupDialog>([](PostalLookupDialog* d) { d->CancelButton->click(); });
    EXPECT_EQ(dialog.Run(1), 0);
    EXPECT_EQ(dialog.Address, QStringLiteral("旧住所"));
    EXPECT_EQ(dialog.PostalCode, QStringLiteral("123-4567"));
    // Cancelling with a table present shows no message. This also makes the single message counted
    // further down belong to the missing table.
    EXPECT_TRUE(prompter.asked.isEmpty());

    // From here on there is no table. No handler is registered for the second dialog, so Run has
    // to come back by itself, after one message and with both fields untouched.
    QFile::remove(PostalTable_Path(dataDir));
    PostalLookupDialog without;
    without.Address = QStringLiteral("旧住所");
    without.PostalCode = QStringLiteral("123-4567");
    EXPECT_EQ(without.Run(1), 0);
    EXPECT_EQ(without.Address, QStringLiteral("旧住所"));
    EXPECT_EQ(without.PostalCode, QStringLiteral("123-4567"));
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().title, QStringLiteral("郵便番号検索"));
    // The message names the file that is missing, so the user can tell what to put into the data
    // folder.
    EXPECT_TRUE(prompter.last().text.contains(PostalTable_FileName));
}

// The screen's fields: an empty address searches from the plate office; the choice fills both fields.
TEST_F(PostalLookup, TheFieldsTakeTheLookupFromThePlateOffice)
{
    QWidget screen;
    // The three fields are children of screen, which deletes them when the test ends.
    auto* office = new QLineEdit(QStringLiteral("品川"), &screen);
    auto* address = new QLineEdit(&screen);
    auto* postal = new QLineEdit(QStringLiteral("1"), &screen);
    QString searched;
    whenBoxShows<PostalLookupDialog>([&searched](PostalLookupDialog* d) {
        searched = d->SearchText->text();
        // The search text 東京都品川区 fits one entry of the table, 140-0014, so row 0 is the only row.
        d->ResultList->setCurrentRow(0);
        d->OkButton->click();
    });
    GetMailNo(0, office, address, postal);
    EXPECT_EQ(searched, QStringLiteral("東京都品川区"));
    EXPECT_EQ(address->text(), QStringLiteral("東京都品川区大井一丁目"));
    EXPECT_EQ(postal->text(), QStringLiteral("140-0014"));
    // The cursor stands behind the filled-in town, so what is typed next, such as a house number,
    // continues the address.
    EXPECT_EQ(address->cursorPosition(), address->text().size());

    // Leaves the dialog without a choice. Both fields then keep what the first lookup put into
    // them.
    whenBoxShows<PostalLookupDialog>([](PostalLookupDialog* d) { d->reject(); });
    GetMailNo(-1, office, address, postal);
    EXPECT_EQ(address->text(), QStringLiteral("東京都品川区大井一丁目"));
    EXPECT_EQ(postal->text(), QStringLiteral("140-0014"));
}

// Every address of the shipped SAMPLE is a city or town of the sample address masters.
TEST_F(PostalLookup, TheShippedSampleMatchesTheSampleAddresses)
{
    QFile source(QStringLiteral(":/shipped/samples/") + PostalTable_FileName);
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    const QByteArray bytes = source.readAll();
    EXPECT_TRUE(bytes.startsWith("# SAMPLE"));
    const QString copy = path(QStringLiteral("sample.tsv"));
    // The sample is written out as a plain file so that it goes through the same load as a table
    // in the data folder.
    writeFile(copy, bytes);
    const QVector<PostalEntry> sample = PostalTable_Load(copy).value();
    // Without this, an empty sample would pass, as the loop at the end would have nothing to
    // check.
    ASSERT_FALSE(sample.isEmpty());

    const QString db = path(QStringLiteral("db"));
    QDir().mkpath(db);
    MasterSamples_FillAddresses(db);
    // Holds prefecture plus city and prefecture plus city plus town, joined without separators,
    // because an entry's address is one string: 東京都 + 千代田区 + 丸の内一丁目.
    std::set<QString> known;
    auto prefs = dao::Database::open(db + QStringLiteral("/住所/新都道府県.mdb"), true);
    for (auto p =
             prefs->openQuery(QStringLiteral("SELECT 都道府県コード, 都道府県名, 支局管轄 FROM Q都道府県"));
         !p.eof(); p.moveNext()) {
        // This column picks the address database to open. Several values can contain 北海道, and they
        // all lead to the one file 新北海道.mdb; any other value is used as it stands.
        QString base = p.value(2).toString();
        if (base.contains(QStringLiteral("北海道")))
            base = QStringLiteral("北海道");
        auto addr =
            dao::Database::open(db + QStringLiteral("/住所/新") + base + QStringLiteral(".mdb"), true);
        const QString pref = p.value(1).toString();
        // Limited to the current prefecture's code, since each city name is prefixed with that
        // prefecture's name.
        for (auto c = addr->openQuery(QStringLiteral("SELECT 市区郡名 FROM M市区郡 WHERE 都道府県コード = ?"),
                                      {p.value(0)});
             !c.eof(); c.moveNext())
            known.insert(pref + c.value(0).toString());
        // City codes are matched together with the prefecture code, so a town cannot be joined to
        // a city of another prefecture that has the same number.
        for (auto t = addr->openQuery(
                 QStringLiteral("SELECT c.市区郡名, t.町村小字名 FROM M町村小字 t JOIN M市区郡 c "
                                "ON c.都道府県コード = t.都道府県コード AND "
                                "c.市区郡コード = t.市区郡コード WHERE t.都道府県コード = ?"),
                 {p.value(0)});
             !t.eof(); t.moveNext())
            known.insert(pref + t.value(0).toString() + t.value(1).toString());
        addr->close();
    }
    prefs->close();
    // Tells a master that yielded no addresses apart from a sample address that does not match;
    // otherwise every entry below would fail.
    ASSERT_FALSE(known.empty());
    for (const PostalEntry& e : sample)
        EXPECT_TRUE(known.count(e.address)) << e.address.toStdString();
}

} // namespace
} // namespace lm::test
