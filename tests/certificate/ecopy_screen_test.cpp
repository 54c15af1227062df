// The certificate screen's preview driven through its widgets offscreen: the electronic page in the
// preview and its next-page button showing the copy part scrolled down, the preview's print button
// pressing the screen's 印字, and a locked entry group that keeps its state while the odometer inside it
// still prints.

#include "screen_form_fixture.h"

#include "certificate/print/ui/preview_buttons.h"
#include "controls/ImNumber.h"
#include "controls/Preview.h"
#include "print/layout_file.h"
#include "settings/paper_sizes.h"
#include "support/paper_tables.h"

#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QPushButton>

namespace lm::certificate
{
namespace
{

class ECopyScreenTest : public test::ScreenFormFixture
{
protected:
    void SetUp() override
    {
        ScreenFormFixture::SetUp();
        settings::paths().PosDir = path(QStringLiteral("layouts"));
        QDir().mkpath(settings::paths().PosDir);
        for (const QString& name : {QStringLiteral("保適"), QStringLiteral("保適(電子)")})
            QFile::copy(QStringLiteral(LM_DATA_DIR "/") + name + QStringLiteral(".txt"),
                        print::layoutFilePath(name));
        test::PaperTables_Defaults({14, 28}, test::PreviewPaper::AsPrinted);
    }
    QStringList shownTexts() const
    {
        QStringList out;
        for (const printer::PrintOp& op : form->preview()->shownPages().value(0))
            if (op.kind == printer::PrintOp::Text)
                out << op.text;
        return out;
    }
};

TEST_F(ECopyScreenTest, ElectronicPreviewAndItsCopyPart)
{
    open();
    form->SSCheck4[0]->setChecked(true);
    form->imNumber2[1]->setValue(52300);
    // A locked certificate: the entry group is off, the odometer field itself is not (the screen shows
    // what its state says).
    HotekiSnapshot locked = form->snapshot();
    locked.f.imNumber2[1].Enabled = true;
    locked.f.EntryFrameEnabled = false;
    form->take(locked);
    ASSERT_FALSE(form->SSFrame1[1]->isEnabled());
    form->SSCommand1_Click(4);
    Preview* preview = form->preview();
    ASSERT_TRUE(preview->isVisible());
    EXPECT_EQ(shownTexts().count(QStringLiteral("電子保安基準適合証（控）")), 2);
    EXPECT_EQ(preview->PreviewVpos(), 0);
    bool odometer = false;
    for (const QString& t : shownTexts())
        odometer = odometer || t.startsWith(QStringLiteral("52300"));
    EXPECT_TRUE(odometer);
    // The group keeps its state; the field keeps its own and is usable once the group opens.
    EXPECT_FALSE(form->SSFrame1[1]->isEnabled());
    form->SSFrame1[1]->setEnabled(true);
    EXPECT_TRUE(form->imNumber2[1]->isEnabled());
    form->SSFrame1[1]->setEnabled(false);

    preview->button(NextPage)->click();
    EXPECT_TRUE(preview->isVisible());
    EXPECT_EQ(preview->PreviewVpos(), kCopyPartVpos);
    EXPECT_EQ(shownTexts().count(QStringLiteral("電子保安基準適合証（控）")), 1);
    preview->button(PrevPage)->click();
    EXPECT_EQ(preview->PreviewVpos(), 0);
    preview->button(ClosePreview)->click();
    EXPECT_FALSE(preview->isVisible());
    EXPECT_TRUE(form->isVisible());
}

TEST_F(ECopyScreenTest, PreviewPrintButtonPressesTheScreensPrint)
{
    QStringList captions;
    links.issueHooks.checks.checkDates = [&captions](HotekiSnapshot&, const QString& caption) {
        captions << caption;
        return false; // stop after the first check
    };
    open();
    form->SSCommand1_Click(4);
    ASSERT_TRUE(form->preview()->isVisible());
    captions.clear();
    form->preview()->button(PrintFromPreview)->click();
    EXPECT_FALSE(form->preview()->isVisible());
    EXPECT_EQ(captions, QStringList{QStringLiteral("印字")});
}

} // namespace
} // namespace lm::certificate
