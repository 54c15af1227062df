/*
 * Drives the settings store through its save, read, delete and export calls, then checks the
 * outcome by a second route: a separate QSettings on the same INI file, the file's modification
 * time, a file swapped in from outside, or the exported bytes. The tests share no values with each
 * other by design of their own code: each saves what it reads. Exports are compared after the
 * saves, as CP932 bytes or as text decoded from them.
 */
#include "platform/codepage/codepage.h"
#include "platform/registry/registry.h"
#include "support/test_env.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <cstdio>

using namespace lm;

namespace
{

// Adds nothing of its own: registryFile() and path() come from the inherited environment, and the
// type only gives the suite its name.
class RegistryTest : public lm::test::RegistryEnv
{
};

TEST_F(RegistryTest, ValuesPersistAndMatchWithoutCase)
{
    // Nothing has been saved yet, so the caller's fallback must come back. A leftover value from
    // elsewhere would show here first.
    EXPECT_EQ(
        registry::GetSetting(QStringLiteral("Map"), QStringLiteral("MapDrive"), QStringLiteral("(none)")),
        QStringLiteral("(none)"));
    registry::SaveSetting(QStringLiteral("Path"), QStringLiteral("DataDir"),
                          QStringLiteral("C:\\ルメスタ\\Data"));
    // Section and key differ from the first save only in letter case, so this must replace that
    // value, not add a second one.
    registry::SaveSetting(QStringLiteral("path"), QStringLiteral("DATADIR"), QStringLiteral("D:\\データ"));
    EXPECT_EQ(registry::GetSetting(QStringLiteral("PATH"), QStringLiteral("datadir")),
              QStringLiteral("D:\\データ"));
    EXPECT_TRUE(registry::HasSetting(QStringLiteral("Path"), QStringLiteral("DataDir")));

    // Another reader of the same store (another process) sees one value under the first spelling.
    QSettings raw(registryFile(), QSettings::IniFormat);
    // The whole key list is compared, so an extra path/DATADIR entry would fail here even if the
    // lookups above still found the right value.
    EXPECT_EQ(raw.allKeys(), QStringList{QStringLiteral("Path/DataDir")});

    registry::DeleteSetting(QStringLiteral("PATH"), QStringLiteral("datadir"));
    EXPECT_FALSE(registry::HasSetting(QStringLiteral("Path"), QStringLiteral("DataDir")));
}

TEST_F(RegistryTest, SavingTheStoredValueAgainLeavesTheFileAlone)
{
    // A whole second far in the past: coarse file times can hold it, and any rewrite moves the
    // file's time to the present, so one comparison tells whether the store was written.
    const QDateTime stamp = QDateTime::fromSecsSinceEpoch(1000000000);
    const auto stamped = [&] {
        // ReadWrite opens the file without emptying it, and setFileTime needs it open. If either
        // step fails the result is false and the ASSERT stops the test before a meaningless
        // comparison.
        QFile file(registryFile());
        return file.open(QIODevice::ReadWrite) && file.setFileTime(stamp, QFileDevice::FileModificationTime);
    };
    // A new QFileInfo on each call, because an existing one may answer from its cached file time.
    const auto untouched = [&] { return QFileInfo(registryFile()).lastModified() == stamp; };
    registry::SaveSetting(QStringLiteral("Path"), QStringLiteral("DataDir"), QStringLiteral("/srv/data"));
    ASSERT_TRUE(stamped());
    registry::SaveSetting(QStringLiteral("PATH"), QStringLiteral("datadir"), QStringLiteral("/srv/data"));
    EXPECT_TRUE(untouched());
    // Another value is written; so is a text where a binary value of the same bytes stood.
    registry::SaveSetting(QStringLiteral("Path"), QStringLiteral("DataDir"), QStringLiteral("/srv/other"));
    EXPECT_FALSE(untouched());
    EXPECT_EQ(registry::GetSetting(QStringLiteral("Path"), QStringLiteral("DataDir")),
              QStringLiteral("/srv/other"));
    // The bytes "12" are stored as binary, then the text "12" is saved over them. Comparing
    // contents alone would skip that write and leave the old type; the empty GetBinary below shows
    // that the type changed too.
    registry::SaveBinary(QStringLiteral("User"), QStringLiteral("Code"), QByteArrayLiteral("12"));
    ASSERT_TRUE(stamped());
    registry::SaveSetting(QStringLiteral("User"), QStringLiteral("Code"), QStringLiteral("12"));
    EXPECT_FALSE(untouched());
    EXPECT_TRUE(registry::GetBinary(QStringLiteral("User"), QStringLiteral("Code")).isEmpty());
}

// Another process (another program of the same user) replaces the store between two reads of this one:
// each read sees the file as it stands then, names matched without case as ever, a removed value gone.
TEST_F(RegistryTest, AStoreAnotherProcessReplacedIsReadAsItStandsNow)
{
    registry::SaveSetting(QStringLiteral("Path"), QStringLiteral("DataDir"), QStringLiteral("/srv/a"));
    registry::SaveSetting(QStringLiteral("Map"), QStringLiteral("MapDrive"), QStringLiteral("Z:"));
    EXPECT_EQ(registry::GetSetting(QStringLiteral("PATH"), QStringLiteral("datadir")),
              QStringLiteral("/srv/a"));
    // The new content is written beside the store and renamed over it, so the path switches to a
    // different file in one step instead of the old file being edited in place.
    const auto replaced = [&](const QByteArray& text) {
        const QString next = registryFile() + QStringLiteral(".new");
        lm::test::writeFile(next, text);
        return std::rename(QFile::encodeName(next).constData(),
                           QFile::encodeName(registryFile()).constData()) == 0;
    };
    ASSERT_TRUE(replaced("[Path]\nDataDir=/srv/other-workstation\n"));
    EXPECT_EQ(registry::GetSetting(QStringLiteral("path"), QStringLiteral("DATADIR")),
              QStringLiteral("/srv/other-workstation"));
    EXPECT_FALSE(registry::HasSetting(QStringLiteral("Map"), QStringLiteral("MapDrive")));
    // This time the file itself spells the names in lower case, so matching must work against
    // stored spellings this program never wrote.
    ASSERT_TRUE(replaced("[path]\ndatadir=/b\n[Map]\nMapDrive=Y:\n"));
    EXPECT_EQ(registry::GetSetting(QStringLiteral("Path"), QStringLiteral("DataDir")), QStringLiteral("/b"));
    EXPECT_EQ(registry::GetSetting(QStringLiteral("Map"), QStringLiteral("MapDrive")), QStringLiteral("Y:"));
    // A value this program saves now goes over what the file holds now, not over what it held before.
    registry::SaveSetting(QStringLiteral("User"), QStringLiteral("Code"), QStringLiteral("12"));
    // Opened after the save, this reader shows what that save left on disk: Z: or /srv/a here
    // would mean that earlier content had been written back.
    QSettings raw(registryFile(), QSettings::IniFormat);
    EXPECT_EQ(raw.value(QStringLiteral("Map/MapDrive")).toString(), QStringLiteral("Y:"));
    EXPECT_EQ(raw.value(QStringLiteral("path/datadir")).toString(), QStringLiteral("/b"));
}

TEST_F(RegistryTest, ExportWritesRegedit4InCp932)
{
    registry::SaveSetting(QStringLiteral("Map"), QStringLiteral("MapDrive"), QStringLiteral("(none)"));
    registry::SaveSetting(QStringLiteral("Path"), QStringLiteral("DataDir"),
                          QStringLiteral("C:\\ﾙﾒｽﾀ\\データ\\"));
    registry::SaveSetting(QStringLiteral("Setting"), QStringLiteral("LineCaption"),
                          QStringLiteral("計測\"制御\""));
    // A line break cannot stand inside a quoted value, so this one is expected as hex(1): a is 61,
    // the break 0d,0a, each quote 22, with a closing 00.
    registry::SaveSetting(QStringLiteral("User"), QStringLiteral("Note"), QStringLiteral("a\r\n\"x\"=\"y\""));
    const QString out = path(QStringLiteral("lmwin.reg"));
    ASSERT_TRUE(registry::ExportReg(out));

    const QString root = QStringLiteral("HKEY_CURRENT_USER\\Software\\VB and VBA Program Settings\\LMWIN");
    // In quoted values a backslash is doubled and a quote gets a backslash before it. The root key
    // comes first with no values, and Map is expected last although it was saved first. One arg()
    // call fills every %1.
    const QString expected =
        QStringLiteral("REGEDIT4\r\n\r\n[%1]\r\n\r\n"
                       "[%1\\Path]\r\n\"DataDir\"=\"C:\\\\ﾙﾒｽﾀ\\\\データ\\\\\"\r\n\r\n"
                       "[%1\\Setting]\r\n\"LineCaption\"=\"計測\\\"制御\\\"\"\r\n\r\n"
                       "[%1\\User]\r\n\"Note\"=hex(1):61,0d,0a,22,78,22,3d,22,79,22,00\r\n\r\n"
                       "[%1\\Map]\r\n\"MapDrive\"=\"(none)\"\r\n\r\n")
            .arg(root);
    EXPECT_EQ(lm::test::readFile(out), cp932::encode(expected));
}

TEST_F(RegistryTest, BinaryAndNumberValuesKeepTheirTypeAndExportAsSuch)
{
    // A zero byte and one above 7f: handling the record as text could cut it short or change it.
    const QByteArray record = QByteArray::fromHex("00ff10");
    registry::SaveBinary(QStringLiteral("User"), QStringLiteral("UserPassword"), record);
    registry::SaveDword(QStringLiteral("User"), QStringLiteral("UserPasswordCNT"), 3);
    EXPECT_EQ(registry::GetBinary(QStringLiteral("user"), QStringLiteral("userpassword")), record);
    EXPECT_EQ(registry::GetDword(QStringLiteral("User"), QStringLiteral("UserPasswordCNT")), 3u);
    EXPECT_EQ(registry::GetDword(QStringLiteral("User"), QStringLiteral("Missing"), 7), 7u);
    registry::SaveSetting(QStringLiteral("User"), QStringLiteral("AsText"), QStringLiteral("12"));
    // A number can be read from text, "12" giving 12, while the same text read as binary gives
    // nothing.
    EXPECT_EQ(registry::GetDword(QStringLiteral("User"), QStringLiteral("AsText")), 12u);
    EXPECT_TRUE(registry::GetBinary(QStringLiteral("User"), QStringLiteral("AsText")).isEmpty());

    const QString out = path(QStringLiteral("lmwin.reg"));
    ASSERT_TRUE(registry::ExportReg(out));
    const QString text = cp932::decode(lm::test::readFile(out));
    // The line breaks on both sides pin the entry to a whole line, so extra bytes or another type
    // prefix would not match.
    EXPECT_TRUE(text.contains(QStringLiteral("\r\n\"UserPassword\"=hex:00,ff,10\r\n"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("\r\n\"UserPasswordCNT\"=dword:00000003\r\n")));
}

// A name or value CP932 lacks, or one whose bytes would read back as another character (〜 −), exports
// nothing, in a quoted value as in one written in hex form (a value with a line break, a value of another
// type whose text has one), and the last export stays.
TEST_F(RegistryTest, AValueCp932LacksExportsNothingAndKeepsTheLastExport)
{
    const QString out = path(QStringLiteral("lmwin.reg"));
    const struct {
        const char* key;
        QVariant value;
    } cases[] = {
        {"DataDir", QStringLiteral("/home/josé/data")},
        {"Holidays", QStringLiteral("年末〜年始")},
        {"Note", QStringLiteral("年末〜年始\r\n休業")},
        {"Raw", QStringLiteral("A−B\r\n").toUtf8()},
        {"名前〜", QStringLiteral("x")},
    };
    for (const auto& c : cases) {
        // Clearing removes the previous round's unexportable value, which would otherwise make the
        // first export of this round fail.
        QSettings raw(registryFile(), QSettings::IniFormat);
        raw.clear();
        raw.setValue(QStringLiteral("Path/DataDir"), QStringLiteral("/home/jose/data"));
        // QSettings may hold changes back in memory; sync() puts them in the file before the
        // export reads the store.
        raw.sync();
        ASSERT_TRUE(registry::ExportReg(out)) << c.key;
        // The successful export just made is the baseline. The failing one targets the same path,
        // so an output emptied or half written before the failure would differ from it.
        const QByteArray last = lm::test::readFile(out);
        raw.setValue(QStringLiteral("User/") + QString::fromUtf8(c.key), c.value);
        raw.sync();
        EXPECT_FALSE(registry::ExportReg(out)) << c.key;
        EXPECT_EQ(lm::test::readFile(out), last) << c.key << ": never a \"?\" nor another character";
    }
}

} // namespace
