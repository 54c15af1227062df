#pragma once
// The measuring-key screen's rules without widgets: a state whose vehicle was first registered in April
// 2015, a view of the controls, the measurement settings and a prompter that records what is shown.

#include "measure/sokkey_moves.h"
#include "settings/mesinit_settings.h"
#include "support/scripted_prompter.h"

#include <gtest/gtest.h>

namespace lm::test
{

class SokkeyRulesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        setPrompter(&prompter);
        s.sharyo.初度登録 = QDateTime(QDate(2015, 4, 1), QTime(0, 0));
    }
    void TearDown() override { setPrompter(nullptr); }

    ScriptedPrompter prompter;
    settings::MesIniSettings mes;
    measure::SokkeyState s;
    measure::SokkeyView v;
};

} // namespace lm::test
