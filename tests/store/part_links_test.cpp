// The part-to-item link file BUHIN.ini and the record-book parts tables kept in step with it: the keys a
// change writes, the table row that a part keeps while it has links, and a change that a lock wait or a
// failure stops, which leaves both as they were.
#include "store/part_links.h"

#include "master_test_env.h"
#include "platform/codepage/codepage.h"
#include "platform/ini/ini_file.h"
#include "support/workstations.h"

#include <QFileInfo>
#include <QSet>

namespace lm::test
{
namespace
{

// A change to the links touches two stores, the ini file and the parts table, and the tests look
// at both after each step: the file through key(), load() or its raw bytes, the table through SQL
// on a connection of its own.
class PartLinkFile : public MasterTest
{
protected:
    void SetUp() override
    {
        MasterTest::SetUp();
        createMaster(QStringLiteral("部品マスター.mdb"));
        // Only the path of BUHIN.ini is set, the file is not made, so the first change of a test
        // has to create it. The parts table starts empty, so the row counts start at 0.
        place = {path(QStringLiteral("BUHIN.ini")), QStringLiteral("自家用乗用"),
                 dbPath(QStringLiteral("部品マスター.mdb")), QStringLiteral("M部品９７")};
    }
    QString key(const QString& k) const
    {
        return ini::GetPrivateProfileString(place.section, k, QStringLiteral("<none>"), place.file);
    }
    // The mark's code is derived from its number, so the two cannot disagree in a test.
    PartLink link(const QString& code, const QString& name, int item, int mark) const
    {
        PartLink l;
        l.code = code;
        l.name = name;
        l.position = item;
        l.markNo = mark;
        l.mark = LinkMarkCode(mark);
        return l;
    }
    // Reads the file anew at each call, so load()[n] is the entry n + 1 as it stands at that
    // moment.
    QVector<PartLink> load() const { return PartLinks_Load(place.file, place.section); }
    QVariantList partRows()
    {
        return column(QStringLiteral("部品マスター.mdb"),
                      QStringLiteral("SELECT コード FROM M部品９７ ORDER BY コード"));
    }
    // Adds a link to the section as loaded; the change must succeed.
    void add(const PartLink& l) { ASSERT_EQ(PartLinks_Add(place, l), LinkChange::Done); }
    PartLinkPlace place;
};

TEST_F(PartLinkFile, TheFirstLinkWritesTheCountAndEntryOneAndThePartsRow)
{
    EXPECT_TRUE(load().isEmpty()) << "a missing file loads as no entries";
    add(link(QStringLiteral("P001"), QStringLiteral("エンジンオイル"), 5, 2));
    EXPECT_EQ(key(QStringLiteral("登録数")), QStringLiteral("1"));
    EXPECT_EQ(key(QStringLiteral("部品コード1")), QStringLiteral("P001"));
    EXPECT_EQ(key(QStringLiteral("部品名1")), QStringLiteral("エンジンオイル"));
    EXPECT_EQ(key(QStringLiteral("目視番号1")), QStringLiteral("5"));
    EXPECT_EQ(key(QStringLiteral("記号1")), QStringLiteral("2"));
    EXPECT_EQ(partRows(), QVariantList{QStringLiteral("P001")});
    // Joins name and price into one value, so a single comparison covers both; a part added
    // through a link starts with the price 0.
    EXPECT_EQ(scalar(QStringLiteral("部品マスター.mdb"),
                     QStringLiteral("SELECT 部品名 || '/' || 単価 FROM M部品９７")),
              QVariant(QStringLiteral("エンジンオイル/0")));
    // key() would decode whatever the file holds, so the encoding and the line ends are checked on
    // the raw bytes.
    EXPECT_TRUE(readFile(place.file).contains(cp932::encode(QStringLiteral("部品名1=エンジンオイル\r\n"))))
        << "CP932 with CR LF";
}

// A part name BUHIN.ini cannot hold: refused with the key and the character, neither file nor table
// changed (the name used to go in as "?").
TEST_F(PartLinkFile, APartNameTheFileCannotHoldIsRefused)
{
    add(link(QStringLiteral("P001"), QStringLiteral("エンジンオイル"), 5, 2));
    const QByteArray before = readFile(place.file);
    // CP932 has no "ñ". The link would be entry 2, hence the key 部品名2 in the message.
    EXPECT_EQ(PartLinks_Add(place, link(QStringLiteral("P002"), QStringLiteral("Señal ランプ"), 6, 2)),
              LinkChange::Failed);
    // Comparing the whole file also shows that neither the raised count nor 部品コード2 was written
    // before the name was refused.
    EXPECT_EQ(readFile(place.file), before);
    EXPECT_EQ(partRows(), QVariantList{QStringLiteral("P001")});
    EXPECT_TRUE(
        prompter.last().text.startsWith(QStringLiteral("『部品名2』の「ñ」はﾌｧｲﾙ[BUHIN.ini]に書き込めない")))
        << prompter.last().text.toStdString();
}

TEST_F(PartLinkFile, EntriesOfTwoDigitsAreNumberedWithoutLeadingZeros)
{
    for (int i = 0; i < 11; ++i)
        add(link(QStringLiteral("P%1").arg(i), QStringLiteral("部品%1").arg(i), i, 0));
    EXPECT_EQ(key(QStringLiteral("登録数")), QStringLiteral("11"));
    // Entries count from 1 and i from 0: i = 9 becomes entry 10 with the code P9, i = 10 entry 11
    // with P10.
    EXPECT_EQ(key(QStringLiteral("部品コード10")), QStringLiteral("P9"));
    EXPECT_EQ(key(QStringLiteral("部品コード11")), QStringLiteral("P10"));
    EXPECT_EQ(key(QStringLiteral("部品コード010")), QStringLiteral("<none>"));
    ASSERT_EQ(load().size(), 11);
    EXPECT_EQ(load()[10].position, 10);
}

TEST_F(PartLinkFile, DeletingRewritesTheStoredEntriesAndBlanksTheFormerLast)
{
    struct Case {
        const char* name;
        int entries;
        int deleted;
        QStringList codesAfter;
    };
    const Case cases[] = {{"first of three", 3, 0, {QStringLiteral("B"), QStringLiteral("C")}},
                          {"middle of three", 3, 1, {QStringLiteral("A"), QStringLiteral("C")}},
                          {"last of three", 3, 2, {QStringLiteral("A"), QStringLiteral("B")}},
                          {"the only one", 1, 0, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All the cases share one fixture, so file and table are both emptied here; a row left by
        // the case before would spoil the counts.
        QFile::remove(place.file);
        exec(QStringLiteral("部品マスター.mdb"), QStringLiteral("DELETE FROM M部品９７"));
        // Two entries of one item name with different stored numbers: the stored numbers and marks come
        // back as they were, never looked up again by the item's name.
        const QString codes = QStringLiteral("ABC");
        // A, B and C get the positions 10, 11, 12 and the marks 0, 1, 2, so each entry can be
        // recognised after it has moved.
        for (int i = 0; i < c.entries; ++i)
            add(link(codes.mid(i, 1), QStringLiteral("部品") + codes.mid(i, 1), 10 + i, i % 3));
        ASSERT_EQ(PartLinks_Delete(place, load()[c.deleted]), LinkChange::Done);
        const QVector<PartLink> after = load();
        QStringList got;
        for (const PartLink& l : after)
            got << l.code;
        EXPECT_EQ(got, c.codesAfter);
        for (const PartLink& l : after) {
            // The place the code had at first gives its expected values. With the first of three
            // deleted, C moves from entry 3 to entry 2 but must still have position 12 and mark 2.
            const int was = codes.indexOf(l.code);
            EXPECT_EQ(l.position, 10 + was);
            EXPECT_EQ(l.markNo, was % 3);
        }
        // The number of the former last entry. Its keys stay in the file, blank or "0", and the
        // lowered count keeps readers from reaching them.
        const QString last = QString::number(c.entries);
        EXPECT_EQ(key(QStringLiteral("登録数")), QString::number(c.entries - 1));
        EXPECT_EQ(key(QStringLiteral("部品コード") + last), QString());
        EXPECT_EQ(key(QStringLiteral("部品名") + last), QString());
        EXPECT_EQ(key(QStringLiteral("目視番号") + last), QStringLiteral("0"));
        EXPECT_EQ(key(QStringLiteral("記号") + last), QStringLiteral("0"));
        EXPECT_EQ(partRows().size(), c.codesAfter.size()) << "a part's row goes with its last link";
    }
}

TEST_F(PartLinkFile, APartLinkedTwiceKeepsItsRowUntilBothLinksAreGone)
{
    add(link(QStringLiteral("P1"), QStringLiteral("オイル"), 3, 0));
    add(link(QStringLiteral("P1"), QStringLiteral("オイル"), 7, 2));
    EXPECT_EQ(partRows().size(), 1) << "the second link adds no second row";
    // Removes the link to item 3. The one to item 7 still needs the part, so the table row has to
    // stay.
    ASSERT_EQ(PartLinks_Delete(place, load()[0]), LinkChange::Done);
    EXPECT_EQ(partRows(), QVariantList{QStringLiteral("P1")});
    // The remaining link has moved up to entry 1, so index 0 is right again.
    ASSERT_EQ(PartLinks_Delete(place, load()[0]), LinkChange::Done);
    EXPECT_TRUE(partRows().isEmpty());
}

TEST_F(PartLinkFile, AMarkChangeWritesOnlyThatEntrysMark)
{
    for (int i = 0; i < 5; ++i)
        add(link(QStringLiteral("P%1").arg(i), QStringLiteral("部品%1").arg(i), i, 0));
    const QByteArray before = readFile(place.file);
    // load()[4] is entry 5, which holds P4.
    ASSERT_EQ(PartLinks_SetMark(place, load()[4], 1), LinkChange::Done);
    const QByteArray after = readFile(place.file);
    // The expected text is the old file with one key replaced, so a change in another entry, the
    // key order or the line ends fails the test too.
    EXPECT_EQ(QString(cp932::decode(after)),
              QString(cp932::decode(before)).replace(QStringLiteral("記号5=0"), QStringLiteral("記号5=1")));
}

TEST_F(PartLinkFile, AGivenUpLockWaitOrAFailureChangesNeitherTheFileNorTheTable)
{
    add(link(QStringLiteral("P1"), QStringLiteral("オイル"), 3, 0));
    const QByteArray file = readFile(place.file);
    {
        // The helper also queues one answer of 中止, which the first change uses up; the deletion
        // needs a second one queued for it. The lock entry goes at the end of the block, so the
        // table can be read and changed after it.
        auto held = holdByOtherComputer(QStringLiteral("部品マスター.mdb"));
        EXPECT_EQ(PartLinks_Add(place, link(QStringLiteral("P2"), QStringLiteral("ワイパー"), 4, 0)),
                  LinkChange::GivenUp);
        prompter.answer(2); // 中止 again
        EXPECT_EQ(PartLinks_Delete(place, load()[0]), LinkChange::GivenUp);
    }
    EXPECT_EQ(readFile(place.file), file);
    EXPECT_EQ(partRows(), QVariantList{QStringLiteral("P1")});

    // A file that cannot be replaced: the table change is taken back.
    QFile(place.file).setPermissions(QFileDevice::ReadOwner);
    // The table is free again, so here it is writing the file that fails, and P2 must not remain
    // in the table.
    EXPECT_EQ(PartLinks_Add(place, link(QStringLiteral("P2"), QStringLiteral("ワイパー"), 4, 0)),
              LinkChange::Failed);
    // Made writable again so that later steps, and the clearing up, find an ordinary file.
    QFile(place.file).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(readFile(place.file), file);
    EXPECT_EQ(partRows(), QVariantList{QStringLiteral("P1")});
    EXPECT_EQ(prompter.last().title, QStringLiteral("関連付け部品マスター"));

    // A parts master that cannot be opened: reported under the file's own title, nothing written.
    PartLinkPlace gone = place;
    // Everything else in the place stays valid, so only opening the database can fail. The message
    // below still names 部品マスター.mdb, not the path that was tried.
    gone.partsMaster = dbPath(QStringLiteral("無い.mdb"));
    EXPECT_EQ(PartLinks_Add(gone, link(QStringLiteral("P3"), QStringLiteral("ベルト"), 5, 0)),
              LinkChange::Failed);
    EXPECT_EQ(readFile(place.file), file);
    EXPECT_EQ(prompter.last().text,
              QStringLiteral("ﾌｧｲﾙ[部品マスター.mdb]が開けません｡\r\n作業を中断します｡"));
}

TEST_F(PartLinkFile, FourWorkstationsLinkingAtOnceKeepEveryLinkAndItsPartsRow)
{
    // The helpers are separate processes that get the same barrier path, so that they wait there
    // and start adding together when go() is called.
    Workstations ws(path(QStringLiteral("barrier")));
    const QStringList terminals{QStringLiteral("PC-A"), QStringLiteral("PC-B"), QStringLiteral("PC-C"),
                                QStringLiteral("PC-D")};
    const int each = 5;
    for (const QString& t : terminals)
        ASSERT_TRUE(ws.start(Workstations::helper(QStringLiteral("lm_link_adder")), t,
                             {QFileInfo(place.file).absolutePath(), dbDir, t, path(QStringLiteral("barrier")),
                              QString::number(each)}));
    ASSERT_TRUE(ws.go());
    for (const Workstations::Ended& e : ws.finish())
        EXPECT_EQ(e.exitCode, 0) << e.terminal.toStdString() << e.err.toStdString();
    QSet<QString> codes;
    for (const PartLink& l : load())
        codes << l.code;
    // Four terminals with 5 links each make 20. Had two of them read the same count and written
    // the same entry, the count would end below 20.
    EXPECT_EQ(key(QStringLiteral("登録数")), QString::number(terminals.size() * each));
    // The set drops repeated codes, so 20 in it means that no link was overwritten or stored
    // twice.
    EXPECT_EQ(codes.size(), terminals.size() * each) << "every link once";
    EXPECT_EQ(partRows().size(), terminals.size() * each);
}

TEST_F(PartLinkFile, ReadersSkipEntriesOfAnUnknownMarkAndTheTwoWheelersUseTheirSection)
{
    // Written by hand, as the link functions would not produce it: entry 1 has the unknown mark 3,
    // entry 2 a position with letters after it, and entry 3 is counted but has no keys.
    writeFile(place.file,
              cp932::encode(QStringLiteral("[自家用乗用]\r\n登録数=3\r\n部品コード1=A\r\n記号1=3\r\n"
                                           "部品コード2=B\r\n記号2=1\r\n目視番号2=12abc\r\n"
                                           "[二輪]\r\n登録数=40000\r\n")));
    const QVector<PartLink> all = load();
    // Load goes by the count and keeps all three entries; missing texts come back as "NotFound".
    ASSERT_EQ(all.size(), 3);
    EXPECT_TRUE(all[0].mark.isEmpty());
    EXPECT_EQ(all[2].code, QStringLiteral("NotFound"));
    EXPECT_EQ(all[2].name, QStringLiteral("NotFound"));
    const QVector<PartLink> marking = PartLinks_Marking(place.file, place.section);
    // Only entry 1 is dropped, for its unknown mark. Entry 3, which has no mark key at all, stays,
    // so B comes first.
    ASSERT_EQ(marking.size(), 2);
    EXPECT_EQ(marking[0].code, QStringLiteral("B"));
    EXPECT_EQ(marking[0].mark, QStringLiteral("i"));
    EXPECT_EQ(marking[0].position, 12) << "the leading digits, as the profile routine reads them";
    EXPECT_EQ(PartLinks_Section(3), QStringLiteral("二輪"));
    // The count of 40000 gives no entries at all, not 40000 filled with "NotFound".
    EXPECT_TRUE(PartLinks_Load(place.file, PartLinks_Section(3)).isEmpty()) << "a count out of range";
    EXPECT_EQ(LinkMarkChar(1), QString(QChar(0xE6DD)));
    EXPECT_EQ(LinkMark_OfChar(QStringLiteral("Ｌ")), 2);
    // Only the full-width letter is known as a mark; the half-width one gives -1, which callers
    // must test before using it as a mark number.
    EXPECT_EQ(LinkMark_OfChar(QStringLiteral("L")), -1);
}

} // namespace
} // namespace lm::test
