#pragma once
// A document open on a recording target: layout folder in a temporary folder, common print font, the
// paper tables filled, the scripted prompter answering.

#include "platform/codepage/codepage.h"
#include "platform/printer/printer_output.h"
#include "platform/printer/recording_device.h"
#include "print/layout_file.h"
#include "print/print_target.h"
#include "settings/mesinit_settings.h"
#include "settings/paper_sizes.h"
#include "settings/paths.h"
#include "settings/prtinit_settings.h"
#include "settings/sysinit_settings.h"
#include "support/paper_tables.h"
#include "support/scripted_prompter.h"
#include "support/test_env.h"

namespace lm::test
{

class PrintFixture : public TestEnv
{
protected:
    void SetUp() override
    {
        TestEnv::SetUp();
        settings::paths().reset();
        settings::paths().PosDir = tmp.path();
        settings::paths().DataDir = tmp.path();
        settings::sysIni().reset();
        test::Print_ToPdfWriter();
        settings::mesIni().reset();
        settings::prtIni().reset();
        test::PaperTables_Set(
            settings::PaperSizeRec{QStringLiteral("doc"), 9, QStringLiteral("A4"), 1, 210, 297, false});
        print::loadedLayout().reset();
        print::printState().reset();
        print::appPrinter().abortDoc();
    }
    void TearDown() override
    {
        print::printState().reset();
        TestEnv::TearDown();
    }
    void writeLayout(const QString& name, const QString& text)
    {
        writeFile(print::layoutFilePath(name), cp932::encode(text));
    }
    // Opens a preview document on the recorder with zero offsets (blue is the preview's colour).
    void openPreview(float ofsX = 0, float ofsY = 0)
    {
        print::usePreviewTarget(rec);
        ASSERT_TRUE(print::Printer_Select(0, QStringLiteral("A4"), ofsX, ofsY));
    }
    ScriptedPrompter prompter;
    printer::RecordingDevice rec;
};

} // namespace lm::test
