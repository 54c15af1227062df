// The address-code databases over the sample set: jurisdiction databases opened or copied from their set's
// template (and never from a name that cannot be a file), the lists and count, the checks, both lookups,
// a city renamed after its question, a town registered under its full code, found again and deleted.
#include "masters/address_codes.h"
#include "masters_fixture.h"
#include "store/master_samples.h"
#include "store/schema_masters.h"

namespace lm::test
{
namespace
{

using namespace masters;

// Each test works on its own filled address databases. Helpers write to them directly with SQL
// where a test plays another workstation or prepares a case.
class AddressCodesTest : public MastersTest
{
protected:
    void SetUp() override
    {
        MastersTest::SetUp();
        // The databases must exist before the samples can be filled in.
        schema::Schema_CreateMasters(dbDir); // the prefecture databases and the two templates
        MasterSamples_FillAddresses(dbDir);
    }
    QString addr(const QString& file) const { return dbDir + QStringLiteral("/住所/") + file; }
    // Adds a name to the list of jurisdictions a set offers. The prefix picks the set: none for
    // the default one, "新" for the new one, whose list is in 新都道府県.mdb.
    void offer(const QString& jurisdiction, const QString& prefix = QString())
    {
        run(QStringLiteral("住所/") + prefix + QStringLiteral("都道府県.mdb"),
            QStringLiteral("INSERT INTO M支局管轄 (支局管轄) VALUES (?)"), {jurisdiction});
    }
    // The order is that of the boxes on the screen and the index is used throughout: 0 to 3 are
    // the codes of prefecture, city, town and sub-area, 4 to 6 the names of prefecture, city and
    // town.
    static AdrBoxes boxes(const char* pref, const char* city, const char* town, const char* sub,
                          const char* prefName, const char* cityName, const char* townName)
    {
        return {QString::fromUtf8(pref),    QString::fromUtf8(city),     QString::fromUtf8(town),
                QString::fromUtf8(sub),     QString::fromUtf8(prefName), QString::fromUtf8(cityName),
                QString::fromUtf8(townName)};
    }
};

TEST_F(AddressCodesTest, JurisdictionDatabasesComeFromTheTemplateOnlyForSafeOfferedNames)
{
    AdrState state;
    EXPECT_TRUE(Address_Jurisdictions(QString()).contains(QStringLiteral("東京")));
    EXPECT_EQ(Address_JurisdictionEnsure(state, QStringLiteral("東京")), JurisOpen::Ready);
    EXPECT_EQ(state.jurisDbName, QStringLiteral("東京"));

    // The file is removed so that it has to be made again. The jurisdiction 北海道函館 has no file of
    // its own: it shares 北海道.mdb, and the state takes that name.
    QFile::remove(addr(QStringLiteral("北海道.mdb")));
    offer(QStringLiteral("北海道函館"));
    EXPECT_EQ(Address_JurisdictionEnsure(state, QStringLiteral("北海道函館")), JurisOpen::Created);
    EXPECT_EQ(state.jurisDbName, QStringLiteral("北海道"));
    ASSERT_TRUE(QFileInfo::exists(addr(QStringLiteral("北海道.mdb"))));
    EXPECT_TRUE(Address_Cities(state, QStringLiteral("01")).isEmpty())
        << "a fresh copy of the empty template";
    EXPECT_EQ(TownCount_Show(state, QStringLiteral("01"), QStringLiteral("01")), 0);

    const QByteArray before = folderDigest(addr(QString()));
    // Both names are offered first, so the refusal must come from the check of the name and not
    // from its absence in the list. 神戸 below is the opposite case, a harmless name that is not
    // offered.
    offer(QStringLiteral("..\\x"));
    offer(QStringLiteral("../x"));
    for (const QString& bad : {QStringLiteral("..\\x"), QStringLiteral("../x")})
        EXPECT_EQ(Address_JurisdictionEnsure(state, bad), JurisOpen::Unsafe);
    EXPECT_EQ(Address_JurisdictionEnsure(state, QStringLiteral("神戸")), JurisOpen::NotOffered);
    offer(QStringLiteral("長野"));
    // 新規.mdb is the template of the default set. With it gone, 長野 is offered but has nothing to be
    // copied from.
    QFile::remove(addr(QStringLiteral("新規.mdb")));
    // Taken after the offers and the removal, so a difference from here on could only come from
    // the call under test.
    const QByteArray withoutTemplate = folderDigest(addr(QString()));
    EXPECT_EQ(Address_JurisdictionEnsure(state, QStringLiteral("長野")), JurisOpen::NoTemplate);
    EXPECT_EQ(folderDigest(addr(QString())), withoutTemplate);
    // Shows that the digest does notice a changed folder; otherwise the equality above would prove
    // little.
    EXPECT_NE(before, withoutTemplate);
    // This is where "住所/../x.mdb" would have ended up.
    EXPECT_FALSE(QFileInfo::exists(dbDir + QStringLiteral("/x.mdb")));
    EXPECT_FALSE(Address_JurisOpenMessage(JurisOpen::NoTemplate, QStringLiteral("長野")).isEmpty());

    // The new set has its own template and names.
    AdrState fresh{QStringLiteral("新"), 3};
    offer(QStringLiteral("北海道旭川"), QStringLiteral("新"));
    QFile::remove(addr(QStringLiteral("新北海道.mdb")));
    // The default set's template was removed above, so this copy can only succeed from the new
    // set's own template.
    EXPECT_EQ(Address_JurisdictionEnsure(fresh, QStringLiteral("北海道旭川")), JurisOpen::Created);
    EXPECT_TRUE(QFileInfo::exists(addr(QStringLiteral("新北海道.mdb"))));
}

TEST_F(AddressCodesTest, ListsCountAndChecks)
{
    AdrState state;
    ASSERT_EQ(Address_JurisdictionEnsure(state, QStringLiteral("東京")), JurisOpen::Ready);
    const QVector<AdrItem> prefs = Address_Prefectures(state, QStringLiteral("東京"));
    ASSERT_EQ(prefs.size(), 1);
    EXPECT_EQ(prefs[0].name, QStringLiteral("東京都"));
    const QVector<AdrItem> cities = Address_Cities(state, QStringLiteral("13"));
    ASSERT_EQ(cities.size(), 4);
    EXPECT_EQ(cities[0].name, QStringLiteral("千代田区"));
    EXPECT_EQ(Address_Towns(state, QStringLiteral("13"), QStringLiteral("09")).size(), 2);
    EXPECT_EQ(TownCount_Show(state, QStringLiteral("13"), QStringLiteral("09")), 2);
    EXPECT_EQ(TownCount_Text(0), QStringLiteral("登録件数は0件です"));

    // `focus` is the index of the box the check sends the clerk back to, with 7 for the
    // jurisdiction; no value means the boxes pass.
    struct Case {
        AdrBoxes b;
        QString jurisdiction;
        std::optional<int> focus;
    };
    const QString tokyo = QStringLiteral("東京");
    // The first row is the valid one that the others vary. A city code one digit short passes, but
    // a town code of three digits does not. A sub-area code that is too short sends the clerk to
    // the town box, 2, not to its own.
    const Case cases[] = {
        {boxes("13", "09", "", "", "東京都", "品川区", ""), tokyo, std::nullopt},
        {boxes("13", "09", "", "", "東京都", "品川区", ""), QStringLiteral(" "), 7},
        {boxes("1A", "09", "", "", "東京都", "品川区", ""), tokyo, 0},
        {boxes("13", "09", "", "", "", "品川区", ""), tokyo, 4},
        {boxes("13", "9", "", "", "東京都", "品川区", ""), tokyo, std::nullopt}, // one digit short passes
        {boxes("13", "", "", "", "東京都", "品川区", ""), tokyo, 1},
        {boxes("13", "09", "", "", "東京都", "", ""), tokyo, 5},
        {boxes("13", "09", "123", "45", "東京都", "品川区", "新町"), tokyo, 2},
        {boxes("13", "09", "0003", "45", "東京都", "品川区", "新町"), tokyo, 2},
        {boxes("13", "09", "0003", "", "東京都", "品川区", "新町"), tokyo, std::nullopt},
        {boxes("13", "09", "0003", "004", "東京都", "品川区", "新町"), tokyo, std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<AdrCheck> check = Address_CheckRegister(c.b, 2, c.jurisdiction);
        // Both sides are optional, so an unexpected pass and a wrong box fail in the same
        // assertion.
        EXPECT_EQ(check ? std::optional<int>(check->focus) : std::nullopt, c.focus)
            << c.b[0].toStdString() << "/" << c.b[1].toStdString() << "/" << c.b[2].toStdString();
    }
    EXPECT_FALSE(Address_CheckFromCode(boxes("13", "", "", "", "", "", ""), 2))
        << "no town: the city is not checked";
    // A sub-area code means nothing without its town, so here the town is asked for although the
    // city is given.
    EXPECT_EQ(Address_CheckFromCode(boxes("13", "09", "", "001", "", "", ""), 2)->message,
              QStringLiteral("町村コードを入力して下さい！"));
}

TEST_F(AddressCodesTest, LookupsBothWays)
{
    // The jurisdiction is not opened first: the lookup finds it from the prefecture code and hands
    // back its name.
    AdrState state;
    AdrBoxes b = boxes("13", "09", "0001", "001", "", "", "");
    QString jurisdiction;
    ASSERT_TRUE(Address_FromCode(state, b, jurisdiction));
    EXPECT_EQ(b[6], QStringLiteral("大井一丁目"));
    EXPECT_EQ(jurisdiction, QStringLiteral("東京"));

    b = boxes("13", "09", "0009", "", "", "", "");
    ASSERT_TRUE(Address_FromCode(state, b, jurisdiction)) << "an unregistered town shows the city";
    EXPECT_EQ(b[5], QStringLiteral("品川区"));
    EXPECT_TRUE(b[6].isEmpty());
    EXPECT_TRUE(prompter.asked.isEmpty());

    // Prefecture 47 is not in the sample set, so there is not even a city to show: the lookup
    // fails and says so.
    b = boxes("47", "01", "", "", "", "", "");
    EXPECT_FALSE(Address_FromCode(state, b, jurisdiction));
    EXPECT_EQ(prompter.last().text, QStringLiteral("コードに該当する住所は登録されていません！"));

    // The new set, shown in the window, reads its 3-digit city codes.
    AdrState fresh{QStringLiteral("新"), 3};
    // The same ward is 109 here and 09 in the default set; the town it leads to is the same.
    b = boxes("13", "109", "0001", "001", "", "", "");
    ASSERT_TRUE(Address_FromCode(fresh, b, jurisdiction));
    EXPECT_EQ(b[6], QStringLiteral("大井一丁目"));

    // The reverse lookup starts from the three names and fills the codes. This town has no
    // sub-area, so box 3 stays empty.
    b = boxes("", "", "", "", "東京都", "練馬区", "豊玉北");
    ASSERT_TRUE(Code_FromAddress(state, b, jurisdiction, 2));
    EXPECT_EQ((QStringList{b[0], b[1], b[2], b[3]}),
              (QStringList{QStringLiteral("13"), QStringLiteral("20"), QStringLiteral("0001"), QString()}));
}

TEST_F(AddressCodesTest, CityRenameAsksAndTownIsRegisteredFoundAndDeleted)
{
    AdrState state;
    ASSERT_EQ(Address_JurisdictionEnsure(state, QStringLiteral("東京")), JurisOpen::Ready);
    // The apostrophe in the new name would break a statement that pasted it in as text; it must
    // reach the table as typed.
    const AdrBoxes rename = boxes("13", "09", "", "", "東京都", "品川区'改", "");
    // Answers are queued before the call and used in the order of the questions: 6 is Yes and 7 is
    // No. Without a town code, registering first asks whether the city alone is meant.
    prompter.answer(6); // the city alone
    prompter.answer(7); // no to the rename
    EXPECT_FALSE(Address_Register(state, rename));
    EXPECT_EQ(prompter.last().title, QStringLiteral("東京マスター変更登録"));
    EXPECT_EQ(prompter.last().text,
              QStringLiteral("[東京都]の[品川区]を[品川区'改]に変更します｡\r\nよろしいですか？"));
    // Entry 1 of Tokyo's cities is the ward with code 09, the one being renamed.
    EXPECT_EQ(Address_Cities(state, QStringLiteral("13"))[1].name, QStringLiteral("品川区"));
    prompter.answer(6);
    prompter.answer(6);
    EXPECT_TRUE(Address_Register(state, rename));
    EXPECT_EQ(Address_Cities(state, QStringLiteral("13"))[1].name, QStringLiteral("品川区'改"));

    const int asked = int(prompter.asked.size());
    prompter.answer(6);
    // The boxes carry the ward's new name, which matches what is stored, so the city raises no
    // question of its own.
    EXPECT_TRUE(Address_Register(state, boxes("13", "09", "0003", "", "東京都", "品川区'改", "新町")));
    EXPECT_EQ(int(prompter.asked.size()), asked + 1) << "only the town is asked for";
    EXPECT_EQ(prompter.last().title, QStringLiteral("東京マスター追加登録"));
    // A town is stored under one code of 7 characters, four for the town and three for the
    // sub-area, filled with blanks: "0003" becomes "0003" and three blanks, "0001" with "001"
    // becomes "0001001".
    EXPECT_EQ(values(QStringLiteral("住所/東京.mdb"),
                     QStringLiteral("SELECT 町村小字コード FROM M町村小字 WHERE 町村小字名 = '新町'")),
              QVariantList{QStringLiteral("0003   ")});

    AdrBoxes found = boxes("13", "09", "0003", "", "", "", "");
    QString jurisdiction;
    ASSERT_TRUE(Address_FromCode(state, found, jurisdiction)) << "found again under its full code";
    EXPECT_EQ(found[6], QStringLiteral("新町"));

    prompter.answer(7);
    // Declining still returns true, so the result does not tell whether a row was deleted; the
    // counts do. 3 is the two sample towns and the one just added.
    EXPECT_TRUE(Address_Delete(state, found));
    // The mask keeps the bits that choose the default button; 256 is the second one.
    EXPECT_EQ(prompter.last().buttons & 0xF00, 256) << "No is the default";
    EXPECT_EQ(TownCount_Show(state, QStringLiteral("13"), QStringLiteral("09")), 3);
    prompter.answer(6);
    EXPECT_TRUE(Address_Delete(state, found));
    EXPECT_EQ(TownCount_Show(state, QStringLiteral("13"), QStringLiteral("09")), 2);
    // The boxes still hold the town's name, so the message names it. No answer is queued, as there
    // is nothing left to confirm.
    EXPECT_TRUE(Address_Delete(state, found));
    EXPECT_EQ(prompter.last().text, QStringLiteral("[東京都品川区'改]には\r\n[新町]が登録されていません｡"));
    // Looked up again by its code, the town gone: the name box is empty, the message names the code.
    QString again;
    AdrBoxes gone = found;
    ASSERT_TRUE(Address_FromCode(state, gone, again));
    ASSERT_EQ(gone[6], QString());
    EXPECT_TRUE(Address_Delete(state, gone));
    EXPECT_EQ(prompter.last().text, QStringLiteral("[東京都品川区'改]には\r\n[0003]が登録されていません｡"));
    // With a sub-area code and no name the message joins both codes with a hyphen.
    AdrBoxes sub = boxes("13", "09", "0001", "009", "東京都", "品川区'改", "");
    EXPECT_TRUE(Address_Delete(state, sub));
    EXPECT_EQ(prompter.last().text,
              QStringLiteral("[東京都品川区'改]には\r\n[0001-009]が登録されていません｡"));

    // Deleted on another workstation while the question was open: the deletion says so rather than
    // passing for done.
    prompter.answer(6);
    ASSERT_TRUE(Address_Register(state, boxes("13", "09", "0003", "", "東京都", "品川区'改", "新町")));
    // The hook runs while the question is open, before the answer is taken. It clears itself
    // first, so the message that follows does not set it off again.
    prompter.onAsk = [&](const MessageRequest&) {
        prompter.onAsk = nullptr;
        run(QStringLiteral("住所/東京.mdb"),
            QStringLiteral("DELETE FROM M町村小字 WHERE 町村小字名 = '新町'"), {});
    };
    prompter.answer(6);
    const int askedBefore = int(prompter.asked.size());
    EXPECT_TRUE(Address_Delete(state, found));
    // The question and then the message that the town is already gone.
    ASSERT_EQ(int(prompter.asked.size()), askedBefore + 2);
    EXPECT_EQ(prompter.last().text, QStringLiteral("[東京都品川区'改]の[新町]は他の端末で削除されています｡"));

    // A prefecture that Q都道府県 lacks writes nothing.
    const QByteArray before = folderDigest(addr(QString()));
    // No answer is queued, and the digest below covers the whole address folder, so a stray new
    // database would be noticed as well as a changed one.
    EXPECT_FALSE(Address_Register(state, boxes("47", "01", "", "", "沖縄県", "那覇市", "")));
    EXPECT_EQ(folderDigest(addr(QString())), before);
}

// The boxes as a lookup filled them: a name the clerk left as it showed is not put back over another
// workstation's rename, and a town deleted there is not added again unasked; a delete whose town another
// workstation renamed while the question was open names the new name and deletes nothing.
TEST_F(AddressCodesTest, ANameLeftAsTheLookupShowedItNeverGoesBackOverAnotherStationsRename)
{
    AdrState state;
    ASSERT_EQ(Address_JurisdictionEnsure(state, QStringLiteral("東京")), JurisOpen::Ready);
    const auto cityName = [&] { return Address_Cities(state, QStringLiteral("13"))[1].name; };
    // Reads the row straight from the table under its padded code: "0002" gets three blanks,
    // "0001001" is already full. A deleted town reads as an empty name.
    const auto townName = [&](const char* code) {
        const QVariantList v =
            values(QStringLiteral("住所/東京.mdb"),
                   QStringLiteral(
                       "SELECT 町村小字名 FROM M町村小字 WHERE 都道府県コード = '13' AND 市区郡コード = '09' "
                       "AND 町村小字コード = '%1'")
                       .arg(QString::fromUtf8(code).leftJustified(7, u' ')));
        return v.isEmpty() ? QString() : v.first().toString();
    };
    // Writes as another workstation would, behind the back of the screen: the boxes and the state
    // know nothing of it.
    const auto rename = [&](const char* table, const char* column, const char* name, const QString& where) {
        run(QStringLiteral("住所/東京.mdb"),
            QStringLiteral("UPDATE %1 SET %2 = '%3' WHERE %4")
                .arg(QString::fromUtf8(table), QString::fromUtf8(column), QString::fromUtf8(name), where));
    };
    const QString cityWhere = QStringLiteral("都道府県コード = '13' AND 市区郡コード = '09'");
    const QString townWhere = cityWhere + QStringLiteral(" AND 町村小字コード = '0002   '");
    AdrBoxes b = boxes("13", "09", "0002", "", "", "", "");
    QString jurisdiction;
    ASSERT_TRUE(Address_FromCode(state, b, jurisdiction));
    const QString town = b[6];
    // An empty name here would turn the next save into a different case, one without a name that
    // was shown and left alone.
    ASSERT_FALSE(town.isEmpty());
    rename("M市区郡", "市区郡名", "よその区名", cityWhere);
    rename("M町村小字", "町村小字名", "よその町名", townWhere);
    prompter.asked.clear();
    // The boxes now differ from both stored names, yet only because of the other station. The save
    // succeeds without a question and writes neither name.
    EXPECT_TRUE(Address_Register(state, b));
    EXPECT_TRUE(prompter.asked.isEmpty()) << prompter.last().text.toStdString();
    EXPECT_EQ(cityName(), QStringLiteral("よその区名"));
    EXPECT_EQ(townName("0002"), QStringLiteral("よその町名"));

    // The clerk types a new town name: the town is asked for and written, the city keeps the other's name.
    ASSERT_TRUE(Address_FromCode(state, b, jurisdiction));
    // The lookup has just shown よその区名, so this new rename makes the city box stale again while the
    // clerk changes the town alone.
    rename("M市区郡", "市区郡名", "三つ目の区名", cityWhere);
    b[6] = QStringLiteral("こちらの町名");
    prompter.asked.clear();
    prompter.answer(6);
    EXPECT_TRUE(Address_Register(state, b));
    ASSERT_EQ(prompter.asked.size(), 1);
    // The question shows the names as stored now, the ward's third name included, and not the
    // older one still in the box.
    EXPECT_EQ(prompter.last().text,
              QStringLiteral(
                  "[東京都三つ目の区名]の[よその町名]を[こちらの町名]に変更します｡\r\nよろしいですか？"));
    EXPECT_EQ(cityName(), QStringLiteral("三つ目の区名"));
    EXPECT_EQ(townName("0002"), QStringLiteral("こちらの町名"));

    // Deleted elsewhere since the lookup: told, not added again.
    ASSERT_TRUE(Address_FromCode(state, b, jurisdiction));
    run(QStringLiteral("住所/東京.mdb"), QStringLiteral("DELETE FROM M町村小字 WHERE ") + townWhere);
    prompter.asked.clear();
    // No answer is queued: the message alone ends the save, and the missing row must stay missing.
    EXPECT_FALSE(Address_Register(state, b));
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_TRUE(prompter.last().text.contains(QStringLiteral("他の端末で削除されています")))
        << prompter.last().text.toStdString();
    EXPECT_EQ(townName("0002"), QString());

    // A delete whose town is renamed while its question is open.
    AdrBoxes found = boxes("13", "09", "0001", "001", "", "", "");
    ASSERT_TRUE(Address_FromCode(state, found, jurisdiction));
    // The flag lets only the first question trigger the rename. The hook stays in place during the
    // refusal that follows and must do nothing then.
    bool renamed = false;
    prompter.onAsk = [&](const MessageRequest&) {
        if (!std::exchange(renamed, true))
            rename("M町村小字", "町村小字名", "改名後",
                   cityWhere + QStringLiteral(" AND 町村小字コード = '0001001'"));
    };
    prompter.answer(6);
    prompter.asked.clear();
    EXPECT_TRUE(Address_Delete(state, found));
    // The delete question was answered Yes; the second message is the refusal, which gives the
    // town's new name.
    ASSERT_EQ(prompter.asked.size(), 2);
    EXPECT_TRUE(prompter.last().text.contains(QStringLiteral("町村小字名【改名後】")))
        << prompter.last().text.toStdString();
    EXPECT_TRUE(prompter.last().text.contains(QStringLiteral("削除していません")));
    EXPECT_EQ(townName("0001001"), QStringLiteral("改名後"));
    // The hook refers to local variables of this test, so it must not outlive them.
    prompter.onAsk = nullptr;
}

TEST_F(AddressCodesTest, ATableThatCannotBeOpenedIsNamedByItsStep)
{
    AdrState state;
    ASSERT_EQ(Address_JurisdictionEnsure(state, QStringLiteral("東京")), JurisOpen::Ready);
    const AdrBoxes town = boxes("13", "09", "0003", "", "東京都", "品川区", "新町");
    struct Case {
        const char* dropped;
        bool registering;
        const char* message;
    };
    // The order matters because dropped tables stay dropped. In the last row both tables are
    // missing and the city's error is the one reported, so registering opens the city table before
    // the town table.
    const Case cases[] = {
        {"M町村小字", true,
         "[住所マスター登録] テーブルオープンエラー②！\r\n[東京]の[M町村小字]が開けません！"},
        {"M町村小字", false,
         "[住所マスター削除] テーブルオープンエラー！\r\n[東京]の[M町村小字]が開けません！"},
        {"M市区郡", true, "[住所マスター登録] テーブルオープンエラー①！\r\n[東京]の[M市区郡]が開けません！"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // IF EXISTS is needed for the second row, whose table the first has already dropped.
        run(QStringLiteral("住所/東京.mdb"),
            QStringLiteral("DROP TABLE IF EXISTS \"%1\"").arg(QString::fromUtf8(c.dropped)));
        // Taken after the drop, so that it covers what the call itself does.
        const QByteArray before = folderDigest(addr(QString()));
        prompter.asked.clear();
        EXPECT_FALSE(c.registering ? Address_Register(state, town) : Address_Delete(state, town));
        ASSERT_EQ(prompter.asked.size(), 1);
        EXPECT_EQ(prompter.last().text, QString::fromUtf8(c.message));
        EXPECT_EQ(prompter.last().title,
                  c.registering ? QStringLiteral("住所マスター登録") : QStringLiteral("注意ﾒｯｾｰｼﾞ"));
        EXPECT_EQ(folderDigest(addr(QString())), before);
    }
}

// Another workstation changes the city or adds the town between the question and the write.
TEST_F(AddressCodesTest, ARenameOrAddOverARowChangedSinceTheQuestionIsRefused)
{
    AdrState state;
    ASSERT_EQ(Address_JurisdictionEnsure(state, QStringLiteral("東京")), JurisOpen::Ready);
    // Two questions come up, first whether the city alone is meant. The hook waits for the text of
    // the rename question, so the other station's change falls after the old name was read and
    // before the write.
    prompter.onAsk = [&](const MessageRequest& r) {
        if (!r.text.contains(QStringLiteral("に変更します｡")))
            return;
        prompter.onAsk = nullptr;
        run(QStringLiteral("住所/東京.mdb"),
            QStringLiteral("UPDATE M市区郡 SET 市区郡名 = 'よその名前' WHERE 都道府県コード = '13' AND "
                           "市区郡コード = '09'"));
    };
    prompter.answer(6);
    prompter.answer(6);
    EXPECT_FALSE(Address_Register(state, boxes("13", "09", "", "", "東京都", "品川区改", "")));
    ASSERT_EQ(prompter.asked.size(), 3) << "the city alone, the rename, then the refusal";
    EXPECT_EQ(prompter.last().text, QStringLiteral("[東京都品川区改]は他の端末で変更されています｡\r\n"
                                                   "保存されている内容を確認してから登録し直して下さい｡"));
    // The other station's name stays, although the clerk answered Yes to the rename.
    EXPECT_EQ(Address_Cities(state, QStringLiteral("13"))[1].name, QStringLiteral("よその名前"));

    prompter.asked.clear();
    // Here the first question is already the one about adding the town, so the hook needs no
    // filter. It puts another town under the same padded code.
    prompter.onAsk = [&](const MessageRequest&) {
        prompter.onAsk = nullptr;
        run(QStringLiteral("住所/東京.mdb"),
            QStringLiteral("INSERT INTO M町村小字 (都道府県コード, 市区郡コード, 町村小字コード, 町村小字名) "
                           "VALUES ('13', '09', '0003   ', 'よその町')"));
    };
    prompter.answer(6);
    // The boxes give the ward the name stored above, so this save is about the town alone.
    EXPECT_FALSE(Address_Register(state, boxes("13", "09", "0003", "", "東京都", "よその名前", "新町")));
    EXPECT_EQ(prompter.last().text, QStringLiteral("[東京都よその名前新町]は他の端末で登録されています｡"));
    EXPECT_EQ(values(QStringLiteral("住所/東京.mdb"),
                     QStringLiteral("SELECT 町村小字名 FROM M町村小字 WHERE 町村小字コード = '0003   '")),
              QVariantList{QStringLiteral("よその町")});
}

TEST(AddressEntryModes, HeadingsAndFocusOrder)
{
    // With both keys held, a click on box 3 sets mode 1 and on box 2 mode 2, while a click on box
    // 1 leaves the mode as it was.
    EXPECT_EQ(Address_EntryModeAfterClick(0, 3, true), 1);
    EXPECT_EQ(Address_EntryModeAfterClick(0, 2, true), 2);
    EXPECT_EQ(Address_EntryModeAfterClick(1, 2, false), 1) << "without both keys nothing changes";
    EXPECT_EQ(Address_EntryModeAfterClick(2, 1, true), 2);
    struct Case {
        int box;
        bool enter;
        int mode, next;
    };
    // The mode changes the path. From box 3 without Enter, mode 0 goes to 12 but mode 1 to the
    // town's name, 6. From box 6 with Enter, mode 0 goes to 13 and the other two modes to 10.
    const Case cases[] = {{0, false, 0, 1}, {2, true, 0, 3},  {3, false, 0, 12},
                          {3, false, 1, 6}, {3, true, 2, 12}, {6, true, 0, 13},
                          {6, true, 1, 10}, {6, true, 2, 10}, {4, true, 0, 5}};
    for (const Case& c : cases)
        EXPECT_EQ(Address_NextFocus(c.box, c.enter, c.mode), c.next) << c.box << " " << c.mode;
}

TEST_F(AddressCodesTest, ContinuousLookupsTellNothing)
{
    AdrState state;
    state.entryMode = 2;
    AdrBoxes b = boxes("13", "09", "0009", "", "", "", "");
    // A marker value, to show that the lookup does not write to it.
    QString jurisdiction = QStringLiteral("unchanged");
    // The same town code gives true in mode 0, where a city without its town is enough. Here the
    // lookup fails, though it still fills in the city's name.
    EXPECT_FALSE(Address_FromCode(state, b, jurisdiction));
    EXPECT_EQ(b[5], QStringLiteral("品川区"));
    EXPECT_TRUE(prompter.asked.isEmpty());
    b = boxes("13", "09", "0001", "001", "", "", "");
    EXPECT_TRUE(Address_FromCode(state, b, jurisdiction));
    EXPECT_EQ(b[6], QStringLiteral("大井一丁目"));
    // Even a full match leaves the jurisdiction alone in this mode, unlike the ordinary lookup,
    // which hands it back.
    EXPECT_EQ(jurisdiction, QStringLiteral("unchanged"));
}

} // namespace
} // namespace lm::test
