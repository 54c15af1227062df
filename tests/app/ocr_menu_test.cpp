// The print menu's 継続検査申請書 for a light vehicle: the special sheet no. 2 or sheet no. 1 opened
// directly, or the paper chooser with the light lists, as PRTINIT.ini's 軽OCR様式(2009) and
// 軽中OCR様式(2009) say; the power-of-attorney switch always brings the chooser.

#include "app_fixture.h"

#include "settings/prtinit_keys.h"
#include "settings/prtinit_settings.h"
#include "store/shashu_table.h"
#include "vehicle/vehicle_id.h"

namespace lm::test
{
namespace
{

class OcrMenuTest : public AppTest
{
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        for (const QString& name : ocrScreens())
            RecordingScreen::enrol(screens, ScreenOf(name), opened);
    }
    void TearDown() override
    {
        for (const QString& name : ocrScreens())
            Screen_Unregister(screens, ScreenOf(name));
        AppTest::TearDown();
    }
    static QStringList ocrScreens()
    {
        return {QStringLiteral("OCRFormK2S_2009"), QStringLiteral("OCRFormK1_2009"),
                QStringLiteral("OCRPaperSelForm"), QStringLiteral("OCRForm3S")};
    }
    // A job of a light vehicle (car model kind 2), its certificate entered.
    static void lightJob(const QString& carId)
    {
        IndexRec rec;
        rec.車両ID = carId;
        rec.進捗状況1 = 0x1;
        int msg = 0;
        ASSERT_EQ(Index_Access(1, rec, msg), 0);
        ShashuRec model;
        model.車両ID = carId;
        model.・種別 = 2;
        ASSERT_EQ(Shashu_Access(1, model, msg), 0);
        AllDB_Close();
    }
};

TEST_F(OcrMenuTest, ALightJobOpensItsSheetOrTheChooser)
{
    const QString plated = QStringLiteral("大宮　　 580 ら  100");
    const QString unplated =
        CarID_Make(QStringLiteral("中古新規"), QString(), QString(), QStringLiteral("1"));
    const struct {
        const char* name;
        bool withPlates;
        int style;    // 軽OCR様式(2009) or 軽中OCR様式(2009)
        int attorney; // [印字条件4] 委任状
        const char* screen;
        int formMode;
    } cases[] = {{"plated, style 0", true, 0, 0, "OCRFormK2S_2009", -1},
                 {"plated, style 1", true, 1, 0, "OCRPaperSelForm", 2},
                 {"plated, style 2", true, 2, 0, nullptr, 0},
                 {"without plates, style 0", false, 0, 0, "OCRFormK1_2009", -1},
                 {"without plates, style 1", false, 1, 0, "OCRPaperSelForm", 3},
                 {"plated, power of attorney", true, 0, 1, "OCRPaperSelForm", 2},
                 {"without plates, power of attorney", false, 0, 1, "OCRPaperSelForm", 3}};
    ASSERT_NO_FATAL_FAILURE(lightJob(unplated));
    ASSERT_NO_FATAL_FAILURE(lightJob(plated));
    boardCarId = plated;
    ASSERT_TRUE(main->loadForm(ScreenOpening(ScreenId::ProgressForm)));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The row selected on the board.
        auto* board = dynamic_cast<FakeBoard*>(main->board());
        ASSERT_TRUE(board);
        board->carIdDisp = c.withPlates ? plated : unplated;
        settings::OcrPrintSet& light = settings::prtIni().OcrPrtSet[1];
        light.Style = light.MidStyle = c.style;
        settings::prtIni().cond4.I[settings::prtinit::c4::kPowerOfAttorney] = c.attorney;
        opened.clear();
        ASSERT_TRUE(main->runCommand(QStringLiteral("mnuPrint_E")));
        if (!c.screen) {
            EXPECT_TRUE(opened.isEmpty());
            continue;
        }
        ASSERT_EQ(opened.size(), 1);
        EXPECT_EQ(opened[0].screen, QString::fromUtf8(c.screen));
        if (c.formMode >= 0) {
            EXPECT_EQ(opened[0].formMode, c.formMode);
        }
        EXPECT_EQ(opened[0].vehicle, c.withPlates ? plated : unplated) << "opened on the board's vehicle";
        // The screen opened goes again, so that the next case may open it.
        for (QMdiSubWindow* w : main->mdiArea()->subWindowList())
            if (auto* s = qobject_cast<Screen*>(w->widget());
                s && s->formName() == QString::fromUtf8(c.screen))
                delete w;
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace
} // namespace lm::test
