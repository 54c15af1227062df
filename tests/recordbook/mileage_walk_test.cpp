// The mileage a clerk types at the vehicle intake, followed to the record book's paper: the intake's box
// hands it into the intake's state, the state registers it, the intake's outcome opens the record book on
// the vehicle it registered, and the book's state, the values its print stores and the controls its
// sections print all carry it. Nothing on the way reads a box, copies the whole form or takes a global:
// the hand-over is the opening's value.

#include "jobs/intake/doit_flows.h"
#include "jobs/intake/doit_read.h"
#include "jobs/intake/intake_fixture.h"
#include "jobs/intake/register_flow.h"
#include "jobs/intake/ui/DoitForm.h"
#include "measure/result_view.h"
#include "recordbook/kirokubo_form_fixture.h"
#include "settings/mesinit_settings.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTest>

using namespace lm;
using namespace lm::recordbook;

namespace lm::recordbook
{
namespace
{

// The intake screen has no whole-form copy: its snapshot is what its boxes handed in.
template <class Screen> constexpr bool kCopiesWholeForm = requires(const Screen& screen)
{
    screen.fieldsOf();
}
|| requires(Screen& screen, const intake::DoitFields& f)
{
    screen.setFields(f);
};
static_assert(!kCopiesWholeForm<intake::DoitForm>, "the intake's values travel in its snapshot");

class MileageWalkTest : public KirokuboFormTest
{
protected:
    void SetUp() override
    {
        KirokuboFormTest::SetUp();
        // What the intake registers a vehicle against beside the masters.
        settings::sysIni().SagyoMstFile = QStringLiteral("作業マスター.mdb");
        settings::sysIni().BuhinMstFile = QStringLiteral("部品マスター.mdb");
        ShippedData_Fill(dbDir, ShippedSet::Samples);
    }

    // The record book the intake's outcome opens, in a work area as the screen base opens it.
    KirokuboNewForm* openFrom(const ScreenOpening& opening)
    {
        delete area;
        area = new QMdiArea;
        area->resize(1400, 900);
        area->show();
        auto* form = qobject_cast<KirokuboNewForm*>(Screen_Create(screens, opening));
        if (!form)
            return nullptr;
        formWindow = area->addSubWindow(form);
        formWindow->setAttribute(Qt::WA_DeleteOnClose);
        form->load();
        formWindow->show();
        watched = form;
        for (int i = 0; i < 200 && watched && !form->ready(); ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return watched ? form : nullptr;
    }
};

TEST_F(MileageWalkTest, TheMileageTypedAtIntakeIsTheOneTheRecordBookPrints)
{
    using namespace intake;
    constexpr int32_t typed = 61234;
    // The intake: a new job on plate CarA, its certificate typed, and the mileage typed into the intake
    // screen's box, which hands it into the screen's state.
    DoitSnapshot snap;
    const std::array<QString, 4> plate = PlateFields_Of(test::CarA, false);
    for (int i = 0; i < 4; ++i)
        snap.f.imText1[size_t(i)].Text = plate[size_t(i)];
    snap.s.NewInput = kTrue;
    ASSERT_TRUE(Doit_Read(1, snap));
    test::IntakeCertificate_Type(snap.f);
    {
        DoitForm intake;
        intake.showFields(snap.f);
        intake.show();
        intake.activateWindow();
        QApplication::processEvents();
        intake.imNumber2->setFocus();
        QTest::keyClicks(intake.imNumber2, QString::number(typed));
        intake.imNumber2->clearFocus();
        QApplication::processEvents();
        ASSERT_EQ(intake.snapshot().f.imNumber2.Value, typed) << "the box hands the typed mileage in";
        EXPECT_EQ(intake.snapshot().f.imText1[3].Text, plate[3]) << "the rest of the state stays as shown";
        snap.f = intake.snapshot().f;
    }
    const RegisterResult r = Register_Run(snap, test::Today, false, ExhaustRelation{});
    ASSERT_EQ(r.registered, Registered::Written)
        << (prompter.asked.isEmpty() ? "" : prompter.last().text.toStdString());
    AllDB_Close();

    // 印字: the intake's outcome opens the record book on the vehicle it registered, in its print mode.
    const RegisterFinish done = Register_Finish(r, snap.s, 3, 0);
    ASSERT_TRUE(done.outcome.open.has_value());
    ASSERT_EQ(done.outcome.open->id(), ScreenId::KirokuboNewForm);
    const auto* handed = static_cast<const BookOpen*>(done.outcome.open->handOver());
    ASSERT_NE(handed, nullptr);
    EXPECT_EQ(handed->vehicle.id, test::CarA);

    KirokuboNewForm* form = openFrom(*done.outcome.open);
    ASSERT_NE(form, nullptr) << (prompter.asked.isEmpty() ? "" : prompter.last().text.toStdString());
    const BookScreen& book = form->state();
    EXPECT_EQ(book.entries.mileageCheck, typed) << "the book's state";
    EXPECT_EQ(book.entries.mileageInsp, typed);
    // What the print stores and what its sections print, both worked out from the state.
    const PrintStateInputs values = Book_PrintInputs(book);
    EXPECT_EQ(values.mileageCheck, typed);
    EXPECT_EQ(values.mileageInsp, typed);
    const BookControls controls = Book_Context(book).controls;
    EXPECT_EQ(controls.ImNumber1[0].Value, typed);
    EXPECT_EQ(controls.ImNumber1[0].Text, QString::number(typed));
    EXPECT_EQ(controls.ImNumber1[1].Value, typed);
    const RecordBookContext& c = book.job.ctx;
    PrintRecords job{c.index, c.sharyo, c.kensa, c.hoken, c.carModel};
    measure::BrakeVerdicts verdicts = book.job.verdicts;
    const PrintStateFill fill =
        PrintState_Fill(job, values, settings::mesIni(0), measure::ResultOptions_Current(), verdicts);
    const int visit = c.index.入庫回数;
    ASSERT_GE(visit, 1);
    EXPECT_EQ(fill.records.sharyo.走行距離[0], typed);
    EXPECT_EQ(fill.records.sharyo.走行距離[size_t(visit)], typed);
    EXPECT_EQ(fill.records.sharyo.検査時走行距離[size_t(visit)], typed);
}

} // namespace
} // namespace lm::recordbook
