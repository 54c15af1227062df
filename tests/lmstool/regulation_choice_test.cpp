// The exhaust-regulation choice: the rows and fuels it offers, the choice, the electric mark and the
// cancel as the certificate screen receives them, the symbol registered with a regulation, and the
// settings read again after the dialog closes.
#include "lmstool/exhaust_choice.h"
#include "lmstool/ui/RegulationChoiceDialog.h"

#include "dialog_watch.h"
#include "platform/ini/ini_file.h"
#include "settings/paths.h"
#include "settings/shikibetsu_settings.h"
#include "settings/sysinit_keys.h"
#include "settings/sysinit_settings.h"
#include "store/job_db.h"
#include "store/shipped_data.h"
#include "support/scripted_prompter.h"
#include "support/test_env.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace lm::test
{
namespace
{

// Reads the captions from top to bottom, so one comparison covers the entries, their number and
// their order.
QStringList texts(const QListWidget* list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

// Sets up the master names, a SYSINIT.ini with a special row 7, and a main window. Each dialog
// test installs a DialogWatch and then calls show(), which returns once the watch's handler has
// closed the dialog. Results are then checked in three places: the returned codes, the file, and
// the settings held in memory.
class RegulationChoice : public TestEnv
{
protected:
    void SetUp() override
    {
        TestEnv::SetUp();
        // These states are shared by the process. They are cleared before the folders are set,
        // because clearing them later would drop the folders.
        settings::paths().reset();
        settings::sysIni().reset();
        settings::shikibetsuIni().reset();
        storeState().reset();
        storeState().DataBaseDir = path(QStringLiteral("db"));
        QDir().mkpath(storeState().DataBaseDir);
        ShippedData_Fill(storeState().DataBaseDir, ShippedSet::Masters); // engine and fuel names
        settings::paths().DataDir = path(QStringLiteral("data"));
        QDir().mkpath(settings::paths().DataDir);
        // Row 7 lists DBA and allows every fuel but petrol; the other rows take their defaults.
        writeMarks(7, QStringLiteral("DBA:"));
        // The key counts rows from zero, so 6 means row 7. Fuel 0, petrol, is written as 0 and the
        // five others as 1, which gives a row that refuses a vehicle's petrol.
        for (int fuel = 0; fuel < 6; ++fuel)
            ini::WritePrivateProfileString(settings::sysinit::kHaigas,
                                           settings::haigasKey(6, settings::sysinit::kHaigasFuels[fuel]),
                                           QString::number(fuel == 0 ? 0 : 1), sysinit());
        // Reading comes after writing: the settings in memory are a copy, and values written to
        // the file later stay unseen until the next read.
        settings::SysIni_Read();
        settings::ShikibetsuIni_Read();
        // The dialog's size is compared with this window, so it needs a known size and must be
        // shown. processEvents lets the show and resize take effect before a test opens the
        // dialog.
        main.resize(640, 480);
        main.show();
        main.activateWindow();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        settings::paths().reset();
        settings::sysIni().reset();
        settings::shikibetsuIni().reset();
        storeState().reset();
        TestEnv::TearDown();
    }
    // Built from DataDir on each call, so it names the right file only after SetUp has set the
    // folder.
    QString sysinit() const { return settings::paths().DataDir + QStringLiteral("/SYSINIT.ini"); }
    // Takes the row as the list numbers it, from one, while the key counts from zero: row 7 is
    // stored under 6. Each symbol in marks ends with a colon, as in "DBA:EBX:".
    void writeMarks(int row, const QString& marks)
    {
        ini::WritePrivateProfileString(settings::sysinit::kHaigas,
                                       settings::haigasKey(row - 1, settings::sysinit::kHaigasMarks), marks,
                                       sysinit());
    }
    // Reads the file and not the settings in memory, so it shows whether a registration was really
    // written.
    QString marksInFile(int row) const
    {
        return ini::GetPrivateProfileString(settings::sysinit::kHaigas,
                                            settings::haigasKey(row - 1, settings::sysinit::kHaigasMarks),
                                            QString(), sysinit());
    }

    // The texts and the flag start with values that no outcome produces ("unset" and 1), so an
    // output that was left untouched shows up in the checks.
    struct Result {
        bool valid = false;
        QString engineKind = QStringLiteral("unset");
        int flag = 1;
        QString fuel = QStringLiteral("unset");
    };
    // Does not return until the dialog is closed; the DialogWatch that closes it has to exist
    // before this is called.
    Result show(const QString& model, const QString& fuelCode)
    {
        Result r;
        r.valid = CodeList_Show2(model, fuelCode, r.engineKind, r.flag, &r.fuel);
        return r;
    }

    QWidget main;
    ScriptedPrompter prompter;
};

TEST_F(RegulationChoice, RowsByEngineNameAndTheFuelsEachAllows)
{
    const QVector<RegulationRow> rows = Regulation_Rows();
    ASSERT_EQ(rows.size(), 12);
    // The engine kind is not the row number. Row 7 has kind 3 and row 9 has kind 10, so a chosen
    // row must be translated through this table before it is handed on.
    const int kinds[12] = {0, 1, 2, 5, 6, 7, 3, 4, 10, 11, 8, 12};
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(rows[i].row, i + 1);
        EXPECT_EQ(rows[i].engineKind, kinds[i]) << i;
    }
    EXPECT_EQ(rows[0].name, QStringLiteral("4ｻｲｸﾙ①"));
    EXPECT_EQ(rows[6].name, QStringLiteral("ﾃﾞｨｰｾﾞﾙ50%"));
    EXPECT_EQ(rows[11].name, QStringLiteral("予備"));

    // Joins code and name, as in "1軽油", so a name paired with the wrong code is caught too.
    const auto names = [](int row) {
        QStringList out;
        for (const FuelOption& f : Regulation_Fuels(row))
            out << QString::number(f.code) + f.name;
        return out;
    };
    EXPECT_EQ(names(1),
              QStringList({QStringLiteral("0ガソリン"), QStringLiteral("2LPG"), QStringLiteral("3その他"),
                           QStringLiteral("4CNG"), QStringLiteral("5メタノール")}));
    EXPECT_EQ(names(2), QStringList({QStringLiteral("0ガソリン"), QStringLiteral("3その他")}));
    // The size is asserted first because first() must not be called on an empty list. Five fuels
    // remain of six, as SetUp switched petrol off for row 7.
    ASSERT_EQ(names(7).size(), 5);
    EXPECT_EQ(names(7).first(), QStringLiteral("1軽油"));
    // Rows run from 1 to 12; a number on either side gives an empty list.
    EXPECT_TRUE(names(0).isEmpty());
    EXPECT_TRUE(names(13).isEmpty());
}

// The choice is as big as its two lists and texts need, not the main window's whole size.
TEST_F(RegulationChoice, TheDialogIsSizedToWhatItShowsWithinTheMainWindow)
{
    // Well above the 640 by 480 of SetUp, so a dialog that took over the main window's size would
    // be clearly too large.
    main.resize(1200, 900);
    QApplication::processEvents();
    QSize shown, least;
    DialogWatch<RegulationChoiceDialog> watch([&](RegulationChoiceDialog* d) {
        shown = d->size();
        least = d->minimumSizeHint();
        d->CancelButton->click();
    });
    show(QStringLiteral("ABC-XY10"), QStringLiteral("1"));
    ASSERT_EQ(watch.shown, 1);
    // expandedTo takes the larger width and the larger height. A dialog of 400x300 with a minimum
    // of 420x280 would become 420x300 and differ, so equality means that neither side is too
    // small.
    EXPECT_EQ(shown.expandedTo(least), shown) << "everything it shows has its room";
    EXPECT_LT(shown.width(), main.width());
    EXPECT_LT(shown.height(), main.height());
}

TEST_F(RegulationChoice, SymbolOfAModelCode)
{
    // The symbol is the part before the dash, trimmed, made half-width and upper case: " abc-1234
    // " gives ABC. It is empty when there is no dash, when nothing stands before it, or when the
    // part contains a colon or an asterisk. A colon could not be stored anyway, since it ends each
    // symbol in the marks.
    const struct {
        const char* model;
        const char* symbol;
    } cases[] = {{" abc-1234 ", "ABC"}, {"ＤＢＡ－ＺＲＥ１４２", "DBA"},
                 {"ZRE142", ""},        {"-ZRE142", ""},
                 {"A:B-1", ""},         {"A*B-1", ""}};
    for (const auto& c : cases)
        EXPECT_EQ(Regulation_Symbol(QString::fromUtf8(c.model)), QString::fromUtf8(c.symbol)) << c.model;
}

TEST_F(RegulationChoice, ARegulationAndAFuelGiveBothCodes)
{
    DialogWatch<RegulationChoiceDialog> watch([this](RegulationChoiceDialog* d) {
        // What it shows, not the main window's size.
        EXPECT_LT(d->height(), main.height());
        EXPECT_TRUE(d->size().expandedTo(d->minimumSizeHint()) == d->size());
        EXPECT_EQ(d->ModelLabel->text(), QStringLiteral("型式: XYZ-100"));
        // The clerk is told why the choice is asked.
        EXPECT_TRUE(d->ReasonLabel->isVisible());
        EXPECT_EQ(d->ReasonLabel->text(),
                  QStringLiteral("この型式からは排気ガス規制を識別できません｡\n"
                                 "該当する排気ガス規制(エンジン種類)と燃料種類を選んで下さい｡"));
        EXPECT_EQ(d->RegulationList->count(), 12);
        // No regulation is preselected, so OK stays disabled until the clerk has picked one.
        EXPECT_EQ(d->RegulationList->currentRow(), -1);
        EXPECT_FALSE(d->OkButton->isEnabled());
        d->RegulationList->setCurrentRow(6); // row 7: diesel; the vehicle's petrol is not allowed
        EXPECT_EQ(texts(d->FuelList),
                  QStringList({QStringLiteral("軽油"), QStringLiteral("LPG"), QStringLiteral("その他"),
                               QStringLiteral("CNG"), QStringLiteral("メタノール")}));
        // The vehicle came with petrol, 00000, which this row does not offer, so the first allowed
        // fuel is selected in its place.
        EXPECT_EQ(d->FuelList->currentItem()->text(), QStringLiteral("軽油"));
        // The second fuel of this row is LPG with code 2, which is returned as 00002.
        d->FuelList->setCurrentRow(1);
        ASSERT_TRUE(d->OkButton->isEnabled());
        d->OkButton->click();
    });
    const Result r = show(QStringLiteral("XYZ-100"), QStringLiteral("00000"));
    EXPECT_EQ(watch.shown, 1);
    EXPECT_TRUE(r.valid);
    // Codes come back padded to five digits: row 7 has engine kind 3, hence 00003.
    EXPECT_EQ(r.engineKind, QStringLiteral("00003"));
    EXPECT_EQ(r.fuel, QStringLiteral("00002"));
    EXPECT_EQ(r.flag, 0);
    EXPECT_EQ(marksInFile(7), QStringLiteral("DBA:")); // nothing registered unasked
}

// Hybrids fall back to the fuel they burn. Codes 00007 and 00008 are no entries of the fuel list,
// so the selection is derived from them.
TEST_F(RegulationChoice, TheVehiclesFuelStaysChosenWhereTheRegulationAllowsIt)
{
    const struct {
        const char* fuel;
        int listRow;
        const char* chosen;
    } cases[] = {{"00004", 0, "CNG"},      // allowed by row 1
                 {"00007", 0, "ガソリン"}, // petrol hybrid: petrol
                 {"00008", 6, "軽油"},     // diesel hybrid: diesel
                 {"", 1, "ガソリン"}};     // none: the first the row allows
    for (const auto& c : cases) {
        QString chosen;
        DialogWatch<RegulationChoiceDialog> watch([&](RegulationChoiceDialog* d) {
            // listRow counts from zero, so 6 is the diesel row 7 and 1 is row 2, whose first fuel
            // is petrol.
            d->RegulationList->setCurrentRow(c.listRow);
            // Without a current item the text stays empty and the comparison fails, where reading
            // through the null pointer would crash.
            chosen = d->FuelList->currentItem() ? d->FuelList->currentItem()->text() : QString();
            d->CancelButton->click();
        });
        show(QStringLiteral("XYZ-100"), QString::fromUtf8(c.fuel));
        EXPECT_EQ(chosen, QString::fromUtf8(c.chosen)) << c.fuel;
    }
}

TEST_F(RegulationChoice, AnElectricVehicleHasNoRegulationButItsFuel)
{
    DialogWatch<RegulationChoiceDialog> watch([](RegulationChoiceDialog* d) {
        // A regulation is chosen first to show that the electric mark overrides it: both lists are
        // locked, and the result carries no engine kind of row 1.
        d->RegulationList->setCurrentRow(0);
        d->ElectricCheck->setChecked(true);
        EXPECT_FALSE(d->RegulationList->isEnabled());
        EXPECT_FALSE(d->FuelList->isEnabled());
        ASSERT_TRUE(d->OkButton->isEnabled());
        d->OkButton->click();
    });
    const Result r = show(QStringLiteral("ZAA-ZE1"), QStringLiteral("00009"));
    // An electric vehicle is reported as not valid, just like a cancel. The flag tells them apart:
    // -1 here, 0 after a cancel. The fuel does too, with 00006 against 00009.
    EXPECT_FALSE(r.valid);
    EXPECT_EQ(r.flag, -1);
    EXPECT_EQ(r.engineKind, QStringLiteral("00009"));
    EXPECT_EQ(r.fuel, QStringLiteral("00006"));
}

TEST_F(RegulationChoice, CancelGivesNothingAndTheSettingsAreReadAgain)
{
    DialogWatch<RegulationChoiceDialog> watch([this](RegulationChoiceDialog* d) {
        // A row is selected before the cancel, so the checks below also prove that a selection is
        // dropped.
        d->RegulationList->setCurrentRow(2);
        // Meanwhile the relation settings change on disk (the code-association screen of another user).
        writeMarks(3, QStringLiteral("QQQ:"));
        d->CancelButton->click();
    });
    const Result r = show(QStringLiteral("QQQ-1"), QStringLiteral("00001"));
    EXPECT_FALSE(r.valid);
    // A cancel does write to the outputs: both codes become 00009, so a caller cannot count on its
    // previous values being kept.
    EXPECT_EQ(r.engineKind, QStringLiteral("00009"));
    EXPECT_EQ(r.fuel, QStringLiteral("00009"));
    EXPECT_EQ(r.flag, 0);
    // Row 3 sits at index 2. The handler changed only the file, so this value can have come only
    // from the reading after the dialog closed.
    EXPECT_EQ(settings::shikibetsuIni().Haigas.marks[2], QStringLiteral("QQQ:"));
}

TEST_F(RegulationChoice, ARegisteredSymbolJoinsTheRowOnceAndIsLoaded)
{
    // The same model is registered twice. The first pass turns "DBA:" into "DBA:EBX:", and the
    // second must find EBX there and add nothing.
    for (int pass = 0; pass < 2; ++pass) {
        DialogWatch<RegulationChoiceDialog> watch([](RegulationChoiceDialog* d) {
            EXPECT_FALSE(d->RegisterCheck->isHidden());
            d->RegulationList->setCurrentRow(6);
            d->RegisterCheck->setChecked(true);
            d->OkButton->click();
        });
        // The full-width lower-case ｅｂｘ is registered as EBX. Fuel 00001 is allowed by row 7 and
        // so is selected already, which is why the handler picks no fuel.
        EXPECT_TRUE(show(QStringLiteral("ｅｂｘ-100"), QStringLiteral("00001")).valid);
    }
    EXPECT_EQ(marksInFile(7), QStringLiteral("DBA:EBX:"));
    // The settings in memory must agree with the file, or the new symbol would go unrecognised
    // until the next read.
    EXPECT_EQ(settings::shikibetsuIni().Haigas.marks[6], QStringLiteral("DBA:EBX:"));
}

TEST_F(RegulationChoice, AModelCodeWithoutSymbolOffersNoRegistration)
{
    DialogWatch<RegulationChoiceDialog> watch([](RegulationChoiceDialog* d) {
        EXPECT_TRUE(d->RegisterCheck->isHidden());
        d->RegulationList->setCurrentRow(6);
        d->RegisterCheck->setChecked(true); // even if set, there is nothing to register
        d->OkButton->click();
    });
    // Having no symbol prevents only the registration; the regulation and fuel chosen are still
    // returned as a valid result.
    EXPECT_TRUE(show(QStringLiteral("A:B-1"), QStringLiteral("00001")).valid);
    EXPECT_EQ(marksInFile(7), QStringLiteral("DBA:"));
}

} // namespace
} // namespace lm::test
