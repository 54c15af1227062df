// The scanner reader's record file as the program's links hand it to the certificate screen: a record the
// file holds only in part, one beyond the file and one with a value its field cannot take are refused with
// the reader's message, fill nothing and mark nothing, and the screen goes on to take a whole record.
#include "jobs/intake/doit_form_fixture.h"

#include "app/links_wiring.h"
#include "controls/ImText.h"
#include "links/cardeed.h"
#include "settings/sysinit_settings.h"
#include "support/qstring_printer.h"

#include <gtest/gtest.h>

namespace lm::test
{
namespace
{

class IntakeScannerTest : public DoitFormEnv
{
protected:
    void SetUp() override
    {
        DoitFormEnv::SetUp();
        settings::sysIni().CertReaderFolder = path(QStringLiteral("reader/"));
        QDir().mkpath(settings::sysIni().CertReaderFolder);
        setSys(QStringLiteral("スキャナー連動"), 1);
        intakeLinks.Scan_DataSet = app::Intake_Links().Scan_DataSet;
    }
    QString file() const { return links::CarDeed_FilePath(settings::sysIni().CertReaderFolder); }
    static QByteArray record(const std::function<void(links::CarDeedRecordWriter&)>& fill)
    {
        links::CarDeedRecordWriter w;
        w.text(0, 8, QStringLiteral("品川"))
            .text(8, 3, QStringLiteral("500"))
            .text(11, 2, QStringLiteral("さ"));
        w.text(13, 4, QStringLiteral("12")).text(132, 20, QStringLiteral("ZRE142-7777"));
        w.text(90, 3, QStringLiteral("005"))
            .text(93, 3, QStringLiteral("000"))
            .text(84, 3, QStringLiteral("000"));
        w.text(65, 16, QStringLiteral("ルメスタ自動車")).text(34, 28, QStringLiteral("箱型"));
        fill(w);
        return w.record().bytes;
    }
    // Opens the screen as the board does after the scanner named `recordNo`.
    void openWith(int recordNo)
    {
        opening = IntakeOpen{IntakeMode::Identity, false, recordNo};
        open();
    }
};

TEST_F(IntakeScannerTest, ARecordCutShortBeyondTheFileOrOutOfRangeIsRefusedAndTheScreenTakesAWholeOne)
{
    const QByteArray good = record([](links::CarDeedRecordWriter&) {});
    const struct {
        const char* name;
        QByteArray bytes;
        int recordNo;
        QString said;
    } cases[] = {
        {"the second record cut short", good + good.left(1000), 2,
         QStringLiteral("車検証読取ﾃﾞｰﾀに2件目の車検証がありません｡")},
        {"a record beyond the file", good, 5, QStringLiteral("車検証読取ﾃﾞｰﾀに5件目の車検証がありません｡")},
        {"a weight beyond the double range",
         record([](links::CarDeedRecordWriter& w) { w.text(108, 6, QStringLiteral("1e999")); }), 1,
         QStringLiteral("車検証読取ﾃﾞｰﾀの車両重量[1e999]は数値として扱えません｡")},
        {"a body code beyond its digits",
         record([](links::CarDeedRecordWriter& w) { w.text(62, 3, QStringLiteral("9E9")); }), 1,
         QStringLiteral("車検証読取ﾃﾞｰﾀの車体形状ｺｰﾄﾞ[9E9]は数値として扱えません｡")},
        {"a negative capacity",
         record([](links::CarDeedRecordWriter& w) { w.text(90, 3, QStringLiteral("-5 ")); }), 1,
         QStringLiteral("車検証読取ﾃﾞｰﾀの乗車定員[-5]は数値として扱えません｡")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(file(), c.bytes);
        prompter.asked.clear();
        openWith(c.recordNo);
        ASSERT_TRUE(form);
        ASSERT_FALSE(prompter.asked.isEmpty());
        EXPECT_EQ(prompter.asked[0].title, QStringLiteral("車検証読取"));
        EXPECT_EQ(prompter.asked[0].text,
                  c.said + QStringLiteral("\r\n読み取った車検証のﾃﾞｰﾀは使用しません｡"));
        // Nothing of the record reached the screen, and nothing was marked in the file.
        EXPECT_TRUE(form->imText1[10]->text().isEmpty());
        EXPECT_EQ(form->state().ScanRecordUsed, 0);
        EXPECT_EQ(readFile(file()), c.bytes);
        EXPECT_TRUE(form->isVisible() || !form->isHidden());
        EXPECT_TRUE(form->isEnabled());
        form->close();
        QApplication::processEvents();
        delete form.data();
    }
    // The reader writes the record whole: the screen takes it.
    writeFile(file(), good + good);
    prompter.asked.clear();
    openWith(2);
    ASSERT_TRUE(form);
    EXPECT_EQ(form->imText1[10]->text(), QStringLiteral("ZRE142-7777"));
    EXPECT_EQ(form->state().ScanRecordUsed, intake::kTrue);
    EXPECT_EQ(form->state().ScanRecordNo, 2);
    for (const auto& m : prompter.asked)
        EXPECT_NE(m.title, QStringLiteral("車検証読取")) << m.text.toStdString();
}

} // namespace
} // namespace lm::test
