// What the measuring-key screen opens and links offscreen: the result screen beside the minimised form,
// restored when the results close, and the gauge link, started only when it is active.
#include "measure/gauge_link.h"
#include "measure/ui/ResultForm.h"
#include "measure/ui/SokkeyForm.h"
#include "measure/ui/measure_screens.h"
#include "sokkey_form_fixture.h"
#include "support/gui/screen_of.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace lm::test
{
namespace
{

using namespace measure;
namespace p1 = print::prog1;

TEST_F(SokkeyFormTest, ResultsMinimiseTheFormAndClosingThemRestoresIt)
{
    addJob(p1::Registered | p1::AcceptVisual | p1::CompPassed);
    pictures({QStringLiteral("計測結果4輪.gif"), QStringLiteral("黒煙3回.gif")});
    measure::registerScreens(screens);
    QMdiArea area;
    area.resize(1400, 900);
    auto* form = new SokkeyForm;
    form->setHost(test::HostOver(screens));
    form->prepare({KeysMode::Menu, VehicleRef{CarA}});
    QMdiSubWindow* sub = area.addSubWindow(form);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    area.show();
    form->Form_Load();
    sub->show();
    form->Form_Activate();
    ASSERT_TRUE(form->SSCommand1(3)->isVisibleTo(form));
    form->SSCommand1(3)->click();
    EXPECT_TRUE(sub->isMinimized());
    EXPECT_EQ(flags(1) & p1::MeasureKeys, p1::MeasureKeys) << "saved first";
    QMdiSubWindow* results = nullptr;
    for (QMdiSubWindow* w : area.subWindowList())
        if (qobject_cast<ResultForm*>(w->widget()))
            results = w;
    ASSERT_NE(results, nullptr);
    results->close();
    EXPECT_FALSE(sub->isMinimized());
    EXPECT_TRUE(sub->isVisible());
}

TEST_F(SokkeyFormTest, TheGaugeLinkStartsOnlyWhenItIsActive)
{
    addJob(p1::Registered | p1::AcceptVisual);
    EXPECT_FALSE(TrasasActive(gauge)) << "no link handed in";
    EXPECT_FALSE(Trasas_Connect(gauge, true)) << "not connected";
    SokkeyForm* form = open();
    EXPECT_TRUE(form->Picture1(3)->isHidden());
    EXPECT_TRUE(form->Picture1(4)->isHidden());
    delete form_;

    // A link handed in as the program hands the gauge bridge's: asked, connected, three indicator slots
    // bound.
    bool asked = false;
    int disconnects = 0;
    QList<int> boundSlots;
    gauge.active = [] { return true; };
    gauge.connect = [&](bool ask) {
        asked = ask;
        return true;
    };
    gauge.setControl = [&](int slot, QWidget* indicator, QWidget*) {
        if (indicator)
            boundSlots << slot;
    };
    gauge.disconnect = [&] { ++disconnects; };
    form = open();
    EXPECT_TRUE(asked);
    EXPECT_FALSE(form->Picture1(3)->isHidden());
    EXPECT_FALSE(form->Picture1(4)->isHidden());
    EXPECT_EQ(boundSlots, (QList<int>{0, 1, 2}));
    int cancel = 0;
    form->Form_Unload(cancel);
    EXPECT_EQ(disconnects, 1);
}

} // namespace
} // namespace lm::test
