// The table of save cases of the OCR sheet's 印字 (tests/support/save_cases.h). The sheet opens on a job
// whose electronic certificate is stored as 2 (the box shows it ticked); a second writer changes every
// column of the job's rows. With no box touched the print is refused, the values it would print having
// changed, and nothing is written; with the certificate box changed over every other column changed but
// the printed ones, that box (and the board row's bit it follows) is the one value written. The mark of the
// sheet printed is set on the board row as stored once the paper went, over a change committed while it
// printed.
#include "forms/ocr_print_fixture.h"

#include "forms/ocr/ocr_print_command.h"
#include "print/marks.h"
#include "support/print_watch.h"
#include "support/save_cases.h"

namespace lm::forms::ocr_save_cases_test
{
namespace
{

using namespace ocrctl;
using test::JobRows;
using test::SaveCase;

class OcrSaveCasesTest : public test::OcrPrintFixture
{
protected:
    void SetUp() override
    {
        OcrPrintFixture::SetUp();
        test::PaperTables_Defaults({4, 5, 6});
        prompter.defaultAnswer = 1; // the confirmation; No to a question to reload
    }

    std::optional<OcrSheetState> st;
    JobRows other; // the job's rows as the second writer left them

    // The printed columns: the visit's inspection mileage, the electronic certificate, the representative.
    static QStringList printed()
    {
        return {QStringLiteral("F車両.検査時走行距離1"), QStringLiteral("F車両.電子保適"),
                QStringLiteral("F顧客.法人代表者名")};
    }
    void openSheet()
    {
        exec(dbname::Index, QStringLiteral("Fインデックス"), QStringLiteral("DELETE FROM %T"), {});
        test::OcrJob j;
        j.eCert = 2; // a form of "ticked"
        j.user = QStringLiteral("鈴木運送(株)");
        j.representative = QStringLiteral("代表 一郎");
        addOcrJob(j);
        st.emplace(open(ocrSheet3S()));
        ASSERT_EQ(st->value(Check2, 0), 1);
    }
    // 印字: the print refused with its question to reload (DbChangedElsewhere), or done (DbOk).
    DbResult print(bool touch)
    {
        if (touch)
            st->setCheck(Check2, 0, 0);
        prompter.asked.clear();
        const ScreenEnd end = OcrPrint_Paper(*st).end;
        if (end == ScreenEnd::Close)
            return DbOk;
        return !prompter.asked.isEmpty() && prompter.last().text.contains(QStringLiteral("開き直しますか"))
                   ? DbChangedElsewhere
                   : DbNotFound;
    }
    // What the job's rows lost of the second writer's values; after a print, the board row's mark of the
    // sheet printed added to the other's word, and with the box changed the certificate 0 and its bit off.
    QStringList lost(bool touch, bool wasPrinted)
    {
        QStringList edited;
        if (wasPrinted)
            edited << QStringLiteral("Fインデックス.進捗状況1");
        if (touch)
            edited << QStringLiteral("F車両.電子保適") << QStringLiteral("Fインデックス.進捗状況2");
        QStringList out = test::JobRows_Lost(other, job.carId, 1, edited);
        const JobRows now = test::JobRows_Stored(job.carId);
        if (wasPrinted &&
            uint32_t(now.index.進捗状況1) != (uint32_t(other.index.進捗状況1) | print::prog1::OcrPrinted))
            out << QStringLiteral("進捗状況1 not the other's with the printed mark: ") +
                       QString::number(now.index.進捗状況1, 16);
        if (touch) {
            if (now.vehicle.電子保適 != 0)
                out << QStringLiteral("電子保適 not the box's 0: ") + QString::number(now.vehicle.電子保適);
            if (uint32_t(now.index.進捗状況2) != (uint32_t(other.index.進捗状況2) & ~print::prog2::ECert))
                out << QStringLiteral("進捗状況2 not the other's without the certificate bit: ") +
                           QString::number(now.index.進捗状況2, 16);
        }
        return out;
    }

    QVector<SaveCase> cases()
    {
        return {
            {.save = "storeValues",
             .screen = "OCR sheet 印字: the values it prints and records",
             .open = [this] { openSheet(); },
             .meanwhile = [this] { other = test::JobRows_ChangeEverything(job.carId); },
             .run = [this](bool touch) { return print(touch); },
             .check = [this](bool touch) { return lost(touch, touch); },
             .overBoth = DbChangedElsewhere,
             .meanwhileBut = [this] { other = test::JobRows_ChangeEverything(job.carId, 1, printed()); },
             .untouched = DbChangedElsewhere},
            {.save = "markPrinted",
             .screen =
                 "OCR sheet 印字: the board row marked printed over a change committed while it printed",
             .open = [this] { openSheet(); },
             .meanwhile = [] {},
             .run =
                 [this](bool) {
                     bool changed = false;
                     const test::DeviceWatch watch(print::appPrinter(), test::DrawWatch([&](int) {
                                                       if (!std::exchange(changed, true))
                                                           other = test::JobRows_ChangeEverything(job.carId);
                                                   }));
                     const DbResult r = print(false);
                     EXPECT_TRUE(changed) << "the sheet was never drawn";
                     return r;
                 },
             .check = [this](bool) { return lost(false, true); },
             .writes = "the board row's mark of the OCR sheet printed"},
        };
    }
};

TEST_F(OcrSaveCasesTest, EverySaveKeepsWhatAnotherWriterChangedAndWritesOnlyTheBoxTouched)
{
    SaveCases_Run(cases());
}

} // namespace
} // namespace lm::forms::ocr_save_cases_test
