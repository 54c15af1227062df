// The eco-diagnosis hand-entry data: file name, fields, measurement-key states, completion marks and
// the fall-back answers when nothing is imported.
#include "base/run_state.h"
#include "print/eco_import.h"
#include "print_fixture.h"
#include "store/index_table.h"
#include "store/kensa_record.h"
#include "vehicle/vehicle_id.h"

#include <QDir>
#include <QFileInfo>

namespace lm::test
{
namespace
{

using namespace print;

// The 47 fields of a file, field n at index n - 1.
QStringList baseFields()
{
    QStringList f(47);
    for (int i = 0; i < 8; ++i)
        f[i] = QString::number(3.5 + i);
    for (int i = 8; i < 47; ++i)
        f[i] = QStringLiteral("0");
    return f;
}

class EcoImportTest : public PrintFixture
{
protected:
    void SetUp() override
    {
        PrintFixture::SetUp();
        settings::sysIni().CSVDataDir = path(QStringLiteral("csv"));
    }
    void writeCsv(const QStringList& f)
    {
        QString text;
        for (int i = 0; i < f.size(); ++i)
            text += f[i] + (i % 10 == 9 ? QStringLiteral("\r\n") : QStringLiteral(","));
        writeFile(ecoGetFile(carId), cp932::encode(text));
    }
    static int bits(qint32 keys, int bit) { return (keys >> bit) & 3; }
    // The vehicle whose file the device wrote.
    const QString carId =
        CarID_Make(QStringLiteral("品川"), QStringLiteral("300"), QStringLiteral("あ"), QStringLiteral("12"));
    KensaRec rec;
    QString marks;
};

TEST_F(EcoImportTest, FileNameBeginsWithTheZeroPaddedSerial)
{
    EXPECT_EQ(QFileInfo(ecoGetFile(carId)).fileName(), QStringLiteral("0012品川　　300あ.CSV"));
    EXPECT_EQ(QFileInfo(ecoGetFile(carId)).dir().dirName(), QStringLiteral("GET"));
}

TEST_F(EcoImportTest, FieldsGoToTheirMembersAndStates)
{
    QStringList f = baseFields();
    f[14] = QStringLiteral("1"); // needle swing entered
    f[15] = QStringLiteral("0.8");
    f[17] = QStringLiteral("0"); // horn measured
    f[18] = QStringLiteral("93.5");
    f[19] = QStringLiteral("2"); // running noise not measured
    f[20] = QStringLiteral("88");
    f[21] = QStringLiteral("\"1\""); // exhaust noise by ear, quoted
    f[23] = QStringLiteral("1");
    f[24] = QStringLiteral("0");
    f[25] = QStringLiteral("1");
    f[26] = QStringLiteral("2");
    rec.定常騒音 = 70;
    rec.排気騒音 = 95;
    rec.タイヤ溝[3] = 9;
    rec.測定キー = 0x10000; // a bit of another item
    ASSERT_TRUE(
        ecoApplyFields(ecoCsvFields(cp932::encode(f.join(u',') + QStringLiteral("\r\n"))), rec, marks));
    EXPECT_FLOAT_EQ(rec.タイヤ溝[0], 3.5f);
    EXPECT_FLOAT_EQ(rec.タイヤ溝[7], 6.5f);
    EXPECT_FLOAT_EQ(rec.タイヤ溝[3], 9);
    EXPECT_FLOAT_EQ(rec.パッド残り[6], 9.5f);
    EXPECT_EQ(bits(rec.測定キー, 0), 1);
    EXPECT_EQ(bits(rec.測定キー, 2), 3);
    EXPECT_FLOAT_EQ(rec.指示針, 0.8f);
    EXPECT_EQ(bits(rec.測定キー, 6), 2);
    EXPECT_FLOAT_EQ(rec.警音器, 94); // whole numbers, halves to even
    EXPECT_EQ(bits(rec.測定キー, 8), 0);
    EXPECT_FLOAT_EQ(rec.定常騒音, 0);
    EXPECT_EQ(bits(rec.測定キー, 4), 1);
    EXPECT_FLOAT_EQ(rec.排気騒音, 95);
    EXPECT_EQ(bits(rec.測定キー, 10), 1);
    EXPECT_EQ(rec.測定キー & 0x10000, 0x10000);
    EXPECT_EQ(marks.size(), 23);
    EXPECT_TRUE(marks.startsWith(QStringLiteral("/ﾚ ")));

    KensaRec other;
    other.警音器 = 50;
    other.測定キー = 3 << 10;
    f[17] = QStringLiteral("1");
    settings::mesIni().SmokeTester = 3;
    ASSERT_TRUE(ecoApplyFields(f, other, marks));
    EXPECT_EQ(bits(other.測定キー, 6), 1);
    EXPECT_FLOAT_EQ(other.警音器, 50);
    EXPECT_EQ(bits(other.測定キー, 10), 3);
}

TEST_F(EcoImportTest, ShortFilesAndOversizedNumbers)
{
    QStringList f = baseFields().mid(0, 23);
    QString m;
    ASSERT_TRUE(ecoApplyFields(f, rec, m)); // text fields past the end read empty
    EXPECT_EQ(m, QString(23, u' '));
    const KensaRec before = rec;
    EXPECT_FALSE(ecoApplyFields(baseFields().mid(0, 22), rec, m));
    QStringList big = baseFields();
    big[13] = QStringLiteral("1e12");
    EXPECT_FALSE(ecoApplyFields(big, rec, m));
    EXPECT_EQ(rec.測定キー, before.測定キー);
    EXPECT_EQ(rec.タイヤ溝, before.タイヤ溝);
    // A thickness the record cannot hold fails the import: never clamped to 0 or 99.9 mm.
    for (const auto& [field, text] : {std::pair{0, "99999"}, {0, "-3"}, {4, "1e30"}, {7, "100"}}) {
        QStringList thick = baseFields();
        thick[field] = QString::fromLatin1(text);
        EXPECT_FALSE(ecoApplyFields(thick, rec, m)) << field << " " << text;
        EXPECT_EQ(rec.タイヤ溝, before.タイヤ溝);
        EXPECT_EQ(rec.パッド残り, before.パッド残り);
    }
}

TEST_F(EcoImportTest, AFileCutShortOrOutOfRangeIsRefusedKeptAndTheMeasuringKeysOffered)
{
    // The device's file as it lies in the folder: cut short (fewer fields, a line cut inside a number) or
    // with a value its member cannot take. The import is refused with its message, the record keeps what
    // it held, the file stays for the import once the device has written it whole, and the clerk is
    // offered the measuring keys.
    const auto withField = [](int index, const char* value) {
        QStringList f = baseFields();
        f[index] = QString::fromLatin1(value);
        return f;
    };
    // Ten fields a line, separated, the last line ended: no empty field after the last.
    const auto csv = [](const QStringList& f) {
        QString text;
        for (int i = 0; i < f.size(); ++i)
            text += f[i] + (i % 10 == 9 || i + 1 == f.size() ? QStringLiteral("\r\n") : QStringLiteral(","));
        return cp932::encode(text);
    };
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"22 fields", csv(baseFields().mid(0, 22))},
        {"cut inside the first line", csv(baseFields()).left(9)},
        {"a tread beyond the double range", csv(withField(0, "1e999"))},
        {"a tread of 99999 mm", csv(withField(0, "99999"))},
        {"a negative pad", csv(withField(4, "-5"))},
        {"a horn level beyond a whole number", csv(withField(18, "99999999999"))},
        {"a needle swing that is no number", csv(withField(15, "0.8mm"))},
    };
    IndexRec index;
    index.車両ID = carId;
    rec.タイヤ溝[0] = 7.5f;
    const KensaRec before = rec;
    for (const auto& c : cases) {
        writeFile(ecoGetFile(carId), c.bytes);
        prompter.asked.clear();
        prompter.answer(AnsYes); // take the file
        prompter.answer(AnsNo);  // no measuring keys now
        EXPECT_EQ(EcoDiag_ImportCsv(false, index, rec, marks), 7) << c.name;
        ASSERT_EQ(prompter.asked.size(), 2) << c.name;
        EXPECT_EQ(prompter.last().title, QStringLiteral("ｴｺ診断装置連動処理")) << c.name;
        EXPECT_EQ(prompter.last().text,
                  QStringLiteral("CSV取り込み時にｴﾗｰが発生しました｡\r\n"
                                 "取り込み処理を中止します｡\r\n\r\n"
                                 "ﾒﾆｭｰより「測定ｷｰ」を選択し項目を手動入力して下さい｡\r\n"
                                 "「測定ｷｰ」を実行しますか？"))
            << c.name;
        EXPECT_EQ(rec.タイヤ溝, before.タイヤ溝) << c.name;
        EXPECT_EQ(rec.パッド残り, before.パッド残り) << c.name;
        EXPECT_EQ(rec.警音器, before.警音器) << c.name;
        EXPECT_EQ(rec.測定キー, before.測定キー) << c.name;
        EXPECT_EQ(readFile(ecoGetFile(carId)), c.bytes) << c.name;
    }
    // The file written whole is taken at the next import.
    writeCsv(baseFields());
    prompter.answer(AnsYes);
    EXPECT_EQ(EcoDiag_ImportCsv(false, index, rec, marks), 0);
    EXPECT_FLOAT_EQ(rec.タイヤ溝[0], 3.5f);
}

