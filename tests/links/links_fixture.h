#pragma once
// Outside-link tests: the line fixture's job databases, settings and prompter, the handheld exchange
// folder in the temporary folder, and the links' own state reset before and after each test.

#include "line/line_fixture.h"
#include "links/ai21_link.h"
#include "links/bsc_driver.h"
#include "links/ui/trasas.h"
#include "settings/os_check.h"
#include "settings/prtinit_settings.h"

#include <QDir>

namespace lm::test
{

class LinksTest : public LineTest
{
protected:
    void SetUp() override
    {
        LineTest::SetUp();
        links::ai21().reset();
        links::bscState().reset();
        links::setBscBoard(nullptr);
        settings::prtIni().reset();
        settings::osInfo().reset();
        auto& p = settings::paths();
        p.HhcTempDir = path(QStringLiteral("hhc/HhcTemp"));
        QDir().mkpath(p.HhcTempDir);
    }
    void TearDown() override
    {
        links::ai21().reset();
        links::setBscBoard(nullptr);
        settings::prtIni().reset();
        settings::osInfo().reset();
        LineTest::TearDown();
    }
};

} // namespace lm::test
