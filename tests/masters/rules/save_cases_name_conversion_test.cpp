// The table of save cases of the name conversion (tests/support/save_cases.h): 保存 of the car-name list
// (a source name stored with blanks around it), the converted name of every row changed by a second writer:
// with nothing changed nothing is written; one row's converted name changed is refused over the other's
// change of that row and written alone over every other row changed.
#include "masters/name_conversion_fixture.h"

#include "masters/name_conversion.h"
#include "platform/ini/ini_file.h"
#include "support/save_cases.h"

namespace lm::test
{
namespace
{

using namespace masters;

class NameConvSaveCasesTest : public NameConversionTest
{
protected:
    QVector<RowValues> other; // each row as the second writer left it
    QVector<NcRow> loaded;

    QVector<MasterRow> rows() const
    {
        QVector<MasterRow> out;
        for (const char* source : {"TOYOTA", "LUMESTA", " SPACE "})
            out.push_back({dbDir + QStringLiteral("/各種変換.mdb"),
                           QStringLiteral("車名"),
                           QStringLiteral("名称2 = ?"),
                           {QString::fromUtf8(source)},
                           {QStringLiteral("名称1")}});
        return out;
    }
    void openList()
    {
        convExec("UPDATE 車名 SET 名称1 = 'トヨタ' WHERE 名称2 = 'TOYOTA'");
        convExec("UPDATE 車名 SET 名称1 = 'ルメスタ' WHERE 名称2 = 'LUMESTA'");
        convExec("UPDATE 車名 SET 名称1 = '空白' WHERE 名称2 = ' SPACE '");
        loaded = NameConv_Load(NcCarName).rows;
    }
    // The second writer: the converted name of every row but TOYOTA's when `butFirst`.
    void otherWrites(bool butFirst)
    {
        other.clear();
        const QVector<MasterRow> all = rows();
        for (qsizetype i = 0; i < all.size(); ++i)
            other << (butFirst && i == 0 ? all[i].stored() : all[i].changeEverything());
    }
    DbResult saveList(bool touch)
    {
        QVector<NcRow> edited = loaded;
        if (touch)
            for (NcRow& r : edited)
                if (r.source.trimmed() == QStringLiteral("TOYOTA"))
                    r.converted = QStringLiteral("豊田");
        return NameConv_Save(NcCarName, loaded, edited) ? DbOk : DbChangedElsewhere;
    }
    QStringList listLost(bool touch)
    {
        QStringList out;
        const QVector<MasterRow> all = rows();
        for (qsizetype i = 0; i < all.size(); ++i)
            out += touch && i == 0
                       ? all[i].lostBut(other[i], true, QStringLiteral("名称1"), QStringLiteral("豊田"))
                       : all[i].lost(other[i]);
        return out;
    }

    // ---- the e-JIBAI list (an INI file): the conversions written on what the file holds now ----
    QString iniFile() const { return dbDir + QStringLiteral("/車名(eJIBAI).ini"); }
    IniRow iniKeys() const
    {
        IniRow r{iniFile(), {}};
        for (const char* name : {"TOYOTA", "LUMESTA", "HONDA"})
            r.keys.push_back({QStringLiteral("車名変換"), QString::fromUtf8(name), {}});
        return r;
    }
    QVector<NcRow> iniShown;
    RowValues otherIni;
    void openIni()
    {
        QFile::remove(iniFile());
        iniShown = {{QStringLiteral("TOYOTA"), QStringLiteral("ﾄﾖﾀ")},
                    {QStringLiteral("LUMESTA"), QStringLiteral("ﾙﾒｽﾀ")},
                    {QStringLiteral("HONDA"), QStringLiteral("ﾎﾝﾀﾞ")}};
        QList<ini::ProfileKey> keys;
        for (const NcRow& r : iniShown)
            keys.push_back({QStringLiteral("車名変換"), r.source, r.converted});
        ASSERT_TRUE(ini::WriteProfileKeys(keys, iniFile()));
    }
    DbResult writeIni(bool touch)
    {
        QVector<NcRow> edited = iniShown;
        if (touch)
            edited[0].converted = QStringLiteral("ﾄﾖﾀﾞ");
        bool ok = false;
        QStringList changed;
        NameConv_WriteIni(iniShown, edited, iniFile(), &ok, &changed);
        return !changed.isEmpty() ? DbChangedElsewhere : ok ? DbOk : DbNotFound;
    }

    QVector<SaveCase> cases()
    {
        return {
            {.save = "NameConv_Save",
             .screen = "name conversion: 保存 of the car names (TOYOTA's converted name)",
             .open = [this] { openList(); },
             .meanwhile = [this] { otherWrites(false); },
             .run = [this](bool touch) { return saveList(touch); },
             .check = [this](bool touch) { return listLost(touch); },
             .overBoth = DbChangedElsewhere,
             .meanwhileBut = [this] { otherWrites(true); }},
            {.save = "NameConv_WriteIni",
             .screen = "name conversion: 保存 of the e-JIBAI list (TOYOTA's conversion)",
             .open = [this] { openIni(); },
             .meanwhile = [this] { otherIni = iniKeys().changeEverything(); },
             .run = [this](bool touch) { return writeIni(touch); },
             .check =
                 [this](bool touch) {
                     return iniKeys().lostBut(otherIni, touch, QStringLiteral("TOYOTA"),
                                              QStringLiteral("ﾄﾖﾀﾞ"));
                 },
             .overBoth = DbChangedElsewhere,
             .meanwhileBut = [this] { otherIni = iniKeys().changeEverything({QStringLiteral("TOYOTA")}); }},
        };
    }
};

TEST_F(NameConvSaveCasesTest, EverySaveKeepsWhatAnotherWriterChangedAndWritesOnlyTheBoxTouched)
{
    SaveCases_Run(cases());
}

} // namespace
} // namespace lm::test
