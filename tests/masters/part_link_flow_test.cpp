// The part-link commands as flows over the screen's snapshot, without the screen: 登録 with its checks, a new
// link and a new mark after the overwrite question, a store that found the section changed, gave up or
// failed; 検索 and 次検索; 削除 after its question; the checks before a print. Over a real BUHIN.ini and the
// samples' parts master, the scripted prompter answering.
#include "masters/part_link_flow.h"
#include "masters_fixture.h"
#include "platform/ini/ini_file.h"
#include "settings/paths.h"
#include "settings/prtinit_settings.h"
#include "support/shipped_data.h"

#include <algorithm>

namespace lm::test
{
namespace part_link_flow_test
{

using namespace masters;

// Runs the part-link flow functions against a snapshot that stands in for the screen. SetUp fills
// it from copied sample data, sentence() sets the clerk's inputs, and a flow changes the snapshot
// and returns an outcome telling the screen what to show. Stores go through PartLinkPorts, so a
// test can put in a result of its own. The checks compare the outcome, the snapshot and the INI
// file read back by key() and file(). An answer must be given to the prompter before the flow that
// asks, because the question runs inside the call.
class PartLinkFlow : public MastersTest
{
protected:
    void SetUp() override
    {
        MastersTest::SetUp();
        masters({QStringLiteral("部品マスター.mdb")});
        // The sample link rows are removed so that the parts master agrees with an INI section
        // that holds no links yet.
        run(QStringLiteral("部品マスター.mdb"), QStringLiteral("DELETE FROM M部品９７"));
        for (const QString& name :
             QDir(shippedDataDir()).entryList({QStringLiteral("NewITM*.tbl")}, QDir::Files))
            QFile::copy(shippedDataDir() + u'/' + name, dataFile(name));
        const auto& p = settings::prtIni();
        s.kinds = LinkKinds_List(p.KirokuboVersion(), p.NirinLayoutExists);
        s.category = s.kinds[0].category;
        s.kindText = s.kinds[0].text;
        // The place depends on the category, and key(), file() and the reload all use it, so it
        // has to be set before any of them.
        s.place = PartLinks_Place(s.category);
        s.bookItems =
            LinkItems_Read(settings::paths().DataDir, s.category, p.KirokuboVersion(), p.KirokuboKind());
        // The tests choose items up to index 3 and parts 0 and 1. A fatal failure here keeps the
        // test body from running, so sentence() does not index past a short list.
        ASSERT_GT(s.bookItems.size(), 5);
        const MasterRows rows = MasterRows_Load({s.place.partsMaster,
                                                 QStringLiteral("M部品０１"),
                                                 QStringLiteral("部品名"),
                                                 QStringLiteral("単価"),
                                                 {QStringLiteral("コード")},
                                                 QString()});
        ASSERT_TRUE(rows.ok);
        ASSERT_GE(rows.rows.size(), 2);
        s.parts = rows.rows;
        PartLink_Reload(s, ports);
        ASSERT_TRUE(s.links.isEmpty());
    }
    // The sentence as the clerk puts it together: a part of the list, an item and a mark.
    void sentence(int part, int item, int mark)
    {
        // The part must be a valid index into s.parts, while -1 for the item or the mark stands
        // for nothing chosen.
        s.sentence.partCode = s.parts[part].code;
        s.sentence.partName = s.parts[part].name.trimmed();
        s.sentence.item = item;
        s.sentence.mark = mark;
    }
    QString key(const QString& k) const
    {
        return ini::GetPrivateProfileString(s.place.section, k, QStringLiteral("<none>"), s.place.file);
    }
    QByteArray file() const { return readFile(s.place.file); }
    PartLinkSnapshot s;
    PartLinkPorts ports = PartLinkPorts_Default();
};

TEST_F(PartLinkFlow, RegisterNamesTheFirstMissingInputAndFocusesItsList)
{
    struct Case {
        const char* name;
        bool kind;
        bool part;
        int item, mark;
        const char16_t* message;
        PartLinkFocus focus;
    };
    // Each row leaves out exactly one input, so the message and the focus can come from that input
    // alone.
    const Case cases[] = {
        {"no kind", false, true, 1, 0, u"記録簿の種類が選択されていません｡", PartLinkFocus::Kind},
        {"no part", true, false, 1, 0, u"部品名が選択されていません｡", PartLinkFocus::Parts},
        {"no item", true, true, -1, 0, u"記録簿の点検項目名が選択されていません｡", PartLinkFocus::Item},
        {"no mark", true, true, 1, -1, u"セットする記号が選択されていません｡", PartLinkFocus::Mark}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The flow and the row both change the snapshot, so it is put back at the end of each
        // round. Otherwise the -1 category of the first row would reach the later ones.
        PartLinkSnapshot kept = s;
        if (!c.kind)
            s.category = -1;
        sentence(0, c.item, c.mark);
        // The code stays set and the name alone is cleared, so an empty name is enough to count as
        // no part chosen.
        if (!c.part)
            s.sentence.partName.clear();
        // Clearing the category leaves s.place as it was, so file() still reads the same INI file
        // before and after.
        const QByteArray before = file();
        prompter.asked.clear();
        const PartLinkOutcome o = PartLinkFlow_Register(s, ports);
        EXPECT_EQ(prompter.titledTexts(),
                  QStringList{QStringLiteral("部品関連付け登録|") + QString::fromUtf16(c.message)});
        EXPECT_EQ(o.focus, c.focus);
        EXPECT_EQ(o.outcome.end, ScreenEnd::Stay);
        EXPECT_FALSE(o.showLinks);
        EXPECT_EQ(file(), before) << "nothing is written";
        s = kept;
    }
}

TEST_F(PartLinkFlow, ANewLinkIsWrittenAndASecondMarkOnItAsksFirst)
{
    sentence(0, 3, 2);
    PartLinkOutcome o = PartLinkFlow_Register(s, ports);
    EXPECT_TRUE(prompter.asked.isEmpty());
    EXPECT_TRUE(o.showLinks);
    ASSERT_EQ(s.links.size(), 1);
    EXPECT_EQ(o.current, 0);
    // Numbered keys start at 1 while the list index starts at 0: the link at index 0 is stored as
    // 目視番号1 = 3 and 記号1 = 2, the item and mark given to sentence().
    EXPECT_EQ(key(QStringLiteral("登録数")), QStringLiteral("1"));
    EXPECT_EQ(key(QStringLiteral("目視番号1")), QStringLiteral("3"));
    EXPECT_EQ(key(QStringLiteral("記号1")), QStringLiteral("2"));
    EXPECT_FALSE(s.sentence.filled()) << "the sentence is emptied";
    EXPECT_TRUE(s.sentence.partName.isEmpty());

    // The same part on the same item: asked; no leaves the file and empties the sentence.
    sentence(0, 3, 1);
    const QByteArray once = file();
    prompter.answer(AnsNo);
    o = PartLinkFlow_Register(s, ports);
    // The first registration asked nothing and the record was not cleared, so a size of 1 is this
    // one question.
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().title, QStringLiteral("上書き確認メッセージ"));
    EXPECT_EQ(file(), once);
    EXPECT_FALSE(s.sentence.filled());
    // Answering no emptied the sentence, so the same link has to be put together again before the
    // yes.
    sentence(0, 3, 1);
    prompter.answer(AnsYes);
    o = PartLinkFlow_Register(s, ports);
    // The count stays 1 while 記号1 goes from 2 to 1: the existing entry is re-marked and no second
    // one is added.
    EXPECT_EQ(key(QStringLiteral("登録数")), QStringLiteral("1"));
    EXPECT_EQ(key(QStringLiteral("記号1")), QStringLiteral("1"));
    EXPECT_EQ(o.current, 0);
}

TEST_F(PartLinkFlow, AStoreThatMetAChangeGaveUpOrFailedIsAppliedAsItSays)
{
    struct Case {
        const char* name;
        LinkChange result;
        bool told, close, kept;
    };
    // Of the three results, Stale is the one that brings a message and a fresh list, GivenUp does
    // neither, and Failed closes the screen without a message from the flow.
    const Case cases[] = {{"changed elsewhere", LinkChange::Stale, true, false, true},
                          {"lock wait given up", LinkChange::GivenUp, false, false, true},
                          {"failed", LinkChange::Failed, false, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PartLinkPorts steered = ports;
        // The replaced port writes nothing, so part 1 on item 2 stays a new link in every round
        // and no overwrite question gets in the way. The lambda holds c by reference and is used
        // within its round.
        steered.add = [&](const PartLinkPlace&, const PartLink&) { return c.result; };
        sentence(1, 2, 0);
        prompter.asked.clear();
        const PartLinkOutcome o = PartLinkFlow_Register(s, steered);
        EXPECT_EQ(o.outcome.closes(), c.close);
        EXPECT_EQ(!prompter.asked.isEmpty(), c.told);
        if (c.told) {
            EXPECT_EQ(prompter.last().text, QStringLiteral("関連付けデータが他の端末で変更されています｡\r\n"
                                                           "最新の内容を表示しますので確認して下さい｡"));
            EXPECT_TRUE(o.showLinks) << "the list as the file holds it now";
        }
        EXPECT_EQ(s.sentence.filled(), c.kept) << "the inputs stay to be registered again";
    }
}

TEST_F(PartLinkFlow, SearchGoesOnFromTheLastFindAndDeleteAsksFirst)
{
    // The links land at index 0 (part 0, item 1), 1 (part 0, item 2) and 2 (part 1, item 1). Each
    // pair differs, so no overwrite question comes up.
    for (const auto& [part, item] : {std::pair{0, 1}, std::pair{0, 2}, std::pair{1, 1}}) {
        sentence(part, item, 0);
        PartLinkFlow_Register(s, ports);
    }
    ASSERT_EQ(s.links.size(), 3);
    const QString title = QStringLiteral("部品関連付け検索");
    // With a part and no item the search matches by part: it finds index 0, then 1, and passes
    // over index 2, which holds part 1.
    sentence(0, -1, -1);
    PartLinkOutcome o = PartLinkFlow_Search(s);
    EXPECT_TRUE(o.moveTo);
    EXPECT_EQ(o.current, 0);
    EXPECT_TRUE(s.searchNext);
    o = PartLinkFlow_Search(s);
    EXPECT_EQ(o.current, 1);
    prompter.asked.clear();
    o = PartLinkFlow_Search(s);
    EXPECT_FALSE(o.moveTo);
    EXPECT_EQ(prompter.titledTexts(), QStringList{title + QStringLiteral("|これ以上データが存在しません。")});
    EXPECT_FALSE(s.searchNext);
    EXPECT_TRUE(s.sentence.partName.isEmpty()) << "a search that found nothing empties the sentence";
    prompter.asked.clear();
    // The failed search emptied the sentence, so this call has nothing to look for and sends the
    // focus to the parts list.
    o = PartLinkFlow_Search(s);
    EXPECT_EQ(o.focus, PartLinkFocus::Parts);
    EXPECT_TRUE(prompter.last().text.startsWith(QStringLiteral("部品名、記録簿項目名のいずれも")));

    // Index 1 is the middle link. After its deletion the former index 2 moves up to 1, which is
    // why the outcome still names 1 as current.
    s.currentLink = 1;
    const QByteArray before = file();
    prompter.asked.clear();
    prompter.answer(AnsNo);
    o = PartLinkFlow_Delete(s, ports);
    EXPECT_EQ(prompter.last().title, QStringLiteral("削除確認メッセージ"));
    EXPECT_EQ(file(), before) << "no deletes nothing";
    prompter.answer(AnsYes);
    o = PartLinkFlow_Delete(s, ports);
    EXPECT_TRUE(o.showLinks);
    EXPECT_EQ(s.links.size(), 2);
    EXPECT_EQ(o.current, 1);
    EXPECT_EQ(key(QStringLiteral("登録数")), QStringLiteral("2"));
}

// The parts tables offered leave the link tables out; a table that cannot be read is reported and closes.
TEST_F(PartLinkFlow, ThePartsTablesAndAPartsTableThatCannotBeRead)
{
    const std::optional<QStringList> tables =
        PartLinkFlow_PartsTables(s.place.partsMaster, QStringLiteral("t"));
    ASSERT_TRUE(tables);
    // The semicolon after the table name makes the match exact, so a longer name with the same
    // beginning would not count.
    EXPECT_TRUE(std::any_of(tables->begin(), tables->end(),
                            [](const QString& e) { return e.startsWith(QStringLiteral("M部品０１;")); }));
    EXPECT_FALSE(std::any_of(tables->begin(), tables->end(),
                             [](const QString& e) { return e.startsWith(QStringLiteral("M部品９７")); }));
    EXPECT_FALSE(PartLinkFlow_PartsTables(dataFile(QStringLiteral("ない.mdb")), QStringLiteral("t")));
    EXPECT_FALSE(prompter.asked.isEmpty()) << "the failure is reported";

    prompter.asked.clear();
    // The list is emptied first so that rows found afterwards must come from this load.
    s.parts.clear();
    EXPECT_TRUE(PartLinkFlow_LoadParts(s, s.place.partsMaster, QStringLiteral("M部品０１"), QString()));
    EXPECT_FALSE(s.parts.isEmpty());
    EXPECT_TRUE(prompter.asked.isEmpty());
    EXPECT_FALSE(PartLinkFlow_LoadParts(s, s.place.partsMaster, QStringLiteral("M部品ない"), QString()));
    EXPECT_EQ(prompter.asked.size(), 1);
}

TEST_F(PartLinkFlow, APrintNeedsAKindAndLinks)
{
    PartLinkFocus focus = PartLinkFocus::None;
    const QString title = QStringLiteral("部品関連付け印字");
    EXPECT_FALSE(PartLinkFlow_PrintChecks(s, title, focus));
    EXPECT_EQ(prompter.last().text,
              s.place.section + QStringLiteral("の関連付けデータは何も設定されていません。"));
    // The copy has neither a kind nor any links, so the focus on Kind shows that the kind is
    // checked before the links.
    PartLinkSnapshot none = s;
    none.category = -1;
    EXPECT_FALSE(PartLinkFlow_PrintChecks(none, title, focus));
    EXPECT_EQ(focus, PartLinkFocus::Kind);
    sentence(0, 1, 0);
    PartLinkFlow_Register(s, ports);
    prompter.asked.clear();
    EXPECT_TRUE(PartLinkFlow_PrintChecks(s, title, focus));
    EXPECT_TRUE(prompter.asked.isEmpty());
    const LinkListDoc doc = PartLink_ListDoc(s, QDate(2024, 6, 3));
    EXPECT_EQ(doc.rows.size(), 1);
    EXPECT_EQ(doc.section, s.place.section);
    EXPECT_EQ(doc.kindText, s.kindText);
}

} // namespace part_link_flow_test
} // namespace lm::test
