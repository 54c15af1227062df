// The re-laying of stored visual-inspection marks on a change of regulation edition: the string rules by
// old and new edition, and the conversion of the set patterns and the jobs in the shop over real
// database files, both in one transaction (both change or neither).
#include "settings/prtinit_settings.h"
#include "setup/prtini_basic.h"
#include "setup/prtini_common.h"
#include "setup/setup_rules_fixture.h"

#include "setup/mark_convert.h"
#include "store/schema.h"
#include "store/schema_masters.h"
#include "support/store_files.h"

#include <gtest/gtest.h>

namespace lm::test::mark_convert_test
{
namespace
{

using namespace lm::setup;

// A string of n distinct characters, so every position can be followed.
QString marks(int n, char16_t first = u'A')
{
    // Characters run upward from `first`: the longest string here, 129 from 'A', ends at U+00C1.
    // Since no code point repeats, a position dropped, doubled or swapped by the conversion shows
    // up in a plain string comparison. A blank (U+0020) lies below both starting letters in use,
    // so an inserted blank can't be mistaken for a mark.
    QString s;
    for (int i = 0; i < n; ++i)
        s += QChar(char16_t(first + i));
    return s;
}

QString at(const QString& s, int a, int b)
{
    // Positions count from 1 and both ends are included, as in the edition tables: at(s, 116, 123)
    // is mid(115, 8), eight characters.
    return s.mid(a - 1, b - a + 1);
}

// One conversion to check. `length` is the length of the source string including any tail, and
// `expected` builds the wanted result from that same source, so a case states which positions
// survive and where blanks go.
struct RelayCase {
    const char* name;
    MarkUse use;
    int oldEdition, newEdition, length;
    // True for the marks of a job, which carry extra characters after the body (six for
    // commercial, one for trailer) that must stay at the end. Set patterns have the body alone.
    bool keepTail;
    std::function<QString(const QString&)> expected;
};

TEST(MarkRelay, StringsFollowTheEditionTables)
{
    const QString sp = QStringLiteral(" "), sp3 = QStringLiteral("   ");
    // The commercial body is 123 characters in editions 0 to 2 and 126 in 3 and 4, which have
    // three more positions at 116-118. A job's string is six longer: 129 or 132.
    const RelayCase cases[] = {
        {"job 2 to 3 keeps its six-character tail", MarkUse::Commercial, 2, 3, 129, true,
         [&](const QString& s) { return at(s, 1, 115) + sp3 + at(s, 116, 123) + at(s, 124, 129); }},
        {"pattern 3 to 2 drops 116-118", MarkUse::Commercial, 3, 2, 126, false,
         [&](const QString& s) { return at(s, 1, 115) + at(s, 119, 126); }},
        {"3 to 4 keeps the string", MarkUse::Commercial, 3, 4, 126, false,
         [](const QString& s) { return s; }},
        {"1 to 3", MarkUse::Commercial, 1, 3, 123, false,
         [&](const QString& s) {
             // Going up from edition 1, a blank opens position 46, old 111 and 113 are dropped,
             // three blanks fill 116-118 and one closes the string: 45+1+65+1+3+3+7+1 = 126.
             return at(s, 1, 45) + sp + at(s, 46, 110) + at(s, 112, 112) + at(s, 114, 116) + sp3 +
                    at(s, 117, 123) + sp;
         }},
        {"1 to 2", MarkUse::Commercial, 1, 2, 123, false,
         [&](const QString& s) {
             return at(s, 1, 45) + sp + at(s, 46, 110) + at(s, 112, 112) + at(s, 114, 123) + sp;
         }},
        {"2 to 1", MarkUse::Commercial, 2, 1, 123, false,
         [&](const QString& s) {
             // Undoes the 1 to 2 layout: 46 goes, blanks return at 111 and 113, and the last
             // position, 123, falls off. The length stays 123, but marks once dropped at 111 and
             // 113 come back as blanks, so a round trip loses them.
             return at(s, 1, 45) + at(s, 47, 111) + sp + at(s, 112, 112) + sp + at(s, 113, 122);
         }},
        {"4 to 0", MarkUse::Commercial, 4, 0, 126, false,
         [&](const QString& s) {
             // The 2 to 1 layout combined with the loss of 116-118. Old 126 is dropped as well,
             // which brings 126 down to 45+65+1+1+1+3+7 = 123.
             return at(s, 1, 45) + at(s, 47, 111) + sp + at(s, 112, 112) + sp + at(s, 113, 115) +
                    at(s, 119, 125);
         }},
        {"trailer job 3 to 2 keeps its last character", MarkUse::Trailer, 3, 2, 44, true,
         [&](const QString& s) { return at(s, 1, 38) + at(s, 42, 43) + at(s, 44, 44); }},
        {"trailer 2 to 3 gains three blanks", MarkUse::Trailer, 2, 3, 40, false,
         [&](const QString& s) { return at(s, 1, 38) + sp3 + at(s, 39, 40); }},
    };
    for (const RelayCase& c : cases) {
        // Names the case in a failure message, since the loop runs them through the same lines.
        SCOPED_TRACE(c.name);
        const QString s = marks(c.length);
        const auto got = Marks_ConvertValue(s, c.use, c.oldEdition, c.newEdition, c.keepTail);
        // An empty optional means the value could not be converted. The assertion ends the whole
        // test there, because reading the value on the next line would be invalid.
        ASSERT_TRUE(got.has_value());
        EXPECT_EQ(got->toString(), c.expected(s));
    }
    // The lengths are also given as plain numbers, so a slip in an expected-string lambda can't
    // hide a wrong length: 129+3, 126-3 and 44-3.
    EXPECT_EQ(Marks_ConvertValue(marks(129), MarkUse::Commercial, 2, 3, true)->toString().size(), 132);
    EXPECT_EQ(Marks_ConvertValue(marks(126), MarkUse::Commercial, 3, 2, false)->toString().size(), 123);
    EXPECT_EQ(Marks_ConvertValue(marks(44), MarkUse::Trailer, 3, 2, true)->toString().size(), 41);
}

TEST(MarkRelay, EmptyValuesStayAndShortJobStringsCannotBeSplit)
{
    // A database null has to come back as null and not as a run of blanks, or a record without
    // marks would seem to have some.
    EXPECT_TRUE(Marks_ConvertValue(QVariant(), MarkUse::Commercial, 2, 3, true)->isNull());
    EXPECT_EQ(Marks_ConvertValue(QString(), MarkUse::Commercial, 2, 3, true)->toString(), QString());
    // Five characters are fewer than the six-character commercial tail, so there is nowhere to
    // split. The trailer tail is a single character, so the same five can be split into four and
    // one.
    EXPECT_FALSE(Marks_ConvertValue(marks(5), MarkUse::Commercial, 2, 3, true).has_value());
    EXPECT_TRUE(Marks_ConvertValue(marks(5), MarkUse::Trailer, 2, 3, true).has_value());
}

// Works on real set master and index databases. Each helper opens and closes its own connection,
// so none of them still holds a file when the conversion under test runs.
class MarkConvertDb : public SetupTest
{
protected:
    void SetUp() override
    {
        // The base set-up comes first because db() takes the folder from the store state.
        SetupTest::SetUp();
        schema::Schema_CreateMissing(db());
        schema::Schema_CreateMasters(db());
    }
    QString db() const { return storeState().DataBaseDir; }
    QString file(const QString& name) const { return db() + u'/' + name; }
    void exec(const QString& dbFile, const QString& sql, const QVariantList& params)
    {
        auto d = dao::Database::open(file(dbFile));
        d->execute(sql, params);
        d->close();
    }
    void pattern(const QString& name, int kind, const QVariant& marks)
    {
        // The conversion picks its layout by 種別: in these tests 2 is converted as commercial, 4 as
        // trailer, and 0 is left alone.
        exec(QStringLiteral("セットマスター.mdb"),
             QStringLiteral("INSERT INTO Mセット (テーブル名, 種別, 受入目視記号) VALUES (?, ?, ?)"),
             {name, kind, marks});
    }
    // A vehicle in the shop with its current visit's marks.
    void job(const QString& id, int book, int progress, const QVariant& intake, const QVariant& result)
    {
        const QString f = QStringLiteral("インデックス.mdb");
        // 記録簿 selects the layout for a job as 種別 does for a pattern: 2 commercial, 4 trailer.
        exec(f, QStringLiteral("INSERT INTO F車両 (車両ID, 記録簿) VALUES (?, ?)"), {id, book});
        // The progress value decides whether a job is converted at all: 0x20 marks the intake
        // check as done, 0x00 as not done.
        exec(f, QStringLiteral("INSERT INTO Fインデックス (車両ID, 進捗状況1, 入庫回数) VALUES (?, ?, ?)"),
             {id, progress, 1});
        // The inspection row's key is the vehicle ID followed by the visit number. With 入庫回数 set
        // to 1, "V1" has its marks under "V11"; a key that doesn't match would leave the job
        // without marks to convert.
        exec(f, QStringLiteral("INSERT INTO F検査 (車両ID, 入検目視, 整備結果) VALUES (?, ?, ?)"),
             {id + u'1', intake, result});
    }
    QVariant stored(const QString& dbFile, const QString& sql, const QVariantList& params)
    {
        auto d = dao::Database::open(file(dbFile), true);
        QVariant v;
        {
            // The inner block ends the recordset's life before the connection is closed. When no
            // row matches, v stays invalid and the string helpers return an empty string.
            auto rs = d->openQuery(sql, params);
            if (!rs.eof())
                v = rs.value(0);
        }
        d->close();
        return v;
    }
    QString patternMarks(const QString& name)
    {
        return stored(QStringLiteral("セットマスター.mdb"),
                      QStringLiteral("SELECT 受入目視記号 FROM Mセット WHERE テーブル名 = ?"), {name})
            .toString();
    }
    QString jobMarks(const QString& id, const char* field)
    {
        // A column name can't be bound as a parameter, so it is put into the SQL text; the key
        // still goes in as a bound value.
        return stored(QStringLiteral("インデックス.mdb"),
                      QStringLiteral("SELECT %1 FROM F検査 WHERE 車両ID = ?").arg(QString::fromUtf8(field)),
                      {id + u'1'})
            .toString();
    }
};

TEST_F(MarkConvertDb, PatternsAndJobsAreReLaidTogether)
{
    pattern(QStringLiteral("事業A"), 2, marks(123));
    pattern(QStringLiteral("乗用A"), 0, marks(123));
    pattern(QStringLiteral("牽引A"), 4, marks(40));
    job(QStringLiteral("V1"), 2, 0x20, marks(129), marks(129, u'a'));
    job(QStringLiteral("V2"), 2, 0x00, marks(129), marks(129)); // intake check not done
    // A trailer job of 40+1 characters whose result marks are null: the first must grow to 44 and
    // the second must stay without a value.
    job(QStringLiteral("V3"), 4, 0x20, marks(41), QVariant());
    const MarkConvertResult r = EditionMarks_Convert({2, 3, true});
    ASSERT_TRUE(r.ok()) << r.setText.toStdString() << r.jobText.toStdString();
    EXPECT_EQ(patternMarks(QStringLiteral("事業A")).size(), 126);
    EXPECT_EQ(patternMarks(QStringLiteral("乗用A")), marks(123));
    EXPECT_EQ(patternMarks(QStringLiteral("牽引A")),
              at(marks(40), 1, 38) + QStringLiteral("   ") + at(marks(40), 39, 40));
    const QString s = marks(129);
    // Body positions 116-123 and the tail 124-129 stay next to each other, so the expected string
    // can take 116-129 in one piece.
    EXPECT_EQ(jobMarks(QStringLiteral("V1"), "入検目視"),
              at(s, 1, 115) + QStringLiteral("   ") + at(s, 116, 129));
    EXPECT_EQ(jobMarks(QStringLiteral("V1"), "整備結果").size(), 132);
    EXPECT_EQ(jobMarks(QStringLiteral("V2"), "入検目視"), s);
    EXPECT_EQ(jobMarks(QStringLiteral("V3"), "入検目視").size(), 44);
    EXPECT_EQ(jobMarks(QStringLiteral("V3"), "整備結果"), QString());
    // The conversion must leave no database attached to the shared workspace. With no workspace
    // there is nothing attached, which counts as 0.
    EXPECT_EQ(storeState().workspace ? storeState().workspace->attachedCount() : 0, 0);
}

TEST_F(MarkConvertDb, AJobThatCannotBeConvertedLeavesBothDatabasesUnchanged)
{
    pattern(QStringLiteral("事業A"), 2, marks(123));
    job(QStringLiteral("V1"), 2, 0x20, marks(129), marks(129));
    // V2's intake marks are shorter than the six-character tail and can't be split. The pattern
    // and V1 could be converted, so they show whether finished work is undone when a later job
    // fails.
    job(QStringLiteral("V2"), 2, 0x20, marks(5), marks(129));
    // Taken after the rows are in, so any difference later comes from the conversion.
    const QByteArray before = databaseDigest(db());
    const MarkConvertResult r = EditionMarks_Convert({2, 3, false});
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(r.jobText, QStringLiteral("フィールド『入検目視』を変更できません！"));
    EXPECT_EQ(databaseDigest(db()), before);
}

TEST_F(MarkConvertDb, ALockedJobDatabaseConvertsNothing)
{
    pattern(QStringLiteral("事業A"), 2, marks(123));
    job(QStringLiteral("V1"), 2, 0x20, marks(129), marks(129));
    auto other = dao::Database::open(file(QStringLiteral("インデックス.mdb")));
    {
        // The update writes the value 記録簿 already has. It is there for the write lock, which the
        // open transaction keeps while the conversion tries to run.
        dao::Transaction hold = other->beginTrans();
        other->execute(QStringLiteral("UPDATE F車両 SET 記録簿 = 2 WHERE 車両ID = ?"),
                       {QStringLiteral("V1")});
        const MarkConvertResult r = EditionMarks_Convert({2, 3, false});
        EXPECT_FALSE(r.ok());
        EXPECT_FALSE(r.jobText.isEmpty());
        // The lock has to be released before the other connection closes and before the marks are
        // read back below.
        hold.rollback();
    }
    other->close();
    EXPECT_EQ(patternMarks(QStringLiteral("事業A")), marks(123));
    EXPECT_EQ(jobMarks(QStringLiteral("V1"), "入検目視"), marks(129));
}

TEST_F(MarkConvertDb, AnEditionWithoutLayoutConvertsNothing)
{
    pattern(QStringLiteral("事業A"), 2, marks(123));
    const QByteArray before = databaseDigest(db());
    int reRegistered = 0;
    // Re-registering the patterns can't supply a layout for edition 5, so the retry callback must
    // not be called.
    const MarkConvertResult r = EditionMarks_ConvertWithRetry({5, 3, false}, [&] { ++reRegistered; });
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(reRegistered, 0);
    EXPECT_EQ(databaseDigest(db()), before);
}

TEST_F(MarkConvertDb, AFailedPatternRunIsRetriedOnceAfterTheReRegistration)
{
    // Without its file the set master can't be converted. The callback creates it again with empty
    // tables, so the second attempt succeeds with no patterns to change.
    QFile::remove(file(QStringLiteral("セットマスター.mdb")));
    int reRegistered = 0;
    const MarkConvertResult r = EditionMarks_ConvertWithRetry({2, 3, false}, [&] {
        ++reRegistered;
        schema::Schema_CreateMasters(db());
    });
    EXPECT_EQ(reRegistered, 1);
    EXPECT_TRUE(r.ok()) << r.setText.toStdString();
}

// The edition change of the basic print settings: nothing converts while PRTINIT.ini cannot be written,
// and marks converted once are never converted again from the old edition, also when this screen still
// showed the old one.
TEST_F(MarkConvertDb, TheEditionChangeConvertsOnlyWithAWritableFileAndOnlyOnce)
{
    pattern(QStringLiteral("事業A"), 2, marks(123));
    writeIni(PrtIni_File(), QStringLiteral("[印字条件1]\n記録簿バージョン=2\n"));
    // PrtBasic_Fill takes its values from the settings in memory, so the file just written has to
    // be read in first.
    settings::PrtIni_Read();
    const QByteArray before = readFile(PrtIni_File());
    PrtBasicSnapshot s = PrtBasic_Fill();
    // This choice is registered as 記録簿バージョン 3, which makes the change a 2 to 3 conversion.
    s.lv1[39] = QStringLiteral("1");
    // Copied before the first registration, so it still takes edition 2 for the current one when
    // it is used at the end.
    const PrtBasicSnapshot stale = s;
    QFile(PrtIni_File()).setPermissions(QFileDevice::ReadOwner);
    EXPECT_FALSE(PrtBasic_Register(s, {[] {}}));
    // Write permission is given back before the registration is repeated with the same snapshot,
    // which must still carry the change after the refusal.
    QFile(PrtIni_File()).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(patternMarks(QStringLiteral("事業A")).size(), 123) << "nothing converted";
    EXPECT_EQ(readFile(PrtIni_File()), before);
    EXPECT_EQ(prompter.last().text,
              QStringLiteral("ﾌｧｲﾙ[PRTINIT.ini]に書き込めません｡\r\n設定は変更されていません｡"));

    ASSERT_TRUE(PrtBasic_Register(s, {[] {}}));
    EXPECT_EQ(patternMarks(QStringLiteral("事業A")).size(), 126);
    EXPECT_EQ(readKey(PrtIni_File(), QStringLiteral("印字条件1"), QStringLiteral("記録簿バージョン")),
              QStringLiteral("3"));
    // A screen opened before, still on edition 2, registers the same change: the file holds edition 3 now.
    PrtBasicSnapshot again = stale;
    // The old edition must come from the file and not from the snapshot. Otherwise the
    // 126-character marks would go through the 2 to 3 layout again and gain blanks in the middle.
    ASSERT_TRUE(PrtBasic_Register(again, {[] {}}));
    EXPECT_EQ(patternMarks(QStringLiteral("事業A")).size(), 126) << "not converted twice";
}

// On a workstation that works on another one's database the edition is registered with nothing
// converted, and the clerk is told the shared marks stay as they are.
TEST_F(MarkConvertDb, TheEditionChangeOnAnotherWorkstationsDatabaseSaysTheMarksStay)
{
    pattern(QStringLiteral("事業A"), 2, marks(123));
    writeIni(PrtIni_File(), QStringLiteral("[印字条件1]\n記録簿バージョン=2\n"));
    settings::PrtIni_Read();
    settings::sysIni().OtherPcDbUse = 1;
    PrtBasicSnapshot s = PrtBasic_Fill();
    s.lv1[39] = QStringLiteral("1");
    ASSERT_TRUE(PrtBasic_Register(s, {[] {}}));
    EXPECT_EQ(patternMarks(QStringLiteral("事業A")).size(), 123) << "nothing converted";
    EXPECT_EQ(readKey(PrtIni_File(), QStringLiteral("印字条件1"), QStringLiteral("記録簿バージョン")),
              QStringLiteral("3"));
    // Searches every message asked, since the notice need not be the last one shown.
    EXPECT_TRUE(std::any_of(prompter.asked.begin(), prompter.asked.end(), [](const MessageRequest& m) {
        return m.text == PrtBasic_SharedMarksText();
    })) << prompter.titledTexts().join(u'\n').toStdString();
}

// A set-pattern run that fails makes the registration write the patterns anew through its port, the screen
// held meanwhile, and convert once more: then the edition is registered.
TEST_F(MarkConvertDb, TheEditionChangeReRegistersThePatternsHeldOnceTheirRunFailed)
{
    writeIni(PrtIni_File(), QStringLiteral("[印字条件1]\n記録簿バージョン=2\n"));
    settings::PrtIni_Read();
    QFile::remove(file(QStringLiteral("セットマスター.mdb")));
    PrtBasicSnapshot s = PrtBasic_Fill();
    s.lv1[39] = QStringLiteral("1");
    QStringList steps;
    PrtBasicPorts ports;
    ports.reRegister = [&] {
        steps << QStringLiteral("re-register");
        schema::Schema_CreateMasters(db());
    };
    // Both callbacks write to the same list, so its order proves that the hold starts before the
    // patterns are written anew and ends after.
    ports.hold = [&](bool held) { steps << (held ? QStringLiteral("held") : QStringLiteral("free")); };
    ASSERT_TRUE(PrtBasic_Register(s, ports));
    EXPECT_EQ(steps,
              (QStringList{QStringLiteral("held"), QStringLiteral("re-register"), QStringLiteral("free")}));
    EXPECT_EQ(readKey(PrtIni_File(), QStringLiteral("印字条件1"), QStringLiteral("記録簿バージョン")),
              QStringLiteral("3"));

    // The program's port is the set master's own re-registration.
    EXPECT_TRUE(PrtBasicPorts_Default().reRegister != nullptr);
    // The hold callback is optional: the default ports leave it empty, and the registrations above
    // that pass a single callback run without it.
    EXPECT_FALSE(PrtBasicPorts_Default().hold);
}

TEST(MarkConvertWarning, NamesTheFormInForceAndBothFailures)
{
    MarkConvertResult r;
    r.setText = QStringLiteral("S");
    r.jobText = QStringLiteral("J");
    // Edition 2 is named as form F-530 and edition 3 as F-510/520. The last argument adds the
    // closing paragraph about the ticked setting being put back.
    const QString w = MarkConvert_Warning(r, 2, true);
    EXPECT_TRUE(w.startsWith(QStringLiteral("S\r\n事業用セットパターンは記録簿F-530用のままです｡")));
    EXPECT_TRUE(
        w.contains(QStringLiteral("確認･修正して下さい｡\r\n\r\nJ\r\n入庫中車両の目視記号は記録簿F-530用")));
    EXPECT_TRUE(w.endsWith(QStringLiteral(
        "\r\n\r\nチェックを付けた設定『トレーラー様式の…』もしくは『大型の定期点検…』は元に戻します｡")));
    // With no set-pattern failure its paragraph disappears completely, so the warning opens with
    // the job text and no blank lines before it.
    r.setText.clear();
    EXPECT_TRUE(MarkConvert_Warning(r, 3, false)
                    .startsWith(QStringLiteral("J\r\n入庫中車両の目視記号は記録簿F-510/520用")));
}

} // namespace
} // namespace lm::test::mark_convert_test
