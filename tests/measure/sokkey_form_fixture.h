#pragma once
// The measuring-key screen opened offscreen on the test job: the handheld kind that lets the marks be
// edited, the 2004 record book, and helpers that change the job's car model and inspection row first.

#include "controls/ImNumber.h"
#include "controls/LvChoice.h"
#include "measure/ui/SokkeyForm.h"
#include "settings/sysinit_keys.h"
#include "sokkey_fixture.h"

#include <QAbstractButton>
#include <QPointer>
#include <QTest>
#include <functional>

namespace lm::test
{

class SokkeyFormTest : public SokkeyTest
{
protected:
    // The screens this test opens by id, in a registry of its own.
    ScreenRegistry screens;

    void SetUp() override
    {
        SokkeyTest::SetUp();
        settings::sysIni().key.I[settings::sysinit::kHhcType] = 1;
        settings::prtIni().cond1.I[settings::prtinit::c1::kKirokuboVersion] = 2;
    }
    void TearDown() override
    {
        delete form_; // a screen that closed itself is already gone
        SokkeyTest::TearDown();
    }
    // The gauge link the screens opened next are handed (none unless a test plays one).
    measure::GaugePorts gauge;
    // The job selected on the progress board (none unless a test plays one).
    BoardSelectionPorts board;
    measure::SokkeyForm* open()
    {
        form_ = new measure::SokkeyForm(gauge, board);
        form_->prepare({KeysMode::Menu, VehicleRef{CarA}});
        form_->Form_Load();
        form_->Form_Activate();
        return form_;
    }
    // A large bus whose model names no noise class, so the user must choose one.
    void withoutClass()
    {
        changeModel([](ShashuRec& m) {
            m.騒音判定基準 = 0;
            m.定員1 = 11;
            m.総重量1 = 4000;
        });
    }
    // A diesel whose smoke the line's opacity meter measures, with the screening value 0.64.
    void withOpacityMeter()
    {
        changeModel([](ShashuRec& m) {
            m.・エンジン = 3;
            m.オパシ車種 = 4;
        });
        changeKensa([](KensaRec& k) { k.オパシ計測 = 1; });
    }
    // The form shown and active, so that the focus moves as the clerk's keys move it.
    static void showActive(measure::SokkeyForm* form)
    {
        form->show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    }
    void changeModel(const std::function<void(ShashuRec&)>& change)
    {
        ShashuRec m;
        m.車両ID = CarA;
        int msg = 0;
        ASSERT_EQ(Shashu_Access(ModeRead, m, msg), DbOk);
        change(m);
        ASSERT_EQ(Shashu_Access(ModeWrite, m, msg), DbOk);
        AllDB_Close();
    }
    void changeKensa(const std::function<void(KensaRec&)>& change)
    {
        KensaRec k = storedKensa();
        change(k);
        int msg = 0;
        ASSERT_EQ(Kensa_Access(ModeWrite, k, msg), DbOk);
        AllDB_Close();
    }
    static void click(LvChoice* c, int item = 0) { c->button(item)->click(); }
    // Typing into a number field that has the focus, replacing what it shows.
    static void typeInto(ImNumber* field, const QString& text)
    {
        field->setFocus(Qt::TabFocusReason);
        field->selectAll();
        QTest::keyClicks(field, text);
    }
    QPointer<measure::SokkeyForm> form_;
};

} // namespace lm::test