TEST_F(EcoImportTest, ImportAndTheFallBackAnswers)
{
    writeCsv(baseFields());
    IndexRec index;
    index.車両ID = carId;
    prompter.answer(AnsYes);
    EXPECT_EQ(EcoDiag_ImportCsv(false, index, rec, marks), 0);
    EXPECT_EQ(prompter.last().title, QStringLiteral("ｴｺ診断装置連動処理"));
    EXPECT_FLOAT_EQ(rec.タイヤ溝[0], 3.5f);

    EcoDiag_CsvDelete(carId);
    EXPECT_FALSE(QFileInfo::exists(ecoGetFile(carId)));
    EcoDiag_CsvDelete(carId); // nothing left: no report
    prompter.answer(AnsYes);
    prompter.answer(AnsNo);
    EXPECT_EQ(EcoDiag_ImportCsv(false, index, rec, marks), 7);
    EXPECT_TRUE(prompter.last().text.startsWith(QStringLiteral("【") + carId +
                                                QStringLiteral("】の記録簿手入力ﾃﾞｰﾀが在りません｡\r\n")));
    EXPECT_TRUE(prompter.last().text.endsWith(QStringLiteral("「測定ｷｰ」を実行しますか？")));

    index.進捗状況1 = 0x100;
    const qsizetype asked = prompter.asked.size();
    prompter.answer(AnsNo);
    EXPECT_EQ(EcoDiag_ImportCsv(false, index, rec, marks), 1);
    EXPECT_EQ(prompter.asked.size(), asked + 1); // only the import question
    prompter.answer(AnsNo);
    index.進捗状況1 = 0;
    EXPECT_EQ(EcoDiag_ImportCsv(true, index, rec, marks), 7);
    EXPECT_EQ(prompter.asked.size(), asked + 2);
}

} // namespace
} // namespace lm::test
