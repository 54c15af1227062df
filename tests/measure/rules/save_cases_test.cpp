// The table of save cases of the measuring keys (tests/support/save_cases.h): 登録 run with no key touched
// after another writer changed every column of the job's rows keeps all of them; what the opening proposed
// (the keys of the items it fills, the marks fitted to the record book's style, the completion date and
// verdicts, the car model's noise rule) is written only in a unit the other writer left as the screen
// opened on it, and dropped where the other stored a value. Run with the first key changed, that key is
// written over the other's.
#include "measure/sokkey_fixture.h"
#include "measure/sokkey_register.h"
#include "store/step_bits.h"
#include "support/save_cases.h"

namespace lm::test
{
namespace
{

using namespace measure;

class SaveCasesTest : public SokkeyTest
{
protected:
    SokkeyState s;
    KensaRec shownKensa, proposedKensa; // the visit row as the screen opened on it, and with its proposals
    JobRows other;

    void openKeys()
    {
        exec(dbname::Index, QStringLiteral("Fインデックス"),
             QStringLiteral("DELETE FROM %T")); // the case before
        addJob(steps::prog1::Registered | steps::prog1::AcceptVisual);
        HokenRec insurance;
        insurance.車両ID = CarA;
        insurance.車名 = QStringLiteral("ルメスタ自動車 "); // a trailing blank
        int msg = 0;
        ASSERT_EQ(Hoken_Access(ModeWrite, insurance, msg), DbOk);
        AllDB_Close();
        s = opened();
        Sokkey_TakeShown(s, mes());
        shownKensa = s.shown.kensa;
        proposedKensa = s.proposed.kensa;
    }
    // The element of the key word at item `i`: its two bits.
    static int keyCode(int32_t word, int i) { return int((uint32_t(word) >> (2 * i)) & 3u); }
    // What a unit must hold after 登録 with nothing touched there: the other writer's where it stored one
    // other than the screen opened on, else what the opening proposed.
    template <class T> static T unitAfter(T theirs, T shown, T proposed)
    {
        return theirs != shown ? theirs : proposed;
    }
    // The same for every two-bit code of a word (but the first, with `ownFirst`) and every mark of a string
    // (a shorter string counting as blanks); the column named when one differs.
    QStringList codesLost(const char* column, int32_t now, int32_t theirs, int32_t shown, int32_t proposed,
                          bool ownFirst = false) const
    {
        QStringList out;
        for (int i = ownFirst ? 1 : 0; i < 16; ++i)
            if (keyCode(now, i) != unitAfter(keyCode(theirs, i), keyCode(shown, i), keyCode(proposed, i)))
                out << QStringLiteral("F検査.%1 code %2").arg(QString::fromUtf8(column)).arg(i);
        return out;
    }
    QStringList marksLost(const char* column, const QString& now, const QString& theirs, const QString& shown,
                          const QString& proposed) const
    {
        const qsizetype n = std::max({now.size(), theirs.size(), shown.size(), proposed.size()});
        const auto at = [](const QString& t, qsizetype i) { return i < t.size() ? t[i] : QChar(u' '); };
        QStringList out;
        for (qsizetype i = 0; i < n; ++i)
            if (at(now, i) != unitAfter(at(theirs, i), at(shown, i), at(proposed, i)))
                out << QStringLiteral("F検査.%1 mark %2: %3").arg(QString::fromUtf8(column)).arg(i).arg(now);
        return out;
    }

    QVector<SaveCase> cases()
    {
        return {
            {.save = "Sokkey_Register",
             .screen = "measuring keys: 登録 (the first key)",
             .open = [this] { openKeys(); },
             .meanwhile = [this] { other = JobRows_ChangeEverything(CarA); },
             .run =
                 [this](bool touch) {
                     if (touch)
                         s.screen.choice[0] = s.screen.choice[0] == 1 ? 2 : 1;
                     return Sokkey_Register(s, mes(), ResultOptions{}) == SokkeyRegistered::Saved
                                ? DbOk
                                : DbChangedElsewhere;
                 },
             .check =
                 [this](bool touch) {
                     // The step words take the screen's own bits; every other bit of them stays.
                     QStringList lost =
                         JobRows_Lost(other, CarA, 1,
                                      {QStringLiteral("Fインデックス.進捗状況1"),
                                       QStringLiteral("Fインデックス.進捗状況2"),
                                       QStringLiteral("F検査.測定キー"), QStringLiteral("F検査.合否"),
                                       QStringLiteral("F検査.入検目視"), QStringLiteral("F検査.整備結果")});
                     const JobRows now = JobRows_Stored(CarA);
                     // The verdicts of the keys, the marks the opening fitted to the style: unit by unit
                     // (the first key's verdict follows the key changed here).
                     const KensaRec &k = now.kensa, &o = other.kensa;
                     lost += codesLost("合否", k.合否, o.合否, shownKensa.合否, proposedKensa.合否, touch);
                     lost += marksLost("入検目視", k.入検目視, o.入検目視, shownKensa.入検目視,
                                       proposedKensa.入検目視);
                     lost += marksLost("整備結果", k.整備結果, o.整備結果, shownKensa.整備結果,
                                       proposedKensa.整備結果);
                     const uint32_t own1 = steps::prog1::CompletionVisual | steps::prog1::MeasureKeys;
                     if ((uint32_t(now.index.進捗状況1) & ~own1) != (uint32_t(other.index.進捗状況1) & ~own1))
                         lost << QStringLiteral("Fインデックス.進捗状況1 (a bit not the screen's)");
                     // Key by key: the one changed here; else the other writer's where it stored one
                     // other than the screen opened on; else what the opening proposed.
                     for (int i = 0; i < 8; ++i) {
                         const int theirs = keyCode(other.kensa.測定キー, i);
                         const int expected = touch && i == 0
                                                  ? s.screen.choice[0]
                                                  : unitAfter(theirs, keyCode(shownKensa.測定キー, i),
                                                              keyCode(proposedKensa.測定キー, i));
                         if (keyCode(now.kensa.測定キー, i) != expected)
                             lost << QStringLiteral("F検査.測定キー item %1").arg(i);
                     }
                     return lost;
                 }},
        };
    }
};

TEST_F(SaveCasesTest, EverySaveKeepsWhatAnotherWriterChangedAndWritesOnlyTheBoxTouched)
{
    SaveCases_Run(cases());
}

} // namespace
} // namespace lm::test
